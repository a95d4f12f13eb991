#pragma once
// One graph of at most 100 vertices, numbered from 1, and its text file.
#include <QString>
#include <array>
#include <cstdint>

struct Coord {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Coord&) const = default;
};

class Tgraf {
public:
    static constexpr int capacity = 100;

    // Index 0 of every table is unused: vertices run 1..count.
    std::int32_t count = 0;
    // matrix[a][b]: 0 no edge from a to b, any other value an edge of that weight.
    std::array<std::array<std::int32_t, capacity + 1>, capacity + 1> matrix{};
    bool directed = false;
    bool weighted = false;
    std::array<Coord, capacity + 1> coords{};

    // Reads the graph file; writes only count, the flags, the count x count block of the matrix
    // and coords[1..count]. Throws toolkit::Error on failure; a count outside 0..100 is refused
    // before any field is written.
    void load(const QString& fileName);
    // The same from the file's bytes; fileName only names the file in messages.
    void loadBytes(const QByteArray& bytes, const QString& fileName);
    // Writes the graph file whole, or leaves the old file as it was and throws toolkit::Error.
    void save(const QString& fileName) const;
    // The file's bytes.
    QByteArray toBytes() const;

    // Number of edges: non-zero entries of the count x count block, halved (rounded down) for an
    // undirected graph.
    int edgeCount() const;
};
