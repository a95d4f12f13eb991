// The adjacency-matrix grid.
#include "viewer/adjacencygrid.h"

#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

QStringList rowOf(const viewer::AdjacencyGrid& grid, int row)
{
    return grid.rowTexts(row);
}

// Every row must be 22 pixels high and every column 26 wide after each showGraph, even after the
// user resized some, as the third test does.
void expectSizes(const viewer::AdjacencyGrid& grid)
{
    for (int k = 0; k < grid.rowCountAll(); ++k)
        EXPECT_EQ(grid.rowHeightAt(k), 22) << "row " << k;
    for (int k = 0; k < grid.colCount(); ++k)
        EXPECT_EQ(grid.colWidth(k), 26) << "column " << k;
}

// Three vertices give a 4 by 4 grid. Row 0 holds an empty corner and then the column numbers, and
// column 0 holds the row numbers. Row 1 reads matrix[1][1..3], so the 5 of edge 1→2 stands in
// column 2, and missing edges show 0.
TEST(AdjacencyGrid, DirectedExample)
{
    graph::Graph g;
    g.count = 3;
    g.directed = true;
    g.weighted = true;
    g.matrix[1][2] = 5;
    g.matrix[2][3] = 1;
    viewer::AdjacencyGrid grid;
    grid.showGraph(g);
    ASSERT_EQ(grid.colCount(), 4);
    ASSERT_EQ(grid.rowCountAll(), 4);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.fixedCols(), 1);
    EXPECT_EQ(rowOf(grid, 0), (QStringList{"", "1", "2", "3"}));
    EXPECT_EQ(rowOf(grid, 1), (QStringList{"1", "0", "5", "0"}));
    EXPECT_EQ(rowOf(grid, 2), (QStringList{"2", "0", "0", "1"}));
    EXPECT_EQ(rowOf(grid, 3), (QStringList{"3", "0", "0", "0"}));
    expectSizes(grid);
    // The user may resize rows and columns but not edit the values.
    EXPECT_EQ(grid.horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    EXPECT_EQ(grid.verticalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
}

// A default Graph has no vertices, yet the grid keeps 2 by 2 cells, with the word üres in the
// first data cell.
TEST(AdjacencyGrid, EmptyGraph)
{
    graph::Graph g;
    viewer::AdjacencyGrid grid;
    grid.showGraph(g);
    ASSERT_EQ(grid.colCount(), 2);
    ASSERT_EQ(grid.rowCountAll(), 2);
    EXPECT_EQ(rowOf(grid, 0), (QStringList{"", ""}));
    EXPECT_EQ(rowOf(grid, 1), (QStringList{"", QStringLiteral("üres")}));
    expectSizes(grid);
}

// Each entry is a*10+b, so the row of vertex a reads a1 through a6. cell(6, 5) gives 56, which
// shows that cell takes the column first and the row second.
TEST(AdjacencyGrid, SmallerGraphAfterLargerOneAndBack)
{
    graph::Graph big;
    big.count = 6;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            big.matrix[std::size_t(a)][std::size_t(b)] = a * 10 + b;
    graph::Graph small;
    small.count = 2;
    small.matrix[1][1] = -3;
    // A negative weight and the largest int must appear as their full decimal text.
    small.matrix[2][1] = 2147483647;
    viewer::AdjacencyGrid grid;
    grid.showGraph(big);
    EXPECT_EQ(grid.cell(6, 5), QStringLiteral("56"));
    // Sizes set here must not survive the next showGraph.
    grid.setRowHeightAt(1, 40);
    grid.setColWidth(2, 60);
    grid.showGraph(small);
    ASSERT_EQ(grid.colCount(), 3);
    ASSERT_EQ(grid.rowCountAll(), 3);
    EXPECT_EQ(rowOf(grid, 0), (QStringList{"", "1", "2"}));
    EXPECT_EQ(rowOf(grid, 1), (QStringList{"1", "-3", "0"}));
    EXPECT_EQ(rowOf(grid, 2), (QStringList{"2", "2147483647", "0"}));
    expectSizes(grid);
    // An empty graph after a full one: no number stays behind.
    grid.showGraph(graph::Graph{});
    EXPECT_EQ(rowOf(grid, 0), (QStringList{"", ""}));
    EXPECT_EQ(rowOf(grid, 1), (QStringList{"", QStringLiteral("üres")}));
    grid.showGraph(big);
    EXPECT_EQ(grid.colCount(), 7);
    EXPECT_EQ(rowOf(grid, 1), (QStringList{"1", "11", "12", "13", "14", "15", "16"}));
    expectSizes(grid);
}

// At 100 vertices the grid has 101 columns. cell(99, 100) is column 99 of row 100, which holds the
// 7 of matrix[100][99], while the mirrored cell stays 0.
TEST(AdjacencyGrid, FullHundred)
{
    graph::Graph g;
    g.count = 100;
    g.matrix[100][99] = 7;
    viewer::AdjacencyGrid grid;
    grid.showGraph(g);
    EXPECT_EQ(grid.colCount(), 101);
    EXPECT_EQ(grid.cell(0, 100), QStringLiteral("100"));
    EXPECT_EQ(grid.cell(100, 0), QStringLiteral("100"));
    EXPECT_EQ(grid.cell(99, 100), QStringLiteral("7"));
    EXPECT_EQ(grid.cell(100, 99), QStringLiteral("0"));
    expectSizes(grid);
}

} // namespace
