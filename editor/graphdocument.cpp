/*
 * Each edit checks that a graph is open and changes the owned graph. Only then does it emit the
 * matching signal, so listeners always read the new state.
 */
#include "editor/graphdocument.h"

#include "editor/texts.h"
#include "toolkit/error.h"

namespace editor {

GraphDocument::GraphDocument(QObject* parent) : QObject(parent) {}

void GraphDocument::checkOpen() const
{
    if (!open_)
        throw toolkit::Error(texts::document::noGraph);
}

void GraphDocument::load(const QByteArray& bytes, const QString& fileName)
{
    // The file is parsed into a local graph first; if loadBytes throws, graph_, fileName_ and
    // open_ keep their old values.
    graph::Graph loaded;
    loaded.loadBytes(bytes, fileName);
    graph_ = loaded;
    fileName_ = fileName;
    open_ = true;
    emit reset();
}

void GraphDocument::close()
{
    // The document falls back to the empty graph, so graph() still returns a valid object while
    // closed.
    graph_ = graph::Graph();
    fileName_.clear();
    open_ = false;
    emit reset();
}

int GraphDocument::addVertex(graph::Coord at)
{
    checkOpen();
    const int v = graph_.addVertex(at);
    emit vertexAdded(v);
    return v;
}

graph::Graph::VertexSlice GraphDocument::deleteVertex(int v)
{
    checkOpen();
    graph::Graph::VertexSlice slice = graph_.deleteVertex(v);
    emit vertexRemoved(v);
    return slice;
}

void GraphDocument::insertVertex(const graph::Graph::VertexSlice& slice)
{
    checkOpen();
    graph_.insertVertex(slice);
    // The signal names the slice's number, because the vertices from that number up have just
    // moved one higher.
    emit vertexAdded(slice.vertex);
}

void GraphDocument::moveVertex(int v, graph::Coord at)
{
    checkOpen();
    // No signal is sent for a vertex already at the target. This is the case when a move is redone
    // after a drag has put it there. The range check keeps coords from being read for an invalid
    // number.
    if (v >= 1 && v <= graph_.count && graph_.coords[std::size_t(v)] == at)
        return;
    // The old position is read before the move so vertexMoved can report where the vertex stood.
    const graph::Coord from = v >= 1 && v <= graph_.count ? graph_.coords[std::size_t(v)] : graph::Coord{};
    graph_.moveVertex(v, at);
    emit vertexMoved(v, from);
}

void GraphDocument::setEdge(int a, int b, std::int32_t w)
{
    checkOpen();
    graph_.setEdge(a, b, w);
    emit edgeChanged(a, b);
}

bool GraphDocument::deleteEdge(int a, int b)
{
    checkOpen();
    const bool had = graph_.deleteEdge(a, b);
    // The signal is sent even when there was no edge to clear.
    emit edgeChanged(a, b);
    return had;
}

void GraphDocument::restore(const graph::Graph::EdgePair& pair)
{
    checkOpen();
    graph_.restore(pair);
    emit edgeChanged(pair.a, pair.b);
}

} // namespace editor
