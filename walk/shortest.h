#pragma once
// What the shortest-path walks share: the lengths of the edges as they see them, distances in 64
// bits with an infinity, their texts, a path drawn on a scene, the edges in Bellman-Ford's order
// and Bellman-Ford's distances computed without pauses, as Dijkstra's result is checked against
// them.
#include "graph/graph.h"
#include "walk/scene.h"

#include <QString>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace walk {

// A distance of a vertex that cannot be reached: shown as "∞".
inline constexpr std::int64_t infinity = std::numeric_limits<std::int64_t>::max();
// A distance not set yet by the run: shown as nothing.
inline constexpr std::int64_t unset = std::numeric_limits<std::int64_t>::min();

// The length of the edge from a to b, or none. A weighted graph's edge is as long as its matrix
// value, an unweighted graph's edge is 1 long; 0 in the matrix is no edge. An undirected edge
// goes both ways, even where only one of its two matrix entries is set.
std::optional<std::int64_t> edgeLength(const graph::Graph& graph, int a, int b);

// A distance as the displays show it: "∞", nothing when unset, else the number.
QString distanceText(std::int64_t distance);
// A path as "1 → 3 → 5"; a cycle is a path that ends where it starts.
QString pathText(const std::vector<int>& path);
// The path, vertices in order, drawn on the scene: its vertices and its edges in the path
// colours, an undirected graph's edges both ways.
void markPath(Scene& scene, const std::vector<int>& path, bool directed);
// The path from `from` to `to` read backwards from the predecessors (previous(v) is the vertex
// before v); empty when `to` cannot be reached or the predecessors do not lead back to `from`.
template <class Previous>
std::vector<int> pathBack(int from, int to, int vertexCount, Previous previous)
{
    std::vector<int> path{to};
    for (int v = to; v != from;) {
        v = previous(v);
        if (v < 1 || v > vertexCount || int(path.size()) > vertexCount)
            return {};
        path.push_back(v);
    }
    return {path.rbegin(), path.rend()};
}

// An edge as the shortest-path walks go along it.
struct Arc {
    int from;
    int to;
    std::int64_t length;
};
// Every edge of the graph (see edgeLength) ordered by tail, then head; an undirected edge both
// ways, a loop once.
std::vector<Arc> arcs(const graph::Graph& graph);

// The shortest paths from a start vertex by Bellman-Ford, without pauses: the distances
// (infinity where there is no path) and predecessors (0 none) of 1..n (index 0 unused) after at
// most n - 1 rounds; and, when a negative cycle can be reached from the start, that cycle (see
// predecessorCycle), else empty.
struct ShortestPaths {
    std::vector<std::int64_t> distance;
    std::vector<int> previous;
    std::vector<int> negativeCycle;
};
ShortestPaths bellmanFord(const graph::Graph& graph, int start);

} // namespace walk
