#include "drawing/vertexmarker.h"

#include "widgets/app.h"
#include "widgets/qcolor.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace drawing {

namespace {

// The marker draws its number without antialiasing, like the rest of the drawing.
QFont aliased(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

QFont markerFont()
{
    return aliased(widgets::uiFont(11));
}

QPoint markerCaptionOffset(QSize marker, int textWidth, int textHeight)
{
    // Integer division truncates toward zero, so a caption wider than the marker by one pixel
    // still starts at 0.
    return {(marker.width() - textWidth) / 2, (marker.height() - textHeight) / 2};
}

void paintMarker(QPainter& p, const QRect& bounds, const MarkerLook& look, qreal penWidth)
{
    p.save();
    // The ellipse inscribed in the bounds with its outline.
    p.setPen(QPen(widgets::qcolor(look.pen), penWidth));
    p.setBrush(widgets::qcolor(look.brush));
    const QRect ellipse(bounds.left(), bounds.top(), bounds.width() - 1, bounds.height() - 1);
    if (look.ring == Ring::Plain) {
        p.drawEllipse(ellipse);
    } else {
        // The fill without an outline, then the ring two pixels wide inside the bounds.
        p.setPen(Qt::NoPen);
        p.drawEllipse(ellipse);
        const qreal width = 2 * std::max<qreal>(penWidth, 1);
        QPen ring(widgets::qcolor(look.pen), width);
        if (look.ring == Ring::Dashed)
            ring.setDashPattern({2.0, 1.0});
        else if (look.ring == Ring::Dotted)
            ring.setDashPattern({0.5, 1.5});
        p.setPen(ring);
        p.setBrush(Qt::NoBrush);
        const qreal inset = width / 2;
        p.drawEllipse(QRectF(bounds).adjusted(inset, inset, -inset, -inset));
    }
    if (!look.caption.isEmpty()) {
        // The number on a box of the brush colour.
        const QFontMetrics metrics(look.font);
        const int w = metrics.horizontalAdvance(look.caption);
        const int h = metrics.height();
        const QPoint at = bounds.topLeft() + markerCaptionOffset(bounds.size(), w, h);
        p.fillRect(QRect(at.x(), at.y(), w, h), widgets::qcolor(look.brush));
        p.setFont(look.font);
        p.setPen(widgets::qcolor(look.text));
        p.drawText(at.x(), at.y() + metrics.ascent(), look.caption);
    }
    p.restore();
}

VertexMarker::VertexMarker(QWidget* parent) : QWidget(parent), font_(markerFont())
{
    // A new shape is 65 x 65; the creators set the size they want at once.
    resize(65, 65);
    // The editor follows the mouse over a marker that is not pressed.
    setMouseTracking(true);
    // The corners outside the circle show what lies beneath.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
}

void VertexMarker::setCaption(const QString& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    update();
}

void VertexMarker::setNumberFont(const QFont& font)
{
    font_ = aliased(font);
    update();
}

void VertexMarker::setBrushColor(toolkit::Color color)
{
    if (brush_ == color)
        return;
    brush_ = color;
    update();
}

void VertexMarker::setRing(Ring ring)
{
    if (ring_ == ring)
        return;
    ring_ = ring;
    update();
}

void VertexMarker::setPenColor(toolkit::Color color)
{
    if (pen_ == color)
        return;
    pen_ = color;
    update();
}

void VertexMarker::setFontColor(toolkit::Color color)
{
    if (textColor_ == color)
        return;
    textColor_ = color;
    update();
}

int VertexMarker::position(int centre, int size)
{
    constexpr std::int64_t limit = std::int64_t(1) << 30;
    return int(std::clamp<std::int64_t>(std::int64_t(centre) - size / 2, -limit, limit));
}

void VertexMarker::dragTo(QPoint at)
{
    const std::int64_t left = std::int64_t(x()) + at.x() - grabPoint_.x();
    const std::int64_t top = std::int64_t(y()) + at.y() - grabPoint_.y();
    constexpr std::int64_t limit = std::numeric_limits<int>::max();
    move(left >= 0 && left <= limit ? int(left) : x(), top >= 0 && top <= limit ? int(top) : y());
}

QPoint VertexMarker::captionOffset(int textWidth, int textHeight) const
{
    return markerCaptionOffset(QWidget::size(), textWidth, textHeight);
}

void VertexMarker::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    paintMarker(p, rect(), look());
}

void VertexMarker::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit mousePressed(event->button(), event->modifiers(), event->position().toPoint());
}

void VertexMarker::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved(event->modifiers(), event->position().toPoint());
}

void VertexMarker::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseReleased(event->button(), event->modifiers(), event->position().toPoint());
}

VertexMarker* createVertexMarker(QWidget* surface, int vertex, graph::Coord at)
{
    auto* marker = new VertexMarker(surface);
    marker->setCaption(QString::number(vertex));
    marker->resize(VertexMarker::size, VertexMarker::size);
    marker->setCentreX(at.x);
    marker->setCentreY(at.y);
    marker->setVertex(vertex);
    marker->show();
    return marker;
}

} // namespace drawing
