// The worksheet tables of a run, as data: the rows a student fills in for each walk, filled in
// from the recorded run; the result they end in, as the trace's result lines give it; and the
// heading of a printed trace.
#include "common/support.h"
#include "walk/breadthfirst.h"
#include "walk/depthfirst.h"
#include "walk/dijkstra.h"
#include "walk/floydwarshall.h"
#include "walk/trace.h"
#include "walk_support.h"

#include <gtest/gtest.h>

using testing_support::WorkDir;
using walk_support::makeGraph;
using walk_support::recordFresh;

namespace {

std::vector<QStringList> rowsOf(const walk::Walk& walk, const graph::Graph& g, int start, int table = 0)
{
    walk::Recording r = recordFresh(walk, g, start);
    const std::vector<walk::WorksheetTable> tables = walk.worksheetTables(g, r);
    EXPECT_GT(int(tables.size()), table);
    return int(tables.size()) > table ? tables[std::size_t(table)].rows : std::vector<QStringList>{};
}

QStringList resultLines(const walk::Walk& walk, const graph::Graph& g, int start)
{
    walk::Recording r = recordFresh(walk, g, start);
    return walk.resultLines(r.seek(r.endPosition()));
}

} // namespace

// 1 - 2, 1 - 3, 2 - 4 (undirected): the traversals' rows, the stack after each visit (its bottom
// first), the queue after each vertex taken has had its neighbours put in.
TEST(Worksheet, TraversalRows)
{
    const graph::Graph g = makeGraph(4, false, {{1, 2}, {1, 3}, {2, 4}});
    EXPECT_EQ(rowsOf(walk::DepthFirst(), g, 1), (std::vector<QStringList>{{"1", "1", "1"},
                                                                          {"2", "2", "1, 2"},
                                                                          {"3", "4", "1, 2, 4"},
                                                                          {"4", "3", "1, 3"}}));
    EXPECT_EQ(rowsOf(walk::BreadthFirst(), g, 1),
              (std::vector<QStringList>{{"1", "1", "2, 3"}, {"2", "2", "3, 4"}, {"3", "3", "4"}, {"4", "4", "–"}}));
    // A vertex that cannot be reached has no row.
    const graph::Graph apart = makeGraph(3, true, {{2, 1}});
    EXPECT_EQ(rowsOf(walk::DepthFirst(), apart, 1), (std::vector<QStringList>{{"1", "1", "1"}}));
    EXPECT_EQ(rowsOf(walk::BreadthFirst(), apart, 2), (std::vector<QStringList>{{"1", "2", "1"}, {"2", "1", "–"}}));
}

// Dijkstra's arrays at the start and after each round that chose a vertex; the last rows are the
// trace's result.
TEST(Worksheet, DijkstraRounds)
{
    const graph::Graph g = makeGraph(4, true, {{1, 2, 5}, {1, 3, 1}, {3, 2, 2}, {2, 4, 1}}, true);
    const walk::Dijkstra dijkstra;
    const std::vector<QStringList> rows = rowsOf(dijkstra, g, 1);
    const std::vector<QStringList> expected = {
        {"kezdet", "Távolság", "0", "∞", "∞", "∞", "–"}, {"kezdet", "Előző", "0", "0", "0", "0", ""},
        {"1", "Távolság", "0", "5", "1", "∞", "1"},      {"1", "Előző", "0", "1", "1", "0", ""},
        {"2", "Távolság", "0", "3", "1", "∞", "3"},      {"2", "Előző", "0", "3", "1", "0", ""},
        {"3", "Távolság", "0", "3", "1", "4", "2"},      {"3", "Előző", "0", "3", "1", "2", ""},
        {"4", "Távolság", "0", "3", "1", "4", "4"},      {"4", "Előző", "0", "3", "1", "2", ""},
    };
    EXPECT_EQ(rows, expected);
    const QStringList result = resultLines(dijkstra, g, 1);
    ASSERT_EQ(result.size(), 2);
    EXPECT_EQ(rows[rows.size() - 2].mid(2, 4), result[0].split(QLatin1Char('\t')).mid(1));
    EXPECT_EQ(rows.back().mid(2, 4), result[1].split(QLatin1Char('\t')).mid(1));
}

// Floyd-Warshall: one matrix after each k, the last one the trace's result; the task shows the
// row numbers only.
TEST(Worksheet, FloydMatrices)
{
    const graph::Graph g = makeGraph(3, true, {{1, 2, 4}, {2, 3, -1}, {3, 1, 2}}, true);
    const walk::FloydWarshall floyd;
    walk::Recording r = recordFresh(floyd, g, 0);
    const std::vector<walk::WorksheetTable> tables = floyd.worksheetTables(g, r);
    ASSERT_EQ(tables.size(), 3u);
    // After k = 1: 3 -> 1 -> 2 is 6.
    EXPECT_EQ(tables[0].rows,
              (std::vector<QStringList>{{"1", "0", "4", "∞"}, {"2", "∞", "0", "-1"}, {"3", "2", "6", "0"}}));
    EXPECT_EQ(tables[0].columns, (QStringList{"i \\ j", "1", "2", "3"}));
    EXPECT_TRUE(tables[0].title.contains(QStringLiteral("k = 1"))) << tables[0].title.toStdString();
    EXPECT_TRUE(tables[2].title.contains(QStringLiteral("k = 3"))) << tables[2].title.toStdString();
    const QStringList result = floyd.resultLines(r.seek(r.endPosition()));
    ASSERT_EQ(result.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tables[2].rows[std::size_t(i)].mid(1), result[i].split(QLatin1Char('\t')).mid(1)) << i;
    EXPECT_EQ(tables[2].taskRow(1), (QStringList{"2", "", "", ""}));
}

// A walk without tables of its own gets the general ones: its trace columns where what it has
// built changes, then its result lines, their first field given.
TEST(Worksheet, GeneralTablesForTheOtherWalks)
{
    WorkDir dir;
    test_graphs::writeGraphFile(QStringLiteral("u.grf"),
                                makeGraph(4, false, {{1, 2, 4}, {1, 3, 1}, {2, 3, 2}, {3, 4, 5}}, true));
    test_graphs::writeGraphFile(QStringLiteral("d.grf"), makeGraph(4, true, {{1, 2}, {2, 3}, {4, 1}}));
    struct Case {
        const char* walk;
        const char* file;
    };
    for (const Case& c :
         {Case{"prim", "u.grf"}, Case{"kruskal", "u.grf"}, Case{"bellman-ford", "d.grf"}, Case{"topo", "d.grf"}}) {
        const walk::Worksheet sheet =
            walk::worksheetOfFile(QString::fromUtf8(c.walk), QString::fromUtf8(c.file), QStringLiteral("1"));
        ASSERT_EQ(sheet.tables.size(), 2u) << c.walk;
        const walk::WorksheetTable& steps = sheet.tables[0];
        ASSERT_FALSE(steps.rows.empty()) << c.walk;
        EXPECT_EQ(steps.columns.size(), 5) << c.walk;
        int last = 0;
        for (const QStringList& row : steps.rows) {
            EXPECT_GT(row[0].toInt(), last) << c.walk;
            last = row[0].toInt();
        }
        // The result table holds the trace's result lines.
        const QStringList trace = QString::fromUtf8(walk::traceOfFile(QString::fromUtf8(c.walk),
                                                                      QString::fromUtf8(c.file), QStringLiteral("1")))
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const walk::WorksheetTable& result = sheet.tables[1];
        ASSERT_LE(result.rows.size(), std::size_t(trace.size())) << c.walk;
        for (std::size_t k = 0; k < result.rows.size(); ++k) {
            QStringList row = result.rows[k];
            while (!row.isEmpty() && row.back().isEmpty())
                row.removeLast();
            EXPECT_EQ(row.join(QLatin1Char('\t')), trace[trace.size() - qsizetype(result.rows.size() - k)]) << c.walk;
            EXPECT_EQ(result.taskRow(k).mid(1).join(QString()), QString()) << c.walk;
        }
    }
}

// A run that ends without a result has no answer key.
TEST(Worksheet, RefusedWithoutAResult)
{
    WorkDir dir;
    test_graphs::writeGraphFile(QStringLiteral("n.grf"), makeGraph(3, true, {{1, 2, 2}, {2, 3, -3}, {3, 2, 1}}, true));
    for (const char* name : {"floyd", "dijkstra", "bellman-ford"})
        EXPECT_THROW(walk::worksheetOfFile(QString::fromUtf8(name), QStringLiteral("n.grf"), QStringLiteral("1")),
                     walk::Refused)
            << name;
    EXPECT_THROW(walk::worksheetOfFile(QStringLiteral("astar"), QStringLiteral("n.grf"), QStringLiteral("1")),
                 toolkit::Error);
}

// The heading of a trace: the graph's catalogue name (or its file's name), the algorithm, the
// start vertex (none for a walk without one) and the column titles.
TEST(TraceHeading, NamesTheGraphTheAlgorithmAndTheColumns)
{
    WorkDir dir;
    test_graphs::writeGraphFile(QStringLiteral("p.grf"), makeGraph(3, false, {{1, 2}, {2, 3}}));
    test_graphs::writeGraphFile(QStringLiteral("q.grf"), makeGraph(3, false, {{1, 2}, {2, 3}}));
    test_graphs::writeCatalogue({{QStringLiteral("Ösvény"), QStringLiteral("p.grf"), 3, 2}});
    auto heading = [](const char* walk, const char* file, const char* start) {
        const QStringList lines = QString::fromUtf8(walk::traceOfFile(QString::fromUtf8(walk), QString::fromUtf8(file),
                                                                      QString::fromUtf8(start)))
                                      .split(QLatin1Char('\n'));
        return lines.mid(0, 5);
    };
    EXPECT_EQ(heading("dfs", "p.grf", "2"),
              (QStringList{"# Gráf: Ösvény (p.grf)", "# Algoritmus: mélységi bejárás", "# Kezdő szögpont: 2",
                           "# Oszlopok: lépés\tsor\tutasítás\tverem\tciklusváltozó\tLáttam\tkimenet",
                           "1\t3\t     Láttam[Szögpont]:=true;\t1. Bejár_Mélységben(2) i:0\t\tFFF\t_"}));
    const QStringList floyd = heading("floyd", "q.grf", "7");
    EXPECT_EQ(floyd[0], QStringLiteral("# Gráf: q (q.grf)"));
    EXPECT_EQ(floyd[1], QStringLiteral("# Algoritmus: Floyd–Warshall-algoritmus"));
    EXPECT_EQ(floyd[2], QStringLiteral("# Kezdő szögpont: nincs, az algoritmus az egész gráfon fut"));
    EXPECT_FALSE(floyd[4].startsWith(QStringLiteral("#")));
    // Every walk's column titles are as many as its fields.
    for (const char* name : {"dfs", "bfs", "dijkstra", "floyd", "floyd-all", "bellman-ford", "prim", "kruskal"}) {
        const QStringList lines = heading(name, "p.grf", "1");
        EXPECT_EQ(lines[3].count(QLatin1Char('\t')), lines[4].count(QLatin1Char('\t'))) << name;
    }
}
