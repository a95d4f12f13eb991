#pragma once
// How the edges of a graph are drawn on a canvas: a line between the vertex centres, for a
// directed graph an arrowhead of two strokes at the midpoint, for a weighted graph the weight at
// the midpoint. The routines set no colour of their own: the host sets the canvas's pen colour
// (lines and strokes) and font colour (weights).
#include "graph/graph.h"
#include "widgets/canvas.h"

namespace drawing {

inline constexpr double pi = 3.14159265358979323846;
inline constexpr int arrowLength = 15;                   // stroke length
inline constexpr double arrowAngle = 0.5235987755982989; // half-opening, pi/6

// Brings an angle into [-pi, pi).
double normalizeAngle(double a);
// One segment of length len from (x, y) in direction a, the end truncated toward zero.
void drawStroke(widgets::Canvas& canvas, int x, int y, int len, double a);
// The line from (x1, y1) to (x2, y2), with its arrowhead first when the graph is directed.
void drawArrowLine(widgets::Canvas& canvas, const graph::Graph& graph, int x1, int y1, int x2, int y2, int len,
                   double angle);
// The edge from a to b with its arrowhead and weight, if the graph has it.
void drawEdge(widgets::Canvas& canvas, const graph::Graph& graph, int a, int b);
// The same with parts left out: a host that knows that a later drawing sets the same pixels in
// the same colour (the opposite edge's line, the weight of an undirected edge's other half) may
// leave them out, and the picture stays the same.
struct EdgeParts {
    bool line = true;
    bool weight = true;
    static constexpr EdgeParts all() { return {}; }
};
void drawEdge(widgets::Canvas& canvas, const graph::Graph& graph, int a, int b, EdgeParts parts);
// The parts of a->b worth drawing when every edge is drawn in the order of rp: the edge b->a,
// drawn later, sets the same line pixels (when the canvas's lines are alike both ways) and, in an
// undirected graph, the same weight at the same place. A part that b->a draws again in the same
// colour is left out; the picture stays the same. samePen and sameFont tell whether b->a is
// drawn in a->b's pen and font colours.
EdgeParts partsToDraw(const graph::Graph& graph, int a, int b, bool linesAlike, bool samePen, bool sameFont);
// The edges at v, both ways, drawn whole in the background colour (pen and font).
void eraseEdgesAt(widgets::Canvas& canvas, const graph::Graph& graph, int v, toolkit::Color background);
// Every edge, a = 1..count and within it b = 1..count, in the colours of the canvas.
void drawAllEdges(widgets::Canvas& canvas, const graph::Graph& graph);
// The same, each edge a->b in its own colours: penOf(a, b) for the line and arrowhead,
// fontOf(a, b) for the weight. Black edges first, edges of any other colour over them, so that
// an edge a walkthrough colours stays in sight where the reverse edge of a directed graph shares
// its line. Every host draws its edges through this one routine.
template <class PenOf, class FontOf>
void drawAllEdges(widgets::Canvas& canvas, const graph::Graph& graph, PenOf penOf, FontOf fontOf)
{
    const int n = graph.count < graph::Graph::capacity ? graph.count : graph::Graph::capacity;
    const bool alike = canvas.linesAlikeBothWays();
    auto coloured = [&penOf](int a, int b) { return penOf(a, b) != toolkit::clBlack; };
    for (const bool round : {false, true})
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b) {
                if (graph.matrix[std::size_t(a)][std::size_t(b)] == 0 || coloured(a, b) != round)
                    continue;
                const toolkit::Color pen = penOf(a, b);
                const toolkit::Color font = fontOf(a, b);
                canvas.setPenColor(pen);
                canvas.setFontColor(font);
                // Only a reverse edge drawn later in the same round covers what this one leaves out.
                const bool sameRound = coloured(b, a) == round;
                drawEdge(canvas, graph, a, b,
                         partsToDraw(graph, a, b, alike, sameRound && pen == penOf(b, a),
                                     sameRound && font == fontOf(b, a)));
            }
}

// One step of a drag of vertex v to `to`, drawn plainly: the edges at v erased where they were,
// v moved in the graph, every edge drawn again in its colours (as drawAllEdges). The markers are
// child widgets of the surface and lie on top by themselves.
template <class PenOf, class FontOf>
void dragStep(widgets::Canvas& canvas, graph::Graph& graph, int v, graph::Coord to, toolkit::Color background,
              PenOf penOf, FontOf fontOf)
{
    eraseEdgesAt(canvas, graph, v, background);
    graph.moveVertex(v, to);
    drawAllEdges(canvas, graph, penOf, fontOf);
}

} // namespace drawing
