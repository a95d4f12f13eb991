#pragma once
// The breadth-first walkthrough "Szélességi bejárás": the traversal with its queue shown one
// listing line at a time, every vertex coloured by its place in the queue.
#include "toolkit/checked.h"
#include "toolkit/stringgrid.h"
#include "viewer/frame.h"

#include <QLabel>

namespace viewer {

class Tszel : public WalkFrame {
public:
    explicit Tszel(QWidget* parent = nullptr);

    toolkit::StringGrid* fiffo; // "A várakozási sor"
    QLabel* iii;                // "i"

    // Window state besides the frame's, kept between runs.
    toolkit::CheckedArray<int, 1, maxVertices> queue;
    int qhead = 0;
    int qtail = 0;

    void showqueue();

    void prepare(const QString& fileName) override;

protected:
    void runAlgorithm(int s) override;
    void colourVertices() override;
    void afterRun() override;

private:
    void showLoopVariable(int i);
};

} // namespace viewer
