#pragma once
// The edit form's changes of the graph as undoable commands: a vertex moved (a drag or the end of
// a placement), added, deleted; an edge set or deleted; a value typed into a matrix cell. Each
// command changes the graph through its edit operations and then brings the form's markers, grid
// and picture in step; undone, it puts back exactly what it changed, the grid's texts included.
#include "graph/graph.h"

#include <QString>
#include <QUndoCommand>
#include <optional>
#include <vector>

namespace editor {

class GraphEditDialog;

// A vertex put at a new position. A drag has already moved it when the command is pushed; the
// end of a placement has not. A placement's move merges into the command that added the vertex,
// so that adding and placing a vertex is one step.
class MoveVertexCommand : public QUndoCommand {
public:
    MoveVertexCommand(GraphEditDialog& form, int vertex, graph::Coord from, graph::Coord to, bool applied,
                      bool placement);
    void redo() override;
    void undo() override;
    int id() const override;
    int vertex() const { return vertex_; }
    bool placement() const { return placement_; }

private:
    GraphEditDialog& form_;
    int vertex_;
    graph::Coord from_, to_;
    bool applied_;
    bool placement_;
};

class AddVertexCommand : public QUndoCommand {
public:
    AddVertexCommand(GraphEditDialog& form, graph::Coord at);
    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    GraphEditDialog& form_;
    graph::Coord at_;
    int vertex_ = 0;
    std::optional<graph::Graph::VertexSlice> slice_; // once undone: the vertex as it was
    QString cellBefore_;                             // the grid's lone cell, when the graph had no vertex
};

class DeleteVertexCommand : public QUndoCommand {
public:
    DeleteVertexCommand(GraphEditDialog& form, int vertex);
    void redo() override;
    void undo() override;

private:
    struct CellText {
        int col, row;
        QString text;
    };

    GraphEditDialog& form_;
    int vertex_;
    graph::Graph::VertexSlice slice_;
    // The grid's cells that did not show their matrix value before the deletion.
    std::vector<CellText> cellTexts_;
};

// "Új él" (a weight) or "Él-t" (none). The grid is not changed.
class EdgeCommand : public QUndoCommand {
public:
    EdgeCommand(GraphEditDialog& form, int from, int to, std::optional<std::int32_t> weight);
    void redo() override;
    void undo() override;

private:
    GraphEditDialog& form_;
    int from_, to_;
    std::optional<std::int32_t> weight_;
    graph::Graph::EdgePair before_;
};

// A change of a matrix cell's text: the value it stores (none for an empty text), in an
// undirected graph also the mirror entry and the mirror cell's text. The changes made in one
// cell editor merge into one command, so that one undo brings the cell back to where it was
// before the editor opened.
class CellCommand : public QUndoCommand {
public:
    struct State {
        graph::Graph::EdgePair entries;
        QString text;
        QString mirrorText;
        bool operator==(const State&) const = default;
    };

    CellCommand(GraphEditDialog& form, int row, int col, int session, State before, std::optional<std::int32_t> value,
                QString text);
    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    void show(const State& state);

    GraphEditDialog& form_;
    int row_, col_;
    int session_;
    State before_;
    std::optional<std::int32_t> value_;
    QString text_;
    std::optional<State> after_;
};

} // namespace editor
