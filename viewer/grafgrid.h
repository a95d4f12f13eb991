#pragma once
// The adjacency-matrix grid: row i, column j shows matrix[i][j], the edge from i to j, under a
// header row and a header column numbered 1..count.
#include "graph/ugraf.h"
#include "widgets/stringgrid.h"

class TGrafGrid : public toolkit::StringGrid {
public:
    explicit TGrafGrid(QWidget* parent = nullptr);
    void showgraf(const Tgraf& graph);
};
