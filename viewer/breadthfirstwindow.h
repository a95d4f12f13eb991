#pragma once
// The breadth-first walkthrough "Szélességi bejárás": the traversal with its queue shown one
// listing line at a time, every vertex coloured by its place in the queue.
#include "viewer/walkframe.h"
#include "widgets/stringgrid.h"

#include <QLabel>

namespace viewer {

class BreadthFirstWindow : public WalkFrame {
public:
    explicit BreadthFirstWindow(QWidget* parent = nullptr);

    widgets::StringGrid* queueGrid; // "A várakozási sor"
    QLabel* loopLabel;              // "i"

protected:
    void prepareDisplays() override;
    void showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole) override;
};

} // namespace viewer
