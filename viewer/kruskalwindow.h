#pragma once
// The walkthrough "Kruskal-algoritmus": Kruskal's minimum spanning tree (a forest on a graph that
// is not connected), one listing line at a time, with the edges sorted by weight (each coloured
// by what became of it), the disjoint sets "Halmazok" as they merge, i, u and v, and why the edge
// taken is accepted or rejected.
#include "viewer/numbergrid.h"
#include "viewer/walkframe.h"

#include <QLabel>
#include <QListWidget>

namespace viewer {

class KruskalWindow : public WalkFrame {
public:
    explicit KruskalWindow(QWidget* parent = nullptr);

    // Backgrounds of the sorted edges (0x00BBGGRR).
    static constexpr toolkit::Color takenEdge = walk::colors::chosen; // the edge taken: light yellow
    static constexpr toolkit::Color acceptedEdge = 0xFFE0C0;          // light blue
    static constexpr toolkit::Color rejectedEdge = 0xD0D0D0;          // grey

    NumberGrid* edges; // the sorted edges, one a column: "u" (row 0), "v" (row 1), "Súly" (row 2)
    QListWidget* sets; // "Halmazok": one set a line, "{1, 2, 5}"
    QLabel* iuv;       // i, u and v
    QLabel* verdict;   // why the edge taken is accepted or rejected

protected:
    void prepareDisplays() override;
    void showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole) override;

private:
    toolkit::Color edgeBackground(const walk::Scene& scene, int i) const;
};

} // namespace viewer
