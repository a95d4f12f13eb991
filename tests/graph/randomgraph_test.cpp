// Random graphs from a seed: the generator's exact output for a few seeds (worked out apart from
// this code, by the rules its header gives), its properties over many seeds, checked with the
// Boost Graph Library, and the options it refuses.
#include "graph/randomgraph.h"
#include "toolkit/error.h"

#include <QString>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/connected_components.hpp>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using Options = graph::RandomGraphOptions;
using Shape = Options::Shape;

// The count x count block of the matrix, a row per line, each value followed by a space.
std::string matrixText(const graph::Graph& g)
{
    std::string text;
    for (int a = 1; a <= g.count; ++a) {
        for (int b = 1; b <= g.count; ++b)
            text += std::to_string(g.matrix[std::size_t(a)][std::size_t(b)]) + ' ';
        text += '\n';
    }
    return text;
}

Options make(int count, std::uint32_t seed, bool directed, Shape shape, std::int32_t density = Options::defaultDensity)
{
    Options o;
    o.count = count;
    o.seed = seed;
    o.directed = directed;
    o.shape = shape;
    o.density = density;
    return o;
}

Options weighted(Options o, std::int32_t low, std::int32_t high)
{
    o.weighted = true;
    o.minWeight = low;
    o.maxWeight = high;
    return o;
}

using UndirectedBgl = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS>;
using DirectedBgl = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS>;

int componentCount(const graph::Graph& g)
{
    UndirectedBgl b(std::size_t(g.count));
    for (int x = 1; x <= g.count; ++x)
        for (int y = 1; y <= g.count; ++y)
            if (g.matrix[std::size_t(x)][std::size_t(y)] != 0)
                boost::add_edge(std::size_t(x - 1), std::size_t(y - 1), b);
    std::vector<int> component(std::size_t(g.count));
    return boost::connected_components(b, component.data());
}

// How many vertices can be reached from vertex 1 along the edges' directions.
int reachableFromFirst(const graph::Graph& g)
{
    DirectedBgl b(std::size_t(g.count));
    for (int x = 1; x <= g.count; ++x)
        for (int y = 1; y <= g.count; ++y)
            if (g.matrix[std::size_t(x)][std::size_t(y)] != 0)
                boost::add_edge(std::size_t(x - 1), std::size_t(y - 1), b);
    std::vector<boost::default_color_type> colour(std::size_t(g.count), boost::white_color);
    boost::breadth_first_search(b, 0,
                                boost::visitor(boost::default_bfs_visitor())
                                    .color_map(boost::make_iterator_property_map(colour.begin(),
                                                                                 boost::get(boost::vertex_index, b))));
    int reached = 0;
    for (auto c : colour)
        reached += c != boost::white_color;
    return reached;
}

// Edges as the catalogue counts them: entries, halved when undirected.
int edges(const graph::Graph& g)
{
    return g.edgeCount();
}

} // namespace

// The exact matrices of a few seeds. They were worked out by an implementation of the header's
// rules written apart from this one (in Python, with its own Mersenne Twister checked against the
// standard's 10000th output); a change here changes the graph every class was given.
TEST(RandomGraph, GivesTheSameMatrixForTheSameSeedAsDocumented)
{
    const struct {
        const char* name;
        Options options;
        std::string matrix;
    } cases[] = {
        {"8 vertices, seed 2024", make(8, 2024, false, Shape::Density),
         "0 0 0 0 0 1 0 1 \n"
         "0 0 0 0 0 0 0 0 \n"
         "0 0 0 0 1 0 1 0 \n"
         "0 0 0 0 0 0 1 0 \n"
         "0 0 1 0 0 0 1 0 \n"
         "1 0 0 0 0 0 0 0 \n"
         "0 0 1 1 1 0 0 0 \n"
         "1 0 0 0 0 0 0 0 \n"},
        {"directed, weights -3..5, seed 7", weighted(make(6, 7, true, Shape::Density, 400'000), -3, 5),
         "0 0 0 0 0 0 \n"
         "0 0 1 0 0 0 \n"
         "0 2 0 2 0 0 \n"
         "5 0 3 0 0 0 \n"
         "-3 0 -3 0 0 5 \n"
         "0 3 -3 0 0 0 \n"},
        {"tree, seed 1", make(7, 1, false, Shape::Tree),
         "0 1 0 1 0 0 0 \n"
         "1 0 0 0 0 0 0 \n"
         "0 0 0 0 1 0 0 \n"
         "1 0 0 0 1 1 1 \n"
         "0 0 1 1 0 0 0 \n"
         "0 0 0 1 0 0 0 \n"
         "0 0 0 1 0 0 0 \n"},
        {"directed tree, seed 1", make(7, 1, true, Shape::Tree),
         "0 1 0 1 0 0 0 \n"
         "0 0 0 0 0 0 0 \n"
         "0 0 0 0 0 0 0 \n"
         "0 0 0 0 1 1 1 \n"
         "0 0 1 0 0 0 0 \n"
         "0 0 0 0 0 0 0 \n"
         "0 0 0 0 0 0 0 \n"},
        {"connected, weights 1..9, seed 99", weighted(make(8, 99, false, Shape::Connected), 1, 9),
         "0 7 2 0 0 7 0 4 \n"
         "7 0 5 8 0 0 8 0 \n"
         "2 5 0 0 0 0 0 0 \n"
         "0 8 0 0 9 0 0 0 \n"
         "0 0 0 9 0 0 0 0 \n"
         "7 0 0 0 0 0 8 8 \n"
         "0 8 0 0 0 8 0 0 \n"
         "4 0 0 0 0 8 0 0 \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const graph::Graph g = graph::randomGraph(c.options);
        EXPECT_EQ(matrixText(g), c.matrix);
        EXPECT_EQ(g.count, c.options.count);
        EXPECT_EQ(g.directed, c.options.directed);
        EXPECT_EQ(g.weighted, c.options.weighted);
    }
}

// Over many seeds and every shape: the vertex count, no loops, symmetry when undirected, weights
// in their range and never 0, a tree with n - 1 edges that is connected, a connected graph
// connected (directed: every vertex reached from vertex 1), and the same options the same graph.
TEST(RandomGraph, KeepsItsPropertiesOverManySeeds)
{
    const struct {
        Shape shape;
        bool directed;
        std::int32_t low, high;
    } kinds[] = {
        {Shape::Density, false, 1, 1},        {Shape::Density, true, -20, 20}, {Shape::Tree, false, -5, -1},
        {Shape::Tree, true, 1, 100},          {Shape::Connected, false, 0, 3}, {Shape::Connected, true, -1, 1},
        {Shape::Density, false, -1000, 1000},
    };
    const int counts[] = {2, 3, 5, 17, 100};
    for (const auto& kind : kinds)
        for (int n : counts)
            for (std::uint32_t seed = 0; seed < (n == 100 ? 5u : 60u); ++seed) {
                SCOPED_TRACE(testing::Message() << "n " << n << " seed " << seed << " shape " << int(kind.shape)
                                                << " directed " << kind.directed);
                Options o = make(n, seed, kind.directed, kind.shape, std::int32_t(seed % 11) * 100'000);
                if (kind.low != kind.high)
                    o = weighted(o, kind.low, kind.high);
                const graph::Graph g = graph::randomGraph(o);
                ASSERT_EQ(g.count, n);
                bool good = true;
                for (int a = 1; a <= n; ++a) {
                    good = good && g.matrix[std::size_t(a)][std::size_t(a)] == 0;
                    for (int b = 1; b <= n; ++b) {
                        const std::int32_t w = g.matrix[std::size_t(a)][std::size_t(b)];
                        if (!kind.directed)
                            good = good && w == g.matrix[std::size_t(b)][std::size_t(a)];
                        if (w != 0 && o.weighted)
                            good = good && w >= o.minWeight && w <= o.maxWeight;
                        if (w != 0 && !o.weighted)
                            good = good && w == 1;
                    }
                }
                EXPECT_TRUE(good) << matrixText(g);
                if (kind.shape == Shape::Tree) {
                    EXPECT_EQ(edges(g), n - 1);
                    EXPECT_EQ(componentCount(g), 1);
                }
                if (kind.shape != Shape::Density) {
                    if (kind.directed)
                        EXPECT_EQ(reachableFromFirst(g), n);
                    else
                        EXPECT_EQ(componentCount(g), 1);
                }
                EXPECT_EQ(matrixText(graph::randomGraph(o)), matrixText(g));
            }
}

// The density is what the edges come to on the whole, and its ends are exact: 0 gives no edge,
// 1 every edge.
TEST(RandomGraph, DensityIsTheChanceOfEachPair)
{
    for (bool directed : {false, true}) {
        SCOPED_TRACE(directed ? "directed" : "undirected");
        const int pairs = directed ? 100 * 99 : 100 * 99 / 2;
        EXPECT_EQ(edges(graph::randomGraph(make(100, 5, directed, Shape::Density, 0))), 0);
        EXPECT_EQ(edges(graph::randomGraph(make(100, 5, directed, Shape::Density, Options::certain))), pairs);
        long total = 0;
        for (std::uint32_t seed = 0; seed < 20; ++seed)
            total += edges(graph::randomGraph(make(100, seed, directed, Shape::Density, 250'000)));
        const double share = double(total) / (20.0 * pairs);
        EXPECT_NEAR(share, 0.25, 0.01);
    }
}

// Different seeds give different graphs, and every tree is possible: all 16 trees of 4 numbered
// vertices come from the first few hundred seeds.
TEST(RandomGraph, DifferentSeedsGiveDifferentGraphs)
{
    std::set<std::string> graphs;
    for (std::uint32_t seed = 0; seed < 200; ++seed)
        graphs.insert(matrixText(graph::randomGraph(make(10, seed, false, Shape::Density))));
    EXPECT_EQ(graphs.size(), 200u);
    std::set<std::string> trees;
    for (std::uint32_t seed = 0; seed < 400; ++seed)
        trees.insert(matrixText(graph::randomGraph(make(4, seed, false, Shape::Tree))));
    EXPECT_EQ(trees.size(), 16u);
}

// The weights cover their range, 0 left out, the ends included; a range of one value is that
// value on every edge.
TEST(RandomGraph, WeightsCoverTheirRangeWithoutZero)
{
    std::set<std::int32_t> seen;
    const graph::Graph g = graph::randomGraph(weighted(make(40, 3, true, Shape::Density, Options::certain), -2, 2));
    for (int a = 1; a <= g.count; ++a)
        for (int b = 1; b <= g.count; ++b)
            if (a != b)
                seen.insert(g.matrix[std::size_t(a)][std::size_t(b)]);
    EXPECT_EQ(seen, (std::set<std::int32_t>{-2, -1, 1, 2}));
    const graph::Graph extreme =
        graph::randomGraph(weighted(make(5, 3, false, Shape::Tree), std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max()));
    EXPECT_EQ(edges(extreme), 4);
    const graph::Graph single = graph::randomGraph(weighted(make(6, 3, false, Shape::Tree), -7, -7));
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            const std::int32_t w = single.matrix[std::size_t(a)][std::size_t(b)];
            EXPECT_TRUE(w == 0 || w == -7) << w;
        }
}

TEST(RandomGraph, RefusesOptionsItCannotFollow)
{
    const struct {
        const char* name;
        Options options;
        const char* message; // part of it
    } cases[] = {
        {"one vertex", make(1, 0, false, Shape::Density), "2–100 szögpontja"},
        {"101 vertices", make(101, 0, false, Shape::Tree), "101 nem"},
        {"density above 1", make(5, 0, false, Shape::Density, Options::certain + 1), "valószínűség"},
        {"negative density", make(5, 0, false, Shape::Density, -1), "valószínűség"},
        {"range upside down", weighted(make(5, 0, false, Shape::Density), 5, -5), "(5) nagyobb a felsőnél (-5)"},
        {"range of 0 alone", weighted(make(5, 0, false, Shape::Density), 0, 0), "nincs él"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            graph::randomGraph(c.options);
            ADD_FAILURE() << "not refused";
        } catch (const toolkit::Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.message().toStdString();
        }
    }
}
