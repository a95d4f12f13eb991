#include "drawing/edges.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace drawing {

namespace {

// Coordinates come from graph files as any 32-bit value; sums are taken wide and the result
// kept in range, so that no arithmetic overflows.
int clampInt(std::int64_t v)
{
    return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int half(int a, int b)
{
    return int((std::int64_t(a) + std::int64_t(b)) / 2); // truncates toward zero
}

// The weight texts of small numbers are made once.
const QString& weightText(std::int32_t w, QString& scratch)
{
    static const auto table = [] {
        std::array<QString, 1001> texts;
        for (int i = 0; i < int(texts.size()); ++i)
            texts[std::size_t(i)] = QString::number(i);
        return texts;
    }();
    if (w >= 0 && w < std::int32_t(table.size()))
        return table[std::size_t(w)];
    scratch = QString::number(w);
    return scratch;
}

} // namespace

double normalizeAngle(double a)
{
    while (a >= pi)
        a -= 2 * pi;
    while (a < -pi)
        a += 2 * pi;
    return a;
}

namespace {

struct Offset {
    std::int64_t dx = 0;
    std::int64_t dy = 0;
};

// Where a stroke of length len in direction a ends, relative to its start.
Offset strokeOffset(int len, double a)
{
    const double d = normalizeAngle(a);
    double dx;
    double dy;
    if (d == pi / 2) {
        dx = 0;
        dy = len;
    } else if (d == -pi / 2) {
        dx = 0;
        dy = -len;
    } else {
        const double s = std::sin(d);
        const double c = std::cos(d);
        const double t = (s * s) / (c * c);
        dx = len / std::sqrt(t + 1);
        if (d > pi / 2 || d < -pi / 2)
            dx = -dx;
        dy = dx * s / c;
    }
    // The conversion to an integer drops the fraction toward zero.
    return {std::int64_t(dx), std::int64_t(dy)};
}

// The two strokes of the arrowhead of an edge running (dx, dy), relative to the midpoint.
struct Arrowhead {
    Offset first, second;
};

Arrowhead arrowhead(std::int64_t dx, std::int64_t dy, int len, double angle)
{
    double theta;
    if (dx == 0) {
        theta = dy < 0 ? -pi / 2 : pi / 2;
    } else {
        theta = std::atan(double(dy) / double(dx));
        if (dx < 0)
            theta += pi;
    }
    return {strokeOffset(len, pi + theta - angle), strokeOffset(len, pi + theta + angle)};
}

// Arrowheads depend only on the direction of the edge; a drag redraws thousands of edges of
// which few changed, so the heads of the usual size are kept (the same arithmetic, looked up by
// its inputs).
const Arrowhead& cachedArrowhead(std::int64_t dx, std::int64_t dy, int len, double angle)
{
    struct Entry {
        std::int32_t dx, dy;
        std::int16_t ends[4];
    };
    constexpr std::size_t size = 16384;
    constexpr std::int32_t unused = std::numeric_limits<std::int32_t>::min();
    thread_local std::vector<Entry> cache(size, Entry{unused, unused, {}});
    thread_local Arrowhead result;
    const bool keep = len == arrowLength && angle == arrowAngle && dx > unused &&
                      dx <= std::numeric_limits<std::int32_t>::max() && dy >= unused &&
                      dy <= std::numeric_limits<std::int32_t>::max();
    if (!keep) {
        result = arrowhead(dx, dy, len, angle);
        return result;
    }
    std::uint64_t h = std::uint64_t(dx) * 0x9E3779B97F4A7C15ull ^ std::uint64_t(dy) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 31;
    // A few neighbouring places are tried before one is taken over.
    constexpr std::size_t probes = 4;
    const std::size_t home = h & (size - 1);
    Entry* found = nullptr;
    for (std::size_t k = 0; k < probes && !found; ++k) {
        Entry& e = cache[(home + k) & (size - 1)];
        if ((e.dx == dx && e.dy == dy) || e.dx == unused)
            found = &e;
    }
    Entry& e = found ? *found : cache[(home + (std::size_t(dy) & (probes - 1))) & (size - 1)];
    if (e.dx != dx || e.dy != dy) {
        const Arrowhead head = arrowhead(dx, dy, len, angle);
        e = {std::int32_t(dx),
             std::int32_t(dy),
             {std::int16_t(head.first.dx), std::int16_t(head.first.dy), std::int16_t(head.second.dx),
              std::int16_t(head.second.dy)}};
    }
    result = {{e.ends[0], e.ends[1]}, {e.ends[2], e.ends[3]}};
    return result;
}

void line(widgets::Canvas& canvas, int x, int y, const Offset& o)
{
    canvas.moveTo(x, y);
    canvas.lineTo(clampInt(x + o.dx), clampInt(y + o.dy));
}

} // namespace

void drawStroke(widgets::Canvas& canvas, int x, int y, int len, double a)
{
    line(canvas, x, y, strokeOffset(len, a));
}

namespace {

void drawArrowAndLine(widgets::Canvas& canvas, const graph::Graph& graph, int x1, int y1, int x2, int y2, int len,
                      double angle, bool withLine)
{
    if (graph.directed) {
        const Arrowhead& head = cachedArrowhead(std::int64_t(x2) - x1, std::int64_t(y2) - y1, len, angle);
        const int mx = half(x1, x2);
        const int my = half(y1, y2);
        line(canvas, mx, my, head.first);
        line(canvas, mx, my, head.second);
    }
    if (withLine) {
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
    }
}

} // namespace

void drawArrowLine(widgets::Canvas& canvas, const graph::Graph& graph, int x1, int y1, int x2, int y2, int len,
                   double angle)
{
    drawArrowAndLine(canvas, graph, x1, y1, x2, y2, len, angle, true);
}

namespace {

int roundToInt(double v)
{
    // Beyond the range of int the value is kept at its end (far coordinates of a file).
    constexpr double lo = double(std::numeric_limits<int>::min());
    constexpr double hi = double(std::numeric_limits<int>::max());
    return int(std::llround(std::clamp(v, lo, hi)));
}

// The curve of one of a pair of opposite edges: from (x1, y1) to (x2, y2), bending to the right
// of its direction. Its points lie on a parabola, t of the way along the straight line and
// 4 t (1 - t) pairBulge off it, so that the middle stands pairBulge pixels away.
struct Curve {
    int x1, y1, x2, y2;
    double dx, dy; // the straight line
    double nx, ny; // unit normal toward the bend

    Curve(const graph::Coord& from, const graph::Coord& to)
        : x1(from.x), y1(from.y), x2(to.x), y2(to.y), dx(double(to.x) - from.x), dy(double(to.y) - from.y)
    {
        const double length = std::hypot(dx, dy);
        nx = -dy / length;
        ny = dx / length;
    }

    // Point i of pairSegments + 1, the ends exactly the centres.
    QPoint point(int i) const
    {
        if (i <= 0)
            return {x1, y1};
        if (i >= pairSegments)
            return {x2, y2};
        const double t = double(i) / pairSegments;
        const double off = 4 * t * (1 - t) * pairBulge;
        return {roundToInt(x1 + t * dx + off * nx), roundToInt(y1 + t * dy + off * ny)};
    }
    QPoint middle() const { return point(pairSegments / 2); }
};

static_assert(pairSegments % 2 == 0, "the middle of a curve is one of its points");

void drawCurvedArrowAndLine(widgets::Canvas& canvas, const Curve& curve, bool withLine)
{
    // The arrowhead first, as for a straight edge: at the middle of the curve, whose direction
    // there is that of the straight line.
    const Arrowhead& head =
        cachedArrowhead(std::int64_t(curve.x2) - curve.x1, std::int64_t(curve.y2) - curve.y1, arrowLength, arrowAngle);
    const QPoint tip = curve.middle();
    line(canvas, tip.x(), tip.y(), head.first);
    line(canvas, tip.x(), tip.y(), head.second);
    if (!withLine)
        return;
    canvas.moveTo(curve.x1, curve.y1);
    for (int i = 1; i <= pairSegments; ++i) {
        const QPoint p = curve.point(i);
        canvas.lineTo(p.x(), p.y());
    }
}

// The weight's box beside a curve: on the outer side, its nearest point weightClearance pixels
// beyond the line's middle (measured across the straight line).
QRect curveWeightBox(const Curve& curve, int width, int height)
{
    const double halfW = width / 2.0;
    const double halfH = height / 2.0;
    const double reach = halfW * std::abs(curve.nx) + halfH * std::abs(curve.ny); // of the box across
    const double away = pairBulge + weightClearance + reach;
    const double cx = (double(curve.x1) + curve.x2) / 2 + away * curve.nx;
    const double cy = (double(curve.y1) + curve.y2) / 2 + away * curve.ny;
    // Far out the box's far corner stops at the largest coordinate rather than overflow.
    const int left = roundToInt(cx - halfW);
    const int top = roundToInt(cy - halfH);
    const auto last = [](int from, int size) {
        return int(std::min<std::int64_t>(std::int64_t(from) + size - 1, std::numeric_limits<int>::max()));
    };
    return {QPoint(left, top), QPoint(last(left, width), last(top, height))};
}

// The corner of a straight edge's weight: the middle of the line, raised in a directed graph for
// an edge toward a lower number.
QPoint straightWeightCorner(const widgets::Canvas& canvas, const graph::Graph& graph, int a, int b, const QString& text)
{
    const graph::Coord& from = graph.coords[std::size_t(a)];
    const graph::Coord& to = graph.coords[std::size_t(b)];
    const int x = half(from.x, to.x);
    int y = half(from.y, to.y);
    // The weight of an edge toward a lower number stands above the other one of the pair.
    if (graph.directed && b < a)
        y = clampInt(std::int64_t(y) + 2 - canvas.textHeight(text));
    return {x, y};
}

} // namespace

bool drawnApart(const graph::Graph& graph, int a, int b)
{
    return graph.directed && a != b && graph.matrix[std::size_t(a)][std::size_t(b)] != 0 &&
           graph.matrix[std::size_t(b)][std::size_t(a)] != 0 &&
           graph.coords[std::size_t(a)] != graph.coords[std::size_t(b)];
}

QRect weightBox(const widgets::Canvas& canvas, const graph::Graph& graph, int a, int b)
{
    const std::int32_t w = graph.matrix[std::size_t(a)][std::size_t(b)];
    if (w == 0 || !graph.weighted)
        return {};
    QString scratch;
    const QString& text = weightText(w, scratch);
    const int width = canvas.textWidth(text);
    const int height = canvas.textHeight(text);
    if (drawnApart(graph, a, b))
        return curveWeightBox(Curve(graph.coords[std::size_t(a)], graph.coords[std::size_t(b)]), width, height);
    return {straightWeightCorner(canvas, graph, a, b, text), QSize(width, height)};
}

void drawEdge(widgets::Canvas& canvas, const graph::Graph& graph, int a, int b)
{
    drawEdge(canvas, graph, a, b, EdgeParts::all());
}

void drawEdge(widgets::Canvas& canvas, const graph::Graph& graph, int a, int b, EdgeParts parts)
{
    const std::int32_t w = graph.matrix[std::size_t(a)][std::size_t(b)];
    if (w == 0)
        return;
    const graph::Coord& from = graph.coords[std::size_t(a)];
    const graph::Coord& to = graph.coords[std::size_t(b)];
    const bool withWeight = graph.weighted && parts.weight;
    if (drawnApart(graph, a, b)) {
        const Curve curve(from, to);
        drawCurvedArrowAndLine(canvas, curve, parts.line);
        if (withWeight) {
            QString scratch;
            const QString& text = weightText(w, scratch);
            const QRect box = curveWeightBox(curve, canvas.textWidth(text), canvas.textHeight(text));
            canvas.textOut(box.x(), box.y(), text);
        }
        return;
    }
    drawArrowAndLine(canvas, graph, from.x, from.y, to.x, to.y, arrowLength, arrowAngle, parts.line);
    if (withWeight) {
        QString scratch;
        const QString& text = weightText(w, scratch);
        const QPoint corner = straightWeightCorner(canvas, graph, a, b, text);
        canvas.textOut(corner.x(), corner.y(), text);
    }
}

EdgeParts partsToDraw(const graph::Graph& graph, int a, int b, bool linesAlike, bool samePen, bool sameFont)
{
    EdgeParts parts;
    if (linesAlike && !graph.directed && a < b && graph.matrix[std::size_t(b)][std::size_t(a)] != 0) {
        parts.line = !samePen;
        parts.weight =
            graph.matrix[std::size_t(a)][std::size_t(b)] != graph.matrix[std::size_t(b)][std::size_t(a)] || !sameFont;
    }
    return parts;
}

void eraseEdgesAt(widgets::Canvas& canvas, const graph::Graph& graph, int v, toolkit::Color background)
{
    canvas.setPenColor(background);
    canvas.setFontColor(background);
    for (int i = 1; i <= graph.count; ++i) {
        drawEdge(canvas, graph, i, v);
        drawEdge(canvas, graph, v, i);
    }
}

void drawAllEdges(widgets::Canvas& canvas, const graph::Graph& graph, const EdgeColors& colors)
{
    forEachEdgeInOrder(graph, colors, canvas.linesAlikeBothWays(), [&](const OrderedEdge& e) {
        canvas.setPenColor(e.line);
        canvas.setFontColor(e.label);
        canvas.setLineStyle(e.style);
        drawEdge(canvas, graph, e.a, e.b, e.parts);
    });
    canvas.setLineStyle({});
}

void drawAllEdges(widgets::Canvas& canvas, const graph::Graph& graph)
{
    drawAllEdges(canvas, graph, EdgeColors(canvas.penColor(), canvas.fontColor()));
}

} // namespace drawing
