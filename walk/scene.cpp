#include "walk/scene.h"

#include "toolkit/checked.h"

namespace walk {

Scene::Scene(const Layout& layout)
    : layout_(layout), values_(std::size_t(layout.valueCount()), 0), texts_(std::size_t(layout.texts))
{
}

int Scene::checkVertex(int v) const
{
    if (v < 1 || v > layout_.vertices)
        toolkit::indexError(v, 1, layout_.vertices);
    return v;
}

Color Scene::edgeColour(int a, int b) const
{
    if (!layout_.edges)
        return toolkit::clBlack;
    return Color(values_.at(std::size_t(layout_.edgeSlot(checkVertex(a), checkVertex(b)))));
}

} // namespace walk
