// `bejaro --trace` and `bejaro --questions`: the program itself, run without a display, writes the
// trace or the answer key of the run's questions, or a message.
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
        Case{"UnknownWalk", {"--trace", "prim", "p.grf", "1"}, 2, "Ismeretlen bejárás: „prim”"},
        Case{"MissingFile", {"--trace", "dfs", "nincs.grf", "1"}, 2, "„nincs.grf” fájl nem nyitható meg"},
        Case{"StartOutOfRange", {"--trace", "bfs", "p.grf", "9"}, 2, "A(z) 9 nem szögpontja a gráfnak"},
        Case{"TooFewArguments", {"--trace", "dfs", "p.grf"}, 2, "Használat: bejaro --trace"},
        Case{"QuestionsDepthFirst", {"--questions", "dfs", "p.grf", "1"}, 0, ""},
        Case{"QuestionsBreadthFirst", {"--questions", "bfs", "p.grf", "2"}, 0, ""},
        Case{"QuestionsDijkstra", {"--questions", "dijkstra", "p.grf", "3"}, 0, ""},
        Case{"QuestionsFloydWarshall", {"--questions", "floyd", "p.grf", "-1"}, 0, ""},
        Case{"QuestionsUnknownWalk", {"--questions", "prim", "p.grf", "1"}, 2, "Ismeretlen bejárás: „prim”"},
        Case{"QuestionsMissingFile", {"--questions", "bfs", "nincs.grf", "1"}, 2, "„nincs.grf” fájl nem nyitható meg"},
        Case{"QuestionsStartOutOfRange", {"--questions", "dfs", "p.grf", "0"}, 2, "A(z) 0 nem szögpontja a gráfnak"},
        Case{"QuestionsStartNotANumber",
             {"--questions", "dfs", "p.grf", "egy"},
             2,
             "A kezdő szögpont egy szögpont száma kell legyen"},
        Case{"QuestionsTooManyArguments", {"--questions", "dfs", "p.grf", "1", "2"}, 2, "vagy bejaro --questions"}),
    [](const auto& info) { return std::string(info.param.name); });

// A negative edge refuses Dijkstra's run: nothing on standard output. A negative cycle stops
// Floyd-Warshall's: the steps up to the stop, no result lines. Both say why on standard error and
// exit with status 3.
TEST(TraceCommandRefused, NegativeEdgeAndNegativeCycle)
{
    WorkDir dir;
    walk_test::writeGraph(QStringLiteral("n.grf"), 3, true, {{1, 2, 2}, {2, 3, -3}, {3, 2, 1}}, true);
    const Outcome dijkstra = runBejaro({"--trace", "dijkstra", "n.grf", "1"});
    EXPECT_EQ(dijkstra.status, 3);
    EXPECT_TRUE(dijkstra.out.isEmpty());
    EXPECT_TRUE(
        dijkstra.err.startsWith(QStringLiteral("A(z) 2 → 3 él súlya negatív (-3), ezért a Dijkstra-algoritmus")))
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
    const Outcome dijkstra = runBejaro({"--questions", "dijkstra", "n.grf", "1"});
    EXPECT_EQ(dijkstra.status, 3);
    EXPECT_TRUE(dijkstra.out.isEmpty());
    EXPECT_TRUE(dijkstra.err.startsWith(QStringLiteral("A(z) 2 → 3 él súlya negatív (-3)")))
        << dijkstra.err.toStdString();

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
