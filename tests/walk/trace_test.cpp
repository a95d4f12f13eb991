// The printable trace: its lines for a sample graph, and the messages for bad input.
#include "common/support.h"
#include "toolkit/error.h"
#include "walk/trace.h"
#include "walk_support.h"

#include <QDir>
#include <gtest/gtest.h>

using testing_support::WorkDir;

namespace {

QStringList traceLines(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.takeLast(), QString()); // every line ends with a line end
    return lines;
}

} // namespace

TEST(Trace, DepthFirstOnThePath)
{
    WorkDir dir;
    walk_support::graph(3, false, {{1, 2}, {2, 3}}).save(QStringLiteral("p.grf"));
    const QStringList lines = traceLines(walk::traceOfFile(QStringLiteral("dfs"), QStringLiteral("p.grf"), QStringLiteral("1")));
    ASSERT_EQ(lines.size(), 23);
    EXPECT_EQ(lines[0], QStringLiteral("1\t3\t     Láttam[Szögpont]:=true;\t1. Bejár_Mélységben(1) i:0\t\tFFF\t_"));
    EXPECT_EQ(lines[2], QStringLiteral("3\t5\t     for i:=1 to Szögpontszám do\t1. Bejár_Mélységben(1) i:0\t\tTFF\t1 _"));
    EXPECT_EQ(lines[13], QStringLiteral("14\t3\t     Láttam[Szögpont]:=true;\t1. Bejár_Mélységben(1) i:2 | "
                                        "2. Bejár_Mélységben(2) i:3 | 3. Bejár_Mélységben(3) i:0\t\tTTF\t1 2 _"));
    EXPECT_EQ(lines[22], QStringLiteral("23\t8\tend;\t\t\tTTT\t1 2 3 _"));
    for (const QString& line : lines)
        EXPECT_EQ(line.count(QLatin1Char('\t')), 6) << line.toStdString();
}

TEST(Trace, BreadthFirstOnThePath)
{
    WorkDir dir;
    walk_support::graph(3, false, {{1, 2}, {2, 3}}).save(QStringLiteral("p.grf"));
    const QStringList lines = traceLines(walk::traceOfFile(QStringLiteral("bfs"), QStringLiteral("p.grf"), QStringLiteral("1")));
    ASSERT_EQ(lines.size(), 26);
    EXPECT_EQ(lines[0], QStringLiteral("1\t3\t     Push(Szögpont); Láttam[Szögpont]:=true;\t\ti: 0\tFFF\t"));
    EXPECT_EQ(lines[3], QStringLiteral("4\t6\t        for i:=1 to Szögpontszám do\t1 V | - K\ti: 0\tTFF\t"));
    EXPECT_EQ(lines[17], QStringLiteral("18\t9\t                 Láttam[i]:=true\t1 | 2 | 3 V\ti: 3\tTTF\t"));
    EXPECT_EQ(lines[25], QStringLiteral("26\t11\t     until a_sor_ures();\t1 | 2 | 3 V\ti: 3\tTTT\t"));
}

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
    walk_support::graph(3, false, {{1, 2}}).save(QStringLiteral("p.grf"));
    QDir().mkdir(QStringLiteral("mappa"));
    try {
        walk::traceOfFile(QString::fromUtf8(c.walk), QString::fromUtf8(c.file), QString::fromUtf8(c.start));
        ADD_FAILURE() << "no error";
    } catch (const toolkit::Error& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.expected))) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QStringLiteral("No such"))) << e.message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TraceRefused,
    ::testing::Values(BadTrace{"UnknownWalk", "dijkstra", "p.grf", "1", "Ismeretlen bejárás: „dijkstra”"},
                      BadTrace{"MissingFile", "dfs", "nincs.grf", "1", "„nincs.grf” fájl nem nyitható meg olvasásra: a fájl nem létezik"},
                      BadTrace{"Folder", "bfs", "mappa", "1", "ez a név egy mappáé"},
                      BadTrace{"StartZero", "dfs", "p.grf", "0", "a kezdő szögpont 1 és 3 közötti szám lehet"},
                      BadTrace{"StartTooLarge", "bfs", "p.grf", "4", "A(z) 4 nem szögpontja a gráfnak"},
                      BadTrace{"StartNotANumber", "dfs", "p.grf", "egy", "„egy”"}),
    [](const auto& info) { return std::string(info.param.name); });
