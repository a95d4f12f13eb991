#include "walk/cycle.h"

#include "toolkit/checked.h"
#include "walk/shortest.h"
#include "walk/walk.h"

#include <algorithm>

namespace walk {

namespace {

// From its smallest vertex.
std::vector<int> rotated(std::vector<int> cycle)
{
    std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
    return cycle;
}

} // namespace

std::vector<int> predecessorCycle(const std::vector<int>& previous, int v)
{
    const int n = int(previous.size()) - 1;
    auto before = [&](int x) { return x >= 1 && x <= n ? previous[std::size_t(x)] : 0; };
    for (int step = 0; step < n && v != 0; ++step)
        v = before(v);
    if (v == 0)
        return {};
    // v lies on the cycle: going back from it comes round to it again.
    std::vector<int> backwards{v};
    for (int x = before(v); x != v; x = before(x)) {
        if (x == 0 || int(backwards.size()) > n)
            return {};
        backwards.push_back(x);
    }
    return rotated({backwards.rbegin(), backwards.rend()});
}

std::int64_t cycleLength(const graph::Graph& graph, const std::vector<int>& cycle)
{
    std::int64_t length = 0;
    for (std::size_t k = 0; k < cycle.size(); ++k) {
        const auto edge = edgeLength(graph, cycle[k], cycle[(k + 1) % cycle.size()]);
        if (!edge)
            return infinity;
        length = toolkit::checkedAdd64(length, *edge);
    }
    return length;
}

std::vector<int> negativeCycleOf(const graph::Graph& graph, const std::vector<int>& closedWalk, int through)
{
    // The walk is cut into cycles that visit no vertex twice: whenever a vertex comes again, the
    // stretch since it was first met is a cycle and leaves the walk. The lengths of the pieces add
    // up to the walk's, so a negative walk holds a negative piece.
    std::vector<int> stack;
    std::vector<int> chosen;
    for (int v : closedWalk) {
        const auto again = std::find(stack.begin(), stack.end(), v);
        if (again == stack.end()) {
            stack.push_back(v);
            continue;
        }
        const std::vector<int> cycle(again, stack.end());
        stack.erase(again + 1, stack.end());
        if (cycleLength(graph, cycle) >= 0)
            continue;
        const bool throughIt = std::find(cycle.begin(), cycle.end(), through) != cycle.end();
        if (chosen.empty() || throughIt)
            chosen = cycle;
        if (throughIt)
            break;
    }
    return chosen.empty() ? chosen : rotated(chosen);
}

QString cycleText(const std::vector<int>& cycle)
{
    if (cycle.empty())
        return {};
    std::vector<int> path = cycle;
    path.push_back(cycle.front());
    return pathText(path);
}

void markCycle(Recorder& recorder, const std::vector<int>& cycle, bool directed)
{
    for (std::size_t k = 0; k < cycle.size(); ++k) {
        const int a = cycle[k];
        const int b = cycle[(k + 1) % cycle.size()];
        recorder.setVertexColour(a, colors::cycleVertex);
        recorder.setEdgeColour(a, b, colors::cycleEdge);
        if (!directed)
            recorder.setEdgeColour(b, a, colors::cycleEdge);
    }
}

} // namespace walk
