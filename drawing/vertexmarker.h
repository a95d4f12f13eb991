#pragma once
// The vertex marker: a 19 x 19 filled circle with the vertex number centred in it, a child widget
// of the surface it stands on. It handles no mouse input itself: it tells its presses, moves and
// releases by signals, and whoever made it drags it or takes the press as a pick.
#include "graph/graph.h"
#include "toolkit/color.h"

#include <QFont>
#include <QPoint>
#include <QString>
#include <QWidget>

class QPainter;

namespace drawing {

// The marker's outline: one pixel, or a ring that tells a state apart by more than its fill
// colour: two pixels wide, dashed or dotted.
enum class Ring { Plain, Thick, Dashed, Dotted };

// How a marker looks: the number, its font, the outline, fill and number colours.
struct MarkerLook {
    QString caption;
    QFont font;
    toolkit::Color pen = toolkit::clBlack;
    toolkit::Color brush = toolkit::clWhite;
    toolkit::Color text = toolkit::clBlack;
    Ring ring = Ring::Plain;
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

class VertexMarker : public QWidget {
    Q_OBJECT

public:
    static constexpr int size = 19;

    explicit VertexMarker(QWidget* parent);

    // The vertex the marker stands for.
    int vertex() const { return vertex_; }
    void setVertex(int vertex) { vertex_ = vertex; }

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The marker's own font; setting copies the given font's attributes.
    const QFont& numberFont() const { return font_; }
    void setNumberFont(const QFont& font);

    toolkit::Color brushColor() const { return brush_; }
    void setBrushColor(toolkit::Color color);
    toolkit::Color penColor() const { return pen_; }
    void setPenColor(toolkit::Color color);
    // Colour of the number (the font's colour); black.
    toolkit::Color fontColor() const { return textColor_; }
    void setFontColor(toolkit::Color color);

    Ring ring() const { return ring_; }
    void setRing(Ring ring);

    // Top-left corner of a caption of the given size: ((width - w) div 2, (height - h) div 2).
    QPoint captionOffset(int textWidth, int textHeight) const;
    MarkerLook look() const { return {caption_, font_, pen_, brush_, textColor_, ring_}; }

    // The centre through the size at the time of the call: x + width div 2.
    int centreX() const { return x() + width() / 2; }
    int centreY() const { return y() + height() / 2; }
    void setCentreX(int cx) { move(position(cx, width()), y()); }
    void setCentreY(int cy) { move(x(), position(cy, height())); }

    // A drag: grabbed at a point of the marker's own, moved so that this point stays under the
    // mouse, let go.
    bool isHeld() const { return held_; }
    QPoint grabPoint() const { return grabPoint_; }
    void grab(QPoint at)
    {
        held_ = true;
        grabPoint_ = at;
    }
    void letGo() { held_ = false; }
    // One step of a drag: moves the marker so that the grab point comes under the mouse at `at`
    // of the marker's own coordinates; an axis along which the marker would go past 0 does not
    // move.
    void dragTo(QPoint at);

signals:
    // The mouse on the marker, in the marker's own coordinates. A move comes also without a
    // pressed button.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at);
    void mouseMoved(Qt::KeyboardModifiers modifiers, QPoint at);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // centre - size div 2, kept within the positions a widget can take (a graph file may hold
    // any 32-bit coordinate).
    static int position(int centre, int size);

    int vertex_ = 0;
    QString caption_;
    QFont font_;
    toolkit::Color brush_ = toolkit::clWhite;
    toolkit::Color pen_ = toolkit::clBlack;
    toolkit::Color textColor_ = toolkit::clBlack;
    Ring ring_ = Ring::Plain;
    bool held_ = false;
    QPoint grabPoint_;
};

// The marker of a vertex on a drawing surface: 19 x 19, numbered with the vertex and knowing it,
// centred on `at`, shown. Its creator connects to its mouse signals.
VertexMarker* createVertexMarker(QWidget* surface, int vertex, graph::Coord at);

} // namespace drawing
