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
#include "editor/graphdocument.h"
#include "editor/grapheditdialog.h"
#include "graph/catalogue.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>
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
        form.setEdgeWeightDialog(&elh_);
        form.show();
        QApplication::processEvents();
        bench::completeGraph(100, surface->width(), surface->height()).save(QStringLiteral("complete.txt"));
        catalogue_.append({QStringLiteral("K100"), QStringLiteral("complete.txt"), 100, 9900, true, true});
        form.prepare(catalogue_, 1);
        surface->repaint();
    }
    ~OpenForm()
    {
        form.release();
        QDir::setCurrent(previous_);
    }

    editor::GraphDocument document;
    editor::GraphEditDialog form{document};
    editor::EditSurface* surface = form.findChild<editor::EditSurface*>(QStringLiteral("surface"));

private:
    QTemporaryDir dir_;
    QString previous_;
    editor::EdgeWeightDialog elh_;
    graph::Catalogue catalogue_;
};

// Runs the step once per iteration and reports the median time of step and repaint.
void measure(benchmark::State& state, OpenForm& open, const std::function<void(int)>& step)
{
    std::vector<double> times;
    times.reserve(4096);
    int k = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step(k++);
        open.surface->repaint();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    if (!times.empty())
        state.counters["median_ms"] = times[times.size() / 2];
    state.counters["edges"] = open.document.graph().edgeCount();
}

void dragStep(benchmark::State& state)
{
    OpenForm open;
    // A vertex in the middle of the surface, pressed at its centre.
    drawing::VertexMarker* marker = open.form.marker(45);
    sendMouse(marker, QEvent::MouseButtonPress, QPoint(9, 9));
    // Back and forth by 3 pixels along both axes.
    measure(state, open, [marker](int k) {
        const int d = k % 2 == 0 ? 3 : -3;
        sendMouse(marker, QEvent::MouseMove, QPoint(9 + d, 9 + d));
    });
    sendMouse(marker, QEvent::MouseButtonRelease, QPoint(9, 9));
}

void undoRedoDrag(benchmark::State& state)
{
    OpenForm open;
    drawing::VertexMarker* marker = open.form.marker(45);
    sendMouse(marker, QEvent::MouseButtonPress, QPoint(9, 9));
    for (int d : {5, 20, 40})
        sendMouse(marker, QEvent::MouseMove, QPoint(9 + d, 9 + d / 2));
    sendMouse(marker, QEvent::MouseButtonRelease, QPoint(49, 29));
    if (open.form.findChild<QUndoStack*>()->count() != 1) {
        state.SkipWithError("the drag did not make one step");
        return;
    }
    // "Visszavon" and "Újra" pressed in turn.
    QPushButton* undo = open.form.findChild<QPushButton*>(QStringLiteral("undoButton"));
    QPushButton* redo = open.form.findChild<QPushButton*>(QStringLiteral("redoButton"));
    measure(state, open, [undo, redo](int k) { (k % 2 == 0 ? undo : redo)->click(); });
}

BENCHMARK(dragStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(undoRedoDrag)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return bench::run(argc, argv);
}
