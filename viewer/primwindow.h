#pragma once
// The walkthrough "Prim-algoritmus": Prim's minimum spanning tree from a start vertex, one
// listing line at a time, with the key and parent arrays, the tree set "Fában", u and v, and the
// vertex chosen in each round with its parent (the edge that joined the tree).
#include "viewer/numbergrid.h"
#include "viewer/walkframe.h"

#include <QLabel>

namespace viewer {

class PrimWindow : public WalkFrame {
public:
    explicit PrimWindow(QWidget* parent = nullptr);

    // Highlights of the arrays (0x00BBGGRR): the column of u, the column of v while it is examined.
    static constexpr toolkit::Color uColumn = walk::colors::chosen;
    static constexpr toolkit::Color vColumn = 0xAAC8FF; // light salmon

    NumberGrid* arrays; // "Kulcs" (row 0) and "Szülő" (row 1) of each vertex
    QLabel* uv;         // u and v
    NumberGrid* rounds; // each round: the vertex chosen (row 0) and its parent then (row 1)

protected:
    void prepareDisplays() override;
    void showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole) override;

private:
    int uShown_ = 0;
    int vShown_ = 0;
};

} // namespace viewer
