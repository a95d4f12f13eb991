#pragma once
// Cycles found by the walks: the negative cycle of the shortest paths and the cycle that stops a
// topological order. A cycle is its vertices in the order of its edges, each once, from its
// smallest vertex: {2, 5, 3} is 2 → 5 → 3 → 2, and {4} is the loop on 4.
#include "graph/graph.h"
#include "walk/recording.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace walk {

// The cycle that the predecessors lead into from v (previous[x] is the vertex before x, 0 none,
// index 0 unused): count steps back from v reach a vertex on it. Empty when the steps back come
// to a vertex without a predecessor.
std::vector<int> predecessorCycle(const std::vector<int>& previous, int v);

// A cycle of negative length (see edgeLength) that visits no vertex twice, taken out of a closed
// walk of negative length (its first vertex repeated at its end): the one through `through` when
// that is negative, else the first negative one. Empty when the walk holds none.
std::vector<int> negativeCycleOf(const graph::Graph& graph, const std::vector<int>& closedWalk, int through);

// The length of a cycle along the graph's edges (see edgeLength).
std::int64_t cycleLength(const graph::Graph& graph, const std::vector<int>& cycle);

// The cycle as a path back to its start: "2 → 5 → 3 → 2".
QString cycleText(const std::vector<int>& cycle);

// The cycle drawn on the scene being recorded: its vertices and edges in the cycle's colours, an
// undirected graph's edges both ways.
void markCycle(Recorder& recorder, const std::vector<int>& cycle, bool directed);

} // namespace walk
