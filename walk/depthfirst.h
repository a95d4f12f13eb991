#pragma once
// The depth-first walk: the recursive traversal paused before every statement, with its call
// stack ("Verem"), its output ("Kimenet:"), the innermost call's vertex, the visited vertices,
// the path of calls and the examined edge coloured.
#include "walk/walk.h"

namespace walk {

class DepthFirst final : public Walk {
public:
    // Listing lines at which the traversal pauses.
    enum Line { LineSeen = 3, LineWrite = 4, LineFor = 5, LineIf = 6, LineCall = 7, LineEnd = 8 };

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

    // The traversal's variables in a scene: the number of active calls, the vertex and loop
    // variable of the call at each depth 1..depth, and the vertices written so far.
    static int depth(const Scene& scene);
    static int stackv(const Scene& scene, int k);
    static int stacki(const Scene& scene, int k);
    static int outcount(const Scene& scene);
    static int out(const Scene& scene, int k);
    // What the displays show: the lines of the call stack, outermost first, and the output.
    static QStringList stackLines(const Scene& scene);
    static const QString& output(const Scene& scene);
    // The output before anything is written: " _".
    static const QString& emptyOutput();

protected:
    void run(Recorder& recorder, const graph::Graph& graph, int start) const override;
};

} // namespace walk
