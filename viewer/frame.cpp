/*
 * Provides the shared window frame for the walkthroughs. It has panels with a caption bar and
 * corner grip that the user can move and resize, a list box with fixed row height, and WalkFrame,
 * the modal dialog that places the panels and runs an algorithm step by step. All panels share one
 * PanelDrag record for their move and size state. A run starts with the start button and waits for
 * a vertex to be picked. At each pause, stepwait waits until the next or to-end button sets its
 * flag. A close asked for during a run is held until endRun.
 */
#include "viewer/frame.h"

#include "toolkit/app.h"
#include "toolkit/error.h"
#include "toolkit/message.h"
#include "toolkit/wait.h"

#include <QCloseEvent>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>
#include <exception>

namespace viewer {

namespace {

namespace texts {
const QString start = QStringLiteral("|<< Indítás");
const QString next = QStringLiteral("Tovább >");
const QString toEnd = QStringLiteral("Végeredmény >>|");
const QString pickStart = QStringLiteral("Kérem válassza ki a kezdő szögpontot!");
const QString seenTrue = QStringLiteral("T");
const QString seenFalse = QStringLiteral("F");
} // namespace texts

// The light and dark edges of each panel's raised bevel.
constexpr toolkit::Color bevelHighlight = 0xFFFFFF;
constexpr toolkit::Color bevelShadow = 0x808080;

// Rows get a fixed height; their width comes from the base delegate, so long lines can be scrolled
// to.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Measuring a text lays it out, which the view asks for often; each text is measured
        // once.
        const QString text = index.data(Qt::DisplayRole).toString();
        auto found = widths_.constFind(text);
        if (found == widths_.cend()) {
            // The cache is emptied when it reaches 20000 texts, which bounds its size.
            if (widths_.size() >= maxCached)
                widths_.clear();
            found = widths_.insert(text, QStyledItemDelegate::sizeHint(option, index).width());
        }
        return {*found, height_};
    }

private:
    static constexpr qsizetype maxCached = 20000;
    int height_;
    mutable QHash<QString, int> widths_;
};

QPoint localPos(QMouseEvent* event)
{
    // position() is in the widget's own coordinates; it is rounded to whole pixels.
    return event->position().toPoint();
}

} // namespace

// ---- PanelGrip ------------------------------------------------------------------------------

PanelGrip::PanelGrip(QWidget* parent) : QWidget(parent)
{
    resize(size, size);
    setCursor(Qt::SizeFDiagCursor);
}

void PanelGrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A pen of width 0 draws one-pixel lines. Drawing to width-1 and height-1 keeps the right and
    // bottom edges inside the widget.
    p.setPen(QPen(toolkit::qcolor(colors::gripPen), 0));
    p.setBrush(toolkit::qcolor(colors::grip));
    p.drawRect(QRect(0, 0, width() - 1, height() - 1));
}

void PanelGrip::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = localPos(event);
    // The handler is copied before the call, so it stays valid even if it replaces onMouseDown.
    if (auto handler = onMouseDown)
        toolkit::guard([&] { handler(at.x(), at.y()); });
    // Accepting keeps the press from reaching the parent bar, which would otherwise start moving
    // the panel as well.
    event->accept();
}

void PanelGrip::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = localPos(event);
    if (auto handler = onMouseMove)
        toolkit::guard([&] { handler(at.x(), at.y()); });
    event->accept();
}

void PanelGrip::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = localPos(event);
    if (auto handler = onMouseUp)
        toolkit::guard([&] { handler(at.x(), at.y()); });
    event->accept();
}

// ---- FramePanel -----------------------------------------------------------------------------

FramePanel::FramePanel(QWidget* parent, PanelDrag& drag, const QString& caption, bool variant)
    : QWidget(parent), drag_(drag), variant_(variant)
{
    setAutoFillBackground(true);
    // The bar's mouse handlers move the panel. The grip is a child of the bar and is placed in the
    // bar's coordinates.
    bar = new Tgrafp(this);
    bar->setBevel(Tgrafp::Bevel::None);
    bar->setBackground(colors::bar);
    bar->setCaptionColor(colors::barText);
    bar->setFont(toolkit::uiFont(11, true));
    bar->setCaption(caption);
    bar->onMouseDown = [this](Tgrafp&, Qt::MouseButton, int x, int y) { grafpMouseDown(x, y); };
    bar->onMouseMove = [this](Tgrafp&, int x, int y) { grafpMouseMove(x, y); };
    bar->onMouseUp = [this](Tgrafp&, Qt::MouseButton, int, int) { grafpMouseUp(); };

    grip = new PanelGrip(bar);
    grip->onMouseDown = [this](int x, int y) { ShapeMouseDown(x, y); };
    grip->onMouseMove = [this](int x, int y) { ShapeMouseMove(x, y); };
    grip->onMouseUp = [this](int, int) { ShapeMouseUp(); };
}

void FramePanel::setContent(QWidget* widget)
{
    content = widget;
    content->setParent(this);
    layoutChildren();
    // Keeps the bar drawn above the newly added content.
    bar->raise();
}

void FramePanel::setPanelGeometry(int left, int top, int width, int height)
{
    move(left, top);
    setPanelSize(width, height);
}

void FramePanel::setPanelSize(int width, int height)
{
    // The requested size is kept as given, even if negative; only the widget itself is clamped at
    // 0.
    width_ = width;
    height_ = height;
    resize(std::max(0, width), std::max(0, height));
    layoutChildren();
}

// The bar is aligned to the bottom of the client area (inside the bevel), the content fills
// what is left above it; the grip stands 14 pixels left of the bar's right end.
void FramePanel::layoutChildren()
{
    // Computed in long long and clamped, so extreme sizes from dragging cannot overflow int.
    // Example: width_ 200 gives a client width of 198, so the bar spans x 1..198 and the grip
    // stands at 198 - gripFromRight.
    const long long clientWidth = (long long)width_ - 2;
    const long long clientHeight = (long long)height_ - 2;
    auto clampInt = [](long long v) { return int(std::clamp<long long>(v, -(1LL << 30), 1LL << 30)); };
    const int barWidth = clampInt(std::max(0LL, clientWidth));
    bar->setGeometry(1, clampInt(1 + clientHeight - barHeight), barWidth, barHeight);
    grip->move(clampInt(clientWidth - gripFromRight), gripTop);
    if (content)
        content->setGeometry(1, 1, barWidth, clampInt(std::max(0LL, clientHeight - barHeight)));
}

void FramePanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    // Light top and left edges with dark right and bottom edges give a raised look.
    p.setPen(toolkit::qcolor(bevelHighlight));
    p.drawLine(0, h - 1, 0, 0);
    p.drawLine(0, 0, w - 1, 0);
    p.setPen(toolkit::qcolor(bevelShadow));
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.drawLine(w - 1, h - 1, 0, h - 1);
}

void FramePanel::grafpMouseDown(int x, int y)
{
    // The press point is kept in bar coordinates. Panels not flagged as variant come to the front.
    drag_.moving = true;
    drag_.mx = x;
    drag_.my = y;
    if (!variant_)
        raise();
}

void FramePanel::grafpMouseMove(int x, int y)
{
    if (!drag_.moving)
        return;
    // The bar moves with the panel, so after each move the cursor is back at the press point and
    // mx, my never need updating. Example: press at (10,5), move to (13,5), and the panel shifts 3
    // pixels right.
    move(pos().x() + x - drag_.mx, pos().y() + y - drag_.my);
}

void FramePanel::grafpMouseUp()
{
    drag_.moving = false;
}

void FramePanel::ShapeMouseDown(int x, int y)
{
    drag_.sizing = true;
    drag_.mx = x;
    drag_.my = y;
    if (!variant_)
        raise();
}

void FramePanel::ShapeMouseMove(int x, int y)
{
    if (!drag_.sizing)
        return;
    // The grip moves by the same amount as the size changes, so the press point again stays under
    // the cursor.
    const int w = toolkit::checkedAdd(width_, toolkit::checkedAdd(x, -drag_.mx));
    const int h = toolkit::checkedAdd(height_, toolkit::checkedAdd(y, -drag_.my));
    // Variant panels accept any size, even below the bar's height or negative.
    if (!variant_ && (w < minWidth || h < barHeight))
        return;
    // The grip follows through the layout: its left is the bar's new width - 14.
    setPanelSize(w, h);
}

void FramePanel::ShapeMouseUp()
{
    drag_.sizing = false;
}

// ---- ListBox --------------------------------------------------------------------------------

ListBox::ListBox(int itemHeight, QWidget* parent) : QListWidget(parent), itemHeight_(itemHeight)
{
    // The delegate is owned by the list box.
    setItemDelegate(new FixedHeightDelegate(itemHeight, this));
    // Long lines are scrolled to, never shortened.
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// ---- WalkFrame ------------------------------------------------------------------------------

WalkFrame::WalkFrame(QWidget* parent, const FrameLayout& layout) : QDialog(parent)
{
    setWindowTitle(layout.caption);
    setFont(toolkit::uiFont(11));
    // Modal, placed and sized from the layout's numbers.
    setModal(true);
    resize(layout.clientWidth, layout.clientHeight);
    move(layout.left, layout.top);

    for (std::size_t k = 0; k < panels.size(); ++k) {
        const PanelPlace& place = layout.panels[k];
        // All panels share the frame's single drag record.
        panels[k] = new FramePanel(this, drag, place.caption, place.variant);
        panels[k]->setPanelGeometry(place.left, place.top, place.width, place.height);
    }

    dispg = new Tgrafp;
    dispg->setBevel(Tgrafp::Bevel::Lowered);
    dispg->setBackground(colors::graphBackground);
    panel(1)->setContent(dispg);

    matr = new TGrafGrid;
    panel(2)->setContent(matr);

    prg = new ListBox(13);
    prg->addItems(layout.listing);
    // Every line of the listing stays in view; a line wider than the panel is cut at its edge
    // until the user widens the panel.
    prg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel(3)->setContent(prg);

    // Cells are addressed column first: row 0 holds the vertex numbers and row 1 holds T or F. The
    // column count is set per graph in setupLattam.
    lattam = new toolkit::StringGrid;
    lattam->setFixedCols(0);
    lattam->setFixedRows(1);
    lattam->setRowCountAll(2);
    lattam->setColCount(1);
    lattam->setDefaultColWidth(16);
    lattam->setDefaultRowHeight(22);
    panel(4)->setContent(lattam);

    FramePanel* controls = panel(6);
    // All buttons sit 7 pixels down in the controls panel. They are not auto-default, so Enter
    // does not press one.
    auto button = [controls](const QString& caption, int left, int width, bool enabled) {
        auto* b = new QPushButton(caption, controls);
        b->setGeometry(left, 7, width, 23);
        b->setEnabled(enabled);
        b->setAutoDefault(false);
        return b;
    };
    indbutt = button(texts::start, 8, 73, true);
    nextbutt = button(texts::next, 88, 65, false);
    nextbutt->setFont(toolkit::uiFont(11, true));
    endbutt = button(texts::toEnd, 160, 97, false);
    // Keeps the controls panel's bar above the buttons just added.
    controls->bar->raise();

    Memo1 = new QPlainTextEdit;
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setPlainText(layout.explanation.join(QLatin1Char('\n')));
    panel(7)->setContent(Memo1);

    connect(indbutt, &QPushButton::clicked, this, toolkit::guarded([this](bool) { indbuttClick(); }));
    connect(nextbutt, &QPushButton::clicked, this, toolkit::guarded([this](bool) { nextbuttClick(); }));
    connect(endbutt, &QPushButton::clicked, this, toolkit::guarded([this](bool) { endbuttClick(); }));
    // A click by the user moves the listing's selection; prgClick puts it back on the current
    // line. Changes made in selectListingLine are skipped.
    connect(prg, &QListWidget::itemSelectionChanged, this, toolkit::guarded([this] {
                if (!settingLine_)
                    prgClick();
            }));
}

WalkFrame::~WalkFrame() = default;

int WalkFrame::openOn(const QString& fileName)
{
    // The graph is loaded before the dialog runs modally; the dialog's result is returned.
    prepare(fileName);
    return exec();
}

void WalkFrame::nextbuttClick()
{
    stepgo = true;
}

void WalkFrame::endbuttClick()
{
    runtoend = true;
}

void WalkFrame::prgClick()
{
    selectListingLine(curline, true);
}

void WalkFrame::stepwait()
{
    // In run-to-end mode every pause is passed over.
    if (runtoend)
        return;
    stepgo = false;
    // Only the two button handlers set these flags true.
    toolkit::waitUntil([this] { return stepgo || runtoend; });
}

void WalkFrame::showline(int n)
{
    selectListingLine(n);
    // curline is what a click on the listing is sent back to.
    curline = n;
    colourVertices();
}

void WalkFrame::showseen()
{
    const int n = vertexCount();
    // Row 1 of column v-1 holds the seen flag of vertex v.
    for (int v = 1; v <= n; ++v)
        lattam->setCell(v - 1, 1, seen[v] ? texts::seenTrue : texts::seenFalse);
}

// Selects line n of the listing (-1: none) without taking it for the user's click.
void WalkFrame::selectListingLine(int n, bool force)
{
    const bool valid = n >= 0 && n < prg->count();
    // An unchanged line is not selected again unless force is set. showline(-1) clears the
    // selection.
    if (!force && n == shownLine_)
        return;
    shownLine_ = valid ? n : -1;
    settingLine_ = true;
    const QSignalBlocker blocker(prg);
    if (valid) {
        prg->setCurrentRow(n, QItemSelectionModel::ClearAndSelect);
    } else {
        prg->clearSelection();
        prg->setCurrentRow(-1, QItemSelectionModel::Clear);
    }
    settingLine_ = false;
}

void WalkFrame::setVertexColour(int v, toolkit::Color color)
{
    TSzogPont* marker = dispg->markers.at(std::size_t(v));
    // A vertex without a marker is skipped.
    if (marker)
        marker->setBrushColor(color);
}

void WalkFrame::setupLattam()
{
    const int n = vertexCount();
    // At least one column, even for an empty graph.
    lattam->setColCount(std::max(1, n));
    for (int v = 1; v <= n; ++v) {
        lattam->setCell(v - 1, 0, QString::number(v));
        lattam->setCell(v - 1, 1, texts::seenFalse);
    }
}

void WalkFrame::indbuttClick()
{
    // A graph without vertices offers nothing to pick: no run starts, so nothing waits and the
    // window stays closable.
    if (running_ || vertexCount() <= 0)
        return;
    running_ = true;
    closePending_ = false;
    // Whatever way the run ends, the window returns to idle.
    struct RunEnd {
        WalkFrame& frame;
        ~RunEnd() { frame.endRun(); }
    } runEnd{*this};

    runtoend = false;
    indbutt->setEnabled(false);
    nextbutt->setEnabled(true);
    endbutt->setEnabled(true);

    toolkit::showMessage(texts::pickStart);
    // Cleared first, so only a pick made after the prompt ends the wait.
    dispg->selected = 0;
    toolkit::waitUntil([this] { return dispg->selected != 0; });
    const int s = dispg->selected;

    runAlgorithm(s);

    // Clears the listing's selection once the run has finished.
    showline(-1);
    afterRun();
}

void WalkFrame::endRun()
{
    nextbutt->setEnabled(false);
    endbutt->setEnabled(false);
    indbutt->setEnabled(true);
    running_ = false;
    // A close held during the run is carried out now that running_ is false.
    if (closePending_) {
        closePending_ = false;
        reject();
    }
}

void WalkFrame::reject()
{
    // A close asked for during a run takes effect when the run ends.
    if (running_) {
        // Escape and programmatic rejects during a run are held until endRun.
        closePending_ = true;
        return;
    }
    QDialog::reject();
}

void WalkFrame::closeEvent(QCloseEvent* event)
{
    if (running_) {
        closePending_ = true;
        // Ignoring the event keeps the window open; endRun closes it when the run ends.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace viewer
