/*
 * Edge lengths read from the adjacency matrix, the display texts of distances and paths, a path
 * drawn on a scene, and Bellman-Ford without pauses. arcs() lists the edges through edgeLength.
 * bellmanFord relaxes that list round by round and uses predecessorCycle to report a negative
 * cycle found in round n.
 */
#include "walk/shortest.h"

#include "toolkit/checked.h"
#include "walk/cycle.h"
#include "walk/walk.h"

namespace walk {

std::optional<std::int64_t> edgeLength(const graph::Graph& graph, int a, int b)
{
    std::int32_t value = graph.matrix.at(std::size_t(a)).at(std::size_t(b));
    // An undirected graph's edge counts when either entry is set; when both are set, the (a, b)
    // entry gives the length.
    if (value == 0 && !graph.directed)
        value = graph.matrix.at(std::size_t(b)).at(std::size_t(a));
    if (value == 0)
        return std::nullopt;
    return graph.weighted ? std::int64_t(value) : std::int64_t(1);
}

QString distanceText(std::int64_t distance)
{
    if (distance == infinity)
        return QStringLiteral("∞");
    if (distance == unset)
        return QString();
    return QString::number(distance);
}

QString pathText(const std::vector<int>& path)
{
    QString text;
    for (int v : path) {
        if (!text.isEmpty())
            text += QStringLiteral(" → ");
        text += QString::number(v);
    }
    return text;
}

void markPath(Scene& scene, const std::vector<int>& path, bool directed)
{
    for (std::size_t k = 0; k < path.size(); ++k) {
        scene.setVertexColour(path[k], colors::pathVertex);
        if (k == 0)
            continue;
        scene.setEdgeColour(path[k - 1], path[k], colors::pathEdge);
        if (!directed)
            scene.setEdgeColour(path[k], path[k - 1], colors::pathEdge);
    }
}

std::vector<Arc> arcs(const graph::Graph& graph)
{
    std::vector<Arc> result;
    for (int a = 1; a <= graph.count; ++a)
        for (int b = 1; b <= graph.count; ++b)
            if (const auto l = edgeLength(graph, a, b))
                result.push_back({a, b, *l});
    return result;
}

ShortestPaths bellmanFord(const graph::Graph& graph, int start)
{
    const int n = graph.count;
    ShortestPaths paths{std::vector<std::int64_t>(std::size_t(n + 1), infinity),
                        std::vector<int>(std::size_t(n + 1), 0),
                        {}};
    auto& d = paths.distance;
    auto& p = paths.previous;
    d.at(std::size_t(start)) = 0;
    const std::vector<Arc> all = arcs(graph);
    // n - 1 rounds, or fewer when one changes nothing; the n-th finds a cycle that can be reached.
    for (int round = 1; round <= n; ++round) {
        bool changed = false;
        for (const Arc& e : all) {
            const std::int64_t from = d[std::size_t(e.from)];
            if (from == infinity)
                continue;
            // from is never infinity here, so infinity stays reserved as the mark of a vertex not
            // reached.
            const std::int64_t through = toolkit::checkedAdd64(from, e.length);
            if (through < d[std::size_t(e.to)]) {
                // A relaxation still possible in round n means a negative cycle can be reached
                // from start. The predecessors are copied with this last step applied and walked
                // back from e.to, and the distances are returned as they stood.
                if (round == n) {
                    std::vector<int> q = p;
                    q[std::size_t(e.to)] = e.from;
                    paths.negativeCycle = predecessorCycle(q, e.to);
                    return paths;
                }
                d[std::size_t(e.to)] = through;
                p[std::size_t(e.to)] = e.from;
                changed = true;
            }
        }
        // A round with no change means every distance is final. On the path 1 → 2 → 3 from 1,
        // round 1 sets d[2] = 1 and then d[3] = 2 (arcs come ordered by tail), so round 2 changes
        // nothing and the loop stops.
        if (!changed)
            break;
    }
    return paths;
}

} // namespace walk
