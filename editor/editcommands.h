#pragma once
// The changes of the edited graph as undoable commands: a vertex moved (a drag or the end of a
// placement), added, deleted; an edge set (by "Új él" or a value typed into a matrix cell) or
// deleted. Each command acts on the document alone; undone, it puts back exactly what it
// changed. Whoever shows the document follows its signals.
#include "editor/graphdocument.h"

#include <QUndoCommand>
#include <optional>

namespace editor {

// Vertex v put from one position to another. Redone, it puts the vertex at `to`, where a drag
// has already put it; so pushing it after a drag changes nothing more. The end of a placement
// merges into the command that added the vertex, so that adding and placing a vertex is one
// step.
class MoveVertexCommand : public QUndoCommand {
public:
    MoveVertexCommand(GraphDocument& document, int vertex, graph::Coord from, graph::Coord to, bool placement);
    void redo() override;
    void undo() override;
    int id() const override;
    int vertex() const { return vertex_; }
    bool placement() const { return placement_; }

private:
    GraphDocument& document_;
    int vertex_;
    graph::Coord from_, to_;
    bool placement_;
};

// A new vertex after the last, without edges.
class AddVertexCommand : public QUndoCommand {
public:
    AddVertexCommand(GraphDocument& document, graph::Coord at);
    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    GraphDocument& document_;
    graph::Coord at_;
    int vertex_ = 0;
    std::optional<graph::Graph::VertexSlice> slice_; // once undone: the vertex as it was
};

// A vertex deleted with its edges; undone, it comes back under its number.
class DeleteVertexCommand : public QUndoCommand {
public:
    DeleteVertexCommand(GraphDocument& document, int vertex);
    void redo() override;
    void undo() override;

private:
    GraphDocument& document_;
    int vertex_;
    graph::Graph::VertexSlice slice_;
};

// The entries between two vertices: a value set from a to b (in an undirected graph also from b
// to a), or, without a value, both directions cleared. A command that changes nothing makes no
// step.
class EdgeCommand : public QUndoCommand {
public:
    EdgeCommand(GraphDocument& document, int from, int to, std::optional<std::int32_t> value);
    void redo() override;
    void undo() override;

private:
    GraphDocument& document_;
    int from_, to_;
    std::optional<std::int32_t> value_;
    graph::Graph::EdgePair before_;
};

} // namespace editor
