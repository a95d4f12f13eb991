#include "exchange/layout.h"

#include "exchange/exchange.h"
#include "exchange/texts.h"
#include "toolkit/error.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>
#include <graphviz/types.h>

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace exchange::detail {

namespace {

struct ContextDeleter {
    void operator()(GVC_t* gvc) const { gvFreeContext(gvc); }
};
struct GraphDeleter {
    void operator()(Agraph_t* g) const { agclose(g); }
};

char* cstr(const char* text)
{
    return const_cast<char*>(text); // cgraph takes names as char* but does not change them
}

// One Graphviz context for the whole run. Its text-size plugin keeps a pointer to the last font
// name of the context it ran in; a second context would leave that pointer on freed memory.
GVC_t* graphvizContext()
{
    static const std::unique_ptr<GVC_t, ContextDeleter> gvc(gvContext());
    return gvc.get();
}

} // namespace

std::vector<QPointF> layOut(int count, const std::vector<std::pair<int, int>>& edges, const QString& fileName)
{
    std::vector<QPointF> positions(std::size_t(std::max(count, 0)));
    if (count <= 1)
        return positions;
    GVC_t* gvc = graphvizContext();
    // A graph of its own with the vertices and edges alone: nothing else of the file (weights,
    // shapes, sizes) steers the layout.
    const std::unique_ptr<Agraph_t, GraphDeleter> g(agopen(cstr("layout"), Agundirected, nullptr));
    if (!gvc || !g)
        throw toolkit::Error(texts::layoutFailed.arg(fileName));
    // Components laid out apart and packed side by side.
    agattr(g.get(), AGRAPH, cstr("pack"), cstr("true"));
    std::vector<Agnode_t*> nodes;
    for (int v = 0; v < count; ++v) {
        const QByteArray name = QByteArray::number(v + 1);
        nodes.push_back(agnode(g.get(), cstr(name.constData()), 1));
    }
    for (const auto& [tail, head] : edges)
        if (tail != head)
            agedge(g.get(), nodes[std::size_t(tail)], nodes[std::size_t(head)], nullptr, 1);
    if (gvLayout(gvc, g.get(), "neato") != 0)
        throw toolkit::Error(texts::layoutFailed.arg(fileName));
    for (int v = 0; v < count; ++v) {
        const pointf at = ND_coord(nodes[std::size_t(v)]);
        positions[std::size_t(v)] = QPointF(at.x, -at.y); // Graphviz's y grows upward
    }
    gvFreeLayout(gvc, g.get());
    return positions;
}

std::vector<graph::Coord> fitIntoArea(const std::vector<QPointF>& positions, QSize area)
{
    std::vector<graph::Coord> result;
    if (positions.empty())
        return result;
    const double innerW = std::max(1, area.width() - 2 * areaMargin);
    const double innerH = std::max(1, area.height() - 2 * areaMargin);
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    for (const QPointF& p : positions) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    const double w = maxX - minX;
    const double h = maxY - minY;
    double scale = 2.0;
    if (w > 0)
        scale = std::min(scale, innerW / w);
    if (h > 0)
        scale = std::min(scale, innerH / h);
    // The drawing stands in the middle of the area.
    const double offsetX = areaMargin + (innerW - w * scale) / 2;
    const double offsetY = areaMargin + (innerH - h * scale) / 2;
    std::vector<QPointF> placed;
    for (const QPointF& p : positions)
        placed.emplace_back(offsetX + (p.x() - minX) * scale, offsetY + (p.y() - minY) * scale);

    double closest = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            closest = std::min(closest, std::hypot(placed[i].x() - placed[j].x(), placed[i].y() - placed[j].y()));
    if (closest < markerSpacing + 1) { // rounding may take up to one pixel
        // Every marker takes the free place of a grid nearest to its own, in vertex order.
        const int cols = std::max(1, int(innerW) / markerSpacing + 1);
        const int rows =
            std::max(int(innerH) / markerSpacing + 1, int((placed.size() + std::size_t(cols) - 1) / std::size_t(cols)));
        std::vector<bool> taken(std::size_t(cols * rows), false);
        for (QPointF& p : placed) {
            int best = -1;
            double bestDistance = std::numeric_limits<double>::max();
            for (int cell = 0; cell < cols * rows; ++cell) {
                if (taken[std::size_t(cell)])
                    continue;
                const double d = std::hypot(areaMargin + (cell % cols) * markerSpacing - p.x(),
                                            areaMargin + (cell / cols) * markerSpacing - p.y());
                if (d < bestDistance) {
                    bestDistance = d;
                    best = cell;
                }
            }
            taken[std::size_t(best)] = true;
            p = QPointF(areaMargin + (best % cols) * markerSpacing, areaMargin + (best / cols) * markerSpacing);
        }
    }
    for (const QPointF& p : placed)
        result.push_back({std::int32_t(std::lround(p.x())), std::int32_t(std::lround(p.y()))});
    return result;
}

} // namespace exchange::detail

namespace exchange {

void placeVertices(graph::Graph& graph, const QString& what, QSize area)
{
    const int n = graph.count;
    // Each edge once, as an import names it: both directions of a directed graph, one of an
    // undirected graph.
    std::vector<std::pair<int, int>> edges;
    for (int a = 1; a <= n; ++a)
        for (int b = graph.directed ? 1 : a; b <= n; ++b)
            if (graph.matrix[std::size_t(a)][std::size_t(b)] != 0)
                edges.emplace_back(a - 1, b - 1);
    const std::vector<graph::Coord> coords = detail::fitIntoArea(detail::layOut(n, edges, what), area);
    for (int v = 1; v <= n; ++v)
        graph.coords[std::size_t(v)] = coords[std::size_t(v - 1)];
}

} // namespace exchange
