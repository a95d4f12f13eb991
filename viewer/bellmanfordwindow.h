#pragma once
// The walkthrough "Bellman–Ford-algoritmus": the Bellman-Ford algorithm from a start vertex, one
// listing line at a time, with the distance and predecessor arrays (the ends of the edge being
// relaxed highlighted), and the round, u, v and whether the round changed anything.
#include "viewer/numbergrid.h"
#include "viewer/walkframe.h"

#include <QLabel>

namespace viewer {

class BellmanFordWindow : public WalkFrame {
public:
    explicit BellmanFordWindow(QWidget* parent = nullptr);

    // Highlights of the arrays (0x00BBGGRR): the column of u and of v while their edge is relaxed.
    static constexpr toolkit::Color uColumn = walk::colors::chosen;
    static constexpr toolkit::Color vColumn = 0xAAC8FF; // light salmon

    NumberGrid* arrays; // "Távolság" (row 0) and "Előző" (row 1) of each vertex
    QLabel* roundLabel; // the round, u, v and "Változott"

protected:
    void prepareDisplays() override;
    void showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole) override;

private:
    int uShown_ = 0;
    int vShown_ = 0;
};

} // namespace viewer
