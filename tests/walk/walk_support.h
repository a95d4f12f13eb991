#pragma once
// Graphs for the walk tests, built in memory.
#include "common/graphs.h"

#include <random>
#include <vector>

namespace walk_support {

using test_graphs::Edge;
using test_graphs::graph;

// Every ordered pair of distinct vertices is an edge.
inline Tgraf complete(int n)
{
    Tgraf g;
    g.count = n;
    g.directed = true;
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            g.matrix[std::size_t(a)][std::size_t(b)] = a == b ? 0 : 1;
    for (int v = 1; v <= n; ++v)
        g.coords[std::size_t(v)] = {20 + 33 * ((v - 1) % 10), 15 + 21 * ((v - 1) / 10)};
    return g;
}

// A random graph of 1..maxCount vertices, directed or not, with edges of any sign, loops included.
inline Tgraf randomGraph(std::mt19937& rng, int maxCount)
{
    std::uniform_int_distribution<int> count(1, maxCount);
    std::uniform_int_distribution<int> coin(0, 3);
    std::uniform_int_distribution<int> weight(-9, 9);
    const int n = count(rng);
    const bool directed = coin(rng) < 2;
    std::vector<Edge> edges;
    for (int a = 1; a <= n; ++a)
        for (int b = directed ? 1 : a; b <= n; ++b)
            if (coin(rng) == 0) {
                const int w = weight(rng);
                edges.push_back({a, b, w == 0 ? 1 : w});
            }
    Tgraf g = graph(n, directed, edges);
    std::uniform_int_distribution<int> coordinate(-20, 340);
    for (int v = 1; v <= n; ++v)
        g.coords[std::size_t(v)] = {coordinate(rng), coordinate(rng)};
    return g;
}

} // namespace walk_support
