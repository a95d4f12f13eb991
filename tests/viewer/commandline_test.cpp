// `bejaro --trace` and `bejaro --questions`: the program itself, run without a display, writes the
// trace or the answer key of the run's questions, or a message.
#include "common/support.h"
#include "walk/dijkstra.h"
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
        EXPECT_EQ(o.out, c.arguments[0] == QStringLiteral("--questions")
                             ? walk::answerKeyOfFile(c.arguments[1], c.arguments[2], c.arguments[3])
                             : walk::traceOfFile(c.arguments[1], c.arguments[2], c.arguments[3]));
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
        Case{"StartOutOfRange", {"--trace", "bfs", "p.grf", "9"}, 2, "A 9 nem szögpontja a gráfnak"},
        Case{"PrimStartOutOfRange", {"--trace", "prim", "p.grf", "0"}, 2, "A 0 nem szögpontja a gráfnak"},
        Case{"TopoStartNotANumber", {"--trace", "topo", "p.grf", "x"}, 2, "„x”"},
        Case{"TopoOnAnUndirectedGraph",
             {"--trace", "topo", "p.grf", "1"},
             3,
             "Topologikus sorrendje csak irányított gráfnak van"},
        Case{"TooFewArguments", {"--trace", "dfs", "p.grf"}, 2, "Használat: bejaro --trace"},
        Case{"QuestionsDepthFirst", {"--questions", "dfs", "p.grf", "1"}, 0, ""},
        Case{"QuestionsBreadthFirst", {"--questions", "bfs", "p.grf", "2"}, 0, ""},
        Case{"QuestionsDijkstra", {"--questions", "dijkstra", "p.grf", "3"}, 0, ""},
        Case{"QuestionsFloydWarshall", {"--questions", "floyd", "p.grf", "-1"}, 0, ""},
        Case{"QuestionsBellmanFord", {"--questions", "bellman-ford", "p.grf", "1"}, 0, ""},
        Case{"QuestionsPrim", {"--questions", "prim", "p.grf", "2"}, 0, ""},
        Case{"QuestionsKruskal", {"--questions", "kruskal", "p.grf", "0"}, 0, ""},
        Case{"QuestionsTopoOnAnUndirectedGraph",
             {"--questions", "topo", "p.grf", "1"},
             3,
             "Topologikus sorrendje csak irányított gráfnak van"},
        Case{"QuestionsUnknownWalk", {"--questions", "astar", "p.grf", "1"}, 2, "Ismeretlen bejárás: „astar”"},
        Case{"QuestionsMissingFile", {"--questions", "bfs", "nincs.grf", "1"}, 2, "„nincs.grf” fájl nem nyitható meg"},
        Case{"QuestionsStartOutOfRange", {"--questions", "dfs", "p.grf", "0"}, 2, "A 0 nem szögpontja a gráfnak"},
        Case{"QuestionsStartNotANumber",
             {"--questions", "dfs", "p.grf", "egy"},
             2,
             "A kezdő szögpontnak egy szögpont számának kell lennie"},
        Case{"QuestionsTooManyArguments", {"--questions", "dfs", "p.grf", "1", "2"}, 2, "vagy bejaro --questions"}),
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
        warning + QStringLiteral("Az 1. szögpontból negatív hosszúságú kör érhető el: 2 → 3 → 2 (hossza -2).")))
        << dijkstra.err.toStdString();

    const Outcome floyd = runBejaro({"--trace", "floyd", "n.grf", "1"});
    EXPECT_EQ(floyd.status, 3);
    EXPECT_TRUE(floyd.err.startsWith(QStringLiteral("A gráfban negatív hosszúságú kör van, amely a 3. szögponton")))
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
         "A gráfban irányított kör van, ezért nincs topologikus sorrendje: a 2, 3 szögpont",
         true},
        {{"--trace", "bellman-ford", "b.grf", "1"},
         "Az 1. szögpontból negatív hosszúságú kör érhető el, amely a 2. szögponton is átmegy: 2 → 3 → 2 "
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

// The answer key: one line per question, tab-separated: the pause, the kind, the question, the
// right answer and why.
TEST(QuestionsCommand, AnswerKeyOfThePath)
{
    WorkDir dir;
    walk_test::writeGraph(QStringLiteral("p.grf"), 3, false, {{1, 2}, {2, 3}});
    const Outcome o = runBejaro({"--questions", "dfs", "p.grf", "1"});
    EXPECT_EQ(o.status, 0) << o.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(o.out),
              QStringLiteral("3\tkövetkező\tMelyik szögpontot járja be következőnek a mélységi bejárás?\t2\tA 2-es "
                             "szögpont, mert ez a legkisebb sorszámú még be nem járt szögpont, amelybe az 1-es "
                             "szögpontból él vezet.\n"
                             "9\tkövetkező\tMelyik szögpontot járja be következőnek a mélységi bejárás?\t3\tA 3-as "
                             "szögpont, mert ez a legkisebb sorszámú még be nem járt szögpont, amelybe a 2-es "
                             "szögpontból él vezet.\n"));
}

// As with --trace: a negative edge refuses Dijkstra's run (no questions), a negative cycle stops
// Floyd-Warshall's (the questions up to the stop); both exit with status 3 and say why.
TEST(QuestionsCommand, NegativeEdgeAndNegativeCycle)
{
    WorkDir dir;
    walk_test::writeGraph(QStringLiteral("n.grf"), 3, true, {{1, 2, 2}, {2, 3, -3}, {3, 2, 1}}, true);
    // Dijkstra's run is warned of and made; the negative cycle it reaches leaves it without a
    // result, and the key holds the questions asked until then.
    const Outcome dijkstra = runBejaro({"--questions", "dijkstra", "n.grf", "1"});
    EXPECT_EQ(dijkstra.status, 3);
    EXPECT_TRUE(dijkstra.err.startsWith(QStringLiteral("Negatív súlyú él van a gráfban")))
        << dijkstra.err.toStdString();
    EXPECT_TRUE(dijkstra.err.contains(QStringLiteral("negatív hosszúságú kör érhető el: 2 → 3 → 2")))
        << dijkstra.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(dijkstra.out), QString::fromUtf8(walk::answerKey([] {
                  walk::Dijkstra d;
                  ::graph::Graph g;
                  g.load(QStringLiteral("n.grf"));
                  walk::Recording r = d.record(g, 1, d.opening(g, walk::Scene()));
                  return d.questions(g, r);
              }())));

    const Outcome floyd = runBejaro({"--questions", "floyd", "n.grf", "1"});
    EXPECT_EQ(floyd.status, 3);
    EXPECT_TRUE(floyd.err.startsWith(QStringLiteral("A gráfban negatív hosszúságú kör van")))
        << floyd.err.toStdString();
    const QStringList lines = QString::fromUtf8(floyd.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("\tMi lesz D[1,3] új értéke (k = 2)?\t1 3 -1\t")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\tMi lesz D[3,3] új értéke (k = 2)?\t3 3 -2\t")))
        << lines[1].toStdString();
}

// The trace's headings and the messages follow the language asked for; its steps and result
// lines are the same in every language.
TEST(TraceCommand, HeadingsAndMessagesInTheLanguageAskedFor)
{
    WorkDir dir;
    walk_test::writeGraph(QStringLiteral("p.grf"), 3, false, {{1, 2}, {2, 3}});
    const Outcome hu = runBejaro({"--lang", "hu", "--trace", "dfs", "p.grf", "1"});
    const Outcome en = runBejaro({"--lang", "en", "--trace", "dfs", "p.grf", "1"});
    ASSERT_EQ(hu.status, 0) << hu.err.toStdString();
    ASSERT_EQ(en.status, 0) << en.err.toStdString();
    EXPECT_TRUE(hu.out.contains("# Kezdő szögpont: 1\n"));
    EXPECT_TRUE(en.out.contains("# Start vertex: 1\n"));
    // A step's number and listing line, or a result line; the statement is the listing's, in the
    // language's words.
    auto steps = [](const QByteArray& out) {
        QList<QByteArray> lines;
        for (const QByteArray& line : out.split('\n'))
            if (!line.startsWith("# "))
                lines << (!line.isEmpty() && line.front() >= '0' && line.front() <= '9'
                              ? line.split('\t').mid(0, 2).join('\t')
                              : line);
        return lines;
    };
    EXPECT_EQ(steps(hu.out), steps(en.out));

    const Outcome badHu = runBejaro({"--lang", "hu", "--trace", "dfs", "p.grf", "7"});
    const Outcome badEn = runBejaro({"--lang", "en", "--questions", "dfs", "p.grf", "7"});
    EXPECT_EQ(badHu.status, 2);
    EXPECT_EQ(badEn.status, 2);
    EXPECT_TRUE(badHu.err.contains(QStringLiteral("kezdő szögpont"))) << badHu.err.toStdString();
    EXPECT_TRUE(badEn.err.contains(QStringLiteral("start vertex"))) << badEn.err.toStdString();
}
