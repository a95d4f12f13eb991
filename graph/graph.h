#pragma once
// One graph of at most 100 vertices, numbered from 1, and its text file.
#include <QString>
#include <array>
#include <cstdint>

namespace graph {

struct Coord {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Coord&) const = default;
};

class Graph {
public:
    static constexpr int capacity = 100;
    // A graph file of 100 vertices takes about 125 KB; a larger file is refused unread.
    static constexpr qint64 maxFileBytes = qint64(16) << 20;

    // Index 0 of every table is unused: vertices run 1..count.
    std::int32_t count = 0;
    // matrix[a][b]: 0 no edge from a to b, any other value an edge of that weight.
    std::array<std::array<std::int32_t, capacity + 1>, capacity + 1> matrix{};
    bool directed = false;
    bool weighted = false;
    std::array<Coord, capacity + 1> coords{};

    // Reads the graph file; writes only count, the flags, the count x count block of the matrix
    // and coords[1..count]. Throws toolkit::Error on failure; a count outside 0..100 is refused
    // before any field is written, and so is anything but a regular file of at most maxFileBytes.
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

    // Edits. A vertex number outside 1..count (or a vertex beyond the capacity) is refused with
    // toolkit::Error before anything changes. Entries outside the count x count block are left
    // as they are, except where a new vertex clears its own row and column.

    // A vertex with its row and column of the matrix (entries 1..count at the time) and its
    // position: what deleting it takes away and what putting it back restores.
    struct VertexSlice {
        int vertex = 0;
        std::array<std::int32_t, capacity + 1> row{};    // matrix[vertex][k]
        std::array<std::int32_t, capacity + 1> column{}; // matrix[k][vertex]
        Coord coord;
    };

    // Adds vertex count + 1 at the position, with no edge; returns its number.
    int addVertex(Coord at);
    // Deletes vertex p and its edges; every higher vertex is renumbered one lower and keeps its
    // edges and its position. Entries outside the old block, and the old last position, keep
    // their values. Returns what was deleted.
    VertexSlice deleteVertex(int p);
    // Puts a deleted vertex back under its number: the vertices from that number on are
    // renumbered one higher, so that deleteVertex followed by insertVertex changes nothing.
    void insertVertex(const VertexSlice& slice);
    void moveVertex(int v, Coord at);
    // The edge from a to b gets the weight w (0: no edge); in an undirected graph the one from b
    // to a as well.
    void setEdge(int a, int b, std::int32_t w);
    // Clears the edges between a and b in both directions, in a directed graph too. Returns
    // whether there was an edge from a to b.
    bool deleteEdge(int a, int b);
    // The two entries between a and b as they stand (one entry when a is b): all that an edge
    // edit changes, and what puts them back.
    struct EdgePair {
        int a = 0;
        int b = 0;
        std::int32_t ab = 0;
        std::int32_t ba = 0;
        bool operator==(const EdgePair&) const = default;
    };
    EdgePair edgePair(int a, int b) const;
    void restore(const EdgePair& pair);
};

} // namespace graph
