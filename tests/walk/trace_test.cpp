// The printable trace: its lines for a sample graph, and the messages for bad input.
#include "common/support.h"
#include "toolkit/error.h"
#include "walk/trace.h"
#include "walk_support.h"

#include <QDir>
#include <gtest/gtest.h>

using testing_support::WorkDir;

namespace {

// The lines of a trace after its heading of four "# " lines.
QStringList traceLines(const QByteArray& bytes)
{
    // The text ends with a line end, so splitting leaves an empty last element; the next line
    // removes it and checks that it is empty.
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.takeLast(), QString()); // every line ends with a line end
    // Drops the four heading lines, each of which must start with "# ".
    for (int k = 0; k < 4 && !lines.isEmpty(); ++k)
        EXPECT_TRUE(lines.takeFirst().startsWith(QStringLiteral("# ")));
    return lines;
}

} // namespace

TEST(Trace, DepthFirstOnThePath)
{
    WorkDir dir;
    // traceOfFile reads the graph by file name, so the graph is written to a file first.
    test_graphs::writeGraphFile(QStringLiteral("p.grf"), walk_support::makeGraph(3, false, {{1, 2}, {2, 3}}));
    const QStringList lines =
        traceLines(walk::traceOfFile(QStringLiteral("dfs"), QStringLiteral("p.grf"), QStringLiteral("1")));
    // Each body line has seven tab-separated columns: the step number, the listing line, the
    // listing text, the call stack, an empty column here, a seen flag per vertex, and the visit
    // order (as in "1 2 _"). The path 1-2-3 gives 23 steps.
    ASSERT_EQ(lines.size(), 23);
    EXPECT_EQ(lines[0], QStringLiteral("1\t3\t     Láttam[Szögpont]:=true;\t1. Bejár_Mélységben(1) i:0\t\tFFF\t_"));
    EXPECT_EQ(lines[2],
              QStringLiteral("3\t5\t     for i:=1 to Szögpontszám do\t1. Bejár_Mélységben(1) i:0\t\tTFF\t1 _"));
    // Step 14 shows three nested calls joined by " | ", each with its own loop variable i.
    EXPECT_EQ(lines[13], QStringLiteral("14\t3\t     Láttam[Szögpont]:=true;\t1. Bejár_Mélységben(1) i:2 | "
                                        "2. Bejár_Mélységben(2) i:3 | 3. Bejár_Mélységben(3) i:0\t\tTTF\t1 2 _"));
    EXPECT_EQ(lines[22], QStringLiteral("23\t8\tend;\t\t\tTTT\t1 2 3 _"));
    for (const QString& line : lines)
        EXPECT_EQ(line.count(QLatin1Char('\t')), 6) << line.toStdString();
}

TEST(Trace, BreadthFirstOnThePath)
{
    WorkDir dir;
    test_graphs::writeGraphFile(QStringLiteral("p.grf"), walk_support::makeGraph(3, false, {{1, 2}, {2, 3}}));
    const QStringList lines =
        traceLines(walk::traceOfFile(QStringLiteral("bfs"), QStringLiteral("p.grf"), QStringLiteral("1")));
    ASSERT_EQ(lines.size(), 26);
    // For breadth-first the call-stack column of the first step is empty, the loop variable gets a
    // column of its own, and the last column stays empty.
    EXPECT_EQ(lines[0], QStringLiteral("1\t3\t     Push(Szögpont); Láttam[Szögpont]:=true;\t\ti: 0\tFFF\t"));
    EXPECT_EQ(lines[3], QStringLiteral("4\t6\t        for i:=1 to Szögpontszám do\t1 V | - K\ti: 0\tTFF\t"));
    EXPECT_EQ(lines[17], QStringLiteral("18\t9\t                 Láttam[i]:=true\t1 | 2 | 3 V\ti: 3\tTTF\t"));
    EXPECT_EQ(lines[25], QStringLiteral("26\t11\t     until a_sor_ures();\t1 | 2 | 3 V\ti: 3\tTTT\t"));
}

// A shortest-path trace ends with the result: for Dijkstra the distances and the predecessors
// (0 none), for Floyd-Warshall one line of distances per vertex; "∞" where there is no path.
TEST(Trace, ShortestPathsEndWithTheResult)
{
    WorkDir dir;
    test_graphs::writeGraphFile(QStringLiteral("g.grf"),
                                walk_support::makeGraph(4, true, {{1, 2, 4}, {1, 3, 1}, {3, 2, 2}, {4, 1, 1}}, true));
    const QStringList dijkstra =
        traceLines(walk::traceOfFile(QStringLiteral("dijkstra"), QStringLiteral("g.grf"), QStringLiteral("1")));
    ASSERT_GT(dijkstra.size(), 2);
    EXPECT_EQ(dijkstra[dijkstra.size() - 2], QStringLiteral("távolság\t0\t3\t1\t∞"));
    EXPECT_EQ(dijkstra.back(), QStringLiteral("előző\t0\t3\t1\t0"));
    EXPECT_EQ(dijkstra[0], QStringLiteral("1\t3\t     for v:=1 to Szögpontszám do Távolság[v]:=∞;\t"
                                          "Távolság: - - - - | Előző: - - - -\tu: 0, v: 0\tFFFF\t"));
    EXPECT_EQ(dijkstra[6], QStringLiteral("7\t9\t          if u<>0 then begin\tTávolság: 0 ∞ ∞ ∞ | Előző: 0 0 0 0\t"
                                          "u: 1, v: 0\tFFFF\t1"));
    // Every step line has six tabs; only the two result lines are excluded.
    for (qsizetype k = 0; k < dijkstra.size() - 2; ++k)
        EXPECT_EQ(dijkstra[k].count(QLatin1Char('\t')), 6) << dijkstra[k].toStdString();

    // Floyd-Warshall takes any integer for the start vertex and ignores it.
    const QByteArray floydBytes =
        walk::traceOfFile(QStringLiteral("floyd"), QStringLiteral("g.grf"), QStringLiteral("1"));
    for (const char* start : {"0", "-7", "99"})
        EXPECT_EQ(walk::traceOfFile(QStringLiteral("floyd"), QStringLiteral("g.grf"), QString::fromUtf8(start)),
                  floydBytes);
    const QStringList floyd = traceLines(floydBytes);
    ASSERT_GT(floyd.size(), 4);
    // Row 4 comes through edge 4->1 (weight 1): D[4,2] = 1 + 3 = 4 and D[4,3] = 1 + 1 = 2.
    EXPECT_EQ(floyd.mid(floyd.size() - 4), (QStringList{"távolság 1\t0\t3\t1\t∞", "távolság 2\t∞\t0\t∞\t∞",
                                                        "távolság 3\t∞\t2\t0\t∞", "távolság 4\t1\t4\t2\t0"}));
    EXPECT_EQ(floyd[0], QStringLiteral("1\t3\t     Kezdőértékek();\t\tk: 0, i: 0, j: 0\t\t"));
    EXPECT_EQ(floyd[1], QStringLiteral("2\t4\t     for k:=1 to Szögpontszám do\t\tk: 1, i: 0, j: 0\t\t"));
    // The first update happens at k = 1, i = 4, j = 2. Edge 4->1 is the only way into 1, and
    // D[4,1] + D[1,2] = 1 + 4 = 5 < ∞. The step is shown while D[4,2] still holds ∞.
    EXPECT_EQ(floyd[2], QStringLiteral("3\t8\t                         D[i,j]:=D[i,k]+D[k,j];\tD[4,2]=∞ Előző[4,2]=0\t"
                                       "k: 1, i: 4, j: 2\t\t"));
}

// A run stopped by a negative cycle gives the steps up to the stop and no result lines: Floyd-
// Warshall's at the update that finds it, Dijkstra's (warned of the negative edge, and run) to
// its end, where Bellman-Ford's distances show the cycle.
TEST(Trace, RefusedRunsGiveNoResult)
{
    WorkDir dir;
    test_graphs::writeGraphFile(QStringLiteral("n.grf"),
                                walk_support::makeGraph(3, true, {{1, 2, 2}, {2, 3, -3}, {3, 2, 1}}, true));
    try {
        QString warning;
        walk::traceOfFile(QStringLiteral("dijkstra"), QStringLiteral("n.grf"), QStringLiteral("1"), &warning);
        ADD_FAILURE() << "no refusal";
    } catch (const walk::Refused& e) {
        EXPECT_TRUE(e.message().startsWith(
            QStringLiteral("Az 1. szögpontból negatív hosszúságú kör érhető el: 2 → 3 → 2 (hossza -2).")))
            << e.message().toStdString();
        const QStringList steps = traceLines(e.steps);
        ASSERT_FALSE(steps.isEmpty());
        EXPECT_TRUE(steps.back().startsWith(QStringLiteral("%1\t18\t").arg(steps.size())))
            << steps.back().toStdString();
        for (const QString& line : steps)
            EXPECT_FALSE(line.startsWith(QStringLiteral("távolság")) || line.startsWith(QStringLiteral("hibás")))
                << line.toStdString();
    }
    try {
        walk::traceOfFile(QStringLiteral("floyd"), QStringLiteral("n.grf"), QStringLiteral("1"));
        ADD_FAILURE() << "no refusal";
    } catch (const walk::Refused& e) {
        EXPECT_TRUE(
            e.message().startsWith(QStringLiteral("A gráfban negatív hosszúságú kör van, amely a 3. szögponton")))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("A kör: 2 → 3 → 2."))) << e.message().toStdString();
        // k = 1 and k = 2 pass; at k = 2 the update of D[3,3] to -2 stops the run.
        const QStringList steps = traceLines(e.steps);
        ASSERT_FALSE(steps.isEmpty());
        EXPECT_TRUE(steps.back().startsWith(QStringLiteral("%1\t10\t").arg(steps.size())))
            << steps.back().toStdString();
        EXPECT_TRUE(steps.back().contains(QStringLiteral("D[3,3]=-2"))) << steps.back().toStdString();
        for (const QString& line : steps)
            EXPECT_FALSE(line.startsWith(QStringLiteral("távolság"))) << line.toStdString();
    }
}

// Dijkstra's algorithm on a negative edge without a negative cycle: the warning, the steps, the
// result and a line of the vertices whose distance is wrong (none, when it happened to be right).
TEST(Trace, DijkstraOnANegativeEdge)
{
    WorkDir dir;
    // From 1, Dijkstra settles 2 at distance 2 before 3 at 3, so the cheaper path 1->3->2 of
    // length 1 is never used. 4 then gets 3 instead of 2, and the line starting "hibás" names 2
    // and 4.
    test_graphs::writeGraphFile(QStringLiteral("w.grf"),
                                walk_support::makeGraph(4, true, {{1, 2, 2}, {1, 3, 3}, {3, 2, -2}, {2, 4, 1}}, true));
    QString warning;
    const QStringList wrong = traceLines(
        walk::traceOfFile(QStringLiteral("dijkstra"), QStringLiteral("w.grf"), QStringLiteral("1"), &warning));
    EXPECT_EQ(warning,
              QStringLiteral("Negatív súlyú él van a gráfban: a Dijkstra-algoritmus itt hibás eredményt adhat."));
    ASSERT_GT(wrong.size(), 3);
    EXPECT_EQ(wrong.mid(wrong.size() - 3), (QStringList{"távolság\t0\t2\t3\t3", "előző\t0\t1\t1\t2", "hibás\t2\t4"}));
    const QStringList right = traceLines(
        walk::traceOfFile(QStringLiteral("dijkstra"), QStringLiteral("w.grf"), QStringLiteral("3"), &warning));
    EXPECT_FALSE(warning.isEmpty());
    EXPECT_EQ(right.mid(right.size() - 3), (QStringList{"távolság\t∞\t-2\t0\t-1", "előző\t0\t3\t0\t2", "hibás"}));
}

// The new walks' traces on small graphs: their columns and their result lines.
TEST(Trace, SpanningTreesBellmanFordAndTheTopologicalOrder)
{
    WorkDir dir;
    // 1 - 2 (4), 1 - 3 (1), 2 - 3 (2), 3 - 4 (5), 2 - 4 (1); 5 alone.
    test_graphs::writeGraphFile(QStringLiteral("u.grf"),
                                walk_support::makeGraph(5, false,
                                                        {{1, 2, 4}, {1, 3, 1}, {2, 3, 2}, {3, 4, 5}, {2, 4, 1}}, true));
    // The warning is preset to "-" so the test can see that the trace call clears it.
    QString warning = QStringLiteral("-");
    const QStringList prim =
        traceLines(walk::traceOfFile(QStringLiteral("prim"), QStringLiteral("u.grf"), QStringLiteral("1"), &warning));
    EXPECT_TRUE(warning.isEmpty());
    ASSERT_GT(prim.size(), 3);
    EXPECT_EQ(prim[0], QStringLiteral("1\t3\t     for v:=1 to Szögpontszám do Kulcs[v]:=∞;\t"
                                      "Kulcs: - - - - - | Szülő: - - - - -\tu: 0, v: 0\tFFFFF\t"));
    // Prim from 1 takes 1-3 (1), 2-3 (2) and 2-4 (1), weight 4. Vertex 5 has no edges and is
    // listed as left out.
    EXPECT_EQ(prim.mid(prim.size() - 3), (QStringList{"fa\t1-3\t2-3\t2-4", "súly\t4", "kimaradt\t5"}));
    // The line before the three result lines is the last step, so its number is its index plus
    // one, that is size - 3.
    EXPECT_EQ(prim[prim.size() - 4], QStringLiteral("%1\t19\t     until u=0;\tKulcs: 0 2 1 1 ∞ | Szülő: 0 3 1 2 0\t"
                                                    "u: 0, v: 5\tTTTTF\t1 1-3 2-3 2-4")
                                         .arg(prim.size() - 3));

    // Kruskal takes any integer for the start vertex and ignores it.
    const QByteArray kruskalBytes =
        walk::traceOfFile(QStringLiteral("kruskal"), QStringLiteral("u.grf"), QStringLiteral("0"));
    EXPECT_EQ(walk::traceOfFile(QStringLiteral("kruskal"), QStringLiteral("u.grf"), QStringLiteral("-9")),
              kruskalBytes);
    const QStringList kruskal = traceLines(kruskalBytes);
    ASSERT_GT(kruskal.size(), 2);
    // Kruskal takes edges by weight, 1-3 and 2-4 (1 each) before 2-3 (2). 1-2 (4) and 3-4 (5)
    // would each close a cycle.
    EXPECT_EQ(kruskal.mid(kruskal.size() - 2), (QStringList{"fa\t1-3\t2-4\t2-3", "súly\t4"}));
    EXPECT_EQ(kruskal[2], QStringLiteral("3\t5\t     for i:=1 to Élszám do begin\t{1} {2} {3} {4} {5}\t"
                                         "i: 0, u: 0, v: 0\t\t"));
    // The last step rejects 3-4 at i = 5, when 1..4 already form one set. Its number is size - 2,
    // one more than its index.
    EXPECT_EQ(kruskal[kruskal.size() - 3],
              QStringLiteral("%1\t11\t               Elvet(u,v)\t{1, 2, 3, 4} {5}\ti: 5, u: 3, v: 4\tA 3-4 él két "
                             "vége ugyanabban a halmazban van ({1, 2, 3, 4}): az él kört zárna, ezért kimarad.\t"
                             "1-3 2-4 2-3")
                  .arg(kruskal.size() - 2));

    // 1 -> 3, 2 -> 3, 3 -> 4, 2 -> 5, 5 -> 4.
    test_graphs::writeGraphFile(QStringLiteral("d.grf"),
                                walk_support::makeGraph(5, true, {{1, 3}, {2, 3}, {3, 4}, {2, 5}, {5, 4}}));
    const QStringList topo =
        traceLines(walk::traceOfFile(QStringLiteral("topo"), QStringLiteral("d.grf"), QStringLiteral("7")));
    ASSERT_GT(topo.size(), 2);
    EXPECT_EQ(topo.back(), QStringLiteral("sorrend\t1\t2\t3\t5\t4"));
    EXPECT_EQ(topo[1], QStringLiteral("2\t4\t     for v:=1 to Szögpontszám do\tBefok: 0 0 2 2 1 | Sor: \t"
                                      "u: 0, v: 0\tFFFFF\t"));
    for (qsizetype k = 0; k < topo.size() - 1; ++k)
        EXPECT_EQ(topo[k].count(QLatin1Char('\t')), 6) << topo[k].toStdString();

    const QStringList bellmanFord =
        traceLines(walk::traceOfFile(QStringLiteral("bellman-ford"), QStringLiteral("d.grf"), QStringLiteral("2")));
    ASSERT_GT(bellmanFord.size(), 2);
    EXPECT_EQ(bellmanFord.mid(bellmanFord.size() - 2),
              (QStringList{"távolság\t∞\t0\t1\t2\t1", "előző\t0\t0\t2\t3\t2"}));
}

// Floyd-Warshall with every comparison pauses at each of the n³ comparisons besides the updates.
TEST(Trace, FloydWithEveryComparison)
{
    WorkDir dir;
    test_graphs::writeGraphFile(QStringLiteral("p.grf"), walk_support::makeGraph(3, false, {{1, 2}, {2, 3}}));
    const QStringList all =
        traceLines(walk::traceOfFile(QStringLiteral("floyd-all"), QStringLiteral("p.grf"), QStringLiteral("1")));
    const QStringList updates =
        traceLines(walk::traceOfFile(QStringLiteral("floyd"), QStringLiteral("p.grf"), QStringLiteral("1")));
    // On three vertices the comparison-by-comparison trace adds 3³ = 27 steps, while the result
    // lines stay the same.
    ASSERT_EQ(all.size(), updates.size() + 27);
    EXPECT_EQ(all.mid(all.size() - 3), updates.mid(updates.size() - 3));
    EXPECT_EQ(all[2], QStringLiteral("3\t7\t                    if D[i,k]+D[k,j]<D[i,j] then begin\t"
                                     "D[1,1]=0 Előző[1,1]=0\tk: 1, i: 1, j: 1\t\t"));
}

// The walks refused on a graph give no steps; a cycle stops the topological order, with the
// steps made until then.
TEST(Trace, NewWalksRefuseWithAMessage)
{
    WorkDir dir;
    test_graphs::writeGraphFile(QStringLiteral("d.grf"),
                                walk_support::makeGraph(4, true, {{1, 2}, {2, 3}, {3, 2}, {4, 1}}));
    // The directed graph holds the cycle 2 -> 3 -> 2 and the undirected graph a single edge, so
    // each walk below meets the kind of graph it refuses.
    test_graphs::writeGraphFile(QStringLiteral("u.grf"), walk_support::makeGraph(3, false, {{1, 2}}));
    struct Refusal {
        const char* walk;
        const char* file;
        const char* message; // its start
        bool steps;
    };
    const Refusal refusals[] = {
        {"prim", "d.grf", "A Prim-algoritmus irányítatlan gráf feszítőfáját keresi, ez a gráf viszont irányított.",
         false},
        {"kruskal", "d.grf",
         "A Kruskal-algoritmus irányítatlan gráf feszítőfáját keresi, ez a gráf viszont irányított.", false},
        {"topo", "u.grf", "Topologikus sorrendje csak irányított gráfnak van, ez a gráf viszont irányítatlan.", false},
        {"topo", "d.grf",
         "A gráfban irányított kör van, ezért nincs topologikus sorrendje: a 2, 3 szögpont nem kerülhetett sorra, "
         "mert mindegyikbe vezet él a többi közül. Egy kör köztük: 2 → 3 → 2.",
         true},
    };
    for (const Refusal& c : refusals) {
        try {
            walk::traceOfFile(QString::fromUtf8(c.walk), QString::fromUtf8(c.file), QStringLiteral("1"));
            ADD_FAILURE() << c.walk << " " << c.file << ": no refusal";
        } catch (const walk::Refused& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
            // Only the cycle refusal carries steps, and no refusal carries the "sorrend" result
            // line.
            EXPECT_EQ(!e.steps.isEmpty(), c.steps) << c.walk;
            EXPECT_FALSE(e.steps.contains("sorrend\t")) << c.walk;
        }
    }
}

// One bad input: the test name, the walk, the file, the start as text, and a part the error
// message must contain.
struct BadTrace {
    const char* name;
    const char* walk;
    const char* file;
    const char* start;
    const char* expected; // a part of the message
};

class TraceRefused : public ::testing::TestWithParam<BadTrace> {};

TEST_P(TraceRefused, WithAMessage)
{
    const BadTrace& c = GetParam();
    WorkDir dir;
    test_graphs::writeGraphFile(QStringLiteral("p.grf"), walk_support::makeGraph(3, false, {{1, 2}}));
    // A folder named "mappa" exists so that the Folder case passes a directory as the graph file.
    QDir().mkdir(QStringLiteral("mappa"));
    try {
        walk::traceOfFile(QString::fromUtf8(c.walk), QString::fromUtf8(c.file), QString::fromUtf8(c.start));
        ADD_FAILURE() << "no error";
    } catch (const toolkit::Error& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.expected))) << e.message().toStdString();
        // The message must contain the expected Hungarian part and never the English phrase "No
        // such".
        EXPECT_FALSE(e.message().contains(QStringLiteral("No such"))) << e.message().toStdString();
    }
}

// p.grf has three vertices, so both 0 and 4 are out of range. Floyd and topo ignore the start
// value but still refuse one that is not a number.
INSTANTIATE_TEST_SUITE_P(
    Inputs, TraceRefused,
    ::testing::Values(BadTrace{"UnknownWalk", "astar", "p.grf", "1", "Ismeretlen bejárás: „astar”"},
                      BadTrace{"MissingFile", "dfs", "nincs.grf", "1",
                               "„nincs.grf” fájl nem nyitható meg olvasásra: a fájl nem létezik"},
                      BadTrace{"Folder", "bfs", "mappa", "1", "ez a név egy mappáé"},
                      BadTrace{"StartZero", "dfs", "p.grf", "0", "a kezdő szögpont 1 és 3 közötti szám lehet"},
                      BadTrace{"StartTooLarge", "bfs", "p.grf", "4", "A 4 nem szögpontja a gráfnak"},
                      BadTrace{"StartNotANumber", "dfs", "p.grf", "egy", "„egy”"},
                      BadTrace{"DijkstraStartTooLarge", "dijkstra", "p.grf", "4", "A 4 nem szögpontja a gráfnak"},
                      BadTrace{"FloydStartNotANumber", "floyd", "p.grf", "x", "„x”"},
                      BadTrace{"TopoStartNotANumber", "topo", "p.grf", "x", "„x”"},
                      BadTrace{"PrimStartTooLarge", "prim", "p.grf", "4", "A 4 nem szögpontja a gráfnak"}),
    [](const auto& info) { return std::string(info.param.name); });
