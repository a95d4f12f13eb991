// One drag step on the editor's edit form: a mouse move of a pressed marker with a complete
// directed weighted graph of 100 vertices (9,900 edges with arrowheads and weights): the edges at
// the marker erased in the form colour, its new centre stored, every edge drawn again, then the
// surface with its markers brought up to date on screen by a synchronous repaint.
// The per-step median is reported as the counter "median_ms".
#include "editor/edit.h"
#include "editor/elh.h"
#include "graph/catalogue.h"
#include "toolkit/app.h"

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

// A complete directed weighted graph of n vertices spread over the drawing surface.
Tgraf completeGraph(int n, int width, int height)
{
    Tgraf g;
    g.count = n;
    g.directed = true;
    g.weighted = true;
    const int cols = int(std::ceil(std::sqrt(double(n))));
    const int rows = (n + cols - 1) / cols;
    for (int i = 1; i <= n; ++i) {
        const int c = (i - 1) % cols;
        const int r = (i - 1) / cols;
        g.coords[std::size_t(i)] = {15 + c * (width - 30) / std::max(1, cols - 1) + (r % 2) * 5,
                                    15 + r * (height - 30) / std::max(1, rows - 1) + (c % 3) * 4};
    }
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            if (a != b) {
                const int w = (a * 31 + b * 17) % 300 - 40;
                g.matrix[std::size_t(a)][std::size_t(b)] = w == 0 ? 1 : w;
            }
    return g;
}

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
    completeGraph(100, width, height).save(QStringLiteral("complete.txt"));

    CatalogueGrid grafok;
    grafok.setRowCountAll(1); // the header row alone
    grafok.addEntry(QStringLiteral("K100"), QStringLiteral("complete.txt"), 100, 9900, true, true);
    form.prepare(grafok, 1);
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    toolkit::setupApplication(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
