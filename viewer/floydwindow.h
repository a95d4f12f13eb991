#pragma once
// The walkthrough "Floyd-Warshall algoritmus": the Floyd-Warshall algorithm on the whole graph,
// paused at each new k and at each update, with the distance matrix D and the predecessor matrix
// "Előző" (the row and column of k, the two cells added and the cell updated highlighted) and
// k, i, j; a run starts at once, without a start vertex. "Minden összehasonlítás" makes the runs
// pause at every comparison too, on graphs small enough for it. After the end two presses on
// vertices show the shortest path between them.
#include "viewer/numbergrid.h"
#include "viewer/walkframe.h"

#include <QCheckBox>
#include <QLabel>

namespace viewer {

class FloydWindow : public WalkFrame {
public:
    explicit FloydWindow(QWidget* parent = nullptr);

    // Highlights of the matrices (0x00BBGGRR).
    static constexpr toolkit::Color kLine = 0xC0FFFF;               // the row and column of k: light yellow
    static constexpr toolkit::Color added = walk::colors::finished; // D[i,k] and D[k,j]: mint green
    static constexpr toolkit::Color updated = 0xAAC8FF;             // D[i,j]: light salmon

    NumberGrid* distances; // D
    NumberGrid* previous;  // "Előző"
    QLabel* kij;           // k, i, j
    // "Minden összehasonlítás": the runs to come pause at every comparison; offered on graphs of
    // up to walk::FloydWarshall::maxEveryComparison vertices. Changing it gives up a run going on.
    QCheckBox* everyComparisonBox;

protected:
    void prepareDisplays() override;
    void showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole) override;

private:
    // Takes the walk that the check box asks for.
    void everyComparisonToggled(bool on);
    // Sets the highlights of both matrices for k, i and j (0: none).
    void highlight(int k, int i, int j);

    int kShown_ = 0;
    int iShown_ = 0;
    int jShown_ = 0;
};

} // namespace viewer
