#pragma once
// Graphs for the walk tests, built in memory, and what the tests read from a recorded run.
#include "common/graphs.h"
#include "walk/walk.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace walk_support {

// The highlighted listing line at every pause.
inline std::vector<int> lines(walk::Recording& r)
{
    std::vector<int> result;
    for (int k = 0; k < r.pauseCount(); ++k)
        result.push_back(r.seek(k).line());
    return result;
}

// The vertex colours of a scene, 1..n.
inline std::vector<walk::Color> vertexColours(const walk::Scene& s)
{
    std::vector<walk::Color> colours;
    for (int v = 1; v <= s.vertexCount(); ++v)
        colours.push_back(s.vertexColour(v));
    return colours;
}

// A run recorded from what a freshly opened window shows.
inline walk::Recording recordFresh(const walk::Walk& walk, const ::graph::Graph& g, int start)
{
    return walk.record(g, start, walk.opening(g, walk::Scene()));
}

using test_graphs::Edge;
using test_graphs::makeGraph;

// Any route to a position (a jump anywhere, a step either way, backwards one step at a time from
// the end) gives the scene that stepping forward from the start gives.
inline void expectEveryRouteTheSame(walk::Recording& r, std::mt19937& rng, const std::string& what)
{
    std::vector<walk::Scene> forward;
    for (int k = 0; k <= r.endPosition(); ++k)
        forward.push_back(r.seek(k));
    std::uniform_int_distribution<int> position(0, r.endPosition());
    for (int jump = 0; jump < 60; ++jump) {
        const int k =
            jump % 3 == 0 ? std::clamp(r.position() + (jump % 2 ? 1 : -1), 0, r.endPosition()) : position(rng);
        ASSERT_EQ(r.seek(k), forward[std::size_t(k)]) << what << ", position " << k;
    }
    for (int k = r.endPosition(); k >= 0; --k)
        ASSERT_EQ(r.seek(k), forward[std::size_t(k)]) << what << ", back to " << k;
}

// Every ordered pair of distinct vertices is an edge.
inline ::graph::Graph complete(int n)
{
    ::graph::Graph g;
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
inline ::graph::Graph randomGraph(std::mt19937& rng, int maxCount)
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
    ::graph::Graph g = makeGraph(n, directed, edges);
    std::uniform_int_distribution<int> coordinate(-20, 340);
    for (int v = 1; v <= n; ++v)
        g.coords[std::size_t(v)] = {coordinate(rng), coordinate(rng)};
    return g;
}

// A random graph for the shortest paths: 1..maxCount vertices, directed or not, weighted or not,
// sparse or dense (so that some vertices cannot be reached), weights from low to high (a 0 drawn
// is no edge: a weight of 0 cannot be stored, 0 in the matrix means no edge), loops included.
inline ::graph::Graph shortestPathGraph(std::mt19937& rng, int maxCount, int low, int high)
{
    const int n = std::uniform_int_distribution<int>(1, maxCount)(rng);
    const bool directed = std::uniform_int_distribution<int>(0, 1)(rng) == 0;
    const bool weighted = std::uniform_int_distribution<int>(0, 3)(rng) != 0;
    const int odds = std::uniform_int_distribution<int>(2, 6)(rng);
    std::uniform_int_distribution<int> coin(1, odds);
    std::uniform_int_distribution<int> weight(low, high);
    std::vector<Edge> edges;
    for (int a = 1; a <= n; ++a)
        for (int b = directed ? 1 : a; b <= n; ++b)
            if (coin(rng) == 1)
                if (const int w = weight(rng); w != 0)
                    edges.push_back({a, b, w});
    return makeGraph(n, directed, edges, weighted);
}

} // namespace walk_support
