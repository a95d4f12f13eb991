#include "viewer/grafp.h"

#include "drawing/edges.h"
#include <algorithm>
#include <functional>

namespace {

constexpr toolkit::Color defaultLabelColor = 0x400080;

} // namespace

Tgrafp::Tgrafp(QWidget* parent) : MouseForwarding(parent)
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
    for (int v = 1; v <= n; ++v)
        markers[std::size_t(v)] =
            createVertexMarker(this, v, graf.coords[std::size_t(v)],
                               {std::bind_front(&Tgrafp::markerdown, this), std::bind_front(&Tgrafp::markermove, this),
                                std::bind_front(&Tgrafp::markerup, this)});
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
    drawEdges(canvas(), graf, std::bind_front(&Tgrafp::penFor, this), std::bind_front(&Tgrafp::fontFor, this));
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
    dragStep(canvas(), graf, v, {marker.CX(), marker.CY()}, background(), std::bind_front(&Tgrafp::penFor, this),
             std::bind_front(&Tgrafp::fontFor, this));
    endDrawing();
}

void Tgrafp::paintSurface(toolkit::Canvas& c)
{
    const bool outer = !painting_;
    painting_ = true;
    // The panel itself: background (already filled), bevel, caption.
    const int w = width();
    const int h = height();
    drawing::drawBevel(c, w, h, bevel_);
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

drawing::GraphScene Tgrafp::scene()
{
    drawing::GraphScene s;
    s.graf = &graf;
    s.size = size();
    s.background = background();
    s.bevel = bevel_;
    s.edgeColors = &edgecolor;
    s.labelColors = &labelcolor;
    s.labelBrush = toolkit::BrushStyle::Clear;
    s.font = imageCanvas().font();
    for (int v = 1; v <= vertexCount(); ++v)
        s.vertexFill.push_back(markers[std::size_t(v)] ? markers[std::size_t(v)]->brushColor() : toolkit::clWhite);
    if (vertexCount() >= 1 && markers[1])
        s.markerFont = markers[1]->Font();
    return s;
}
