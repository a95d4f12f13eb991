#pragma once
// The depth-first walkthrough "Mélységi bejárás": the recursive traversal shown one listing line
// at a time, with the call stack, the output and the path of calls coloured in the graph.
#include "viewer/walkframe.h"

#include <QLabel>

namespace viewer {

class DepthFirstWindow : public WalkFrame {
public:
    explicit DepthFirstWindow(QWidget* parent = nullptr);

    ListBox* stackList;  // "Verem"
    QLabel* outputLabel; // "Kimenet:"

protected:
    void showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole) override;
};

} // namespace viewer
