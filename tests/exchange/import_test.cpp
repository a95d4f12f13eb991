// Reading what other tools write: a DOT written by hand as Graphviz users write it, GraphML with
// keys of other names, positions in other tools' conventions, and graphs without positions that
// are laid out into the drawing area.
#include "exchange/exchange.h"
#include "exchange/layout.h"

#include "common/support.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// These names are passed to every reader call so that messages and returned names have a file to
// refer to.
const QString dotName = QStringLiteral("kezi.dot");
const QString xmlName = QStringLiteral("mas.graphml");

// Expected edges are given as (from, to, value) triples; every cell from 1 to count is compared,
// so an extra edge fails just as a missing one does, and cells beyond count are not looked at.
void expectEdges(const graph::Graph& g, std::initializer_list<std::tuple<int, int, std::int32_t>> edges)
{
    // Cells not listed keep the value of a default Graph, which is what an absent edge must read
    // as.
    graph::Graph want;
    for (auto [a, b, w] : edges)
        want.matrix[std::size_t(a)][std::size_t(b)] = w;
    for (int a = 1; a <= g.count; ++a)
        for (int b = 1; b <= g.count; ++b)
            EXPECT_EQ(g.matrix[std::size_t(a)][std::size_t(b)], want.matrix[std::size_t(a)][std::size_t(b)])
                << "edge " << a << " -> " << b;
}

// Every centre lies inside the area with room for its marker, and no two markers touch.
void expectInsideAndApart(const graph::Graph& g, QSize area)
{
    // Each centre must lie at least 10 from every side of the area.
    for (int v = 1; v <= g.count; ++v) {
        const graph::Coord c = g.coords[std::size_t(v)];
        EXPECT_GE(c.x, 10) << "vertex " << v;
        EXPECT_GE(c.y, 10) << "vertex " << v;
        EXPECT_LE(c.x, area.width() - 10) << "vertex " << v;
        EXPECT_LE(c.y, area.height() - 10) << "vertex " << v;
        // Each unordered pair is checked once (u < v), so 100 vertices give 4950 distance checks.
        for (int u = 1; u < v; ++u) {
            const graph::Coord d = g.coords[std::size_t(u)];
            // The Euclidean distance between two centres must be at least 22.
            EXPECT_GE(std::hypot(c.x - d.x, c.y - d.y), 22.0) << "vertices " << u << " and " << v;
        }
    }
}

} // namespace

TEST(Import, DotWrittenByHandAsOtherToolsWriteIt)
{
    const QByteArray text = R"(/* exported by a drawing tool */
digraph "Road map" {
    // the towns
    "Budapest" [shape=circle, pos="100,-50"];
    Szeged [color=red pos="200.4,-149.6!"];
# a line for the C preprocessor
    "Budapest" -> Szeged [label="171", color="blue"];
    Szeged -> "P\303\251cs" [weight=188 label=188];
    "P\303\251cs" [pos="50,-300"]
    "P\303\251cs" -> "P\303\251cs"
    "P\303\251cs" -> "Budapest" [ weight = "-12" ] ;
}
)";
    const graph::Graph g = exchange::fromDot(text, dotName);
    ASSERT_EQ(g.count, 3);
    EXPECT_TRUE(g.directed);
    // The graph counts as weighted because some edges carry label or weight values.
    EXPECT_TRUE(g.weighted);
    // Vertices in the order of first appearance: Budapest, Szeged, Pécs.
    expectEdges(g, {{1, 2, 171}, {2, 3, 188}, {3, 3, 1}, {3, 1, -12}});
    // DOT positions have their y negated: "100,-50" gives (100, 50), and "200.4,-149.6!" is
    // rounded to (200, 150) with the trailing "!" ignored.
    EXPECT_EQ(g.coords[1], (graph::Coord{100, 50}));
    EXPECT_EQ(g.coords[2], (graph::Coord{200, 150}));
    EXPECT_EQ(g.coords[3], (graph::Coord{50, 300}));
}

// In "undirected unweighted", b appears first and so becomes vertex 1, a becomes 2 and c becomes
// 3: b -- a fills cells 1,2 and 2,1, and a -- c fills 2,3 and 3,2.
TEST(Import, DotKinds)
{
    const struct {
        const char* name;
        const char* text;
        bool directed, weighted;
        int count;
        std::initializer_list<std::tuple<int, int, std::int32_t>> edges;
    } cases[] = {
        {"undirected unweighted",
         "graph { b -- a; a -- c }",
         false,
         false,
         3,
         {{1, 2, 1}, {2, 1, 1}, {2, 3, 1}, {3, 2, 1}}},
        {"weights by label only",
         "graph { 1 -- 2 [label=4]; 2 -- 3 }",
         false,
         true,
         3,
         {{1, 2, 4}, {2, 1, 4}, {2, 3, 1}, {3, 2, 1}}},
        {"weight and label agree", "digraph { x -> y [weight=3, label=\" 3 \"] }", true, true, 2, {{1, 2, 3}}},
        {"default weight",
         "digraph { edge [weight=2]; x -> y; y -> x [weight=5] }",
         true,
         true,
         2,
         {{1, 2, 2}, {2, 1, 5}}},
        {"strict merges repeated edges",
         "strict graph { a -- b; b -- a; a -- a }",
         false,
         false,
         2,
         {{1, 2, 1}, {2, 1, 1}, {1, 1, 1}}},
        {"both directions of a digraph", "digraph { a -> b; b -> a }", true, false, 2, {{1, 2, 1}, {2, 1, 1}}},
        {"edge chain", "digraph { a -> b -> c }", true, false, 3, {{1, 2, 1}, {2, 3, 1}}},
        {"empty graph", "digraph {}", true, false, 0, {}},
        {"names 1..n keep their numbers", "digraph { 3 -> 1; 2 }", true, false, 3, {{3, 1, 1}}},
        {"other numbers in order of appearance", "digraph { 7 -> 0; 1 }", true, false, 3, {{1, 2, 1}}},
        {"a number twice written differently", "digraph { 01 -> 1 }", true, false, 2, {{1, 2, 1}}},
    };
    // In "default weight", edge [weight=2] gives 2 to x -> y, while y -> x overrides it with 5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In "other numbers", 7 and 0 are not 1..3, so all three names are numbered by first
        // appearance and 1 ends up as vertex 3; by contrast, 3, 1 and 2 together are exactly 1..3
        // and keep their numbers.
        const graph::Graph g = exchange::fromDot(QByteArray(c.text), dotName);
        EXPECT_EQ(g.directed, c.directed);
        EXPECT_EQ(g.weighted, c.weighted);
        // The count is asserted first because expectEdges walks cells only up to g.count.
        ASSERT_EQ(g.count, c.count);
        expectEdges(g, c.edges);
    }
}

// The keys are found by their attr.name (x, y, weight), not by their ids; the color key and desc
// are ignored; an edge may name town-b before its node appears; and the key for "all" supplies a
// default weight of 2.
TEST(Import, GraphmlOfAnotherTool)
{
    const QByteArray text = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- written by another program -->
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="lx" for="node" attr.name="x" attr.type="double"/>
  <key id="ly" for="node" attr.name="y" attr.type="double"/>
  <key id="col" for="node" attr.name="color" attr.type="string"/>
  <key id="w" for="all" attr.name="weight" attr.type="int"><default>2</default></key>
  <graph id="roads" edgedefault="undirected">
    <desc>Three towns</desc>
    <node id="town-a"><data key="lx">10.4</data><data key="ly">20.6</data><data key="col">red</data></node>
    <edge source="town-a" target="town-b"><data key="w">-7</data></edge>
    <node id="town-b"><data key="ly">40</data><data key="lx">30</data></node>
    <node id="town-c"><data key="lx">50</data><data key="ly">60</data></node>
    <edge source="town-c" target="town-b" directed="false"/>
    <edge source="town-c" target="town-c"><data key="w">9</data></edge>
  </graph>
</graphml>
)";
    const graph::Graph g = exchange::fromGraphml(text, xmlName);
    ASSERT_EQ(g.count, 3);
    EXPECT_FALSE(g.directed);
    EXPECT_TRUE(g.weighted);
    // The edge from town-c to town-b has no data and takes the key's default 2; being undirected,
    // every edge fills both cells.
    expectEdges(g, {{1, 2, -7}, {2, 1, -7}, {3, 2, 2}, {2, 3, 2}, {3, 3, 9}});
    // GraphML coordinates are rounded but not negated: 10.4 and 20.6 give (10, 21).
    EXPECT_EQ(g.coords[1], (graph::Coord{10, 21}));
    EXPECT_EQ(g.coords[2], (graph::Coord{30, 40}));
    EXPECT_EQ(g.coords[3], (graph::Coord{50, 60}));
}

TEST(Import, GraphsWithoutPositionsAreLaidOutInsideTheAreaAndApart)
{
    // chain(n, op, kind) builds a path of n − 1 edges "1 op 2; 2 op 3; …" in a graph of the given
    // kind.
    auto chain = [](int n, const char* op, const char* kind) {
        QByteArray t = QByteArray(kind) + " {";
        for (int i = 1; i < n; ++i)
            t += " " + QByteArray::number(i) + " " + op + " " + QByteArray::number(i + 1) + ";";
        return t + " }";
    };
    // complete(n) writes every ordered pair a ≠ b, so n = 100 gives 9900 edges.
    auto complete = [](int n) {
        QByteArray t = "digraph {";
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                if (a != b)
                    t += " " + QByteArray::number(a) + " -> " + QByteArray::number(b) + ";";
        return t + " }";
    };
    // isolated(n) writes n vertex statements and no edges.
    auto isolated = [](int n) {
        QByteArray t = "graph {";
        for (int a = 1; a <= n; ++a)
            t += " v" + QByteArray::number(a) + ";";
        return t + " }";
    };
    const struct {
        const char* name;
        QByteArray text;
        int count;
    } cases[] = {
        {"one vertex", "graph { a }", 1},
        {"two vertices", "graph { a -- b }", 2},
        {"path of 8", chain(8, "--", "graph"), 8},
        {"complete 12", complete(12), 12},
        {"complete 100", complete(100), 100},
        {"100 isolated vertices", isolated(100), 100},
        {"some positions missing", "graph { a [pos=\"1,1\"]; b; a -- b }", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const graph::Graph g = exchange::fromDot(c.text, dotName);
        ASSERT_EQ(g.count, c.count);
        // Each graph is checked against the same layoutArea that the readers lay out into by
        // default.
        expectInsideAndApart(g, exchange::layoutArea);
        // The layout is the same every time.
        EXPECT_EQ(exchange::fromDot(c.text, dotName).toBytes(), g.toBytes());
    }
    // GraphML without positions is laid out the same way.
    const graph::Graph xml = exchange::fromGraphml(R"(<graphml><graph edgedefault="directed">
        <node id="a"/><node id="b"/><node id="c"/><edge source="a" target="b"/><edge source="b" target="c"/>
        </graph></graphml>)",
                                                   xmlName);
    ASSERT_EQ(xml.count, 3);
    // The three GraphML nodes carry no positions, so the same area and spacing rules must hold for
    // them.
    expectInsideAndApart(xml, exchange::layoutArea);
}

TEST(Import, PositionsOfOtherToolsAreBroughtIntoTheArea)
{
    // Graphviz's own layout output: points with y growing upward, so every y reads negative here.
    const graph::Graph g = exchange::fromDot(R"(graph {
        a [pos="27,18"]; b [pos="27,90"]; c [pos="99,90"]; d [pos="1000,162"];
        a -- b; b -- c; c -- d })",
                                             dotName);
    ASSERT_EQ(g.count, 4);
    // d lies at x = 1000, far right of the others (27 to 99), yet all four must still fit inside
    // the area.
    expectInsideAndApart(g, exchange::layoutArea);
    // The picture keeps its shape: b above a, c right of b, d above and right of c.
    EXPECT_LT(g.coords[2].y, g.coords[1].y);
    // a and b share x = 27 in the file, so they must share x after fitting; likewise b and c share
    // y = 90.
    EXPECT_EQ(g.coords[2].x, g.coords[1].x);
    EXPECT_GT(g.coords[3].x, g.coords[2].x);
    EXPECT_EQ(g.coords[3].y, g.coords[2].y);
    EXPECT_GT(g.coords[4].x, g.coords[3].x);
    EXPECT_LT(g.coords[4].y, g.coords[3].y);
}

// fitIntoArea takes raw points and returns one Coord per point in the same order; the three
// cluster points are 1 apart, far under 22 once a 10000-wide span is scaled into the area.
TEST(Import, FittingKeepsMarkersApartWhereScalingWouldCrowdThem)
{
    // Two far vertices and a tight cluster: scaling the far ones into the area crowds the cluster.
    std::vector<QPointF> at{{0, 0}, {10000, 10000}, {5000, 5000}, {5001, 5000}, {5000, 5001}};
    const std::vector<graph::Coord> placed = exchange::detail::fitIntoArea(at, exchange::layoutArea);
    graph::Graph g;
    // The count is set from the result so that expectInsideAndApart checks all five points.
    g.count = int(placed.size());
    // Vertices are numbered from 1, so point i goes to vertex i + 1.
    for (std::size_t i = 0; i < placed.size(); ++i)
        g.coords[i + 1] = placed[i];
    expectInsideAndApart(g, exchange::layoutArea);
    // Left-to-right order must survive the spreading: (0, 0) stays left of the cluster and (10000,
    // 10000) right of it.
    EXPECT_LT(g.coords[1].x, g.coords[3].x);
    EXPECT_GT(g.coords[2].x, g.coords[3].x);
}

// The graph file holds vertex numbers only: the names a file gives its vertices come back from
// the import by number, all but those that are exactly the number the vertex got.
TEST(Import, VertexNamesThatAreNotTheirNumbersAreGivenBack)
{
    using Names = std::vector<exchange::VertexName>;
    // An empty list means every vertex's name was exactly its number; in "vegyes" the 1 stays
    // vertex 1 and is left out, so only b → 2 is given back.
    const struct {
        const char* name;
        const char* file;
        QByteArray text;
        Names names;
    } cases[] = {
        {"town names",
         "varosok.dot",
         "digraph { Budapest -> Szeged; Szeged -> \"P\xC3\xA9"
         "cs\" }",
         {{QStringLiteral("Budapest"), 1}, {QStringLiteral("Szeged"), 2}, {QStringLiteral("Pécs"), 3}}},
        {"names 1..n keep their numbers", "szamok.dot", "digraph { 3 -> 1; 2 }", {}},
        {"other numbers",
         "mas.dot",
         "digraph { 7 -> 0; 1 }",
         {{QStringLiteral("7"), 1}, {QStringLiteral("0"), 2}, {QStringLiteral("1"), 3}}},
        {"a name that happens to be its number", "vegyes.dot", "digraph { 1 -> b }", {{QStringLiteral("b"), 2}}},
        {"a number written differently",
         "nulla.dot",
         "digraph { 01 -> 1 }",
         {{QStringLiteral("01"), 1}, {QStringLiteral("1"), 2}}},
        {"GraphML ids of another tool",
         "mas.graphml",
         R"(<graphml><graph edgedefault="directed"><node id="n0"/><node id="n1"/>
            <edge source="n1" target="n0"/></graph></graphml>)",
         {{QStringLiteral("n0"), 1}, {QStringLiteral("n1"), 2}}},
        {"GraphML ids that are the numbers",
         "sajat.graphml",
         R"(<graphml><graph edgedefault="undirected"><node id="2"/><node id="1"/></graph></graphml>)",
         {}},
    };
    testing_support::WorkDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = QString::fromLatin1(c.file);
        testing_support::writeBytes(file, c.text);
        // importFile chooses the reader by the file's extension, both .dot and .graphml being
        // written here.
        const exchange::Import imported = exchange::importFile(file);
        EXPECT_EQ(imported.names, c.names);
        // The same through the readers of the text.
        Names names{{QStringLiteral("left over"), 9}};
        if (file.endsWith(QLatin1String(".dot")))
            exchange::fromDot(c.text, file, exchange::layoutArea, &names);
        else
            exchange::fromGraphml(c.text, file, exchange::layoutArea, &names);
        EXPECT_EQ(names, c.names);
    }
}

TEST(Import, TheMessageListsEachNameWithItsNumberOnALine)
{
    // An empty list gives an empty message.
    EXPECT_TRUE(exchange::vertexNamesMessage({}, QStringLiteral("g.dot")).isEmpty());
    const QString message = exchange::vertexNamesMessage({{QStringLiteral("Budapest"), 1},
                                                          {QStringLiteral("Pécs"), 2},
                                                          {QStringLiteral("két\nsor\t"), 3}},
                                                         QStringLiteral("utak.dot"));
    // Each name is quoted with its number on its own line; the newline and tab inside a name are
    // shown as the visible symbols ␊ and ␉, so one name never spans two lines.
    EXPECT_EQ(message, QStringLiteral("A gráffájl a szögpontokat csak a sorszámukkal tárolja, ezért az „utak.dot” fájl "
                                      "szögpontjai a nevük helyett ezeket a sorszámokat kapták:\n"
                                      "„Budapest” → 1\n"
                                      "„Pécs” → 2\n"
                                      "„két␊sor␉” → 3"));
    // As a paragraph: one after the other, no break around an arrow.
    EXPECT_EQ(exchange::vertexNamesMessage({{QStringLiteral("Budapest"), 1}, {QStringLiteral("Szeged"), 2}},
                                           QStringLiteral("utak.dot"), exchange::NameListing::Paragraph)
                  .section(u'\n', 1),
              QStringLiteral("„Budapest”\u00A0→\u00A01, „Szeged”\u00A0→\u00A02"));
}
