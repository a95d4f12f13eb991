#pragma once
// A drag step without drawing the whole graph again at every mouse move, for every surface that
// draws a graph's edges (the viewer's graph panel, the edit form).
//
// A surface draws its edges in one order (forEachEdgeInOrder), each later drawing covering the
// earlier ones. Only the edges at the dragged vertex change during a drag, so at its first step
// the layer draws all the other edges once into an image of its own, keeping for every pixel the
// place in that order of the edge that drew it last. Each step then copies that image onto the
// surface and draws the edges at the vertex on top, each pixel only where no later edge of the
// order lies. The cost is the edges at one vertex instead of all of them.
//
// What lies under the edges comes in one of two ways (Ground):
// - kept: the image starts as a copy of what the surface showed, and each step first draws the
//   old edges at the vertex over in an erase colour (pen and font, the weights with the
//   surface's brush) where no other edge lies. The picture is that of the plain step (erase the
//   edges at the vertex, then draw every edge), pixel for pixel: what the erase leaves (the
//   white boxes of solid-brush weights) stays until the surface is drawn anew.
// - painted: the image starts as the surface's background, on which the host paints what lies
//   under its edges (a bevel, a caption). Every step then shows exactly what a fresh drawing of
//   the surface shows.
//
// The layer holds for the drawing, graph, vertex and colours it was made from, and is made anew
// at the next step when any of them changed otherwise than by its steps: a redraw of the surface
// (a paint asked for, a resize, a font), another vertex, a colour of any edge, the line styles,
// the graph.
#include "drawing/edges.h"
#include "graph/graph.h"
#include "widgets/canvas.h"

#include <QFont>
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace drawing {

class DragLayer {
public:
    // What lies under the edges: kept from the surface, the old edges erased in a colour, or
    // painted anew by the host on the cleared drawing.
    struct Ground {
        static Ground kept(toolkit::Color erase) { return {erase, {}}; }
        static Ground painted(std::function<void(widgets::Canvas&)> paint) { return {0, std::move(paint)}; }

        toolkit::Color erase = 0;
        std::function<void(widgets::Canvas&)> paint;
    };

    // One drag step of vertex v to the position `to` on the surface: the edges at v leave their
    // old place, v moves in the graph, its edges are drawn anew, every edge in its colours and in
    // the order of drawing. The surface's canvas keeps its pen and font colours.
    void step(widgets::CanvasWidget& surface, graph::Graph& graph, int v, graph::Coord to, const EdgeColors& colors,
              const Ground& ground);

    // The edit form's step: one line and one label colour for every edge, the old edges at the
    // vertex erased in the background colour. The surface's canvas is left with the line and
    // label colours.
    struct Colors {
        toolkit::Color background;
        toolkit::Color line;
        toolkit::Color label;
    };
    void step(widgets::CanvasWidget& surface, graph::Graph& graph, int v, graph::Coord to, const Colors& colors);

    // Forgets what it keeps; the next step makes the layer anew.
    void drop() { vertex_ = 0; }

private:
    bool holds(widgets::CanvasWidget& surface, const graph::Graph& graph, int v, const EdgeColors& colors,
               const Ground& ground) const;
    void build(widgets::CanvasWidget& surface, const graph::Graph& graph, int v, const EdgeColors& colors,
               const Ground& ground);

    QImage others_;                                // the ground with every edge but those at the vertex
    std::vector<std::uint32_t> orders_;            // per pixel of others_: the edge that drew it, 0 none
    std::unique_ptr<widgets::ImageCanvas> canvas_; // draws into others_
    int vertex_ = 0;                               // the vertex the layer is for, 0 none
    // What it was made from.
    quint64 redraws_ = 0; // the surface's redraw count
    bool painted_ = false;
    toolkit::Color erase_ = 0;
    widgets::BrushStyle brushStyle_ = widgets::BrushStyle::Solid;
    toolkit::Color brushColor_ = 0;
    QFont font_;
    const LineStyles* styles_ = nullptr;
    graph::Graph graph_;
    std::vector<toolkit::Color> lines_;  // count x count, row by row
    std::vector<toolkit::Color> labels_; // the same
};

} // namespace drawing
