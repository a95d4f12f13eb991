#pragma once
// The depth-first walkthrough "Mélységi bejárás": the recursive traversal shown one listing line
// at a time, with the call stack, the output and the path of calls coloured in the graph.
#include "toolkit/checked.h"
#include "viewer/frame.h"

#include <QLabel>
#include <utility>
#include <vector>

namespace viewer {

class TForm2 : public WalkFrame {
public:
    explicit TForm2(QWidget* parent = nullptr);

    ListBox* callst; // "Verem"
    QLabel* lb;      // "Kimenet:"

    // Window state besides the frame's, kept between runs.
    int depth = 0;
    toolkit::CheckedArray<int, 1, maxVertices> stackv;
    toolkit::CheckedArray<int, 1, maxVertices> stacki;
    toolkit::CheckedArray<int, 1, maxVertices> out;
    int outcount = 0;

    void visit(int a);
    void showstack();
    void showout();
    void showtree();

    void prepare(const QString& fileName) override;

protected:
    void runAlgorithm(int s) override;
    void colourVertices() override;

private:
    // What callst shows, line by line (vertex, loop variable), so that a refresh touches only
    // the lines that changed.
    std::vector<std::pair<int, int>> shownStack_;
    // Edge colour entries that showtree set last; the next showtree turns them black again
    // instead of walking the whole table. The first showtree of a run clears the whole table.
    std::vector<std::pair<int, int>> treeColoured_;
    bool treeClearAll_ = true;
};

} // namespace viewer
