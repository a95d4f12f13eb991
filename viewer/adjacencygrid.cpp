/*
 * Fills a StringGrid with a graph's adjacency matrix. The header row and column come from
 * drawing::fillMatrixHeaders, the cells from drawing::fillMatrixCells, and every row and column
 * gets a fixed starting size that the user may then change.
 */
#include "viewer/adjacencygrid.h"

#include "drawing/matrixfill.h"
#include "toolkit/uitext.h"

#include <QHeaderView>
#include <algorithm>

namespace viewer {

namespace {

//: In the adjacency matrix's only cell when the graph has no vertex.
constexpr toolkit::UiText emptyGraphText{"viewer::adjacencyGrid", QT_TRANSLATE_NOOP("viewer::adjacencyGrid", "üres")};
constexpr int cellWidth = 26;
constexpr int cellHeight = 22;

} // namespace

AdjacencyGrid::AdjacencyGrid(QWidget* parent) : widgets::StringGrid(parent) {}

void AdjacencyGrid::showGraph(const graph::Graph& graph)
{
    // The count is clamped into 0..capacity, so the grid is never sized past the matrix.
    const int n = std::clamp<int>(graph.count, 0, graph::Graph::capacity);
    if (n != 0) {
        setColCount(n + 1);
        // The row count copies the column count, giving a square grid; 5 vertices make it 6 by 6
        // with the headers.
        setRowCountAll(colCount());
        setFixedRows(1);
        setFixedCols(1);
        setCell(0, 0, QString());
        drawing::fillMatrixHeaders(*this, n);
    } else {
        // With no vertex, a 2 by 2 grid keeps one body cell to hold the empty-graph text.
        setColCount(2);
        setRowCountAll(2);
        setFixedRows(1);
        setFixedCols(1);
        setCell(0, 0, QString());
        setCell(0, 1, QString());
        setCell(1, 0, QString());
        setCell(1, 1, emptyGraphText);
    }
    drawing::fillMatrixCells(*this, graph);
    // The user may resize rows and columns.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setDefaultColWidth(cellWidth);
    setDefaultRowHeight(cellHeight);
    for (int k = 0; k <= n; ++k) {
        setRowHeightAt(k, cellHeight);
        setColWidth(k, cellWidth);
    }
}

} // namespace viewer
