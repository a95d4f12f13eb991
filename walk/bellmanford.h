#pragma once
// The Bellman-Ford algorithm from a start vertex: rounds 1 .. n - 1 over every edge in a fixed
// order (by tail, then head; an undirected edge both ways), paused at each new round, at each
// improvement and at each round's end, stopping early after a round that changes nothing; then the
// check round, which on a negative cycle that can be reached from the start stops, names a vertex
// on it and draws the cycle. Negative edges are allowed. The distance array ("Távolság"), the
// predecessor array ("Előző"), the round, u and v, whether the round changed anything; the edge
// being relaxed, the vertices reached and the shortest-path tree coloured.
#include "walk/walk.h"

#include <cstdint>
#include <vector>

namespace walk {

class BellmanFord final : public Walk {
public:
    // Listing lines at which the run pauses.
    enum Line {
        LineInfinity = 3,
        LineNoPrevious = 4,
        LineStartZero = 5,
        LineRoundZero = 6,
        LineRepeat = 7,
        LineNewRound = 8,
        LineForEdges = 9,
        LineIfShorter = 10,
        LineSetDistance = 11,
        LineSetPrevious = 12,
        LineUntil = 14,
        LineCheckEdges = 15,
        LineCheckIf = 16,
        LineNegativeCycle = 17
    };

    const QStringList& listing() const override;
    Layout layout(int n) const override;
    Scene opening(const graph::Graph& graph, const Scene& previous) const override;
    QStringList traceColumns(const Scene& scene) const override;
    std::vector<Question> questions(const graph::Graph& graph, Recording& recording) const override;
    bool asksQuestions() const override { return true; }
    QStringList traceColumnTitles() const override;
    QString title() const override;
    QString failure(const Scene& end) const override;
    QString note(const Scene& scene) const override;
    QStringList resultLines(const Scene& end) const override;
    QStringList explanation() const override;
    std::vector<LegendEntry> legend() const override;

    // The run's variables in a scene: the start vertex, the round ("kör"; 0 before the first),
    // u and v of the edge being relaxed (0 none), whether the round changed anything, the
    // distance (infinity, or unset before the run sets it) and predecessor (0 none, -1 before the
    // run sets it) of each vertex, and at the end of a stopped run the negative cycle found (see
    // walk/cycle.h; empty when none) with its length.
    static int start(const Scene& scene);
    static int round(const Scene& scene);
    static int u(const Scene& scene);
    static int v(const Scene& scene);
    static bool changed(const Scene& scene);
    static std::int64_t distance(const Scene& scene, int v);
    static int previous(const Scene& scene, int v);
    static std::vector<int> negativeCycle(const Scene& scene);
    static std::int64_t negativeCycleLength(const Scene& scene);

protected:
    void run(Recorder& recorder, const graph::Graph& graph, int start) const override;
};

} // namespace walk
