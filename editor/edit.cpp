#include "editor/edit.h"

#include "drawing/edges.h"
#include "editor/elh.h"
#include "editor/exchangeui.h"
#include "editor/texts.h"
#include "graph/catalogue.h"
#include "toolkit/app.h"
#include "toolkit/error.h"
#include "toolkit/message.h"
#include "toolkit/wait.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <charconv>

namespace editor {

namespace t = texts::edit;

bool toInt32(const QString& text, std::int32_t& value)
{
    const QByteArray bytes = text.toLatin1();
    if (text.isEmpty() || bytes.size() != text.size())
        return false;
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    if (*first == '+') {
        ++first;
        if (first != last && *first == '-')
            return false;
    }
    if (first == last)
        return false;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last;
}

// ---------------------------------------------------------------------------------------------
// The drawing surface.

EditSurface::EditSurface(QWidget* parent) : toolkit::CanvasWidget(parent)
{
    setMouseTracking(true);
}

void EditSurface::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (onMouseDown)
        toolkit::guard([&] { onMouseDown(event->button(), event->modifiers(), at.x(), at.y()); });
    event->accept();
}

void EditSurface::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (onMouseMove)
        toolkit::guard([&] { onMouseMove(event->modifiers(), at.x(), at.y()); });
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// A command that waits for picks: the command buttons stay disabled while it runs, so that no
// command runs inside another; a close of the frame asked for meanwhile happens at its end.

class Tedit::CommandScope {
public:
    explicit CommandScope(Tedit& form) : form_(form)
    {
        form_.busy_ = true;
        form_.setCommandsEnabled(false);
    }
    ~CommandScope()
    {
        form_.busy_ = false;
        form_.picking = false;
        form_.setCommandsEnabled(true);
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

Tedit::Tedit(QWidget* parent) : QDialog(parent)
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
    surface->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        FormMouseDown(b, s, x, y);
    };
    surface->onMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { FormMouseMove(s, x, y); };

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
    GroupBox5 = group(320, 49, texts::exchange::pictureGroup);
    Button7 = button(GroupBox5, 16, texts::exchange::pictureButton, false);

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

TSzogPont* Tedit::createMarker(int k)
{
    auto* marker = new TSzogPont(surface);
    marker->setCaption(QString::number(k));
    marker->setHeight(TSzogPont::size);
    marker->setWidth(TSzogPont::size);
    marker->index = k;
    marker->onMouseDown = [this](TSzogPont& m, Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        SzogPont1MouseDown(m, b, s, x, y);
    };
    marker->onMouseUp = [this](TSzogPont& m, Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        SzogPont1MouseUp(m, b, s, x, y);
    };
    marker->onMouseMove = [this](TSzogPont& m, Qt::KeyboardModifiers s, int x, int y) {
        SzogPont1MouseMove(m, s, x, y);
    };
    marker->show();
    return marker;
}

void Tedit::prepare(CatalogueGrid& grafok, int row)
{
    release();
    graf = std::make_unique<Tgraf>();
    fname = grafok.cell(catalogue::FileCol, row);
    try {
        graf->load(fname);
    } catch (...) {
        graf.reset();
        throw;
    }
    grafok_ = &grafok;
    row_ = row;

    const int size = graf->count > 0 ? graf->count : 1;
    matr->setRowCountAll(size + 1);
    matr->setColCount(size + 1);
    for (int k = 1; k <= size; ++k) {
        matr->setCell(0, k, QString::number(k));
        matr->setCell(k, 0, QString::number(k));
    }
    for (int i = 1; i <= graf->count; ++i)
        for (int j = 1; j <= graf->count; ++j)
            matr->setCell(j, i, QString::number(graf->matrix[i][j]));

    markercount = graf->count;
    for (int k = 1; k <= graf->count; ++k) {
        TSzogPont* marker = createMarker(k);
        marker->setCX(graf->coords[k].x);
        marker->setCY(graf->coords[k].y);
        markers[k - 1] = marker;
    }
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
    grafok_ = nullptr;
    row_ = 0;
    surface->invalidateSurface();
}

void Tedit::open(CatalogueGrid& grafok, int row)
{
    prepare(grafok, row);
    struct Release {
        Tedit& form;
        ~Release() { form.release(); }
    } releaseAfterwards{*this};
    exec();
}

void Tedit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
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

void Tedit::keyPressEvent(QKeyEvent* event)
{
    // Esc is no shortcut for closing the form.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Tedit::reject()
{
    if (busy_) {
        closeRequested_ = true;
        return;
    }
    done(resultCancel);
}

void Tedit::setCommandsEnabled(bool enabled)
{
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5, Button6})
        b->setEnabled(enabled);
}

// ---------------------------------------------------------------------------------------------
// Mouse: placing, picking and dragging.

void Tedit::endPlacement()
{
    if (placing && graf && markercount >= 1 && markercount <= graf->count) {
        const TSzogPont* last = markers[markercount - 1];
        graf->coords[markercount] = {last->CX(), last->CY()};
    }
    placing = false;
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
    if (placing && validVertex(marker.index))
        graf->coords[marker.index] = {marker.CX(), marker.CY()};
    endPlacement();
    marker.isdown = true;
    picked = marker.index;
    picking = false;
    marker.smx = x;
    marker.smy = y;
}

void Tedit::SzogPont1MouseUp(TSzogPont& marker, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    marker.isdown = false;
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

    // Erase the edges at v by drawing them again where they were, in the background colour.
    toolkit::Canvas& canvas = surface->canvas();
    canvas.setPenColor(formColor);
    canvas.setFontColor(formColor);
    for (int i = 1; i <= graf->count; ++i) {
        doconnect(canvas, *graf, i, v);
        doconnect(canvas, *graf, v, i);
    }
    graf->coords[v] = {marker.CX(), marker.CY()};
    canvas.setPenColor(toolkit::clBlack);
    canvas.setFontColor(labelColor);
    rp(canvas, *graf);
    // The markers are child widgets: they are painted over the drawing with it.
    surface->update();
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
    const int n = ++graf->count;
    matr->setRowCountAll(n + 1);
    matr->setColCount(n + 1);
    matr->setCell(n, 0, QString::number(n));
    matr->setCell(0, n, QString::number(n));
    for (int k = 1; k <= n; ++k) {
        matr->setCell(n, k, QStringLiteral("0"));
        matr->setCell(k, n, QStringLiteral("0"));
        graf->matrix[n][k] = 0;
        graf->matrix[k][n] = 0;
    }
    ++markercount;
    TSzogPont* marker = createMarker(markercount);
    marker->setLeft(0);
    marker->setTop(0);
    markers[markercount - 1] = marker;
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
    markers[p - 1]->isdown = false;

    delete markers[markercount - 1];
    markers[markercount - 1] = nullptr;
    --markercount;
    matr->setRowCountAll(matr->rowCountAll() - 1);
    matr->setColCount(matr->colCount() - 1);

    const int n = --graf->count;
    auto& m = graf->matrix;
    for (int i = 1; i <= n + 1; ++i)
        for (int j = p; j <= n; ++j)
            m[i][j] = m[i][j + 1];
    for (int i = 1; i <= n + 1; ++i)
        for (int j = p; j <= n; ++j)
            m[j][i] = m[j + 1][i];
    for (int j = p; j <= n; ++j)
        graf->coords[j] = graf->coords[j + 1];
    for (int k = 1; k <= n; ++k) {
        markers[k - 1]->setCX(graf->coords[k].x);
        markers[k - 1]->setCY(graf->coords[k].y);
    }
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            matr->setCell(j, i, QString::number(m[i][j]));
    repaintForm();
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
            accepted = toInt32(elh->hossz->text(), w) && w != -123;
        }
    }
    graf->matrix[firstpick][picked] = w;
    if (!graf->directed)
        graf->matrix[picked][firstpick] = w;
    repaintForm();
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
    graf->matrix[firstpick][picked] = 0;
    graf->matrix[picked][firstpick] = 0;
    repaintForm();
}

void Tedit::matrSetEditText(int col, int row, const QString& text)
{
    if (!graf || text.isEmpty())
        return;
    // The grid of a graph without vertices still has one cell; it stands for no vertex.
    if (!validVertex(row) || !validVertex(col))
        return;
    std::int32_t value = 0;
    const bool converts = toInt32(text, value);
    if (!converts || value == -1)
        toolkit::showMessage(t::invalidData);
    if (!converts)
        value = -1;
    if (!graf)
        return; // the form was closed meanwhile
    graf->matrix[row][col] = value;
    if (!graf->directed) {
        graf->matrix[col][row] = value;
        matr->setCell(row, col, text);
    }
    surface->invalidateSurface();
}

void Tedit::Button4Click()
{
    if (!graf)
        return;
    // The marker of a vertex still being placed stands where the user sees it.
    endPlacement();
    graf->save(fname);
    if (grafok_ && row_ >= 1 && row_ <= grafok_->entryCount()) {
        grafok_->setCell(catalogue::VertexCountCol, row_, QString::number(graf->count));
        grafok_->setCell(catalogue::EdgeCountCol, row_, QString::number(graf->edgeCount()));
    }
    done(resultOk);
}

void Tedit::Button5Click()
{
    done(resultCancel);
}

} // namespace editor
