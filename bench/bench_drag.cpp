// Dragging a vertex of a complete directed weighted graph of 100 vertices (9,900 edges with
// arrowheads and weights) in both programs, measured in one run:
// - panelDragStep: the viewer's graph panel, one mouse move of a pressed marker; the argument
//   says which edges: 0 every edge black, 1 also the 100 loops, 2 every third edge coloured (as a
//   walkthrough colours them: two rounds of drawing);
// - editDragStep: the same move in the edit form;
// - editUndoRedoDrag: the undo, or the redo, of a whole drag in the edit form.
// Each step is followed by the synchronous repaint that brings the surface with its markers up
// to date on screen. The per-step median is reported as the counter "median_ms", that of the step
// alone, without the repaint, as "step_ms".
#include "bench_support.h"
#include "editor/edgeweightdialog.h"
#include "editor/graphdocument.h"
#include "editor/grapheditdialog.h"
#include "graph/catalogue.h"
#include "viewer/graphpanel.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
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

// Runs the step once per iteration, each followed by the repaint of the surface, and reports the
// median time of both and of the step alone.
void measure(benchmark::State& state, QWidget& surface, const std::function<void(int)>& step)
{
    std::vector<double> times;
    std::vector<double> stepTimes;
    times.reserve(4096);
    stepTimes.reserve(4096);
    int k = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step(k++);
        const auto mid = std::chrono::steady_clock::now();
        surface.repaint();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        stepTimes.push_back(std::chrono::duration<double, std::milli>(mid - start).count());
    }
    std::sort(times.begin(), times.end());
    if (!times.empty())
        state.counters["median_ms"] = times[times.size() / 2];
    std::sort(stepTimes.begin(), stepTimes.end());
    if (!stepTimes.empty())
        state.counters["step_ms"] = stepTimes[stepTimes.size() / 2];
}

// Back and forth by 3 pixels along both axes, the marker held at its centre.
void dragBackAndForth(benchmark::State& state, QWidget& surface, drawing::VertexMarker* marker)
{
    sendMouse(marker, QEvent::MouseButtonPress, QPoint(9, 9));
    measure(state, surface, [marker](int k) {
        const int d = k % 2 == 0 ? 3 : -3;
        sendMouse(marker, QEvent::MouseMove, QPoint(9 + d, 9 + d));
    });
    sendMouse(marker, QEvent::MouseButtonRelease, QPoint(9, 9));
}

void panelDragStep(benchmark::State& state)
{
    const bool loops = state.range(0) == 1;
    const bool coloured = state.range(0) == 2;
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
    QApplication::processEvents(); // shown on the screen, so that a repaint paints
    panel.loadGraph(file);
    if (coloured) {
        for (int a = 1; a <= 100; ++a)
            for (int b = 1; b <= 100; ++b)
                if ((a + b) % 3 == 0)
                    panel.edgeColors[std::size_t(a)][std::size_t(b)] = (a + b) % 2 ? 0x0000FF : 0xFF0000;
        panel.invalidateSurface();
    }
    panel.repaint();
    // A vertex in the middle of the panel.
    dragBackAndForth(state, panel, panel.markers[45]);
    state.counters["edges"] = panel.graph.edgeCount();
}

// The edit form shown with the graph open, in a folder of its own.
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

void editDragStep(benchmark::State& state)
{
    OpenForm open;
    // A vertex in the middle of the surface.
    dragBackAndForth(state, *open.surface, open.form.marker(45));
    state.counters["edges"] = open.document.graph().edgeCount();
}

void editUndoRedoDrag(benchmark::State& state)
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
    measure(state, *open.surface, [undo, redo](int k) { (k % 2 == 0 ? undo : redo)->click(); });
    state.counters["edges"] = open.document.graph().edgeCount();
}

BENCHMARK(panelDragStep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(editDragStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(editUndoRedoDrag)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return bench::run(argc, argv);
}
