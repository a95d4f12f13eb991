#pragma once
// The breadth-first walkthrough "Szélességi bejárás": the traversal with its queue shown one
// listing line at a time, every vertex coloured by its place in the queue.
#include "toolkit/checked.h"
#include "viewer/frame.h"
#include "widgets/stringgrid.h"

#include <QLabel>

namespace viewer {

class Tszel : public WalkFrame {
public:
    explicit Tszel(QWidget* parent = nullptr);

    toolkit::StringGrid* fiffo; // "A várakozási sor"
    QLabel* iii;                // "i"

    // The traversal's variables at the shown pause.
    toolkit::CheckedArray<int, 1, maxVertices> queue;
    int qhead = 0;
    int qtail = 0;

protected:
    void prepareDisplays() override;
    void showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole) override;
};

} // namespace viewer
