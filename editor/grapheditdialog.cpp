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
#include "widgets/stringgrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QUndoStack>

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
// The form.

GraphEditDialog::GraphEditDialog(GraphDocument& document, QWidget* parent) : ModalDialog(parent), document_(document)
{
    setWindowTitle(t::caption);
    setFont(widgets::uiFont(11));
    setAutoFillBackground(true);
    QPalette formPalette = palette();
    formPalette.setColor(QPalette::Window, widgets::qcolor(formColor));
    setPalette(formPalette);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("splitter"));
    splitter_->setHandleWidth(7);
    splitter_->setChildrenCollapsible(false);

    surface_ = new EditSurface(splitter_);
    surface_->setObjectName(QStringLiteral("surface"));
    surface_->setBackground(formColor);
    surface_->setCanvasFont(widgets::uiFont(11));
    // The canvas's own defaults: a black pen, and a solid white brush under every weight label.
    surface_->canvas().setPenColor(toolkit::clBlack);
    surface_->canvas().setBrush(widgets::BrushStyle::Solid, toolkit::clWhite);
    surface_->canvas().setFontColor(labelColor);
    surface_->setMinimumWidth(30);
    surface_->setGraph(&document_.graph());
    connect(surface_, &EditSurface::mousePressed, this,
            widgets::guarded([this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { surfacePressed(); }));
    connect(surface_, &EditSurface::mouseMoved, this,
            widgets::guarded([this](Qt::KeyboardModifiers, QPoint at) { surfaceMoved(at); }));

    // gridPanel has the button-face colour of an ordinary panel.
    gridPanel_ = new QWidget(splitter_);
    gridPanel_->setObjectName(QStringLiteral("gridPanel"));
    gridPanel_->setAutoFillBackground(true);
    gridPanel_->setPalette(QApplication::palette());
    gridPanel_->setMinimumWidth(112 + 30);
    auto* panelLayout = new QHBoxLayout(gridPanel_);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);

    matrixGrid_ = new widgets::StringGrid(gridPanel_);
    matrixGrid_->setObjectName(QStringLiteral("matrixGrid"));
    matrixGrid_->setFixedRows(1);
    matrixGrid_->setFixedCols(1);
    matrixGrid_->setColCount(2);
    matrixGrid_->setRowCountAll(2);
    matrixGrid_->setDefaultColWidth(26);
    matrixGrid_->setDefaultRowHeight(22);
    matrixGrid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    matrixGrid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    matrixGrid_->setShowGrid(true);
    matrixGrid_->setEditable(true);
    // A cell's editor opens when the user types into it, presses F2, or clicks or double-clicks
    // the selected cell; a click elsewhere only selects, so that ranges can be selected.
    matrixGrid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                 QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    connect(matrixGrid_, &widgets::StringGrid::cellCommitted, this,
            widgets::guarded([this](int col, int row, const QString& text) { cellCommitted(col, row, text); }));
    // Every value shows whole: a column widens to the widest text put into it.
    matrixGrid_->setColumnsGrowToFit(true);
    panelLayout->addWidget(matrixGrid_, 1);

    commandPanel_ = new QWidget(gridPanel_);
    commandPanel_->setObjectName(QStringLiteral("commandPanel"));
    commandPanel_->setFixedWidth(112);
    panelLayout->addWidget(commandPanel_, 0);

    auto group = [this](int top, int height, const QString& caption, const char* name) {
        auto* box = new QGroupBox(caption, commandPanel_);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(8, top, 97, height);
        return box;
    };
    auto button = [](QGroupBox* box, int top, const QString& caption, bool bold, const char* name) {
        auto* b = new QPushButton(caption, box);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(8, top, 81, 25);
        b->setFont(widgets::uiFont(11, bold));
        b->setAutoDefault(false); // Enter presses no command
        return b;
    };
    QGroupBox* newGroup = group(8, 81, t::groupNew, "newGroup");
    newEdgeButton_ = button(newGroup, 16, t::newEdge, true, "newEdgeButton");
    newVertexButton_ = button(newGroup, 44, t::newVertex, true, "newVertexButton");
    QGroupBox* deleteGroup = group(96, 81, t::groupDelete, "deleteGroup");
    deleteEdgeButton_ = button(deleteGroup, 16, t::deleteEdge, true, "deleteEdgeButton");
    deleteVertexButton_ = button(deleteGroup, 44, t::deleteVertex, true, "deleteVertexButton");
    QGroupBox* exitGroup = group(184, 81, t::groupExit, "exitGroup");
    saveAndCloseButton_ = button(exitGroup, 16, t::save, false, "saveAndCloseButton");
    discardButton_ = button(exitGroup, 46, t::dontSave, false, "discardButton");
    QGroupBox* settingsGroup = group(272, 41, t::groupSettings, "settingsGroup");
    hintsBox_ = new QCheckBox(t::hints, settingsGroup);
    hintsBox_->setObjectName(QStringLiteral("hintsBox"));
    hintsBox_->setGeometry(8, 16, 81, 17);
    hintsBox_->setChecked(true);
    QGroupBox* pictureGroup = group(408, 49, texts::exchange::pictureGroup, "pictureGroup");
    pictureButton_ = button(pictureGroup, 16, texts::exchange::pictureButton, false, "pictureButton");

    // The undo history: its two buttons in a box of their own, and the keys on the whole form.
    undoStack_ = new QUndoStack(this);
    undoStack_->setObjectName(QStringLiteral("undoStack"));
    QGroupBox* undoBox = group(320, 81, t::groupUndo, "undoBox");
    undoButton_ = button(undoBox, 16, t::undo, false, "undoButton");
    redoButton_ = button(undoBox, 44, t::redo, false, "redoButton");
    undoAction_ = new QAction(t::undo, this);
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = new QAction(t::redo, this);
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction* action : {undoAction_, redoAction_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(undoButton_, &QPushButton::clicked, this, widgets::guarded([this](bool) { undoClicked(); }));
    connect(redoButton_, &QPushButton::clicked, this, widgets::guarded([this](bool) { redoClicked(); }));
    connect(undoAction_, &QAction::triggered, this, widgets::guarded([this](bool) { undoClicked(); }));
    connect(redoAction_, &QAction::triggered, this, widgets::guarded([this](bool) { redoClicked(); }));
    connect(undoStack_, &QUndoStack::indexChanged, this, [this](int) { updateUndoControls(); });
    updateUndoControls();

    connect(newVertexButton_, &QPushButton::clicked, this, widgets::guarded([this](bool) { newVertexClicked(); }));
    connect(deleteVertexButton_, &QPushButton::clicked, this,
            widgets::guarded([this](bool) { deleteVertexClicked(); }));
    connect(newEdgeButton_, &QPushButton::clicked, this, widgets::guarded([this](bool) { newEdgeClicked(); }));
    connect(saveAndCloseButton_, &QPushButton::clicked, this,
            widgets::guarded([this](bool) { saveAndCloseClicked(); }));
    connect(discardButton_, &QPushButton::clicked, this, widgets::guarded([this](bool) { discardClicked(); }));
    connect(deleteEdgeButton_, &QPushButton::clicked, this, widgets::guarded([this](bool) { deleteEdgeClicked(); }));
    connect(pictureButton_, &QPushButton::clicked, this, widgets::guarded([this](bool) { pictureClicked(); }));

    connect(&document_, &GraphDocument::reset, this, widgets::guarded([this] { documentReset(); }));
    connect(&document_, &GraphDocument::vertexAdded, this, widgets::guarded([this](int v) { vertexAdded(v); }));
    connect(&document_, &GraphDocument::vertexRemoved, this, widgets::guarded([this](int v) { vertexRemoved(v); }));
    connect(&document_, &GraphDocument::vertexMoved, this,
            widgets::guarded([this](int v, graph::Coord from) { vertexMoved(v, from); }));
    connect(&document_, &GraphDocument::edgeChanged, this,
            widgets::guarded([this](int a, int b) { edgeChanged(a, b); }));

    splitter_->addWidget(surface_);
    splitter_->addWidget(gridPanel_);
    splitter_->setStretchFactor(0, 1); // gridPanel keeps its width when the form is resized
    splitter_->setStretchFactor(1, 0);
    auto* formLayout = new QHBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->addWidget(splitter_);

    resize(792, 523);
    splitter_->setSizes({378, 407});
    move(138, 227);
    documentReset();
}

GraphEditDialog::~GraphEditDialog()
{
    // The graph is closed and the controls go first, while the form that they tell their events
    // is still whole: a cell editor that commits as the grid goes finds no graph to change.
    release();
    delete splitter_;
}

drawing::VertexMarker* GraphEditDialog::marker(int v) const
{
    return v >= 1 && v <= int(markers_.size()) ? markers_[std::size_t(v - 1)] : nullptr;
}

void GraphEditDialog::updateUndoControls()
{
    const bool idle = pick_ == Pick::None && document_.isOpen();
    undoButton_->setEnabled(idle && undoStack_->canUndo());
    redoButton_->setEnabled(idle && undoStack_->canRedo());
    // The keys stay live while a cell editor is open, where they act on its text.
    undoAction_->setEnabled(pick_ == Pick::None);
    redoAction_->setEnabled(pick_ == Pick::None);
}

// ---------------------------------------------------------------------------------------------
// Opening and closing.

void GraphEditDialog::prepare(graph::Catalogue& catalogue, int entry)
{
    release();
    const QString fileName = catalogue.entry(entry).file;
    const QByteArray bytes = toolkit::readFileBytes(fileName);
    document_.load(bytes, fileName);
    fileStamp_ = toolkit::FileStamp::of(bytes);
    catalogue_ = &catalogue;
    entry_ = entry;
}

void GraphEditDialog::release()
{
    catalogue_ = nullptr;
    entry_ = 0;
    undoStack_->clear();
    if (document_.isOpen())
        document_.close();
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
    placing_ = false;
    surface_->canvas().setFontColor(labelColor);
    // What was drawn while the form was being laid out is drawn again in this colour.
    surface_->invalidateSurface();
}

void GraphEditDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && (pick_ != Pick::None || placing_)) {
        event->accept();
        widgets::guard([this] {
            cancelPick();
            endPlacement();
        });
        return;
    }
    ModalDialog::keyPressEvent(event);
}

drawing::GraphScene GraphEditDialog::scene()
{
    drawing::GraphScene s = editorLook();
    s.graph = &document_.graph();
    s.size = surface_->size();
    s.font = surface_->imageCanvas().font();
    for (const drawing::VertexMarker* m : markers_)
        s.vertexFill.push_back(m->brushColor());
    return s;
}

void GraphEditDialog::reject()
{
    widgets::guard([this] { discardClicked(); });
}

// ---------------------------------------------------------------------------------------------
// Following the document: markers, grid and drawing show it as it stands.

void GraphEditDialog::documentReset()
{
    pick_ = Pick::None;
    placing_ = false;
    dragVertex_ = 0;
    dragLayer_.drop();
    for (drawing::VertexMarker* m : markers_) {
        m->hide();
        m->deleteLater();
    }
    markers_.clear();
    syncMarkers(1);
    matrixGrid_->resetColumnWidths();
    showMatrix();
    updateUndoControls();
    surface_->invalidateSurface();
}

void GraphEditDialog::vertexAdded(int v)
{
    cancelPick();
    endDrag();
    syncMarkers(v);
    if (v == document_.graph().count) {
        // Only the new row and column to show.
        const int size = document_.graph().count;
        matrixGrid_->setRowCountAll(size + 1);
        matrixGrid_->setColCount(size + 1);
        drawing::fillMatrixHeaders(*matrixGrid_, size);
        drawing::fillMatrixCells(*matrixGrid_, document_.graph(), v);
        matrixGrid_->fitColumnToTexts(v);
    } else {
        showMatrix();
        fitGridColumns();
    }
    surface_->invalidateSurface();
}

void GraphEditDialog::vertexRemoved(int v)
{
    cancelPick();
    endDrag();
    syncMarkers(v);
    showMatrix();
    fitGridColumns();
    surface_->invalidateSurface();
}

void GraphEditDialog::vertexMoved(int v, graph::Coord from)
{
    if (dragStepping_)
        return; // the drag step has drawn it
    const graph::Coord to = document_.graph().coords[std::size_t(v)];
    if (drawing::VertexMarker* m = marker(v)) {
        m->setCentreX(to.x);
        m->setCentreY(to.y);
    }
    // A move that is not a drag (an undone or redone drag, the end of a placement) is drawn as a
    // drag step from where the vertex stood, on a ground painted anew: only the edges at it are
    // drawn again, and the picture is that of a full redraw.
    dragGraph_ = document_.graph();
    dragGraph_.coords[std::size_t(v)] = from;
    dragLayer_.step(*surface_, dragGraph_, v, to, drawing::EdgeColors(toolkit::clBlack, labelColor),
                    drawing::DragLayer::Ground::painted([](widgets::Canvas&) {}));
    surface_->canvas().setPenColor(toolkit::clBlack);
    surface_->canvas().setFontColor(labelColor);
}

void GraphEditDialog::edgeChanged(int a, int b)
{
    const graph::Graph& g = document_.graph();
    matrixGrid_->setCell(b, a, QString::number(g.matrix[std::size_t(a)][std::size_t(b)]));
    matrixGrid_->setCell(a, b, QString::number(g.matrix[std::size_t(b)][std::size_t(a)]));
    matrixGrid_->fitColumnToTexts(a);
    matrixGrid_->fitColumnToTexts(b);
    dragLayer_.drop();
    surface_->invalidateSurface();
}

drawing::VertexMarker* GraphEditDialog::createMarker(int v)
{
    drawing::VertexMarker* m = drawing::createVertexMarker(surface_, v, document_.graph().coords[std::size_t(v)]);
    connect(m, &drawing::VertexMarker::mousePressed, this,
            widgets::guarded([this, m](Qt::MouseButton, Qt::KeyboardModifiers, QPoint at) { markerPressed(m, at); }));
    connect(m, &drawing::VertexMarker::mouseMoved, this,
            widgets::guarded([this, m](Qt::KeyboardModifiers, QPoint at) { markerMoved(m, at); }));
    connect(m, &drawing::VertexMarker::mouseReleased, this,
            widgets::guarded([this, m](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { markerReleased(m); }));
    return m;
}

void GraphEditDialog::syncMarkers(int from)
{
    const graph::Graph& g = document_.graph();
    // The markers beyond the vertices go. One of them may be the marker whose press caused
    // this: it is hidden at once and deleted once its event is over.
    while (int(markers_.size()) > g.count) {
        markers_.back()->hide();
        markers_.back()->deleteLater();
        markers_.pop_back();
    }
    while (int(markers_.size()) < g.count)
        markers_.push_back(createMarker(int(markers_.size()) + 1));
    for (int k = std::max(from, 1); k <= g.count; ++k) {
        markers_[std::size_t(k - 1)]->setCentreX(g.coords[std::size_t(k)].x);
        markers_[std::size_t(k - 1)]->setCentreY(g.coords[std::size_t(k)].y);
    }
}

void GraphEditDialog::showMatrix()
{
    const graph::Graph& g = document_.graph();
    // A graph without vertices still has one cell, which stands for no vertex.
    const int size = std::max(g.count, 1);
    matrixGrid_->setRowCountAll(size + 1);
    matrixGrid_->setColCount(size + 1);
    drawing::fillMatrixHeaders(*matrixGrid_, size);
    if (g.count == 0)
        matrixGrid_->setCell(1, 1, QString());
    else
        drawing::fillMatrixCells(*matrixGrid_, g);
}

void GraphEditDialog::fitGridColumns()
{
    for (int col = 1; col < matrixGrid_->colCount(); ++col)
        matrixGrid_->fitColumnToTexts(col);
}

// ---------------------------------------------------------------------------------------------
// Undo history.

void GraphEditDialog::endDrag()
{
    for (drawing::VertexMarker* m : markers_)
        m->letGo();
    dragVertex_ = 0;
}

void GraphEditDialog::settleDrag()
{
    if (!validVertex(dragVertex_))
        return;
    const graph::Coord at = document_.graph().coords[std::size_t(dragVertex_)];
    if (at == dragFrom_)
        return;
    const graph::Coord from = std::exchange(dragFrom_, at);
    undoStack_->push(new MoveVertexCommand(document_, dragVertex_, from, at, false));
}

void GraphEditDialog::push(QUndoCommand* command)
{
    settleDrag();
    undoStack_->push(command);
}

QLineEdit* GraphEditDialog::openCellEditor() const
{
    const QModelIndex current = matrixGrid_->currentIndex();
    return current.isValid() ? qobject_cast<QLineEdit*>(matrixGrid_->indexWidget(current)) : nullptr;
}

void GraphEditDialog::undoClicked()
{
    if (pick_ != Pick::None || !document_.isOpen())
        return;
    if (QLineEdit* editor = openCellEditor()) {
        editor->undo();
        return;
    }
    endPlacement();
    settleDrag();
    endDrag();
    undoStack_->undo();
}

void GraphEditDialog::redoClicked()
{
    if (pick_ != Pick::None || !document_.isOpen())
        return;
    if (QLineEdit* editor = openCellEditor()) {
        editor->redo();
        return;
    }
    endPlacement();
    settleDrag();
    endDrag();
    undoStack_->redo();
}

// ---------------------------------------------------------------------------------------------
// Mouse: placing, picking and dragging.

void GraphEditDialog::endPlacement()
{
    if (!std::exchange(placing_, false))
        return;
    const graph::Graph& g = document_.graph();
    const int n = g.count;
    if (n < 1 || int(markers_.size()) != n)
        return;
    const drawing::VertexMarker* last = markers_.back();
    const graph::Coord at{last->centreX(), last->centreY()};
    if (at != g.coords[std::size_t(n)])
        push(new MoveVertexCommand(document_, n, g.coords[std::size_t(n)], at, true));
}

void GraphEditDialog::surfacePressed()
{
    endPlacement();
}

void GraphEditDialog::surfaceMoved(QPoint at)
{
    if (placing_ && !markers_.empty()) {
        markers_.back()->setCentreX(at.x());
        markers_.back()->setCentreY(at.y());
    }
}

void GraphEditDialog::markerPressed(drawing::VertexMarker* pressed, QPoint at)
{
    const int v = pressed->vertex();
    if (marker(v) != pressed)
        return; // a marker on its way out
    // Only the marker being placed stands away from its vertex's position: ending the placement
    // stores it, whichever marker was pressed.
    endPlacement();
    settleDrag();
    if (pick_ != Pick::None) {
        // The press is the pick. What the pick does may delete this very marker: it is not
        // touched afterwards.
        completePick(v);
        return;
    }
    pressed->grab(at);
    dragVertex_ = v;
    dragFrom_ = document_.graph().coords[std::size_t(v)];
}

void GraphEditDialog::markerReleased(drawing::VertexMarker* released)
{
    released->letGo();
    if (marker(released->vertex()) == released && released->vertex() == dragVertex_) {
        settleDrag();
        dragVertex_ = 0;
    }
}

void GraphEditDialog::markerMoved(drawing::VertexMarker* moved, QPoint at)
{
    const int v = moved->vertex();
    if (marker(v) != moved)
        return;
    if (!moved->isHeld()) {
        surfaceMoved(at + moved->pos());
        return;
    }
    moved->setVisible(true);
    moved->dragTo(at);
    const graph::Coord to{moved->centreX(), moved->centreY()};
    // The edges at v erased where they were, in the background colour, v moved to the marker's
    // new centre, every edge drawn again; the markers are child widgets and lie on top. The
    // step moves the vertex in a copy of the graph; the document follows.
    dragGraph_ = document_.graph();
    dragLayer_.step(*surface_, dragGraph_, v, to, {formColor, toolkit::clBlack, labelColor});
    const QScopedValueRollback<bool> stepping(dragStepping_, true);
    document_.moveVertex(v, to);
}

// ---------------------------------------------------------------------------------------------
// Picks.

void GraphEditDialog::startPick(Pick pick, const QString& hint)
{
    pick_ = pick;
    updateUndoControls();
    if (hintsBox_->isChecked())
        widgets::showMessage(hint);
}

void GraphEditDialog::cancelPick()
{
    if (pick_ == Pick::None)
        return;
    if (pick_ == Pick::NewEdgeEnd || pick_ == Pick::DeleteEdgeEnd)
        if (drawing::VertexMarker* first = marker(firstPick_))
            first->setBrushColor(toolkit::clWhite);
    pick_ = Pick::None;
    updateUndoControls();
}

void GraphEditDialog::completePick(int v)
{
    if (!validVertex(v))
        return;
    const Pick pick = pick_;
    const int first = firstPick_;
    switch (pick) {
    case Pick::None:
        return;
    case Pick::NewEdgeStart:
    case Pick::DeleteEdgeStart:
        firstPick_ = v;
        marker(v)->setBrushColor(moneyGreen);
        startPick(pick == Pick::NewEdgeStart ? Pick::NewEdgeEnd : Pick::DeleteEdgeEnd, t::pickEnd);
        return;
    case Pick::NewEdgeEnd: {
        cancelPick();
        const std::int32_t w = document_.graph().weighted ? askEdgeWeight() : 1;
        if (validVertex(first) && validVertex(v))
            push(new EdgeCommand(document_, first, v, w));
        return;
    }
    case Pick::DeleteEdgeEnd:
        cancelPick();
        if (!validVertex(first))
            return;
        if (document_.graph().matrix[std::size_t(first)][std::size_t(v)] == 0)
            widgets::showMessage(t::noSuchEdge);
        push(new EdgeCommand(document_, first, v, std::nullopt));
        return;
    case Pick::DeleteVertex:
        cancelPick();
        push(new DeleteVertexCommand(document_, v));
        return;
    }
}

std::int32_t GraphEditDialog::askEdgeWeight()
{
    std::int32_t w = 1;
    if (!edgeWeightDialog_)
        return w;
    bool accepted = false;
    while (!accepted) {
        edgeWeightDialog_->weightEdit->setText(QStringLiteral("1"));
        edgeWeightDialog_->weightEdit->selectAll();
        edgeWeightDialog_->exec(); // the result is not looked at: closing the dialog counts as OK
        accepted = toolkit::toInt32(edgeWeightDialog_->weightEdit->text(), w) && w != -123;
    }
    return w;
}

// ---------------------------------------------------------------------------------------------
// Commands. Each command that changes the graph or ends the editing cancels a pick that waits.

void GraphEditDialog::newVertexClicked()
{
    cancelPick();
    if (!document_.isOpen())
        return;
    if (document_.graph().count >= graph::Graph::capacity) {
        widgets::showMessage(t::tooManyVertices.arg(graph::Graph::capacity));
        return;
    }
    // A placement still pending keeps the place where its marker was left.
    endPlacement();
    // The new marker comes at the top-left corner of the surface and follows the pointer.
    const int half = drawing::VertexMarker::size / 2;
    push(new AddVertexCommand(document_, {half, half}));
    placing_ = true;
}

void GraphEditDialog::deleteVertexClicked()
{
    cancelPick();
    // With one vertex there is nothing to delete; with none there is no marker to pick.
    if (!document_.isOpen() || document_.graph().count <= 1)
        return;
    // A placement still pending ends first: the pick is of a vertex in its place.
    endPlacement();
    startPick(Pick::DeleteVertex, t::pickDelete);
}

void GraphEditDialog::newEdgeClicked()
{
    cancelPick();
    if (!document_.isOpen())
        return;
    if (document_.graph().count == 0) {
        widgets::showMessage(t::noVertex);
        return;
    }
    endPlacement();
    startPick(Pick::NewEdgeStart, t::pickStart);
}

void GraphEditDialog::deleteEdgeClicked()
{
    cancelPick();
    if (!document_.isOpen())
        return;
    if (document_.graph().count == 0) {
        widgets::showMessage(t::noVertex);
        return;
    }
    endPlacement();
    startPick(Pick::DeleteEdgeStart, t::pickStart);
}

void GraphEditDialog::cellCommitted(int col, int row, const QString& text)
{
    // The grid of a graph without vertices still has one cell; it stands for no vertex.
    if (!document_.isOpen() || !validVertex(row) || !validVertex(col))
        return;
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return; // the cell keeps showing its value
    std::int32_t value = 0;
    if (!toolkit::toInt32(typed, value)) {
        widgets::showMessage(t::badCellValue.arg(toolkit::cutForMessage(typed)));
        return;
    }
    push(new EdgeCommand(document_, row, col, value));
}

void GraphEditDialog::saveAndCloseClicked()
{
    cancelPick();
    if (!document_.isOpen())
        return;
    // The marker of a vertex still being placed stands where the user sees it.
    endPlacement();
    // The file must still be one of the working folder (a link may have been put in its place),
    // and not changed by another program since it was read, unless the user says so.
    const QString fileName = document_.fileName();
    const bool listed = catalogue_ && entry_ >= 1 && entry_ <= catalogue_->count();
    graph::checkGraphFileName(listed ? catalogue_->entry(entry_).name : fileName, fileName);
    if (!prepareOverwrite(fileName, fileStamp_) || !document_.isOpen())
        return;
    const QByteArray bytes = document_.graph().toBytes();
    toolkit::writeFileAtomic(fileName, bytes);
    fileStamp_ = toolkit::FileStamp::of(bytes);
    undoStack_->setClean();
    if (listed)
        catalogue_->setCounts(entry_, document_.graph().count, document_.graph().edgeCount());
    done(resultOk);
}

void GraphEditDialog::discardClicked()
{
    cancelPick();
    // Changes are thrown away only when the user says so.
    if (document_.isOpen() && !undoStack_->isClean() && !widgets::askQuestion(t::discardQuestion))
        return;
    done(resultCancel);
}

void GraphEditDialog::pictureClicked()
{
    // A picture changes nothing: a pick goes on, its first vertex shown in its colour.
    saveFormPicture(*this);
}

} // namespace editor
