// The Floyd-Warshall algorithm without a window: the pauses of whole runs on hand-worked graphs
// and what they show, the stop at a negative cycle, the path shown after the end, and the
// results against the Boost Graph Library on a table of graphs and on random ones.
#include "boost_oracle.h"
#include "toolkit/articles.h"
#include "walk/cycle.h"
#include "walk/floydwarshall.h"
#include "walk/shortest.h"
#include "walk_support.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace walk_support;
using walk::FloydWarshall;
using walk::Recording;
using walk::Scene;
namespace colors = walk::colors;

namespace {

constexpr std::int64_t inf = walk::infinity;
constexpr walk::Color W = colors::white;

using Matrix = std::vector<std::vector<std::int64_t>>;

Matrix distances(const Scene& s)
{
    Matrix d;
    for (int i = 1; i <= s.vertexCount(); ++i) {
        d.emplace_back();
        for (int j = 1; j <= s.vertexCount(); ++j)
            d.back().push_back(FloydWarshall::distance(s, i, j));
    }
    return d;
}

std::vector<std::vector<int>> previous(const Scene& s)
{
    std::vector<std::vector<int>> p;
    for (int i = 1; i <= s.vertexCount(); ++i) {
        p.emplace_back();
        for (int j = 1; j <= s.vertexCount(); ++j)
            p.back().push_back(FloydWarshall::previous(s, i, j));
    }
    return p;
}

struct FloydCase {
    const char* name;
    int count;
    bool directed;
    bool weighted;
    std::vector<Edge> edges;
    std::vector<int> pauses;
    Matrix distances;
    std::vector<std::vector<int>> previous; // empty: not checked
    int negativeCycleVertex;
};

void PrintTo(const FloydCase& c, std::ostream* os)
{
    *os << c.name;
}

class FloydRun : public ::testing::TestWithParam<FloydCase> {};

} // namespace

// The pauses (each new k, and the three statements of each update), worked out by hand, and the
// matrices at the end; a negative cycle stops the run at once and names a vertex on it.
TEST_P(FloydRun, PausesAndTheEnd)
{
    const FloydCase& c = GetParam();
    const ::graph::Graph g = makeGraph(c.count, c.directed, c.edges, c.weighted);
    FloydWarshall floyd;
    // The start vertex is not used: any number will do.
    Recording r = floyd.record(g, 0, floyd.opening(g, Scene()));
    EXPECT_EQ(lines(r), c.pauses);
    const Scene end = r.seek(r.endPosition());
    EXPECT_EQ(end.line(), -1);
    EXPECT_EQ(distances(end), c.distances);
    if (!c.previous.empty()) {
        EXPECT_EQ(previous(end), c.previous);
    }
    EXPECT_EQ(FloydWarshall::negativeCycleVertex(end), c.negativeCycleVertex);
    const QString failure = floyd.failure(end);
    if (c.negativeCycleVertex == 0) {
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        EXPECT_EQ(vertexColours(end), std::vector<walk::Color>(std::size_t(c.count), W));
        EXPECT_EQ(floyd.note(end), QStringLiteral("Kattintson két szögpontra egymás után: a gráfon megjelenik az "
                                                  "elsőből a másodikba vezető legrövidebb út."));
    } else {
        const int v = c.negativeCycleVertex;
        EXPECT_TRUE(failure.startsWith(toolkit::chooseArticles(
            QStringLiteral("A gráfban negatív hosszúságú kör van, amely a(z) %1. szögponton is átmegy (D[%1,%1] = %2).")
                .arg(v)
                .arg(c.distances[std::size_t(v - 1)][std::size_t(v - 1)]))))
            << failure.toStdString();
        EXPECT_EQ(floyd.note(end),
                  toolkit::chooseArticles(QStringLiteral("Negatív kör: a(z) %1. szögponton átmenő kör hossza negatív "
                                                         "(D[%1,%1] = %2), ezért nincs legrövidebb út; az algoritmus "
                                                         "megállt.")
                                              .arg(v)
                                              .arg(c.distances[std::size_t(v - 1)][std::size_t(v - 1)])));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, FloydRun,
    ::testing::Values(
        FloydCase{"OneVertex", 1, false, false, {}, {3, 4}, {{0}}, {{0}}, 0},
        // A loop of positive length never shortens anything: D[1,1] stays 0.
        FloydCase{"PositiveLoop", 1, true, true, {{1, 1, 5}}, {3, 4}, {{0}}, {{0}}, 0},
        // 1 -> 2 -> 3 (2) is shorter than 1 -> 3 (5): one update, at k = 2.
        FloydCase{"DirectedWithANegativeEdge",
                  3,
                  true,
                  true,
                  {{1, 2, 3}, {2, 3, -1}, {1, 3, 5}},
                  {3, 4, 4, 8, 9, 10, 4},
                  {{0, 3, 2}, {inf, 0, -1}, {inf, inf, 0}},
                  {{0, 1, 2}, {0, 0, 2}, {0, 0, 0}},
                  0},
        FloydCase{"UndirectedUnweightedPath",
                  3,
                  false,
                  false,
                  {{1, 2}, {2, 3}},
                  {3, 4, 4, 8, 9, 10, 8, 9, 10, 4},
                  {{0, 1, 2}, {1, 0, 1}, {2, 1, 0}},
                  {{0, 1, 2}, {2, 0, 2}, {2, 3, 0}},
                  0},
        // 3 can neither reach nor be reached: its row and column stay infinite.
        FloydCase{"Unreachable",
                  3,
                  true,
                  true,
                  {{1, 2, 4}},
                  {3, 4, 4, 4},
                  {{0, 4, inf}, {inf, 0, inf}, {inf, inf, 0}},
                  {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}},
                  0},
        // 2 -> 1 -> 2 is -1 long: found at k = 1 when D[2,2] becomes -1.
        FloydCase{"NegativeCycle", 2, true, true, {{1, 2, 2}, {2, 1, -3}}, {3, 4, 8, 9, 10}, {{0, 2}, {-3, -1}}, {}, 2},
        // A negative loop is a negative cycle before the first k.
        FloydCase{"NegativeLoop", 2, true, true, {{1, 2, 1}, {2, 2, -1}}, {3}, {{0, 1}, {inf, -1}}, {}, 2},
        // An undirected negative edge goes both ways: a negative cycle of two edges.
        FloydCase{
            "UndirectedNegativeEdge", 2, false, true, {{1, 2, -1}}, {3, 4, 8, 9, 10}, {{0, -1}, {-1, -2}}, {}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// What the pauses show on the undirected path 1 - 2 - 3: k, i, j, their colours and the cells.
TEST(FloydWalk, ScenesOfThePath)
{
    const ::graph::Graph g = makeGraph(3, false, {{1, 2}, {2, 3}});
    FloydWarshall floyd;
    Recording r = recordFresh(floyd, g, 1);
    const std::int64_t unset = walk::unset;
    const walk::Color K = colors::chosen;
    const walk::Color IJ = colors::reached;
    struct Pause {
        int k;
        int line;
        int kk, i, j;
        std::vector<walk::Color> colours;
        std::int64_t d13;
        int p13;
        QStringList trace;
    };
    const Pause pauses[] = {
        {0, 3, 0, 0, 0, {W, W, W}, unset, -1, {"", "k: 0, i: 0, j: 0", "", ""}},
        {1, 4, 1, 0, 0, {K, W, W}, inf, 0, {"", "k: 1, i: 0, j: 0", "", ""}},
        {2, 4, 2, 0, 0, {W, K, W}, inf, 0, {"", "k: 2, i: 0, j: 0", "", ""}},
        {3, 8, 2, 1, 3, {IJ, K, IJ}, inf, 0, {"D[1,3]=∞ Előző[1,3]=0", "k: 2, i: 1, j: 3", "", ""}},
        {4, 9, 2, 1, 3, {IJ, K, IJ}, 2, 0, {"D[1,3]=2 Előző[1,3]=0", "k: 2, i: 1, j: 3", "", ""}},
        {5, 10, 2, 1, 3, {IJ, K, IJ}, 2, 2, {"D[1,3]=2 Előző[1,3]=2", "k: 2, i: 1, j: 3", "", ""}},
        {6, 8, 2, 3, 1, {IJ, K, IJ}, 2, 2, {"D[3,1]=∞ Előző[3,1]=0", "k: 2, i: 3, j: 1", "", ""}},
        {9, 4, 3, 0, 0, {W, W, K}, 2, 2, {"", "k: 3, i: 0, j: 0", "", ""}},
    };
    ASSERT_EQ(r.pauseCount(), 10);
    for (const Pause& p : pauses) {
        const Scene& s = r.seek(p.k);
        EXPECT_EQ(s.line(), p.line) << p.k;
        EXPECT_EQ(FloydWarshall::k(s), p.kk) << p.k;
        EXPECT_EQ(FloydWarshall::i(s), p.i) << p.k;
        EXPECT_EQ(FloydWarshall::j(s), p.j) << p.k;
        EXPECT_EQ(vertexColours(s), p.colours) << p.k;
        EXPECT_EQ(FloydWarshall::distance(s, 1, 3), p.d13) << p.k;
        EXPECT_EQ(FloydWarshall::previous(s, 1, 3), p.p13) << p.k;
        EXPECT_EQ(floyd.traceColumns(s), p.trace) << p.k;
        EXPECT_TRUE(floyd.note(s).isEmpty()) << p.k;
    }
    const Scene end = r.seek(r.endPosition());
    EXPECT_EQ(FloydWarshall::k(end), 0);
    EXPECT_EQ(floyd.resultLines(end),
              (QStringList{"távolság 1\t0\t1\t2", "távolság 2\t1\t0\t1", "távolság 3\t2\t1\t0"}));
}

// With every comparison asked for, the run also pauses at each of the n³ comparisons, on the `if`
// line with k, i and j set, whether it changes anything or not; the end is the same.
TEST(FloydWalk, EveryComparison)
{
    const ::graph::Graph g = makeGraph(3, false, {{1, 2}, {2, 3}});
    FloydWarshall all(true);
    EXPECT_TRUE(all.everyComparison());
    EXPECT_FALSE(FloydWarshall().everyComparison());
    Recording r = recordFresh(all, g, 1);
    const std::vector<int> nine(9, 7);
    std::vector<int> expected{3, 4};
    expected.insert(expected.end(), nine.begin(), nine.end());
    for (int line : {4, 7, 7, 7, 8, 9, 10, 7, 7, 7, 7, 8, 9, 10, 7, 7, 4})
        expected.push_back(line);
    expected.insert(expected.end(), nine.begin(), nine.end());
    EXPECT_EQ(lines(r), expected);
    const walk::Color K = colors::chosen;
    const walk::Color IJ = colors::reached;
    struct Pause {
        int k;
        int kk, i, j;
        std::vector<walk::Color> colours;
        std::int64_t d13;
    };
    const Pause pauses[] = {
        {2, 1, 1, 1, {K, W, W}, inf},
        // k = 1, i = 2, j = 3: D[2,1] + D[1,3] is ∞, nothing changes.
        {7, 1, 2, 3, {K, IJ, IJ}, inf},
        {14, 2, 1, 3, {IJ, K, IJ}, inf},
        {17, 2, 1, 3, {IJ, K, IJ}, 2},
        // k = 2, i = 2, j = 1: no change.
        {18, 2, 2, 1, {IJ, K, W}, 2},
    };
    for (const Pause& p : pauses) {
        const Scene& s = r.seek(p.k);
        EXPECT_EQ(FloydWarshall::k(s), p.kk) << p.k;
        EXPECT_EQ(FloydWarshall::i(s), p.i) << p.k;
        EXPECT_EQ(FloydWarshall::j(s), p.j) << p.k;
        EXPECT_EQ(vertexColours(s), p.colours) << p.k;
        EXPECT_EQ(FloydWarshall::distance(s, 1, 3), p.d13) << p.k;
    }
    FloydWarshall updates;
    Recording u = recordFresh(updates, g, 1);
    EXPECT_EQ(r.seek(r.endPosition()), u.seek(u.endPosition()));

    // Only on small graphs: n³ pauses.
    EXPECT_NO_THROW(all.check(makeGraph(FloydWarshall::maxEveryComparison, true, {})));
    EXPECT_NO_THROW(updates.check(makeGraph(100, true, {})));
    try {
        all.check(makeGraph(21, true, {}));
        ADD_FAILURE() << "21 vertices taken";
    } catch (const walk::Refused& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A „Minden összehasonlítás” legfeljebb 20 szögpontú gráfon választható: "
                                              "ennek a gráfnak 21 szögpontja van, a futás 9261 összehasonlítást "
                                              "mutatna."));
    }
}

// The negative cycle the run stops at is drawn on the graph and named in the failure.
TEST(FloydWalk, TheNegativeCycleIsDrawn)
{
    struct Case {
        const char* name;
        ::graph::Graph g;
        std::vector<int> cycle;
    };
    const Case cases[] = {
        {"two edges", makeGraph(3, true, {{1, 2, 2}, {2, 1, -3}, {2, 3, 1}}, true), {1, 2}},
        {"loop", makeGraph(2, true, {{1, 2, 1}, {2, 2, -1}}, true), {2}},
        {"undirected edge", makeGraph(3, false, {{1, 2, 4}, {2, 3, -1}}, true), {2, 3}},
        {"three edges", makeGraph(4, true, {{1, 2, 1}, {2, 3, -2}, {3, 1, -1}, {3, 4, 5}}, true), {1, 2, 3}},
    };
    for (const Case& c : cases) {
        FloydWarshall floyd;
        Recording r = recordFresh(floyd, c.g, 1);
        const Scene end = r.seek(r.endPosition());
        EXPECT_EQ(FloydWarshall::negativeCycle(end), c.cycle) << c.name;
        EXPECT_TRUE(floyd.failure(end).endsWith(QStringLiteral("A kör: %1.").arg(walk::cycleText(c.cycle))))
            << c.name << ": " << floyd.failure(end).toStdString();
        for (int v = 1; v <= c.g.count; ++v) {
            const bool on = std::find(c.cycle.begin(), c.cycle.end(), v) != c.cycle.end();
            EXPECT_EQ(end.vertexColour(v) == colors::cycleVertex, on) << c.name << ": " << v;
        }
        for (std::size_t k = 0; k < c.cycle.size(); ++k) {
            const int a = c.cycle[k];
            const int b = c.cycle[(k + 1) % c.cycle.size()];
            EXPECT_EQ(end.edgeColour(a, b), colors::cycleEdge) << c.name;
            if (!c.g.directed) {
                EXPECT_EQ(end.edgeColour(b, a), colors::cycleEdge) << c.name;
            }
        }
        // A second run from this end shows what a first one does: no cycle left over.
        const ::graph::Graph plain = makeGraph(c.g.count, true, {{1, 2, 1}}, true);
        Recording second = floyd.record(plain, 1, end);
        Recording fresh = recordFresh(floyd, plain, 1);
        EXPECT_EQ(second.seek(second.endPosition()), fresh.seek(fresh.endPosition())) << c.name;
    }
}

// After the end two clicks show the shortest path between the vertices pressed; the next click
// starts a new path. After a negative cycle a click changes nothing.
TEST(FloydWalk, PathShownAfterTheEnd)
{
    const ::graph::Graph g = makeGraph(4, false, {{1, 2}, {2, 3}});
    FloydWarshall floyd;
    Recording r = recordFresh(floyd, g, 1);
    const Scene end = r.seek(r.endPosition());
    const walk::Color Or = colors::pathVertex;
    const walk::Color Mag = colors::pathEdge;
    const walk::Color Black = colors::edgeIdle;
    struct Click {
        int vertex;
        std::vector<walk::Color> colours;
        walk::Color e12, e21, e23, e32;
        QString note;
    };
    const Click clicks[] = {
        {1,
         {Or, W, W, W},
         Black,
         Black,
         Black,
         Black,
         QStringLiteral("Az út az 1. szögpontból indul: kattintson arra a szögpontra, ahová az utat keresi.")},
        {3,
         {Or, Or, Or, W},
         Mag,
         Mag,
         Mag,
         Mag,
         QStringLiteral("Legrövidebb út az 1. szögpontból a 3. szögpontba: 1 → 2 → 3, hossza 2. Újabb úthoz "
                        "kattintson ismét két szögpontra.")},
        {2,
         {W, Or, W, W},
         Black,
         Black,
         Black,
         Black,
         QStringLiteral("Az út a 2. szögpontból indul: kattintson arra a szögpontra, ahová az utat keresi.")},
        {4,
         {W, Or, W, Or},
         Black,
         Black,
         Black,
         Black,
         QStringLiteral("A 2. szögpontból nem vezet út a 4. szögpontba: D[2,4] = ∞. Újabb úthoz kattintson "
                        "ismét két szögpontra.")},
        {3,
         {W, W, Or, W},
         Black,
         Black,
         Black,
         Black,
         QStringLiteral("Az út a 3. szögpontból indul: kattintson arra a szögpontra, ahová az utat keresi.")},
        {3,
         {W, W, Or, W},
         Black,
         Black,
         Black,
         Black,
         QStringLiteral("Legrövidebb út a 3. szögpontból a 3. szögpontba: 3, hossza 0. Újabb úthoz kattintson "
                        "ismét két szögpontra.")},
    };
    Scene shown = end;
    for (const Click& c : clicks) {
        shown = floyd.answerClick(g, end, shown, c.vertex);
        EXPECT_EQ(vertexColours(shown), c.colours) << c.vertex;
        EXPECT_EQ(shown.edgeColour(1, 2), c.e12) << c.vertex;
        EXPECT_EQ(shown.edgeColour(2, 1), c.e21) << c.vertex;
        EXPECT_EQ(shown.edgeColour(2, 3), c.e23) << c.vertex;
        EXPECT_EQ(shown.edgeColour(3, 2), c.e32) << c.vertex;
        EXPECT_EQ(floyd.note(shown), c.note);
    }

    const ::graph::Graph cycle = makeGraph(2, true, {{1, 2, 2}, {2, 1, -3}}, true);
    Recording stopped = recordFresh(floyd, cycle, 1);
    const Scene stoppedEnd = stopped.seek(stopped.endPosition());
    EXPECT_EQ(floyd.answerClick(cycle, stoppedEnd, stoppedEnd, 1), stoppedEnd);
    EXPECT_TRUE(FloydWarshall::path(stoppedEnd, 1, 2).empty());
}

namespace {

// A finished run agrees with Boost: the distances where Boost finds no negative cycle, each
// predecessor closing its distance exactly along an edge, each path shown as long as its
// distance; where Boost finds a negative cycle the run stopped, at the pause where the named
// vertex's diagonal entry turned negative, and the vertex lies on a negative cycle.
void expectAsBoost(const ::graph::Graph& g, const std::string& what)
{
    FloydWarshall floyd;
    Recording r = recordFresh(floyd, g, 1);
    const Scene end = r.seek(r.endPosition());
    const auto expected = oracle::floyd(g);
    const int v = FloydWarshall::negativeCycleVertex(end);
    if (!expected) {
        ASSERT_GE(v, 1) << what << ": no negative cycle found";
        EXPECT_TRUE(oracle::onNegativeCycle(g, v)) << what << ": " << v << " is not on a negative cycle";
        EXPECT_LT(FloydWarshall::distance(end, v, v), 0) << what;
        const int lastLine = r.seek(r.pauseCount() - 1).line();
        EXPECT_TRUE(lastLine == FloydWarshall::LineCheck || lastLine == FloydWarshall::LineStart) << what;
        EXPECT_FALSE(floyd.failure(end).isEmpty()) << what;
        // The cycle drawn: of the graph's edges, negative, no vertex twice, through v.
        const std::vector<int> cycle = FloydWarshall::negativeCycle(end);
        ASSERT_FALSE(cycle.empty()) << what;
        EXPECT_LT(walk::cycleLength(g, cycle), 0) << what;
        std::vector<int> sorted = cycle;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << what;
        EXPECT_NE(std::find(cycle.begin(), cycle.end(), v), cycle.end()) << what << ": " << v << " not on the cycle";
        for (std::size_t k = 0; k < cycle.size(); ++k) {
            EXPECT_EQ(end.vertexColour(cycle[k]), colors::cycleVertex) << what;
            EXPECT_EQ(end.edgeColour(cycle[k], cycle[(k + 1) % cycle.size()]), colors::cycleEdge) << what;
        }
        return;
    }
    ASSERT_EQ(v, 0) << what << ": a negative cycle where Boost finds none";
    EXPECT_TRUE(floyd.failure(end).isEmpty()) << what;
    for (int i = 1; i <= g.count; ++i)
        for (int j = 1; j <= g.count; ++j) {
            const std::int64_t d = FloydWarshall::distance(end, i, j);
            ASSERT_EQ(d, (*expected)[std::size_t(i)][std::size_t(j)]) << what << ": D[" << i << "," << j << "]";
            const int p = FloydWarshall::previous(end, i, j);
            if (i == j || d == inf) {
                EXPECT_EQ(p, 0) << what << ": " << i << "," << j;
                continue;
            }
            ASSERT_GE(p, 1) << what << ": " << i << "," << j;
            const auto edge = oracle::length(g, p, j);
            ASSERT_TRUE(edge.has_value()) << what << ": no edge " << p << " -> " << j;
            EXPECT_EQ((*expected)[std::size_t(i)][std::size_t(p)] + *edge, d) << what << ": " << i << "," << j;
            const std::vector<int> path = FloydWarshall::path(end, i, j);
            ASSERT_GE(path.size(), 2u) << what;
            std::int64_t length = 0;
            for (std::size_t k = 1; k < path.size(); ++k)
                length += *oracle::length(g, path[k - 1], path[k]);
            EXPECT_EQ(length, d) << what << ": path " << i << " -> " << j;
        }
}

} // namespace

TEST(FloydAgainstBoost, TableOfGraphs)
{
    struct Case {
        const char* name;
        ::graph::Graph g;
    };
    const Case cases[] = {
        {"directed with negative edges",
         makeGraph(4, true, {{1, 2, 3}, {2, 3, -2}, {3, 4, 2}, {1, 4, 4}, {4, 2, 1}}, true)},
        {"undirected weighted",
         makeGraph(5, false, {{1, 2, 7}, {1, 3, 9}, {1, 5, 14}, {2, 3, 10}, {3, 5, 2}, {4, 5, 9}}, true)},
        {"unweighted with an isolated vertex", makeGraph(5, false, {{1, 2}, {2, 3}, {3, 4}})},
        {"negative cycle of three", makeGraph(4, true, {{1, 2, 1}, {2, 3, -2}, {3, 1, -1}, {3, 4, 5}}, true)},
        {"negative cycle away from 1", makeGraph(4, true, {{1, 2, 1}, {3, 4, -2}, {4, 3, 1}}, true)},
        {"negative loop", makeGraph(3, true, {{1, 2, 1}, {3, 3, -4}}, true)},
        {"equal alternatives", makeGraph(4, true, {{1, 2, 1}, {1, 3, 1}, {2, 4, 2}, {3, 4, 2}}, true)},
    };
    for (const Case& c : cases)
        expectAsBoost(c.g, c.name);
}

// Random graphs, directed and undirected, weighted and unweighted, with unreachable pairs, with
// negative edges and negative cycles.
TEST(FloydAgainstBoost, RandomGraphs)
{
    std::mt19937 rng(20240918);
    int cycles = 0;
    for (int round = 0; round < 400; ++round) {
        const bool small = round < 300;
        const ::graph::Graph g = shortestPathGraph(rng, small ? 7 : 25, small ? -4 : 1, small ? 12 : 1000000);
        if (!oracle::floyd(g))
            ++cycles;
        expectAsBoost(g, "round " + std::to_string(round));
    }
    EXPECT_GT(cycles, 30);
    EXPECT_LT(cycles, 250);
}

// Weights at the 32-bit limits summed along a chain of 100 vertices do not wrap.
TEST(FloydAgainstBoost, LongPathsOfLargeWeights)
{
    for (const std::int32_t w : {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        ::graph::Graph chain = makeGraph(100, true, {}, true);
        for (int v = 1; v < 100; ++v)
            chain.matrix[std::size_t(v)][std::size_t(v + 1)] = w;
        FloydWarshall floyd;
        Recording r = recordFresh(floyd, chain, 1);
        EXPECT_EQ(FloydWarshall::distance(r.seek(r.endPosition()), 1, 100), std::int64_t(99) * w);
        expectAsBoost(chain, "chain of " + std::to_string(w));
    }
}

// Any route through a run reaches the scene that stepping forward reaches.
TEST(FloydWalk, EveryRouteReachesTheSameScene)
{
    std::mt19937 rng(6);
    FloydWarshall floyd;
    for (int round = 0; round < 15; ++round) {
        Recording r = recordFresh(floyd, shortestPathGraph(rng, 7, -2, 9), 1);
        expectEveryRouteTheSame(r, rng, "round " + std::to_string(round));
    }
}

// The complete directed weighted graph of 100 vertices: every update recorded, as changes.
TEST(FloydWalk, ACompleteGraphOf100StaysSmall)
{
    ::graph::Graph g = complete(100);
    g.weighted = true;
    for (int a = 1; a <= 100; ++a)
        for (int b = 1; b <= 100; ++b)
            if (a != b)
                g.matrix[std::size_t(a)][std::size_t(b)] = 1 + (a * 37 + b * 11) % 250;
    FloydWarshall floyd;
    Recording r = recordFresh(floyd, g, 1);
    EXPECT_GT(r.pauseCount(), 1000);
    EXPECT_LT(r.bytes(), std::size_t(64) << 20);
    EXPECT_EQ(FloydWarshall::negativeCycleVertex(r.seek(r.endPosition())), 0);
}
