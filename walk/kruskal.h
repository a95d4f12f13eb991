#pragma once
// Kruskal's algorithm on an undirected graph (unweighted: every edge weighs 1): the edges sorted
// by weight, ties by the smaller endpoint pair; the disjoint sets ("Halmazok") as they merge, each
// named after its smallest vertex; each edge accepted into the tree when its ends lie in different
// sets, or rejected, as it would close a cycle, with why. On a graph that is not connected the
// result is a spanning forest. A directed graph is refused.
#include "walk/walk.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace walk {

class Kruskal final : public Walk {
public:
    // Listing lines at which the run pauses.
    enum Line {
        LineSort = 3,
        LineSets = 4,
        LineFor = 5,
        LineTake = 6,
        LineIf = 7,
        LineAdd = 8,
        LineUnion = 9,
        LineReject = 11,
    };
    // What became of an edge of the sorted list.
    enum Status { Waiting = 0, Accepted = 1, Rejected = 2 };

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
    QString note(const Scene& scene) const override;
    QStringList resultLines(const Scene& end) const override;
    QStringList explanation() const override;
    std::vector<LegendEntry> legend() const override;

    // The run's variables in a scene: the sorted edges 1..edgeCount (none before the sort), each
    // with its ends (the smaller first), weight and status; the edge taken (i, 0 none) and its
    // ends u and v (0 before they are set); the set of each vertex (its smallest vertex; 0 before
    // the sets are made); the edges accepted, in order, and the tree's weight.
    static int edgeCount(const Scene& scene);
    static int edgeFrom(const Scene& scene, int i);
    static int edgeTo(const Scene& scene, int i);
    static std::int32_t edgeWeight(const Scene& scene, int i);
    static Status edgeStatus(const Scene& scene, int i);
    static int current(const Scene& scene);
    static int u(const Scene& scene);
    static int v(const Scene& scene);
    static int set(const Scene& scene, int v);
    static int acceptedCount(const Scene& scene);
    static int accepted(const Scene& scene, int k);
    static std::int64_t treeWeight(const Scene& scene);
    // What the displays show: an edge of the sorted list ("2-5 (3)"); the sets, each as
    // "{1, 2, 5}", in the order of their smallest vertices (none before they are made); why the
    // edge taken is accepted or rejected (empty until the test of its ends).
    static QString edgeText(const Scene& scene, int i);
    static QStringList sets(const Scene& scene);
    static const QString& verdict(const Scene& scene);

protected:
    void run(Recorder& recorder, const graph::Graph& graph, int start) const override;
};

} // namespace walk
