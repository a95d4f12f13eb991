// Prim's and Kruskal's minimum spanning trees without a window: the pauses of whole runs worked
// out by hand and what they show, the tie rules, the forest of a graph that is not connected, and
// the trees against the Boost Graph Library on a table of graphs and on random ones.
#include "boost_oracle.h"
#include "walk/kruskal.h"
#include "walk/prim.h"
#include "walk/shortest.h"
#include "walk_support.h"

#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <set>

using namespace walk_support;
using walk::Kruskal;
using walk::Prim;
using walk::Recording;
using walk::Scene;
namespace colors = walk::colors;

namespace {

// The key Prim leaves on a vertex it never reaches, as vertex 4 shows in PathWithAnIsolatedVertex.
constexpr std::int64_t inf = walk::infinity;
constexpr walk::Color W = colors::white;

// Prim's key of every vertex in order, so index v - 1 holds vertex v's key and a whole scene can
// be compared against one expected vector.
std::vector<std::int64_t> keys(const Scene& s)
{
    std::vector<std::int64_t> k;
    for (int v = 1; v <= s.vertexCount(); ++v)
        k.push_back(Prim::key(s, v));
    return k;
}

// Prim's parent of every vertex, index v - 1 for vertex v; the start and unreached vertices read 0
// after initialisation, and every vertex reads -1 before it (pause 0 of the triangle).
std::vector<int> parents(const Scene& s)
{
    std::vector<int> p;
    for (int v = 1; v <= s.vertexCount(); ++v)
        p.push_back(Prim::parent(s, v));
    return p;
}

// The round texts from 1 to Prim::rounds(s): the first names only the start vertex, each later one
// the edge that joined the tree, as in "1", "1-3", "2-3".
QStringList rounds(const Scene& s)
{
    QStringList r;
    for (int k = 1; k <= Prim::rounds(s); ++k)
        r << Prim::roundText(s, k);
    return r;
}

// The status of each edge in the sorted list, index i - 1 for the 1-based sorted position i, not
// for the order the edges were given in.
std::vector<Kruskal::Status> statuses(const Scene& s)
{
    std::vector<Kruskal::Status> result;
    for (int i = 1; i <= Kruskal::edgeCount(s); ++i)
        result.push_back(Kruskal::edgeStatus(s, i));
    return result;
}

// One run of Prim worked out by hand: the graph (count, weight flag, edges as ends and weight),
// the start, the listing line of every pause, and what the end shows per vertex and in the text
// panels.
struct PrimCase {
    const char* name;
    int count;
    bool weighted;
    std::vector<Edge> edges;
    int start;
    std::vector<int> pauses;
    std::vector<std::int64_t> keys;
    std::vector<int> parents;
    QString inTree;
    QStringList rounds;
    QStringList result;
    QString note;
};

// gtest prints a parameter with this; printing only the name keeps failure messages short instead
// of dumping every vector.
void PrintTo(const PrimCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrimRun : public ::testing::TestWithParam<PrimCase> {};

} // namespace

// The pauses worked out by hand from the listing, and the end: the arrays, the rounds, the tree,
// the result lines and what the end says.
TEST_P(PrimRun, PausesAndTheEnd)
{
    const PrimCase& c = GetParam();
    // Undirected; with the weight flag off the given weights are not used, so in
    // PathWithAnIsolatedVertex the edges weighted 7 and -5 still give keys 1 and a tree weight of
    // 2.
    const ::graph::Graph g = makeGraph(c.count, false, c.edges, c.weighted);
    Prim prim;
    Recording r = recordFresh(prim, g, c.start);
    // Every pause's line must match the hand-worked list exactly, so any pause added, dropped or
    // moved in the walk fails here.
    EXPECT_EQ(lines(r), c.pauses);
    // The end is a scene of its own past the last pause, with no listing line (-1).
    const Scene end = r.seek(r.endPosition());
    EXPECT_EQ(end.line(), -1);
    EXPECT_EQ(keys(end), c.keys);
    EXPECT_EQ(parents(end), c.parents);
    EXPECT_EQ(walk::visitedLetters(end), c.inTree);
    EXPECT_EQ(rounds(end), c.rounds);
    EXPECT_EQ(prim.resultLines(end), c.result);
    EXPECT_EQ(prim.note(end), c.note);
    EXPECT_TRUE(prim.failure(end).isEmpty());
    // At the end a vertex is either in the tree or white: the unreached vertex 4 of the path case
    // stays white, never reached-coloured.
    for (int v = 1; v <= c.count; ++v)
        EXPECT_EQ(end.vertexColour(v), c.inTree[v - 1] == QLatin1Char('T') ? colors::inTree : W) << v;
}

// The name generator uses each case's name as the test name, so names must be unique and valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Graphs, PrimRun,
    ::testing::Values(
        // 1 - 2 (2), 1 - 3 (1), 2 - 3 (1) from 1: 3 comes first, then 2 by the lighter 3 - 2.
        PrimCase{"Triangle",
                 3,
                 true,
                 {{1, 2, 2}, {1, 3, 1}, {2, 3, 1}},
                 1,
                 {3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 13, 14, 15, 16, 17, 13, 14, 15, 16, 17, 19, 8, 9,
                  10, 11, 12, 13, 13, 14, 15, 16, 17, 13, 19, 8,  9,  10, 11, 12, 13, 13, 13, 19, 8,  9,  19},
                 {0, 1, 1},
                 {0, 3, 1},
                 "TTT",
                 {"1", "1-3", "2-3"},
                 {"fa\t1-3\t2-3", "súly\t2"},
                 "Kész a minimális feszítőfa: 2 éle van, összsúlya 2."},
        // 1 - 2 - 3 unweighted from 2, 4 alone: 1 and 3 tie at key 1, the lower number comes
        // first; 4 is never reached.
        PrimCase{"PathWithAnIsolatedVertex",
                 4,
                 false,
                 {{1, 2, 7}, {2, 3, -5}},
                 2,
                 {3, 4, 5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 13, 13, 14, 15, 16, 17, 13, 19,
                  8, 9, 10, 11, 12, 13, 13, 13, 13, 19, 8,  9,  10, 11, 12, 13, 13, 13, 13, 19, 8,  9,  19},
                 {1, 0, 1, inf},
                 {2, 0, 2, 0},
                 "TTTF",
                 {"2", "1-2", "2-3"},
                 {"fa\t1-2\t2-3", "súly\t2", "kimaradt\t4"},
                 "A gráf nem összefüggő: a fa csak a 2. szögpont komponensét fedi le (2 éle van, összsúlya 2). "
                 "Kimaradt szögpontok: 4."},
        PrimCase{"OneVertexWithALoop",
                 1,
                 true,
                 {{1, 1, -3}},
                 1,
                 {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 19, 8, 9, 19},
                 {0},
                 {0},
                 "T",
                 {"1"},
                 {"fa", "súly\t0"},
                 "Kész a minimális feszítőfa: 0 éle van, összsúlya 0."}),
    [](const auto& info) { return std::string(info.param.name); });

// What the pauses show on the triangle 1 - 2 (2), 1 - 3 (1), 2 - 3 (1) from 1.
TEST(PrimWalk, ScenesOfTheTriangle)
{
    // The same triangle as the Triangle case above, so the pauses checked here are a subset of its
    // 47 lines.
    const ::graph::Graph g = makeGraph(3, false, {{1, 2, 2}, {1, 3, 1}, {2, 3, 1}}, true);
    Prim prim;
    Recording r = recordFresh(prim, g, 1);
    const walk::Color U = colors::chosen;
    const walk::Color T = colors::inTree;
    const walk::Color K = colors::reached;
    const walk::Color Black = colors::edgeIdle;
    const walk::Color Red = colors::relaxedEdge;
    const walk::Color Green = colors::candidateEdge;
    const walk::Color Blue = colors::treeEdge;
    // One selected pause: k is its index in the recording, u and v are Prim's current vertices,
    // and e12, e13, e23 the colour of each edge, checked in both directions.
    struct Pause {
        int k;
        int line;
        std::vector<std::int64_t> keys;
        std::vector<int> parents;
        QString inTree;
        std::vector<walk::Color> colours;
        int u, v;
        QStringList rounds;
        walk::Color e12, e13, e23; // both ways
    };
    const std::int64_t unset = walk::unset;
    // Pause 14 lowers 2's key from infinity to 2 by 1 - 2; pause 31 lowers it again to 1 by 3 - 2
    // and pause 32 moves its parent to 3, so 1 - 2 turns back to idle black.
    const Pause pauses[] = {
        {0, 3, {unset, unset, unset}, {-1, -1, -1}, "FFF", {W, W, W}, 0, 0, {}, Black, Black, Black},
        {4, 7, {0, inf, inf}, {0, 0, 0}, "FFF", {K, W, W}, 0, 0, {}, Black, Black, Black},
        {6, 9, {0, inf, inf}, {0, 0, 0}, "FFF", {U, W, W}, 1, 0, {"1"}, Black, Black, Black},
        {8, 11, {0, inf, inf}, {0, 0, 0}, "TFF", {U, W, W}, 1, 0, {"1"}, Black, Black, Black},
        {12, 14, {0, inf, inf}, {0, 0, 0}, "TFF", {U, W, W}, 1, 2, {"1"}, Red, Black, Black},
        {14, 16, {0, 2, inf}, {0, 0, 0}, "TFF", {U, K, W}, 1, 2, {"1"}, Red, Black, Black},
        {16, 13, {0, 2, inf}, {0, 1, 0}, "TFF", {U, K, W}, 1, 3, {"1"}, Green, Black, Black},
        {20, 17, {0, 2, 1}, {0, 1, 1}, "TFF", {U, K, K}, 1, 3, {"1"}, Green, Red, Black},
        {21, 19, {0, 2, 1}, {0, 1, 1}, "TFF", {U, K, K}, 1, 3, {"1"}, Green, Green, Black},
        // Round 2: 3, the lightest, joins the tree with its edge to 1.
        {23, 9, {0, 2, 1}, {0, 1, 1}, "TFF", {T, K, U}, 3, 3, {"1", "1-3"}, Green, Green, Black},
        {25, 11, {0, 2, 1}, {0, 1, 1}, "TFT", {T, K, U}, 3, 3, {"1", "1-3"}, Green, Green, Black},
        {26, 12, {0, 2, 1}, {0, 1, 1}, "TFT", {T, K, U}, 3, 3, {"1", "1-3"}, Green, Blue, Black},
        {29, 14, {0, 2, 1}, {0, 1, 1}, "TFT", {T, K, U}, 3, 2, {"1", "1-3"}, Green, Blue, Red},
        {31, 16, {0, 1, 1}, {0, 1, 1}, "TFT", {T, K, U}, 3, 2, {"1", "1-3"}, Green, Blue, Red},
        // 3 - 2 takes over 2's key from 1 - 2.
        {32, 17, {0, 1, 1}, {0, 3, 1}, "TFT", {T, K, U}, 3, 2, {"1", "1-3"}, Black, Blue, Red},
        {33, 13, {0, 1, 1}, {0, 3, 1}, "TFT", {T, K, U}, 3, 3, {"1", "1-3"}, Black, Blue, Green},
        {36, 9, {0, 1, 1}, {0, 3, 1}, "TFT", {T, U, T}, 2, 3, {"1", "1-3", "2-3"}, Black, Blue, Green},
        {39, 12, {0, 1, 1}, {0, 3, 1}, "TTT", {T, U, T}, 2, 3, {"1", "1-3", "2-3"}, Black, Blue, Blue},
    };
    // 47 pauses, the length of the Triangle case's line list.
    ASSERT_EQ(r.pauseCount(), 47);
    for (const Pause& p : pauses) {
        const Scene& s = r.seek(p.k);
        EXPECT_EQ(s.line(), p.line) << p.k;
        EXPECT_EQ(keys(s), p.keys) << p.k;
        EXPECT_EQ(parents(s), p.parents) << p.k;
        EXPECT_EQ(walk::visitedLetters(s), p.inTree) << p.k;
        EXPECT_EQ(vertexColours(s), p.colours) << p.k;
        EXPECT_EQ(Prim::u(s), p.u) << p.k;
        EXPECT_EQ(Prim::v(s), p.v) << p.k;
        EXPECT_EQ(rounds(s), p.rounds) << p.k;
        // The graph is undirected, so each edge must show the same colour whichever end it is
        // asked from.
        for (auto [a, b, colour] : {std::tuple{1, 2, p.e12}, std::tuple{1, 3, p.e13}, std::tuple{2, 3, p.e23}}) {
            EXPECT_EQ(s.edgeColour(a, b), colour) << p.k << ": " << a << "-" << b;
            EXPECT_EQ(s.edgeColour(b, a), colour) << p.k << ": " << b << "-" << a;
        }
        // No pause carries a note; only the end does.
        EXPECT_TRUE(prim.note(s).isEmpty()) << p.k;
    }
    // At pause 23 vertex 3 is chosen but not yet in the tree (it becomes T at pause 25), so the
    // letters column still reads TFF while the rounds already list 1-3.
    EXPECT_EQ(prim.traceColumns(r.seek(23)),
              (QStringList{"Kulcs: 0 2 1 | Szülő: 0 1 1", "u: 3, v: 3", "TFF", "1 1-3"}));
    const Scene end = r.seek(r.endPosition());
    // 1 - 2 lost its place to the lighter 3 - 2, so it ends idle; 3 - 1 is asked reversed to show
    // the tree colour holds both ways.
    EXPECT_EQ(end.edgeColour(1, 2), Black);
    EXPECT_EQ(end.edgeColour(3, 1), Blue);
    EXPECT_EQ(end.edgeColour(2, 3), Blue);
    // Tree edges come smaller end first; the weight 2 is 1 for 1 - 3 plus 1 for 3 - 2.
    EXPECT_EQ(Prim::treeEdges(end), (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}));
    EXPECT_EQ(Prim::treeWeight(end), 2);
}

namespace {

// One run of Kruskal worked out by hand: the graph, the sorted list as shown, the line of every
// pause, the final status of each sorted edge, the final sets and what the end says.
struct KruskalCase {
    const char* name;
    int count;
    bool weighted;
    std::vector<Edge> edges;
    QStringList sorted; // the edges as the sorted list shows them
    std::vector<int> pauses;
    std::vector<Kruskal::Status> statuses;
    QStringList sets;
    QStringList result;
    QString note;
};

void PrintTo(const KruskalCase& c, std::ostream* os)
{
    *os << c.name;
}

class KruskalRun : public ::testing::TestWithParam<KruskalCase> {};

// Short names so the status vectors of the cases below fit on a line.
constexpr Kruskal::Status In = Kruskal::Accepted;
constexpr Kruskal::Status Out = Kruskal::Rejected;

} // namespace

// The sorted edges, the pauses worked out by hand (lines 3 to 5, then for each edge 6 and 7, and
// 8 and 9 when it is accepted, 11 when it is rejected), and the end.
TEST_P(KruskalRun, PausesAndTheEnd)
{
    const KruskalCase& c = GetParam();
    const ::graph::Graph g = makeGraph(c.count, false, c.edges, c.weighted);
    Kruskal kruskal;
    // Kruskal takes no start vertex; 0 is passed only to fill the argument.
    Recording r = recordFresh(kruskal, g, 0);
    EXPECT_EQ(lines(r), c.pauses);
    const Scene end = r.seek(r.endPosition());
    QStringList sorted;
    // The sorted list as the walk shows it, "a-b (w)"; with equal weights 1-3 comes before 2-3 by
    // the smaller end.
    for (int i = 1; i <= Kruskal::edgeCount(end); ++i)
        sorted << Kruskal::edgeText(end, i);
    EXPECT_EQ(sorted, c.sorted);
    EXPECT_EQ(end.line(), -1);
    EXPECT_EQ(statuses(end), c.statuses);
    EXPECT_EQ(Kruskal::sets(end), c.sets);
    EXPECT_EQ(kruskal.resultLines(end), c.result);
    EXPECT_EQ(kruskal.note(end), c.note);
    // At the end no edge is under consideration and no verdict is shown.
    EXPECT_EQ(Kruskal::current(end), 0);
    EXPECT_TRUE(Kruskal::verdict(end).isEmpty());
    // Every sorted edge, loops included (2-2 asks edgeColour(2, 2)), ends in the tree colour if
    // accepted and the discarded colour otherwise.
    for (int i = 1; i <= Kruskal::edgeCount(end); ++i) {
        const walk::Color colour = Kruskal::edgeStatus(end, i) == In ? colors::treeEdge : colors::discardedEdge;
        const int a = Kruskal::edgeFrom(end, i);
        const int b = Kruskal::edgeTo(end, i);
        EXPECT_EQ(end.edgeColour(a, b), colour) << a << "-" << b;
        EXPECT_EQ(end.edgeColour(b, a), colour) << b << "-" << a;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, KruskalRun,
    ::testing::Values(
        KruskalCase{"Triangle",
                    3,
                    true,
                    {{1, 2, 2}, {1, 3, 1}, {2, 3, 1}},
                    {"1-3 (1)", "2-3 (1)", "1-2 (2)"},
                    {3, 4, 5, 6, 7, 8, 9, 6, 7, 8, 9, 6, 7, 11},
                    {In, In, Out},
                    {"{1, 2, 3}"},
                    {"fa\t1-3\t2-3", "súly\t2"},
                    "Kész a minimális feszítőfa: 2 éle van, összsúlya 2."},
        // Equal weights: by the smaller end, then the larger; 3 - 4 closes the square.
        KruskalCase{"SquareOfEqualEdges",
                    4,
                    false,
                    {{3, 4}, {2, 3}, {4, 1}, {1, 2}},
                    {"1-2 (1)", "1-4 (1)", "2-3 (1)", "3-4 (1)"},
                    {3, 4, 5, 6, 7, 8, 9, 6, 7, 8, 9, 6, 7, 8, 9, 6, 7, 11},
                    {In, In, In, Out},
                    {"{1, 2, 3, 4}"},
                    {"fa\t1-2\t1-4\t2-3", "súly\t3"},
                    "Kész a minimális feszítőfa: 3 éle van, összsúlya 3."},
        // A negative loop comes first and is rejected; 3 - 4 and 1 - 2 make a forest of two trees,
        // 5 stays alone.
        KruskalCase{"ForestWithALoop",
                    5,
                    true,
                    {{1, 2, 5}, {3, 4, -2}, {2, 2, -5}},
                    {"2-2 (-5)", "3-4 (-2)", "1-2 (5)"},
                    {3, 4, 5, 6, 7, 11, 6, 7, 8, 9, 6, 7, 8, 9},
                    {Out, In, In},
                    {"{1, 2}", "{3, 4}", "{5}"},
                    {"fa\t3-4\t1-2", "súly\t3"},
                    "A gráf nem összefüggő: az eredmény 3 fából álló feszítő erdő, 2 éle van, összsúlya 3."},
        KruskalCase{"NoEdges",
                    2,
                    false,
                    {},
                    {},
                    {3, 4, 5},
                    {},
                    {"{1}", "{2}"},
                    {"fa", "súly\t0"},
                    "A gráf nem összefüggő: az eredmény 2 fából álló feszítő erdő, 0 éle van, összsúlya 0."}),
    [](const auto& info) { return std::string(info.param.name); });

// What the pauses show on the triangle: the sets as they merge, the edge taken, the verdicts.
TEST(KruskalWalk, ScenesOfTheTriangle)
{
    // The same triangle as the Triangle case, so the selected pauses come from its 14 lines.
    const ::graph::Graph g = makeGraph(3, false, {{1, 2, 2}, {1, 3, 1}, {2, 3, 1}}, true);
    Kruskal kruskal;
    Recording r = recordFresh(kruskal, g, 0);
    // The chosen colour marks the two ends of the edge under consideration; they return to white
    // or turn to the tree colour once it is decided.
    const walk::Color E = colors::chosen;
    const walk::Color T = colors::inTree;
    const walk::Color Black = colors::edgeIdle;
    const walk::Color Red = colors::relaxedEdge;
    const walk::Color Blue = colors::treeEdge;
    const walk::Color Grey = colors::discardedEdge;
    const Kruskal::Status Wait = Kruskal::Waiting;
    struct Pause {
        int k;
        int line;
        int edges;
        QStringList sets;
        int i, u, v;
        std::vector<Kruskal::Status> statuses;
        std::vector<walk::Color> colours;
        walk::Color e12, e13, e23; // both ways
        QString verdict;
    };
    const Pause pauses[] = {
        {0, 3, 0, {}, 0, 0, 0, {}, {W, W, W}, Black, Black, Black, ""},
        {1, 4, 3, {}, 0, 0, 0, {Wait, Wait, Wait}, {W, W, W}, Black, Black, Black, ""},
        {2, 5, 3, {"{1}", "{2}", "{3}"}, 0, 0, 0, {Wait, Wait, Wait}, {W, W, W}, Black, Black, Black, ""},
        {3, 6, 3, {"{1}", "{2}", "{3}"}, 1, 0, 0, {Wait, Wait, Wait}, {W, W, W}, Black, Red, Black, ""},
        {4, 7, 3, {"{1}", "{2}", "{3}"}, 1, 1, 3, {Wait, Wait, Wait}, {E, W, E}, Black, Red, Black, ""},
        {5,
         8,
         3,
         {"{1}", "{2}", "{3}"},
         1,
         1,
         3,
         {Wait, Wait, Wait},
         {E, W, E},
         Black,
         Red,
         Black,
         "Az 1-3 él két vége különböző halmazban van ({1} és {3}): az él nem zár kört, ezért bekerül a fába."},
        {6,
         9,
         3,
         {"{1}", "{2}", "{3}"},
         1,
         1,
         3,
         {In, Wait, Wait},
         {E, W, E},
         Black,
         Red,
         Black,
         "Az 1-3 él két vége különböző halmazban van ({1} és {3}): az él nem zár kört, ezért bekerül a fába."},
        {7, 6, 3, {"{1, 3}", "{2}"}, 2, 0, 0, {In, Wait, Wait}, {T, W, T}, Black, Blue, Red, ""},
        {8, 7, 3, {"{1, 3}", "{2}"}, 2, 2, 3, {In, Wait, Wait}, {T, E, E}, Black, Blue, Red, ""},
        {11, 6, 3, {"{1, 2, 3}"}, 3, 0, 0, {In, In, Wait}, {T, T, T}, Red, Blue, Blue, ""},
        {13,
         11,
         3,
         {"{1, 2, 3}"},
         3,
         1,
         2,
         {In, In, Wait},
         {E, E, T},
         Red,
         Blue,
         Blue,
         "Az 1-2 él két vége ugyanabban a halmazban van ({1, 2, 3}): az él kört zárna, ezért kimarad."},
    };
    // 14 pauses, the length of the Triangle case's line list.
    ASSERT_EQ(r.pauseCount(), 14);
    for (const Pause& p : pauses) {
        const Scene& s = r.seek(p.k);
        EXPECT_EQ(s.line(), p.line) << p.k;
        EXPECT_EQ(Kruskal::edgeCount(s), p.edges) << p.k;
        EXPECT_EQ(Kruskal::sets(s), p.sets) << p.k;
        EXPECT_EQ(Kruskal::current(s), p.i) << p.k;
        EXPECT_EQ(Kruskal::u(s), p.u) << p.k;
        EXPECT_EQ(Kruskal::v(s), p.v) << p.k;
        EXPECT_EQ(statuses(s), p.statuses) << p.k;
        EXPECT_EQ(vertexColours(s), p.colours) << p.k;
        for (auto [a, b, colour] : {std::tuple{1, 2, p.e12}, std::tuple{1, 3, p.e13}, std::tuple{2, 3, p.e23}}) {
            EXPECT_EQ(s.edgeColour(a, b), colour) << p.k << ": " << a << "-" << b;
            EXPECT_EQ(s.edgeColour(b, a), colour) << p.k << ": " << b << "-" << a;
        }
        EXPECT_EQ(Kruskal::verdict(s), p.verdict) << p.k;
        EXPECT_TRUE(kruskal.note(s).isEmpty()) << p.k;
    }
    const Scene end = r.seek(r.endPosition());
    // At the end every vertex of a spanning forest is coloured as in the tree.
    EXPECT_EQ(vertexColours(end), (std::vector<walk::Color>{T, T, T}));
    EXPECT_EQ(end.edgeColour(1, 2), Grey);
    EXPECT_EQ(Kruskal::treeWeight(end), 2);
    // At pause 8 the second edge 2-3 is under consideration with no verdict yet, so the verdict
    // column is empty and only 1-3 is listed as accepted.
    EXPECT_EQ(kruskal.traceColumns(r.seek(8)), (QStringList{"{1, 3} {2}", "i: 2, u: 2, v: 3", "", "1-3"}));
}

// Both walks need an undirected graph.
TEST(SpanningTreeWalks, ADirectedGraphIsRefused)
{
    // Directed, so neither walk may produce a run.
    const ::graph::Graph g = makeGraph(3, true, {{1, 2, 1}, {2, 3, 1}}, true);
    Prim prim;
    Kruskal kruskal;
    // Both walks go through the common walk::Walk interface, the way a window would call them.
    for (const walk::Walk* w : {static_cast<const walk::Walk*>(&prim), static_cast<const walk::Walk*>(&kruskal)}) {
        // recordFresh must throw walk::Refused; reaching the next line means a run was recorded.
        try {
            recordFresh(*w, g, 1);
            ADD_FAILURE() << "a run was made";
        } catch (const walk::Refused& e) {
            // Only the end of the message is compared; the refusal must also carry no steps.
            EXPECT_TRUE(e.message().endsWith(QStringLiteral("irányítatlan gráf feszítőfáját keresi, ez a gráf viszont "
                                                            "irányított.")))
                << e.message().toStdString();
            EXPECT_TRUE(e.steps.isEmpty());
        }
    }
}

namespace {

// A random undirected graph of 1..maxCount vertices, weighted or not, loops included, sparse or
// dense (so that some graphs fall apart); with distinct weights every weight differs.
::graph::Graph spanningGraph(std::mt19937& rng, int maxCount, int low, int high, bool distinct)
{
    // Between 1 and maxCount vertices, so single-vertex graphs occur too.
    const int n = std::uniform_int_distribution<int>(1, maxCount)(rng);
    // Distinct weights force a weighted graph; otherwise three graphs in four are weighted.
    const bool weighted = distinct || std::uniform_int_distribution<int>(0, 3)(rng) != 0;
    // The coin's number of sides is drawn once per graph from 2 to 6, so each pair gets an edge
    // with chance 1/2 down to 1/6, giving dense and sparse graphs, some falling apart.
    std::uniform_int_distribution<int> coin(1, std::uniform_int_distribution<int>(2, 6)(rng));
    std::uniform_int_distribution<int> weight(low, high);
    std::set<int> used;
    std::vector<Edge> edges;
    // b starts at a, so each unordered pair is tried once and loops (a == b) are included.
    for (int a = 1; a <= n; ++a)
        for (int b = a; b <= n; ++b)
            if (coin(rng) == 1) {
                int w = weight(rng);
                // Zero weights are redrawn, and with distinct weights so are used ones; at most 30
                // * 31 / 2 = 465 pairs against 2000 non-zero values in -1000..1000 keeps this loop
                // finite.
                while (w == 0 || (distinct && used.count(w)))
                    w = weight(rng);
                used.insert(w);
                edges.push_back({a, b, w});
            }
    // The weights are kept even when the graph is unweighted, so both walks and Boost must ignore
    // them alike.
    return makeGraph(n, false, edges, weighted);
}

// The vertices of s's component.
std::vector<bool> component(const ::graph::Graph& g, int s)
{
    // Indexed by vertex number, slot 0 unused; a stack search over every vertex pair, where a pair
    // is joined whenever walk::edgeLength tests true.
    std::vector<bool> seen(std::size_t(g.count + 1), false);
    std::vector<int> stack{s};
    seen[std::size_t(s)] = true;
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

// Takes a copy and sorts it lexicographically, so trees can be compared with Boost's edge list
// regardless of the order the walk added them.
std::vector<std::pair<int, int>> sortedEdges(std::vector<std::pair<int, int>> edges)
{
    std::sort(edges.begin(), edges.end());
    return edges;
}

// Prim's tree agrees with Boost's: the same weight, the same edges where the weights are
// distinct; it spans the start's component and leaves out the rest; its edges are drawn.
void expectPrimAsBoost(const ::graph::Graph& g, int s, bool distinct, const std::string& what)
{
    Prim prim;
    Recording r = recordFresh(prim, g, s);
    const Scene end = r.seek(r.endPosition());
    const oracle::Tree expected = oracle::prim(g, s);
    EXPECT_EQ(Prim::treeWeight(end), expected.weight) << what;
    const auto edges = Prim::treeEdges(end);
    // With tied weights several minimum trees exist, so only the weight is compared; the edges
    // must match only when every weight differs.
    if (distinct) {
        EXPECT_EQ(sortedEdges(edges), expected.edges) << what;
    }
    // Prim marks exactly the start's component as seen at the end, nothing outside it.
    const std::vector<bool> reached = component(g, s);
    for (int v = 1; v <= g.count; ++v)
        EXPECT_EQ(end.seen(v), reached[std::size_t(v)]) << what << ": " << v;
    std::vector<int> left;
    for (int v = 1; v <= g.count; ++v)
        if (!reached[std::size_t(v)])
            left.push_back(v);
    // The left-out vertices are listed in increasing number.
    EXPECT_EQ(Prim::leftOut(end), left) << what;
    // The result gets a third line only when some vertex was left out, as in the path case.
    EXPECT_EQ(prim.resultLines(end).size(), left.empty() ? 2 : 3) << what;
    std::set<std::pair<int, int>> tree(edges.begin(), edges.end());
    for (int a = 1; a <= g.count; ++a)
        for (int b = 1; b <= g.count; ++b) {
            // Tree edges are stored smaller end first, so the lookup uses min and max; loops are
            // never in the tree and must stay idle.
            const bool in = tree.count({std::min(a, b), std::max(a, b)}) > 0;
            EXPECT_EQ(end.edgeColour(a, b), in ? colors::treeEdge : colors::edgeIdle) << what << ": " << a << "-" << b;
        }
}

// Kruskal's forest agrees with Boost's: the same weight, the same edges where the weights are
// distinct, one tree per component; the edges were accepted in the order of the sorted list.
void expectKruskalAsBoost(const ::graph::Graph& g, bool distinct, const std::string& what)
{
    Kruskal kruskal;
    Recording r = recordFresh(kruskal, g, 0);
    const Scene end = r.seek(r.endPosition());
    const oracle::Tree expected = oracle::kruskal(g);
    EXPECT_EQ(Kruskal::treeWeight(end), expected.weight) << what;
    std::vector<std::pair<int, int>> edges;
    int last = 0;
    // accepted(end, k) gives the sorted position of the k-th accepted edge; strictly increasing
    // positions show the edges were taken in list order.
    for (int k = 1; k <= Kruskal::acceptedCount(end); ++k) {
        const int i = Kruskal::accepted(end, k);
        EXPECT_GT(i, last) << what;
        last = i;
        edges.emplace_back(Kruskal::edgeFrom(end, i), Kruskal::edgeTo(end, i));
    }
    // A spanning forest has n minus the number of components edges, so this checks the count even
    // when ties allow different edges.
    EXPECT_EQ(edges.size(), expected.edges.size()) << what;
    if (distinct) {
        EXPECT_EQ(sortedEdges(edges), expected.edges) << what;
    }
    // The sorted list: by weight, then by the ends.
    for (int i = 2; i <= Kruskal::edgeCount(end); ++i)
        EXPECT_LT(std::tuple(Kruskal::edgeWeight(end, i - 1), Kruskal::edgeFrom(end, i - 1),
                             Kruskal::edgeTo(end, i - 1)),
                  std::tuple(Kruskal::edgeWeight(end, i), Kruskal::edgeFrom(end, i), Kruskal::edgeTo(end, i)))
            << what;
    // One set per component, named after its smallest vertex.
    for (int v = 1; v <= g.count; ++v) {
        // v lies in its own component, so the search from slot 1 always finds a vertex, the
        // smallest one in it.
        const std::vector<bool> same = component(g, v);
        const int smallest = int(std::find(same.begin() + 1, same.end(), true) - same.begin());
        // Each vertex's set is named after the smallest vertex of its component, e.g. 5 for {4, 5}
        // in the two-component case.
        EXPECT_EQ(Kruskal::set(end, v), smallest) << what << ": " << v;
    }
}

} // namespace

TEST(SpanningTreesAgainstBoost, TableOfGraphs)
{
    struct Case {
        const char* name;
        ::graph::Graph g;
        bool distinct;
    };
    // The "unweighted" graph is built without the weight flag, so its weights go unused and every
    // edge counts the same, hence not distinct; the -9 loop of the two-component case must be left
    // out by both walks.
    const Case cases[] = {
        {"classic", makeGraph(5, false, {{1, 2, 7}, {1, 3, 9}, {1, 5, 14}, {2, 3, 10}, {3, 5, 2}, {4, 5, 9}}, true),
         false},
        {"distinct with negatives",
         makeGraph(6, false, {{1, 2, -3}, {2, 3, 4}, {3, 4, -8}, {4, 5, 6}, {5, 6, 1}, {6, 1, 2}, {2, 5, 5}, {3, 6, 7}},
                   true),
         true},
        {"unweighted", makeGraph(5, false, {{1, 2, 9}, {2, 3, -4}, {3, 1, 2}, {3, 4, 1}}), false},
        {"two components and a loop", makeGraph(6, false, {{1, 2, 3}, {2, 3, 1}, {4, 5, 2}, {5, 5, -9}}, true), true},
        {"one vertex", makeGraph(1, false, {}, true), true},
    };
    for (const Case& c : cases) {
        // Prim is run from every start vertex, so each component is covered on the disconnected
        // graphs.
        for (int s = 1; s <= c.g.count; ++s)
            expectPrimAsBoost(c.g, s, c.distinct, std::string(c.name) + " from " + std::to_string(s));
        expectKruskalAsBoost(c.g, c.distinct, c.name);
    }
}

// Random undirected graphs, weighted and unweighted, connected or not, with negative weights and
// loops, with ties and with distinct weights; on connected graphs both walks give trees of the
// same weight.
TEST(SpanningTreesAgainstBoost, RandomGraphs)
{
    // A fixed seed makes every run draw the same graphs, so a failing round can be repeated.
    std::mt19937 rng(20250103);
    int apart = 0;
    for (int round = 0; round < 300; ++round) {
        // Even rounds use distinct weights in -1000..1000; odd rounds allow ties, in -3..5, or in
        // -3..1000000 when the round is a multiple of 3.
        const bool distinct = round % 2 == 0;
        // The last 50 rounds use up to 30 vertices, the others up to 9.
        const bool large = round >= 250;
        const ::graph::Graph g = spanningGraph(rng, large ? 30 : 9, distinct ? -1000 : -3,
                                               distinct ? 1000 : (round % 3 ? 5 : 1000000), distinct);
        const int s = std::uniform_int_distribution<int>(1, g.count)(rng);
        const std::string what = "round " + std::to_string(round);
        expectPrimAsBoost(g, s, distinct, what);
        expectKruskalAsBoost(g, distinct, what);
        const std::vector<bool> reached = component(g, s);
        // Slot 0 is skipped; fewer reached vertices than the count means the graph falls apart,
        // where Prim covers only one component and cannot be compared with Kruskal's forest.
        if (std::count(reached.begin() + 1, reached.end(), true) < g.count) {
            ++apart;
            continue;
        }
        Prim prim;
        Kruskal kruskal;
        Recording p = recordFresh(prim, g, s);
        Recording k = recordFresh(kruskal, g, 0);
        // On a connected graph both walks find a minimum spanning tree, so their weights must be
        // equal even when ties make the edges differ.
        EXPECT_EQ(Prim::treeWeight(p.seek(p.endPosition())), Kruskal::treeWeight(k.seek(k.endPosition()))) << what;
    }
    // Between 31 and 269 of the 300 graphs must fall apart, so both connected and disconnected
    // graphs are actually exercised.
    EXPECT_GT(apart, 30);
    EXPECT_LT(apart, 270);
}
