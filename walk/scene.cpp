/*
 * Bounds-checked reads and writes of a scene's values. Each accessor turns a vertex, edge or
 * number index into its Layout slot and keeps the value as a 32-bit integer in values_, while
 * texts live in their own vector. Vertices are checked against 1..vertices and numbers against
 * 0..numbers - 1 before a slot is computed. An out-of-range index goes to toolkit::indexError.
 */
#include "walk/scene.h"

#include "toolkit/checked.h"

namespace walk {

// Every value starts at 0 and every text empty; valueCount() is numberSlot(numbers), one past the
// last slot.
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

int Scene::checkNumber(int k) const
{
    if (k < 0 || k >= layout_.numbers)
        toolkit::indexError(k, 0, layout_.numbers - 1);
    return k;
}

Color Scene::edgeColour(int a, int b) const
{
    // A layout without edge slots has no edge colours, so every edge reads as black.
    if (!layout_.edges)
        return toolkit::clBlack;
    return Color(values_.at(std::size_t(layout_.edgeSlot(checkVertex(a), checkVertex(b)))));
}

std::int64_t Scene::number64(int k) const
{
    // The low half goes through uint32 so that it is not sign-extended: a low number of -1 and a
    // high number of 0 give 4294967295.
    const auto low = std::uint32_t(number(k));
    const auto high = std::uint32_t(number(k + 1));
    return std::int64_t((std::uint64_t(high) << 32) | low);
}

void Scene::setVertexColour(int v, Color c)
{
    values_.at(std::size_t(layout_.vertexSlot(checkVertex(v)))) = std::int32_t(c);
}

void Scene::setEdgeColour(int a, int b, Color c)
{
    if (layout_.edges)
        values_.at(std::size_t(layout_.edgeSlot(checkVertex(a), checkVertex(b)))) = std::int32_t(c);
}

void Scene::setNumber(int k, std::int32_t value)
{
    values_.at(std::size_t(layout_.numberSlot(checkNumber(k)))) = value;
}

void Scene::setNumber64(int k, std::int64_t value)
{
    setNumber(k, lowHalf(value));
    setNumber(k + 1, highHalf(value));
}

void Scene::setText(int k, const QString& text)
{
    texts_.at(std::size_t(k)) = text;
}

} // namespace walk
