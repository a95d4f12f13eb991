#include "viewer/grafp.h"

#include "drawing/edges.h"
#include "toolkit/error.h"

#include <QMouseEvent>
#include <algorithm>

namespace {

constexpr toolkit::Color defaultLabelColor = 0x400080;
constexpr toolkit::Color bevelShadow = 0x808080;
constexpr toolkit::Color bevelHighlight = 0xFFFFFF;

} // namespace

Tgrafp::Tgrafp(QWidget* parent) : toolkit::CanvasWidget(parent)
{
    // Drawing outside a paint finds the state a paint leaves: clear brush, the panel's font.
    canvas().setBrush(toolkit::BrushStyle::Clear);
    // The panel's mouse events (the caption bars are dragged by them) come also without a
    // pressed button.
    setMouseTracking(true);
}

Tgrafp::~Tgrafp()
{
    clearmarkers();
}

void Tgrafp::setBevel(Bevel bevel)
{
    bevel_ = bevel;
    invalidateSurface();
}

void Tgrafp::setCaption(const QString& caption)
{
    caption_ = caption;
    invalidateSurface();
}

void Tgrafp::setCaptionColor(toolkit::Color color)
{
    captionColor_ = color;
    invalidateSurface();
}

int Tgrafp::vertexCount() const
{
    return std::clamp<int>(graf.count, 0, Tgraf::capacity);
}

void Tgrafp::loadgraph(const QString& fileName)
{
    clearmarkers();
    try {
        graf.load(fileName);
    } catch (...) {
        // No markers stand for a graph that was not read whole.
        graf.count = 0;
        invalidateSurface();
        throw;
    }
    const int n = vertexCount();
    for (int v = 1; v <= n; ++v) {
        auto* marker = new TSzogPont(this);
        markers[std::size_t(v)] = marker;
        marker->setCaption(QString::number(v));
        marker->setHeight(TSzogPont::size);
        marker->setWidth(TSzogPont::size);
        marker->setCX(graf.coords[std::size_t(v)].x);
        marker->setCY(graf.coords[std::size_t(v)].y);
        marker->index = v;
        marker->onMouseDown = [this](TSzogPont& m, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
            markerdown(m, button, shift, x, y);
        };
        marker->onMouseUp = [this](TSzogPont& m, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
            markerup(m, button, shift, x, y);
        };
        marker->onMouseMove = [this](TSzogPont& m, Qt::KeyboardModifiers shift, int x, int y) {
            markermove(m, shift, x, y);
        };
        marker->show();
    }
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b) {
            edgecolor[std::size_t(a)][std::size_t(b)] = toolkit::clBlack;
            labelcolor[std::size_t(a)][std::size_t(b)] = defaultLabelColor;
        }
    erasing = false;
    // The surface is drawn anew: background, then every edge.
    repaintSurface();
}

void Tgrafp::clearmarkers()
{
    for (auto& marker : markers) {
        delete marker;
        marker = nullptr;
    }
    graf.count = 0;
}

void Tgrafp::drawedges()
{
    beginDrawing();
    const int n = vertexCount();
    // What the reverse edge draws again later in the same colour is left out (see partsToDraw).
    const bool alike = canvas().linesAlikeBothWays();
    // Black edges first, coloured ones over them: an edge a walk colours stays in sight where
    // the reverse edge of a directed graph shares its line. Only a reverse edge drawn in the
    // same round is drawn later.
    auto coloured = [this](int a, int b) { return edgecolor[std::size_t(a)][std::size_t(b)] != toolkit::clBlack; };
    for (const bool round : {false, true})
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                if (coloured(a, b) == round) {
                    const bool sameRound = coloured(b, a) == round;
                    drawEdgeParts(a, b, partsToDraw(graf, a, b, alike, sameRound && penFor(a, b) == penFor(b, a),
                                                    sameRound && fontFor(a, b) == fontFor(b, a)));
                }
    endDrawing();
}

toolkit::Color Tgrafp::penFor(int a, int b) const
{
    return erasing ? background() : edgecolor[std::size_t(a)][std::size_t(b)];
}

toolkit::Color Tgrafp::fontFor(int a, int b) const
{
    return erasing ? background() : labelcolor[std::size_t(a)][std::size_t(b)];
}

void Tgrafp::beginDrawing()
{
    // Drawing from outside a paint goes onto what the panel shows and shows at its next paint.
    if (drawing_++ == 0 && !painting_)
        ensureSurface();
}

void Tgrafp::endDrawing()
{
    if (--drawing_ == 0 && !painting_)
        update();
}

void Tgrafp::drawedge(int a, int b)
{
    if (a < 1 || b < 1 || a > vertexCount() || b > vertexCount())
        return;
    drawEdgeParts(a, b, EdgeParts::all());
}

void Tgrafp::drawEdgeParts(int a, int b, const EdgeParts& parts)
{
    if (graf.matrix[std::size_t(a)][std::size_t(b)] == 0)
        return;
    beginDrawing();
    toolkit::Canvas& c = canvas();
    c.setPenColor(penFor(a, b));
    c.setFontColor(fontFor(a, b));
    doconnect(c, graf, a, b, parts);
    endDrawing();
}

void Tgrafp::markerdown(TSzogPont& marker, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    marker.isdown = true;
    marker.smx = x;
    marker.smy = y;
    selected = marker.index;
    if (auto handler = onSelect)
        handler(selected);
}

void Tgrafp::markerup(TSzogPont& marker, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    marker.isdown = false;
}

void Tgrafp::markermove(TSzogPont& marker, Qt::KeyboardModifiers, int x, int y)
{
    if (!marker.isdown)
        return;
    marker.dragTo(x, y);
    const int v = marker.index;
    if (v < 1 || v > vertexCount())
        return;
    // What the surface shows must be up to date before parts of it are erased.
    beginDrawing();
    erasing = true;
    const int n = vertexCount();
    for (int i = 1; i <= n; ++i) {
        drawedge(i, v);
        drawedge(v, i);
    }
    erasing = false;
    graf.coords[std::size_t(v)] = {marker.CX(), marker.CY()};
    drawedges();
    // The markers are child widgets and lie on top of the drawing by themselves.
    endDrawing();
}

void Tgrafp::paintSurface(toolkit::Canvas& c)
{
    const bool outer = !painting_;
    painting_ = true;
    // The panel itself: background (already filled), bevel, caption.
    const int w = width();
    const int h = height();
    if (bevel_ != Bevel::None && w > 0 && h > 0) {
        const toolkit::Color topLeft = bevel_ == Bevel::Lowered ? bevelShadow : bevelHighlight;
        const toolkit::Color bottomRight = bevel_ == Bevel::Lowered ? bevelHighlight : bevelShadow;
        c.setPenColor(topLeft);
        c.moveTo(0, h - 1);
        c.lineTo(0, 0);
        c.lineTo(w - 1, 0);
        c.setPenColor(bottomRight);
        c.moveTo(w - 1, 0);
        c.lineTo(w - 1, h - 1);
        c.lineTo(0, h - 1);
    }
    c.setBrush(toolkit::BrushStyle::Clear);
    if (!caption_.isEmpty()) {
        c.setFontColor(captionColor_);
        c.textOut((w - c.textWidth(caption_)) / 2, (h - c.textHeight(caption_)) / 2, caption_);
    }
    // Then the edges, over the panel and under the markers.
    drawedges();
    if (outer)
        painting_ = false;
}

void Tgrafp::mousePressEvent(QMouseEvent* event)
{
    auto handler = onMouseDown;
    const QPoint at = event->position().toPoint();
    if (handler)
        toolkit::guard([&] { handler(*this, event->button(), at.x(), at.y()); });
    event->accept();
}

void Tgrafp::mouseMoveEvent(QMouseEvent* event)
{
    auto handler = onMouseMove;
    const QPoint at = event->position().toPoint();
    if (handler)
        toolkit::guard([&] { handler(*this, at.x(), at.y()); });
    event->accept();
}

void Tgrafp::mouseReleaseEvent(QMouseEvent* event)
{
    auto handler = onMouseUp;
    const QPoint at = event->position().toPoint();
    if (handler)
        toolkit::guard([&] { handler(*this, event->button(), at.x(), at.y()); });
    event->accept();
}
