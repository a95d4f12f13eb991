#pragma once
// The adjacency matrix in a string grid: row i, column j shows matrix[i][j], the edge from i to j,
// under a header row and a header column numbered 1..count. The viewer's matrix panels and the
// editor's grid `matrixGrid` are filled by these.
#include "graph/graph.h"
#include "widgets/stringgrid.h"

namespace drawing {

// The header row and column numbered 1..count.
void fillMatrixHeaders(widgets::StringGrid& grid, int count);
// Every cell of the matrix; with a vertex given, only its row and column.
void fillMatrixCells(widgets::StringGrid& grid, const graph::Graph& graph, int vertex = 0);

} // namespace drawing
