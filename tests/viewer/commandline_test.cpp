// `bejaro --trace`: the program itself, run without a display, writes the trace or a message.
#include "common/support.h"
#include "walk/trace.h"
#include "walk_test_support.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using testing_support::WorkDir;

namespace {

struct Outcome {
    int status;
    QByteArray out;
    QString err;
};

Outcome runBejaro(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(BEJARO_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

struct Case {
    const char* name;
    QStringList arguments;
    int status;
    const char* error; // a part of the message on standard error; none when it succeeds
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class TraceCommand : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(TraceCommand, WritesTheTraceOrAMessage)
{
    const Case& c = GetParam();
    WorkDir dir;
    walk_test::writeGraph(QStringLiteral("p.grf"), 3, false, {{1, 2}, {2, 3}});
    const Outcome o = runBejaro(c.arguments);
    EXPECT_EQ(o.status, c.status) << o.err.toStdString();
    if (c.status == 0) {
        EXPECT_EQ(o.out, walk::traceOfFile(c.arguments[1], c.arguments[2], c.arguments[3]));
        EXPECT_FALSE(o.out.isEmpty());
        EXPECT_TRUE(o.err.isEmpty()) << o.err.toStdString();
    } else {
        EXPECT_TRUE(o.out.isEmpty());
        EXPECT_TRUE(o.err.contains(QString::fromUtf8(c.error))) << o.err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, TraceCommand,
    ::testing::Values(
        Case{"DepthFirst", {"--trace", "dfs", "p.grf", "1"}, 0, ""},
        Case{"BreadthFirst", {"--trace", "bfs", "p.grf", "2"}, 0, ""},
        Case{"Dijkstra", {"--trace", "dijkstra", "p.grf", "3"}, 0, ""},
        Case{"FloydWarshall", {"--trace", "floyd", "p.grf", "0"}, 0, ""},
        Case{"FloydEveryComparison", {"--trace", "floyd-all", "p.grf", "0"}, 0, ""},
        Case{"BellmanFord", {"--trace", "bellman-ford", "p.grf", "2"}, 0, ""},
        Case{"Prim", {"--trace", "prim", "p.grf", "3"}, 0, ""},
        Case{"Kruskal", {"--trace", "kruskal", "p.grf", "0"}, 0, ""},
        Case{"UnknownWalk", {"--trace", "astar", "p.grf", "1"}, 2, "Ismeretlen bejárás: „astar”"},
        Case{"MissingFile", {"--trace", "dfs", "nincs.grf", "1"}, 2, "„nincs.grf” fájl nem nyitható meg"},
        Case{"StartOutOfRange", {"--trace", "bfs", "p.grf", "9"}, 2, "A(z) 9 nem szögpontja a gráfnak"},
        Case{"PrimStartOutOfRange", {"--trace", "prim", "p.grf", "0"}, 2, "A(z) 0 nem szögpontja a gráfnak"},
        Case{"TopoStartNotANumber", {"--trace", "topo", "p.grf", "x"}, 2, "„x”"},
        Case{"TopoOnAnUndirectedGraph",
             {"--trace", "topo", "p.grf", "1"},
             3,
             "Topologikus sorrendje csak irányított gráfnak van"},
        Case{"TooFewArguments", {"--trace", "dfs", "p.grf"}, 2, "Használat: bejaro --trace"}),
    [](const auto& info) { return std::string(info.param.name); });

// Dijkstra's run on a negative edge is warned of on standard error and made; a negative cycle that
// can be reached from the start stops it with status 3, the steps on standard output but no
// result. A negative cycle stops Floyd-Warshall's run the same way, at the update that finds it.
TEST(TraceCommandRefused, NegativeEdgeAndNegativeCycle)
{
    WorkDir dir;
    walk_test::writeGraph(QStringLiteral("n.grf"), 3, true, {{1, 2, 2}, {2, 3, -3}, {3, 2, 1}}, true);
    const QString warning =
        QStringLiteral("Negatív súlyú él van a gráfban: a Dijkstra-algoritmus itt hibás eredményt adhat.\n");
    const Outcome dijkstra = runBejaro({"--trace", "dijkstra", "n.grf", "1"});
    EXPECT_EQ(dijkstra.status, 3);
    EXPECT_FALSE(dijkstra.out.isEmpty());
    EXPECT_FALSE(dijkstra.out.contains("távolság"));
    EXPECT_TRUE(dijkstra.err.startsWith(
        warning + QStringLiteral("A(z) 1. szögpontból negatív hosszúságú kör érhető el: 2 → 3 → 2 (hossza -2).")))
        << dijkstra.err.toStdString();

    const Outcome floyd = runBejaro({"--trace", "floyd", "n.grf", "1"});
    EXPECT_EQ(floyd.status, 3);
    EXPECT_TRUE(floyd.err.startsWith(QStringLiteral("A gráfban negatív hosszúságú kör van, amely a(z) 3. szögponton")))
        << floyd.err.toStdString();
    try {
        walk::traceOfFile(QStringLiteral("floyd"), QStringLiteral("n.grf"), QStringLiteral("1"));
        ADD_FAILURE() << "no refusal";
    } catch (const walk::Refused& e) {
        EXPECT_EQ(floyd.out, e.steps);
    }
    EXPECT_FALSE(floyd.out.isEmpty());
    EXPECT_FALSE(floyd.out.contains("távolság"));

    // Without a cycle: status 0, the result with the vertices whose distance is wrong.
    walk_test::writeGraph(QStringLiteral("w.grf"), 4, true, {{1, 2, 2}, {1, 3, 3}, {3, 2, -2}, {2, 4, 1}}, true);
    const Outcome wrong = runBejaro({"--trace", "dijkstra", "w.grf", "1"});
    EXPECT_EQ(wrong.status, 0);
    EXPECT_EQ(wrong.err, warning);
    EXPECT_TRUE(wrong.out.endsWith("távolság\t0\t2\t3\t3\nelőző\t0\t1\t1\t2\nhibás\t2\t4\n"))
        << wrong.out.toStdString();
    EXPECT_EQ(wrong.out, walk::traceOfFile(QStringLiteral("dijkstra"), QStringLiteral("w.grf"), QStringLiteral("1")));
}

// The new walks' refusals and stops: status 3, the reason on standard error; a cycle that stops a
// run leaves the steps made until then on standard output, a refused run none.
TEST(TraceCommandRefused, NewWalks)
{
    WorkDir dir;
    walk_test::writeGraph(QStringLiteral("c.grf"), 4, true, {{1, 2}, {2, 3}, {3, 2}, {4, 1}});
    walk_test::writeGraph(QStringLiteral("b.grf"), 3, true, {{1, 2, 1}, {2, 3, -2}, {3, 2, 1}}, true);
    struct Stop {
        QStringList arguments;
        const char* error; // its start
        bool steps;
    };
    const Stop stops[] = {
        {{"--trace", "prim", "c.grf", "1"}, "A Prim-algoritmus irányítatlan gráf feszítőfáját keresi", false},
        {{"--trace", "kruskal", "c.grf", "1"}, "A Kruskal-algoritmus irányítatlan gráf feszítőfáját keresi", false},
        {{"--trace", "topo", "c.grf", "1"},
         "A gráfban irányított kör van, ezért nincs topologikus sorrendje: a(z) 2, 3 szögpont",
         true},
        {{"--trace", "bellman-ford", "b.grf", "1"},
         "A(z) 1. szögpontból negatív hosszúságú kör érhető el, amely a(z) 2. szögponton is átmegy: 2 → 3 → 2 "
         "(hossza -1).",
         true},
    };
    for (const Stop& s : stops) {
        const Outcome o = runBejaro(s.arguments);
        const std::string what = s.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(o.status, 3) << what;
        EXPECT_TRUE(o.err.startsWith(QString::fromUtf8(s.error))) << what << ": " << o.err.toStdString();
        EXPECT_TRUE(o.err.endsWith(QLatin1Char('\n'))) << what;
        EXPECT_EQ(!o.out.isEmpty(), s.steps) << what;
        EXPECT_FALSE(o.out.contains("sorrend\t") || o.out.contains("távolság\t")) << what;
    }
}
