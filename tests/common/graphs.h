#pragma once
// Graphs for the tests, built in memory.
#include "graph/ugraf.h"

#include <vector>

namespace test_graphs {

struct Edge {
    int from;
    int to;
    int weight = 1;
};

// Undirected edges are stored in both directions. Vertex v stands at
// (30 + 40 * ((v - 1) % 8), 30 + 40 * ((v - 1) / 8)).
inline Tgraf graph(int count, bool directed, const std::vector<Edge>& edges, bool weighted = false)
{
    Tgraf g;
    g.count = count;
    g.directed = directed;
    g.weighted = weighted;
    for (const Edge& e : edges) {
        g.matrix[std::size_t(e.from)][std::size_t(e.to)] = e.weight;
        if (!directed)
            g.matrix[std::size_t(e.to)][std::size_t(e.from)] = e.weight;
    }
    for (int v = 1; v <= count; ++v)
        g.coords[std::size_t(v)] = {30 + 40 * ((v - 1) % 8), 30 + 40 * ((v - 1) / 8)};
    return g;
}

} // namespace test_graphs
