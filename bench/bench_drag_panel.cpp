// One drag step on the graph panel: a mouse move of a pressed marker with a complete directed
// weighted graph of 100 vertices (9,900 edges with arrowheads and weights; with the argument 1
// also the 100 loops), then the panel's picture brought up to date on screen with a synchronous
// repaint. The per-step median is reported as the counter "median_ms".
#include "bench_support.h"
#include "viewer/graphpanel.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

void sendMove(drawing::VertexMarker* marker, QPoint local)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(local), marker->mapToGlobal(QPointF(local)), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(marker, &e);
}

void dragStep(benchmark::State& state)
{
    const bool loops = state.range(0) != 0;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("complete.txt"));
    constexpr int width = 640;
    constexpr int height = 480;
    bench::completeGraph(100, width, height, loops).save(file);

    viewer::GraphPanel panel;
    panel.setBackground(0xF4DAC1);
    panel.setBevel(viewer::GraphPanel::Bevel::Lowered);
    panel.setFont(widgets::uiFont(11));
    panel.resize(width, height);
    panel.show();
    panel.loadGraph(file);
    panel.repaint();

    // A vertex in the middle of the panel, pressed at its centre.
    drawing::VertexMarker* marker = panel.markers[45];
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(9, 9), marker->mapToGlobal(QPointF(9, 9)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(marker, &press);
    }
    std::vector<double> times;
    times.reserve(4096);
    int step = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Back and forth by 3 pixels along both axes.
        const int d = (step++ % 2 == 0) ? 3 : -3;
        sendMove(marker, QPoint(9 + d, 9 + d));
        panel.repaint();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    if (!times.empty())
        state.counters["median_ms"] = times[times.size() / 2];
    int edges = 0;
    for (int a = 1; a <= panel.graph.count; ++a)
        for (int b = 1; b <= panel.graph.count; ++b)
            edges += panel.graph.matrix[std::size_t(a)][std::size_t(b)] != 0;
    state.counters["edges"] = edges;
}

BENCHMARK(dragStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return bench::run(argc, argv);
}
