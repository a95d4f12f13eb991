#pragma once
// The vertex marker: a 19 x 19 filled circle with the vertex number centred in it, a child widget
// of the surface it stands on. It handles no mouse input itself: its creator binds the press,
// move and release handlers (onMouseDown, onMouseMove, onMouseUp) and uses isdown, index, smx and
// smy for dragging and picking.
#include "graph/ugraf.h"
#include "toolkit/color.h"
#include "widgets/mouse.h"

#include <QFont>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>

class QPainter;

// How a marker looks: the number, its font, the outline, fill and number colours.
struct MarkerLook {
    QString caption;
    QFont font;
    toolkit::Color pen = toolkit::clBlack;
    toolkit::Color brush = toolkit::clWhite;
    toolkit::Color text = toolkit::clBlack;
};

// The marker's font: the windows' font, its number drawn without antialiasing.
QFont markerFont();
// Top-left corner of a caption of the given size in a marker of the given size:
// ((width - w) div 2, (height - h) div 2).
QPoint markerCaptionOffset(QSize marker, int textWidth, int textHeight);
// Paints a marker into bounds: the ellipse inscribed in them with an outline of penWidth (0: one
// device pixel), and the number centred on a box of the fill colour. The marker widget paints
// itself with it, and so do pictures of a graph.
void paintMarker(QPainter& painter, const QRect& bounds, const MarkerLook& look, qreal penWidth = 0);

class TSzogPont : public toolkit::MouseForwarding<TSzogPont, QWidget> {
public:
    static constexpr int size = 19;

    explicit TSzogPont(QWidget* parent);

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The marker's own font; setting copies the given font's attributes.
    const QFont& Font() const { return font_; }
    void setMarkerFont(const QFont& font);

    toolkit::Color brushColor() const { return brush_; }
    void setBrushColor(toolkit::Color color);
    toolkit::Color penColor() const { return pen_; }
    void setPenColor(toolkit::Color color);
    // Colour of the number (the font's colour); black.
    toolkit::Color fontColor() const { return textColor_; }
    void setFontColor(toolkit::Color color);

    // Top-left corner of a caption of the given size: ((Width - w) div 2, (Height - h) div 2).
    QPoint captionOffset(int textWidth, int textHeight) const;
    MarkerLook look() const { return {caption_, font_, pen_, brush_, textColor_}; }

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void setLeft(int left) { move(left, y()); }
    void setTop(int top) { move(x(), top); }
    void setWidth(int w) { resize(w, height()); }
    void setHeight(int h) { resize(width(), h); }

    // The centre through the size at the time of the call: Left + Width div 2.
    int CX() const { return Left() + Width() / 2; }
    int CY() const { return Top() + Height() / 2; }
    void setCX(int cx) { setLeft(position(cx, Width())); }
    void setCY(int cy) { setTop(position(cy, Height())); }

    // One step of a drag: moves the marker so that the pressed point (smx, smy) comes under the
    // mouse at (x, y) of the marker's own coordinates; an axis along which the marker would go
    // past 0 does not move.
    void dragTo(int x, int y);

    bool isdown = false;
    int index = 0;
    int smx = 0;
    int smy = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // centre - size div 2, kept within the positions a widget can take (a graph file may hold
    // any 32-bit coordinate).
    static int position(int centre, int size);

    QString caption_;
    QFont font_;
    toolkit::Color brush_ = toolkit::clWhite;
    toolkit::Color pen_ = toolkit::clBlack;
    toolkit::Color textColor_ = toolkit::clBlack;
};

// What a marker's creator binds to its press, move and release.
struct MarkerHandlers {
    decltype(TSzogPont::onMouseDown) down;
    decltype(TSzogPont::onMouseMove) move;
    decltype(TSzogPont::onMouseUp) up;
};

// The marker of a vertex on a drawing surface: 19 x 19, numbered with the vertex and knowing it
// as its index, centred on `at`, shown, its mouse events going to the handlers.
TSzogPont* createVertexMarker(QWidget* surface, int vertex, Coord at, MarkerHandlers handlers);
