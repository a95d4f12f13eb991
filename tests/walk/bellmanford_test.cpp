// The Bellman-Ford algorithm without a window: the pauses of whole runs worked out by hand and
// what they show, the early stop, the stop at a negative cycle with the cycle drawn, and the
// results against the Boost Graph Library on a table of graphs and on random ones.
#include "boost_oracle.h"
#include "toolkit/articles.h"
#include "walk/bellmanford.h"
#include "walk/cycle.h"
#include "walk/shortest.h"
#include "walk_support.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace walk_support;
using walk::BellmanFord;
using walk::Recording;
using walk::Scene;
namespace colors = walk::colors;

namespace {

// Expected distance of a vertex the start cannot reach, as the tables below use it.
constexpr std::int64_t inf = walk::infinity;
constexpr walk::Color W = colors::white;

// Collects the distance of vertices 1 to vertexCount in order, so index 0 holds vertex 1 and a
// whole scene can be compared with one vector literal.
std::vector<std::int64_t> distances(const Scene& s)
{
    std::vector<std::int64_t> d;
    for (int v = 1; v <= s.vertexCount(); ++v)
        d.push_back(BellmanFord::distance(s, v));
    return d;
}

// Collects the predecessors in the same order as distances(); the tables expect 0 for the start
// and for unreached vertices at the end of a run.
std::vector<int> previous(const Scene& s)
{
    std::vector<int> p;
    for (int v = 1; v <= s.vertexCount(); ++v)
        p.push_back(BellmanFord::previous(s, v));
    return p;
}

// One row of the parameterised table. The distances and previous fields are compared only when
// cycle is empty, so the rows that stop at a negative cycle leave them empty.
struct BellmanFordCase {
    const char* name;
    int count;
    bool directed;
    bool weighted;
    std::vector<Edge> edges;
    int start;
    // The listing line of every pause of the run, in order; a round with no improvement
    // contributes only 8, 9 and 14.
    std::vector<int> pauses;
    std::vector<std::int64_t> distances; // at the end of a run that was not stopped
    std::vector<int> previous;
    std::vector<int> cycle; // the negative cycle found; empty when none
};

// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const BellmanFordCase& c, std::ostream* os)
{
    *os << c.name;
}

class BellmanFordRun : public ::testing::TestWithParam<BellmanFordCase> {};

} // namespace

// The pauses worked out by hand from the listing: the start (lines 3 to 7), each round (8, 9),
// each improvement (10, 11, 12), each round's end (14), the check round (15; 16 and 17 at a
// negative cycle).
TEST_P(BellmanFordRun, PausesAndTheEnd)
{
    const BellmanFordCase& c = GetParam();
    const ::graph::Graph g = makeGraph(c.count, c.directed, c.edges, c.weighted);
    BellmanFord bellmanFord;
    // The recording holds every pause of the run, so any pause can be sought by index afterwards.
    Recording r = recordFresh(bellmanFord, g, c.start);
    EXPECT_EQ(lines(r), c.pauses);
    const Scene end = r.seek(r.endPosition());
    // Line -1 is the position after the last pause, where no line of the listing is current.
    EXPECT_EQ(end.line(), -1);
    // Checked in both branches: an empty vector is how the run reports that no negative cycle was
    // found.
    EXPECT_EQ(BellmanFord::negativeCycle(end), c.cycle);
    if (c.cycle.empty()) {
        EXPECT_EQ(distances(end), c.distances);
        EXPECT_EQ(previous(end), c.previous);
        EXPECT_TRUE(bellmanFord.failure(end).isEmpty());
        // After a finished run no edge is under examination, so u has gone back to 0.
        EXPECT_EQ(BellmanFord::u(end), 0);
    } else {
        // Only a prefix is compared, so the message may go on past the sentence built here from
        // the start, the cycle's first vertex, its text and its length.
        EXPECT_TRUE(bellmanFord.failure(end).startsWith(toolkit::chooseArticles(
            QStringLiteral("A(z) %1. szögpontból negatív hosszúságú kör érhető el, amely a(z) %2. szögponton is "
                           "átmegy: %3 (hossza %4).")
                .arg(c.start)
                .arg(c.cycle.front())
                .arg(walk::cycleText(c.cycle))
                .arg(walk::cycleLength(g, c.cycle)))))
            << bellmanFord.failure(end).toStdString();
        // The stored length must be negative; its exact value is checked against the graph in
        // expectAsBoost.
        EXPECT_LT(BellmanFord::negativeCycleLength(end), 0);
    }
}

// The name generator turns each row's name into the test's suffix, so a failure reads as, for
// example, Graphs/BellmanFordRun.PausesAndTheEnd/NegativeLoop.
INSTANTIATE_TEST_SUITE_P(
    Graphs, BellmanFordRun,
    ::testing::Values(BellmanFordCase{"OneVertex", 1, false, false, {}, 1, {3, 4, 5, 6, 7, 8, 9, 14, 15}, {0}, {0}, {}},
                      // Edges by tail, then head: 1 -> 2, 1 -> 3, 2 -> 4, 3 -> 2. Round 1 improves all four (2
                      // twice), round 2 improves 4 through the better 2, round 3 changes nothing.
                      BellmanFordCase{"DirectedWithANegativeEdge",
                                      4,
                                      true,
                                      true,
                                      {{1, 2, 4}, {1, 3, 1}, {3, 2, -2}, {2, 4, 1}},
                                      1,
                                      {3,  4,  5,  6,  7,  8, 9, 10, 11, 12, 10, 11, 12, 10, 11,
                                       12, 10, 11, 12, 14, 8, 9, 10, 11, 12, 14, 8,  9,  14, 15},
                                      {0, -1, 1, 0},
                                      {0, 3, 1, 2},
                                      {}},
                      // The chain in the edges' order is done in round 1; round 2 changes nothing and the run
                      // stops before round n - 1 = 3.
                      BellmanFordCase{"StopsEarly",
                                      4,
                                      true,
                                      true,
                                      {{1, 2, 2}, {2, 3, 2}, {3, 4, 2}},
                                      1,
                                      {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 10, 11, 12, 10, 11, 12, 14, 8, 9, 14, 15},
                                      {0, 2, 4, 6},
                                      {0, 1, 2, 3},
                                      {}},
                      // 4 cannot be reached; an unweighted graph counts every edge as 1 both ways.
                      BellmanFordCase{"UndirectedUnweightedWithUnreachable",
                                      4,
                                      false,
                                      false,
                                      {{1, 2, 5}, {2, 3, -7}},
                                      3,
                                      {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 8, 9, 10, 11, 12, 14, 8, 9, 14, 15},
                                      {2, 1, 0, inf},
                                      {2, 3, 0, 0},
                                      {}},
                      // 2 -> 3 -> 2 is -1 long: every round improves, the check round finds 2 -> 3 still
                      // improving, and going back along the predecessors comes round to 2 and 3.
                      BellmanFordCase{"NegativeCycle",
                                      4,
                                      true,
                                      true,
                                      {{1, 2, 1}, {2, 3, -2}, {3, 2, 1}, {3, 4, 1}},
                                      1,
                                      {3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 10, 11, 12, 10, 11, 12,
                                       10, 11, 12, 14, 8,  9,  10, 11, 12, 10, 11, 12, 10, 11, 12, 14,
                                       8,  9,  10, 11, 12, 10, 11, 12, 10, 11, 12, 14, 15, 16, 17},
                                      {},
                                      {},
                                      {2, 3}},
                      // An undirected negative edge is a negative cycle of two steps.
                      BellmanFordCase{"UndirectedNegativeEdge",
                                      3,
                                      false,
                                      true,
                                      {{1, 2, 3}, {2, 3, -1}},
                                      1,
                                      {3,  4,  5, 6, 7,  8,  9,  10, 11, 12, 10, 11, 12, 10, 11,
                                       12, 14, 8, 9, 10, 11, 12, 10, 11, 12, 14, 15, 16, 17},
                                      {},
                                      {},
                                      {2, 3}},
                      // A negative loop is a negative cycle of one edge.
                      BellmanFordCase{"NegativeLoop",
                                      2,
                                      true,
                                      true,
                                      {{1, 2, 1}, {2, 2, -1}},
                                      1,
                                      {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 10, 11, 12, 14, 15, 16, 17},
                                      {},
                                      {},
                                      {2}},
                      // A negative cycle that the start cannot reach changes nothing.
                      BellmanFordCase{"UnreachableNegativeCycle",
                                      3,
                                      true,
                                      true,
                                      {{1, 2, 5}, {3, 3, -1}},
                                      1,
                                      {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 8, 9, 14, 15},
                                      {0, 5, inf},
                                      {0, 1, 0},
                                      {}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the pauses show on 1 -> 2 (4), 1 -> 3 (1), 3 -> 2 (-2), 2 -> 4 (1) from 1.
TEST(BellmanFordWalk, ScenesOfTheDirectedGraph)
{
    // Expected end: 1 -> 3 gives 3 the distance 1, 3 -> 2 gives 2 the distance 1 - 2 = -1, and 2
    // -> 4 gives 4 the distance -1 + 1 = 0, so the predecessors are 0, 3, 1, 2.
    const ::graph::Graph g = makeGraph(4, true, {{1, 2, 4}, {1, 3, 1}, {3, 2, -2}, {2, 4, 1}}, true);
    BellmanFord bellmanFord;
    Recording r = recordFresh(bellmanFord, g, 1);
    const std::int64_t unset = walk::unset;
    const walk::Color U = colors::chosen;
    const walk::Color Re = colors::reached;
    const walk::Color Black = colors::edgeIdle;
    const walk::Color Red = colors::relaxedEdge;
    const walk::Color Blue = colors::treeEdge;
    // k is the pause index in the recording and line the listing line shown there; the e fields
    // are the colours of the four edges named by tail and head.
    struct Pause {
        int k;
        int line;
        std::vector<std::int64_t> distances;
        std::vector<int> previous;
        int round, u, v;
        bool changed;
        std::vector<walk::Color> colours;
        walk::Color e12, e13, e32, e24;
    };
    // Pause 0 is before initialisation, with distances unset and predecessors -1. Pause 1 has
    // every distance infinite, and pause 3 has the start at 0, with 0 as every predecessor.
    const Pause pauses[] = {
        {0,
         3,
         {unset, unset, unset, unset},
         {-1, -1, -1, -1},
         0,
         0,
         0,
         false,
         {W, W, W, W},
         Black,
         Black,
         Black,
         Black},
        {1, 4, {inf, inf, inf, inf}, {-1, -1, -1, -1}, 0, 0, 0, false, {W, W, W, W}, Black, Black, Black, Black},
        {3, 6, {0, inf, inf, inf}, {0, 0, 0, 0}, 0, 0, 0, false, {Re, W, W, W}, Black, Black, Black, Black},
        {5, 8, {0, inf, inf, inf}, {0, 0, 0, 0}, 0, 0, 0, false, {Re, W, W, W}, Black, Black, Black, Black},
        {6, 9, {0, inf, inf, inf}, {0, 0, 0, 0}, 1, 0, 0, false, {Re, W, W, W}, Black, Black, Black, Black},
        // The first improvement: 1 -> 2.
        {7, 10, {0, inf, inf, inf}, {0, 0, 0, 0}, 1, 1, 2, false, {U, W, W, W}, Red, Black, Black, Black},
        {9, 12, {0, 4, inf, inf}, {0, 0, 0, 0}, 1, 1, 2, false, {U, Re, W, W}, Red, Black, Black, Black},
        {10, 10, {0, 4, inf, inf}, {0, 1, 0, 0}, 1, 1, 3, true, {U, Re, W, W}, Blue, Red, Black, Black},
        {13, 10, {0, 4, 1, inf}, {0, 1, 1, 0}, 1, 2, 4, true, {Re, U, Re, W}, Blue, Blue, Black, Red},
        // 3 -> 2 takes over 2's predecessor from 1 -> 2.
        {16, 10, {0, 4, 1, 5}, {0, 1, 1, 2}, 1, 3, 2, true, {Re, Re, U, Re}, Blue, Blue, Red, Blue},
        {19, 14, {0, -1, 1, 5}, {0, 3, 1, 2}, 1, 0, 0, true, {Re, Re, Re, Re}, Black, Blue, Blue, Blue},
        {21, 9, {0, -1, 1, 5}, {0, 3, 1, 2}, 2, 0, 0, false, {Re, Re, Re, Re}, Black, Blue, Blue, Blue},
        {24, 12, {0, -1, 1, 0}, {0, 3, 1, 2}, 2, 2, 4, false, {Re, U, Re, Re}, Black, Blue, Blue, Red},
        {27, 9, {0, -1, 1, 0}, {0, 3, 1, 2}, 3, 0, 0, false, {Re, Re, Re, Re}, Black, Blue, Blue, Blue},
        {29, 15, {0, -1, 1, 0}, {0, 3, 1, 2}, 3, 0, 0, false, {Re, Re, Re, Re}, Black, Blue, Blue, Blue},
    };
    // 5 pauses for the start, 15 for round 1 (8, 9, four improvements of three pauses, 14), 6 for
    // round 2 (one improvement), 3 for round 3 (none) and 1 for the check round add up to 30.
    ASSERT_EQ(r.pauseCount(), 30);
    // Only the pauses listed are checked; the others are covered by the line sequence of the
    // parameterised case.
    for (const Pause& p : pauses) {
        const Scene& s = r.seek(p.k);
        EXPECT_EQ(s.line(), p.line) << p.k;
        EXPECT_EQ(distances(s), p.distances) << p.k;
        EXPECT_EQ(previous(s), p.previous) << p.k;
        EXPECT_EQ(BellmanFord::round(s), p.round) << p.k;
        EXPECT_EQ(BellmanFord::u(s), p.u) << p.k;
        EXPECT_EQ(BellmanFord::v(s), p.v) << p.k;
        EXPECT_EQ(BellmanFord::changed(s), p.changed) << p.k;
        EXPECT_EQ(vertexColours(s), p.colours) << p.k;
        // At pause 19 edge 1 -> 2 is idle again, because 2's predecessor is now 3; an edge counts
        // as a tree edge only while it closes its head's predecessor.
        EXPECT_EQ(s.edgeColour(1, 2), p.e12) << p.k;
        EXPECT_EQ(s.edgeColour(1, 3), p.e13) << p.k;
        EXPECT_EQ(s.edgeColour(3, 2), p.e32) << p.k;
        EXPECT_EQ(s.edgeColour(2, 4), p.e24) << p.k;
        // No pause of a run that ends normally carries a note; the note only appears at the end.
        EXPECT_TRUE(bellmanFord.note(s).isEmpty()) << p.k;
    }
    // Pause 16 is the improvement over 3 -> 2, taken before 2's distance changes from 4 to -1.
    EXPECT_EQ(bellmanFord.traceColumns(r.seek(16)),
              (QStringList{"Távolság: 0 4 1 5 | Előző: 0 1 1 2", "kör: 1, u: 3, v: 2", "Változott: true", ""}));
    // Unset values print as "-", so pause 0 shows dashes in every distance and predecessor column.
    EXPECT_EQ(bellmanFord.traceColumns(r.seek(0)),
              (QStringList{"Távolság: - - - - | Előző: - - - -", "kör: 0, u: 0, v: 0", "Változott: false", ""}));
    const Scene end = r.seek(r.endPosition());
    // Tab-separated rows of the final distances and predecessors in vertex order.
    EXPECT_EQ(bellmanFord.resultLines(end), (QStringList{"távolság\t0\t-1\t1\t0", "előző\t0\t3\t1\t2"}));
    // Three rounds ran, since round 2 still improved 4, so the run could not stop after round 2.
    EXPECT_EQ(bellmanFord.note(end), QStringLiteral("Kész: 3 kör után minden távolság végleges, negatív kör nem "
                                                    "érhető el az 1. szögpontból."));
}

// The stop at a negative cycle: the cycle is drawn, the rest keeps its colours, the note says it.
TEST(BellmanFordWalk, TheNegativeCycleIsDrawn)
{
    // The cycle 2 -> 3 -> 2 is 1 + (-2) = -1 long and is reachable from 1, so the check round must
    // find an improvement.
    const ::graph::Graph g = makeGraph(4, true, {{1, 2, 1}, {2, 3, -2}, {3, 2, 1}, {3, 4, 1}}, true);
    BellmanFord bellmanFord;
    Recording r = recordFresh(bellmanFord, g, 1);
    const Scene& found = r.seek(r.pauseCount() - 2);
    ASSERT_EQ(found.line(), BellmanFord::LineCheckIf);
    EXPECT_EQ(BellmanFord::u(found), 2);
    EXPECT_EQ(BellmanFord::v(found), 3);
    EXPECT_EQ(found.edgeColour(2, 3), colors::relaxedEdge);
    const Scene end = r.seek(r.endPosition());
    // Only the cycle's vertices change colour; 1 and 4 keep the colour they had as reached
    // vertices.
    EXPECT_EQ(vertexColours(end),
              (std::vector<walk::Color>{colors::reached, colors::cycleVertex, colors::cycleVertex, colors::reached}));
    EXPECT_EQ(end.edgeColour(2, 3), colors::cycleEdge);
    EXPECT_EQ(end.edgeColour(3, 2), colors::cycleEdge);
    // 3 -> 4 stays a tree edge because 4's predecessor is still 3, while 1 -> 2 is idle because
    // 2's predecessor is 3.
    EXPECT_EQ(end.edgeColour(3, 4), colors::treeEdge);
    EXPECT_EQ(end.edgeColour(1, 2), colors::edgeIdle);
    EXPECT_EQ(bellmanFord.note(end),
              QStringLiteral("Negatív kör: 2 → 3 → 2 (hossza -1), ezért nincs legrövidebb út; az algoritmus megállt."));
    // The stored length equals the sum over the drawn cycle: -2 + 1 = -1.
    EXPECT_EQ(BellmanFord::negativeCycleLength(end), -1);
}

namespace {

// The vertices reachable from s.
std::vector<bool> reachable(const ::graph::Graph& g, int s)
{
    // Indexed by vertex number, so entry 0 is unused and the start is marked before the search, so
    // it always counts as reachable.
    std::vector<bool> seen(std::size_t(g.count + 1), false);
    std::vector<int> stack{s};
    seen[std::size_t(s)] = true;
    // A depth-first search with an explicit stack that scans every possible head, so each vertex
    // popped costs one pass over the adjacency of the graph.
    while (!stack.empty()) {
        const int a = stack.back();
        stack.pop_back();
        for (int b = 1; b <= g.count; ++b)
            if (!seen[std::size_t(b)] && walk::edgeLength(g, a, b)) {
                seen[std::size_t(b)] = true;
                stack.push_back(b);
            }
    }
    return seen;
}

// A run agrees with Boost: the distances where Boost finds no negative cycle, each predecessor
// closing its distance along an edge, the tree drawn; where Boost finds one, the run stopped at
// the check round, with a cycle of the graph's edges that is negative, visits no vertex twice and
// can be reached from the start, and the cycle drawn.
void expectAsBoost(const ::graph::Graph& g, int s, const std::string& what)
{
    BellmanFord bellmanFord;
    Recording r = recordFresh(bellmanFord, g, s);
    const Scene end = r.seek(r.endPosition());
    // The oracle's result is empty when Boost finds a negative cycle that the start can reach;
    // otherwise it holds the distances indexed by vertex number.
    const auto expected = oracle::bellmanFord(g, s);
    const std::vector<int> cycle = BellmanFord::negativeCycle(end);
    if (!expected) {
        ASSERT_FALSE(cycle.empty()) << what << ": no negative cycle found";
        // A run that found a cycle must end on the negative-cycle line, so it did not stop early
        // or finish the rounds normally.
        EXPECT_EQ(r.seek(r.pauseCount() - 1).line(), BellmanFord::LineNegativeCycle) << what;
        EXPECT_FALSE(bellmanFord.failure(end).isEmpty()) << what;
        EXPECT_LT(walk::cycleLength(g, cycle), 0) << what;
        EXPECT_EQ(BellmanFord::negativeCycleLength(end), walk::cycleLength(g, cycle)) << what;
        std::vector<int> sorted = cycle;
        std::sort(sorted.begin(), sorted.end());
        // After sorting, any repeated vertex would sit next to its copy, so adjacent_find
        // returning end means the cycle visits each vertex once.
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << what << ": a vertex twice";
        // The cycle must begin at its smallest vertex, which fixes one way of writing each cycle.
        EXPECT_EQ(cycle.front(), sorted.front()) << what;
        const std::vector<bool> from = reachable(g, s);
        for (std::size_t k = 0; k < cycle.size(); ++k) {
            const int a = cycle[k];
            // The modulo closes the cycle from its last vertex back to its first; for a loop of
            // one vertex a and b are the same, so the loop edge itself is checked.
            const int b = cycle[(k + 1) % cycle.size()];
            EXPECT_TRUE(from[std::size_t(a)]) << what << ": " << a << " cannot be reached";
            EXPECT_EQ(end.vertexColour(a), colors::cycleVertex) << what;
            EXPECT_EQ(end.edgeColour(a, b), colors::cycleEdge) << what;
        }
        return;
    }
    // Boost found no reachable negative cycle, so the run must not report one.
    ASSERT_TRUE(cycle.empty()) << what << ": a negative cycle where Boost finds none";
    EXPECT_TRUE(bellmanFord.failure(end).isEmpty()) << what;
    for (int v = 1; v <= g.count; ++v) {
        const std::int64_t d = BellmanFord::distance(end, v);
        // ASSERT stops at the first wrong distance, as the predecessor checks below compare
        // against Boost's distances too.
        ASSERT_EQ(d, (*expected)[std::size_t(v)]) << what << ": distance of " << v;
        const int p = BellmanFord::previous(end, v);
        // The start and unreachable vertices have no predecessor and are reported as 0.
        if (v == s || d == inf) {
            EXPECT_EQ(p, 0) << what << ": predecessor of " << v;
            continue;
        }
        ASSERT_GE(p, 1) << what << ": predecessor of " << v;
        const auto edge = walk::edgeLength(g, p, v);
        ASSERT_TRUE(edge.has_value()) << what << ": no edge " << p << " -> " << v;
        // The predecessor must close the distance exactly: Boost's distance of p plus the length
        // of p -> v equals the distance of v.
        EXPECT_EQ((*expected)[std::size_t(p)] + *edge, d) << what << ": predecessor of " << v;
    }
    for (int a = 1; a <= g.count; ++a)
        for (int b = 1; b <= g.count; ++b) {
            // In an undirected graph each edge is drawn both ways, so a-b is a tree edge when
            // either end is the other's predecessor; every other edge must be idle.
            const bool tree = BellmanFord::previous(end, b) == a || (!g.directed && BellmanFord::previous(end, a) == b);
            EXPECT_EQ(end.edgeColour(a, b), tree ? colors::treeEdge : colors::edgeIdle)
                << what << ": " << a << "-" << b;
        }
}

} // namespace

TEST(BellmanFordAgainstBoost, TableOfGraphs)
{
    struct Case {
        const char* name;
        ::graph::Graph g;
        int start;
    };
    // Away from the start, 3 and 4 form a negative cycle that 1 cannot reach, so distances are
    // expected; adding 2 -> 3 behind the start makes the same cycle reachable.
    const Case cases[] = {
        {"directed with negative edges",
         makeGraph(4, true, {{1, 2, 3}, {2, 3, -2}, {3, 4, 2}, {1, 4, 4}, {4, 2, 1}}, true), 1},
        {"undirected weighted",
         makeGraph(5, false, {{1, 2, 7}, {1, 3, 9}, {1, 5, 14}, {2, 3, 10}, {3, 5, 2}, {4, 5, 9}}, true), 1},
        {"unweighted with an isolated vertex", makeGraph(5, false, {{1, 2}, {2, 3}, {3, 4}}), 3},
        {"zero-free chain against the edge order", makeGraph(4, true, {{4, 3, 1}, {3, 2, 1}, {2, 1, 1}}, true), 4},
        {"negative cycle of three", makeGraph(4, true, {{1, 2, 1}, {2, 3, -2}, {3, 1, -1}, {3, 4, 5}}, true), 1},
        {"negative cycle away from the start", makeGraph(4, true, {{1, 2, 1}, {3, 4, -2}, {4, 3, 1}}, true), 1},
        {"negative cycle behind the start", makeGraph(4, true, {{1, 2, 1}, {3, 4, -2}, {4, 3, 1}, {2, 3, 1}}, true), 1},
        {"negative loop", makeGraph(3, true, {{1, 2, 1}, {2, 3, 1}, {3, 3, -4}}, true), 1},
    };
    for (const Case& c : cases)
        expectAsBoost(c.g, c.start, c.name);
}

// Random graphs, directed and undirected, weighted and unweighted, with unreachable vertices,
// negative edges and negative cycles.
TEST(BellmanFordAgainstBoost, RandomGraphs)
{
    // A fixed seed makes the 400 graphs the same on every run, so a failure names a round that can
    // be reproduced.
    std::mt19937 rng(20250101);
    int cycles = 0;
    for (int round = 0; round < 400; ++round) {
        // The first 300 rounds use graphs of 8 vertices and the last 100 graphs of 25, with the
        // remaining arguments differing by round parity and size.
        const bool small = round < 300;
        const ::graph::Graph g = shortestPathGraph(rng, small ? 8 : 25, round % 2 ? -4 : -1, small ? 12 : 1000000);
        const int s = std::uniform_int_distribution<int>(1, g.count)(rng);
        // Counts the graphs in which Boost finds a reachable negative cycle, before the run itself
        // is checked.
        if (!oracle::bellmanFord(g, s))
            ++cycles;
        expectAsBoost(g, s, "round " + std::to_string(round));
    }
    // With more than 30 and fewer than 300 of the 400 graphs holding a reachable cycle, both
    // branches of expectAsBoost are exercised many times.
    EXPECT_GT(cycles, 30);
    EXPECT_LT(cycles, 300);
}

// Weights at the 32-bit limits summed along a chain of 100 vertices do not wrap.
TEST(BellmanFordAgainstBoost, LongPathsOfLargeWeights)
{
    // Both extreme weights are tried; the chain has no cycle, so even the negative one gives plain
    // distances.
    for (const std::int32_t w : {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        ::graph::Graph chain = makeGraph(100, true, {}, true);
        for (int v = 1; v < 100; ++v)
            chain.matrix[std::size_t(v)][std::size_t(v + 1)] = w;
        BellmanFord bellmanFord;
        Recording r = recordFresh(bellmanFord, chain, 1);
        // 99 edges of the largest weight sum to 99 × 2147483647 = 212600881053, far outside 32
        // bits, so the distance must be held in 64 bits; the smallest weight gives -212600881152.
        EXPECT_EQ(BellmanFord::distance(r.seek(r.endPosition()), 100), std::int64_t(99) * w);
        expectAsBoost(chain, 1, "chain of " + std::to_string(w));
    }
}
