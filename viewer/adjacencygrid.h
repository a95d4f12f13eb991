#pragma once
// The adjacency-matrix grid: row i, column j shows matrix[i][j], the edge from i to j, under a
// header row and a header column numbered 1..count.
#include "graph/graph.h"
#include "widgets/stringgrid.h"

namespace viewer {

class AdjacencyGrid : public widgets::StringGrid {
public:
    explicit AdjacencyGrid(QWidget* parent = nullptr);
    void showGraph(const graph::Graph& graph);
};

} // namespace viewer
