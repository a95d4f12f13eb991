/*
 * Speeds up dragging a vertex by caching everything that does not move. A build draws every edge
 * not at the dragged vertex into a cached image, starting from either the painted ground or a copy
 * of the shown drawing, and records in each pixel the order of the edge lying there. Each step
 * then erases the old edges at the vertex where no other edge covers them, moves the vertex,
 * copies the cache onto the surface and draws only the edges at the vertex. holds decides whether
 * the cache still fits, and build remakes it and notes what it depended on.
 */
#include "drawing/draglayer.h"

#include <algorithm>
#include <cstring>

namespace drawing {

using Order = widgets::ImageCanvas::OrderMode;

namespace {

// Loops use count clamped to 0..capacity, so a bad count neither runs past the matrix nor goes
// negative.
int vertexCount(const graph::Graph& graph)
{
    return std::clamp<int>(graph.count, 0, graph::Graph::capacity);
}

// Whether two graphs draw the same edges apart from those at v: the same kind, matrix and
// positions, the position of v aside (a step moves it).
bool sameDrawing(const graph::Graph& a, const graph::Graph& b, int v)
{
    if (a.count != b.count || a.directed != b.directed || a.weighted != b.weighted)
        return false;
    const int n = vertexCount(a);
    for (int r = 1; r <= n; ++r) {
        // Only the first n cells of each row, from column 1 on, are compared as 32-bit values;
        // cells past n are ignored.
        if (std::memcmp(&a.matrix[std::size_t(r)][1], &b.matrix[std::size_t(r)][1],
                        std::size_t(n) * sizeof(std::int32_t)) != 0)
            return false;
        if (r != v && a.coords[std::size_t(r)] != b.coords[std::size_t(r)])
            return false;
    }
    return true;
}

} // namespace

bool DragLayer::holds(widgets::CanvasWidget& surface, const graph::Graph& graph, int v, const EdgeColors& colors,
                      const Ground& ground) const
{
    const QImage& shown = surface.drawing();
    const widgets::Canvas& canvas = surface.canvas();
    // Any change the cached image depends on forces a rebuild: another vertex, a redraw of the
    // surface, another image size or format (the copy in step needs equal sizes), the ground's
    // mode, the erase when the shown copy is used, brush, font, styles, or the graph apart from v.
    if (vertex_ != v || redraws_ != surface.redraws() || others_.size() != shown.size() ||
        others_.format() != shown.format() || painted_ != bool(ground.paint) || (!painted_ && erase_ != ground.erase) ||
        brushStyle_ != canvas.brushStyle() || brushColor_ != canvas.brushColor() ||
        font_ != surface.imageCanvas().font() || styles_ != colors.styles() || !sameDrawing(graph_, graph, v))
        return false;
    const int n = vertexCount(graph);
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b) {
            // Colours are kept row by row for the n x n pairs; with n = 100, a = 3 and b = 5, k =
            // 2 * 100 + 4 = 204.
            const std::size_t k = std::size_t(a - 1) * std::size_t(n) + std::size_t(b - 1);
            if (lines_[k] != colors.line(a, b) || labels_[k] != colors.label(a, b))
                return false;
        }
    return true;
}

void DragLayer::build(widgets::CanvasWidget& surface, const graph::Graph& graph, int v, const EdgeColors& colors,
                      const Ground& ground)
{
    const QImage& shown = surface.drawing();
    // The canvas stays from one making to the next, and with it the glyphs of the weights.
    if (canvas_)
        canvas_->flush();
    else
        canvas_ = std::make_unique<widgets::ImageCanvas>(others_);
    const widgets::Canvas& surfaceCanvas = surface.canvas();
    canvas_->setFont(surface.imageCanvas().font());
    if (ground.paint) {
        // With a ground painter the base holds the ground alone, so the edges at v never enter it
        // and step needs no erase.
        others_ = QImage(shown.size(), shown.format());
        canvas_->clear(surface.background());
        canvas_->setBrush(surfaceCanvas.brushStyle(), surfaceCanvas.brushColor());
        ground.paint(*canvas_);
        canvas_->flush();
    } else {
        // Without a ground painter the base is the shown drawing, edges at v included, which step
        // erases first.
        others_ = shown.copy();
    }
    // One order slot per 32-bit pixel, row padding included: a 320-pixel row of 1280 bytes gets
    // 320 slots.
    orders_.assign(std::size_t(others_.bytesPerLine() / 4) * std::size_t(others_.height()), 0);
    canvas_->setBrush(surfaceCanvas.brushStyle(), surfaceCanvas.brushColor());
    // Record stores each edge's order in the pixels it draws, which the later Test drawing
    // consults.
    canvas_->setOrdering(Order::Record, orders_.data());
    forEachEdgeInOrder(
        graph, colors, canvas_->linesAlikeBothWays(),
        [this, &graph](const OrderedEdge& e) {
            canvas_->setOrder(e.order);
            canvas_->setPenColor(e.line);
            canvas_->setFontColor(e.label);
            canvas_->setLineStyle(e.style);
            drawEdge(*canvas_, graph, e.a, e.b, e.parts);
        },
        EdgeSet::AwayFromVertex, v);
    canvas_->setLineStyle({});
    canvas_->setOrdering(Order::Off, nullptr);

    // Everything holds compares against is noted here, after the drawing it describes.
    vertex_ = v;
    redraws_ = surface.redraws();
    painted_ = bool(ground.paint);
    erase_ = ground.erase;
    brushStyle_ = surfaceCanvas.brushStyle();
    brushColor_ = surfaceCanvas.brushColor();
    font_ = surface.imageCanvas().font();
    styles_ = colors.styles();
    graph_ = graph;
    const int n = vertexCount(graph);
    lines_.resize(std::size_t(n) * std::size_t(n));
    labels_.resize(lines_.size());
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b) {
            const std::size_t k = std::size_t(a - 1) * std::size_t(n) + std::size_t(b - 1);
            lines_[k] = colors.line(a, b);
            labels_[k] = colors.label(a, b);
        }
}

void DragLayer::step(widgets::CanvasWidget& surface, graph::Graph& graph, int v, graph::Coord to,
                     const EdgeColors& colors, const Ground& ground)
{
    // A vertex outside 1..count leaves the drawing as it is.
    if (v < 1 || v > vertexCount(graph))
        return;
    // The surface's drawing is a 32-bit image, which ordered drawing takes. The layer holds for
    // the drawing it was made from, brought up to date here: the picture the step starts from.
    if (!holds(surface, graph, v, colors, ground))
        build(surface, graph, v, colors, ground);

    if (!painted_) {
        // The erase, where no other edge covers it.
        canvas_->setOrdering(Order::Test, orders_.data());
        // Under Test with order 0, the erase changes only pixels that no recorded edge covers.
        canvas_->setOrder(0);
        eraseEdgesAt(*canvas_, graph, v, ground.erase);
        canvas_->setOrdering(Order::Off, nullptr);
        canvas_->flush();
    }
    graph.moveVertex(v, to);
    // The cached copy follows the move, so it stays equal to the graph.
    graph_.coords[std::size_t(v)] = to;

    // The other edges and what lies under them, then the edges at v, each pixel only where no
    // later edge lies.
    QImage& image = surface.drawingToChange();
    // A whole-image copy: holds makes sure the cache has the shown drawing's size and format.
    std::memcpy(image.bits(), others_.constBits(), std::size_t(others_.sizeInBytes()));
    widgets::ImageCanvas& canvas = surface.imageCanvas();
    // Each edge sets its own colours, so the canvas's pen and font colours are saved here and put
    // back after.
    const toolkit::Color pen = canvas.penColor();
    const toolkit::Color font = canvas.fontColor();
    canvas.setOrdering(Order::Test, orders_.data());
    forEachEdgeInOrder(
        graph, colors, canvas.linesAlikeBothWays(),
        [&canvas, &graph](const OrderedEdge& e) {
            canvas.setOrder(e.order);
            canvas.setPenColor(e.line);
            canvas.setFontColor(e.label);
            canvas.setLineStyle(e.style);
            drawEdge(canvas, graph, e.a, e.b, e.parts);
        },
        EdgeSet::AtVertex, v);
    canvas.setLineStyle({});
    canvas.setOrdering(Order::Off, nullptr);
    canvas.setPenColor(pen);
    canvas.setFontColor(font);
    surface.update();
}

void DragLayer::step(widgets::CanvasWidget& surface, graph::Graph& graph, int v, graph::Coord to, const Colors& colors)
{
    // One line and label colour for every edge, and the ground kept with the background colour;
    // the surface's canvas is then left with these colours.
    step(surface, graph, v, to, EdgeColors(colors.line, colors.label), Ground::kept(colors.background));
    surface.canvas().setPenColor(colors.line);
    surface.canvas().setFontColor(colors.label);
}

} // namespace drawing
