/*
 * Writes a graph's adjacency matrix into a string grid as text: the numbered headers, then every
 * weight or only one vertex's row and column.
 */
#include "drawing/matrixfill.h"

#include <algorithm>

namespace drawing {

void fillMatrixHeaders(widgets::StringGrid& grid, int count)
{
    for (int k = 1; k <= count; ++k) {
        grid.setCell(0, k, QString::number(k));
        grid.setCell(k, 0, QString::number(k));
    }
}

void fillMatrixCells(widgets::StringGrid& grid, const graph::Graph& graph, int vertex)
{
    // The count is kept within 0..capacity, so a bad count never reads past the matrix.
    const int n = std::clamp<int>(graph.count, 0, graph::Graph::capacity);
    const auto show = [&](int i, int j) {
        grid.setCell(j, i, QString::number(graph.matrix[std::size_t(i)][std::size_t(j)]));
    };
    // A vertex outside 1..n, such as the default 0, refreshes every cell instead.
    if (vertex >= 1 && vertex <= n) {
        for (int k = 1; k <= n; ++k) {
            show(vertex, k);
            show(k, vertex);
        }
        return;
    }
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            show(i, j);
}

} // namespace drawing
