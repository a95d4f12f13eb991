#pragma once
// The graph being edited, as a document: it owns the graph and the name of its file, performs
// every edit through the graph's own edit operations, and tells each change by a signal. The
// undo commands act on it; the edit form only shows it and sends it the user's requests.
#include "graph/graph.h"

#include <QObject>
#include <QString>

namespace editor {

class GraphDocument : public QObject {
    Q_OBJECT

public:
    explicit GraphDocument(QObject* parent = nullptr);

    // Whether a graph is open. A closed document holds the empty graph; every edit of it is
    // refused with toolkit::Error.
    bool isOpen() const { return open_; }
    const graph::Graph& graph() const { return graph_; }
    const QString& fileName() const { return fileName_; }

    // Opens the graph of the file's bytes (fileName names it); a file that does not read leaves
    // the document as it was and throws toolkit::Error. Tells reset().
    void load(const QByteArray& bytes, const QString& fileName);
    // Drops the graph. Tells reset().
    void close();

    // The edits. A vertex number outside the graph is refused with toolkit::Error before
    // anything changes.
    //
    // Adds vertex count + 1 at the position, without edges; returns its number.
    int addVertex(graph::Coord at);
    // Deletes vertex v with its edges; the higher vertices are renumbered one lower.
    graph::Graph::VertexSlice deleteVertex(int v);
    // Puts a deleted vertex back under its number; the vertices from that number on are
    // renumbered one higher.
    void insertVertex(const graph::Graph::VertexSlice& slice);
    // Puts vertex v at a position; no signal when it stands there already.
    void moveVertex(int v, graph::Coord at);
    // The entry from a to b gets the value w, 0 for no edge; in an undirected graph the entry
    // from b to a follows. This is also what a value typed into the matrix cell of row a,
    // column b does.
    void setEdge(int a, int b, std::int32_t w);
    // Clears the entries between a and b both ways, in a directed graph too; returns whether
    // there was an edge from a to b.
    bool deleteEdge(int a, int b);
    // Puts the two entries between a and b back as the pair holds them.
    void restore(const graph::Graph::EdgePair& pair);

signals:
    // Vertex v came in; the vertices that had the numbers from v on now have one more (none
    // when v is the last).
    void vertexAdded(int v);
    // Vertex v went with its edges; the higher vertices now have one less.
    void vertexRemoved(int v);
    // Vertex v stands at a new position; `from` is where it stood.
    void vertexMoved(int v, graph::Coord from);
    // The entries between a and b (either way) may have changed.
    void edgeChanged(int a, int b);
    // Another graph, or none: everything may have changed.
    void reset();

private:
    void checkOpen() const;

    graph::Graph graph_;
    QString fileName_;
    bool open_ = false;
};

} // namespace editor
