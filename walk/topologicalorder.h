#pragma once
// A topological order of a directed graph by Kahn's method: the in-degree array ("Befok"), the
// queue of the vertices whose in-degree is 0, kept in increasing order so that the smallest
// number is taken first, and the order built ("Sorrend"), paused before every statement. On a
// graph with a cycle the run stops when the queue runs empty, names the vertices that remain and
// draws a cycle among them. An undirected graph is refused.
#include "walk/walk.h"

#include <vector>

namespace walk {

class TopologicalOrder final : public Walk {
public:
    // Listing lines at which the run pauses.
    enum Line {
        LineInDegrees = 3,
        LineForAll = 4,
        LineIfSource = 5,
        LineWhile = 6,
        LineTake = 7,
        LineAppend = 8,
        LineFor = 9,
        LineIfEdge = 10,
        LineDecrease = 11,
        LineIfZero = 12,
        LineCheck = 15
    };

    const QStringList& listing() const override;
    Layout layout(int n) const override;
    Scene opening(const graph::Graph& graph, const Scene& previous) const override;
    QStringList traceColumns(const Scene& scene) const override;
    QStringList traceColumnTitles() const override;
    QString title() const override;
    bool needsStart() const override { return false; }
    std::vector<Question> questions(const graph::Graph& graph, Recording& recording) const override;
    bool asksQuestions() const override { return true; }
    void check(const graph::Graph& graph) const override;
    QString failure(const Scene& end) const override;
    QString note(const Scene& scene) const override;
    QStringList resultLines(const Scene& end) const override;
    QStringList explanation() const override;
    std::vector<LegendEntry> legend() const override;

    // The run's variables in a scene: u and v (0 when not set), the in-degree of each vertex (-1
    // before the run counts it), the queue in order (the first is taken next), the order built,
    // whether a vertex is in the order (Scene::seen), and at the end of a stopped run the vertices
    // that remain and the cycle drawn among them (see walk/cycle.h; empty when none).
    static int u(const Scene& scene);
    static int v(const Scene& scene);
    static int inDegree(const Scene& scene, int v);
    static std::vector<int> queue(const Scene& scene);
    static std::vector<int> order(const Scene& scene);
    static std::vector<int> remaining(const Scene& scene);
    static std::vector<int> cycle(const Scene& scene);

protected:
    void run(Recorder& recorder, const graph::Graph& graph, int start) const override;
};

} // namespace walk
