#pragma once
// What the DOT and GraphML readers share: collecting the vertices in the order the file names
// them, the edges with their weights and the positions, the checks of bad input, and the graph
// made of them (laid out when positions are missing).
#include "exchange/exchange.h"
#include "graph/graph.h"

#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace exchange::detail {

class GraphBuilder {
public:
    GraphBuilder(QString fileName, bool directed);

    const QString& fileName() const { return fileName_; }
    // The vertex of a name, added at the end when new; more than 100 vertices, or a name longer
    // than limits::maxNameChars, is an error.
    int vertex(const QString& name);
    int vertexCount() const { return int(names_.size()); }
    const QString& name(int v) const { return names_[std::size_t(v - 1)]; }
    // A position in pixels, y growing downward; `text` is what the file wrote, for the message
    // that refuses a coordinate that is not finite or lies beyond maxCoordinate.
    void setPosition(int v, QPointF position, const QString& text);
    static constexpr double maxCoordinate = 1e9;
    // An edge; a second edge between the same ends (either way when undirected) is an error.
    void addEdge(int tail, int head, std::int32_t weight);

    // The graph: positions as given when every vertex has one (moved and scaled into the area
    // when one of them is negative), otherwise laid out into the area. The names that are not
    // the numbers their vertices got go to `names`, by number, when one is given.
    graph::Graph finish(bool weighted, QSize area, std::vector<VertexName>* names = nullptr) const;

private:
    QString fileName_;
    bool directed_;
    std::vector<QString> names_;
    std::map<QString, int> index_;
    std::vector<std::optional<QPointF>> positions_;
    struct Edge {
        int tail, head;
        std::int32_t weight;
    };
    std::vector<Edge> edges_;
    std::set<std::pair<int, int>> pairs_;
};

// A weight's text: an optionally signed decimal integer of 32 bits, not 0, blanks around it
// allowed. Throws the message naming the edge.
std::int32_t parseWeight(QStringView text, const GraphBuilder& graph, int tail, int head);

// Refuses a graph that a file cannot hold as it is: an undirected graph whose two directions of
// an edge differ, an unweighted graph with an edge value other than 1.
void checkExportable(const graph::Graph& graph, const QString& what);

} // namespace exchange::detail
