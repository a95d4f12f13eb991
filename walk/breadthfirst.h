#pragma once
// The breadth-first walk: the traversal with its queue paused before every statement, the queue
// shown with its head ("K") and tail ("V") marks, the loop variable, and every vertex coloured by
// its place in the queue.
#include "walk/walk.h"

namespace walk {

class BreadthFirst final : public Walk {
public:
    // Listing lines at which the traversal pauses.
    enum Line {
        LinePush = 3,
        LineRepeat = 4,
        LinePop = 5,
        LineFor = 6,
        LineIf = 7,
        LinePushI = 8,
        LineSeenI = 9,
        LineEndIf = 10,
        LineUntil = 11
    };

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

    // The traversal's variables in a scene: the queue positions 1..qtail used, the position of
    // the next vertex to take and the number of vertices put in.
    static int qhead(const Scene& scene);
    static int qtail(const Scene& scene);
    static int queue(const Scene& scene, int p);
    // What the displays show: the queue grid's cell in column c (from 0) of row 1 (vertices) or
    // row 2 (marks), and the loop variable's caption.
    static const QString& queueCell(const Scene& scene, int column, int row);
    static const QString& loopCaption(const Scene& scene);
    // The loop variable's caption before any run: "   i:".
    static const QString& emptyLoopCaption();

protected:
    void run(Recorder& recorder, const graph::Graph& graph, int start) const override;
};

} // namespace walk
