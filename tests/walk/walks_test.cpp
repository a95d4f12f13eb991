// The depth-first and breadth-first walks without any window: the pauses of whole runs and what
// each pause shows, the quirks of a run that starts from what an earlier run left on the
// displays, and the scenes of the recording reached by any route.
#include "toolkit/error.h"
#include "walk/breadthfirst.h"
#include "walk/depthfirst.h"
#include "walk_support.h"

#include <gtest/gtest.h>
#include <random>

using namespace walk_support;
using walk::BreadthFirst;
using walk::DepthFirst;
using walk::Recording;
using walk::Scene;
namespace colors = walk::colors;

namespace {

// W and S are short names that keep the expected colour lists readable. Breadth-first cases expect
// W (colors::white) for every vertex at the end, reached or not. Depth-first cases expect it only
// for vertices the walk never reached.
constexpr walk::Color W = colors::white;

// Yields one letter per vertex, T or F, so an expected value such as "TTFF" reads as vertices 1
// and 2 seen, 3 and 4 not.
QString seenLetters(const Scene& s)
{
    return walk::visitedLetters(s);
}

// One parameterised run: which walk, the graph as vertex count, directedness and edges, the start
// vertex, the highlighted listing line at every pause in order, and what the end position shows.
struct RunCase {
    const char* name;
    bool depthFirst;
    int count;
    bool directed;
    std::vector<Edge> edges;
    int start;
    std::vector<int> pauses;
    QString seenAtEnd;
    std::vector<walk::Color> coloursAtEnd;
};

// Found by gtest in the same namespace as RunCase, so a failing case prints its name instead of
// the struct's raw bytes.
void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << c.name;
}

// Carries only the parameter type; every check lives in the TEST_P body.
class WalkRun : public ::testing::TestWithParam<RunCase> {};

// Depth-first cases expect colors::visited for every vertex they reached and W for the rest.
const walk::Color S = colors::visited;

} // namespace

// Records from a freshly opened scene, so no earlier run's colours or grid can leak into the
// pauses. Every case expects line -1 at the end position.
TEST_P(WalkRun, PausesAndTheEnd)
{
    const RunCase& c = GetParam();
    DepthFirst dfs;
    BreadthFirst bfs;
    // The cast gives both branches of ?: the base reference type. Without it, DepthFirst and
    // BreadthFirst would have no common type to bind to.
    const walk::Walk& walk = c.depthFirst ? static_cast<const walk::Walk&>(dfs) : bfs;
    const ::graph::Graph g = makeGraph(c.count, c.directed, c.edges);
    Recording r = recordFresh(walk, g, c.start);
    EXPECT_EQ(lines(r), c.pauses);
    const Scene& end = r.seek(r.endPosition());
    EXPECT_EQ(end.line(), -1);
    EXPECT_EQ(seenLetters(end), c.seenAtEnd);
    EXPECT_EQ(vertexColours(end), c.coloursAtEnd);
}

// In breadth-first cases only the visited letters tell reached from unreached, since every colour
// ends white. The lambda names each instantiated test after its case.
INSTANTIATE_TEST_SUITE_P(
    Graphs, WalkRun,
    ::testing::Values(RunCase{"DepthFirstOneVertex", true, 1, false, {}, 1, {3, 4, 5, 6, 8}, "T", {S}},
                      RunCase{"DepthFirstPathFrom1",
                              true,
                              3,
                              false,
                              {{1, 2}, {2, 3}},
                              1,
                              {3, 4, 5, 6, 6, 7, 3, 4, 5, 6, 6, 6, 7, 3, 4, 5, 6, 6, 6, 8, 8, 6, 8},
                              "TTT",
                              {S, S, S}},
                      RunCase{"DepthFirstPathFromMiddle",
                              true,
                              3,
                              false,
                              {{1, 2}, {2, 3}},
                              2,
                              {3, 4, 5, 6, 7, 3, 4, 5, 6, 6, 6, 8, 6, 6, 7, 3, 4, 5, 6, 6, 6, 8, 8},
                              "TTT",
                              {S, S, S}},
                      // 3 and 4 cannot be reached from 1; the loop on 1 never causes a call.
                      RunCase{"DepthFirstDirectedWithUnreachable",
                              true,
                              4,
                              true,
                              {{1, 1}, {1, 2}, {3, 1}, {4, 3}},
                              1,
                              {3, 4, 5, 6, 6, 7, 3, 4, 5, 6, 6, 6, 6, 8, 6, 6, 8},
                              "TTFF",
                              {S, S, W, W}},
                      RunCase{"DepthFirstNegativeWeightIsAnEdge",
                              true,
                              2,
                              true,
                              {{1, 2, -4}},
                              1,
                              {3, 4, 5, 6, 6, 7, 3, 4, 5, 6, 6, 8, 8},
                              "TT",
                              {S, S}},
                      RunCase{"BreadthFirstOneVertex", false, 1, false, {}, 1, {3, 4, 5, 6, 7, 11}, "T", {W}},
                      RunCase{"BreadthFirstPathFrom1",
                              false,
                              3,
                              false,
                              {{1, 2}, {2, 3}},
                              1,
                              {3, 4, 5, 6, 7, 7, 8, 9, 10, 7, 11, 5, 6, 7, 7, 7, 8, 9, 10, 11, 5, 6, 7, 7, 7, 11},
                              "TTT",
                              {W, W, W}},
                      RunCase{"BreadthFirstPathFromMiddle",
                              false,
                              3,
                              false,
                              {{1, 2}, {2, 3}},
                              2,
                              {3, 4, 5, 6, 7, 8, 9, 10, 7, 7, 8, 9, 10, 11, 5, 6, 7, 7, 7, 11, 5, 6, 7, 7, 7, 11},
                              "TTT",
                              {W, W, W}},
                      RunCase{"BreadthFirstDirectedWithUnreachable",
                              false,
                              4,
                              true,
                              {{1, 2}, {2, 2}, {3, 1}, {4, 3}},
                              1,
                              {3, 4, 5, 6, 7, 7, 8, 9, 10, 7, 7, 11, 5, 6, 7, 7, 7, 7, 11},
                              "TTFF",
                              {W, W, W, W}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the depth-first pauses show on the path 1 - 2 - 3 from 1.
TEST(DepthFirstWalk, ScenesOfThePath)
{
    // The pauses below are positions in the recording of the path 1 - 2 - 3 walked depth-first
    // from 1.
    DepthFirst dfs;
    const ::graph::Graph g = makeGraph(3, false, {{1, 2}, {2, 3}});
    Recording r = recordFresh(dfs, g, 1);
    // Cur marks the vertex whose call is on top of the stack.
    const walk::Color Cur = colors::current;
    // One checked position, given by k: its stack lines, vertex colours, visited letters, output,
    // and a few edge colours. Edges not listed are not checked.
    struct Pause {
        int k;
        QStringList stack;
        std::vector<walk::Color> colours;
        QString seen;
        QString output;
        // edges (a, b, colour) to look at
        std::vector<std::tuple<int, int, walk::Color>> edges;
    };
    // Each stack line is indented one space per level of depth and shows its frame's i. At 13 the
    // three frames hold i 2, 3 and 0, and the output has grown to " 1 2 _". By 22 the stack is
    // empty.
    const Pause pauses[] = {
        {0, {"1. Bejár_Mélységben(1) i:0"}, {Cur, W, W}, "FFF", " _", {}},
        {1, {"1. Bejár_Mélységben(1) i:0"}, {Cur, W, W}, "TFF", " _", {}},
        {2, {"1. Bejár_Mélységben(1) i:0"}, {Cur, W, W}, "TFF", " 1 _", {}},
        {4,
         {"1. Bejár_Mélységben(1) i:2"},
         {Cur, W, W},
         "TFF",
         " 1 _",
         {{1, 2, colors::edgeExamined}, {2, 1, colors::edgeExamined}, {2, 3, colors::edgeIdle}}},
        {6, {"1. Bejár_Mélységben(1) i:2", " 2. Bejár_Mélységben(2) i:0"}, {S, Cur, W}, "TFF", " 1 _", {}},
        {13,
         {"1. Bejár_Mélységben(1) i:2", " 2. Bejár_Mélységben(2) i:3", "  3. Bejár_Mélységben(3) i:0"},
         {S, S, Cur},
         "TTF",
         " 1 2 _",
         {{1, 2, colors::edgePath},
          {2, 1, colors::edgePath},
          {2, 3, colors::edgeExamined},
          {3, 2, colors::edgeExamined}}},
        {16,
         {"1. Bejár_Mélységben(1) i:2", " 2. Bejár_Mélységben(2) i:3", "  3. Bejár_Mélységben(3) i:1"},
         {S, S, Cur},
         "TTT",
         " 1 2 3 _",
         {{1, 2, colors::edgePath}, {2, 3, colors::edgePath}, {3, 2, colors::edgePath}, {3, 1, colors::edgeExamined}}},
        {19, {"1. Bejár_Mélységben(1) i:2", " 2. Bejár_Mélységben(2) i:3"}, {S, Cur, S}, "TTT", " 1 2 3 _", {}},
        {22, {}, {S, S, S}, "TTT", " 1 2 3 _", {{1, 3, colors::edgeExamined}, {1, 2, colors::edgeIdle}}},
    };
    // The depth is checked against the number of stack lines at every pause, so position 22 must
    // give depth 0.
    for (const Pause& p : pauses) {
        const Scene& s = r.seek(p.k);
        EXPECT_EQ(DepthFirst::stackLines(s), p.stack) << p.k;
        EXPECT_EQ(vertexColours(s), p.colours) << p.k;
        EXPECT_EQ(seenLetters(s), p.seen) << p.k;
        EXPECT_EQ(DepthFirst::output(s), p.output) << p.k;
        EXPECT_EQ(DepthFirst::depth(s), p.stack.size()) << p.k;
        for (const auto& [a, b, colour] : p.edges)
            EXPECT_EQ(s.edgeColour(a, b), colour) << p.k << ": " << a << "-" << b;
    }
    // The variables at the deepest pause.
    const Scene& deep = r.seek(13);
    // At position 13 the third frame's vertex is 3 and the second frame's i is 3, matching its
    // "i:3" line. Two vertices have been written, the second being 2, as in " 1 2 _".
    EXPECT_EQ(DepthFirst::stackv(deep, 3), 3);
    EXPECT_EQ(DepthFirst::stacki(deep, 2), 3);
    EXPECT_EQ(DepthFirst::outcount(deep), 2);
    EXPECT_EQ(DepthFirst::out(deep, 2), 2);
}

// What the breadth-first pauses show on the path 1 - 2 - 3 from 1.
TEST(BreadthFirstWalk, ScenesOfThePath)
{
    // The same path, walked breadth-first from 1.
    BreadthFirst bfs;
    const ::graph::Graph g = makeGraph(3, false, {{1, 2}, {2, 3}});
    Recording r = recordFresh(bfs, g, 1);
    // Named by what they mark at these pauses. Last is the vertex most recently taken from the
    // queue, Earlier the ones taken before it, and Wait those still queued.
    const walk::Color Last = colors::visited;
    const walk::Color Earlier = colors::current;
    const walk::Color Wait = colors::waiting;
    // queue holds the first three cells of the grid's row 1, and marks the same cells of row 2.
    struct Pause {
        int k;
        QStringList queue;
        QStringList marks;
        std::vector<walk::Color> colours;
        QString seen;
        QString loop;
    };
    const Pause pauses[] = {
        {0, {"", "", ""}, {"", "", ""}, {W, W, W}, "FFF", "   i: 0"},
        {1, {"1", "", ""}, {"V", "", ""}, {Wait, W, W}, "TFF", "   i: 0"},
        {3, {"1", "", ""}, {"V", "K", ""}, {Last, W, W}, "TFF", "   i: 0"},
        {5, {"1", "", ""}, {"V", "K", ""}, {Last, W, W}, "TFF", "   i: 2"},
        {7, {"1", "2", ""}, {"", "V", ""}, {Last, Wait, W}, "TFF", "   i: 2"},
        {8, {"1", "2", ""}, {"", "V", ""}, {Last, Wait, W}, "TTF", "   i: 2"},
        {12, {"1", "2", ""}, {"", "V", "K"}, {Earlier, Last, W}, "TTF", "   i: 3"},
        {17, {"1", "2", "3"}, {"", "", "V"}, {Earlier, Last, Wait}, "TTF", "   i: 3"},
        {21, {"1", "2", "3"}, {"", "", "V"}, {Earlier, Earlier, Last}, "TTT", "   i: 3"},
    };
    // Grid columns are counted from 0 here; only columns 0..2 can hold anything on three vertices.
    for (const Pause& p : pauses) {
        const Scene& s = r.seek(p.k);
        QStringList queue;
        QStringList marks;
        for (int c = 0; c < 3; ++c) {
            queue << BreadthFirst::queueCell(s, c, 1);
            marks << BreadthFirst::queueCell(s, c, 2);
        }
        EXPECT_EQ(queue, p.queue) << p.k;
        EXPECT_EQ(marks, p.marks) << p.k;
        EXPECT_EQ(vertexColours(s), p.colours) << p.k;
        EXPECT_EQ(seenLetters(s), p.seen) << p.k;
        EXPECT_EQ(BreadthFirst::loopCaption(s), p.loop) << p.k;
        // No pause checked here carries edge colours.
        EXPECT_FALSE(s.hasEdges());
    }
    // After the three vertices are taken, the head is one past the tail, 4 against 3. The vertex
    // queued third is 3.
    const Scene& end = r.seek(r.endPosition());
    EXPECT_EQ(BreadthFirst::qtail(end), 3);
    EXPECT_EQ(BreadthFirst::qhead(end), 4);
    EXPECT_EQ(BreadthFirst::queue(end, 3), 3);
}

// A run starts from what the displays show: the depth-first edge colours and the breadth-first
// queue grid of an earlier run stay until the run changes them, the output and the loop
// variable until the run writes them.
TEST(WalkQuirks, ASecondRunStartsFromWhatTheFirstLeftShown)
{
    // Shows that a run started with record instead of opening begins from whatever scene it is
    // handed.
    const ::graph::Graph g = makeGraph(3, false, {{1, 2}, {2, 3}});
    DepthFirst dfs;
    Recording first = recordFresh(dfs, g, 2);
    // Held by value; it is the display the second run starts from.
    const Scene afterFirst = first.seek(first.endPosition());
    ASSERT_EQ(afterFirst.edgeColour(2, 3), colors::edgePath);
    // Because afterFirst is passed instead of an opening, the edge colours of the first run are
    // not reset.
    Recording second = dfs.record(g, 1, afterFirst);
    std::vector<walk::Color> edge23;
    for (int k = 0; k <= 3; ++k)
        edge23.push_back(second.seek(k).edgeColour(2, 3));
    EXPECT_EQ(second.seek(3).line(), 6);
    EXPECT_EQ(edge23,
              (std::vector<walk::Color>{colors::edgePath, colors::edgePath, colors::edgePath, colors::edgeIdle}));
    // The output is already rewritten at position 0, unlike the edge colours.
    EXPECT_EQ(DepthFirst::output(second.seek(0)), QStringLiteral(" _"));

    // At position 0 of the second run from 3, the grid still shows the first run's cells: 2 in
    // column 0 and a mark in column 2. The vertex colours are already white. By position 1, column
    // 0 holds 3 and column 1 is empty.
    BreadthFirst bfs;
    Recording bfsFirst = recordFresh(bfs, g, 2);
    const Scene bfsAfter = bfsFirst.seek(bfsFirst.endPosition());
    Recording bfsSecond = bfs.record(g, 3, bfsAfter);
    const Scene& atLine3 = bfsSecond.seek(0);
    EXPECT_EQ(BreadthFirst::queueCell(atLine3, 0, 1), QStringLiteral("2"));
    EXPECT_EQ(BreadthFirst::queueCell(atLine3, 2, 2), QStringLiteral("V"));
    EXPECT_EQ(vertexColours(atLine3), (std::vector<walk::Color>{W, W, W}));
    EXPECT_EQ(BreadthFirst::queueCell(bfsSecond.seek(1), 0, 1), QStringLiteral("3"));
    EXPECT_EQ(BreadthFirst::queueCell(bfsSecond.seek(1), 1, 1), QString());
}

// The opening resets the graph's colours, the visited array, the stack and the queue, and keeps
// the highlighted line, the output and the loop variable.
TEST(WalkQuirks, OpeningKeepsWhatTheWindowKeeps)
{
    // two has a different vertex count, so the reopened scene must be sized by the new graph
    // rather than the old one.
    const ::graph::Graph g = makeGraph(3, false, {{1, 2}, {2, 3}});
    const ::graph::Graph two = makeGraph(2, true, {{2, 1}});
    DepthFirst dfs;
    const Scene fresh = dfs.opening(g, Scene());
    EXPECT_EQ(fresh.line(), 0);
    EXPECT_EQ(DepthFirst::output(fresh), QStringLiteral(" _"));
    Recording r = recordFresh(dfs, g, 1);
    const Scene reopened = dfs.opening(two, r.seek(13));
    EXPECT_EQ(reopened.line(), 3);
    EXPECT_EQ(DepthFirst::output(reopened), QStringLiteral(" 1 2 _"));
    EXPECT_TRUE(DepthFirst::stackLines(reopened).isEmpty());
    // Colours and visited letters follow two: two white vertices, "FF", and its one edge idle.
    EXPECT_EQ(reopened.edgeColour(2, 1), colors::edgeIdle);
    EXPECT_EQ(vertexColours(reopened), (std::vector<walk::Color>{W, W}));
    EXPECT_EQ(seenLetters(reopened), QStringLiteral("FF"));

    BreadthFirst bfs;
    // A fresh breadth-first opening shows the caption with no number. A reopening keeps the number
    // left by the run, 3.
    EXPECT_EQ(BreadthFirst::loopCaption(bfs.opening(g, Scene())), QStringLiteral("   i:"));
    Recording b = recordFresh(bfs, g, 1);
    const Scene bfsReopened = bfs.opening(two, b.seek(b.endPosition()));
    EXPECT_EQ(BreadthFirst::loopCaption(bfsReopened), QStringLiteral("   i: 3"));
    EXPECT_EQ(BreadthFirst::queueCell(bfsReopened, 0, 1), QString());
    EXPECT_EQ(BreadthFirst::queueCell(bfsReopened, 1, 2), QString());
    // The end scene's line -1 survives the opening too.
    EXPECT_EQ(bfsReopened.line(), -1);
}

// Starts 0, 4 and -1 all lie outside 1..3, and each walk must throw toolkit::Error naming the
// number.
TEST(WalkRecording, AStartVertexOutsideTheGraphIsRefused)
{
    const ::graph::Graph g = makeGraph(3, false, {{1, 2}});
    DepthFirst dfs;
    BreadthFirst bfs;
    for (const walk::Walk* w : {static_cast<const walk::Walk*>(&dfs), static_cast<const walk::Walk*>(&bfs)})
        for (int start : {0, 4, -1}) {
            // ADD_FAILURE rather than FAIL, so the remaining walks and starts are still tried
            // after one is taken.
            try {
                recordFresh(*w, g, start);
                ADD_FAILURE() << "start " << start << " was taken";
            } catch (const toolkit::Error& e) {
                EXPECT_TRUE(e.message().contains(QString::number(start))) << e.message().toStdString();
            }
        }
}

// Chains and complete graphs of 100 vertices: the deepest recursion and the fullest queue.
TEST(WalkRecording, HundredVertices)
{
    ::graph::Graph chain = makeGraph(100, true, {});
    // The chain 1 -> 2 -> ... -> 100 is written straight into the matrix, giving the deepest
    // recursion possible on 100 vertices.
    for (int v = 1; v < 100; ++v)
        chain.matrix[std::size_t(v)][std::size_t(v + 1)] = 1;
    DepthFirst dfs;
    Recording r = recordFresh(dfs, chain, 1);
    // Only a strictly greater depth replaces deepest, so deepestAt is the first position reaching
    // the maximum.
    int deepest = 0;
    int deepestAt = -1;
    for (int k = 0; k < r.pauseCount(); ++k)
        if (DepthFirst::depth(r.seek(k)) > deepest) {
            deepest = DepthFirst::depth(r.scene());
            deepestAt = k;
        }
    // All 100 frames are on the stack at once. The top line is indented 99 spaces and has not yet
    // looked at any neighbour (i:0).
    EXPECT_EQ(deepest, 100);
    EXPECT_EQ(DepthFirst::stackLines(r.seek(deepestAt)).back(),
              QString(99, QLatin1Char(' ')) + QStringLiteral("100. Bejár_Mélységben(100) i:0"));
    // Every vertex of the chain is written to the output.
    EXPECT_EQ(DepthFirst::outcount(r.seek(r.endPosition())), 100);

    BreadthFirst bfs;
    // From 5 on the complete graph every other vertex is queued. The queue reaches 100 entries,
    // starting with 5 and ending with 100 in column 99, and its loop caption ends at 100.
    Recording q = recordFresh(bfs, complete(100), 5);
    const Scene& end = q.seek(q.endPosition());
    EXPECT_EQ(BreadthFirst::qtail(end), 100);
    EXPECT_EQ(BreadthFirst::queueCell(end, 0, 1), QStringLiteral("5"));
    EXPECT_EQ(BreadthFirst::queueCell(end, 99, 1), QStringLiteral("100"));
    EXPECT_EQ(BreadthFirst::queueCell(end, 99, 2), QStringLiteral("V"));
    EXPECT_EQ(BreadthFirst::loopCaption(end), QStringLiteral("   i: 100"));
}

// A complete directed graph of 100 vertices gives some ten thousand pauses; the recording keeps
// the changes, not ten thousand whole scenes.
TEST(WalkRecording, ACompleteGraphOf100StaysSmall)
{
    // Checks both walks on complete(100), where each run exceeds ten thousand pauses.
    DepthFirst dfs;
    BreadthFirst bfs;
    for (const walk::Walk* w : {static_cast<const walk::Walk*>(&dfs), static_cast<const walk::Walk*>(&bfs)}) {
        Recording r = recordFresh(*w, complete(100), 1);
        EXPECT_GT(r.pauseCount(), 10000);
        // 32 << 20 bytes is 32 MiB, an absolute bound on the recording.
        EXPECT_LT(r.bytes(), std::size_t(32) << 20);
        // Whole scenes alone would take this much.
        std::size_t sceneBytes = r.scene().values().size() * sizeof(std::int32_t);
        for (const QString& text : r.scene().texts())
            sceneBytes += sizeof(QString) + std::size_t(text.size()) * sizeof(QChar);
        // The recording must stay under a twentieth of storing every scene whole. For example, a
        // 20 000-byte scene over 10 000 pauses allows 10 000 000 bytes.
        EXPECT_LT(r.bytes(), sceneBytes * std::size_t(r.pauseCount()) / 20);
    }
}

// Any route to a position gives the scene that stepping forward from the start gives.
TEST(WalkRecording, EveryRouteReachesTheSameScene)
{
    // A fixed seed makes every round repeat exactly, so a failure can be reproduced.
    std::mt19937 rng(20240611);
    DepthFirst dfs;
    BreadthFirst bfs;
    for (int round = 0; round < 40; ++round) {
        // The first 30 rounds use up to 9 vertices, and the last 10 use up to 40.
        const ::graph::Graph g = randomGraph(rng, round < 30 ? 9 : 40);
        // Odd rounds walk depth-first and even rounds breadth-first, giving 20 each.
        const walk::Walk& w = round % 2 ? static_cast<const walk::Walk&>(dfs) : bfs;
        // The start is drawn from 1..count, so it always lies in the graph.
        std::uniform_int_distribution<int> vertex(1, g.count);
        Recording r = recordFresh(w, g, vertex(rng));
        expectEveryRouteTheSame(r, rng, "round " + std::to_string(round));
    }
}
