#pragma once
// The Boost Graph Library: the independent reference the shortest-path, spanning-tree and
// topological-order walks are checked against. A graph is read from its matrix as the file format defines it: 0 is no
// edge, a weighted graph's edge is as long as its value, an unweighted graph's edge is 1 long, and
// an undirected graph (whose matrix holds each edge both ways) becomes an undirected Boost graph.
#include "graph/graph.h"

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/bellman_ford_shortest_paths.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/graph/floyd_warshall_shortest.hpp>
#include <boost/graph/kruskal_min_spanning_tree.hpp>
#include <boost/graph/prim_minimum_spanning_tree.hpp>
#include <boost/graph/topological_sort.hpp>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>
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

// Distances from s (1-based) by Bellman-Ford, index 1..n, `none` where there is no path; none at
// all when a negative cycle can be reached from s. An undirected edge becomes two directed ones,
// so that a negative undirected edge is a negative cycle of two steps, as the walks count it.
inline std::optional<std::vector<std::int64_t>> bellmanFord(const ::graph::Graph& g, int s)
{
    using Directed = BoostGraph<boost::directedS>;
    const std::size_t n = std::size_t(g.count);
    Directed bg(n);
    for (int a = 1; a <= g.count; ++a)
        for (int b = 1; b <= g.count; ++b)
            if (const auto l = length(g, a, b))
                boost::add_edge(std::size_t(a - 1), std::size_t(b - 1), *l, bg);
    std::vector<std::int64_t> d(n, none);
    std::vector<std::size_t> p(n);
    std::iota(p.begin(), p.end(), std::size_t(0));
    d[std::size_t(s - 1)] = 0;
    if (!boost::bellman_ford_shortest_paths(bg, n, boost::get(boost::edge_weight, bg), p.data(), d.data(),
                                            boost::closed_plus<std::int64_t>(none), std::less<std::int64_t>(),
                                            boost::default_bellman_visitor()))
        return std::nullopt;
    std::vector<std::int64_t> result{0};
    result.insert(result.end(), d.begin(), d.end());
    return result;
}

// An undirected graph for the spanning trees: every edge once, loops left out (no tree holds
// one), each weight raised by `lift`.
inline BoostGraph<boost::undirectedS> spanningGraph(const ::graph::Graph& g, std::int64_t lift = 0)
{
    BoostGraph<boost::undirectedS> bg(std::size_t(g.count));
    for (int a = 1; a <= g.count; ++a)
        for (int b = a + 1; b <= g.count; ++b)
            if (const auto l = length(g, a, b))
                boost::add_edge(std::size_t(a - 1), std::size_t(b - 1), *l + lift, bg);
    return bg;
}

// A spanning tree or forest: its edges as (smaller, larger) 1-based pairs, sorted, and its weight.
struct Tree {
    std::vector<std::pair<int, int>> edges;
    std::int64_t weight = 0;
};

// Prim's tree from s (1-based): the tree of s's component. Boost's Prim refuses negative weights,
// so every weight is raised until none is negative; every tree of the component has the same
// number of edges, so the same trees are minimal, and the lift is taken off the weight again.
inline Tree prim(const ::graph::Graph& g, int s)
{
    std::int64_t lift = 0;
    for (int a = 1; a <= g.count; ++a)
        for (int b = 1; b <= g.count; ++b)
            if (const auto l = length(g, a, b))
                lift = std::max(lift, -*l);
    const auto bg = spanningGraph(g, lift);
    std::vector<std::size_t> p(std::size_t(g.count));
    boost::prim_minimum_spanning_tree(bg, p.data(), boost::root_vertex(std::size_t(s - 1)));
    Tree tree;
    for (std::size_t v = 0; v < p.size(); ++v)
        if (p[v] != v) {
            const int a = int(std::min(v, p[v])) + 1;
            const int b = int(std::max(v, p[v])) + 1;
            tree.edges.emplace_back(a, b);
            tree.weight += *length(g, a, b);
        }
    std::sort(tree.edges.begin(), tree.edges.end());
    return tree;
}

// Kruskal's spanning forest.
inline Tree kruskal(const ::graph::Graph& g)
{
    const auto bg = spanningGraph(g);
    using Edge = boost::graph_traits<BoostGraph<boost::undirectedS>>::edge_descriptor;
    std::vector<Edge> chosen;
    boost::kruskal_minimum_spanning_tree(bg, std::back_inserter(chosen));
    Tree tree;
    for (const Edge& e : chosen) {
        const int a = int(std::min(boost::source(e, bg), boost::target(e, bg))) + 1;
        const int b = int(std::max(boost::source(e, bg), boost::target(e, bg))) + 1;
        tree.edges.emplace_back(a, b);
        tree.weight += boost::get(boost::edge_weight, bg, e);
    }
    std::sort(tree.edges.begin(), tree.edges.end());
    return tree;
}

// A topological order of a directed graph (1-based), or none when it has a cycle (a loop
// included).
inline std::optional<std::vector<int>> topologicalOrder(const ::graph::Graph& g)
{
    const auto bg = boostGraph<boost::directedS>(g);
    std::vector<std::size_t> reversed;
    try {
        boost::topological_sort(bg, std::back_inserter(reversed));
    } catch (const boost::not_a_dag&) {
        return std::nullopt;
    }
    std::vector<int> order;
    for (auto v = reversed.rbegin(); v != reversed.rend(); ++v)
        order.push_back(int(*v) + 1);
    return order;
}

} // namespace oracle
