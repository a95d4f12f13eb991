#pragma once
// What the two spanning-tree walks (Prim's and Kruskal's) share: an edge of the tree as the
// results write it and the result lines of a tree or a forest.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

namespace walk {

// An edge of a tree as "u-v", the smaller end first.
QString treeEdgeText(int a, int b);

// The result lines of a tree or a forest: `fa` followed by its edges (see treeEdgeText) in the
// order given, then `súly` followed by the total weight, the fields separated by tabs.
QStringList treeResultLines(const std::vector<std::pair<int, int>>& edges, std::int64_t weight);

} // namespace walk
