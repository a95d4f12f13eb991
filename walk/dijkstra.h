#pragma once
// Dijkstra's algorithm from a start vertex: the distance array ("Távolság"), the predecessor
// array ("Előző") and the finished set ("Kész"), paused before every statement; the finished
// vertices, the round's vertex, the vertices reached, the shortest-path tree and the edge being
// relaxed coloured. Among equal distances the lowest vertex number is chosen, and a distance is
// improved only by a strictly shorter path. On a graph with a negative edge the run is made after a
// warning, as the lesson of what goes wrong: its end names the vertices whose distance differs from
// Bellman-Ford's, or, when a negative cycle can be reached from the start, shows that cycle and
// gives no result.
#include "walk/walk.h"

#include <cstdint>
#include <vector>

namespace walk {

class Dijkstra final : public Walk {
public:
    // Listing lines at which the run pauses.
    enum Line {
        LineInfinity = 3,
        LineNoPrevious = 4,
        LineNotFinished = 5,
        LineStartZero = 6,
        LineRepeat = 7,
        LineChoose = 8,
        LineIfChosen = 9,
        LineFinish = 10,
        LineFor = 11,
        LineIfEdge = 12,
        LineIfShorter = 13,
        LineSetDistance = 14,
        LineSetPrevious = 15,
        LineEndIf = 16,
        LineUntil = 18
    };

    const QStringList& listing() const override;
    Layout layout(int n) const override;
    Scene opening(const graph::Graph& graph, const Scene& previous) const override;
    QStringList traceColumns(const Scene& scene) const override;
    QStringList traceColumnTitles() const override;
    QString title() const override;
    std::vector<LegendEntry> legend() const override;
    std::vector<WorksheetTable> worksheetTables(const graph::Graph& graph, Recording& recording) const override;
    QString warning(const graph::Graph& graph) const override;
    QString failure(const Scene& end) const override;
    std::vector<Question> questions(const graph::Graph& graph, Recording& recording) const override;
    std::vector<Question> practice(const graph::Graph& graph, Recording& recording) const override;
    bool asksQuestions() const override { return true; }
    bool runsByHand() const override { return true; }
    QString note(const Scene& scene) const override;
    QStringList resultLines(const Scene& end) const override;
    Scene answerClick(const graph::Graph& graph, const Scene& end, const Scene& shown, int vertex) const override;

    // The run's variables in a scene: the start vertex, u (the round's vertex) and v (0 before
    // they are set), the distance (infinity, or unset before the run sets it) and the
    // predecessor (0 none, -1 before the run sets it) of each vertex, and the vertex chosen in
    // each round 1..rounds.
    static int start(const Scene& scene);
    static int u(const Scene& scene);
    static int v(const Scene& scene);
    static std::int64_t distance(const Scene& scene, int v);
    static int previous(const Scene& scene, int v);
    static int rounds(const Scene& scene);
    static int chosen(const Scene& scene, int round);
    // At the end of a run on a graph with a negative edge (negativeEdges): whether v's distance
    // differs from Bellman-Ford's, Bellman-Ford's distance, and the negative cycle that can be
    // reached from the start (see walk/cycle.h; empty when none, and then no distance is wrong).
    static bool negativeEdges(const Scene& scene);
    static bool wrong(const Scene& scene, int v);
    static std::int64_t correctDistance(const Scene& scene, int v);
    static std::vector<int> negativeCycle(const Scene& scene);
    // The shortest path from the start vertex to v at the end of a run; empty when v cannot be
    // reached.
    static std::vector<int> pathTo(const Scene& end, int v);

protected:
    void run(Recorder& recorder, const graph::Graph& graph, int start) const override;
};

} // namespace walk
