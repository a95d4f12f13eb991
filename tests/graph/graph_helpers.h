#pragma once
// Helpers for the graph tests: a graph filled with marker values and comparisons.
#include "common/support.h"
#include "graph/graph.h"

#include <QString>
#include <memory>

namespace graph_test {

// Every field holds a value that no file in the tests gives, so a field that load did not write
// is easy to tell.
inline std::unique_ptr<graph::Graph> markedGraph()
{
    auto g = std::make_unique<graph::Graph>();
    g->count = 77;
    g->directed = true;
    g->weighted = true;
    for (int a = 0; a <= graph::Graph::capacity; ++a) {
        for (int b = 0; b <= graph::Graph::capacity; ++b)
            g->matrix[a][b] = -(1000 * a + b) - 7;
        g->coords[a] = {-5000 - a, 6000 + a};
    }
    return g;
}

// Describes the first difference between two graphs over every field (all 101 x 101 entries and
// 101 coordinates), or returns an empty text when they are equal.
inline QString firstDifference(const graph::Graph& got, const graph::Graph& want)
{
    if (got.count != want.count)
        return QStringLiteral("count %1, expected %2").arg(got.count).arg(want.count);
    if (got.directed != want.directed)
        return QStringLiteral("directed %1, expected %2").arg(got.directed).arg(want.directed);
    if (got.weighted != want.weighted)
        return QStringLiteral("weighted %1, expected %2").arg(got.weighted).arg(want.weighted);
    for (int a = 0; a <= graph::Graph::capacity; ++a)
        for (int b = 0; b <= graph::Graph::capacity; ++b)
            if (got.matrix[a][b] != want.matrix[a][b])
                return QStringLiteral("matrix[%1][%2] %3, expected %4")
                    .arg(a)
                    .arg(b)
                    .arg(got.matrix[a][b])
                    .arg(want.matrix[a][b]);
    for (int i = 0; i <= graph::Graph::capacity; ++i)
        if (!(got.coords[i] == want.coords[i]))
            return QStringLiteral("coords[%1] (%2, %3), expected (%4, %5)")
                .arg(i)
                .arg(got.coords[i].x)
                .arg(got.coords[i].y)
                .arg(want.coords[i].x)
                .arg(want.coords[i].y);
    return QString();
}

using testing_support::FileSizeLimit;

} // namespace graph_test
