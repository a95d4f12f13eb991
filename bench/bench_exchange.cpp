// Import and export: a DOT file of 100 vertices without positions read and laid out by
// Graphviz, and the complete directed weighted graph of 100 vertices written as an SVG picture.
// The per-run median is reported as the counter "median_ms".
#include "bench_support.h"
#include "editor/exchangeui.h"
#include "exchange/exchange.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

template <class F>
void measure(benchmark::State& state, F&& run)
{
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    if (!times.empty())
        state.counters["median_ms"] = times[times.size() / 2];
}

// The complete directed weighted graph of n vertices as another tool writes it: no positions.
QByteArray completeDot(int n)
{
    QByteArray text = "digraph {\n";
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            if (a != b) {
                const QByteArray w = QByteArray::number((a * 37 + b * 11) % 250 + 1);
                text += "  v" + QByteArray::number(a) + " -> v" + QByteArray::number(b) + " [weight=" + w + "];\n";
            }
    return text + "}\n";
}

void importDotWithLayout(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("complete.dot"));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(completeDot(100)) < 0) {
            state.SkipWithError("cannot write the DOT file");
            return;
        }
    }
    int count = 0;
    measure(state, [&] {
        const graph::Graph g = exchange::importFile(file).graph;
        count = g.count;
        benchmark::DoNotOptimize(g.coords[1]);
    });
    state.counters["vertices"] = count;
}

void exportSvg(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("complete.svg"));
    const graph::Graph g = bench::completeGraph(100, 378, 516);
    measure(state, [&] { editor::writeGraphAs(g, file, QStringLiteral("K100")); });
    state.counters["bytes"] = double(QFileInfo(file).size());
}

BENCHMARK(importDotWithLayout)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(exportSvg)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    return bench::run(argc, argv);
}
