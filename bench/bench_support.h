#pragma once
// What the benchmark programs share: the graphs they run on and their main().
#include "graph/graph.h"
#include "widgets/app.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>

namespace bench {

// A complete directed weighted graph of n vertices on a jittered grid over a width x height
// surface; with loops also every vertex's edge to itself. Weights run from lowest to lowest + 249
// (-20 to 229 unless asked otherwise), none 0.
inline graph::Graph completeGraph(int n, int width, int height, bool loops = false, int lowest = -20)
{
    graph::Graph g;
    g.count = n;
    g.directed = true;
    g.weighted = true;
    const int cols = int(std::ceil(std::sqrt(double(n))));
    const int rows = (n + cols - 1) / cols;
    for (int i = 1; i <= n; ++i) {
        const int c = (i - 1) % cols;
        const int r = (i - 1) / cols;
        g.coords[std::size_t(i)] = {20 + c * (width - 40) / std::max(1, cols - 1) + (r % 2) * 7,
                                    20 + r * (height - 40) / std::max(1, rows - 1) + (c % 3) * 5};
    }
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            if (a != b || loops) {
                const int w = (a * 37 + b * 11) % 250 + lowest;
                g.matrix[std::size_t(a)][std::size_t(b)] = w != 0 ? w : 1;
            }
    return g;
}

// The benchmark programs' main: a QApplication on the offscreen platform, then the benchmarks.
inline int run(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    widgets::setupApplication(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
