// A random graph of 100 vertices from a seed, laid out by Graphviz into the viewer's graph panel,
// as "Véletlen gráf…" and szerkeszto --random make it (the goal: at most 1 s), for each shape:
// the default density, a tree, a connected graph, and the densest (every pair an edge). The
// seed changes from run to run. The per-run median is reported as the counter "median_ms".
#include "bench_support.h"
#include "editor/randomgraphdialog.h"
#include "graph/randomgraph.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

using Options = graph::RandomGraphOptions;

void randomGraphWithLayout(benchmark::State& state, Options::Shape shape, std::int32_t density)
{
    Options o;
    o.count = 100;
    o.shape = shape;
    o.density = density;
    o.weighted = true;
    o.minWeight = -10;
    o.maxWeight = 50;
    std::vector<double> times;
    int edges = 0;
    for (auto _ : state) {
        ++o.seed;
        const auto start = std::chrono::steady_clock::now();
        const graph::Graph g = editor::makeRandomGraph(o, QStringLiteral("bench.txt"));
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(g.coords[1]);
        edges = g.edgeCount();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    if (!times.empty())
        state.counters["median_ms"] = times[times.size() / 2];
    state.counters["edges"] = edges;
}

BENCHMARK_CAPTURE(randomGraphWithLayout, density_0_3, Options::Shape::Density, Options::defaultDensity)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(randomGraphWithLayout, tree, Options::Shape::Tree, 0)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(randomGraphWithLayout, connected, Options::Shape::Connected, 0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(randomGraphWithLayout, complete, Options::Shape::Density, Options::certain)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return bench::run(argc, argv);
}
