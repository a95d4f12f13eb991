#pragma once
// Repaints of a surface whose edges change colour, for the viewer's graph panel: a walkthrough
// step recolours a few edges, a jump many, but the graph and what lies under its edges stay.
//
// Every edge drawn black over the ground shows what a drawing in the order of drawing
// (forEachEdgeInOrder) shows wherever no coloured edge lies: a coloured edge covers the pixels
// its black drawing sets (the same line, arrowhead and weight, in a line style that covers the
// black edges' one), and a part of an edge that the black drawing leaves out is drawn by the
// reverse edge over the same pixels. So the layer keeps that drawing, made once, and each repaint
// copies it onto the surface and draws only the coloured edges over it, in their order.
//
// The layer holds for the ground, graph, font, brush, line styles and weight colours it was made
// from, and is made anew at the next repaint when any of them changed: the ground is compared
// pixel for pixel with what the surface holds, the rest value for value.
#include "drawing/edges.h"
#include "graph/graph.h"
#include "widgets/canvas.h"

#include <QFont>
#include <QImage>
#include <memory>

namespace drawing {

class RecolourLayer {
public:
    // Draws every edge of the graph in its colours over what the surface's drawing holds now,
    // its ground, as drawAllEdges on the surface's canvas does, pixel for pixel. Returns false,
    // having drawn nothing, where a coloured edge's line style does not cover the black edges'
    // one (dashes): the host then draws the edges itself.
    bool drawEdges(widgets::CanvasWidget& surface, const graph::Graph& graph, const EdgeColors& colors);

    // Forgets what it keeps; the next repaint makes the layer anew.
    void drop();

    // Counts the makings of the layer, for tests.
    int builds() const { return builds_; }

private:
    bool holds(widgets::CanvasWidget& surface, const graph::Graph& graph, const EdgeColors& colors) const;
    void build(widgets::CanvasWidget& surface, const graph::Graph& graph, const EdgeColors& colors);

    QImage ground_;                                // what lay under the edges
    QImage black_;                                 // the ground with every edge drawn black
    std::unique_ptr<widgets::ImageCanvas> canvas_; // draws into black_
    int builds_ = 0;
    // What it was made from.
    bool made_ = false;
    widgets::BrushStyle brushStyle_ = widgets::BrushStyle::Solid;
    toolkit::Color brushColor_ = 0;
    QFont font_;
    const LineStyles* styles_ = nullptr;
    widgets::LineStyle blackStyle_;
    graph::Graph graph_;
    std::unique_ptr<EdgeColorTable> labels_; // the weights' colours
};

} // namespace drawing
