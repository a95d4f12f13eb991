// The edit form with a complete directed weighted graph of 100 vertices (9,900 edges with
// arrowheads and weights):
// - dragStep: one drag step, a mouse move of a pressed marker: the edges at the marker erased in
//   the form colour, its new centre stored, every edge drawn again, then the surface with its
//   markers brought up to date on screen by a synchronous repaint;
// - undoRedoDrag: the undo, or the redo, of a whole drag, with the synchronous repaint that
//   shows the graph as it was (or is again).
// The per-step median is reported as the counter "median_ms".
#include "bench_support.h"
#include "editor/edgeweightdialog.h"
#include "editor/grapheditdialog.h"
#include "graph/catalogue.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

namespace {

void sendMouse(QWidget* widget, QEvent::Type type, QPoint local)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(local), widget->mapToGlobal(QPointF(local)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

// The form shown with the graph open, in a folder of its own.
class OpenForm {
public:
    OpenForm() : previous_(QDir::currentPath())
    {
        QDir::setCurrent(dir_.path());
        form.edgeWeightDialog = &elh_;
        form.show();
        QApplication::processEvents();
        bench::completeGraph(100, form.surface->width(), form.surface->height()).save(QStringLiteral("complete.txt"));
        catalogue_.append({QStringLiteral("K100"), QStringLiteral("complete.txt"), 100, 9900, true, true});
        form.prepare(catalogue_, 1);
        form.surface->repaint();
    }
    ~OpenForm()
    {
        form.release();
        QDir::setCurrent(previous_);
    }

    editor::GraphEditDialog form;

private:
    QTemporaryDir dir_;
    QString previous_;
    editor::EdgeWeightDialog elh_;
    graph::Catalogue catalogue_;
};

// Runs the step once per iteration and reports the median time of step and repaint.
void measure(benchmark::State& state, editor::GraphEditDialog& form, const std::function<void(int)>& step)
{
    std::vector<double> times;
    times.reserve(4096);
    int k = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step(k++);
        form.surface->repaint();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    if (!times.empty())
        state.counters["median_ms"] = times[times.size() / 2];
    state.counters["edges"] = form.graph->edgeCount();
}

void dragStep(benchmark::State& state)
{
    OpenForm open;
    // A vertex in the middle of the surface, pressed at its centre.
    drawing::VertexMarker* marker = open.form.markers[44];
    sendMouse(marker, QEvent::MouseButtonPress, QPoint(9, 9));
    // Back and forth by 3 pixels along both axes.
    measure(state, open.form, [marker](int k) {
        const int d = k % 2 == 0 ? 3 : -3;
        sendMouse(marker, QEvent::MouseMove, QPoint(9 + d, 9 + d));
    });
    sendMouse(marker, QEvent::MouseButtonRelease, QPoint(9, 9));
}

void undoRedoDrag(benchmark::State& state)
{
    OpenForm open;
    drawing::VertexMarker* marker = open.form.markers[44];
    sendMouse(marker, QEvent::MouseButtonPress, QPoint(9, 9));
    for (int d : {5, 20, 40})
        sendMouse(marker, QEvent::MouseMove, QPoint(9 + d, 9 + d / 2));
    sendMouse(marker, QEvent::MouseButtonRelease, QPoint(49, 29));
    if (open.form.undoStack->count() != 1) {
        state.SkipWithError("the drag did not make one step");
        return;
    }
    editor::GraphEditDialog& form = open.form;
    measure(state, form, [&form](int k) {
        if (k % 2 == 0)
            form.undoClick();
        else
            form.redoClick();
    });
}

BENCHMARK(dragStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(undoRedoDrag)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return bench::run(argc, argv);
}
