// The walkthroughs on a complete directed graph of 100 vertices (and a chain; the shortest paths
// on a complete directed graph with weights 1 to 250): recording a whole run; a step forward, a
// step back and a jump from the first pause to the end, each with the repaint of what changed; and
// a run to the end: "Végeredmény >>|" pressed at the start-vertex pick, timed from the press of
// "|<< Indítás" until the window shows the final state. The windows are as the user has them
// (shown, on the offscreen platform); the depth-first, Dijkstra and Floyd-Warshall windows also
// scaled to 200 per cent for a projector, beside 100 per cent. The walks that have no window yet (Prim, Kruskal,
// Bellman-Ford, the topological order) are measured without one: recording a whole run on the
// complete graph of 100 vertices (undirected for the spanning trees, the DAG of every a -> b with
// a < b for the topological order), and a step forward, a step back and a jump of the recording.
#include "bench_support.h"
#include "graph/graph.h"
#include "viewer/bellmanfordwindow.h"
#include "viewer/breadthfirstwindow.h"
#include "viewer/depthfirstwindow.h"
#include "viewer/dijkstrawindow.h"
#include "viewer/floydwindow.h"
#include "viewer/kruskalwindow.h"
#include "viewer/primwindow.h"
#include "viewer/topologicalorderwindow.h"
#include "walk/bellmanford.h"
#include "walk/breadthfirst.h"
#include "walk/depthfirst.h"
#include "walk/dijkstra.h"
#include "walk/floydwarshall.h"
#include "walk/kruskal.h"
#include "walk/prim.h"
#include "walk/topologicalorder.h"
#include "widgets/message.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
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
        graph::Graph g;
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
        graph::Graph g;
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

// Every ordered pair of distinct vertices is an edge, 1 to 250 long.
QString weightedGraph()
{
    static const QString file = [] {
        const QString name = QDir(graphFolder()).filePath(QStringLiteral("weighted.grf"));
        bench::completeGraph(100, 340, 230, false, 1).save(name);
        return name;
    }();
    return file;
}

// Every pair of distinct vertices joined by an undirected edge, 1 to 250 heavy.
QString undirectedGraph()
{
    static const QString file = [] {
        graph::Graph g = bench::completeGraph(100, 340, 230, false, 1);
        g.directed = false;
        for (int a = 1; a <= 100; ++a)
            for (int b = 1; b <= 100; ++b)
                g.matrix[std::size_t(a)][std::size_t(b)] =
                    a == b ? 0 : (std::min(a, b) * 37 + std::max(a, b) * 11) % 250 + 1;
        const QString name = QDir(graphFolder()).filePath(QStringLiteral("undirected.grf"));
        g.save(name);
        return name;
    }();
    return file;
}

// Every a -> b with a < b: 4,950 edges without a cycle.
QString dagGraph()
{
    static const QString file = [] {
        graph::Graph g = bench::completeGraph(100, 340, 230);
        g.weighted = false;
        for (int a = 1; a <= 100; ++a)
            for (int b = 1; b <= 100; ++b)
                g.matrix[std::size_t(a)][std::size_t(b)] = a < b ? 1 : 0;
        const QString name = QDir(graphFolder()).filePath(QStringLiteral("dag.grf"));
        g.save(name);
        return name;
    }();
    return file;
}

// Brings what the window shows up to date: pending paints, the graph's drawing.
void settle(viewer::WalkFrame& window)
{
    QApplication::processEvents();
    window.graphPanel->drawing();
}

// One run to the end: at the pick the user presses "Végeredmény >>|" and then vertex 1 (a run
// without a pick starts at once and goes to its end).
void runToEnd(viewer::WalkFrame& window)
{
    window.startButton->click();
    window.endButton->click();
    window.pick(1);
    settle(window);
}

template <class Window>
void BM_EndResult(benchmark::State& state, QString (*graph)())
{
    const auto previousHook = widgets::setMessageHook([](const QString&) {});
    Window window;
    window.prepare(graph());
    window.show();
    QApplication::processEvents();
    for (auto _ : state)
        runToEnd(window);
    if (window.graphPanel->graph.count != 100 || window.currentLine != -1)
        state.SkipWithError("the run did not reach its end");
    widgets::setMessageHook(previousHook);
}

void BM_DepthFirstCompleteGraph100(benchmark::State& state)
{
    BM_EndResult<viewer::DepthFirstWindow>(state, completeGraph);
}
void BM_BreadthFirstCompleteGraph100(benchmark::State& state)
{
    BM_EndResult<viewer::BreadthFirstWindow>(state, completeGraph);
}
void BM_DepthFirstChain100(benchmark::State& state)
{
    BM_EndResult<viewer::DepthFirstWindow>(state, chainGraph);
}
void BM_DijkstraCompleteGraph100(benchmark::State& state)
{
    BM_EndResult<viewer::DijkstraWindow>(state, weightedGraph);
}
void BM_FloydCompleteGraph100(benchmark::State& state)
{
    BM_EndResult<viewer::FloydWindow>(state, weightedGraph);
}

// Recording a whole run, without a window; the recording's size is reported in MB.
template <class Walk>
void BM_Record(benchmark::State& state, QString (*graph)() = completeGraph)
{
    graph::Graph g;
    g.load(graph());
    const Walk walk;
    const walk::Scene opening = walk.opening(g, walk::Scene());
    std::size_t bytes = 0;
    int pauses = 0;
    for (auto _ : state) {
        walk::Recording r = walk.record(g, 1, opening);
        bytes = r.bytes();
        pauses = r.pauseCount();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pauses"] = pauses;
    state.counters["MB"] = double(bytes) / (1 << 20);
}

void BM_RecordDepthFirstCompleteGraph100(benchmark::State& state)
{
    BM_Record<walk::DepthFirst>(state);
}
void BM_RecordBreadthFirstCompleteGraph100(benchmark::State& state)
{
    BM_Record<walk::BreadthFirst>(state);
}
void BM_RecordDijkstraCompleteGraph100(benchmark::State& state)
{
    BM_Record<walk::Dijkstra>(state, weightedGraph);
}
void BM_RecordFloydCompleteGraph100(benchmark::State& state)
{
    BM_Record<walk::FloydWarshall>(state, weightedGraph);
}

void BM_RecordPrimComplete100(benchmark::State& state)
{
    BM_Record<walk::Prim>(state, undirectedGraph);
}
void BM_RecordKruskalComplete100(benchmark::State& state)
{
    BM_Record<walk::Kruskal>(state, undirectedGraph);
}
void BM_RecordBellmanFordComplete100(benchmark::State& state)
{
    BM_Record<walk::BellmanFord>(state, weightedGraph);
}
void BM_RecordTopologicalOrderDag100(benchmark::State& state)
{
    BM_Record<walk::TopologicalOrder>(state, dagGraph);
}

enum class Move { Forward, Back, Jump };

// One move per iteration on a recorded run, without a window (the recording's seek, which a
// window's step, back and jump are made of): steps walk through the pauses one after the other,
// a jump goes from the first pause to the end or back.
template <class Walk>
void BM_Seek(benchmark::State& state, Move move, QString (*graph)())
{
    graph::Graph g;
    g.load(graph());
    const Walk walk;
    walk::Recording r = walk.record(g, 1, walk.opening(g, walk::Scene()));
    const int end = r.endPosition();
    r.seek(move == Move::Back ? end : 0);
    for (auto _ : state) {
        int target = 0;
        switch (move) {
        case Move::Forward:
            target = r.position() >= end ? 0 : r.position() + 1;
            break;
        case Move::Back:
            target = r.position() <= 0 ? end : r.position() - 1;
            break;
        case Move::Jump:
            target = r.position() == 0 ? end : 0;
            break;
        }
        benchmark::DoNotOptimize(r.seek(target).line());
    }
    state.counters["pauses"] = r.pauseCount();
}

template <class Walk>
void BM_SeekAll(benchmark::State& state, QString (*graph)())
{
    BM_Seek<Walk>(state, Move(state.range(0)), graph);
}
void BM_SeekPrim(benchmark::State& state)
{
    BM_SeekAll<walk::Prim>(state, undirectedGraph);
}
void BM_SeekKruskal(benchmark::State& state)
{
    BM_SeekAll<walk::Kruskal>(state, undirectedGraph);
}
void BM_SeekBellmanFord(benchmark::State& state)
{
    BM_SeekAll<walk::BellmanFord>(state, weightedGraph);
}
void BM_SeekTopologicalOrder(benchmark::State& state)
{
    BM_SeekAll<walk::TopologicalOrder>(state, dagGraph);
}

// One move per iteration on a recorded run, with the repaint of what changed. Steps walk through
// the run's pauses one after the other (every kind of step in turn); a jump goes from the first
// pause to the end or back.
template <class Window>
void BM_Move(benchmark::State& state, Move move, QString (*graph)() = completeGraph, int zoom = 100)
{
    const auto previousHook = widgets::setMessageHook([](const QString&) {});
    // The scale a window is shown at is remembered in the settings: they are this run's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, graphFolder());
    Window window;
    window.prepare(graph());
    window.show();
    window.setZoom(zoom);
    if (window.zoom() != zoom)
        state.SkipWithError("the window did not take the scale");
    window.startButton->click();
    window.pick(1);
    const int end = window.pauseCount();
    window.goTo(move == Move::Back ? end - 1 : 0);
    settle(window);
    for (auto _ : state) {
        switch (move) {
        case Move::Forward:
            if (window.position() >= end - 1) {
                state.PauseTiming();
                window.goTo(0);
                settle(window);
                state.ResumeTiming();
            }
            window.nextClicked();
            break;
        case Move::Back:
            if (window.position() <= 0) {
                state.PauseTiming();
                window.goTo(end - 1);
                settle(window);
                state.ResumeTiming();
            }
            window.backClicked();
            break;
        case Move::Jump:
            window.goTo(window.position() == 0 ? end : 0);
            break;
        }
        settle(window);
    }
    widgets::setMessageHook(previousHook);
}

void BM_StepForwardDepthFirst(benchmark::State& state)
{
    BM_Move<viewer::DepthFirstWindow>(state, Move::Forward);
}
void BM_StepBackDepthFirst(benchmark::State& state)
{
    BM_Move<viewer::DepthFirstWindow>(state, Move::Back);
}
void BM_JumpDepthFirst(benchmark::State& state)
{
    BM_Move<viewer::DepthFirstWindow>(state, Move::Jump);
}
void BM_StepForwardBreadthFirst(benchmark::State& state)
{
    BM_Move<viewer::BreadthFirstWindow>(state, Move::Forward);
}
void BM_StepBackBreadthFirst(benchmark::State& state)
{
    BM_Move<viewer::BreadthFirstWindow>(state, Move::Back);
}
void BM_JumpBreadthFirst(benchmark::State& state)
{
    BM_Move<viewer::BreadthFirstWindow>(state, Move::Jump);
}
void BM_StepForwardDijkstra(benchmark::State& state)
{
    BM_Move<viewer::DijkstraWindow>(state, Move::Forward, weightedGraph);
}
void BM_StepBackDijkstra(benchmark::State& state)
{
    BM_Move<viewer::DijkstraWindow>(state, Move::Back, weightedGraph);
}
void BM_JumpDijkstra(benchmark::State& state)
{
    BM_Move<viewer::DijkstraWindow>(state, Move::Jump, weightedGraph);
}
void BM_StepForwardFloyd(benchmark::State& state)
{
    BM_Move<viewer::FloydWindow>(state, Move::Forward, weightedGraph);
}
void BM_StepBackFloyd(benchmark::State& state)
{
    BM_Move<viewer::FloydWindow>(state, Move::Back, weightedGraph);
}
void BM_JumpFloyd(benchmark::State& state)
{
    BM_Move<viewer::FloydWindow>(state, Move::Jump, weightedGraph);
}

// The window scaled for a projector (the second argument, per cent): a step forward, a step back
// or a jump (the first argument: 0, 1, 2) with the repaint of the scaled window.
void BM_MoveScaledDepthFirst(benchmark::State& state)
{
    BM_Move<viewer::DepthFirstWindow>(state, Move(state.range(0)), completeGraph, int(state.range(1)));
}
void BM_MoveScaledDijkstra(benchmark::State& state)
{
    BM_Move<viewer::DijkstraWindow>(state, Move(state.range(0)), weightedGraph, int(state.range(1)));
}
void BM_MoveScaledFloyd(benchmark::State& state)
{
    BM_Move<viewer::FloydWindow>(state, Move(state.range(0)), weightedGraph, int(state.range(1)));
}

// The windows of the later walks: a step forward, a step back or a jump (the argument: 0, 1, 2)
// with its repaint, on the complete graph of 100 vertices (undirected for the spanning trees,
// weighted for Bellman-Ford) and on the DAG of 100 vertices and 4,950 edges.
void BM_MovePrimWindow(benchmark::State& state)
{
    BM_Move<viewer::PrimWindow>(state, Move(state.range(0)), undirectedGraph);
}
void BM_MoveKruskalWindow(benchmark::State& state)
{
    BM_Move<viewer::KruskalWindow>(state, Move(state.range(0)), undirectedGraph);
}
void BM_MoveBellmanFordWindow(benchmark::State& state)
{
    BM_Move<viewer::BellmanFordWindow>(state, Move(state.range(0)), weightedGraph);
}
void BM_MoveTopologicalOrderWindow(benchmark::State& state)
{
    BM_Move<viewer::TopologicalOrderWindow>(state, Move(state.range(0)), dagGraph);
}

} // namespace

BENCHMARK(BM_DepthFirstCompleteGraph100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BreadthFirstCompleteGraph100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DepthFirstChain100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RecordDepthFirstCompleteGraph100)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RecordBreadthFirstCompleteGraph100)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StepForwardDepthFirst)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StepBackDepthFirst)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_JumpDepthFirst)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StepForwardBreadthFirst)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StepBackBreadthFirst)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_JumpBreadthFirst)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DijkstraCompleteGraph100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FloydCompleteGraph100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RecordDijkstraCompleteGraph100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RecordFloydCompleteGraph100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StepForwardDijkstra)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StepBackDijkstra)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_JumpDijkstra)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StepForwardFloyd)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StepBackFloyd)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_JumpFloyd)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RecordPrimComplete100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RecordKruskalComplete100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RecordBellmanFordComplete100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RecordTopologicalOrderDag100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// The argument is the move: 0 a step forward, 1 a step back, 2 a jump.
BENCHMARK(BM_SeekPrim)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SeekKruskal)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SeekBellmanFord)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SeekTopologicalOrder)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// The argument is the move: 0 a step forward, 1 a step back, 2 a jump.
BENCHMARK(BM_MoveScaledDepthFirst)
    ->ArgsProduct({{0, 1, 2}, {100, 200}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MoveScaledDijkstra)
    ->ArgsProduct({{0, 1, 2}, {100, 200}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MoveScaledFloyd)
    ->ArgsProduct({{0, 1, 2}, {100, 200}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MovePrimWindow)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MoveKruskalWindow)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MoveBellmanFordWindow)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MoveTopologicalOrderWindow)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    return bench::run(argc, argv);
}
