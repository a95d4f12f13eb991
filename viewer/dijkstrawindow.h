#pragma once
// The walkthrough "Dijkstra algoritmus": Dijkstra's algorithm from a start vertex, one listing
// line at a time, with the distance and predecessor arrays, the finished set, u and v, and the
// vertex chosen in each round; after the end a press on a vertex shows the shortest path to it.
#include "viewer/numbergrid.h"
#include "viewer/walkframe.h"

#include <QLabel>

namespace viewer {

class DijkstraWindow : public WalkFrame {
public:
    explicit DijkstraWindow(QWidget* parent = nullptr);

    // Highlights of the arrays (0x00BBGGRR): the column of u, the column of v while it is examined.
    static constexpr toolkit::Color uColumn = walk::colors::chosen;
    static constexpr toolkit::Color vColumn = 0xAAC8FF; // light salmon (red 255, green 200, blue 170)

    NumberGrid* arrays; // "Távolság" (row 0) and "Előző" (row 1) of each vertex
    QLabel* uv;         // u and v
    NumberGrid* rounds; // the vertex chosen in each round

protected:
    void prepareDisplays() override;
    void showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole) override;

private:
    // The columns of the arrays highlighted now.
    int uShown_ = 0;
    int vShown_ = 0;
};

} // namespace viewer
