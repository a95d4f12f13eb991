#include "walk/shortest.h"

#include "walk/walk.h"

namespace walk {

std::optional<std::int64_t> edgeLength(const graph::Graph& graph, int a, int b)
{
    std::int32_t value = graph.matrix.at(std::size_t(a)).at(std::size_t(b));
    if (value == 0 && !graph.directed)
        value = graph.matrix.at(std::size_t(b)).at(std::size_t(a));
    if (value == 0)
        return std::nullopt;
    return graph.weighted ? std::int64_t(value) : std::int64_t(1);
}

QString distanceText(std::int64_t distance)
{
    if (distance == infinity)
        return QStringLiteral("∞");
    if (distance == unset)
        return QString();
    return QString::number(distance);
}

QString pathText(const std::vector<int>& path)
{
    QString text;
    for (int v : path) {
        if (!text.isEmpty())
            text += QStringLiteral(" → ");
        text += QString::number(v);
    }
    return text;
}

void markPath(Scene& scene, const std::vector<int>& path, bool directed)
{
    for (std::size_t k = 0; k < path.size(); ++k) {
        scene.setVertexColour(path[k], colors::pathVertex);
        if (k == 0)
            continue;
        scene.setEdgeColour(path[k - 1], path[k], colors::pathEdge);
        if (!directed)
            scene.setEdgeColour(path[k], path[k - 1], colors::pathEdge);
    }
}

} // namespace walk
