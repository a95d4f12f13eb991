// Dijkstra's algorithm without a window: the pauses of whole runs on hand-worked graphs and what
// they show, what goes wrong on negative edges, the path shown after the end, and the results
// against the Boost Graph Library on a table of graphs and on random ones.
#include "boost_oracle.h"
#include "toolkit/articles.h"
#include "walk/cycle.h"
#include "walk/dijkstra.h"
#include "walk/shortest.h"
#include "walk_support.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>

using namespace walk_support;
using walk::Dijkstra;
using walk::Recording;
using walk::Scene;
namespace colors = walk::colors;

namespace {

constexpr std::int64_t inf = walk::infinity;
constexpr walk::Color W = colors::white;

std::vector<std::int64_t> distances(const Scene& s)
{
    std::vector<std::int64_t> d;
    for (int v = 1; v <= s.vertexCount(); ++v)
        d.push_back(Dijkstra::distance(s, v));
    return d;
}

std::vector<int> previous(const Scene& s)
{
    std::vector<int> p;
    for (int v = 1; v <= s.vertexCount(); ++v)
        p.push_back(Dijkstra::previous(s, v));
    return p;
}

std::vector<int> chosen(const Scene& s)
{
    std::vector<int> c;
    for (int r = 1; r <= Dijkstra::rounds(s); ++r)
        c.push_back(Dijkstra::chosen(s, r));
    return c;
}

struct DijkstraCase {
    const char* name;
    int count;
    bool directed;
    bool weighted;
    std::vector<Edge> edges;
    int start;
    std::vector<int> pauses;
    std::vector<std::int64_t> distances;
    std::vector<int> previous;
    QString finished;
    std::vector<int> chosen;
};

void PrintTo(const DijkstraCase& c, std::ostream* os)
{
    *os << c.name;
}

class DijkstraRun : public ::testing::TestWithParam<DijkstraCase> {};

} // namespace

// The pauses of whole runs, worked out by hand from the listing, and the state at the end: the
// arrays, the order of the rounds, the finished vertices coloured and the others white.
TEST_P(DijkstraRun, PausesAndTheEnd)
{
    const DijkstraCase& c = GetParam();
    const ::graph::Graph g = makeGraph(c.count, c.directed, c.edges, c.weighted);
    Dijkstra dijkstra;
    Recording r = recordFresh(dijkstra, g, c.start);
    EXPECT_EQ(lines(r), c.pauses);
    const Scene end = r.seek(r.endPosition());
    EXPECT_EQ(end.line(), -1);
    EXPECT_EQ(distances(end), c.distances);
    EXPECT_EQ(previous(end), c.previous);
    EXPECT_EQ(walk::visitedLetters(end), c.finished);
    EXPECT_EQ(chosen(end), c.chosen);
    EXPECT_EQ(Dijkstra::u(end), 0);
    for (int v = 1; v <= c.count; ++v)
        EXPECT_EQ(end.vertexColour(v), c.finished[v - 1] == QLatin1Char('T') ? colors::finished : W) << v;
    EXPECT_EQ(dijkstra.note(end),
              toolkit::chooseArticles(QStringLiteral("Kattintson egy szögpontra: a gráfon megjelenik a(z) %1. "
                                                     "szögpontból hozzá vezető legrövidebb út.")
                                          .arg(c.start)));
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, DijkstraRun,
    ::testing::Values(
        DijkstraCase{
            "OneVertex", 1, false, false, {}, 1, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18, 8, 9, 18}, {0}, {0}, "T", {1}},
        // 1 -> 3 -> 2 (3) is shorter than 1 -> 2 (4): the distance of 2 is improved in round 2.
        DijkstraCase{"DirectedWeighted",
                     3,
                     true,
                     true,
                     {{1, 2, 4}, {1, 3, 1}, {3, 2, 2}},
                     1,
                     {3, 4,  5,  6,  7,  8,  9,  10, 11, 12, 12, 13, 14, 15, 16, 12, 13, 14, 15, 16, 18, 8,
                      9, 10, 11, 12, 12, 13, 14, 15, 16, 12, 18, 8,  9,  10, 11, 12, 12, 12, 18, 8,  9,  18},
                     {0, 3, 1},
                     {0, 3, 1},
                     "TTT",
                     {1, 3, 2}},
        // 1 -> 3 -> 2 is as long as 1 -> 2: only a strictly shorter path changes the predecessor.
        DijkstraCase{"EqualPathsKeepTheFirst",
                     3,
                     true,
                     true,
                     {{1, 2, 2}, {1, 3, 1}, {3, 2, 1}},
                     1,
                     {3, 4, 5,  6,  7,  8,  9,  10, 11, 12, 12, 13, 14, 15, 16, 12, 13, 14, 15, 16, 18,
                      8, 9, 10, 11, 12, 12, 13, 12, 18, 8,  9,  10, 11, 12, 12, 12, 18, 8,  9,  18},
                     {0, 2, 1},
                     {0, 1, 1},
                     "TTT",
                     {1, 3, 2}},
        // 2 and 3 are equally far: the lower number, 2, is chosen first and gives 4 its predecessor.
        DijkstraCase{"UndirectedSquareTies",
                     4,
                     false,
                     false,
                     {{1, 2}, {1, 3}, {2, 4}, {3, 4}},
                     1,
                     {3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 12, 13, 14, 15, 16, 12, 13, 14, 15,
                      16, 12, 18, 8,  9,  10, 11, 12, 12, 12, 12, 13, 14, 15, 16, 18, 8,  9,  10,
                      11, 12, 12, 12, 12, 13, 18, 8,  9,  10, 11, 12, 12, 12, 12, 18, 8,  9,  18},
                     {0, 1, 1, 2},
                     {0, 1, 1, 2},
                     "TTTT",
                     {1, 2, 3, 4}},
        // 3 cannot be reached from 1: it stays infinitely far, without a predecessor, unfinished.
        // The loop on 2 never shortens anything.
        DijkstraCase{"DirectedWithUnreachable",
                     3,
                     true,
                     true,
                     {{1, 2, 5}, {3, 1, 1}, {2, 2, 3}},
                     1,
                     {3,  4,  5,  6, 7, 8,  9,  10, 11, 12, 12, 13, 14, 15,
                      16, 12, 18, 8, 9, 10, 11, 12, 12, 12, 18, 8,  9,  18},
                     {0, 5, inf},
                     {0, 1, 0},
                     "TTF",
                     {1, 2}},
        // An unweighted graph counts every edge as 1, whatever its matrix value.
        DijkstraCase{"UnweightedCountsOne",
                     3,
                     true,
                     false,
                     {{1, 2, 7}, {2, 3, -5}},
                     1,
                     {3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 12, 13, 14, 15, 16, 12, 18, 8, 9, 10,
                      11, 12, 12, 12, 13, 14, 15, 16, 18, 8,  9,  10, 11, 12, 12, 12, 18, 8, 9, 18},
                     {0, 1, 2},
                     {0, 1, 2},
                     "TTT",
                     {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the pauses show on 1 -> 2 (4), 1 -> 3 (1), 3 -> 2 (2) from 1.
TEST(DijkstraWalk, ScenesOfTheDirectedGraph)
{
    const ::graph::Graph g = makeGraph(3, true, {{1, 2, 4}, {1, 3, 1}, {3, 2, 2}}, true);
    Dijkstra dijkstra;
    Recording r = recordFresh(dijkstra, g, 1);
    const std::int64_t unset = walk::unset;
    const walk::Color Ch = colors::chosen;
    const walk::Color Fin = colors::finished;
    const walk::Color Re = colors::reached;
    const walk::Color Black = colors::edgeIdle;
    const walk::Color Red = colors::relaxedEdge;
    const walk::Color Blue = colors::treeEdge;
    struct Pause {
        int k;
        int line;
        std::vector<std::int64_t> distances;
        std::vector<int> previous;
        QString finished;
        std::vector<walk::Color> colours;
        int u, v;
        walk::Color e12, e13, e32; // the edges 1 -> 2, 1 -> 3, 3 -> 2
    };
    const Pause pauses[] = {
        {0, 3, {unset, unset, unset}, {-1, -1, -1}, "FFF", {W, W, W}, 0, 0, Black, Black, Black},
        {1, 4, {inf, inf, inf}, {-1, -1, -1}, "FFF", {W, W, W}, 0, 0, Black, Black, Black},
        {2, 5, {inf, inf, inf}, {0, 0, 0}, "FFF", {W, W, W}, 0, 0, Black, Black, Black},
        {4, 7, {0, inf, inf}, {0, 0, 0}, "FFF", {Re, W, W}, 0, 0, Black, Black, Black},
        {6, 9, {0, inf, inf}, {0, 0, 0}, "FFF", {Ch, W, W}, 1, 0, Black, Black, Black},
        {8, 11, {0, inf, inf}, {0, 0, 0}, "TFF", {Ch, W, W}, 1, 0, Black, Black, Black},
        {11, 13, {0, inf, inf}, {0, 0, 0}, "TFF", {Ch, W, W}, 1, 2, Red, Black, Black},
        {13, 15, {0, 4, inf}, {0, 0, 0}, "TFF", {Ch, Re, W}, 1, 2, Red, Black, Black},
        {14, 16, {0, 4, inf}, {0, 1, 0}, "TFF", {Ch, Re, W}, 1, 2, Red, Black, Black},
        {15, 12, {0, 4, inf}, {0, 1, 0}, "TFF", {Ch, Re, W}, 1, 3, Blue, Black, Black},
        {20, 18, {0, 4, 1}, {0, 1, 1}, "TFF", {Ch, Re, Re}, 1, 3, Blue, Blue, Black},
        // Round 2: 3 is chosen, 1 is finished; 3 -> 2 takes over 2's predecessor from 1 -> 2.
        {22, 9, {0, 4, 1}, {0, 1, 1}, "TFF", {Fin, Re, Ch}, 3, 3, Blue, Blue, Black},
        {27, 13, {0, 4, 1}, {0, 1, 1}, "TFT", {Fin, Re, Ch}, 3, 2, Blue, Blue, Red},
        {29, 15, {0, 3, 1}, {0, 1, 1}, "TFT", {Fin, Re, Ch}, 3, 2, Blue, Blue, Red},
        {30, 16, {0, 3, 1}, {0, 3, 1}, "TFT", {Fin, Re, Ch}, 3, 2, Black, Blue, Red},
        {31, 12, {0, 3, 1}, {0, 3, 1}, "TFT", {Fin, Re, Ch}, 3, 3, Black, Blue, Blue},
        {42, 9, {0, 3, 1}, {0, 3, 1}, "TTT", {Fin, Fin, Fin}, 0, 3, Black, Blue, Blue},
    };
    ASSERT_EQ(r.pauseCount(), 44);
    for (const Pause& p : pauses) {
        const Scene& s = r.seek(p.k);
        EXPECT_EQ(s.line(), p.line) << p.k;
        EXPECT_EQ(distances(s), p.distances) << p.k;
        EXPECT_EQ(previous(s), p.previous) << p.k;
        EXPECT_EQ(walk::visitedLetters(s), p.finished) << p.k;
        EXPECT_EQ(vertexColours(s), p.colours) << p.k;
        EXPECT_EQ(Dijkstra::u(s), p.u) << p.k;
        EXPECT_EQ(Dijkstra::v(s), p.v) << p.k;
        EXPECT_EQ(s.edgeColour(1, 2), p.e12) << p.k;
        EXPECT_EQ(s.edgeColour(1, 3), p.e13) << p.k;
        EXPECT_EQ(s.edgeColour(3, 2), p.e32) << p.k;
        EXPECT_TRUE(dijkstra.note(s).isEmpty()) << p.k;
    }
    // The end shows the tree; the trace columns of a pause.
    const Scene end = r.seek(r.endPosition());
    EXPECT_EQ(end.edgeColour(1, 2), Black);
    EXPECT_EQ(end.edgeColour(1, 3), Blue);
    EXPECT_EQ(end.edgeColour(3, 2), Blue);
    EXPECT_EQ(dijkstra.traceColumns(r.seek(13)),
              (QStringList{"Távolság: 0 4 ∞ | Előző: 0 0 0", "u: 1, v: 2", "TFF", "1"}));
    EXPECT_EQ(dijkstra.traceColumns(r.seek(0)),
              (QStringList{"Távolság: - - - | Előző: - - -", "u: 0, v: 0", "FFF", ""}));
    EXPECT_EQ(dijkstra.resultLines(end), (QStringList{"távolság\t0\t3\t1", "előző\t0\t3\t1"}));
}

// An undirected graph's tree and relaxed edge are coloured both ways.
TEST(DijkstraWalk, UndirectedEdgesAreColouredBothWays)
{
    const ::graph::Graph g = makeGraph(3, false, {{1, 2, 2}, {2, 3, 2}, {1, 3, 5}}, true);
    Dijkstra dijkstra;
    Recording r = recordFresh(dijkstra, g, 1);
    // Round 1 relaxes 1 - 2 at its line-13 pause.
    const Scene& relaxing = r.seek(11);
    ASSERT_EQ(relaxing.line(), Dijkstra::LineIfShorter);
    EXPECT_EQ(relaxing.edgeColour(1, 2), colors::relaxedEdge);
    EXPECT_EQ(relaxing.edgeColour(2, 1), colors::relaxedEdge);
    const Scene end = r.seek(r.endPosition());
    EXPECT_EQ(previous(end), (std::vector<int>{0, 1, 2}));
    for (auto [a, b, colour] :
         {std::tuple{1, 2, colors::treeEdge}, std::tuple{2, 1, colors::treeEdge}, std::tuple{2, 3, colors::treeEdge},
          std::tuple{3, 2, colors::treeEdge}, std::tuple{1, 3, colors::edgeIdle}, std::tuple{3, 1, colors::edgeIdle}})
        EXPECT_EQ(end.edgeColour(a, b), colour) << a << "-" << b;
}

namespace {

struct NegativeCase {
    const char* name;
    bool directed;
    std::vector<Edge> edges;
    int start;
    std::vector<int> wrong; // the vertices whose distance is wrong
    std::vector<int> cycle; // the negative cycle that can be reached; empty when none
    const char* note;       // at the end
    const char* failure;    // the start of the failure; empty when none
};

void PrintTo(const NegativeCase& c, std::ostream* os)
{
    *os << c.name;
}

class DijkstraOnNegativeEdges : public ::testing::TestWithParam<NegativeCase> {};

} // namespace

// A negative edge anywhere in the graph, even one the start cannot reach, is warned of before the
// run, which is made all the same. Its end compares the distances with Bellman-Ford's: it names
// and colours the vertices whose distance is wrong, or says that none is; a negative cycle that
// can be reached is drawn and the run gives no result.
TEST_P(DijkstraOnNegativeEdges, RunsAndSaysWhatWentWrong)
{
    const NegativeCase& c = GetParam();
    const ::graph::Graph g = makeGraph(4, c.directed, c.edges, true);
    Dijkstra dijkstra;
    EXPECT_EQ(dijkstra.warning(g),
              QStringLiteral("Negatív súlyú él van a gráfban: a Dijkstra-algoritmus itt hibás eredményt adhat."));
    EXPECT_NO_THROW(dijkstra.check(g));
    Recording r = recordFresh(dijkstra, g, c.start);
    const Scene end = r.seek(r.endPosition());
    EXPECT_EQ(end.line(), -1);
    EXPECT_TRUE(Dijkstra::negativeEdges(end));
    EXPECT_EQ(dijkstra.note(end), QString::fromUtf8(c.note));
    EXPECT_EQ(Dijkstra::negativeCycle(end), c.cycle);
    const QString failure = dijkstra.failure(end);
    EXPECT_EQ(failure.isEmpty(), c.cycle.empty()) << failure.toStdString();
    if (!c.cycle.empty()) {
        EXPECT_TRUE(failure.startsWith(QString::fromUtf8(c.failure))) << failure.toStdString();
    }
    if (!c.cycle.empty()) {
        for (std::size_t k = 0; k < c.cycle.size(); ++k) {
            const int a = c.cycle[k];
            const int b = c.cycle[(k + 1) % c.cycle.size()];
            EXPECT_EQ(end.vertexColour(a), colors::cycleVertex) << a;
            EXPECT_EQ(end.edgeColour(a, b), colors::cycleEdge) << a << "-" << b;
        }
        return;
    }
    const auto correct = oracle::bellmanFord(g, c.start);
    ASSERT_TRUE(correct.has_value());
    QStringList wrongLine = {QStringLiteral("hibás")};
    for (int v = 1; v <= 4; ++v) {
        const bool wrong = std::find(c.wrong.begin(), c.wrong.end(), v) != c.wrong.end();
        EXPECT_EQ(Dijkstra::wrong(end, v), wrong) << v;
        EXPECT_EQ(Dijkstra::correctDistance(end, v), (*correct)[std::size_t(v)]) << v;
        EXPECT_EQ(Dijkstra::distance(end, v) != (*correct)[std::size_t(v)], wrong) << v;
        EXPECT_EQ(end.vertexColour(v) == colors::wrongVertex, wrong) << v;
        if (wrong)
            wrongLine << QString::number(v);
    }
    const QStringList result = dijkstra.resultLines(end);
    ASSERT_EQ(result.size(), 3);
    EXPECT_EQ(result[2], wrongLine.join(QLatin1Char('\t')));
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, DijkstraOnNegativeEdges,
    ::testing::Values(
        // 1 -> 3 -> 2 (1) is found after 2 is finished at 2: 2 and 4, behind it, stay wrong.
        NegativeCase{"Wrong",
                     true,
                     {{1, 2, 2}, {1, 3, 3}, {3, 2, -2}, {2, 4, 1}},
                     1,
                     {2, 4},
                     {},
                     "A negatív súlyú él miatt hibás távolságok (a Bellman–Ford-algoritmus szerint): a 2. "
                     "szögpontba 2 helyett 1, a 4. szögpontba 3 helyett 2.",
                     ""},
        NegativeCase{"HappenedRight",
                     true,
                     {{1, 2, 3}, {2, 3, -4}},
                     1,
                     {},
                     {},
                     "Negatív súlyú él van a gráfban, a Dijkstra-algoritmus mégis helyes távolságokat adott: a "
                     "Bellman–Ford-algoritmus ugyanezeket adja.",
                     ""},
        NegativeCase{"Unreachable",
                     true,
                     {{1, 2, 3}, {4, 3, -2147483647 - 1}},
                     1,
                     {},
                     {},
                     "Negatív súlyú él van a gráfban, a Dijkstra-algoritmus mégis helyes távolságokat adott: a "
                     "Bellman–Ford-algoritmus ugyanezeket adja.",
                     ""},
        NegativeCase{"UnreachableFromTheStart",
                     false,
                     {{1, 2, 3}, {3, 2, -7}},
                     4,
                     {},
                     {},
                     "Negatív súlyú él van a gráfban, a Dijkstra-algoritmus mégis helyes távolságokat adott: a "
                     "Bellman–Ford-algoritmus ugyanezeket adja.",
                     ""},
        // An undirected negative edge that can be reached is a negative cycle of two steps.
        NegativeCase{"Undirected",
                     false,
                     {{1, 2, 3}, {3, 2, -7}},
                     1,
                     {},
                     {2, 3},
                     "Negatív kör érhető el az 1. szögpontból: 2 → 3 → 2, ezért nincs legrövidebb út.",
                     "Az 1. szögpontból negatív hosszúságú kör érhető el: 2 → 3 → 2 (hossza -14). Ilyen gráfban "
                     "nincs legrövidebb út"},
        NegativeCase{"NegativeLoop",
                     true,
                     {{1, 2, 3}, {2, 2, -1}},
                     1,
                     {},
                     {2},
                     "Negatív kör érhető el az 1. szögpontból: 2 → 2, ezért nincs legrövidebb út.",
                     "Az 1. szögpontból negatív hosszúságú kör érhető el: 2 → 2 (hossza -1)."}),
    [](const auto& info) { return std::string(info.param.name); });

// A graph without a negative edge gets no warning and no line of wrong vertices.
TEST(DijkstraWalk, NoWarningWithoutANegativeEdge)
{
    Dijkstra dijkstra;
    const ::graph::Graph weighted = makeGraph(3, true, {{1, 2, 4}, {2, 3, 1}}, true);
    // An unweighted graph's edges are 1 long whatever the matrix holds.
    const ::graph::Graph unweighted = makeGraph(3, true, {{1, 2, -4}, {2, 3, 1}});
    for (const ::graph::Graph* g : {&weighted, &unweighted}) {
        EXPECT_TRUE(dijkstra.warning(*g).isEmpty());
        Recording r = recordFresh(dijkstra, *g, 1);
        const Scene end = r.seek(r.endPosition());
        EXPECT_FALSE(Dijkstra::negativeEdges(end));
        EXPECT_EQ(dijkstra.resultLines(end).size(), 2);
    }
}

// A second run starts from the end of a first one on a graph with a negative cycle: nothing of the
// first one's comparison is left.
TEST(DijkstraWalk, ASecondRunForgetsTheFirstComparison)
{
    const ::graph::Graph g = makeGraph(4, true, {{1, 2, 3}, {2, 2, -1}, {3, 4, 1}}, true);
    Dijkstra dijkstra;
    Recording first = recordFresh(dijkstra, g, 1);
    Recording second = dijkstra.record(g, 3, first.seek(first.endPosition()));
    Recording fresh = recordFresh(dijkstra, g, 3);
    ASSERT_EQ(second.pauseCount(), fresh.pauseCount());
    for (int k = 0; k <= fresh.endPosition(); ++k)
        ASSERT_EQ(second.seek(k), fresh.seek(k)) << k;
    EXPECT_TRUE(dijkstra.failure(second.seek(second.endPosition())).isEmpty());
}

// After the end a click shows the shortest path to the vertex pressed, replacing the one before;
// the start vertex and an unreachable vertex are answered in words.
TEST(DijkstraWalk, PathShownAfterTheEnd)
{
    const ::graph::Graph g = makeGraph(4, true, {{1, 2, 4}, {1, 3, 1}, {3, 2, 2}, {4, 1, 1}}, true);
    Dijkstra dijkstra;
    Recording r = recordFresh(dijkstra, g, 1);
    const Scene end = r.seek(r.endPosition());
    const walk::Color Or = colors::pathVertex;
    const walk::Color Fin = colors::finished;
    struct Click {
        int vertex;
        std::vector<walk::Color> colours;
        walk::Color e13, e32, e12;
        QString note;
    };
    const Click clicks[] = {
        {2,
         {Or, Or, Or, W},
         colors::pathEdge,
         colors::pathEdge,
         colors::edgeIdle,
         QStringLiteral("Legrövidebb út az 1. szögpontból a 2. szögpontba: 1 → 3 → 2, hossza 3.")},
        {3,
         {Or, Fin, Or, W},
         colors::pathEdge,
         colors::treeEdge,
         colors::edgeIdle,
         QStringLiteral("Legrövidebb út az 1. szögpontból a 3. szögpontba: 1 → 3, hossza 1.")},
        {1,
         {Or, Fin, Fin, W},
         colors::treeEdge,
         colors::treeEdge,
         colors::edgeIdle,
         QStringLiteral("Az 1. szögpont maga a kezdő szögpont: távolsága 0.")},
        {4,
         {Fin, Fin, Fin, Or},
         colors::treeEdge,
         colors::treeEdge,
         colors::edgeIdle,
         QStringLiteral("A 4. szögpontba nem vezet út az 1. szögpontból: távolsága ∞.")},
    };
    Scene shown = end;
    for (const Click& c : clicks) {
        shown = dijkstra.answerClick(g, end, shown, c.vertex);
        EXPECT_EQ(vertexColours(shown), c.colours) << c.vertex;
        EXPECT_EQ(shown.edgeColour(1, 3), c.e13) << c.vertex;
        EXPECT_EQ(shown.edgeColour(3, 2), c.e32) << c.vertex;
        EXPECT_EQ(shown.edgeColour(1, 2), c.e12) << c.vertex;
        EXPECT_EQ(dijkstra.note(shown), c.note);
        EXPECT_EQ(shown.line(), -1);
    }
    EXPECT_EQ(Dijkstra::pathTo(end, 2), (std::vector<int>{1, 3, 2}));
    EXPECT_TRUE(Dijkstra::pathTo(end, 4).empty());
    // Before the end a click changes nothing.
    const Scene& pause = r.seek(5);
    EXPECT_EQ(dijkstra.answerClick(g, end, pause, 2), pause);
}

namespace {

// Every result of a finished run agrees with Boost: the distances; each predecessor is a vertex
// from which the edge closes the distance exactly; the tree drawn is the predecessors'; the path
// shown after the end is as long as the distance.
void expectAsBoost(const ::graph::Graph& g, int s, const std::string& what)
{
    Dijkstra dijkstra;
    Recording r = recordFresh(dijkstra, g, s);
    const Scene end = r.seek(r.endPosition());
    const std::vector<std::int64_t> expected = oracle::dijkstra(g, s);
    for (int v = 1; v <= g.count; ++v) {
        const std::int64_t d = Dijkstra::distance(end, v);
        ASSERT_EQ(d, expected[std::size_t(v)]) << what << ": distance of " << v;
        const int p = Dijkstra::previous(end, v);
        EXPECT_EQ(end.seen(v), d != inf) << what << ": " << v;
        if (v == s || d == inf) {
            EXPECT_EQ(p, 0) << what << ": predecessor of " << v;
            continue;
        }
        ASSERT_GE(p, 1) << what << ": predecessor of " << v;
        const auto edge = g.directed ? oracle::length(g, p, v) : oracle::length(g, v, p);
        ASSERT_TRUE(edge.has_value()) << what << ": no edge " << p << " -> " << v;
        EXPECT_EQ(expected[std::size_t(p)] + *edge, d) << what << ": predecessor of " << v;
        std::int64_t length = 0;
        const std::vector<int> path = Dijkstra::pathTo(end, v);
        ASSERT_GE(path.size(), 2u) << what;
        EXPECT_EQ(path.front(), s);
        EXPECT_EQ(path.back(), v);
        for (std::size_t k = 1; k < path.size(); ++k)
            length += *oracle::length(g, path[k - 1], path[k]);
        EXPECT_EQ(length, d) << what << ": path to " << v;
    }
    for (int a = 1; a <= g.count; ++a)
        for (int b = 1; b <= g.count; ++b) {
            const bool tree = Dijkstra::previous(end, b) == a || (!g.directed && Dijkstra::previous(end, a) == b);
            EXPECT_EQ(end.edgeColour(a, b), tree ? colors::treeEdge : colors::edgeIdle)
                << what << ": " << a << "-" << b;
        }
}

} // namespace

TEST(DijkstraAgainstBoost, TableOfGraphs)
{
    struct Case {
        const char* name;
        ::graph::Graph g;
        int start;
    };
    const Case cases[] = {
        {"directed weighted", makeGraph(3, true, {{1, 2, 4}, {1, 3, 1}, {3, 2, 2}}, true), 1},
        {"undirected weighted",
         makeGraph(5, false, {{1, 2, 7}, {1, 3, 9}, {1, 5, 14}, {2, 3, 10}, {3, 5, 2}, {4, 5, 9}}, true), 1},
        {"undirected unweighted with an isolated vertex", makeGraph(5, false, {{1, 2}, {2, 3}, {3, 4}}), 3},
        {"directed cycle from its last vertex", makeGraph(4, true, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 1, 1}}, true),
         4},
        {"equal alternatives", makeGraph(4, true, {{1, 2, 1}, {1, 3, 1}, {2, 4, 2}, {3, 4, 2}}, true), 1},
        {"loops", makeGraph(3, false, {{1, 1, 5}, {1, 2, 3}, {2, 2, 1}, {2, 3, 3}}, true), 2},
    };
    for (const Case& c : cases)
        expectAsBoost(c.g, c.start, c.name);
}

// Random graphs, directed and undirected, weighted and unweighted, with unreachable vertices;
// those with a negative edge are refused.
namespace {

// A run on a graph with a negative edge agrees with Bellman-Ford by Boost: each vertex is named
// wrong exactly where its distance differs; where Boost finds a negative cycle that can be
// reached, the run found one of the graph's cycles, negative, and gives no result. Returns whether
// some distance was wrong, or none when there was a cycle.
std::optional<bool> expectNegativeAsBoost(const ::graph::Graph& g, int s, const std::string& what)
{
    Dijkstra dijkstra;
    EXPECT_FALSE(dijkstra.warning(g).isEmpty()) << what;
    Recording r = recordFresh(dijkstra, g, s);
    const Scene end = r.seek(r.endPosition());
    const auto correct = oracle::bellmanFord(g, s);
    const std::vector<int> cycle = Dijkstra::negativeCycle(end);
    if (!correct) {
        EXPECT_FALSE(cycle.empty()) << what;
        EXPECT_FALSE(dijkstra.failure(end).isEmpty()) << what;
        EXPECT_LT(walk::cycleLength(g, cycle), 0) << what;
        return std::nullopt;
    }
    EXPECT_TRUE(cycle.empty()) << what;
    EXPECT_TRUE(dijkstra.failure(end).isEmpty()) << what;
    bool anyWrong = false;
    for (int v = 1; v <= g.count; ++v) {
        const bool wrong = Dijkstra::distance(end, v) != (*correct)[std::size_t(v)];
        EXPECT_EQ(Dijkstra::wrong(end, v), wrong) << what << ": " << v;
        EXPECT_EQ(Dijkstra::correctDistance(end, v), (*correct)[std::size_t(v)]) << what << ": " << v;
        anyWrong = anyWrong || wrong;
    }
    return anyWrong;
}

} // namespace

// Random graphs, directed and undirected, weighted and unweighted, with unreachable vertices;
// those with a negative edge are warned of and run.
TEST(DijkstraAgainstBoost, RandomGraphs)
{
    std::mt19937 rng(20240917);
    int warned = 0;
    int made = 0;
    for (int round = 0; round < 300; ++round) {
        const bool negatives = round % 4 == 0;
        const ::graph::Graph g =
            shortestPathGraph(rng, round < 250 ? 9 : 30, negatives ? -5 : 1, round % 3 == 0 ? 1000000 : 20);
        const int s = std::uniform_int_distribution<int>(1, g.count)(rng);
        bool negative = false;
        for (int a = 1; a <= g.count; ++a)
            for (int b = 1; b <= g.count; ++b)
                negative = negative || (g.weighted && g.matrix[std::size_t(a)][std::size_t(b)] < 0);
        const std::string what = "round " + std::to_string(round);
        if (negative) {
            ++warned;
            expectNegativeAsBoost(g, s, what);
            continue;
        }
        EXPECT_TRUE(Dijkstra().warning(g).isEmpty()) << what;
        ++made;
        expectAsBoost(g, s, what);
    }
    EXPECT_GT(warned, 10);
    EXPECT_GT(made, 200);
}

// Random directed graphs whose negative edges lead forward only (from a lower to a higher
// number) and whose backward edges are heavier than any forward path is short, so that no
// negative cycle hides the lesson: some runs go wrong, some happen to be
// right, and the end tells which.
TEST(DijkstraAgainstBoost, NegativeEdgesWithoutCycles)
{
    std::mt19937 rng(20250102);
    int wrong = 0;
    int right = 0;
    for (int round = 0; round < 200; ++round) {
        const int n = std::uniform_int_distribution<int>(3, 10)(rng);
        std::uniform_int_distribution<int> coin(0, 2);
        std::uniform_int_distribution<int> weight(-6, 15);
        std::vector<Edge> edges;
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                if (a != b && coin(rng) == 0) {
                    const int w = weight(rng);
                    edges.push_back({a, b, a < b ? (w == 0 ? 1 : w) : 100 + std::abs(w)});
                }
        edges.push_back({1, n, -1});
        const ::graph::Graph g = makeGraph(n, true, edges, true);
        const auto outcome = expectNegativeAsBoost(g, 1, "round " + std::to_string(round));
        ASSERT_TRUE(outcome.has_value()) << "round " << round;
        (*outcome ? wrong : right) += 1;
    }
    EXPECT_GT(wrong, 10);
    EXPECT_GT(right, 100);
}

// Weights at the 32-bit limit summed along a chain of 100 vertices do not wrap.
TEST(DijkstraAgainstBoost, LongPathsOfLargeWeights)
{
    ::graph::Graph chain = makeGraph(100, true, {}, true);
    for (int v = 1; v < 100; ++v)
        chain.matrix[std::size_t(v)][std::size_t(v + 1)] = std::numeric_limits<std::int32_t>::max();
    Dijkstra dijkstra;
    Recording r = recordFresh(dijkstra, chain, 1);
    const Scene end = r.seek(r.endPosition());
    EXPECT_EQ(Dijkstra::distance(end, 100), std::int64_t(99) * std::numeric_limits<std::int32_t>::max());
    expectAsBoost(chain, 1, "chain");
    EXPECT_EQ(dijkstra.resultLines(end).front().split(QLatin1Char('\t')).last(), QStringLiteral("212600881053"));
}

// Any route through a run reaches the scene that stepping forward reaches.
TEST(DijkstraWalk, EveryRouteReachesTheSameScene)
{
    std::mt19937 rng(5);
    Dijkstra dijkstra;
    for (int round = 0; round < 15; ++round) {
        const ::graph::Graph g = shortestPathGraph(rng, 8, 1, 9);
        Recording r = recordFresh(dijkstra, g, std::uniform_int_distribution<int>(1, g.count)(rng));
        expectEveryRouteTheSame(r, rng, "round " + std::to_string(round));
    }
}

// Opening resets the displays and keeps the highlighted line.
TEST(DijkstraWalk, OpeningShowsEmptyArrays)
{
    const ::graph::Graph g = makeGraph(2, true, {{1, 2, 3}}, true);
    Dijkstra dijkstra;
    Recording r = recordFresh(dijkstra, g, 1);
    const Scene reopened = dijkstra.opening(g, r.seek(7));
    EXPECT_EQ(reopened.line(), r.seek(7).line());
    EXPECT_EQ(distances(reopened), (std::vector<std::int64_t>{walk::unset, walk::unset}));
    EXPECT_EQ(previous(reopened), (std::vector<int>{-1, -1}));
    EXPECT_EQ(vertexColours(reopened), (std::vector<walk::Color>{W, W}));
    EXPECT_TRUE(chosen(reopened).empty());
    EXPECT_TRUE(dijkstra.note(reopened).isEmpty());
}
