#include "drawing/draglayer.h"

#include "drawing/edges.h"

#include <algorithm>
#include <cstring>

namespace drawing {

using Order = widgets::ImageCanvas::OrderMode;

void DragLayer::build(widgets::CanvasWidget& surface, const graph::Graph& graph, int v, const Colors& colors)
{
    const QImage& shown = surface.drawing();
    others_ = shown.copy();
    orders_.assign(std::size_t(others_.bytesPerLine() / 4) * std::size_t(others_.height()), 0);
    canvas_ = std::make_unique<widgets::ImageCanvas>(others_);
    canvas_->setFont(surface.imageCanvas().font());
    canvas_->setBrush(surface.canvas().brushStyle(), surface.canvas().brushColor());
    canvas_->setPenColor(colors.line);
    canvas_->setFontColor(colors.label);
    canvas_->setOrdering(Order::Record, orders_.data());
    const int n = graph.count;
    const bool alike = canvas_->linesAlikeBothWays();
    for (int a = 1; a <= n; ++a) {
        if (a == v)
            continue;
        for (int b = 1; b <= n; ++b) {
            if (b == v)
                continue;
            canvas_->setOrder(orderOf(graph, a, b));
            drawEdge(*canvas_, graph, a, b, partsToDraw(graph, a, b, alike, true, true));
        }
    }
    canvas_->setOrdering(Order::Off, nullptr);
    vertex_ = v;
    redraws_ = surface.redraws();
}

void DragLayer::step(widgets::CanvasWidget& surface, graph::Graph& graph, int v, graph::Coord to, const Colors& colors)
{
    // The surface's drawing is a 32-bit image, which ordered drawing takes. The layer holds for
    // the drawing it was made from, brought up to date here: the picture the step starts from.
    const QImage& shown = surface.drawing();
    if (vertex_ != v || redraws_ != surface.redraws() || others_.size() != shown.size() ||
        others_.format() != shown.format())
        build(surface, graph, v, colors);

    // The erase, where no other edge covers it.
    canvas_->setOrdering(Order::Test, orders_.data());
    canvas_->setOrder(0);
    eraseEdgesAt(*canvas_, graph, v, colors.background);
    canvas_->setOrdering(Order::Off, nullptr);
    canvas_->flush();
    graph.moveVertex(v, to);

    // The other edges and what lies under them, then the edges at v, each pixel only where no
    // later edge lies.
    QImage& image = surface.drawingToChange();
    std::memcpy(image.bits(), others_.constBits(), std::size_t(others_.sizeInBytes()));
    widgets::ImageCanvas& canvas = surface.imageCanvas();
    canvas.setPenColor(colors.line);
    canvas.setFontColor(colors.label);
    canvas.setOrdering(Order::Test, orders_.data());
    const int n = graph.count;
    const bool alike = canvas.linesAlikeBothWays();
    for (int a = 1; a <= n; ++a) {
        const int from = a == v ? 1 : v;
        const int last = a == v ? n : v;
        for (int b = from; b <= last; ++b) {
            canvas.setOrder(orderOf(graph, a, b));
            drawEdge(canvas, graph, a, b, partsToDraw(graph, a, b, alike, true, true));
        }
    }
    canvas.setOrdering(Order::Off, nullptr);
    surface.update();
}

} // namespace drawing
