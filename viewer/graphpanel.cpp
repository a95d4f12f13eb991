/*
 * Shows one graph on a canvas panel: a marker per vertex, edges in per-edge colours and line
 * styles, and a bevel and caption under them. Loading builds the markers and resets the colours,
 * and each paint draws the ground first and the edges after it. Drawing done outside a paint is
 * wrapped in beginDrawing/endDrawing, which update the surface once before and ask for one repaint
 * after. Pressing a marker sets selectedVertex and emits vertexPressed, and dragging it redraws
 * its edges through dragLayer_. fitDrawing rescales the stored coordinates when a marker sits
 * outside the panel.
 */
#include "viewer/graphpanel.h"

#include "drawing/edges.h"
#include "widgets/guard.h"
#include <algorithm>
#include <cmath>

namespace viewer {

namespace {

constexpr toolkit::Color defaultLabelColor = 0x400080;

} // namespace

GraphPanel::GraphPanel(QWidget* parent) : CanvasWidget(parent)
{
    // Drawing outside a paint finds the state a paint leaves: clear brush, the panel's font.
    canvas().setBrush(widgets::BrushStyle::Clear);
    // The panel's mouse events (the caption bars are dragged by them) come also without a
    // pressed button.
    setMouseTracking(true);
}

GraphPanel::~GraphPanel()
{
    clearMarkers();
}

void GraphPanel::setBevel(Bevel bevel)
{
    bevel_ = bevel;
    invalidateSurface();
}

void GraphPanel::setCaption(const QString& caption)
{
    caption_ = caption;
    invalidateSurface();
}

void GraphPanel::setCaptionColor(toolkit::Color color)
{
    captionColor_ = color;
    invalidateSurface();
}

int GraphPanel::vertexCount() const
{
    // The count is clamped so a bad value never indexes past the marker or colour tables; a count
    // of -3 makes every loop over vertices run zero times.
    return std::clamp<int>(graph.count, 0, graph::Graph::capacity);
}

void GraphPanel::loadGraph(const QString& fileName)
{
    // This also sets graph.count to zero and drops the drag layer, so a load that throws leaves no
    // old markers behind.
    clearMarkers();
    try {
        graph.load(fileName);
    } catch (...) {
        // No markers stand for a graph that was not read whole.
        graph.count = 0;
        invalidateSurface();
        throw;
    }
    const int n = vertexCount();
    for (int v = 1; v <= n; ++v)
        markers[std::size_t(v)] = createMarker(v);
    // Only rows and columns 1..n are reset, and entries beyond the new count keep their old
    // colours.
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b) {
            edgeColors[std::size_t(a)][std::size_t(b)] = toolkit::clBlack;
            labelColors[std::size_t(a)][std::size_t(b)] = defaultLabelColor;
        }
    erasing = false;
    // The surface is drawn anew: background, then every edge.
    repaintSurface();
}

drawing::VertexMarker* GraphPanel::createMarker(int v)
{
    drawing::VertexMarker* marker = drawing::createVertexMarker(this, v, graph.coords[std::size_t(v)]);
    // Each marker's three signals go to this panel's handlers together with that marker, so one
    // set of handlers serves every marker.
    connect(marker, &drawing::VertexMarker::mousePressed, this,
            widgets::guarded(
                [this, marker](Qt::MouseButton, Qt::KeyboardModifiers, QPoint at) { markerPressed(*marker, at); }));
    connect(marker, &drawing::VertexMarker::mouseMoved, this,
            widgets::guarded([this, marker](Qt::KeyboardModifiers, QPoint at) { markerMoved(*marker, at); }));
    connect(marker, &drawing::VertexMarker::mouseReleased, this,
            widgets::guarded(
                [this, marker](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { markerReleased(*marker); }));
    return marker;
}

void GraphPanel::clearMarkers()
{
    // Every slot is cleared, including index 0 and the slots past the count; deleting a null
    // pointer does nothing.
    for (auto& marker : markers) {
        delete marker;
        marker = nullptr;
    }
    graph.count = 0;
    dragLayer_.drop();
}

void GraphPanel::redrawEdges()
{
    beginDrawing();
    drawing::drawAllEdges(canvas(), graph, edgeColorsNow());
    endDrawing();
}

drawing::EdgeColors GraphPanel::edgeColorsNow() const
{
    // While erasing, the line and the label both take the background colour, so redrawing an edge
    // wipes it out.
    if (erasing)
        return {background(), background()};
    return drawing::EdgeColors(edgeColors, labelColors).withStyles(lineStyles);
}

void GraphPanel::beginDrawing()
{
    // Drawing from outside a paint goes onto what the panel shows and shows at its next paint.
    if (drawing_++ == 0 && !painting_)
        ensureSurface();
}

void GraphPanel::endDrawing()
{
    if (--drawing_ == 0 && !painting_)
        update();
}

void GraphPanel::redrawEdge(int a, int b)
{
    if (a < 1 || b < 1 || a > vertexCount() || b > vertexCount())
        return;
    // A zero matrix entry means there is no edge from a to b, so nothing is drawn.
    if (graph.matrix[std::size_t(a)][std::size_t(b)] == 0)
        return;
    beginDrawing();
    widgets::Canvas& c = canvas();
    const drawing::EdgeColors colors = edgeColorsNow();
    c.setPenColor(colors.line(a, b));
    c.setFontColor(colors.label(a, b));
    c.setLineStyle(colors.style(a, b));
    drawing::drawEdge(c, graph, a, b);
    // The style is reset so that later drawing on the shared canvas does not pick up this edge's
    // style.
    c.setLineStyle({});
    endDrawing();
}

void GraphPanel::markerPressed(drawing::VertexMarker& marker, QPoint at)
{
    marker.grab(at);
    // selectedVertex is set before the signal, so receivers can read it.
    selectedVertex = marker.vertex();
    emit vertexPressed(selectedVertex);
}

void GraphPanel::markerReleased(drawing::VertexMarker& marker)
{
    marker.letGo();
}

void GraphPanel::markerMoved(drawing::VertexMarker& marker, QPoint at)
{
    // Mouse tracking sends moves even with no button down; they are ignored unless this marker was
    // pressed.
    if (!marker.isHeld())
        return;
    marker.dragTo(at);
    const int v = marker.vertex();
    // A marker whose vertex is outside the graph still moves, but no edges are redrawn for it.
    if (v < 1 || v > vertexCount())
        return;
    // Each step shows what a fresh drawing of the panel shows.
    dragLayer_.step(*this, graph, v, {marker.centreX(), marker.centreY()}, edgeColorsNow(),
                    drawing::DragLayer::Ground::painted([this](widgets::Canvas& c) { paintGround(c); }));
}

void GraphPanel::paintGround(widgets::Canvas& c)
{
    // The panel itself: background (already filled), bevel, caption.
    const int w = width();
    const int h = height();
    drawing::drawBevel(c, w, h, bevel_);
    c.setBrush(widgets::BrushStyle::Clear);
    if (!caption_.isEmpty()) {
        c.setFontColor(captionColor_);
        c.textOut((w - c.textWidth(caption_)) / 2, (h - c.textHeight(caption_)) / 2, caption_);
    }
}

void GraphPanel::paintSurface(widgets::Canvas& c)
{
    // redrawEdges can run inside this paint. Only the outermost call clears painting_, so nested
    // begin/end pairs do not start a second update.
    const bool outer = !painting_;
    painting_ = true;
    paintGround(c);
    // Then the edges, over the panel and under the markers: the black ones from what the layer
    // keeps, unless the line styles rule that out.
    if (graph.count <= 0 || erasing || !recolourLayer_.drawEdges(*this, graph, edgeColorsNow()))
        redrawEdges();
    if (outer)
        painting_ = false;
}

bool GraphPanel::drawingFits() const
{
    // The 1-pixel border is left out, so a marker that touches the bevel counts as not fitting.
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    for (int v = 1; v <= vertexCount(); ++v)
        if (markers[std::size_t(v)] && !inside.contains(markers[std::size_t(v)]->geometry()))
            return false;
    return true;
}

bool GraphPanel::fitDrawing()
{
    const int n = vertexCount();
    // Returns false when there is nothing to do, and true once the coordinates have been moved.
    if (n == 0 || drawingFits())
        return false;
    // The markers' centres are fitted into the panel less half a marker and a margin a side.
    constexpr int margin = 4;
    const int reach = drawing::VertexMarker::size / 2 + 1 + margin;
    const double roomWidth = std::max(0, width() - 2 * reach);
    const double roomHeight = std::max(0, height() - 2 * reach);
    double left = graph.coords[1].x, right = left, top = graph.coords[1].y, bottom = top;
    for (int v = 2; v <= n; ++v) {
        left = std::min<double>(left, graph.coords[std::size_t(v)].x);
        right = std::max<double>(right, graph.coords[std::size_t(v)].x);
        top = std::min<double>(top, graph.coords[std::size_t(v)].y);
        bottom = std::max<double>(bottom, graph.coords[std::size_t(v)].y);
    }
    double scale = 1.0;
    // The scale only shrinks and never grows. If reach is 10 and the width is 200, the room is
    // 180, and an x-span of 360 gives a scale of 0.5.
    if (right - left > roomWidth)
        scale = std::min(scale, roomWidth / (right - left));
    if (bottom - top > roomHeight)
        scale = std::min(scale, roomHeight / (bottom - top));
    // The middle of the bounding box goes to the panel centre. For x from 0 to 360 on a panel 200
    // wide, x=0 maps to 100+(0-180)*0.5=10.
    const double middleX = (left + right) / 2;
    const double middleY = (top + bottom) / 2;
    const double centreX = width() / 2.0;
    const double centreY = height() / 2.0;
    for (int v = 1; v <= n; ++v) {
        graph::Coord& c = graph.coords[std::size_t(v)];
        c.x = std::int32_t(std::lround(centreX + (c.x - middleX) * scale));
        c.y = std::int32_t(std::lround(centreY + (c.y - middleY) * scale));
        if (drawing::VertexMarker* marker = markers[std::size_t(v)]) {
            marker->setCentreX(c.x);
            marker->setCentreY(c.y);
        }
    }
    // The drag layer held the old positions, so it is dropped before the full repaint.
    dragLayer_.drop();
    repaintSurface();
    return true;
}

drawing::GraphScene GraphPanel::scene()
{
    drawing::GraphScene s;
    s.graph = &graph;
    s.size = size();
    s.background = background();
    s.bevel = bevel_;
    s.edgeColors = &edgeColors;
    s.labelColors = &labelColors;
    s.lineStyles = lineStyles;
    s.labelBrush = widgets::BrushStyle::Clear;
    s.font = imageCanvas().font();
    // Vertex v's fill and ring go at index v-1. A vertex without a marker gets white and a plain
    // ring.
    for (int v = 1; v <= vertexCount(); ++v) {
        const drawing::VertexMarker* marker = markers[std::size_t(v)];
        s.vertexFill.push_back(marker ? marker->brushColor() : toolkit::clWhite);
        s.vertexRing.push_back(marker ? marker->ring() : drawing::Ring::Plain);
    }
    // The number font comes from vertex 1's marker.
    if (vertexCount() >= 1 && markers[1])
        s.markerFont = markers[1]->numberFont();
    return s;
}

} // namespace viewer
