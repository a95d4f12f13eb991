#pragma once
// Graphs for the tests, built in memory, and the one place that writes graph files and
// catalogues for a test. The bytes are written out here, line by line as the formats have them
// (CR LF, Windows-1250), not by the programs' own writers, so that a fault of those shows.
#include "common/support.h"
#include "graph/graph.h"
#include "toolkit/text.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace test_graphs {

struct Edge {
    int from;
    int to;
    int weight = 1;
};

// Undirected edges are stored in both directions. Vertex v stands at
// (30 + 40 * ((v - 1) % 8), 30 + 40 * ((v - 1) / 8)).
inline graph::Graph makeGraph(int count, bool directed, const std::vector<Edge>& edges, bool weighted = false)
{
    graph::Graph g;
    g.count = count;
    g.directed = directed;
    g.weighted = weighted;
    for (const Edge& e : edges) {
        g.matrix[std::size_t(e.from)][std::size_t(e.to)] = e.weight;
        if (!directed)
            g.matrix[std::size_t(e.to)][std::size_t(e.from)] = e.weight;
    }
    for (int v = 1; v <= count; ++v)
        g.coords[std::size_t(v)] = {30 + 40 * ((v - 1) % 8), 30 + 40 * ((v - 1) / 8)};
    return g;
}

// The graph of a new catalogue entry: one vertex at (20, 20), no edge.
inline graph::Graph oneVertexGraph()
{
    graph::Graph g;
    g.count = 1;
    g.coords[1] = {20, 20};
    return g;
}

// A graph file: the vertex count, directed and weighted as 1 or 0, one line per matrix row with
// every value followed by a space, then every vertex's x and y, each followed by a space.
inline QByteArray graphFileBytes(const graph::Graph& g)
{
    QByteArray out =
        QByteArray::number(g.count) + "\r\n" + (g.directed ? "1" : "0") + "\r\n" + (g.weighted ? "1" : "0") + "\r\n";
    for (int a = 1; a <= g.count; ++a) {
        for (int b = 1; b <= g.count; ++b)
            out += QByteArray::number(g.matrix[std::size_t(a)][std::size_t(b)]) + ' ';
        out += "\r\n";
    }
    for (int v = 1; v <= g.count; ++v)
        out +=
            QByteArray::number(g.coords[std::size_t(v)].x) + ' ' + QByteArray::number(g.coords[std::size_t(v)].y) + ' ';
    return out;
}

// What a new catalogue entry's graph file holds.
inline QByteArray newGraphBytes()
{
    return graphFileBytes(oneVertexGraph());
}

inline void writeGraphFile(const QString& fileName, const graph::Graph& g)
{
    testing_support::writeBytes(fileName, graphFileBytes(g));
}

// One entry of a catalogue.
struct CatalogueEntry {
    QString name;
    QString file;
    int vertices = 1;
    int edges = 0;
    bool directed = false;
    bool weighted = false;
};

// A catalogue file: the entry count, then six lines per entry.
inline QByteArray catalogueBytes(const std::vector<CatalogueEntry>& entries)
{
    QByteArray out = QByteArray::number(qsizetype(entries.size())) + "\r\n";
    for (const CatalogueEntry& e : entries) {
        out += toolkit::toCp1250(e.name) + "\r\n";
        out += toolkit::toCp1250(e.file) + "\r\n";
        out += QByteArray::number(e.vertices) + "\r\n";
        out += QByteArray::number(e.edges) + "\r\n";
        out += QByteArray(e.directed ? "1" : "0") + "\r\n";
        out += QByteArray(e.weighted ? "1" : "0") + "\r\n";
    }
    return out;
}

inline void writeCatalogue(const std::vector<CatalogueEntry>& entries,
                           const QString& fileName = QStringLiteral("grafok.txt"))
{
    testing_support::writeBytes(fileName, catalogueBytes(entries));
}

} // namespace test_graphs
