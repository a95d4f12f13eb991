// The topological order by Kahn's method without a window: the pauses of whole runs worked out by
// hand and what they show, the stop at a cycle with the vertices left and a cycle among them, and
// the order against the Boost Graph Library and the smallest-first rule on random graphs.
#include "boost_oracle.h"
#include "walk/topologicalorder.h"
#include "walk_support.h"

#include <gtest/gtest.h>
#include <numeric>
#include <random>

using namespace walk_support;
using walk::Recording;
using walk::Scene;
using walk::TopologicalOrder;
namespace colors = walk::colors;

namespace {

// Short alias for white, so each five-vertex colour row in the pause table of
// ScenesOfTheFiveVertices fits on one line.
constexpr walk::Color W = colors::white;

// Collects the in-degree of vertices 1..vertexCount in order, so index 0 holds vertex 1. Before
// the counts are worked out the walk reports -1 for each vertex (pause 0 of the five-vertex run),
// so the values are not always non-negative.
std::vector<int> inDegrees(const Scene& s)
{
    std::vector<int> d;
    for (int v = 1; v <= s.vertexCount(); ++v)
        d.push_back(TopologicalOrder::inDegree(s, v));
    return d;
}

// One hand-worked run: the vertex count, the directed edges, the listing line of every pause in
// order, and the end state. An empty cycle means the run finished with a full order; otherwise
// cycle lists the vertices drawn, with the closing edge running from the last back to the first.
struct TopoCase {
    const char* name;
    int count;
    std::vector<Edge> edges;
    std::vector<int> pauses;
    std::vector<int> order;
    std::vector<int> remaining;
    std::vector<int> cycle;
    QString note;
};

// Gives googletest the case name to print, so a failing case is reported by name rather than by
// its raw fields.
void PrintTo(const TopoCase& c, std::ostream* os)
{
    *os << c.name;
}

class TopoRun : public ::testing::TestWithParam<TopoCase> {};

} // namespace

// The pauses worked out by hand from the listing, and the end: the order, or the vertices left
// with a cycle among them drawn.
TEST_P(TopoRun, PausesAndTheEnd)
{
    const TopoCase& c = GetParam();
    const ::graph::Graph g = makeGraph(c.count, true, c.edges);
    TopologicalOrder topo;
    Recording r = recordFresh(topo, g, 0);
    EXPECT_EQ(lines(r), c.pauses);
    // The end position lies past the last pause, and its scene highlights no listing line (-1).
    const Scene end = r.seek(r.endPosition());
    EXPECT_EQ(end.line(), -1);
    EXPECT_EQ(TopologicalOrder::order(end), c.order);
    EXPECT_EQ(TopologicalOrder::remaining(end), c.remaining);
    EXPECT_EQ(TopologicalOrder::cycle(end), c.cycle);
    EXPECT_EQ(topo.note(end), c.note);
    // In both outcomes the queue is emptied and u is reset to 0 by the end.
    EXPECT_TRUE(TopologicalOrder::queue(end).empty());
    EXPECT_EQ(TopologicalOrder::u(end), 0);
    if (c.cycle.empty()) {
        EXPECT_TRUE(topo.failure(end).isEmpty());
        // The single result line is "sorrend" followed by the order, tab-separated: for
        // FiveVertices "sorrend\t1\t2\t3\t5\t4", the same line the trace test expects at the end
        // of the topo trace.
        QStringList result = {QStringLiteral("sorrend")};
        for (int v : c.order)
            result << QString::number(v);
        EXPECT_EQ(topo.resultLines(end), QStringList{result.join(QLatin1Char('\t'))});
        // A finished order colours every vertex as placed.
        EXPECT_EQ(vertexColours(end), std::vector<walk::Color>(std::size_t(c.count), colors::inTree));
        return;
    }
    EXPECT_FALSE(topo.failure(end).isEmpty());
    // Walks consecutive pairs with wrap-around, so the closing edge is checked too: for {2, 3} the
    // edges 2->3 and 3->2, and for the loop case {1} the single pair 1->1.
    for (std::size_t k = 0; k < c.cycle.size(); ++k) {
        const int a = c.cycle[k];
        const int b = c.cycle[(k + 1) % c.cycle.size()];
        EXPECT_EQ(end.vertexColour(a), colors::cycleVertex) << a;
        EXPECT_EQ(end.edgeColour(a, b), colors::cycleEdge) << a << "-" << b;
    }
}

// The test names come from each case's name field.
INSTANTIATE_TEST_SUITE_P(
    Graphs, TopoRun,
    ::testing::Values(
        // 1 -> 3, 2 -> 3, 3 -> 4, 2 -> 5, 5 -> 4: 1 and 2 wait first; 3 and 5 are freed by 2.
        TopoCase{"FiveVertices",
                 5,
                 {{1, 3}, {2, 3}, {3, 4}, {2, 5}, {5, 4}},
                 {3,  4,  5,  5,  5,  5,  5,  6,  7,  8, 9, 10, 10, 10, 11, 12, 10, 10, 6,  7,  8, 9,
                  10, 10, 10, 11, 12, 10, 10, 11, 12, 6, 7, 8,  9,  10, 10, 10, 10, 11, 12, 10, 6, 7,
                  8,  9,  10, 10, 10, 10, 11, 12, 10, 6, 7, 8,  9,  10, 10, 10, 10, 10, 6,  15},
                 {1, 2, 3, 5, 4},
                 {},
                 {},
                 "Kész: a topologikus sorrend 1, 2, 3, 5, 4."},
        // The smallest number first, even when a larger one waited longer: 3 frees 1, which is
        // placed before 4 (a first-in, first-out queue would give 2, 3, 4, 1).
        TopoCase{"SmallestFirst",
                 4,
                 {{3, 1}},
                 {3,  4,  5,  5, 5, 5, 6, 7,  8,  9,  10, 10, 10, 10, 6, 7,  8,  9,  10, 11, 12,
                  10, 10, 10, 6, 7, 8, 9, 10, 10, 10, 10, 6,  7,  8,  9, 10, 10, 10, 10, 6,  15},
                 {2, 3, 1, 4},
                 {},
                 {},
                 "Kész: a topologikus sorrend 2, 3, 1, 4."},
        // 4 frees 1, which frees nothing: 2 -> 3 -> 2 keeps both.
        TopoCase{"Cycle",
                 4,
                 {{1, 2}, {2, 3}, {3, 2}, {4, 1}},
                 {3, 4, 5, 5, 5, 5, 6, 7, 8, 9, 10, 11, 12, 10, 10, 10, 6, 7, 8, 9, 10, 10, 11, 12, 10, 10, 6, 15},
                 {4, 1},
                 {2, 3},
                 {2, 3},
                 "Irányított kör van a gráfban: 2 → 3 → 2. Nem került sorra: 2, 3."},
        // A loop is a cycle of one edge; 3, behind it, is left too.
        TopoCase{"Loop",
                 3,
                 {{1, 1}, {1, 3}, {2, 3}},
                 {3, 4, 5, 5, 5, 6, 7, 8, 9, 10, 10, 10, 11, 12, 6, 15},
                 {2},
                 {1, 3},
                 {1},
                 "Irányított kör van a gráfban: 1 → 1. Nem került sorra: 1, 3."}),
    [](const auto& info) { return std::string(info.param.name); });

// What the pauses show on 1 -> 3, 2 -> 3, 3 -> 4, 2 -> 5, 5 -> 4.
TEST(TopologicalOrderWalk, ScenesOfTheFiveVertices)
{
    const ::graph::Graph g = makeGraph(5, true, {{1, 3}, {2, 3}, {3, 4}, {2, 5}, {5, 4}});
    TopologicalOrder topo;
    Recording r = recordFresh(topo, g, 0);
    // Aliases for the vertex colours: the chosen vertex u, a vertex already placed in the order,
    // and a vertex waiting in the queue; then the edge colours idle, relaxed and discarded.
    const walk::Color U = colors::chosen;
    const walk::Color P = colors::inTree;
    const walk::Color Q = colors::waiting;
    const walk::Color Black = colors::edgeIdle;
    const walk::Color Red = colors::relaxedEdge;
    const walk::Color Grey = colors::discardedEdge;
    // One checked pause: k is its index in the recording, followed by the listing line, the
    // in-degrees, the queue, the order so far, u and v, the colour of every vertex, and the
    // colours of edges 1->3, 2->3 and 3->4.
    struct Pause {
        int k;
        int line;
        std::vector<int> inDegrees;
        std::vector<int> queue;
        std::vector<int> order;
        int u, v;
        std::vector<walk::Color> colours;
        walk::Color e13, e23, e34;
    };
    const Pause pauses[] = {
        {0, 3, {-1, -1, -1, -1, -1}, {}, {}, 0, 0, {W, W, W, W, W}, Black, Black, Black},
        {1, 4, {0, 0, 2, 2, 1}, {}, {}, 0, 0, {W, W, W, W, W}, Black, Black, Black},
        {2, 5, {0, 0, 2, 2, 1}, {}, {}, 0, 1, {W, W, W, W, W}, Black, Black, Black},
        {3, 5, {0, 0, 2, 2, 1}, {1}, {}, 0, 2, {Q, W, W, W, W}, Black, Black, Black},
        {7, 6, {0, 0, 2, 2, 1}, {1, 2}, {}, 0, 0, {Q, Q, W, W, W}, Black, Black, Black},
        {9, 8, {0, 0, 2, 2, 1}, {2}, {}, 1, 0, {U, Q, W, W, W}, Black, Black, Black},
        {10, 9, {0, 0, 2, 2, 1}, {2}, {1}, 1, 0, {U, Q, W, W, W}, Black, Black, Black},
        {13, 10, {0, 0, 2, 2, 1}, {2}, {1}, 1, 3, {U, Q, W, W, W}, Red, Black, Black},
        {15, 12, {0, 0, 1, 2, 1}, {2}, {1}, 1, 3, {U, Q, W, W, W}, Red, Black, Black},
        {16, 10, {0, 0, 1, 2, 1}, {2}, {1}, 1, 4, {U, Q, W, W, W}, Grey, Black, Black},
        {18, 6, {0, 0, 1, 2, 1}, {2}, {1}, 1, 0, {U, Q, W, W, W}, Grey, Black, Black},
        {20, 8, {0, 0, 1, 2, 1}, {}, {1}, 2, 0, {P, U, W, W, W}, Grey, Black, Black},
        {26, 12, {0, 0, 0, 2, 1}, {}, {1, 2}, 2, 3, {P, U, W, W, W}, Grey, Red, Black},
        {27, 10, {0, 0, 0, 2, 1}, {3}, {1, 2}, 2, 4, {P, U, Q, W, W}, Grey, Grey, Black},
        {31, 6, {0, 0, 0, 2, 0}, {3, 5}, {1, 2}, 2, 0, {P, U, Q, W, Q}, Grey, Grey, Black},
        {39, 11, {0, 0, 0, 2, 0}, {5}, {1, 2, 3}, 3, 4, {P, P, U, W, Q}, Grey, Grey, Red},
    };
    // 64 is the length of the FiveVertices pause list in the parameterised suite (22 + 22 + 20),
    // so both tests describe the same run.
    ASSERT_EQ(r.pauseCount(), 64);
    for (const Pause& p : pauses) {
        const Scene& s = r.seek(p.k);
        EXPECT_EQ(s.line(), p.line) << p.k;
        EXPECT_EQ(inDegrees(s), p.inDegrees) << p.k;
        EXPECT_EQ(TopologicalOrder::queue(s), p.queue) << p.k;
        EXPECT_EQ(TopologicalOrder::order(s), p.order) << p.k;
        EXPECT_EQ(TopologicalOrder::u(s), p.u) << p.k;
        EXPECT_EQ(TopologicalOrder::v(s), p.v) << p.k;
        EXPECT_EQ(vertexColours(s), p.colours) << p.k;
        EXPECT_EQ(s.edgeColour(1, 3), p.e13) << p.k;
        EXPECT_EQ(s.edgeColour(2, 3), p.e23) << p.k;
        EXPECT_EQ(s.edgeColour(3, 4), p.e34) << p.k;
        // The note stays empty on every pause and is filled only at the end.
        EXPECT_TRUE(topo.note(s).isEmpty()) << p.k;
    }
    // The four trace columns are the in-degrees with the queue, u and v, one T/F flag per vertex
    // (T once the vertex is in the order, as 1 and 2 are at pause 31), and the order. At pause 0
    // the -1 in-degrees print as "-".
    EXPECT_EQ(topo.traceColumns(r.seek(31)),
              (QStringList{"Befok: 0 0 0 2 0 | Sor: 3 5", "u: 2, v: 0", "TTFFF", "1 2"}));
    EXPECT_EQ(topo.traceColumns(r.seek(0)), (QStringList{"Befok: - - - - - | Sor: ", "u: 0, v: 0", "FFFFF", ""}));
    const Scene end = r.seek(r.endPosition());
    // At the end every edge of the five-vertex graph has been discarded, so all five are grey.
    for (auto [a, b] : {std::pair{1, 3}, std::pair{2, 3}, std::pair{3, 4}, std::pair{2, 5}, std::pair{5, 4}})
        EXPECT_EQ(end.edgeColour(a, b), Grey) << a << "-" << b;
}

TEST(TopologicalOrderWalk, AnUndirectedGraphIsRefused)
{
    TopologicalOrder topo;
    try {
        // The refusal is thrown by recordFresh itself, so reaching the next line means a run was
        // recorded.
        recordFresh(topo, makeGraph(2, false, {{1, 2}}), 0);
        ADD_FAILURE() << "a run was made";
    } catch (const walk::Refused& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Topologikus sorrendje csak irányított gráfnak van, ez a gráf viszont irányítatlan."));
    }
}

namespace {

// Whether v lies on a cycle: a walk of at least one edge leads from v back to v.
bool onCycle(const ::graph::Graph& g, int v)
{
    // Depth-first search from v that returns as soon as any edge leads back into v, so a loop v->v
    // counts. v is not marked seen at the start; that does no harm, because reaching v returns at
    // once. Each vertex is pushed at most once, and each pop scans a full matrix row.
    std::vector<bool> seen(std::size_t(g.count + 1), false);
    std::vector<int> stack{v};
    while (!stack.empty()) {
        const int a = stack.back();
        stack.pop_back();
        for (int b = 1; b <= g.count; ++b)
            if (g.matrix[std::size_t(a)][std::size_t(b)] != 0) {
                if (b == v)
                    return true;
                if (!seen[std::size_t(b)]) {
                    seen[std::size_t(b)] = true;
                    stack.push_back(b);
                }
            }
    }
    return false;
}

// A random directed graph of 1..maxCount vertices: a DAG on a shuffled numbering, with a few
// backward edges (loops included) when asked for.
::graph::Graph randomDirected(std::mt19937& rng, int maxCount, bool backward)
{
    // The vertex count n is uniform in 1..maxCount.
    const int n = std::uniform_int_distribution<int>(1, maxCount)(rng);
    std::vector<int> rank(std::size_t(n) + 1);
    std::iota(rank.begin(), rank.end(), 0);
    // Only positions 1..n are shuffled, so rank[0] stays 0 and is never used. Because forward
    // edges go from lower rank to higher, without backward edges the graph is acyclic but is not
    // numbered in sorted order.
    std::shuffle(rank.begin() + 1, rank.end(), rng);
    // The forward-edge probability is 1/m, with m drawn once per graph from 2..5, so the density
    // varies between graphs.
    std::uniform_int_distribution<int> coin(1, std::uniform_int_distribution<int>(2, 5)(rng));
    // Each pair with rank[a] >= rank[b], loops included, becomes a backward edge with chance
    // 1/(4n). For n = 8 that is 36 pairs at 1/32 each, about 1.1 backward edges on average.
    std::uniform_int_distribution<int> rare(1, 4 * n);
    std::vector<Edge> edges;
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            if ((rank[std::size_t(a)] < rank[std::size_t(b)] && coin(rng) == 1) ||
                (backward && rank[std::size_t(a)] >= rank[std::size_t(b)] && rare(rng) == 1))
                edges.push_back({a, b});
    return makeGraph(n, true, edges);
}

// A run agrees with Boost: where Boost finds an order, the run's is one too (every edge forward)
// and it takes the smallest vertex whose edges in all come from vertices placed; where Boost finds
// a cycle, the run stops, leaves exactly the vertices that a cycle leads to, and draws a cycle of
// the graph among them.
void expectAsBoost(const ::graph::Graph& g, const std::string& what)
{
    TopologicalOrder topo;
    Recording r = recordFresh(topo, g, 0);
    const Scene end = r.seek(r.endPosition());
    const std::vector<int> order = TopologicalOrder::order(end);
    // Empty when Boost finds a cycle, otherwise Boost's order.
    const auto expected = oracle::topologicalOrder(g);
    // The order so far, taken smallest first.
    std::vector<bool> placed(std::size_t(g.count + 1), false);
    // For each placed vertex, recomputes the smallest unplaced vertex all of whose in-neighbours
    // are placed; the scan stops at the first such w. A vertex with a loop is never free, because
    // its own in-edge comes from an unplaced vertex. This check also covers the prefix a run
    // leaves when it stops at a cycle.
    for (int v : order) {
        int smallest = 0;
        for (int w = 1; w <= g.count && smallest == 0; ++w) {
            bool free = !placed[std::size_t(w)];
            for (int a = 1; a <= g.count && free; ++a)
                free = g.matrix[std::size_t(a)][std::size_t(w)] == 0 || placed[std::size_t(a)];
            if (free)
                smallest = w;
        }
        ASSERT_EQ(v, smallest) << what;
        placed[std::size_t(v)] = true;
    }
    // Boost found an order, so the run must place all n vertices, report no failure, and have
    // every edge pointing forward.
    if (expected) {
        ASSERT_EQ(order.size(), std::size_t(g.count)) << what;
        EXPECT_TRUE(topo.failure(end).isEmpty()) << what;
        std::vector<int> position(std::size_t(g.count + 1));
        for (std::size_t k = 0; k < order.size(); ++k)
            position[std::size_t(order[k])] = int(k);
        std::vector<int> boostPosition(std::size_t(g.count + 1));
        for (std::size_t k = 0; k < expected->size(); ++k)
            boostPosition[std::size_t((*expected)[k])] = int(k);
        for (int a = 1; a <= g.count; ++a)
            for (int b = 1; b <= g.count; ++b)
                if (g.matrix[std::size_t(a)][std::size_t(b)] != 0) {
                    EXPECT_LT(position[std::size_t(a)], position[std::size_t(b)]) << what << ": " << a << "->" << b;
                    // This checks Boost's own order, so a fault in the oracle is caught rather
                    // than trusted.
                    ASSERT_LT(boostPosition[std::size_t(a)], boostPosition[std::size_t(b)]) << what << ": Boost";
                }
        return;
    }
    EXPECT_FALSE(topo.failure(end).isEmpty()) << what;
    const std::vector<int> cycle = TopologicalOrder::cycle(end);
    ASSERT_FALSE(cycle.empty()) << what;
    // Left: every vertex that a vertex on a cycle leads to (itself included).
    for (int v = 1; v <= g.count; ++v) {
        bool behindACycle = false;
        for (int a = 1; a <= g.count && !behindACycle; ++a) {
            if (!onCycle(g, a))
                continue;
            std::vector<bool> seen(std::size_t(g.count + 1), false);
            std::vector<int> stack{a};
            seen[std::size_t(a)] = true;
            // The search stops early once v is reached.
            while (!stack.empty() && !seen[std::size_t(v)]) {
                const int x = stack.back();
                stack.pop_back();
                for (int y = 1; y <= g.count; ++y)
                    if (g.matrix[std::size_t(x)][std::size_t(y)] != 0 && !seen[std::size_t(y)]) {
                        seen[std::size_t(y)] = true;
                        stack.push_back(y);
                    }
            }
            behindACycle = seen[std::size_t(v)];
        }
        EXPECT_EQ(placed[std::size_t(v)], !behindACycle) << what << ": " << v;
    }
    // A sorted copy with no adjacent duplicates shows that no vertex repeats, so the drawn cycle
    // is simple.
    std::vector<int> sorted = cycle;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << what;
    for (std::size_t k = 0; k < cycle.size(); ++k) {
        const int a = cycle[k];
        const int b = cycle[(k + 1) % cycle.size()];
        EXPECT_NE(g.matrix[std::size_t(a)][std::size_t(b)], 0) << what << ": " << a << "->" << b;
        EXPECT_FALSE(placed[std::size_t(a)]) << what;
        EXPECT_EQ(end.vertexColour(a), colors::cycleVertex) << what;
        EXPECT_EQ(end.edgeColour(a, b), colors::cycleEdge) << what;
    }
}

} // namespace

TEST(TopologicalOrderAgainstBoost, RandomGraphs)
{
    // A fixed seed keeps the graphs the same on every run. The first 250 rounds use up to 9
    // vertices and the last 50 up to 40.
    std::mt19937 rng(20250104);
    int cycles = 0;
    for (int round = 0; round < 300; ++round) {
        // Only odd rounds allow backward edges, so only those can contain a cycle. That caps
        // cycles at 150, and the bounds below require both outcomes to occur often.
        const ::graph::Graph g = randomDirected(rng, round < 250 ? 9 : 40, round % 2 == 1);
        if (!oracle::topologicalOrder(g))
            ++cycles;
        expectAsBoost(g, "round " + std::to_string(round));
    }
    EXPECT_GT(cycles, 30);
    EXPECT_LT(cycles, 150);
}

// The complete DAG of 100 vertices (every a -> b with a < b): 1, 2, ..., 100.
TEST(TopologicalOrderAgainstBoost, CompleteDagOf100)
{
    ::graph::Graph g = makeGraph(100, true, {});
    // Sets all 4950 edges a->b with a < b. Smallest-first then forces 1, 2, ..., 100, which the
    // lines below check directly as well.
    for (int a = 1; a <= 100; ++a)
        for (int b = a + 1; b <= 100; ++b)
            g.matrix[std::size_t(a)][std::size_t(b)] = 1;
    expectAsBoost(g, "complete");
    TopologicalOrder topo;
    Recording r = recordFresh(topo, g, 0);
    std::vector<int> expected(100);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(TopologicalOrder::order(r.seek(r.endPosition())), expected);
}
