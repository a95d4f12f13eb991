/*
 * Formats spanning-tree results: an edge as its two ends in ascending order, and two tab-separated
 * lines, the tree keyword with its edges, then the weight keyword with the total.
 */
#include "walk/spanning.h"

#include <algorithm>

namespace walk {

namespace {

namespace texts {
const QString edge = QStringLiteral("%1-%2");
const QString tree = QStringLiteral("fa");
const QString weight = QStringLiteral("súly");
} // namespace texts

} // namespace

QString treeEdgeText(int a, int b)
{
    return texts::edge.arg(std::min(a, b)).arg(std::max(a, b));
}

QStringList treeResultLines(const std::vector<std::pair<int, int>>& edges, std::int64_t weight)
{
    QStringList tree = {texts::tree};
    for (const auto& [a, b] : edges)
        tree << treeEdgeText(a, b);
    return {tree.join(QLatin1Char('\t')), QStringList{texts::weight, QString::number(weight)}.join(QLatin1Char('\t'))};
}

} // namespace walk
