// What the spanning-tree, Bellman-Ford and topological-order walks (and Floyd-Warshall with every
// comparison) share as walks: their names on the command line, any route through a recording
// reaching the same scene, a run that starts from an earlier run's end showing what a fresh one
// shows, a legend for every colour they use, their explanation, and the size of a recording on
// the complete graph of 100 vertices.
#include "walk/bellmanford.h"
#include "walk/dijkstra.h"
#include "walk/floydwarshall.h"
#include "walk/kruskal.h"
#include "walk/prim.h"
#include "walk/topologicalorder.h"
#include "walk/trace.h"
#include "walk_support.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <set>

using namespace walk_support;
using walk::Recording;
using walk::Scene;
namespace colors = walk::colors;

namespace {

struct NewWalk {
    const char* name; // on the command line
    bool directed;    // the graphs it runs on
};

const NewWalk newWalks[] = {{"prim", false}, {"kruskal", false},  {"bellman-ford", true}, {"bellman-ford", false},
                            {"topo", true},  {"floyd-all", true}, {"dijkstra", true}};

// A random graph the walk runs on: directed or not as it needs, with weights of both signs.
::graph::Graph graphFor(std::mt19937& rng, int n, bool directed)
{
    std::uniform_int_distribution<int> coin(0, 2);
    std::uniform_int_distribution<int> weight(-3, 9);
    std::vector<Edge> edges;
    for (int a = 1; a <= n; ++a)
        for (int b = directed ? 1 : a; b <= n; ++b)
            if (coin(rng) == 0) {
                const int w = weight(rng);
                edges.push_back({a, b, w == 0 ? 1 : w});
            }
    return makeGraph(n, directed, edges, true);
}

std::unique_ptr<walk::Walk> named(const char* name)
{
    std::unique_ptr<walk::Walk> w = walk::walkNamed(QString::fromUtf8(name));
    EXPECT_TRUE(w) << name;
    return w;
}

} // namespace

TEST(NewWalks, NamedOnTheCommandLine)
{
    EXPECT_NE(dynamic_cast<walk::Prim*>(named("prim").get()), nullptr);
    EXPECT_NE(dynamic_cast<walk::Kruskal*>(named("kruskal").get()), nullptr);
    EXPECT_NE(dynamic_cast<walk::BellmanFord*>(named("bellman-ford").get()), nullptr);
    EXPECT_NE(dynamic_cast<walk::TopologicalOrder*>(named("topo").get()), nullptr);
    const auto all = named("floyd-all");
    ASSERT_NE(dynamic_cast<walk::FloydWarshall*>(all.get()), nullptr);
    EXPECT_TRUE(dynamic_cast<walk::FloydWarshall&>(*all).everyComparison());
    EXPECT_FALSE(dynamic_cast<walk::FloydWarshall&>(*named("floyd")).everyComparison());
    EXPECT_EQ(walk::walkNamed(QStringLiteral("Prim")), nullptr);
}

// Any route to a position (a jump anywhere, a step either way, backwards from the end) gives the
// scene that stepping forward from the start gives.
TEST(NewWalks, EveryRouteReachesTheSameScene)
{
    std::mt19937 rng(20250105);
    for (const NewWalk& w : newWalks) {
        const auto walk = named(w.name);
        for (int round = 0; round < 8; ++round) {
            const ::graph::Graph g = graphFor(rng, std::uniform_int_distribution<int>(1, 7)(rng), w.directed);
            Recording r = recordFresh(*walk, g, std::uniform_int_distribution<int>(1, g.count)(rng));
            expectEveryRouteTheSame(r, rng, std::string(w.name) + ", round " + std::to_string(round));
        }
    }
}

// A run starts from the scene the window shows, often the end of an earlier run on another graph
// of the same size (a cycle drawn, a verdict, an order): every pause shows what a run started
// afresh shows.
TEST(NewWalks, ASecondRunShowsWhatAFreshRunShows)
{
    std::mt19937 rng(20250106);
    for (const NewWalk& w : newWalks) {
        const auto walk = named(w.name);
        for (int round = 0; round < 10; ++round) {
            const int n = std::uniform_int_distribution<int>(1, 6)(rng);
            const ::graph::Graph first = graphFor(rng, n, w.directed);
            const ::graph::Graph second = graphFor(rng, n, w.directed);
            std::uniform_int_distribution<int> vertex(1, n);
            Recording earlier = recordFresh(*walk, first, vertex(rng));
            const int start = vertex(rng);
            Recording again = walk->record(second, start, earlier.seek(earlier.endPosition()));
            Recording fresh = recordFresh(*walk, second, start);
            const std::string what = std::string(w.name) + ", round " + std::to_string(round);
            ASSERT_EQ(again.pauseCount(), fresh.pauseCount()) << what;
            for (int k = 0; k <= fresh.endPosition(); ++k)
                ASSERT_EQ(again.seek(k), fresh.seek(k)) << what << ", position " << k;
        }
    }
}

// Every colour a run of any walk shows on a vertex (but white) or an edge (but black) has a legend
// entry; the legend names each colour once for vertices and once for edges, and says something of
// each.
TEST(NewWalks, TheLegendCoversEveryColour)
{
    std::mt19937 rng(20250107);
    for (const char* name : {"prim", "kruskal", "bellman-ford", "topo", "dfs", "bfs", "dijkstra", "floyd"}) {
        const auto walk = named(name);
        const std::vector<walk::LegendEntry> legend = walk->legend();
        std::set<std::pair<walk::Color, bool>> listed;
        for (const walk::LegendEntry& e : legend) {
            EXPECT_TRUE(listed.insert({e.colour, e.edge}).second) << name << ": " << std::hex << e.colour;
            EXPECT_FALSE(e.text.trimmed().isEmpty()) << name;
        }
        const bool directed = QString::fromUtf8(name) == QLatin1String("topo") || name[0] == 'b';
        for (int round = 0; round < 30; ++round) {
            const ::graph::Graph g = graphFor(rng, std::uniform_int_distribution<int>(2, 6)(rng), directed);
            std::optional<Recording> recorded;
            try {
                recorded.emplace(recordFresh(*walk, g, 1));
            } catch (const walk::Refused&) {
                continue; // a walk that does not run on this graph
            }
            Recording& r = *recorded;
            for (int k = 0; k <= r.endPosition(); ++k) {
                const Scene& s = r.seek(k);
                for (int a = 1; a <= g.count; ++a) {
                    if (s.vertexColour(a) != colors::white) {
                        EXPECT_TRUE(listed.count({s.vertexColour(a), false}))
                            << name << ": " << std::hex << s.vertexColour(a);
                    }
                    for (int b = 1; b <= g.count; ++b) {
                        if (s.edgeColour(a, b) != colors::edgeIdle) {
                            EXPECT_TRUE(listed.count({s.edgeColour(a, b), true}))
                                << name << ": " << std::hex << s.edgeColour(a, b);
                        }
                    }
                }
            }
        }
    }
}

// The explanation is a flowed paragraph of whole sentences: each piece but the last ends with a
// blank, the whole ends with a full stop.
TEST(NewWalks, ExplanationIsAParagraph)
{
    for (const char* name : {"prim", "kruskal", "bellman-ford", "topo"}) {
        const QStringList explanation = named(name)->explanation();
        ASSERT_GE(explanation.size(), 3) << name;
        for (qsizetype k = 0; k + 1 < explanation.size(); ++k)
            EXPECT_TRUE(explanation[k].endsWith(QStringLiteral(". "))) << name << ": " << explanation[k].toStdString();
        EXPECT_TRUE(explanation.back().endsWith(QLatin1Char('.'))) << name;
    }
}

// The complete graph of 100 vertices (undirected for the spanning trees, the DAG of every a -> b
// with a < b for the topological order, directed for Bellman-Ford): tens of thousands of pauses
// kept as changes.
TEST(NewWalks, ACompleteGraphOf100StaysSmall)
{
    ::graph::Graph undirected = complete(100);
    undirected.directed = false;
    undirected.weighted = true;
    ::graph::Graph directed = complete(100);
    directed.weighted = true;
    ::graph::Graph dag = complete(100);
    for (int a = 1; a <= 100; ++a)
        for (int b = 1; b <= 100; ++b) {
            const int w = 1 + (std::min(a, b) * 37 + std::max(a, b) * 11) % 250;
            undirected.matrix[std::size_t(a)][std::size_t(b)] = a == b ? 0 : w;
            directed.matrix[std::size_t(a)][std::size_t(b)] = a == b ? 0 : 1 + (a * 37 + b * 11) % 250;
            dag.matrix[std::size_t(a)][std::size_t(b)] = a < b ? 1 : 0;
        }
    struct Case {
        const char* name;
        const ::graph::Graph* g;
        int pauses;
    };
    for (const Case& c : {Case{"prim", &undirected, 10000}, Case{"kruskal", &undirected, 10000},
                          Case{"bellman-ford", &directed, 100}, Case{"topo", &dag, 10000}}) {
        const auto walk = named(c.name);
        Recording r = recordFresh(*walk, *c.g, 1);
        EXPECT_GT(r.pauseCount(), c.pauses) << c.name;
        EXPECT_LT(r.bytes(), std::size_t(32) << 20) << c.name;
        EXPECT_TRUE(walk->failure(r.seek(r.endPosition())).isEmpty()) << c.name;
    }
}
