#pragma once
// Shortest paths by the Boost Graph Library: the independent reference the shortest-path walks
// are checked against. A graph is read from its matrix as the file format defines it: 0 is no
// edge, a weighted graph's edge is as long as its value, an unweighted graph's edge is 1 long, and
// an undirected graph (whose matrix holds each edge both ways) becomes an undirected Boost graph.
#include "graph/graph.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/graph/floyd_warshall_shortest.hpp>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace oracle {

inline constexpr std::int64_t none = std::numeric_limits<std::int64_t>::max();

// The length of the edge a -> b as the file format defines it, read straight from the matrix.
inline std::optional<std::int64_t> length(const ::graph::Graph& g, int a, int b)
{
    const std::int32_t m = g.matrix[std::size_t(a)][std::size_t(b)];
    if (m == 0)
        return std::nullopt;
    return g.weighted ? std::int64_t(m) : 1;
}

template <class Direction>
using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, Direction, boost::no_property,
                                         boost::property<boost::edge_weight_t, std::int64_t>>;

// Vertices 0 .. n - 1 stand for 1 .. n.
template <class Direction>
BoostGraph<Direction> boostGraph(const ::graph::Graph& g)
{
    const bool undirected = std::is_same_v<Direction, boost::undirectedS>;
    BoostGraph<Direction> bg(std::size_t(g.count));
    for (int a = 1; a <= g.count; ++a)
        for (int b = undirected ? a : 1; b <= g.count; ++b)
            if (const auto l = length(g, a, b))
                boost::add_edge(std::size_t(a - 1), std::size_t(b - 1), *l, bg);
    return bg;
}

// Distances from s (1-based), index 1..n; `none` where there is no path.
template <class Direction>
std::vector<std::int64_t> dijkstraIn(const ::graph::Graph& g, int s)
{
    const auto bg = boostGraph<Direction>(g);
    std::vector<std::int64_t> d(std::size_t(g.count));
    boost::dijkstra_shortest_paths(bg, std::size_t(s - 1),
                                   boost::distance_map(d.data()).distance_inf(none).distance_zero(std::int64_t(0)));
    std::vector<std::int64_t> result{0};
    result.insert(result.end(), d.begin(), d.end());
    return result;
}

inline std::vector<std::int64_t> dijkstra(const ::graph::Graph& g, int s)
{
    return g.directed ? dijkstraIn<boost::directedS>(g, s) : dijkstraIn<boost::undirectedS>(g, s);
}

// All distances, [i][j] for 1..n; none when the graph has a negative cycle.
template <class Direction>
std::optional<std::vector<std::vector<std::int64_t>>> floydIn(const ::graph::Graph& g)
{
    const auto bg = boostGraph<Direction>(g);
    const std::size_t n = std::size_t(g.count);
    std::vector<std::vector<std::int64_t>> d(n, std::vector<std::int64_t>(n));
    if (!boost::floyd_warshall_all_pairs_shortest_paths(bg, d,
                                                        boost::distance_inf(none).distance_zero(std::int64_t(0))))
        return std::nullopt;
    std::vector<std::vector<std::int64_t>> result(n + 1, std::vector<std::int64_t>(n + 1, 0));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            result[i + 1][j + 1] = d[i][j];
    return result;
}

inline std::optional<std::vector<std::vector<std::int64_t>>> floyd(const ::graph::Graph& g)
{
    return g.directed ? floydIn<boost::directedS>(g) : floydIn<boost::undirectedS>(g);
}

// Whether v lies on a cycle of negative length that visits no vertex twice (found by trying every
// such cycle through v; for small graphs). In an undirected graph a cycle may go back along the
// edge it came by, as an undirected negative edge is a negative cycle of two steps.
inline bool onNegativeCycle(const ::graph::Graph& g, int v)
{
    std::vector<char> used(std::size_t(g.count + 1), 0);
    bool found = false;
    auto walk = [&](auto&& self, int at, std::int64_t sofar) -> void {
        for (int next = 1; next <= g.count && !found; ++next) {
            const auto l = length(g, at, next);
            if (!l)
                continue;
            if (next == v) {
                found = sofar + *l < 0;
                continue;
            }
            if (used[std::size_t(next)])
                continue;
            used[std::size_t(next)] = 1;
            self(self, next, sofar + *l);
            used[std::size_t(next)] = 0;
        }
    };
    used[std::size_t(v)] = 1;
    walk(walk, v, 0);
    return found;
}

} // namespace oracle
