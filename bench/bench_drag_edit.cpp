// One drag step on the editor's edit form: a mouse move of a pressed marker with a complete
// directed weighted graph of 100 vertices (9,900 edges with arrowheads and weights): the edges at
// the marker erased in the form colour, its new centre stored, every edge drawn again, then the
// surface with its markers brought up to date on screen by a synchronous repaint.
// The per-step median is reported as the counter "median_ms".
#include "editor/edit.h"
#include "editor/elh.h"
#include "graph/catalogue.h"
#include "bench/bench_support.h"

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

void sendMouse(QWidget* widget, QEvent::Type type, QPoint local)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(local), widget->mapToGlobal(QPointF(local)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

void dragStep(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());

    editor::Tedit form;
    editor::Telh elh;
    form.elh = &elh;
    form.show();
    QApplication::processEvents();
    const int width = form.surface->width();
    const int height = form.surface->height();
    bench::completeGraph(100, width, height).save(QStringLiteral("complete.txt"));

    Catalogue catalogue;
    catalogue.append({QStringLiteral("K100"), QStringLiteral("complete.txt"), 100, 9900, true, true});
    form.prepare(catalogue, 1);
    form.surface->repaint();

    // A vertex in the middle of the surface, pressed at its centre.
    TSzogPont* marker = form.markers[44];
    sendMouse(marker, QEvent::MouseButtonPress, QPoint(9, 9));
    std::vector<double> times;
    std::vector<double> drawTimes; // the drag step's own drawing, without the repaint
    times.reserve(4096);
    drawTimes.reserve(4096);
    int step = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Back and forth by 3 pixels along both axes.
        const int d = (step++ % 2 == 0) ? 3 : -3;
        sendMouse(marker, QEvent::MouseMove, QPoint(9 + d, 9 + d));
        const auto drawn = std::chrono::steady_clock::now();
        form.surface->repaint();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        drawTimes.push_back(std::chrono::duration<double, std::milli>(drawn - start).count());
    }
    sendMouse(marker, QEvent::MouseButtonRelease, QPoint(9, 9));
    std::sort(times.begin(), times.end());
    std::sort(drawTimes.begin(), drawTimes.end());
    if (!times.empty()) {
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["draw_median_ms"] = drawTimes[drawTimes.size() / 2];
    }
    state.counters["edges"] = form.graf->edgeCount();
    form.release();
    QDir::setCurrent(previous);
}

BENCHMARK(dragStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return bench::run(argc, argv);
}
