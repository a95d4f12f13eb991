#include "editor/editcommands.h"

#include "drawing/matrixfill.h"
#include "editor/grapheditdialog.h"

namespace editor {

namespace {

// Commands with this id may merge: the end of a placement into the vertex's addition, and the
// changes made in one cell editor.
constexpr int placementId = 1;
constexpr int cellId = 2;

} // namespace

// ---------------------------------------------------------------------------------------------

MoveVertexCommand::MoveVertexCommand(GraphEditDialog& form, int vertex, graph::Coord from, graph::Coord to,
                                     bool applied, bool placement)
    : form_(form), vertex_(vertex), from_(from), to_(to), applied_(applied), placement_(placement)
{
}

void MoveVertexCommand::redo()
{
    if (std::exchange(applied_, false))
        return; // the drag has moved it already
    form_.graph->moveVertex(vertex_, to_);
    form_.syncMarkers();
    form_.surface->invalidateSurface();
}

void MoveVertexCommand::undo()
{
    form_.graph->moveVertex(vertex_, from_);
    form_.syncMarkers();
    form_.surface->invalidateSurface();
}

int MoveVertexCommand::id() const
{
    return placement_ ? placementId : -1;
}

// ---------------------------------------------------------------------------------------------

AddVertexCommand::AddVertexCommand(GraphEditDialog& form, graph::Coord at) : form_(form), at_(at) {}

void AddVertexCommand::redo()
{
    graph::Graph& g = *form_.graph;
    if (g.count == 0)
        cellBefore_ = form_.matrixGrid->cell(1, 1);
    if (slice_)
        g.insertVertex(*slice_);
    else
        vertex_ = g.addVertex(at_);
    const int n = vertex_;
    form_.endDrag();
    form_.syncGridSize();
    drawing::fillMatrixCells(*form_.matrixGrid, g, n);
    form_.syncMarkers();
    form_.surface->invalidateSurface();
}

void AddVertexCommand::undo()
{
    slice_ = form_.graph->deleteVertex(vertex_);
    form_.endDrag();
    form_.syncGridSize();
    if (vertex_ == 1)
        form_.matrixGrid->setCell(1, 1, cellBefore_);
    form_.syncMarkers();
    form_.surface->invalidateSurface();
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

DeleteVertexCommand::DeleteVertexCommand(GraphEditDialog& form, int vertex) : form_(form), vertex_(vertex) {}

void DeleteVertexCommand::redo()
{
    graph::Graph& g = *form_.graph;
    // The grid is filled anew from the matrix; what it showed otherwise (after "Új él", or a
    // text that is no number) is kept for the undo.
    cellTexts_.clear();
    for (int i = 1; i <= g.count; ++i)
        for (int j = 1; j <= g.count; ++j) {
            QString text = form_.matrixGrid->cell(j, i);
            if (text != QString::number(g.matrix[i][j]))
                cellTexts_.push_back({j, i, std::move(text)});
        }
    slice_ = g.deleteVertex(vertex_);
    form_.endDrag();
    form_.syncMarkers();
    form_.syncGridSize();
    form_.fillGrid();
    form_.fitGridColumns();
    form_.surface->invalidateSurface();
}

void DeleteVertexCommand::undo()
{
    form_.graph->insertVertex(slice_);
    form_.endDrag();
    form_.syncMarkers();
    form_.syncGridSize();
    form_.fillGrid();
    for (const CellText& cell : cellTexts_)
        form_.matrixGrid->setCell(cell.col, cell.row, cell.text);
    form_.fitGridColumns();
    form_.surface->invalidateSurface();
}

// ---------------------------------------------------------------------------------------------

EdgeCommand::EdgeCommand(GraphEditDialog& form, int from, int to, std::optional<std::int32_t> weight)
    : form_(form), from_(from), to_(to), weight_(weight)
{
}

void EdgeCommand::redo()
{
    graph::Graph& g = *form_.graph;
    before_ = g.edgePair(from_, to_);
    if (weight_)
        g.setEdge(from_, to_, *weight_);
    else
        g.deleteEdge(from_, to_);
    setObsolete(g.edgePair(from_, to_) == before_); // no step for a change that changed nothing
    form_.surface->invalidateSurface();
}

void EdgeCommand::undo()
{
    form_.graph->restore(before_);
    form_.surface->invalidateSurface();
}

// ---------------------------------------------------------------------------------------------

CellCommand::CellCommand(GraphEditDialog& form, int row, int col, int session, State before,
                         std::optional<std::int32_t> value, QString text)
    : form_(form), row_(row), col_(col), session_(session), before_(std::move(before)), value_(value),
      text_(std::move(text))
{
}

void CellCommand::redo()
{
    if (after_) {
        show(*after_);
        return;
    }
    graph::Graph& g = *form_.graph;
    widgets::StringGrid& grid = *form_.matrixGrid;
    grid.setCell(col_, row_, text_);
    if (value_) {
        g.setEdge(row_, col_, *value_);
        if (!g.directed)
            grid.setCell(row_, col_, text_);
        form_.surface->invalidateSurface();
    }
    after_ = State{g.edgePair(row_, col_), grid.cell(col_, row_), grid.cell(row_, col_)};
    setObsolete(*after_ == before_);
}

void CellCommand::undo()
{
    show(before_);
}

void CellCommand::show(const State& state)
{
    form_.graph->restore(state.entries);
    form_.matrixGrid->setCell(row_, col_, state.mirrorText);
    form_.matrixGrid->setCell(col_, row_, state.text);
    form_.matrixGrid->fitColumnToTexts(col_);
    form_.matrixGrid->fitColumnToTexts(row_);
    form_.surface->invalidateSurface();
}

int CellCommand::id() const
{
    return cellId;
}

bool CellCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = dynamic_cast<const CellCommand*>(other);
    if (!next || session_ == 0 || next->session_ != session_ || next->row_ != row_ || next->col_ != col_ ||
        !next->after_)
        return false;
    after_ = next->after_;
    setObsolete(*after_ == before_);
    return true;
}

} // namespace editor
