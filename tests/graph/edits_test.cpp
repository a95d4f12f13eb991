// The graph's edit operations: vertices added, deleted with the renumbering and put back, edges
// set and deleted, and the rule of a typed matrix cell.
#include "graph/graph.h"
#include "graph_helpers.h"
#include "toolkit/error.h"

#include <gtest/gtest.h>
#include <vector>

using graph_test::firstDifference;
using graph_test::markedGraph;

namespace {

// A graph of n vertices whose every entry of the whole table, inside the block and outside it,
// is a different non-zero value (the loops included), so that any entry moved to a wrong place
// shows.
std::unique_ptr<graph::Graph> fullGraph(int n, bool directed)
{
    auto g = markedGraph();
    g->count = n;
    g->directed = directed;
    for (int a = 0; a <= graph::Graph::capacity; ++a) {
        for (int b = 0; b <= graph::Graph::capacity; ++b)
            g->matrix[a][b] = 1000 * a + b;
        g->coords[a] = {10 * a, 20 * a + 1};
    }
    return g;
}

// The vertex number that k had before p was deleted.
int before(int k, int p)
{
    return k < p ? k : k + 1;
}

} // namespace

TEST(GraphEdits, DeletingAVertexRemovesItsRowColumnAndPositionAndRenumbersTheRest)
{
    struct Case {
        int count;
        int p;
    };
    // The first, a middle and the last vertex, and the only one.
    const Case cases[] = {{5, 1}, {5, 3}, {5, 5}, {2, 1}, {2, 2}, {1, 1}, {100, 1}, {100, 57}, {100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << ", deleting " << c.p);
        const auto original = fullGraph(c.count, true);
        graph::Graph g = *original;
        const graph::Graph::VertexSlice slice = g.deleteVertex(c.p);

        const int n = c.count - 1;
        ASSERT_EQ(g.count, n);
        for (int a = 1; a <= n; ++a) {
            for (int b = 1; b <= n; ++b)
                ASSERT_EQ(g.matrix[a][b], original->matrix[before(a, c.p)][before(b, c.p)]) << a << "," << b;
            ASSERT_EQ(g.coords[a], original->coords[before(a, c.p)]) << a;
        }
        // Everything outside the old block keeps its value, and so does the old last position.
        for (int a = 0; a <= graph::Graph::capacity; ++a) {
            for (int b = 0; b <= graph::Graph::capacity; ++b) {
                if (a == 0 || b == 0 || a > c.count || b > c.count) {
                    ASSERT_EQ(g.matrix[a][b], original->matrix[a][b]) << a << "," << b;
                }
            }
        }
        EXPECT_EQ(g.coords[c.count], original->coords[c.count]);
        // What was deleted.
        EXPECT_EQ(slice.vertex, c.p);
        EXPECT_EQ(slice.coord, original->coords[c.p]);
        for (int k = 1; k <= c.count; ++k) {
            EXPECT_EQ(slice.row[k], original->matrix[c.p][k]) << k;
            EXPECT_EQ(slice.column[k], original->matrix[k][c.p]) << k;
        }
        // Put back, the graph is exactly as before, every entry of the table included.
        g.insertVertex(slice);
        EXPECT_EQ(firstDifference(g, *original), QString()) << firstDifference(g, *original).toStdString();
    }
}

TEST(GraphEdits, DeletingTheMiddleOfThreeKeepsTheOtherEdgesUnderTheirNewNumbers)
{
    struct Case {
        bool directed;
        std::vector<std::tuple<int, int, int>> edges;
        int p;
        std::vector<std::tuple<int, int, int>> expected; // the non-zero entries afterwards
    };
    const Case cases[] = {
        // 1 -> 3 of weight 5 and 3 -> 1 of weight 7: vertex 3 becomes 2.
        {true, {{1, 3, 5}, {3, 1, 7}}, 2, {{1, 2, 5}, {2, 1, 7}}},
        // Loops stay on their vertices; the edges of the deleted vertex go.
        {true, {{1, 1, 4}, {2, 2, -3}, {3, 3, 8}, {1, 2, 6}, {2, 3, 9}}, 2, {{1, 1, 4}, {2, 2, 8}}},
        {false, {{1, 2, 2}, {2, 1, 2}, {2, 3, -6}, {3, 2, -6}, {3, 3, 1}}, 1, {{1, 2, -6}, {2, 1, -6}, {2, 2, 1}}},
        {false, {{1, 3, 1}, {3, 1, 1}, {1, 1, 5}}, 3, {{1, 1, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "directed " << c.directed << ", deleting " << c.p);
        graph::Graph g;
        g.count = 3;
        g.directed = c.directed;
        for (auto [a, b, w] : c.edges)
            g.matrix[a][b] = w;
        g.coords[1] = {20, 20};
        g.coords[2] = {100, 40};
        g.coords[3] = {60, 120};
        const graph::Graph original = g;
        const graph::Graph::VertexSlice slice = g.deleteVertex(c.p);
        graph::Graph expected;
        expected.count = 2;
        for (auto [a, b, w] : c.expected)
            expected.matrix[a][b] = w;
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b)
                EXPECT_EQ(g.matrix[a][b], expected.matrix[a][b]) << a << "," << b;
        const int last = c.p == 3 ? 2 : 3;
        EXPECT_EQ(g.coords[2], original.coords[last]);
        g.insertVertex(slice);
        EXPECT_EQ(g.toBytes(), original.toBytes());
    }
}

TEST(GraphEdits, AddingAVertexClearsItsRowAndColumnOnly)
{
    const auto original = fullGraph(4, false);
    graph::Graph g = *original;
    EXPECT_EQ(g.addVertex({33, 44}), 5);
    EXPECT_EQ(g.count, 5);
    EXPECT_EQ(g.coords[5], (graph::Coord{33, 44}));
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(g.matrix[5][k], 0) << k;
        EXPECT_EQ(g.matrix[k][5], 0) << k;
    }
    for (int a = 1; a <= 4; ++a)
        for (int b = 1; b <= 4; ++b)
            ASSERT_EQ(g.matrix[a][b], original->matrix[a][b]);
    EXPECT_EQ(g.matrix[5][6], original->matrix[5][6]);
    EXPECT_EQ(g.matrix[6][5], original->matrix[6][5]);
    // Deleting it again gives the graph back within its block, with its file's bytes.
    g.deleteVertex(5);
    EXPECT_EQ(g.toBytes(), original->toBytes());
}

TEST(GraphEdits, EdgesInDirectedAndUndirectedGraphs)
{
    struct Case {
        bool directed;
        int a, b;
        std::int32_t w;
        std::int32_t ab, ba; // afterwards, from 1 -> 2 = 3 and 2 -> 1 = 4 before
    };
    const Case setCases[] = {
        {true, 1, 2, 9, 9, 4},  {false, 1, 2, 9, 9, 9}, {true, 2, 1, -7, 3, -7},
        {false, 2, 1, 0, 0, 0}, {true, 1, 2, 0, 0, 4},
    };
    for (const Case& c : setCases) {
        SCOPED_TRACE(testing::Message() << "set " << c.directed << " " << c.a << "->" << c.b << " " << c.w);
        graph::Graph g;
        g.count = 2;
        g.directed = c.directed;
        g.matrix[1][2] = 3;
        g.matrix[2][1] = 4;
        g.setEdge(c.a, c.b, c.w);
        EXPECT_EQ(g.matrix[1][2], c.ab);
        EXPECT_EQ(g.matrix[2][1], c.ba);
        EXPECT_EQ(g.matrix[1][1], 0);
    }
    // A loop is one entry in either kind of graph.
    for (bool directed : {true, false}) {
        graph::Graph g;
        g.count = 2;
        g.directed = directed;
        g.setEdge(2, 2, 6);
        EXPECT_EQ(g.matrix[2][2], 6);
        EXPECT_EQ(g.edgeCount(), directed ? 1 : 0);
    }
    // Deleting clears both directions, in a directed graph too, and tells whether a -> b was there.
    struct DeleteCase {
        bool directed;
        std::int32_t ab, ba;
        bool had;
    };
    for (const DeleteCase& c : {DeleteCase{true, 3, 4, true}, DeleteCase{true, 0, 4, false},
                                DeleteCase{false, 5, 5, true}, DeleteCase{false, 0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "delete " << c.directed << " " << c.ab << " " << c.ba);
        graph::Graph g;
        g.count = 2;
        g.directed = c.directed;
        g.matrix[1][2] = c.ab;
        g.matrix[2][1] = c.ba;
        EXPECT_EQ(g.deleteEdge(1, 2), c.had);
        EXPECT_EQ(g.matrix[1][2], 0);
        EXPECT_EQ(g.matrix[2][1], 0);
    }
}

TEST(GraphEdits, NumbersOutsideTheGraphAreRefusedAndChangeNothing)
{
    const auto original = fullGraph(3, true);
    graph::Graph g = *original;
    EXPECT_THROW(g.deleteVertex(0), toolkit::Error);
    EXPECT_THROW(g.deleteVertex(4), toolkit::Error);
    EXPECT_THROW(g.setEdge(1, 4, 1), toolkit::Error);
    EXPECT_THROW(g.setEdge(0, 1, 1), toolkit::Error);
    EXPECT_THROW(g.deleteEdge(4, 1), toolkit::Error);
    EXPECT_THROW(g.moveVertex(4, {1, 1}), toolkit::Error);
    graph::Graph::VertexSlice beyond;
    beyond.vertex = 5; // one past the new last number
    EXPECT_THROW(g.insertVertex(beyond), toolkit::Error);
    EXPECT_EQ(firstDifference(g, *original), QString());

    graph::Graph full;
    full.count = graph::Graph::capacity;
    EXPECT_THROW(full.addVertex({1, 1}), toolkit::Error);
    graph::Graph::VertexSlice one;
    one.vertex = 1;
    EXPECT_THROW(full.insertVertex(one), toolkit::Error);
    EXPECT_EQ(full.count, graph::Graph::capacity);
}
