#pragma once
// Positions for a graph's vertices: laid out by Graphviz's neato, and any set of positions
// fitted into a drawing area with the markers inside it and apart.
#include "graph/graph.h"

#include <QPointF>
#include <QSize>
#include <utility>
#include <vector>

namespace exchange::detail {

// Centres of the markers with the edges between them (index 0-based), y growing downward, in
// Graphviz's points. Throws toolkit::Error naming fileName when Graphviz fails.
std::vector<QPointF> layOut(int count, const std::vector<std::pair<int, int>>& edges, const QString& fileName);

// The positions moved and scaled (at most twice enlarged) into the area, leaving room for the
// markers at the edges; where that would bring two markers too close, they are spread over a
// grid of free places near their own, markerSpacing apart. In the layout area (367 x 233) that
// grid has 14 x 9 = 126 places, so even 100 vertices keep their markers apart inside it; in an
// area too small for the vertices the grid goes on below the area.
std::vector<graph::Coord> fitIntoArea(const std::vector<QPointF>& positions, QSize area);

// Smallest distance between two centres that keeps markers apart, and the room left at the
// area's edges.
inline constexpr int markerSpacing = 24;
inline constexpr int areaMargin = 20;

} // namespace exchange::detail
