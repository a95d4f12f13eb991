// Deriving the questions and the hand run of a whole recorded run, as a window does when a run
// starts in "Kérdések" or "Gyakorlás": the traversals on the complete directed graph of 100
// vertices, the shortest paths on the complete directed graph with weights 1 to 250. The numbers
// of questions and steps are reported with the time.
#include "bench_support.h"
#include "graph/graph.h"
#include "walk/breadthfirst.h"
#include "walk/depthfirst.h"
#include "walk/dijkstra.h"
#include "walk/floydwarshall.h"

#include <benchmark/benchmark.h>

namespace {

graph::Graph unweighted()
{
    graph::Graph g = bench::completeGraph(100, 340, 230, false, 1);
    g.weighted = false;
    return g;
}

graph::Graph weighted()
{
    return bench::completeGraph(100, 340, 230, false, 1);
}

template <class Walk, bool practice>
void BM_Derive(benchmark::State& state, const graph::Graph& g)
{
    const Walk walk;
    walk::Recording r = walk.record(g, 1, walk.opening(g, walk::Scene()));
    std::size_t count = 0;
    for (auto _ : state) {
        const std::vector<walk::Question> questions = practice ? walk.practice(g, r) : walk.questions(g, r);
        count = questions.size();
        benchmark::DoNotOptimize(count);
    }
    state.counters["pauses"] = r.pauseCount();
    state.counters[practice ? "steps" : "questions"] = double(count);
}

void BM_QuestionsDepthFirst(benchmark::State& state)
{
    BM_Derive<walk::DepthFirst, false>(state, unweighted());
}
void BM_PracticeDepthFirst(benchmark::State& state)
{
    BM_Derive<walk::DepthFirst, true>(state, unweighted());
}
void BM_QuestionsBreadthFirst(benchmark::State& state)
{
    BM_Derive<walk::BreadthFirst, false>(state, unweighted());
}
void BM_PracticeBreadthFirst(benchmark::State& state)
{
    BM_Derive<walk::BreadthFirst, true>(state, unweighted());
}
void BM_QuestionsDijkstra(benchmark::State& state)
{
    BM_Derive<walk::Dijkstra, false>(state, weighted());
}
void BM_PracticeDijkstra(benchmark::State& state)
{
    BM_Derive<walk::Dijkstra, true>(state, weighted());
}
void BM_QuestionsFloyd(benchmark::State& state)
{
    BM_Derive<walk::FloydWarshall, false>(state, weighted());
}
void BM_PracticeFloyd(benchmark::State& state)
{
    BM_Derive<walk::FloydWarshall, true>(state, weighted());
}

} // namespace

BENCHMARK(BM_QuestionsDepthFirst)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PracticeDepthFirst)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_QuestionsBreadthFirst)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PracticeBreadthFirst)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_QuestionsDijkstra)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PracticeDijkstra)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_QuestionsFloyd)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PracticeFloyd)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    return bench::run(argc, argv);
}
