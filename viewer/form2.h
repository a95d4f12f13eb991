#pragma once
// The depth-first walkthrough "Mélységi bejárás": the recursive traversal shown one listing line
// at a time, with the call stack, the output and the path of calls coloured in the graph.
#include "toolkit/checked.h"
#include "viewer/frame.h"

#include <QLabel>

namespace viewer {

class TForm2 : public WalkFrame {
public:
    explicit TForm2(QWidget* parent = nullptr);

    ListBox* callst; // "Verem"
    QLabel* lb;      // "Kimenet:"

    // The traversal's variables at the shown pause.
    int depth = 0;
    toolkit::CheckedArray<int, 1, maxVertices> stackv;
    toolkit::CheckedArray<int, 1, maxVertices> stacki;
    toolkit::CheckedArray<int, 1, maxVertices> out;
    int outcount = 0;

protected:
    void showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole) override;
};

} // namespace viewer
