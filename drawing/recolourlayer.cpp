#include "drawing/recolourlayer.h"

#include <algorithm>
#include <cstring>

namespace drawing {

namespace {

int vertexCount(const graph::Graph& graph)
{
    return std::clamp<int>(graph.count, 0, graph::Graph::capacity);
}

// Whether two graphs draw the same edges: the same kind, matrix and positions.
bool sameDrawing(const graph::Graph& a, const graph::Graph& b)
{
    if (a.count != b.count || a.directed != b.directed || a.weighted != b.weighted)
        return false;
    const int n = vertexCount(a);
    for (int r = 1; r <= n; ++r)
        if (std::memcmp(&a.matrix[std::size_t(r)][1], &b.matrix[std::size_t(r)][1],
                        std::size_t(n) * sizeof(std::int32_t)) != 0 ||
            a.coords[std::size_t(r)] != b.coords[std::size_t(r)])
            return false;
    return true;
}

// Whether a line in the outer style sets every pixel the same line sets in the inner one: both
// without dashes, the outer at least as wide.
bool covers(const widgets::LineStyle& outer, const widgets::LineStyle& inner)
{
    return outer.dash <= 0 && inner.dash <= 0 && outer.side() >= inner.side();
}

bool sameImage(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.format() == b.format() && a.bytesPerLine() == b.bytesPerLine() &&
           std::memcmp(a.constBits(), b.constBits(), std::size_t(a.sizeInBytes())) == 0;
}

} // namespace

void RecolourLayer::drop()
{
    made_ = false;
}

bool RecolourLayer::holds(widgets::CanvasWidget& surface, const graph::Graph& graph, const EdgeColors& colors) const
{
    const widgets::Canvas& canvas = surface.canvas();
    if (!made_ || brushStyle_ != canvas.brushStyle() || brushColor_ != canvas.brushColor() ||
        font_ != surface.imageCanvas().font() || styles_ != colors.styles() ||
        blackStyle_ != (styles_ ? styles_->of(toolkit::clBlack) : widgets::LineStyle{}) ||
        !sameDrawing(graph_, graph) || !sameImage(ground_, surface.drawing()))
        return false;
    const int n = vertexCount(graph);
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            if ((*labels_)[std::size_t(a)][std::size_t(b)] != colors.label(a, b))
                return false;
    return true;
}

void RecolourLayer::build(widgets::CanvasWidget& surface, const graph::Graph& graph, const EdgeColors& colors)
{
    const widgets::Canvas& surfaceCanvas = surface.canvas();
    // The canvas stays from one making to the next, and with it the glyphs of the weights.
    if (canvas_)
        canvas_->flush();
    ground_ = surface.drawing().copy();
    black_ = ground_.copy();
    if (!canvas_)
        canvas_ = std::make_unique<widgets::ImageCanvas>(black_);
    canvas_->setFont(surface.imageCanvas().font());
    canvas_->setBrush(surfaceCanvas.brushStyle(), surfaceCanvas.brushColor());
    if (!labels_)
        labels_ = std::make_unique<EdgeColorTable>();
    const int n = vertexCount(graph);
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            (*labels_)[std::size_t(a)][std::size_t(b)] = colors.label(a, b);
    // Every edge black, with its own weight colour.
    const EdgeColors black = EdgeColors(nullptr, toolkit::clBlack, labels_.get(), 0).withStyles(colors.styles());
    forEachEdgeInOrder(graph, black, canvas_->linesAlikeBothWays(), [&](const OrderedEdge& e) {
        canvas_->setPenColor(e.line);
        canvas_->setFontColor(e.label);
        canvas_->setLineStyle(e.style);
        drawEdge(*canvas_, graph, e.a, e.b, e.parts);
    });
    canvas_->setLineStyle({});
    canvas_->flush();

    ++builds_;
    made_ = true;
    brushStyle_ = surfaceCanvas.brushStyle();
    brushColor_ = surfaceCanvas.brushColor();
    font_ = surface.imageCanvas().font();
    styles_ = colors.styles();
    blackStyle_ = styles_ ? styles_->of(toolkit::clBlack) : widgets::LineStyle{};
    graph_ = graph;
}

bool RecolourLayer::drawEdges(widgets::CanvasWidget& surface, const graph::Graph& graph, const EdgeColors& colors)
{
    const int n = vertexCount(graph);
    const widgets::LineStyle blackStyle =
        colors.styles() ? colors.styles()->of(toolkit::clBlack) : widgets::LineStyle{};
    // The black drawing of a coloured edge is covered by its own drawing only where its style
    // covers the black one.
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            if (graph.matrix[std::size_t(a)][std::size_t(b)] != 0 && colors.line(a, b) != toolkit::clBlack &&
                !covers(colors.style(a, b), blackStyle))
                return false;
    if (!holds(surface, graph, colors))
        build(surface, graph, colors);

    QImage& image = surface.drawingToChange();
    std::memcpy(image.bits(), black_.constBits(), std::size_t(black_.sizeInBytes()));
    // The coloured edges over it, in their order. The canvas is left with the colours of the
    // last edge of the order, as drawAllEdges leaves it.
    widgets::ImageCanvas& canvas = surface.imageCanvas();
    const auto coloured = std::uint32_t(n) * std::uint32_t(n);
    forEachEdgeInOrder(graph, colors, canvas.linesAlikeBothWays(), [&](const OrderedEdge& e) {
        canvas.setPenColor(e.line);
        canvas.setFontColor(e.label);
        if (e.order <= coloured)
            return;
        canvas.setLineStyle(e.style);
        drawEdge(canvas, graph, e.a, e.b, e.parts);
    });
    canvas.setLineStyle({});
    return true;
}

} // namespace drawing
