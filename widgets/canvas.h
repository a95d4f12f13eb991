#pragma once
// An immediate drawing surface with the state the drawing routines expect: pen colour, font
// colour, brush, a pen position, lines and texts. ImageCanvas draws into a QImage at once;
// CanvasWidget is a widget that keeps its drawing
// in an image, so that what is drawn outside a paint lasts and erasing by drawing in the
// background colour works.
#include "widgets/qcolor.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace widgets {

enum class BrushStyle { Solid, Clear };

// How the pen draws a line: `width` one-pixel lines side by side (an odd number, centred on the
// line, placed across its longer axis), and with `dash` set, dashes of `dash` pixels with gaps of
// `gap` pixels, counted along the longer axis from the line's start. Every canvas draws a styled
// line as such one-pixel pieces, so drawing it again covers the same pixels.
struct LineStyle {
    int width = 1;
    int dash = 0;
    int gap = 0;
    bool plain() const { return width <= 1 && dash <= 0; }
    // How many one-pixel lines it draws on each side of the line itself.
    int side() const { return std::max(0, (width - 1) / 2); }
    bool operator==(const LineStyle&) const = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    void setPenColor(toolkit::Color c) { pen_ = c; }
    toolkit::Color penColor() const { return pen_; }
    void setFontColor(toolkit::Color c) { fontColor_ = c; }
    toolkit::Color fontColor() const { return fontColor_; }
    void setBrush(BrushStyle style, toolkit::Color color = toolkit::clWhite)
    {
        brushStyle_ = style;
        brushColor_ = color;
    }
    BrushStyle brushStyle() const { return brushStyle_; }
    toolkit::Color brushColor() const { return brushColor_; }
    void setLineStyle(const LineStyle& style) { lineStyle_ = style; }
    const LineStyle& lineStyle() const { return lineStyle_; }

    void moveTo(int x, int y)
    {
        x_ = x;
        y_ = y;
    }
    // Draws a line with the pen from the pen position to (x, y), which becomes the pen position.
    void lineTo(int x, int y)
    {
        if (lineStyle_.plain())
            drawLine(x_, y_, x, y);
        else
            drawStyledLine(x_, y_, x, y);
        moveTo(x, y);
    }
    // Draws text with its top-left corner at (x, y) in the font colour; with a solid brush on a
    // box of the brush colour, with a clear brush without a box.
    void textOut(int x, int y, const QString& text) { drawText(x, y, text); }
    virtual int textHeight(const QString& text) const = 0;
    virtual int textWidth(const QString& text) const = 0;
    // Whether a line from p to q sets exactly the pixels of the line from q to p, so that
    // drawing it again the other way covers the first drawing whole.
    virtual bool linesAlikeBothWays() const { return false; }

protected:
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void drawText(int x, int y, const QString& text) = 0;

private:
    // The line in the line style, as one-pixel lines.
    void drawStyledLine(int x1, int y1, int x2, int y2);

    toolkit::Color pen_ = toolkit::clBlack;
    toolkit::Color fontColor_ = toolkit::clBlack;
    LineStyle lineStyle_;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    toolkit::Color brushColor_ = toolkit::clWhite;
    int x_ = 0;
    int y_ = 0;
};

// Draws into an image. Lines and texts are drawn without antialiasing, so that drawing the same
// thing again in the background colour removes every pixel of it. On 32-bit images the pixels
// are set directly (lines by a midpoint rule including both end points, texts from cached
// one-bit glyph masks); other formats go through QPainter.
class ImageCanvas final : public Canvas {
public:
    explicit ImageCanvas(QImage& image);
    ~ImageCanvas() override;

    void setFont(const QFont& font);
    const QFont& font() const { return font_; }
    int textHeight(const QString& text) const override;
    int textWidth(const QString& text) const override;

    bool linesAlikeBothWays() const override { return direct(); }

    // The glyph masks of the texts drawn are kept, at most this many; when full, they are all
    // dropped and kept anew.
    static constexpr int maxCachedTexts = 2048;
    int cachedTextCount() const { return cachedTexts_; }

    // Ordered drawing, on 32-bit images: `orders` holds one number per pixel, laid out as the
    // image's pixels (bytesPerLine / 4 to a row). With Record every pixel drawn takes the order
    // set; with Test a pixel is drawn only where the order set is at least the one held there,
    // which stays as it is. So what a drawing in a given order would show can be put together
    // from parts drawn at different times.
    enum class OrderMode { Off, Record, Test };
    void setOrdering(OrderMode mode, std::uint32_t* orders);
    void setOrder(std::uint32_t order) { order_ = order; }

    // Finishes pending drawing; the image may then be read or replaced.
    void flush();
    // Fills the whole image with a colour.
    void clear(toolkit::Color color);

protected:
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawText(int x, int y, const QString& text) override;

private:
    // A text as the runs of set pixels of its glyphs, and its box.
    struct Run {
        int x, y, length;
    };
    struct TextMask {
        int width = 0;
        std::vector<Run> runs;
        QRect bounds; // of the set pixels, relative to the text's corner
        // The set pixels as offsets in an image of the given stride (made when first drawn).
        qsizetype stride = -1;
        std::vector<std::int32_t> offsets;
    };

    QPainter& painter();
    bool direct() const;
    // Calls f with the pixel writer of the ordering in force, for a colour.
    template <class F>
    void withWriter(toolkit::Color color, F&& f);
    TextMask& textMask(const QString& text);
    // The slot of the text in the cache: its own, or the free one where it would go.
    std::size_t cacheSlot(const QString& text) const;
    // The text's mask when it is kept, else null.
    const TextMask* cachedMask(const QString& text) const;
    void plotLine(int x1, int y1, int x2, int y2, toolkit::Color color);

    QImage& image_;
    QPainter painter_;
    QFont font_;
    int ascent_ = 0;
    int height_ = 0;
    toolkit::Color painterPen_ = 0xFFFFFFFFu; // none set yet
    OrderMode orderMode_ = OrderMode::Off;
    std::uint32_t* orders_ = nullptr;
    std::uint32_t order_ = 0;
    // Open addressing by the text's characters; emptied when maxCachedTexts are kept.
    struct CachedText {
        QString text;
        TextMask mask;
        bool used = false;
    };
    std::vector<CachedText> textCache_;
    int cachedTexts_ = 0;
};

// Draws through a QPainter on any device (a scaled image, an SVG generator): lines and texts
// stay lines and texts, so a vector device keeps them as vector elements. Lines are one unit
// wide in the painter's coordinates, texts are drawn in the given font. Texts are kept until
// flush() (or the end) and then drawn over every line, first all their boxes, then all their
// letters: a printed picture keeps every text readable, and a vector file stays small, as
// drawings of one colour and kind stay together. On a vector device the lines of one colour
// drawn one after another become one path, a single element of the file.
class PainterCanvas final : public Canvas {
public:
    PainterCanvas(QPainter& painter, const QFont& font);
    ~PainterCanvas() override;

    int textHeight(const QString& text) const override;
    int textWidth(const QString& text) const override;
    // Draws the lines and the texts kept so far.
    void flush();

protected:
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawText(int x, int y, const QString& text) override;

private:
    struct KeptText {
        int x, y;
        QString text;
        toolkit::Color color;
        bool box;
        toolkit::Color boxColor;
    };
    void flushLines();

    QPainter& painter_;
    QFont font_;
    int ascent_;
    int height_;
    std::vector<KeptText> texts_;
    bool joinLines_;     // the device is a vector one
    QPainterPath lines_; // lines of lineColor_ not yet drawn
    QColor lineColor_;
};

// A widget drawn through a canvas. Drawing goes into the widget's image at once and shows at the
// next paint. repaintSurface() clears the image to the background colour and calls paintSurface();
// so does a change of size. Child widgets (markers) always lie on top.
class CanvasWidget : public QWidget {
    Q_OBJECT

public:
    explicit CanvasWidget(QWidget* parent = nullptr);
    ~CanvasWidget() override;

    Canvas& canvas() { return *canvas_; }
    ImageCanvas& imageCanvas() { return *canvas_; }
    toolkit::Color background() const { return background_; }
    void setBackground(toolkit::Color c);
    // The canvas font; the widget's font (followed when it changes) is used when none is set.
    void setCanvasFont(const QFont& font)
    {
        ownFont_ = true;
        canvas_->setFont(font);
        invalidateSurface();
    }

    // Clears the drawing to the background and draws it anew with the paint routine, at once.
    void repaintSurface();
    // Asks for the same, done at the next paint: many requests between two paints cost one
    // redraw.
    void invalidateSurface();
    // Brings the drawing up to date when a redraw is pending, so that drawing outside a paint
    // goes onto what the widget shows.
    void ensureSurface();
    // The picture as it stands (drawing plus child widgets), for tests and screenshots.
    QImage picture();
    // The drawing alone, without child widgets.
    const QImage& drawing();
    // The drawing, for a host that puts pixels into it itself (brought up to date first); call
    // update() afterwards.
    QImage& drawingToChange();
    // Counts the redraws from the background: a host that keeps something derived from the
    // drawing knows by it that the drawing was made anew.
    quint64 redraws() const { return redraws_; }

signals:
    // The mouse on the widget itself (not on a child), in the widget's own coordinates; a move
    // comes only with a pressed button unless mouse tracking is on.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at);
    void mouseMoved(Qt::KeyboardModifiers modifiers, QPoint at);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at);

protected:
    // Draws the widget's picture on the cleared canvas; a widget that shows something draws it
    // here.
    virtual void paintSurface(Canvas& canvas);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QImage image_;
    std::unique_ptr<ImageCanvas> canvas_;
    toolkit::Color background_ = 0xC0C0C0;
    bool dirty_ = true;
    bool ownFont_ = false;
    quint64 redraws_ = 0;
};

} // namespace widgets
