#include "editor/grapheditdialog.h"

#include "drawing/edges.h"
#include "drawing/matrixfill.h"
#include "editor/edgeweightdialog.h"
#include "editor/editcommands.h"
#include "editor/exchangeui.h"
#include "editor/overwrite.h"
#include "editor/texts.h"
#include "graph/catalogue.h"
#include "graph/filenames.h"
#include "toolkit/error.h"
#include "toolkit/files.h"
#include "toolkit/text.h"
#include "widgets/app.h"
#include "widgets/guard.h"
#include "widgets/message.h"
#include "widgets/qcolor.h"
#include "widgets/wait.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>

namespace editor {

namespace t = texts::editDialog;

// ---------------------------------------------------------------------------------------------
// The drawing surface.

EditSurface::EditSurface(QWidget* parent) : CanvasWidget(parent)
{
    setMouseTracking(true);
}

void EditSurface::setGraph(const graph::Graph* graph)
{
    graph_ = graph;
    invalidateSurface();
}

void EditSurface::paintSurface(widgets::Canvas& canvas)
{
    if (graph_)
        drawing::drawAllEdges(canvas, *graph_);
}

// ---------------------------------------------------------------------------------------------
// A command that waits for picks: the command buttons stay disabled while it runs, so that no
// command runs inside another; a close of the frame asked for meanwhile happens at its end.

class GraphEditDialog::CommandScope {
public:
    explicit CommandScope(GraphEditDialog& form) : form_(form)
    {
        // A placement still pending ends first: the pick is of a vertex in its place.
        form_.endPlacement();
        form_.busy_ = true;
        form_.setCommandsEnabled(false);
        form_.updateUndoControls();
    }
    ~CommandScope()
    {
        form_.busy_ = false;
        form_.picking = false;
        form_.setCommandsEnabled(true);
        form_.updateUndoControls();
        if (form_.closeRequested_) {
            form_.closeRequested_ = false;
            form_.done(resultCancel);
        }
    }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    GraphEditDialog& form_;
};

// ---------------------------------------------------------------------------------------------
// The form.

GraphEditDialog::GraphEditDialog(QWidget* parent) : ModalDialog(parent)
{
    setWindowTitle(t::caption);
    setFont(widgets::uiFont(11));
    setAutoFillBackground(true);
    QPalette formPalette = palette();
    formPalette.setColor(QPalette::Window, widgets::qcolor(formColor));
    setPalette(formPalette);

    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setHandleWidth(7);
    splitter->setChildrenCollapsible(false);

    surface = new EditSurface(splitter);
    surface->setBackground(formColor);
    surface->setCanvasFont(widgets::uiFont(11));
    // The canvas's own defaults: a black pen, and a solid white brush under every weight label.
    surface->canvas().setPenColor(toolkit::clBlack);
    surface->canvas().setBrush(widgets::BrushStyle::Solid, toolkit::clWhite);
    surface->canvas().setFontColor(labelColor);
    surface->setMinimumWidth(30);
    connect(surface, &EditSurface::mousePressed, this,
            widgets::guarded([this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { surfacePressed(); }));
    connect(surface, &EditSurface::mouseMoved, this,
            widgets::guarded([this](Qt::KeyboardModifiers, QPoint at) { surfaceMoved(at.x(), at.y()); }));

    // gridPanel has the button-face colour of an ordinary panel.
    gridPanel = new QWidget(splitter);
    gridPanel->setAutoFillBackground(true);
    gridPanel->setPalette(QApplication::palette());
    gridPanel->setMinimumWidth(112 + 30);
    auto* panelLayout = new QHBoxLayout(gridPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);

    matrixGrid = new widgets::StringGrid(gridPanel);
    matrixGrid->setFixedRows(1);
    matrixGrid->setFixedCols(1);
    matrixGrid->setColCount(2);
    matrixGrid->setRowCountAll(2);
    matrixGrid->setDefaultColWidth(26);
    matrixGrid->setDefaultRowHeight(22);
    matrixGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    matrixGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    matrixGrid->setShowGrid(true);
    matrixGrid->setEditable(true);
    // A cell's editor opens when the user types into it, presses F2, or clicks or double-clicks
    // the selected cell; a click elsewhere only selects, so that ranges can be selected.
    matrixGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    matrixGrid->setEditTextHandler([this](int col, int row, const QString& text) { cellTextEdited(col, row, text); });
    // Every value shows whole: a column widens to the widest text put into it.
    matrixGrid->setColumnsGrowToFit(true);
    panelLayout->addWidget(matrixGrid, 1);

    commandPanel = new QWidget(gridPanel);
    commandPanel->setFixedWidth(112);
    panelLayout->addWidget(commandPanel, 0);

    auto group = [this](int top, int height, const QString& caption) {
        auto* box = new QGroupBox(caption, commandPanel);
        box->setGeometry(8, top, 97, height);
        return box;
    };
    auto button = [](QGroupBox* box, int top, const QString& caption, bool bold) {
        auto* b = new QPushButton(caption, box);
        b->setGeometry(8, top, 81, 25);
        b->setFont(widgets::uiFont(11, bold));
        b->setAutoDefault(false); // Enter presses no command
        return b;
    };
    newGroup = group(8, 81, t::groupNew);
    newEdgeButton = button(newGroup, 16, t::newEdge, true);
    newVertexButton = button(newGroup, 44, t::newVertex, true);
    deleteGroup = group(96, 81, t::groupDelete);
    deleteEdgeButton = button(deleteGroup, 16, t::deleteEdge, true);
    deleteVertexButton = button(deleteGroup, 44, t::deleteVertex, true);
    exitGroup = group(184, 81, t::groupExit);
    saveAndCloseButton = button(exitGroup, 16, t::save, false);
    discardButton = button(exitGroup, 46, t::dontSave, false);
    settingsGroup = group(272, 41, t::groupSettings);
    hintsBox = new QCheckBox(t::hints, settingsGroup);
    hintsBox->setGeometry(8, 16, 81, 17);
    hintsBox->setChecked(true);
    pictureGroup = group(408, 49, texts::exchange::pictureGroup);
    pictureButton = button(pictureGroup, 16, texts::exchange::pictureButton, false);

    // The undo history: its two buttons in a box of their own, and the keys on the whole form.
    undoStack = new QUndoStack(this);
    undoBox = group(320, 81, t::groupUndo);
    undoButton = button(undoBox, 16, t::undo, false);
    redoButton = button(undoBox, 44, t::redo, false);
    undoAction = new QAction(t::undo, this);
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction = new QAction(t::redo, this);
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction* action : {undoAction, redoAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(undoButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { undoClick(); }));
    connect(redoButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { redoClick(); }));
    connect(undoAction, &QAction::triggered, this, widgets::guarded([this](bool) { undoClick(); }));
    connect(redoAction, &QAction::triggered, this, widgets::guarded([this](bool) { redoClick(); }));
    connect(undoStack, &QUndoStack::indexChanged, this, [this](int) {
        dragLayer_.drop(); // the graph changed
        updateUndoControls();
    });
    updateUndoControls();

    connect(newVertexButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { newVertexClicked(); }));
    connect(deleteVertexButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { deleteVertexClicked(); }));
    connect(newEdgeButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { newEdgeClicked(); }));
    connect(saveAndCloseButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { saveAndCloseClicked(); }));
    connect(discardButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { discardClicked(); }));
    connect(deleteEdgeButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { deleteEdgeClicked(); }));
    connect(pictureButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { saveFormPicture(*this); }));

    splitter->addWidget(surface);
    splitter->addWidget(gridPanel);
    splitter->setStretchFactor(0, 1); // gridPanel keeps its width when the form is resized
    splitter->setStretchFactor(1, 0);
    auto* formLayout = new QHBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->addWidget(splitter);

    resize(792, 523);
    splitter->setSizes({378, 407});
    move(138, 227);
}

GraphEditDialog::~GraphEditDialog()
{
    // The children outlive this object's own part: a cell editor that commits while the grid is
    // destroyed, or a late paint, must not reach the form any more.
    matrixGrid->setEditTextHandler({});
    surface->setGraph(nullptr);
    release();
}

void GraphEditDialog::updateUndoControls()
{
    const bool canUndo = !busy_ && graph && undoStack->canUndo();
    const bool canRedo = !busy_ && graph && undoStack->canRedo();
    undoButton->setEnabled(canUndo);
    redoButton->setEnabled(canRedo);
    // The keys stay live while a cell editor is open, where they act on its text.
    undoAction->setEnabled(!busy_);
    redoAction->setEnabled(!busy_);
}

drawing::VertexMarker* GraphEditDialog::createMarker(int k)
{
    drawing::VertexMarker* marker = drawing::createVertexMarker(surface, k, graph->coords[std::size_t(k)]);
    connect(marker, &drawing::VertexMarker::mousePressed, this,
            widgets::guarded(
                [this, marker](Qt::MouseButton, Qt::KeyboardModifiers, QPoint at) { markerPressed(*marker, at); }));
    connect(marker, &drawing::VertexMarker::mouseMoved, this,
            widgets::guarded([this, marker](Qt::KeyboardModifiers, QPoint at) { markerMoved(*marker, at); }));
    connect(marker, &drawing::VertexMarker::mouseReleased, this,
            widgets::guarded(
                [this, marker](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { markerReleased(*marker); }));
    return marker;
}

void GraphEditDialog::prepare(graph::Catalogue& catalogue, int entry)
{
    release();
    graph = std::make_unique<graph::Graph>();
    surface->setGraph(graph.get());
    fileName = catalogue.entry(entry).file;
    try {
        const QByteArray bytes = toolkit::readFileBytes(fileName);
        graph->loadBytes(bytes, fileName);
        fileStamp_ = toolkit::FileStamp::of(bytes);
    } catch (...) {
        graph.reset();
        surface->setGraph(nullptr);
        throw;
    }
    catalogue_ = &catalogue;
    entry_ = entry;

    matrixGrid->resetColumnWidths();
    syncGridSize();
    fillGrid();
    syncMarkers();
    updateUndoControls();
    surface->invalidateSurface();
}

void GraphEditDialog::release()
{
    graph.reset();
    surface->setGraph(nullptr);
    for (int k = 0; k < markerCount; ++k) {
        delete markers[k];
        markers[k] = nullptr;
    }
    markerCount = 0;
    placing = false;
    dragVertex_ = 0;
    catalogue_ = nullptr;
    entry_ = 0;
    dragLayer_.drop();
    undoStack->clear();
    updateUndoControls();
    surface->invalidateSurface();
}

void GraphEditDialog::open(graph::Catalogue& catalogue, int entry)
{
    prepare(catalogue, entry);
    struct Release {
        GraphEditDialog& form;
        ~Release() { form.release(); }
    } releaseAfterwards{*this};
    exec();
}

void GraphEditDialog::showEvent(QShowEvent* event)
{
    ModalDialog::showEvent(event);
    prepareForShow();
}

void GraphEditDialog::prepareForShow()
{
    placing = false;
    surface->canvas().setFontColor(labelColor);
    // What was drawn while the form was being laid out is drawn again in this colour.
    surface->invalidateSurface();
}

void GraphEditDialog::redrawSurface()
{
    surface->repaintSurface();
}

drawing::GraphScene GraphEditDialog::scene()
{
    drawing::GraphScene s = editorLook();
    s.graph = graph.get();
    s.size = surface->size();
    s.font = surface->imageCanvas().font();
    for (int k = 0; k < markerCount; ++k)
        s.vertexFill.push_back(markers[std::size_t(k)]->brushColor());
    return s;
}

void GraphEditDialog::reject()
{
    if (busy_) {
        closeRequested_ = true;
        return;
    }
    ModalDialog::reject();
}

void GraphEditDialog::setCommandsEnabled(bool enabled)
{
    for (QPushButton* b :
         {newVertexButton, deleteVertexButton, newEdgeButton, saveAndCloseButton, discardButton, deleteEdgeButton})
        b->setEnabled(enabled);
}

// ---------------------------------------------------------------------------------------------
// Keeping the markers and the grid in step with the graph, for the commands.

void GraphEditDialog::syncMarkers()
{
    const int n = graph ? graph->count : 0;
    while (markerCount > n) {
        delete markers[markerCount - 1];
        markers[markerCount - 1] = nullptr;
        --markerCount;
    }
    while (markerCount < n) {
        markers[markerCount] = createMarker(markerCount + 1);
        ++markerCount;
    }
    for (int k = 1; k <= n; ++k) {
        markers[k - 1]->setCentreX(graph->coords[k].x);
        markers[k - 1]->setCentreY(graph->coords[k].y);
    }
}

void GraphEditDialog::syncGridSize()
{
    const int size = graph && graph->count > 0 ? graph->count : 1;
    matrixGrid->setRowCountAll(size + 1);
    matrixGrid->setColCount(size + 1);
    drawing::fillMatrixHeaders(*matrixGrid, size);
}

void GraphEditDialog::fillGrid()
{
    drawing::fillMatrixCells(*matrixGrid, *graph);
}

void GraphEditDialog::fitGridColumns()
{
    for (int col = 1; col < matrixGrid->colCount(); ++col)
        matrixGrid->fitColumnToTexts(col);
}

void GraphEditDialog::endDrag()
{
    for (int k = 0; k < markerCount; ++k)
        markers[k]->letGo();
    dragVertex_ = 0;
}

void GraphEditDialog::settleDrag()
{
    if (!validVertex(dragVertex_))
        return;
    const graph::Coord at = graph->coords[dragVertex_];
    if (at == dragFrom_)
        return;
    const graph::Coord from = std::exchange(dragFrom_, at);
    undoStack->push(new MoveVertexCommand(*this, dragVertex_, from, at, true, false));
}

void GraphEditDialog::push(QUndoCommand* command)
{
    settleDrag();
    undoStack->push(command);
}

QLineEdit* GraphEditDialog::openCellEditor() const
{
    const QModelIndex current = matrixGrid->currentIndex();
    return current.isValid() ? qobject_cast<QLineEdit*>(matrixGrid->indexWidget(current)) : nullptr;
}

void GraphEditDialog::undoClick()
{
    if (busy_ || !graph)
        return;
    if (QLineEdit* editor = openCellEditor()) {
        editor->undo();
        return;
    }
    endPlacement();
    settleDrag();
    endDrag();
    undoStack->undo();
}

void GraphEditDialog::redoClick()
{
    if (busy_ || !graph)
        return;
    if (QLineEdit* editor = openCellEditor()) {
        editor->redo();
        return;
    }
    endPlacement();
    settleDrag();
    endDrag();
    undoStack->redo();
}

// ---------------------------------------------------------------------------------------------
// Mouse: placing, picking and dragging.

void GraphEditDialog::endPlacement()
{
    if (!placing)
        return;
    placing = false;
    if (graph && markerCount >= 1 && markerCount == graph->count) {
        const drawing::VertexMarker* last = markers[markerCount - 1];
        const graph::Coord at{last->centreX(), last->centreY()};
        if (at != graph->coords[markerCount])
            push(new MoveVertexCommand(*this, markerCount, graph->coords[markerCount], at, false, true));
    }
}

void GraphEditDialog::surfacePressed()
{
    endPlacement();
}

void GraphEditDialog::surfaceMoved(int x, int y)
{
    if (placing && markerCount >= 1) {
        drawing::VertexMarker* last = markers[markerCount - 1];
        last->setCentreX(x);
        last->setCentreY(y);
    }
}

void GraphEditDialog::markerPressed(drawing::VertexMarker& marker, QPoint at)
{
    // Only the marker being placed stands away from its vertex's position: ending the placement
    // stores it, whichever marker was pressed.
    endPlacement();
    settleDrag();
    marker.grab(at);
    pickedVertex = marker.vertex();
    picking = false;
    dragVertex_ = validVertex(marker.vertex()) ? marker.vertex() : 0;
    if (dragVertex_)
        dragFrom_ = graph->coords[dragVertex_];
}

void GraphEditDialog::markerReleased(drawing::VertexMarker& marker)
{
    marker.letGo();
    if (marker.vertex() == dragVertex_) {
        settleDrag();
        dragVertex_ = 0;
    }
}

void GraphEditDialog::markerMoved(drawing::VertexMarker& marker, QPoint at)
{
    if (!marker.isHeld()) {
        surfaceMoved(at.x() + marker.x(), at.y() + marker.y());
        return;
    }
    const int v = marker.vertex();
    if (!validVertex(v))
        return;
    marker.setVisible(true);
    marker.dragTo(at);
    // The edges at v erased where they were, in the background colour, v moved to the marker's
    // new centre, every edge drawn again; the markers are child widgets and lie on top.
    dragLayer_.step(*surface, *graph, v, {marker.centreX(), marker.centreY()},
                    {formColor, toolkit::clBlack, labelColor});
}

void GraphEditDialog::pick()
{
    picking = true;
    try {
        widgets::waitUntil([this] { return !picking; });
    } catch (...) {
        picking = false;
        throw;
    }
}

// ---------------------------------------------------------------------------------------------
// Commands.

void GraphEditDialog::newVertexClicked()
{
    if (!graph)
        return;
    if (graph->count >= graph::Graph::capacity) {
        widgets::showMessage(t::tooManyVertices.arg(graph::Graph::capacity));
        return;
    }
    // A placement still pending keeps the place where its marker was left.
    endPlacement();
    // The new marker comes at the top-left corner of the surface and follows the pointer.
    const int half = drawing::VertexMarker::size / 2;
    push(new AddVertexCommand(*this, {half, half}));
    placing = true;
}

void GraphEditDialog::deleteVertexClicked()
{
    // With one vertex there is nothing to delete; with none there is no marker to pick.
    if (!graph || graph->count <= 1)
        return;
    CommandScope scope(*this);
    if (hintsBox->isChecked())
        widgets::showMessage(t::pickDelete);
    pick();
    const int p = pickedVertex;
    if (!validVertex(p))
        return;
    push(new DeleteVertexCommand(*this, p));
}

// The two picks of the edge commands: the first vertex in money green until the second is
// chosen. Afterwards firstPick and pickedVertex name them; false when either is not a vertex.
bool GraphEditDialog::pickEdgeEnds()
{
    if (hintsBox->isChecked())
        widgets::showMessage(t::pickStart);
    pick();
    firstPick = pickedVertex;
    if (!validVertex(firstPick))
        return false;
    markers[firstPick - 1]->setBrushColor(moneyGreen);
    if (hintsBox->isChecked())
        widgets::showMessage(t::pickEnd);
    pick();
    markers[firstPick - 1]->setBrushColor(toolkit::clWhite);
    return validVertex(pickedVertex);
}

void GraphEditDialog::newEdgeClicked()
{
    if (!graph)
        return;
    if (graph->count == 0) {
        widgets::showMessage(t::noVertex);
        return;
    }
    CommandScope scope(*this);
    if (!pickEdgeEnds())
        return;

    std::int32_t w = 1;
    if (graph->weighted && edgeWeightDialog) {
        bool accepted = false;
        while (!accepted) {
            edgeWeightDialog->weightEdit->setText(QStringLiteral("1"));
            edgeWeightDialog->weightEdit->selectAll();
            edgeWeightDialog->exec(); // the result is not looked at: closing the dialog counts as OK
            accepted = toolkit::toInt32(edgeWeightDialog->weightEdit->text(), w) && w != -123;
        }
    }
    if (!validVertex(firstPick) || !validVertex(pickedVertex))
        return;
    push(new EdgeCommand(*this, firstPick, pickedVertex, w));
}

void GraphEditDialog::deleteEdgeClicked()
{
    if (!graph)
        return;
    if (graph->count == 0) {
        widgets::showMessage(t::noVertex);
        return;
    }
    CommandScope scope(*this);
    if (!pickEdgeEnds())
        return;

    if (graph->matrix[firstPick][pickedVertex] == 0)
        widgets::showMessage(t::noSuchEdge);
    if (!validVertex(firstPick) || !validVertex(pickedVertex))
        return;
    push(new EdgeCommand(*this, firstPick, pickedVertex, std::nullopt));
}

void GraphEditDialog::cellTextEdited(int col, int row, const QString& text)
{
    if (!graph)
        return;
    // The grid of a graph without vertices still has one cell; it stands for no vertex.
    if (!validVertex(row) || !validVertex(col))
        return;
    // The cell's text before this change: the grid tells it for a change made in its editor.
    const int session = matrixGrid->editSession();
    CellCommand::State before;
    before.text = session != 0 ? matrixGrid->textBeforeEdit() : matrixGrid->cell(col, row);
    before.mirrorText = row == col ? before.text : matrixGrid->cell(row, col);
    const graph::Graph::CellValue cell = graph::Graph::cellValue(text);
    if (cell.invalid)
        widgets::showMessage(t::invalidData);
    if (!validVertex(row) || !validVertex(col))
        return; // the form was closed or the graph changed meanwhile
    before.entries = graph->edgePair(row, col);
    if (cell.empty && before.text == text)
        return; // nothing changed
    push(new CellCommand(*this, row, col, session, before,
                         cell.empty ? std::nullopt : std::optional<std::int32_t>(cell.value), text));
}

void GraphEditDialog::saveAndCloseClicked()
{
    if (!graph)
        return;
    // The marker of a vertex still being placed stands where the user sees it.
    endPlacement();
    // The file must still be one of the working folder (a link may have been put in its place),
    // and not changed by another program since it was read, unless the user says so.
    const bool listed = catalogue_ && entry_ >= 1 && entry_ <= catalogue_->count();
    graph::checkGraphFileName(listed ? catalogue_->entry(entry_).name : fileName, fileName);
    if (!prepareOverwrite(fileName, fileStamp_) || !graph)
        return;
    const QByteArray bytes = graph->toBytes();
    toolkit::writeFileAtomic(fileName, bytes);
    fileStamp_ = toolkit::FileStamp::of(bytes);
    if (listed)
        catalogue_->setCounts(entry_, graph->count, graph->edgeCount());
    done(resultOk);
}

void GraphEditDialog::discardClicked()
{
    done(resultCancel);
}

} // namespace editor
