#include "editor/edit.h"

#include "drawing/edges.h"
#include "drawing/matrixgrid.h"
#include "editor/editcommands.h"
#include "editor/elh.h"
#include "editor/exchangeui.h"
#include "editor/overwrite.h"
#include "editor/texts.h"
#include "graph/catalogue.h"
#include "graph/filenames.h"
#include "toolkit/error.h"
#include "toolkit/files.h"
#include "toolkit/text.h"
#include "widgets/app.h"
#include "widgets/message.h"
#include "widgets/qcolor.h"
#include "widgets/wait.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>

namespace editor {

namespace t = texts::edit;

// ---------------------------------------------------------------------------------------------
// The drawing surface.

EditSurface::EditSurface(QWidget* parent) : MouseForwarding(parent)
{
    setMouseTracking(true);
}

// ---------------------------------------------------------------------------------------------
// A command that waits for picks: the command buttons stay disabled while it runs, so that no
// command runs inside another; a close of the frame asked for meanwhile happens at its end.

class Tedit::CommandScope {
public:
    explicit CommandScope(Tedit& form) : form_(form)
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
    Tedit& form_;
};

// ---------------------------------------------------------------------------------------------
// The form.

Tedit::Tedit(QWidget* parent) : ModalDialog(parent)
{
    setWindowTitle(t::caption);
    setFont(toolkit::uiFont(11));
    setAutoFillBackground(true);
    QPalette formPalette = palette();
    formPalette.setColor(QPalette::Window, toolkit::qcolor(formColor));
    setPalette(formPalette);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setHandleWidth(7);
    Splitter1->setChildrenCollapsible(false);

    surface = new EditSurface(Splitter1);
    surface->setBackground(formColor);
    surface->setCanvasFont(toolkit::uiFont(11));
    // The canvas's own defaults: a black pen, and a solid white brush under every weight label.
    surface->canvas().setPenColor(toolkit::clBlack);
    surface->canvas().setBrush(toolkit::BrushStyle::Solid, toolkit::clWhite);
    surface->canvas().setFontColor(labelColor);
    surface->setMinimumWidth(30);
    surface->setPaintRoutine([this](toolkit::Canvas& canvas) { FormPaint(canvas); });
    surface->onMouseDown = [this](EditSurface&, Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        FormMouseDown(b, s, x, y);
    };
    surface->onMouseMove = [this](EditSurface&, Qt::KeyboardModifiers s, int x, int y) { FormMouseMove(s, x, y); };

    // Panel1 has the button-face colour of an ordinary panel.
    Panel1 = new QWidget(Splitter1);
    Panel1->setAutoFillBackground(true);
    Panel1->setPalette(QApplication::palette());
    Panel1->setMinimumWidth(112 + 30);
    auto* panelLayout = new QHBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);

    matr = new toolkit::StringGrid(Panel1);
    matr->setFixedRows(1);
    matr->setFixedCols(1);
    matr->setColCount(2);
    matr->setRowCountAll(2);
    matr->setDefaultColWidth(26);
    matr->setDefaultRowHeight(22);
    matr->setSelectionMode(QAbstractItemView::ContiguousSelection);
    matr->setSelectionBehavior(QAbstractItemView::SelectItems);
    matr->setShowGrid(true);
    matr->setEditable(true);
    // A cell's editor opens when the user types into it, presses F2, or clicks or double-clicks
    // the selected cell; a click elsewhere only selects, so that ranges can be selected.
    matr->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    matr->setEditTextHandler([this](int col, int row, const QString& text) { matrSetEditText(col, row, text); });
    // Every value shows whole: a column widens to the widest text put into it.
    matr->setColumnsGrowToFit(true);
    panelLayout->addWidget(matr, 1);

    Panel2 = new QWidget(Panel1);
    Panel2->setFixedWidth(112);
    panelLayout->addWidget(Panel2, 0);

    auto group = [this](int top, int height, const QString& caption) {
        auto* box = new QGroupBox(caption, Panel2);
        box->setGeometry(8, top, 97, height);
        return box;
    };
    auto button = [](QGroupBox* box, int top, const QString& caption, bool bold) {
        auto* b = new QPushButton(caption, box);
        b->setGeometry(8, top, 81, 25);
        b->setFont(toolkit::uiFont(11, bold));
        b->setAutoDefault(false); // Enter presses no command
        return b;
    };
    GroupBox1 = group(8, 81, t::groupNew);
    Button3 = button(GroupBox1, 16, t::newEdge, true);
    Button1 = button(GroupBox1, 44, t::newVertex, true);
    GroupBox2 = group(96, 81, t::groupDelete);
    Button6 = button(GroupBox2, 16, t::deleteEdge, true);
    Button2 = button(GroupBox2, 44, t::deleteVertex, true);
    GroupBox3 = group(184, 81, t::groupExit);
    Button4 = button(GroupBox3, 16, t::save, false);
    Button5 = button(GroupBox3, 46, t::dontSave, false);
    GroupBox4 = group(272, 41, t::groupSettings);
    sg = new QCheckBox(t::hints, GroupBox4);
    sg->setGeometry(8, 16, 81, 17);
    sg->setChecked(true);
    GroupBox5 = group(408, 49, texts::exchange::pictureGroup);
    Button7 = button(GroupBox5, 16, texts::exchange::pictureButton, false);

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
    connect(undoButton, &QPushButton::clicked, this, toolkit::guarded([this](bool) { undoClick(); }));
    connect(redoButton, &QPushButton::clicked, this, toolkit::guarded([this](bool) { redoClick(); }));
    connect(undoAction, &QAction::triggered, this, toolkit::guarded([this](bool) { undoClick(); }));
    connect(redoAction, &QAction::triggered, this, toolkit::guarded([this](bool) { redoClick(); }));
    connect(undoStack, &QUndoStack::indexChanged, this, [this](int) {
        dragLayer_.drop(); // the graph changed
        updateUndoControls();
    });
    updateUndoControls();

    connect(Button1, &QPushButton::clicked, this, toolkit::guarded([this](bool) { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, toolkit::guarded([this](bool) { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, toolkit::guarded([this](bool) { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, toolkit::guarded([this](bool) { Button4Click(); }));
    connect(Button5, &QPushButton::clicked, this, toolkit::guarded([this](bool) { Button5Click(); }));
    connect(Button6, &QPushButton::clicked, this, toolkit::guarded([this](bool) { Button6Click(); }));
    connect(Button7, &QPushButton::clicked, this, toolkit::guarded([this](bool) { saveFormPicture(*this); }));

    Splitter1->addWidget(surface);
    Splitter1->addWidget(Panel1);
    Splitter1->setStretchFactor(0, 1); // Panel1 keeps its width when the form is resized
    Splitter1->setStretchFactor(1, 0);
    auto* formLayout = new QHBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->addWidget(Splitter1);

    resize(792, 523);
    Splitter1->setSizes({378, 407});
    move(138, 227);
}

Tedit::~Tedit()
{
    // The children outlive this object's own part: a cell editor that commits while the grid is
    // destroyed, or a late paint, must not reach the form any more.
    matr->setEditTextHandler({});
    surface->setPaintRoutine({});
    surface->onMouseDown = {};
    surface->onMouseMove = {};
    release();
}

void Tedit::updateUndoControls()
{
    const bool canUndo = !busy_ && graf && undoStack->canUndo();
    const bool canRedo = !busy_ && graf && undoStack->canRedo();
    undoButton->setEnabled(canUndo);
    redoButton->setEnabled(canRedo);
    // The keys stay live while a cell editor is open, where they act on its text.
    undoAction->setEnabled(!busy_);
    redoAction->setEnabled(!busy_);
}

TSzogPont* Tedit::createMarker(int k)
{
    return createVertexMarker(surface, k, graf->coords[std::size_t(k)],
                              {std::bind_front(&Tedit::SzogPont1MouseDown, this),
                               std::bind_front(&Tedit::SzogPont1MouseMove, this),
                               std::bind_front(&Tedit::SzogPont1MouseUp, this)});
}

void Tedit::prepare(Catalogue& catalogue, int entry)
{
    release();
    graf = std::make_unique<Tgraf>();
    fname = catalogue.entry(entry).file;
    try {
        const QByteArray bytes = toolkit::readFileBytes(fname);
        graf->loadBytes(bytes, fname);
        fileStamp_ = toolkit::FileStamp::of(bytes);
    } catch (...) {
        graf.reset();
        throw;
    }
    catalogue_ = &catalogue;
    entry_ = entry;

    matr->resetColumnWidths();
    syncGridSize();
    fillGrid();
    syncMarkers();
    updateUndoControls();
    surface->invalidateSurface();
}

void Tedit::release()
{
    graf.reset();
    for (int k = 0; k < markercount; ++k) {
        delete markers[k];
        markers[k] = nullptr;
    }
    markercount = 0;
    placing = false;
    dragVertex_ = 0;
    catalogue_ = nullptr;
    entry_ = 0;
    dragLayer_.drop();
    undoStack->clear();
    updateUndoControls();
    surface->invalidateSurface();
}

void Tedit::open(Catalogue& catalogue, int entry)
{
    prepare(catalogue, entry);
    struct Release {
        Tedit& form;
        ~Release() { form.release(); }
    } releaseAfterwards{*this};
    exec();
}

void Tedit::showEvent(QShowEvent* event)
{
    ModalDialog::showEvent(event);
    FormShow();
}

void Tedit::FormShow()
{
    placing = false;
    surface->canvas().setFontColor(labelColor);
    // What was drawn while the form was being laid out is drawn again in this colour.
    surface->invalidateSurface();
}

void Tedit::FormPaint(toolkit::Canvas& canvas)
{
    if (graf)
        rp(canvas, *graf);
}

void Tedit::repaintForm()
{
    surface->repaintSurface();
}

drawing::GraphScene Tedit::scene()
{
    drawing::GraphScene s = editorLook();
    s.graf = graf.get();
    s.size = surface->size();
    s.font = surface->imageCanvas().font();
    for (int k = 0; k < markercount; ++k)
        s.vertexFill.push_back(markers[std::size_t(k)]->brushColor());
    return s;
}

void Tedit::reject()
{
    if (busy_) {
        closeRequested_ = true;
        return;
    }
    ModalDialog::reject();
}

void Tedit::setCommandsEnabled(bool enabled)
{
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5, Button6})
        b->setEnabled(enabled);
}

// ---------------------------------------------------------------------------------------------
// Keeping the markers and the grid in step with the graph, for the commands.

void Tedit::syncMarkers()
{
    const int n = graf ? graf->count : 0;
    while (markercount > n) {
        delete markers[markercount - 1];
        markers[markercount - 1] = nullptr;
        --markercount;
    }
    while (markercount < n) {
        markers[markercount] = createMarker(markercount + 1);
        ++markercount;
    }
    for (int k = 1; k <= n; ++k) {
        markers[k - 1]->setCX(graf->coords[k].x);
        markers[k - 1]->setCY(graf->coords[k].y);
    }
}

void Tedit::syncGridSize()
{
    const int size = graf && graf->count > 0 ? graf->count : 1;
    matr->setRowCountAll(size + 1);
    matr->setColCount(size + 1);
    drawing::fillMatrixHeaders(*matr, size);
}

void Tedit::fillGrid()
{
    drawing::fillMatrixCells(*matr, *graf);
}

void Tedit::fitGridColumns()
{
    for (int col = 1; col < matr->colCount(); ++col)
        matr->fitColumnToTexts(col);
}

void Tedit::endDrag()
{
    for (int k = 0; k < markercount; ++k)
        markers[k]->isdown = false;
    dragVertex_ = 0;
}

void Tedit::settleDrag()
{
    if (!validVertex(dragVertex_))
        return;
    const Coord at = graf->coords[dragVertex_];
    if (at == dragFrom_)
        return;
    const Coord from = std::exchange(dragFrom_, at);
    undoStack->push(new MoveVertexCommand(*this, dragVertex_, from, at, true, false));
}

void Tedit::push(QUndoCommand* command)
{
    settleDrag();
    undoStack->push(command);
}

QLineEdit* Tedit::openCellEditor() const
{
    const QModelIndex current = matr->currentIndex();
    return current.isValid() ? qobject_cast<QLineEdit*>(matr->indexWidget(current)) : nullptr;
}

void Tedit::undoClick()
{
    if (busy_ || !graf)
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

void Tedit::redoClick()
{
    if (busy_ || !graf)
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

void Tedit::endPlacement()
{
    if (!placing)
        return;
    placing = false;
    if (graf && markercount >= 1 && markercount == graf->count) {
        const TSzogPont* last = markers[markercount - 1];
        const Coord at{last->CX(), last->CY()};
        if (at != graf->coords[markercount])
            push(new MoveVertexCommand(*this, markercount, graf->coords[markercount], at, false, true));
    }
}

void Tedit::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    endPlacement();
}

void Tedit::FormMouseMove(Qt::KeyboardModifiers, int x, int y)
{
    if (placing && markercount >= 1) {
        TSzogPont* last = markers[markercount - 1];
        last->setCX(x);
        last->setCY(y);
    }
}

void Tedit::SzogPont1MouseDown(TSzogPont& marker, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    // Only the marker being placed stands away from its vertex's position: ending the placement
    // stores it, whichever marker was pressed.
    endPlacement();
    settleDrag();
    marker.isdown = true;
    picked = marker.index;
    picking = false;
    marker.smx = x;
    marker.smy = y;
    dragVertex_ = validVertex(marker.index) ? marker.index : 0;
    if (dragVertex_)
        dragFrom_ = graf->coords[dragVertex_];
}

void Tedit::SzogPont1MouseUp(TSzogPont& marker, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    marker.isdown = false;
    if (marker.index == dragVertex_) {
        settleDrag();
        dragVertex_ = 0;
    }
}

void Tedit::SzogPont1MouseMove(TSzogPont& marker, Qt::KeyboardModifiers shift, int x, int y)
{
    if (!marker.isdown) {
        FormMouseMove(shift, x + marker.Left(), y + marker.Top());
        return;
    }
    const int v = marker.index;
    if (!validVertex(v))
        return;
    marker.setVisible(true);
    marker.dragTo(x, y);
    // The edges at v erased where they were, in the background colour, v moved to the marker's
    // new centre, every edge drawn again; the markers are child widgets and lie on top.
    dragLayer_.step(*surface, *graf, v, {marker.CX(), marker.CY()}, {formColor, toolkit::clBlack, labelColor});
}

void Tedit::pick()
{
    picking = true;
    try {
        toolkit::waitUntil([this] { return !picking; });
    } catch (...) {
        picking = false;
        throw;
    }
}

// ---------------------------------------------------------------------------------------------
// Commands.

void Tedit::Button1Click()
{
    if (!graf)
        return;
    if (graf->count >= Tgraf::capacity) {
        toolkit::showMessage(t::tooManyVertices.arg(Tgraf::capacity));
        return;
    }
    // A placement still pending keeps the place where its marker was left.
    endPlacement();
    // The new marker comes at the top-left corner of the surface and follows the pointer.
    const int half = TSzogPont::size / 2;
    push(new AddVertexCommand(*this, {half, half}));
    placing = true;
}

void Tedit::Button2Click()
{
    // With one vertex there is nothing to delete; with none there is no marker to pick.
    if (!graf || graf->count <= 1)
        return;
    CommandScope scope(*this);
    if (sg->isChecked())
        toolkit::showMessage(t::pickDelete);
    pick();
    const int p = picked;
    if (!validVertex(p))
        return;
    push(new DeleteVertexCommand(*this, p));
}

// The two picks of the edge commands: the first vertex in money green until the second is
// chosen. Afterwards firstpick and picked name them; false when either is not a vertex.
bool Tedit::pickEdgeEnds()
{
    if (sg->isChecked())
        toolkit::showMessage(t::pickStart);
    pick();
    firstpick = picked;
    if (!validVertex(firstpick))
        return false;
    markers[firstpick - 1]->setBrushColor(moneyGreen);
    if (sg->isChecked())
        toolkit::showMessage(t::pickEnd);
    pick();
    markers[firstpick - 1]->setBrushColor(toolkit::clWhite);
    return validVertex(picked);
}

void Tedit::Button3Click()
{
    if (!graf)
        return;
    if (graf->count == 0) {
        toolkit::showMessage(t::noVertex);
        return;
    }
    CommandScope scope(*this);
    if (!pickEdgeEnds())
        return;

    std::int32_t w = 1;
    if (graf->weighted && elh) {
        bool accepted = false;
        while (!accepted) {
            elh->hossz->setText(QStringLiteral("1"));
            elh->hossz->selectAll();
            elh->exec(); // the result is not looked at: closing the dialog counts as OK
            accepted = toolkit::toInt32(elh->hossz->text(), w) && w != -123;
        }
    }
    if (!validVertex(firstpick) || !validVertex(picked))
        return;
    push(new EdgeCommand(*this, firstpick, picked, w));
}

void Tedit::Button6Click()
{
    if (!graf)
        return;
    if (graf->count == 0) {
        toolkit::showMessage(t::noVertex);
        return;
    }
    CommandScope scope(*this);
    if (!pickEdgeEnds())
        return;

    if (graf->matrix[firstpick][picked] == 0)
        toolkit::showMessage(t::noSuchEdge);
    if (!validVertex(firstpick) || !validVertex(picked))
        return;
    push(new EdgeCommand(*this, firstpick, picked, std::nullopt));
}

void Tedit::matrSetEditText(int col, int row, const QString& text)
{
    if (!graf)
        return;
    // The grid of a graph without vertices still has one cell; it stands for no vertex.
    if (!validVertex(row) || !validVertex(col))
        return;
    // The cell's text before this change: the grid tells it for a change made in its editor.
    const int session = matr->editSession();
    CellCommand::State before;
    before.text = session != 0 ? matr->textBeforeEdit() : matr->cell(col, row);
    before.mirrorText = row == col ? before.text : matr->cell(row, col);
    const Tgraf::CellValue cell = Tgraf::cellValue(text);
    if (cell.invalid)
        toolkit::showMessage(t::invalidData);
    if (!validVertex(row) || !validVertex(col))
        return; // the form was closed or the graph changed meanwhile
    before.entries = graf->edgePair(row, col);
    if (cell.empty && before.text == text)
        return; // nothing changed
    push(new CellCommand(*this, row, col, session, before,
                         cell.empty ? std::nullopt : std::optional<std::int32_t>(cell.value), text));
}

void Tedit::Button4Click()
{
    if (!graf)
        return;
    // The marker of a vertex still being placed stands where the user sees it.
    endPlacement();
    // The file must still be one of the working folder (a link may have been put in its place),
    // and not changed by another program since it was read, unless the user says so.
    const bool listed = catalogue_ && entry_ >= 1 && entry_ <= catalogue_->count();
    checkGraphFileName(listed ? catalogue_->entry(entry_).name : fname, fname);
    if (!prepareOverwrite(fname, fileStamp_) || !graf)
        return;
    const QByteArray bytes = graf->toBytes();
    toolkit::writeFileAtomic(fname, bytes);
    fileStamp_ = toolkit::FileStamp::of(bytes);
    if (listed)
        catalogue_->setCounts(entry_, graf->count, graf->edgeCount());
    done(resultOk);
}

void Tedit::Button5Click()
{
    done(resultCancel);
}

} // namespace editor
