// Graph files through DOT and GraphML and back: the same bytes, for the samples and for the
// cases the samples do not show (loops, extreme weights, empty and full graphs).
#include "exchange/exchange.h"

#include "common/support.h"

#include <QDir>
#include <gtest/gtest.h>
#include <limits>

#ifndef EXAMPLES_DIR
#error "EXAMPLES_DIR must name the examples folder"
#endif

using testing_support::readBytes;
using testing_support::WorkDir;

namespace {

// Collects the example files ending in .txt, in name order. grafok.txt is dropped because the
// catalogue tests read that name as the catalogue, so every path returned here is given to
// Graph::load.
QStringList sampleGraphFiles()
{
    QDir dir(QStringLiteral(EXAMPLES_DIR));
    QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    files.removeAll(QStringLiteral("grafok.txt"));
    QStringList paths;
    for (const QString& f : files)
        paths << dir.filePath(f);
    return paths;
}

// Returns the graph read from path. The round trip compares that graph's bytes, after a pass
// through a text format, with the file's own bytes.
graph::Graph loadGraph(const QString& path)
{
    graph::Graph g;
    g.load(path);
    return g;
}

// Both formats, through their texts.
struct Way {
    // Pairs a writer with the reader of the same format, so each test runs one set of checks over
    // both formats; name labels the failure trace.
    const char* name;
    QByteArray (*write)(const graph::Graph&);
    graph::Graph (*read)(const QByteArray&);
};
// The DOT writer gets "G" for both of its texts, and each reader gets a file name with its own
// format's extension. The second test compares two written texts, so these arguments must be the
// same on every call.
const Way ways[] = {
    {"DOT", [](const graph::Graph& g) { return exchange::toDot(g, QStringLiteral("G"), QStringLiteral("G")); },
     [](const QByteArray& t) { return exchange::fromDot(t, QStringLiteral("g.dot")); }},
    {"GraphML", [](const graph::Graph& g) { return exchange::toGraphml(g, QStringLiteral("G")); },
     [](const QByteArray& t) { return exchange::fromGraphml(t, QStringLiteral("g.graphml")); }},
};

struct Made {
    // Label shown in the trace when a check on this graph fails.
    const char* name;
    graph::Graph graph;
};

// Builds a graph from (a, b, weight) triples with 1-based vertex numbers. An undirected edge fills
// both matrix cells, so {1, 2, -7} sets [1][2] and [2][1] to -7. Cells not named are left as Graph
// sets them.
graph::Graph made(int count, bool directed, bool weighted,
                  std::initializer_list<std::tuple<int, int, std::int32_t>> edges,
                  std::initializer_list<graph::Coord> coords)
{
    graph::Graph g;
    g.count = count;
    g.directed = directed;
    g.weighted = weighted;
    for (auto [a, b, w] : edges) {
        g.matrix[std::size_t(a)][std::size_t(b)] = w;
        if (!directed)
            g.matrix[std::size_t(b)][std::size_t(a)] = w;
    }
    // Coordinates are given to vertices 1, 2, … in order, matching the 1-based edge numbers; a
    // list shorter than count leaves the later vertices untouched.
    int i = 1;
    for (const graph::Coord& c : coords)
        g.coords[std::size_t(i++)] = c;
    return g;
}

// Fills every vertex up to Graph::capacity and every ordered pair, loops included, so both formats
// must handle the largest and densest matrix.
graph::Graph completeWithLoops()
{
    graph::Graph g;
    g.count = graph::Graph::capacity;
    g.directed = true;
    g.weighted = true;
    for (int a = 1; a <= g.count; ++a) {
        // Places vertices on a grid ten columns wide: vertex 23 lands at (3 * 37, 2 * 51) = (111,
        // 102).
        g.coords[std::size_t(a)] = {(a % 10) * 37, (a / 10) * 51};
        for (int b = 1; b <= g.count; ++b) {
            // Weights fall in -200..200, and 0 is replaced by 7 so no cell holds 0; for a = b = 1,
            // 148 % 401 - 200 gives -52.
            const std::int32_t w = (a * 131 + b * 17) % 401 - 200;
            g.matrix[std::size_t(a)][std::size_t(b)] = w != 0 ? w : 7;
        }
    }
    return g;
}

// The int32 extremes, so a weight at either end of the range must pass through both texts
// unchanged.
constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();

std::vector<Made> madeGraphs()
{
    return {
        {"empty", made(0, false, false, {}, {})},
        {"empty weighted directed", made(0, true, true, {}, {})},
        {"one vertex", made(1, false, false, {}, {{20, 20}})},
        {"weighted without edges", made(3, false, true, {}, {{0, 0}, {377, 515}, {5000, 70000}})},
        {"undirected loops", made(2, false, false, {{1, 1, 1}, {1, 2, 1}, {2, 2, 1}}, {{10, 10}, {90, 40}})},
        {"directed weighted loops", made(2, true, true, {{1, 1, -3}, {1, 2, 5}, {2, 1, 9}}, {{10, 10}, {90, 40}})},
        {"extreme weights",
         made(3, true, true, {{1, 2, lowest}, {2, 3, highest}, {3, 1, -1}}, {{1, 2}, {3, 4}, {5, 6}})},
        {"undirected negative weights",
         made(3, false, true, {{1, 2, -7}, {2, 3, lowest}}, {{9, 9}, {9, 100}, {200, 9}})},
        {"complete 100 with loops", completeWithLoops()},
    };
}

} // namespace

// For each sample and format: load, write, read back, then compare the bytes of the graph read
// back with the sample file itself. Graph::toBytes must therefore reproduce the sample exactly.
TEST(RoundTrip, EverySampleComesBackByteForByte)
{
    const QStringList samples = sampleGraphFiles();
    // Makes sure a wrong or empty EXAMPLES_DIR fails the test instead of passing with no
    // iterations.
    ASSERT_GE(samples.size(), 5);
    for (const QString& path : samples)
        for (const Way& way : ways) {
            SCOPED_TRACE(path.toStdString() + " through " + way.name);
            const QByteArray original = readBytes(path);
            const graph::Graph back = way.read(way.write(loadGraph(path)));
            EXPECT_EQ(back.toBytes(), original);
        }
}

// For graphs built here, the graph read back must have the same bytes, and writing it again must
// give the very text it was read from, so the text is stable after one pass.
TEST(RoundTrip, GraphsTheSamplesDoNotShowComeBackByteForByte)
{
    for (const Made& m : madeGraphs())
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(m.name) + " through " + way.name);
            const QByteArray text = way.write(m.graph);
            const graph::Graph back = way.read(text);
            EXPECT_EQ(back.toBytes(), m.graph.toBytes());
            // Writing the graph read back gives the same text again.
            EXPECT_EQ(way.write(back), text);
        }
}

// exportFile and importFile choose the format from the extension, in either letter case, as "b.GV"
// shows; the graph is directed, so its DOT text starts with "digraph".
TEST(RoundTrip, FilesChooseTheFormatByTheirExtension)
{
    WorkDir dir;
    const graph::Graph g = made(3, true, true, {{1, 2, 4}, {3, 3, -2}}, {{30, 40}, {50, 60}, {70, 80}});
    for (const char* name : {"a.dot", "b.GV", "c.graphml"}) {
        SCOPED_TRACE(name);
        const QString file = QString::fromLatin1(name);
        exchange::exportFile(g, file, QStringLiteral("G"));
        const QByteArray text = readBytes(file);
        // formatOf decides which check applies, so a wrong choice of format on export shows up as
        // a failed text check.
        if (exchange::formatOf(file) == exchange::Format::Dot)
            EXPECT_TRUE(text.startsWith("digraph")) << text.constData();
        else
            EXPECT_TRUE(text.contains("<graphml")) << text.constData();
        EXPECT_EQ(exchange::importFile(file).graph.toBytes(), g.toBytes());
    }
    // An unknown extension and a bare "dot" with no extension both give no format.
    EXPECT_EQ(exchange::formatOf(QStringLiteral("x.txt")), std::nullopt);
    EXPECT_EQ(exchange::formatOf(QStringLiteral("dot")), std::nullopt);
}

TEST(RoundTrip, DotTextFollowsGraphvizConventions)
{
    const graph::Graph g = made(2, false, true, {{1, 2, -5}}, {{20, 30}, {100, 40}});
    const QByteArray dot = exchange::toDot(g, QStringLiteral("Városok"), QStringLiteral("G"));
    // Every name is quoted.
    EXPECT_TRUE(dot.startsWith("graph \"Városok\" {")) << dot.constData();
    // The y coordinate is written negated: vertex 1 at (20, 30) appears as pos="20,-30".
    EXPECT_TRUE(dot.contains("\"1\"\t[pos=\"20,-30\"];")) << dot.constData();
    // A weighted edge carries its weight twice, as both label and weight, over two lines.
    EXPECT_TRUE(dot.contains("\"1\" -- \"2\"\t[label=-5,\n\t\tweight=-5];")) << dot.constData();
    // An undirected edge is written once.
    EXPECT_EQ(dot.count("--"), 1);
    // A directed unweighted graph is written with arrow edges and no weight attribute at all.
    const graph::Graph plain = made(2, true, false, {{1, 2, 1}}, {{20, 30}, {100, 40}});
    const QByteArray plainDot = exchange::toDot(plain, QStringLiteral("G"), QStringLiteral("G"));
    EXPECT_TRUE(plainDot.contains("\"1\" -> \"2\";")) << plainDot.constData();
    EXPECT_FALSE(plainDot.contains("weight")) << plainDot.constData();
}

TEST(RoundTrip, GraphmlTextDeclaresItsKeys)
{
    // Vertex 1 is at (20, 30), so the d2 value 30 checked below is its second coordinate; d1 is
    // declared as x.
    const graph::Graph g = made(2, true, true, {{1, 2, 3}}, {{20, 30}, {100, 40}});
    const QString xml = QString::fromUtf8(exchange::toGraphml(g, QStringLiteral("G")));
    for (const char* part : {"<key id=\"d0\" for=\"edge\" attr.name=\"weight\" attr.type=\"int\"/>",
                             "<key id=\"d1\" for=\"node\" attr.name=\"x\" attr.type=\"int\"/>",
                             "<graph id=\"G\" edgedefault=\"directed\">", "<edge source=\"n1\" target=\"n2\">",
                             "<data key=\"d0\">3</data>", "<data key=\"d2\">30</data>"})
        EXPECT_TRUE(xml.contains(QLatin1String(part))) << part << "\n" << xml.toStdString();
    // A one-vertex unweighted undirected graph declares no weight key, and the undirected flag
    // reaches edgedefault.
    const QString plain =
        QString::fromUtf8(exchange::toGraphml(made(1, false, false, {}, {{1, 1}}), QStringLiteral("G")));
    EXPECT_FALSE(plain.contains(QLatin1String("weight"))) << plain.toStdString();
    EXPECT_TRUE(plain.contains(QLatin1String("edgedefault=\"undirected\""))) << plain.toStdString();
}
