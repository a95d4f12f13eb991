#pragma once
// Prim's algorithm from a start vertex on an undirected graph (unweighted: every edge weighs 1):
// the key array ("Kulcs"), the parent array ("Szülő") and the tree set ("Fában"), paused before
// every statement, with the vertex and the edge chosen in each round. Among equal keys the lowest
// vertex number is chosen, and a key changes only for a strictly lighter edge. On a graph that is
// not connected the tree covers the start vertex's component, and the end says so. A directed
// graph is refused.
#include "walk/walk.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace walk {

class Prim final : public Walk {
public:
    // Listing lines at which the run pauses.
    enum Line {
        LineInfinity = 3,
        LineNoParent = 4,
        LineNotInTree = 5,
        LineStartZero = 6,
        LineRepeat = 7,
        LineChoose = 8,
        LineIfChosen = 9,
        LineIntoTree = 10,
        LineAddEdge = 11,
        LineFor = 12,
        LineIfEdge = 13,
        LineIfLighter = 14,
        LineSetKey = 15,
        LineSetParent = 16,
        LineEndIf = 17,
        LineUntil = 19
    };

    const QStringList& listing() const override;
    Layout layout(int n) const override;
    Scene opening(const graph::Graph& graph, const Scene& previous) const override;
    QStringList traceColumns(const Scene& scene) const override;
    std::vector<Question> questions(const graph::Graph& graph, Recording& recording) const override;
    bool asksQuestions() const override { return true; }
    QStringList traceColumnTitles() const override;
    QString title() const override;
    void check(const graph::Graph& graph) const override;
    QString note(const Scene& scene) const override;
    QStringList resultLines(const Scene& end) const override;
    QStringList explanation() const override;
    std::vector<LegendEntry> legend() const override;

    // The run's variables in a scene: the start vertex, u (the round's vertex) and v (0 before
    // they are set), the key (infinity, or unset before the run sets it) and the parent (0 none,
    // -1 before the run sets it) of each vertex, whether a vertex is in the tree (Scene::seen),
    // and the vertex chosen in each round 1..rounds with its parent then (0 for the start).
    static int start(const Scene& scene);
    static int u(const Scene& scene);
    static int v(const Scene& scene);
    static std::int64_t key(const Scene& scene, int v);
    static int parent(const Scene& scene, int v);
    static int rounds(const Scene& scene);
    static int roundVertex(const Scene& scene, int round);
    static int roundParent(const Scene& scene, int round);
    // What the rounds' display shows for a round: the edge chosen ("1-3", see treeEdgeText), or
    // the start vertex alone in the first round.
    static QString roundText(const Scene& scene, int round);
    // At the end of a run: the tree's edges in the order chosen, its weight, and the vertices it
    // does not reach.
    static std::vector<std::pair<int, int>> treeEdges(const Scene& end);
    static std::int64_t treeWeight(const Scene& end);
    static std::vector<int> leftOut(const Scene& end);

protected:
    void run(Recorder& recorder, const graph::Graph& graph, int start) const override;
};

} // namespace walk
