#pragma once
// The Floyd-Warshall algorithm on the whole graph: the distance matrix D and the predecessor
// matrix ("Előző") paused at each new k and at each update only, with k, i and j; vertex k and
// the pair being updated coloured. With every comparison asked for, it also pauses at each
// comparison, on the `if` line, whether it changes anything or not (on graphs of up to
// maxEveryComparison vertices). Negative edges are allowed; on a negative cycle the run stops at
// once, at the update that makes a diagonal entry negative, names that vertex and draws the cycle.
#include "walk/walk.h"

#include <cstdint>
#include <vector>

namespace walk {

class FloydWarshall final : public Walk {
public:
    // Listing lines at which the run pauses.
    enum Line { LineStart = 3, LineK = 4, LineIf = 7, LineSetDistance = 8, LineSetPrevious = 9, LineCheck = 10 };
    // The most vertices a run that pauses at every comparison takes: n³ comparisons.
    static constexpr int maxEveryComparison = 20;

    explicit FloydWarshall(bool everyComparison = false) : everyComparison_(everyComparison) {}
    bool everyComparison() const { return everyComparison_; }

    const QStringList& listing() const override;
    Layout layout(int n) const override;
    Scene opening(const graph::Graph& graph, const Scene& previous) const override;
    QStringList traceColumns(const Scene& scene) const override;
    QStringList traceColumnTitles() const override;
    QString title() const override;
    std::vector<LegendEntry> legend() const override;
    std::vector<WorksheetTable> worksheetTables(const graph::Graph& graph, Recording& recording) const override;
    std::vector<Question> questions(const graph::Graph& graph, Recording& recording) const override;
    std::vector<Question> practice(const graph::Graph& graph, Recording& recording) const override;
    bool asksQuestions() const override { return true; }
    bool runsByHand() const override { return true; }
    bool needsStart() const override { return false; }
    void check(const graph::Graph& graph) const override;
    QString failure(const Scene& end) const override;
    QString note(const Scene& scene) const override;
    QStringList resultLines(const Scene& end) const override;
    Scene answerClick(const graph::Graph& graph, const Scene& end, const Scene& shown, int vertex) const override;

    // The run's variables in a scene: k, i and j (0 when not set), D[i,j] (infinity, or unset
    // before the run sets it), Előző[i,j] (the vertex before j on the path from i; 0 none, -1
    // before the run sets it), and the vertex found on a negative cycle (0 none).
    static int k(const Scene& scene);
    static int i(const Scene& scene);
    static int j(const Scene& scene);
    static std::int64_t distance(const Scene& scene, int i, int j);
    static int previous(const Scene& scene, int i, int j);
    static int negativeCycleVertex(const Scene& scene);
    // The negative cycle drawn at the stop (see walk/cycle.h); empty when the run did not stop.
    static std::vector<int> negativeCycle(const Scene& scene);
    // After the end: the first vertex pressed for a path, 0 when none waits for the second.
    static int pathStart(const Scene& scene);
    // The shortest path from i to j at the end of a run; empty when there is none.
    static std::vector<int> path(const Scene& end, int i, int j);

protected:
    void run(Recorder& recorder, const graph::Graph& graph, int start) const override;

private:
    bool everyComparison_;
};

} // namespace walk
