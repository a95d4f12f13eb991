#pragma once
// The walkthrough "Topologikus rendezés": a topological order by Kahn's method, one listing line
// at a time, with the in-degree array "Befok", the queue of the vertices whose in-degree is 0
// (the first is taken next), u and v, and the order built.
#include "viewer/numbergrid.h"
#include "viewer/walkframe.h"

#include <QLabel>

namespace viewer {

class TopologicalOrderWindow : public WalkFrame {
public:
    explicit TopologicalOrderWindow(QWidget* parent = nullptr);

    // Highlights (0x00BBGGRR): the in-degree of v while its edge is removed; the queue's first.
    static constexpr toolkit::Color vColumn = 0xAAC8FF; // light salmon
    static constexpr toolkit::Color firstInQueue = walk::colors::chosen;

    NumberGrid* inDegrees; // "Befok" of each vertex
    NumberGrid* queue;     // the queue's vertices, its first at the left
    QLabel* uv;            // u and v
    NumberGrid* order;     // the order built

protected:
    void prepareDisplays() override;
    void showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole) override;

private:
    int vShown_ = 0;
    std::vector<int> queueShown_;
    std::vector<int> orderShown_;
};

} // namespace viewer
