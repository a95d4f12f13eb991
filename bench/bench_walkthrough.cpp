// The walkthroughs run to the end: "Végeredmény >>|" pressed at the start-vertex pick, timed from
// the press of "|<< Indítás" until the window shows the final state (the run plus the pending
// repaints), on the windows as the user has them (shown, on the offscreen platform).
#include "graph/ugraf.h"
#include "bench/bench_support.h"
#include "toolkit/message.h"
#include "toolkit/wait.h"
#include "viewer/form2.h"
#include "viewer/szel.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

QString graphFolder()
{
    static QTemporaryDir dir;
    return dir.path();
}

// Every ordered pair of distinct vertices is an edge.
QString completeGraph()
{
    static const QString file = [] {
        Tgraf g;
        g.count = 100;
        g.directed = true;
        for (int a = 1; a <= 100; ++a) {
            for (int b = 1; b <= 100; ++b)
                g.matrix[std::size_t(a)][std::size_t(b)] = a == b ? 0 : 1;
            g.coords[std::size_t(a)] = {20 + 33 * ((a - 1) % 10), 15 + 21 * ((a - 1) / 10)};
        }
        const QString name = QDir(graphFolder()).filePath(QStringLiteral("complete.grf"));
        g.save(name);
        return name;
    }();
    return file;
}

// 1 -> 2 -> ... -> 100.
QString chainGraph()
{
    static const QString file = [] {
        Tgraf g;
        g.count = 100;
        g.directed = true;
        for (int a = 1; a < 100; ++a)
            g.matrix[std::size_t(a)][std::size_t(a + 1)] = 1;
        for (int a = 1; a <= 100; ++a)
            g.coords[std::size_t(a)] = {20 + 33 * ((a - 1) % 10), 15 + 21 * ((a - 1) / 10)};
        const QString name = QDir(graphFolder()).filePath(QStringLiteral("chain.grf"));
        g.save(name);
        return name;
    }();
    return file;
}

void press(QWidget* widget, QPoint at)
{
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    QMouseEvent down(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &up);
}

// One run to the end: at the pick the user presses "Végeredmény >>|" and then vertex 1.
void runToEnd(viewer::WalkFrame& window)
{
    const auto previous = toolkit::setWaitHook([&window] {
        window.endbutt->click();
        if (window.dispg->selected == 0)
            press(window.dispg->markers[1], QPoint(9, 9));
    });
    window.indbutt->click();
    toolkit::setWaitHook(previous);
    // The final state on screen: the repaints the run asked for; the graph's drawing is brought
    // up to date here if the paint did not already do it.
    QApplication::processEvents();
    window.dispg->drawing();
}

template <class Window>
void BM_EndResult(benchmark::State& state, QString (*graph)())
{
    const auto previousHook = toolkit::setMessageHook([](const QString&) {});
    Window window;
    window.prepare(graph());
    window.show();
    QApplication::processEvents();
    for (auto _ : state)
        runToEnd(window);
    if (window.dispg->graf.count != 100 || window.curline != -1)
        state.SkipWithError("the run did not reach its end");
    toolkit::setMessageHook(previousHook);
}

void BM_DepthFirstCompleteGraph100(benchmark::State& state)
{
    BM_EndResult<viewer::TForm2>(state, completeGraph);
}
void BM_BreadthFirstCompleteGraph100(benchmark::State& state)
{
    BM_EndResult<viewer::Tszel>(state, completeGraph);
}
void BM_DepthFirstChain100(benchmark::State& state)
{
    BM_EndResult<viewer::TForm2>(state, chainGraph);
}

} // namespace

BENCHMARK(BM_DepthFirstCompleteGraph100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BreadthFirstCompleteGraph100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DepthFirstChain100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    return bench::run(argc, argv);
}
