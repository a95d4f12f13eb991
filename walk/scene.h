#pragma once
// What the displays of a walkthrough window show at one moment: the highlighted listing line,
// the vertex colours, the visited array, the edge colours (for a walk that colours edges) and
// the walk's own numbers and texts (a stack, a queue, a loop variable, an output). Every value
// has a slot number, so that a step of a walk is recorded as the slots it changes.
#include "toolkit/color.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace walk {

using Color = toolkit::Color;

// Where each value of a scene lives. Numbers: slot 0 the listing line, then the vertex colours,
// the visited flags, the edge colours row by row, and the walk's own numbers. Texts are the
// walk's own only.
struct Layout {
    int vertices = 0;   // vertex count of the graph
    bool edges = false; // the walk colours edges
    int numbers = 0;    // the walk's own numbers
    int texts = 0;      // the walk's own texts

    static constexpr int lineSlot = 0;
    int vertexSlot(int v) const { return v; }
    int seenSlot(int v) const { return vertices + v; }
    int edgeSlot(int a, int b) const { return 2 * vertices + 1 + (a - 1) * vertices + (b - 1); }
    int numberSlot(int k) const { return 2 * vertices + 1 + (edges ? vertices * vertices : 0) + k; }
    int valueCount() const { return numberSlot(numbers); }
    bool operator==(const Layout&) const = default;
};

class Scene {
public:
    Scene() = default;
    explicit Scene(const Layout& layout);

    const Layout& layout() const { return layout_; }
    int vertexCount() const { return layout_.vertices; }
    bool hasEdges() const { return layout_.edges; }

    int line() const { return values_[Layout::lineSlot]; }
    Color vertexColour(int v) const { return Color(values_.at(std::size_t(checkVertex(v)))); }
    bool seen(int v) const { return values_.at(std::size_t(layout_.seenSlot(checkVertex(v)))) != 0; }
    Color edgeColour(int a, int b) const;
    std::int32_t number(int k) const { return values_.at(std::size_t(layout_.numberSlot(k))); }
    // A 64-bit number kept in the walk's numbers k (low half) and k + 1 (high half).
    std::int64_t number64(int k) const;
    static std::int32_t lowHalf(std::int64_t value) { return std::int32_t(std::uint32_t(std::uint64_t(value))); }
    static std::int32_t highHalf(std::int64_t value) { return std::int32_t(std::uint32_t(std::uint64_t(value) >> 32)); }
    const QString& text(int k) const { return texts_.at(std::size_t(k)); }

    // Changes made to a scene outside a recording (a path shown after the end of a run).
    void setVertexColour(int v, Color c);
    void setEdgeColour(int a, int b, Color c);
    void setNumber(int k, std::int32_t value);
    void setNumber64(int k, std::int64_t value);
    void setText(int k, const QString& text);

    // Every value by slot; the recording reads and writes them so.
    std::vector<std::int32_t>& values() { return values_; }
    const std::vector<std::int32_t>& values() const { return values_; }
    std::vector<QString>& texts() { return texts_; }
    const std::vector<QString>& texts() const { return texts_; }

    bool operator==(const Scene&) const = default;

private:
    int checkVertex(int v) const;
    int checkNumber(int k) const;

    Layout layout_;
    std::vector<std::int32_t> values_ = std::vector<std::int32_t>(1, 0);
    std::vector<QString> texts_;
};

} // namespace walk
