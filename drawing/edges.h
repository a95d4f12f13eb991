#pragma once
// How the edges of a graph are drawn on a canvas: a line between the vertex centres, for a
// directed graph an arrowhead of two strokes at the midpoint, for a weighted graph the weight at
// the midpoint; the two edges of a directed graph that join the same vertices both ways are
// drawn apart (see drawnApart). The routines set no colour of their own: the host sets the
// canvas's pen colour (lines and strokes) and font colour (weights).
#include "graph/graph.h"
#include "widgets/canvas.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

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

// Opposite edges of a directed graph (a -> b and b -> a, a != b, at different centres) are drawn
// apart, so that neither hides the other: each as a gentle curve bending to its own right-hand
// side (seen along its direction, y growing downward), its middle pairBulge pixels off the
// straight line, drawn as pairSegments straight pieces so that every canvas draws the same
// points and drawing it again in another colour covers it whole. Its arrowhead stands at the
// middle of the curve, pointing along the straight line; its weight stands beside the curve on
// the outer side, weightClearance pixels beyond the middle of the line, where neither its own
// arrowhead nor the other curve reaches. Every other edge is one straight line between the
// centres.
inline constexpr int pairBulge = 12;
inline constexpr int pairSegments = 8;
inline constexpr int weightClearance = 10;
// Whether the edge from a to b is one of such a pair.
bool drawnApart(const graph::Graph& graph, int a, int b);
// The box of the weight of a -> b, its top-left corner where the text is drawn, in the canvas's
// font; an empty rectangle when the graph has no such edge or no weights.
QRect weightBox(const widgets::Canvas& canvas, const graph::Graph& graph, int a, int b);
// The same with parts left out: a host that knows that a later drawing sets the same pixels in
// the same colour (the opposite edge's line, the weight of an undirected edge's other half) may
// leave them out, and the picture stays the same.
struct EdgeParts {
    bool line = true;
    bool weight = true;
    static constexpr EdgeParts all() { return {}; }
};
void drawEdge(widgets::Canvas& canvas, const graph::Graph& graph, int a, int b, EdgeParts parts);
// The parts of a->b worth drawing when every edge is drawn in the order below: in an undirected
// graph the edge b->a, drawn later, sets the same line pixels (when the canvas's lines are alike
// both ways) and the same weight at the same place. A part that b->a draws again in the same
// colour is left out; the picture stays the same. samePen and sameFont tell whether b->a is
// drawn in a->b's pen and font colours. Opposite edges of a directed graph are drawn apart and
// share nothing: both are drawn whole.
EdgeParts partsToDraw(const graph::Graph& graph, int a, int b, bool linesAlike, bool samePen, bool sameFont);
// The edges at v, both ways, drawn whole in the background colour (pen and font).
void eraseEdgesAt(widgets::Canvas& canvas, const graph::Graph& graph, int v, toolkit::Color background);

// Colours per edge, [a][b] for the edge from a to b (index 0 unused).
using EdgeColorTable = std::array<std::array<toolkit::Color, graph::Graph::capacity + 1>, graph::Graph::capacity + 1>;

// How the edges of each line colour are drawn (thick, dashed): a palette that tells states apart
// by more than their colour says so. Without one every edge is a plain one-pixel line.
class LineStyles {
public:
    virtual ~LineStyles() = default;
    virtual widgets::LineStyle of(toolkit::Color line) const = 0;
};

// The colours the edges are drawn in: the line colour (line and arrowhead) and the label colour
// (weight) of each edge, from a table of its own (the viewer's) or one colour for every edge (the
// editor's). The tables are read, not copied: they must outlive the object.
class EdgeColors {
public:
    EdgeColors(toolkit::Color line, toolkit::Color label) : line_(line), label_(label) {}
    EdgeColors(const EdgeColorTable& lines, const EdgeColorTable& labels) : lines_(&lines), labels_(&labels) {}
    // A table where one is given, else the single colour.
    EdgeColors(const EdgeColorTable* lines, toolkit::Color line, const EdgeColorTable* labels, toolkit::Color label)
        : lines_(lines), labels_(labels), line_(line), label_(label)
    {
    }

    toolkit::Color line(int a, int b) const { return lines_ ? (*lines_)[std::size_t(a)][std::size_t(b)] : line_; }
    toolkit::Color label(int a, int b) const { return labels_ ? (*labels_)[std::size_t(a)][std::size_t(b)] : label_; }

    // The line styles by line colour; none: plain lines. They are read, not copied.
    EdgeColors& withStyles(const LineStyles* styles)
    {
        styles_ = styles;
        return *this;
    }
    const LineStyles* styles() const { return styles_; }
    widgets::LineStyle style(int a, int b) const { return styles_ ? styles_->of(line(a, b)) : widgets::LineStyle{}; }

private:
    const LineStyles* styles_ = nullptr;
    const EdgeColorTable* lines_ = nullptr;
    const EdgeColorTable* labels_ = nullptr;
    toolkit::Color line_ = toolkit::clBlack;
    toolkit::Color label_ = toolkit::clBlack;
};

// The order every host draws the edges in: the black edges first, a = 1..count and within it
// b = 1..count, then the edges of any other line colour in the same order over them, so that an
// edge a walkthrough colours stays in sight where the reverse edge of a directed graph shares its
// line. Each later edge covers the earlier ones.
//
// One edge's drawing in that order: its place (from 1 on; a later edge has a higher one), its
// colours and the parts worth drawing (partsToDraw: only a reverse edge drawn later in the same
// round, in the same colours, covers what this one leaves out).
struct OrderedEdge {
    int a = 0;
    int b = 0;
    std::uint32_t order = 0;
    toolkit::Color line = toolkit::clBlack;
    toolkit::Color label = toolkit::clBlack;
    widgets::LineStyle style;
    EdgeParts parts;
};
// The edges visited: every one, only those into and out of a vertex, or all but those.
enum class EdgeSet { All, AtVertex, AwayFromVertex };
// Calls f(const OrderedEdge&) for the edges of the set, in the order of drawing. The places are
// those of the whole order whichever set is visited, so that drawings of different sets made at
// different times can be put together as one (see widgets::ImageCanvas's ordered drawing).
template <class F>
void forEachEdgeInOrder(const graph::Graph& graph, const EdgeColors& colors, bool linesAlike, F&& f,
                        EdgeSet set = EdgeSet::All, int v = 0)
{
    const int n = std::clamp<int>(graph.count, 0, graph::Graph::capacity);
    if (set != EdgeSet::All && (v < 1 || v > n)) {
        if (set == EdgeSet::AtVertex)
            return;
        set = EdgeSet::All;
    }
    const auto size = std::uint32_t(n);
    auto coloured = [&colors](int a, int b) { return colors.line(a, b) != toolkit::clBlack; };
    auto visit = [&](bool round, int a, int b) {
        if (graph.matrix[std::size_t(a)][std::size_t(b)] == 0 || coloured(a, b) != round)
            return;
        OrderedEdge e;
        e.a = a;
        e.b = b;
        e.order = (round ? size * size : 0) + std::uint32_t(a - 1) * size + std::uint32_t(b);
        e.line = colors.line(a, b);
        e.label = colors.label(a, b);
        e.style = colors.style(a, b);
        const bool sameRound = coloured(b, a) == round;
        e.parts = partsToDraw(graph, a, b, linesAlike, sameRound && e.line == colors.line(b, a),
                              sameRound && e.label == colors.label(b, a));
        f(std::as_const(e));
    };
    for (const bool round : {false, true})
        for (int a = 1; a <= n; ++a) {
            if (set == EdgeSet::AtVertex && a != v) {
                visit(round, a, v);
                continue;
            }
            if (set == EdgeSet::AwayFromVertex && a == v)
                continue;
            for (int b = 1; b <= n; ++b)
                if (set != EdgeSet::AwayFromVertex || b != v)
                    visit(round, a, b);
        }
}

// Every edge in the order of drawing, each in its colours.
void drawAllEdges(widgets::Canvas& canvas, const graph::Graph& graph, const EdgeColors& colors);
// The same, every edge in the colours the canvas has.
void drawAllEdges(widgets::Canvas& canvas, const graph::Graph& graph);

} // namespace drawing
