#pragma once
// A drag step of the edit form without drawing the whole graph again at every mouse move.
//
// The plain step erases the edges at the dragged vertex in the background colour (their labels
// leave white boxes) and then draws every edge in order, a = 1..n and within it b = 1..n, each
// later drawing covering the earlier ones. Only the edges at the dragged vertex change during a
// drag, so at its first step the layer draws all the other edges once into an image of its own,
// over what the surface showed, keeping for every pixel the place in that order of the edge
// that drew it last. Each step then erases the old edges at the vertex in that image where no
// other edge lies, copies it onto the surface, and draws the edges at the vertex on top, each
// pixel only where no later edge of the order lies. The picture is the plain step's, pixel for
// pixel; the cost is the edges at one vertex instead of all of them.
#include "graph/graph.h"
#include "widgets/canvas.h"

#include <QImage>
#include <cstdint>
#include <memory>
#include <vector>

namespace drawing {

class DragLayer {
public:
    struct Colors {
        toolkit::Color background;
        toolkit::Color line;
        toolkit::Color label;
    };

    // One drag step of vertex v to the position `to` on the surface, with the colours of the
    // plain step: erases its edges, moves it in the graph, draws them anew. The surface's canvas
    // is left with the line and label colours.
    void step(widgets::CanvasWidget& surface, graph::Graph& graph, int v, graph::Coord to, const Colors& colors);
    // Forgets what it keeps; called whenever the graph changes otherwise than by a step.
    void drop() { vertex_ = 0; }

private:
    void build(widgets::CanvasWidget& surface, const graph::Graph& graph, int v, const Colors& colors);
    // The place of the edge a -> b in the order of drawing, from 1 on.
    static std::uint32_t orderOf(const graph::Graph& graph, int a, int b)
    {
        return std::uint32_t((a - 1) * graph.count + b);
    }

    QImage others_;                                // the surface with every edge but those at the vertex
    std::vector<std::uint32_t> orders_;            // per pixel of others_: the edge that drew it, 0 none
    std::unique_ptr<widgets::ImageCanvas> canvas_; // draws into others_
    int vertex_ = 0;                               // the vertex the layer is for, 0 none
    quint64 redraws_ = 0;                          // the surface's redraw count when it was made
};

} // namespace drawing
