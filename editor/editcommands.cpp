/*
 * Carries out the undo commands declared in editcommands.h against a GraphDocument. Each redo
 * makes its edit through the document and keeps what its undo needs; each undo reverses the edit
 * through the document. A placement move and a vertex addition report the same id, so QUndoStack
 * can offer the move to the addition for merging. After that merge, an undone addition keeps the
 * vertex's slice, placed position included, for the next redo. EdgeCommand records the two entries
 * before every redo.
 */
#include "editor/editcommands.h"

namespace editor {

namespace {

// The end of a placement merges into the vertex's addition.
constexpr int placementId = 1;

} // namespace

// ---------------------------------------------------------------------------------------------

MoveVertexCommand::MoveVertexCommand(GraphDocument& document, int vertex, graph::Coord from, graph::Coord to,
                                     bool placement)
    : document_(document), vertex_(vertex), from_(from), to_(to), placement_(placement)
{
}

void MoveVertexCommand::redo()
{
    document_.moveVertex(vertex_, to_);
}

void MoveVertexCommand::undo()
{
    document_.moveVertex(vertex_, from_);
}

int MoveVertexCommand::id() const
{
    // Returning -1 stops QUndoStack from merging ordinary drag moves; only placement moves share
    // the addition's id.
    return placement_ ? placementId : -1;
}

// ---------------------------------------------------------------------------------------------

AddVertexCommand::AddVertexCommand(GraphDocument& document, graph::Coord at) : document_(document), at_(at) {}

void AddVertexCommand::redo()
{
    // The first redo adds the vertex at `at_` and learns its number. A later redo, after an undo,
    // puts the kept slice back under that same number at the placed position.
    if (slice_)
        document_.insertVertex(*slice_);
    else
        vertex_ = document_.addVertex(at_);
}

void AddVertexCommand::undo()
{
    // The merged placement move is not undone on its own; its effect survives only in this slice.
    slice_ = document_.deleteVertex(vertex_);
}

int AddVertexCommand::id() const
{
    return placementId;
}

bool AddVertexCommand::mergeWith(const QUndoCommand* other)
{
    // The vertex's position, once placed, is what an undone addition keeps for its redo.
    const auto* move = dynamic_cast<const MoveVertexCommand*>(other);
    return move && move->placement() && move->vertex() == vertex_;
}

// ---------------------------------------------------------------------------------------------

DeleteVertexCommand::DeleteVertexCommand(GraphDocument& document, int vertex) : document_(document), vertex_(vertex) {}

void DeleteVertexCommand::redo()
{
    // The slice is taken again on each redo, so undo always restores the vertex as it stood just
    // before the latest deletion.
    slice_ = document_.deleteVertex(vertex_);
}

void DeleteVertexCommand::undo()
{
    document_.insertVertex(slice_);
}

// ---------------------------------------------------------------------------------------------

EdgeCommand::EdgeCommand(GraphDocument& document, int from, int to, std::optional<std::int32_t> value)
    : document_(document), from_(from), to_(to), value_(value)
{
}

void EdgeCommand::redo()
{
    // Taken on every redo rather than once, so undo restores the entries as they were just before
    // this redo.
    before_ = document_.graph().edgePair(from_, to_);
    if (value_)
        document_.setEdge(from_, to_, *value_);
    else
        document_.deleteEdge(from_, to_);
    setObsolete(document_.graph().edgePair(from_, to_) == before_); // no step for a change that changed nothing
}

void EdgeCommand::undo()
{
    // Restoring the pair puts back both directions, which covers the mirrored entry of an
    // undirected setEdge and the two-way clearing of deleteEdge.
    document_.restore(before_);
}

} // namespace editor
