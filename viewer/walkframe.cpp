/*
 * Provides the modal dialog shared by every walkthrough. It also defines its building blocks:
 * panels that can be dragged by their caption bar and sized by a corner grip through one shared
 * PanelDrag, a fixed-height listing box and a start-vertex spin box. A run is recorded whole by
 * the walk into recording_, and each move goes through goTo. goTo has render compare the new scene
 * with shown_, update vertex and edge colours, the visited row, the note and the listing line, and
 * then call the derived showOwn. updateControls derives every control's state from the recording,
 * the pick and the play timer. Below 100 % no zoom applies and the surface sits in a scroll area;
 * above it the surface is moved into a graphics scene and scaled.
 */
#include "viewer/walkframe.h"

#include "drawing/picture.h"
#include "startup/settings.h"
#include "toolkit/error.h"
#include "toolkit/files.h"
#include "toolkit/uitext.h"
#include "viewer/palette.h"
#include "viewer/studentmodes.h"
#include "walk/trace.h"
#include "widgets/app.h"
#include "widgets/filedialog.h"
#include "widgets/guard.h"
#include "widgets/message.h"
#include "widgets/qcolor.h"
#include "widgets/screenfit.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>
#include <exception>

namespace viewer {

namespace {

namespace keys {
// setZoom writes this setting only when the scale changes, and showEvent reads it back.
const QString zoom = QStringLiteral("walkthrough/zoom");
} // namespace keys

namespace texts {
constexpr toolkit::UiText start{"viewer::walkFrame", QT_TRANSLATE_NOOP("viewer::walkFrame", "|<< Indítás")};
constexpr toolkit::UiText next{"viewer::walkFrame", QT_TRANSLATE_NOOP("viewer::walkFrame", "Tovább >")};
constexpr toolkit::UiText toEnd{"viewer::walkFrame", QT_TRANSLATE_NOOP("viewer::walkFrame", "Végeredmény >>|")};
constexpr toolkit::UiText back{"viewer::walkFrame", QT_TRANSLATE_NOOP("viewer::walkFrame", "< Vissza")};
constexpr toolkit::UiText play{"viewer::walkFrame", QT_TRANSLATE_NOOP("viewer::walkFrame", "Lejátszás")};
constexpr toolkit::UiText stop{"viewer::walkFrame", QT_TRANSLATE_NOOP("viewer::walkFrame", "Megállítás")};
constexpr toolkit::UiText speed{"viewer::walkFrame", QT_TRANSLATE_NOOP("viewer::walkFrame", "Időköz:")};
constexpr toolkit::UiText startVertex{"viewer::walkFrame", QT_TRANSLATE_NOOP("viewer::walkFrame", "Kezdő szögpont:")};
constexpr toolkit::UiText save{"viewer::walkFrame", QT_TRANSLATE_NOOP("viewer::walkFrame", "Lépések mentése…")};
constexpr toolkit::UiText pickStart{"viewer::walkFrame",
                                    QT_TRANSLATE_NOOP("viewer::walkFrame", "Kérem, válassza ki a kezdő szögpontot!")};
// updateControls fills these two formats with the position and the recording's pause count.
constexpr toolkit::UiText step{"viewer::walkFrame", QT_TRANSLATE_NOOP("viewer::walkFrame", "lépés %1 / %2")};
constexpr toolkit::UiText end{"viewer::walkFrame", QT_TRANSLATE_NOOP("viewer::walkFrame", "vége (%1 lépés)")};
constexpr toolkit::UiText startTip{"viewer::walkFrame",
                                   QT_TRANSLATE_NOOP("viewer::walkFrame",
                                                     "Új bejárás: a kezdő szögpont kiválasztásával indul")};
constexpr toolkit::UiText nextTip{"viewer::walkFrame",
                                  QT_TRANSLATE_NOOP("viewer::walkFrame", "A következő lépés (Ctrl+→)")};
constexpr toolkit::UiText endTip{"viewer::walkFrame",
                                 QT_TRANSLATE_NOOP("viewer::walkFrame", "A bejárás vége (Ctrl+End)")};
constexpr toolkit::UiText backTip{"viewer::walkFrame",
                                  QT_TRANSLATE_NOOP("viewer::walkFrame", "Az előző lépés (Ctrl+←)")};
constexpr toolkit::UiText playTip{"viewer::walkFrame",
                                  QT_TRANSLATE_NOOP("viewer::walkFrame", "Lejátszás és megállítás (Ctrl+P)")};
constexpr toolkit::UiText speedTip{"viewer::walkFrame",
                                   QT_TRANSLATE_NOOP("viewer::walkFrame",
                                                     "Lejátszáskor ennyi másodpercenként lép tovább")};
constexpr toolkit::UiText timelineTip{
    "viewer::walkFrame",
    QT_TRANSLATE_NOOP("viewer::walkFrame", "Ugrás bármelyik lépésre (Ctrl+Home: az első lépés, Ctrl+End: a vége)")};
constexpr toolkit::UiText startVertexTip{
    "viewer::walkFrame",
    QT_TRANSLATE_NOOP("viewer::walkFrame",
                      "A kezdő szögpont száma: írja be, majd nyomja meg az Entert (vagy kattintson a szögpontra)")};
constexpr toolkit::UiText saveTip{"viewer::walkFrame",
                                  QT_TRANSLATE_NOOP("viewer::walkFrame",
                                                    "A bejárás minden lépése egy szövegfájlba, nyomtatáshoz")};
constexpr toolkit::UiText saveTitle{"viewer::walkFrame", QT_TRANSLATE_NOOP("viewer::walkFrame", "Lépések mentése")};
constexpr toolkit::UiText saveFilter{"viewer::walkFrame", QT_TRANSLATE_NOOP("viewer::walkFrame", "Szövegfájl (*.txt)")};
constexpr toolkit::UiText saveName{"viewer::walkFrame", QT_TRANSLATE_NOOP("viewer::walkFrame", "lepesek")};
constexpr toolkit::UiText picture{"viewer::walkFrame", QT_TRANSLATE_NOOP("viewer::walkFrame", "Kép mentése…")};
constexpr toolkit::UiText
    pictureTip{"viewer::walkFrame",
               QT_TRANSLATE_NOOP("viewer::walkFrame",
                                 "A gráf képe, ahogy most látszik: PNG (nyomtatáshoz kétszeres méretben is) vagy SVG")};
constexpr toolkit::UiText pictureTitle{"viewer::walkFrame", QT_TRANSLATE_NOOP("viewer::walkFrame", "Kép mentése")};
constexpr toolkit::UiText zoom{"viewer::walkFrame", QT_TRANSLATE_NOOP("viewer::walkFrame", "Nagyítás:")};
constexpr toolkit::UiText
    zoomTip{"viewer::walkFrame",
            QT_TRANSLATE_NOOP("viewer::walkFrame",
                              "Az egész ablak nagyítása kivetítéshez (Ctrl+plusz, Ctrl+mínusz, Ctrl+0: 100 %)")};
constexpr toolkit::UiText fit{"viewer::walkFrame", QT_TRANSLATE_NOOP("viewer::walkFrame", "Beillesztés")};
constexpr toolkit::UiText fitTip{
    "viewer::walkFrame",
    QT_TRANSLATE_NOOP("viewer::walkFrame", "A gráf rajzát kicsinyíti és középre teszi, ha nem fér el a panelen")};
} // namespace texts

// The controls' panel: two rows of controls above its bar.
constexpr int rowTop = 7;
// With these values, row 1 is at 7 and row 2 at 7 + 23 + 7 = 37 in the controls panel.
constexpr int rowHeight = 23;
constexpr int rowGap = 7;
constexpr int controlGap = 7;

// The light colour goes on the top and left edges and the grey on the bottom and right, so the
// panel looks raised.
constexpr toolkit::Color bevelHighlight = 0xFFFFFF;
constexpr toolkit::Color bevelShadow = 0x808080;

// Gives every row the given height whatever the style would ask, with the width the style measures
// for its text.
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
            // The cache is emptied whole once it holds 20000 texts, which bounds its size. Later
            // rows are simply measured again.
            if (widths_.size() >= maxCached)
                widths_.clear();
            found = widths_.insert(text, QStyledItemDelegate::sizeHint(option, index).width());
        }
        // The measured height is dropped and the fixed one used.
        return {*found, height_};
    }

private:
    static constexpr qsizetype maxCached = 20000;
    int height_;
    mutable QHash<QString, int> widths_;
};

} // namespace

// ---- PanelGrip ------------------------------------------------------------------------------

PanelGrip::PanelGrip(QWidget* parent) : QWidget(parent)
{
    // The grip is a small square that shows the diagonal sizing cursor.
    resize(size, size);
    setCursor(Qt::SizeFDiagCursor);
}

// Each mouse event is accepted, so the bar beneath, the grip's parent, does not also take it as
// the start of a move.
void PanelGrip::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Positions are in the grip's own coordinates, and FramePanel works with offsets from the
    // press point.
    emit mousePressed(event->position().toPoint());
}

void PanelGrip::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved(event->position().toPoint());
}

void PanelGrip::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseReleased();
}

void PanelGrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A pen of width 0 draws one-pixel lines, and the rectangle is one pixel smaller so its right
    // and bottom edges stay inside the widget.
    p.setPen(QPen(widgets::qcolor(colors::gripPen), 0));
    p.setBrush(widgets::qcolor(colors::grip));
    p.drawRect(QRect(0, 0, width() - 1, height() - 1));
}

// ---- FramePanel -----------------------------------------------------------------------------

FramePanel::FramePanel(QWidget* parent, PanelDrag& drag, const QString& caption, bool variant)
    : QWidget(parent), drag_(drag), variant_(variant)
{
    // The panel paints its own background, so a panel raised over another hides what lies under
    // it.
    setAutoFillBackground(true);
    bar = new GraphPanel(this);
    bar->setBevel(GraphPanel::Bevel::None);
    bar->setBackground(colors::bar);
    bar->setCaptionColor(colors::barText);
    bar->setFont(widgets::uiFont(11, true));
    bar->setCaption(caption);
    // Every panel of a window shares one PanelDrag, so only one move or size drag is under way at
    // a time.
    connect(bar, &GraphPanel::mousePressed, this,
            widgets::guarded(
                [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint at) { barPressed(at.x(), at.y()); }));
    connect(bar, &GraphPanel::mouseMoved, this,
            widgets::guarded([this](Qt::KeyboardModifiers, QPoint at) { barMoved(at.x(), at.y()); }));
    connect(bar, &GraphPanel::mouseReleased, this,
            widgets::guarded([this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { barReleased(); }));

    // The grip is a child of the bar, so it is placed in the bar's coordinates and moves with the
    // bar when the panel grows.
    grip = new PanelGrip(bar);
    connect(grip, &PanelGrip::mousePressed, this, widgets::guarded([this](QPoint at) { gripPressed(at.x(), at.y()); }));
    connect(grip, &PanelGrip::mouseMoved, this, widgets::guarded([this](QPoint at) { gripMoved(at.x(), at.y()); }));
    connect(grip, &PanelGrip::mouseReleased, this, widgets::guarded([this] { gripReleased(); }));
}

void FramePanel::setContent(QWidget* widget)
{
    // The content becomes a child of the panel and is laid out at once. The bar is raised again
    // because a newly parented widget is stacked on top.
    content = widget;
    content->setParent(this);
    layoutChildren();
    bar->raise();
}

void FramePanel::setPanelGeometry(int left, int top, int width, int height)
{
    move(left, top);
    setPanelSize(width, height);
}

void FramePanel::setPanelSize(int width, int height)
{
    // The requested size is kept even when negative, and only the widget's real size is clamped to
    // 0. gripMoved adds its offsets to this requested size.
    width_ = width;
    height_ = height;
    resize(std::max(0, width), std::max(0, height));
    layoutChildren();
}

// The bar is aligned to the bottom of the client area (inside the bevel), the content fills
// what is left above it; the grip stands 14 pixels left of the bar's right end.
void FramePanel::layoutChildren()
{
    // The arithmetic is done in long long and clamped to ±2^30, so extreme requested sizes cannot
    // overflow int.
    const long long clientWidth = (long long)width_ - 2;
    const long long clientHeight = (long long)height_ - 2;
    auto clampInt = [](long long v) { return int(std::clamp<long long>(v, -(1LL << 30), 1LL << 30)); };
    const int barWidth = clampInt(std::max(0LL, clientWidth));
    // The bar's top is 1 + clientHeight - barHeight. Example: a height of 257 gives clientHeight
    // 255, so the bar starts barHeight above pixel 256.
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
    // A zero-sized panel draws nothing. Otherwise the light lines go on the left and top, the grey
    // ones on the right and bottom.
    p.setPen(widgets::qcolor(bevelHighlight));
    p.drawLine(0, h - 1, 0, 0);
    p.drawLine(0, 0, w - 1, 0);
    p.setPen(widgets::qcolor(bevelShadow));
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.drawLine(w - 1, h - 1, 0, h - 1);
}

// The press point is in bar coordinates. A panel whose variant flag is clear comes to the front
// when pressed.
void FramePanel::barPressed(int x, int y)
{
    drag_.moving = true;
    drag_.mx = x;
    drag_.my = y;
    if (!variant_)
        raise();
}

void FramePanel::barMoved(int x, int y)
{
    if (!drag_.moving)
        return;
    // The bar moves with the panel, so after each move the pointer sits at the press point again
    // and x - mx is only the motion since the last event. Example: pressed at 10, the pointer seen
    // at 14 moves the panel 4 pixels, and it is seen at 10 again.
    move(pos().x() + x - drag_.mx, pos().y() + y - drag_.my);
}

void FramePanel::barReleased()
{
    drag_.moving = false;
}

// Sizing starts from the press point on the grip, in the grip's coordinates.
void FramePanel::gripPressed(int x, int y)
{
    drag_.sizing = true;
    drag_.mx = x;
    drag_.my = y;
    if (!variant_)
        raise();
}

// As in barMoved, the grip follows the panel's right and bottom edges, so each event's offset is
// the motion since the last size that was set.
void FramePanel::gripMoved(int x, int y)
{
    if (!drag_.sizing)
        return;
    // Both sums go through toolkit::checkedAdd rather than plain addition.
    const int w = toolkit::checkedAdd(width_, toolkit::checkedAdd(x, -drag_.mx));
    const int h = toolkit::checkedAdd(height_, toolkit::checkedAdd(y, -drag_.my));
    // A refused size changes nothing, so the grip stays put and the next event's offset still
    // contains this motion.
    if (!variant_ && (w < minWidth || h < barHeight))
        return;
    // The grip follows through the layout: its left is the bar's new width - 14.
    setPanelSize(w, h);
}

void FramePanel::gripReleased()
{
    drag_.sizing = false;
}

// ---- ListBox --------------------------------------------------------------------------------

ListBox::ListBox(int itemHeight, QWidget* parent) : QListWidget(parent), itemHeight_(itemHeight)
{
    // The delegate is parented to the list and goes with it. The 13-pixel height comes from the
    // caller.
    setItemDelegate(new FixedHeightDelegate(itemHeight, this));
    // Long lines are scrolled to, never shortened.
    setTextElideMode(Qt::ElideNone);
    // Exactly one line can be selected at a time, and lines cannot be edited.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// ---- VertexBox ------------------------------------------------------------------------------

void VertexBox::keyPressEvent(QKeyEvent* event)
{
    // The spin box handles the key first, so on Enter its typed text has been taken into value()
    // before entered is emitted.
    QSpinBox::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The key is accepted so it does not travel on to the dialog.
        event->accept();
        emit entered(value());
    }
}

// ---- WalkFrame ------------------------------------------------------------------------------

WalkFrame::WalkFrame(QWidget* parent, const FrameLayout& layout, std::unique_ptr<walk::Walk> walk)
    : QDialog(parent), explanation(layout.explanation), walk_(std::move(walk))
{
    // The dialog is modal, with the 11-point UI font.
    setWindowTitle(layout.caption);
    setFont(widgets::uiFont(11));
    setModal(true);
    // The panels stand on a surface of the window's design size; where the screen is smaller the
    // window opens smaller and scrolls over the surface.
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    // The surface keeps its design size. When the window is smaller, the scroll area shows scroll
    // bars instead of shrinking the panels.
    scroller_->setWidgetResizable(false);
    surface_ = new QWidget;
    surface_->resize(layout.clientWidth, layout.clientHeight);
    scroller_->setWidget(surface_);
    resize(layout.clientWidth, layout.clientHeight);
    move(layout.left, layout.top);

    for (const PanelPlace& place : layout.panels) {
        // Panels are created in the layout's order, and every one gets the window's single drag
        // state.
        panels.push_back(new FramePanel(surface_, drag, place.caption, place.variant));
        panels.back()->setPanelGeometry(place.left, place.top, place.width, place.height);
    }

    graphPanel = new GraphPanel;
    graphPanel->setBevel(GraphPanel::Bevel::Lowered);
    graphPanel->setBackground(colors::graphBackground);
    // While a start vertex is awaited, a vertex press is the pick. Otherwise the student modes see
    // the press first, and only a press they do not take reaches answerClick.
    connect(graphPanel, &GraphPanel::vertexPressed, this, widgets::guarded([this](int vertex) {
                if (picking_)
                    pick(vertex);
                else if (!modes->vertexPressed(vertex))
                    answerClick(vertex);
            }));
    panel(GraphPlace)->setContent(graphPanel);

    matrixGrid = new AdjacencyGrid;
    matrixGrid->setTabKeyNavigation(false);
    panel(MatrixPlace)->setContent(matrixGrid);

    listing = new ListBox(13);
    listing->addItems(walk_->listing());
    // Every line of the listing stays in view: the panel is made as wide as its longest line.
    listing->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel(ListingPlace)->setContent(listing);
    {
        // Every listing line is measured in the list's own font.
        const QFontMetrics metrics(listing->font());
        int longest = 0;
        for (const QString& line : walk_->listing())
            longest = std::max(longest, metrics.horizontalAdvance(line));
        // The item's text margins (3 pixels a side), the list's frame and the panel's bevel.
        const int needed = longest + 2 * 3 + 2 * listing->frameWidth() + 2;
        // Inside this block `listing` names the panel, not the list box.
        FramePanel* listing = panel(ListingPlace);
        // The panel is only ever widened here. Example: a longest line of 300 pixels and a frame
        // of 1 need 300 + 6 + 2 + 2 = 310.
        if (listing->panelWidth() < needed)
            listing->setPanelSize(needed, listing->panelHeight());
    }

    // The visited row is optional. Its fixed first row holds the vertex numbers and its second the
    // letters written by render; prepare sets the column count for each graph.
    if (layout.visitedGrid) {
        visitedGrid = new widgets::StringGrid;
        visitedGrid->setFixedCols(0);
        visitedGrid->setFixedRows(1);
        visitedGrid->setRowCountAll(2);
        visitedGrid->setColCount(1);
        visitedGrid->setDefaultColWidth(16);
        visitedGrid->setDefaultRowHeight(22);
        visitedGrid->setTabKeyNavigation(false);
        panel(VisitedPlace)->setContent(visitedGrid);
    }

    buildControls(layout.noteLine);

    explanationText = new QPlainTextEdit;
    explanationText->setReadOnly(true);
    explanationText->setTabChangesFocus(true);
    // The explanation reads as one paragraph, flowed to the memo's width.
    explanationText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    explanationText->setPlainText(explanation);
    panel(ExplanationPlace)->setContent(explanationText);

    // Selections made by selectListingLine set settingLine_ and block the list's signals, so only
    // the user's own clicks reach listingClicked.
    connect(listing, &QListWidget::itemSelectionChanged, this, widgets::guarded([this] {
                if (!settingLine_)
                    listingClicked();
            }));

    // A coarse timer is enough for intervals of 0.2 to 3 seconds.
    playTimer_.setTimerType(Qt::CoarseTimer);
    connect(&playTimer_, &QTimer::timeout, this, [this] { widgets::guard([this] { playStep(); }); });

    struct Key {
        QKeySequence keys;
        std::function<void()> action;
    };
    // Each key runs the same method as its button. Those methods return early when their button
    // would be disabled.
    const Key keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Right), [this] { nextClicked(); }},
                        {QKeySequence(Qt::CTRL | Qt::Key_Left), [this] { backClicked(); }},
                        {QKeySequence(Qt::CTRL | Qt::Key_End), [this] { endClicked(); }},
                        {QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { firstPause(); }},
                        {QKeySequence(Qt::CTRL | Qt::Key_P), [this] { playClicked(); }},
                        {QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { zoomIn(); }},
                        {QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { zoomIn(); }},
                        {QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { zoomOut(); }},
                        {QKeySequence(Qt::CTRL | Qt::Key_0), [this] { zoomReset(); }}};
    for (const Key& key : keys) {
        auto* shortcut = new QShortcut(key.keys, this);
        // A shortcut does what its button does, and only when the button may be pressed.
        connect(shortcut, &QShortcut::activated, this, [this, action = key.action] {
            // The shortcuts belong to this dialog and do nothing while it is hidden. The
            // application-wide event filter installed below is removed again in the destructor.
            if (isVisible())
                widgets::guard(action);
        });
    }
    // The shortcuts work wherever the focus is: a text field that would take the keys for
    // itself does not get them.
    qApp->installEventFilter(this);

    // The palette chosen in any window holds for this one too, at once.
    graphPanel->lineStyles = currentPalette().friendly() ? &currentPalette() : nullptr;
    // A palette change re-renders the current scene in full.
    connect(&PaletteChoice::instance(), &PaletteChoice::changed, this, widgets::guarded([this] { applyPalette(); }));

    // What the window shows before its first opening; the derived window's displays start so.
    shown_ = walk_->opening(graphPanel->graph, walk::Scene());
    updateControls();
}

WalkFrame::~WalkFrame()
{
    // The filter is removed so the application does not call into a destroyed window.
    qApp->removeEventFilter(this);
    // The surface goes with the window, as an ordinary child.
    if (proxy_) {
        // When zoomed, the surface lives in the scene's proxy. It is released and handed back to
        // the scroll area, so it is destroyed as an ordinary child of the window.
        proxy_->setWidget(nullptr);
        scroller_->setWidget(surface_);
    }
}

void WalkFrame::buildControls(bool noteLine)
{
    // Every control except the zoom box and the fit button sits in the controls panel, in its two
    // rows.
    FramePanel* controls = panel(ControlsPlace);
    const QFontMetrics metrics(font());
    auto button = [controls](const QString& caption, int left, int top, int width, const QString& tip) {
        auto* b = new QPushButton(caption, controls);
        b->setGeometry(left, top, width, rowHeight);
        b->setAutoDefault(false);
        b->setToolTip(tip);
        return b;
    };
    // A control is as wide as its text plus 16 pixels, but never below the given least width.
    // Example: a 60-pixel text with a least of 65 gives 76.
    auto fit = [&](const QString& text, int least) { return std::max(least, metrics.horizontalAdvance(text) + 16); };
    const int row1 = rowTop;
    const int row2 = rowTop + rowHeight + rowGap;
    // `right` is the panel's width less its two bevel pixels and an 8-pixel margin.
    const int right = controls->panelWidth() - 2 - 8;

    // First row: the three buttons of old where they always were, then back and play, the speedBox
    // of play, the typed start vertex and, at the right, saving the steps.
    startButton = button(texts::start, 8, row1, 73, texts::startTip);
    nextButton = button(texts::next, 88, row1, 65, texts::nextTip);
    nextButton->setFont(widgets::uiFont(11, true));
    endButton = button(texts::toEnd, 160, row1, 97, texts::endTip);
    // 257 is the right end of the end button, 160 + 97.
    int x = 257 + controlGap;
    backButton = button(texts::back, x, row1, fit(texts::back, 65), texts::backTip);
    x += backButton->width() + controlGap;
    // The play button takes the wider of its two captions, because updateControls swaps them.
    playButton = button(texts::play, x, row1, std::max(fit(texts::play, 65), fit(texts::stop, 65)), texts::playTip);
    x += playButton->width() + 2 * controlGap;

    // Each label moves x past itself plus 3 pixels, so its buddy control is placed at the new x.
    auto label = [&](const QString& text, QWidget* buddy, int top) {
        auto* l = new QLabel(text, controls);
        l->setGeometry(x, top, metrics.horizontalAdvance(text) + 2, rowHeight);
        l->setBuddy(buddy);
        x += l->width() + 3;
        return l;
    };
    speedBox = new QDoubleSpinBox(controls);
    // With the Hungarian locale the box shows a decimal comma, as the "3,0 s" measured for its
    // width.
    speedBox->setLocale(QLocale(QLocale::Hungarian, QLocale::Hungary));
    speedBox->setRange(0.2, 3.0);
    speedBox->setSingleStep(0.1);
    speedBox->setDecimals(1);
    // The value is set before valueChanged is connected, so the timer's starting interval is set
    // by hand below.
    speedBox->setValue(1.0);
    speedBox->setSuffix(QStringLiteral(" s"));
    speedBox->setToolTip(texts::speedTip);
    label(texts::speed, speedBox, row1)->setToolTip(texts::speedTip);
    speedBox->setGeometry(x, row1, metrics.horizontalAdvance(QStringLiteral("3,0 s")) + 36, rowHeight);
    x += speedBox->width() + 2 * controlGap;
    // Seconds become rounded milliseconds. Example: 0.2 gives 200 and 1.5 gives 1500.
    connect(speedBox, &QDoubleSpinBox::valueChanged, this,
            [this](double seconds) { playTimer_.setInterval(int(seconds * 1000 + 0.5)); });
    playTimer_.setInterval(1000);

    const int saveWidth = fit(texts::save, 97);
    // The save button is flush with the right end, and the picture button stands left of it.
    saveStepsButton = button(texts::save, right - saveWidth, row1, saveWidth, texts::saveTip);
    const int pictureWidth = fit(texts::picture, 89);
    pictureButton =
        button(texts::picture, saveStepsButton->x() - controlGap - pictureWidth, row1, pictureWidth, texts::pictureTip);

    // The scale sits on the controls' caption bar, at its left end, and "Beillesztés" on the
    // graph's: the two rows keep their room for the run's controls and the timeline.
    GraphPanel* controlsBar = controls->bar;
    auto* zoomLabel = new QLabel(texts::zoom, controlsBar);
    // The label sits on the coloured bar, so its text takes the bar's text colour.
    QPalette onBar = zoomLabel->palette();
    onBar.setColor(QPalette::WindowText, widgets::qcolor(colors::barText));
    zoomLabel->setPalette(onBar);
    zoomLabel->setFont(widgets::uiFont(11, true));
    zoomLabel->setToolTip(texts::zoomTip);
    zoomLabel->setGeometry(6, 0, QFontMetrics(zoomLabel->font()).horizontalAdvance(texts::zoom) + 2,
                           FramePanel::barHeight);
    zoomBox = new QSpinBox(controlsBar);
    zoomBox->setRange(minZoom, maxZoom);
    zoomBox->setSingleStep(zoomStep);
    zoomBox->setSuffix(QStringLiteral(" %"));
    // The zoom box starts at the smallest scale before its signal is connected. showEvent later
    // applies the stored scale.
    zoomBox->setValue(minZoom);
    zoomBox->setToolTip(texts::zoomTip);
    zoomLabel->setBuddy(zoomBox);
    // The box is placed right of its label, one pixel below the bar's top.
    zoomBox->setGeometry(zoomLabel->geometry().right() + 5, 1, metrics.horizontalAdvance(QStringLiteral("200 %")) + 36,
                         FramePanel::barHeight - 2);
    GraphPanel* graphBar = panel(GraphPlace)->bar;
    fitButton = new QPushButton(texts::fit, graphBar);
    fitButton->setAutoDefault(false);
    fitButton->setToolTip(texts::fitTip);
    fitButton->setGeometry(2, 1, fit(texts::fit, 65), FramePanel::barHeight - 2);
    // Only a change made in the box goes through setZoom, which stores the scale. applyZoom sets
    // the box with its signals blocked.
    connect(zoomBox, &QSpinBox::valueChanged, this, widgets::guarded([this](int percent) { setZoom(percent); }));

    // Second row: the typed start vertex (for a walk that has one), the timeline across the
    // panel, and where it stands.
    x = 8;
    startVertexBox = new VertexBox(controls);
    // The range is 1..1 until prepare sets it to the graph's vertex count.
    startVertexBox->setRange(1, 1);
    startVertexBox->setToolTip(texts::startVertexTip);
    connect(startVertexBox, &VertexBox::entered, this, widgets::guarded([this](int vertex) { pick(vertex); }));
    QLabel* startLabel = label(texts::startVertex, startVertexBox, row2);
    startLabel->setToolTip(texts::startVertexTip);
    startVertexBox->setGeometry(x, row2, metrics.horizontalAdvance(QStringLiteral("100")) + 36, rowHeight);
    x += startVertexBox->width() + 2 * controlGap;
    // For a walk without a start vertex, the label and box are hidden and the next controls begin
    // at the left margin.
    if (!walk_->needsStart()) {
        startLabel->hide();
        startVertexBox->hide();
        x = 8;
    }
    // The student's modes, before the timeline.
    modes = new StudentModes(*this);
    // placeCheckBoxes and buildHandoutControls each return the x where the next control begins.
    x = modes->placeCheckBoxes(controls, x, row2, rowHeight);
    x = buildHandoutControls(x, row2);
    connect(fitButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { fitClicked(); }));

    // Room for six digits: a run of Floyd-Warshall on 100 vertices has over 100 000 steps.
    const int labelWidth = std::max(metrics.horizontalAdvance(texts::end.arg(999999)),
                                    metrics.horizontalAdvance(texts::step.arg(999999).arg(999999))) +
                           4;
    stepLabel = new QLabel(controls);
    stepLabel->setGeometry(right - labelWidth, row2, labelWidth, rowHeight);
    stepLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    timeline = new QSlider(Qt::Horizontal, controls);
    // The timeline stretches from x to the step label, keeping one gap between them.
    timeline->setGeometry(x, row2, right - labelWidth - controlGap - x, rowHeight);
    timeline->setToolTip(texts::timelineTip);
    // Until a run is recorded, the timeline has a single position.
    timeline->setRange(0, 0);

    // Third row: what the walk says, across the panel, on up to two lines.
    if (noteLine) {
        noteLabel = new QLabel(controls);
        noteLabel->setFont(widgets::uiFont(11, true));
        noteLabel->setTextFormat(Qt::PlainText);
        noteLabel->setWordWrap(true);
        noteLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The note gets room for two text lines plus 4 pixels, below the second row.
        noteLabel->setGeometry(8, row2 + rowHeight + rowGap, right - 8, 2 * noteLabel->fontMetrics().lineSpacing() + 4);
    }
    // The bar carries the zoom label and box, so it is raised above controls that might overlap
    // it.
    controls->bar->raise();

    connect(startButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { startClicked(); }));
    connect(nextButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { nextClicked(); }));
    connect(endButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { endClicked(); }));
    connect(backButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { backClicked(); }));
    connect(playButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { playClicked(); }));
    connect(saveStepsButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { saveStepsClicked(); }));
    connect(pictureButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { pictureClicked(); }));
    // Moving the timeline by hand stops playing and seeks to the chosen position.
    connect(timeline, &QSlider::valueChanged, this, widgets::guarded([this](int value) {
                // updateControls sets this flag while it moves the slider itself.
                if (settingTimeline_)
                    return;
                stopPlay();
                goTo(value);
            }));

    // The keyboard reaches every control, the run's controls first.
    const QList<QWidget*> order = {startButton,    nextButton,    endButton, backButton,    playButton,
                                   speedBox,       zoomBox,       fitButton, pictureButton, saveStepsButton,
                                   startVertexBox, handoutButton, timeline};
    // Each control is chained to the next, so Tab follows the list's order.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

int WalkFrame::openOn(const QString& fileName)
{
    // If prepare throws, exec is never reached and the exception goes on to the caller.
    prepare(fileName);
    return exec();
}

void WalkFrame::prepare(const QString& fileName)
{
    // leaveRun lets the modes leave the old run and takes an unfinished run to its end, and only
    // then does forgetRun drop it.
    leaveRun();
    forgetRun();
    fileName_ = fileName;
    // A graph that fails to load still leaves the displays redrawn from the walk's opening and the
    // controls updated before the exception is rethrown.
    try {
        graphPanel->loadGraph(fileName);
    } catch (...) {
        // The panel holds no graph now; the displays follow it, and the rest is skipped.
        shown_ = walk_->opening(graphPanel->graph, shown_);
        render(shown_, true);
        updateControls();
        throw;
    }
    // The visited row keeps at least one column even for a graph with no vertices.
    const int n = vertexCount();
    if (visitedGrid) {
        visitedGrid->setColCount(std::max(1, n));
        for (int v = 1; v <= n; ++v)
            visitedGrid->setCell(v - 1, 0, QString::number(v));
        fitColumns(*visitedGrid, 16, n);
    }
    // The derived displays are reshaped before the whole render, so showOwn writes into grids of
    // the new size.
    prepareDisplays();
    matrixGrid->showGraph(graphPanel->graph);
    // The opening is built against the scene shown before.
    shown_ = walk_->opening(graphPanel->graph, shown_);
    render(shown_, true);
    // Picks are limited to the graph's vertex numbers.
    startVertexBox->setRange(1, std::max(1, n));
    startVertexBox->setValue(1);
    // Nor is the number typed at a pick before left selected.
    if (auto* edit = startVertexBox->findChild<QLineEdit*>())
        edit->deselect();
    updateControls();
}

void WalkFrame::fitColumns(widgets::StringGrid& grid, int minWidth, int columns)
{
    // A column is as wide as its number plus 8 pixels, but at least minWidth.
    const QFontMetrics metrics(grid.font());
    for (int c = 0; c < columns; ++c)
        grid.setColWidth(c, std::max(minWidth, metrics.horizontalAdvance(QString::number(c + 1)) + 8));
}

bool WalkFrame::running() const
{
    // A run counts as running while a pick waits or while it has not reached its end. At the end,
    // the start button becomes usable again.
    return picking_ || (recording_ && recording_->position() < recording_->endPosition());
}

void WalkFrame::startClicked()
{
    // A graph without vertices offers nothing to pick: no run starts.
    if (running() || vertexCount() <= 0)
        return;
    // A graph the walk does not run on is refused before anything changes; what the user is to
    // know before a run on it is said before the run, which is then made all the same.
    walk_->check(graphPanel->graph);
    // The warning is shown, and the run is still made.
    if (const QString warning = walk_->warning(graphPanel->graph); !warning.isEmpty())
        widgets::showMessage(warning);
    // A new run drops the old recording and any pending request to run to the end.
    stopPlay();
    recording_.reset();
    runToEnd = false;
    // A walk without a start vertex runs at once from vertex 0.
    if (!walk_->needsStart()) {
        updateControls();
        startRun(0);
        return;
    }
    // From here the next vertex press or Enter in the vertex box goes to pick.
    picking_ = true;
    updateControls();
    widgets::showMessage(texts::pickStart);
    // The graph's vertex selection is cleared for the pick.
    graphPanel->selectedVertex = 0;
    // picking_ is checked again after the message, so only a pick still waiting moves the focus to
    // the vertex box.
    if (picking_) {
        startVertexBox->setFocus();
        startVertexBox->selectAll();
    }
}

void WalkFrame::pick(int vertex)
{
    // A second pick after the run has started does nothing.
    if (!picking_)
        return;
    // The flag is cleared before startRun so that running() and the controls reflect a run, not a
    // pick.
    picking_ = false;
    // If startRun throws for a number that is not a vertex, the flag is restored and the exception
    // rethrown.
    try {
        startRun(vertex);
    } catch (...) {
        // A number that is not a vertex: the pick goes on.
        picking_ = true;
        throw;
    }
    // The box shows the vertex picked, including one picked by clicking the graph.
    startVertexBox->setValue(vertex);
}

void WalkFrame::startRun(int start)
{
    // The recording holds every pause of the run. The walk builds it against the scene on screen.
    recording_ = walk_->record(graphPanel->graph, start, shown_);
    runStart_ = start;
    failureShown_ = false;
    // The modes learn of the new recording before they choose the starting position.
    modes->runRecorded();
    // "Végeredmény >>|" pressed while the pick waited: the run goes through to its end.
    goTo(modes->startPosition(runToEnd ? recording_->endPosition() : 0));
    // The focus goes to the next button only when the run is not already at its end.
    if (running())
        nextButton->setFocus();
}

void WalkFrame::answerClick(int vertex)
{
    // Clicks are answered only at the end of a run, and not while a start vertex is awaited.
    if (!recording_ || picking_ || recording_->position() != recording_->endPosition())
        return;
    // The answer is rendered as a change to the shown scene, with the recording left untouched.
    render(walk_->answerClick(graphPanel->graph, recording_->scene(), shown_, vertex), false);
}

void WalkFrame::goTo(int target)
{
    // Without a recording, or during a pick, there is nothing to seek.
    if (!recording_ || picking_)
        return;
    // Example: with an end of 10, a target of 12 becomes 10 and -1 becomes 0.
    target = std::clamp(target, 0, recording_->endPosition());
    // The student modes can refuse a move, and a refused move changes nothing.
    if (!modes->allowMove(recording_->position(), target))
        return;
    // The seek's scene is rendered against shown_, so only the differences are redrawn.
    render(recording_->seek(target), false);
    updateControls();
    // A run that ended without a result says why, once, when its end is first reached.
    if (target == recording_->endPosition() && !failureShown_) {
        // The flag is set before the message is shown, so a later visit to the end stays silent.
        failureShown_ = true;
        const QString failure = walk_->failure(recording_->scene());
        if (!failure.isEmpty()) {
            stopPlay();
            widgets::showMessage(failure);
        }
    }
}

void WalkFrame::nextClicked()
{
    // During the pick "Tovább >" has nothing to do.
    if (!running() || picking_)
        return;
    // A step by hand stops playing.
    stopPlay();
    // A question due here is asked before the step is made.
    if (modes->askHere())
        return;
    // The modes are told of a step only after the move has been attempted.
    goTo(position() + 1);
    modes->steppedForward();
}

void WalkFrame::endClicked()
{
    if (!running())
        return;
    // The flag is set even during a pick, so startRun later goes straight to the end.
    runToEnd = true;
    stopPlay();
    // During a pick there is no recording yet, so only the flag takes effect.
    if (recording_)
        goTo(recording_->endPosition());
}

void WalkFrame::backClicked()
{
    if (!recording_ || picking_)
        return;
    // Moving back stops playing. At position 0, goTo's clamp keeps the run there.
    stopPlay();
    goTo(position() - 1);
}

void WalkFrame::firstPause()
{
    if (!recording_ || picking_)
        return;
    stopPlay();
    goTo(0);
}

void WalkFrame::playClicked()
{
    // The same button and Ctrl+P both start and stop playing.
    if (playing()) {
        stopPlay();
        return;
    }
    if (!running() || picking_)
        return;
    // Each tick of the timer calls playStep.
    playTimer_.start();
    updateControls();
}

void WalkFrame::playStep()
{
    // Playing stops by itself once the run reaches its end.
    goTo(position() + 1);
    if (!running())
        stopPlay();
}

void WalkFrame::stopPlay()
{
    // When nothing is playing, nothing changes and updateControls is not called.
    if (!playTimer_.isActive())
        return;
    playTimer_.stop();
    updateControls();
}

void WalkFrame::listingClicked()
{
    // A line clicked by the user is undone: the line of the shown scene is selected again, so the
    // listing always marks the current line.
    selectListingLine(currentLine, true);
}

void WalkFrame::saveStepsClicked()
{
    if (!recording_)
        return;
    const QString fileName =
        widgets::chooseSaveFile(this, texts::saveTitle, {texts::saveFilter}, texts::saveName).fileName;
    // An empty name means the dialog was cancelled.
    if (!fileName.isEmpty())
        saveTrace(fileName);
}

void WalkFrame::pictureClicked()
{
    const auto& kinds = drawing::pictureKinds();
    QStringList filters;
    for (const drawing::PictureKind& kind : kinds)
        filters << kind.filter;
    const widgets::FileChoice choice =
        widgets::chooseSaveFile(this, texts::pictureTitle, filters, QFileInfo(fileName_).completeBaseName());
    if (choice.fileName.isEmpty())
        return;
    // The chosen filter's index is clamped into the list of kinds, so an index of -1 takes the
    // first kind's scale.
    const int scale = kinds[std::size_t(std::clamp(choice.filter, 0, int(kinds.size()) - 1))].scale;
    drawing::savePicture(graphPanel->scene(), choice.fileName, scale);
}

void WalkFrame::saveTrace(const QString& fileName)
{
    if (!recording_)
        return;
    // The file gets a heading naming the walk, the graph, its file and the start vertex, followed
    // by the trace of every pause.
    toolkit::writeFileAtomic(fileName, walk::traceHeading(*walk_, graphName(), fileName_, runStart_) +
                                           walk::trace(*walk_, *recording_));
}

void WalkFrame::render(const walk::Scene& scene, bool whole)
{
    // `before` refers to shown_ itself, so shown_ is replaced only at the end, after showOwn has
    // compared against it.
    const walk::Scene& before = shown_;
    // A scene with a different layout cannot be compared slot by slot, so everything is redrawn.
    whole = whole || !(before.layout() == scene.layout());
    // Vertices beyond either the scene or the loaded graph are skipped.
    const int n = std::min(scene.vertexCount(), vertexCount());
    if (whole || scene.line() != before.line())
        selectListingLine(scene.line(), whole);
    // currentLine tracks the scene's line even when the listing was not touched, and
    // listingClicked restores it.
    currentLine = scene.line();
    for (int v = 1; v <= n; ++v) {
        if (whole || scene.vertexColour(v) != before.vertexColour(v))
            setVertexColour(v, scene.vertexColour(v));
        const bool flag = scene.seen(v);
        if (visitedGrid && (whole || flag != before.seen(v)))
            visitedGrid->setCell(v - 1, 1, walk::visitedLetter(flag));
    }
    // Walks without edge values leave the edge colours alone.
    if (scene.hasEdges()) {
        const Palette& palette = currentPalette();
        const walk::Layout& layout = scene.layout();
        const auto& now = scene.values();
        const auto& was = before.values();
        bool changed = false;
        for (int a = 1; a <= n; ++a) {
            // Row a's colours are n consecutive values starting at edgeSlot(a, 1), one for each b
            // from 1 to n.
            const auto first = std::size_t(layout.edgeSlot(a, 1));
            // Outside a whole redraw, a row whose values equal the previous scene's is skipped.
            if (!whole && std::equal(now.begin() + qsizetype(first), now.begin() + qsizetype(first) + n,
                                     was.begin() + qsizetype(first)))
                continue;
            // edgeColors is indexed from 1 by both vertices.
            auto& row = graphPanel->edgeColors.at(std::size_t(a));
            for (int b = 1; b <= n; ++b) {
                // Each stored value is a colour, looked up in the palette for its line colour.
                const auto colour = palette.edge(toolkit::Color(now[first + std::size_t(b - 1)])).line;
                if (row.at(std::size_t(b)) != colour) {
                    row.at(std::size_t(b)) = colour;
                    changed = true;
                }
            }
        }
        // The graph's surface is redrawn only when some edge actually changed colour.
        if (changed)
            graphPanel->invalidateSurface();
    }
    if (noteLabel) {
        const QString note = walk_->note(scene);
        // The note is set again only when its text changes or the redraw is whole.
        if (whole || note != note_)
            showNote(note);
    }
    // The derived class draws its own displays last, with the old scene still available as
    // `before`.
    showOwn(scene, before, whole);
    shown_ = scene;
}

void WalkFrame::showNote(const QString& text)
{
    // note_ keeps the full text, so the next render compares against it and not against the
    // shortened one.
    note_ = text;
    // A note too long for its two lines shows its beginning and end; the whole is in its tooltip.
    const int room = 2 * noteLabel->width() - noteLabel->fontMetrics().averageCharWidth() * 12;
    // elidedText measures a single line, so the room is two widths less 12 average characters.
    // Example: a 900-pixel label with 7-pixel characters gives 1800 - 84 = 1716.
    noteLabel->setText(noteLabel->fontMetrics().elidedText(text, Qt::ElideMiddle, room));
    noteLabel->setToolTip(text);
}

// Selects line n of the listing (-1: none) without taking it for the user's click.
void WalkFrame::selectListingLine(int n, bool force)
{
    // A line outside the listing counts as none, and -1 is stored for it.
    const bool valid = n >= 0 && n < listing->count();
    // Without force, reselecting the line already shown does nothing.
    if (!force && n == shownLine_)
        return;
    shownLine_ = valid ? n : -1;
    // The flag and the signal blocker together keep this selection from reaching listingClicked.
    settingLine_ = true;
    const QSignalBlocker blocker(listing);
    if (valid) {
        listing->setCurrentRow(n, QItemSelectionModel::ClearAndSelect);
    } else {
        listing->clearSelection();
        listing->setCurrentRow(-1, QItemSelectionModel::Clear);
    }
    settingLine_ = false;
}

void WalkFrame::setVertexColour(int v, toolkit::Color color)
{
    // markers is indexed by vertex number, and a vertex without a marker is left as it is.
    drawing::VertexMarker* marker = graphPanel->markers.at(std::size_t(v));
    if (!marker)
        return;
    const VertexLook look = currentPalette().vertex(color);
    marker->setBrushColor(look.fill);
    marker->setRing(look.ring);
}

void WalkFrame::applyPalette()
{
    const Palette& palette = currentPalette();
    // Only a friendly palette supplies line styles to the graph panel, and any other palette sets
    // none.
    graphPanel->lineStyles = palette.friendly() ? &palette : nullptr;
    graphPanel->invalidateSurface();
    // Every vertex, edge and own display takes the new palette's colours.
    render(shown_, true);
}

void WalkFrame::updateControls()
{
    // Every control's state is derived here from the recording, its position, the pick and the
    // play timer.
    const bool recorded = recording_.has_value();
    const int end = recorded ? recording_->endPosition() : 0;
    const int at = recorded ? recording_->position() : 0;
    const bool atEnd = recorded && at == end;
    // Stepping means a recorded run with no pick waiting.
    const bool stepping = recorded && !picking_;
    // The focus is noted before any button is disabled, so a focus left on a disabled button can
    // be moved.
    QWidget* focus = focusWidget();

    startButton->setEnabled(!running());
    nextButton->setEnabled(running());
    endButton->setEnabled(running());
    // Going back needs a position above 0.
    backButton->setEnabled(stepping && at > 0);
    // Play stays enabled while playing even at the end, so it can still be stopped.
    playButton->setEnabled(stepping && (!atEnd || playing()));
    playButton->setText(playing() ? texts::stop : texts::play);
    saveStepsButton->setEnabled(stepping);
    handoutButton->setEnabled(stepping);
    startVertexBox->setEnabled(picking_);
    timeline->setEnabled(stepping);
    {
        // The slider is moved without its signals, so this update does not seek.
        settingTimeline_ = true;
        const QSignalBlocker blocker(timeline);
        timeline->setRange(0, end);
        timeline->setValue(at);
        // A page step is a twentieth of the run. Example: an end of 100 gives 5, and an end of 10
        // gives 1.
        timeline->setPageStep(std::max(1, end / 20));
        settingTimeline_ = false;
    }
    if (!recorded || picking_)
        stepLabel->setText(texts::step.arg(0).arg(0));
    else if (atEnd)
        stepLabel->setText(texts::end.arg(recording_->pauseCount()));
    else
        stepLabel->setText(texts::step.arg(at + 1).arg(recording_->pauseCount()));
    // The end reached from the run's buttons: Space starts the next run.
    if (focus && !focus->isEnabled() && (focus == nextButton || focus == endButton))
        startButton->setFocus();
    // The modes adjust the controls last, over the states set above.
    modes->adjustControls();
}

void WalkFrame::leaveRun()
{
    // The modes leave first. The pick is then dropped, so running() afterwards depends on the
    // recording alone.
    modes->leaveRun();
    stopPlay();
    picking_ = false;
    // An unfinished run is taken to its end, so what stays on screen is the run's result.
    if (recording_ && running())
        goTo(recording_->endPosition());
    updateControls();
}

void WalkFrame::forgetRun()
{
    // Nothing of a run on the graph shown before stays: not its pauses, its end for the answer
    // clicks, its saved steps nor its questions.
    stopPlay();
    // Any pending run-to-end request and the failure message flag are reset as well.
    picking_ = false;
    recording_.reset();
    runToEnd = false;
    failureShown_ = false;
    runStart_ = 0;
    modes->forgetRun();
    // The focus, too, goes where a fresh window's goes when it is shown.
    for (QWidget* window : {static_cast<QWidget*>(this), surface_})
        if (QWidget* focus = window->focusWidget())
            focus->clearFocus();
    // The displays start again from the walk's opening on no graph, as in a window made anew.
    shown_ = walk_->opening(graph::Graph(), walk::Scene());
    // The controls follow the empty state: no recording and no pick.
    updateControls();
}

void WalkFrame::replaceWalk(std::unique_ptr<walk::Walk> walk)
{
    // Switching walks drops the run, because a recording belongs to the walk that made it.
    stopPlay();
    picking_ = false;
    recording_.reset();
    walk_ = std::move(walk);
    // The new walk's opening is built against the scene shown before, and then drawn whole.
    shown_ = walk_->opening(graphPanel->graph, shown_);
    render(shown_, true);
    updateControls();
}

void WalkFrame::setSurfaceSize(QSize size)
{
    // When zoomed, the scene's rect follows the surface, so the view scrolls over all of it.
    surface_->resize(size);
    if (zoomView_)
        zoomView_->scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    placeSurface();
}

QSize WalkFrame::scaledSize() const
{
    // The size is rounded up. Example: 1016 × 710 at 125 % gives 1270 × 888.
    return QSize((surface_->width() * zoom_ + 99) / 100, (surface_->height() * zoom_ + 99) / 100);
}

void WalkFrame::placeSurface()
{
    // A visible window is fitted to its screen, while a hidden one is only resized.
    if (isVisible())
        widgets::fitToScreen(*this, scaledSize());
    else
        resize(scaledSize());
}

void WalkFrame::fitTo(const QRect& available)
{
    widgets::fitToArea(*this, scaledSize(), available);
}

void WalkFrame::setZoom(int percent)
{
    percent = std::clamp(percent, minZoom, maxZoom);
    // Only a real change of scale is stored.
    if (percent != zoom_)
        startup::openSettings()->setValue(keys::zoom, percent);
    applyZoom(percent);
}

void WalkFrame::applyZoom(int percent)
{
    percent = std::clamp(percent, minZoom, maxZoom);
    {
        // The box is updated with its signals blocked, so this does not call back into setZoom.
        const QSignalBlocker blocker(zoomBox);
        zoomBox->setValue(percent);
    }
    // An unchanged scale leaves the widgets where they are.
    if (percent == zoom_)
        return;
    zoom_ = percent;
    // At the smallest scale, the view is only hidden and is kept for the next zoom.
    if (zoom_ == minZoom) {
        // At 100 per cent the panels are ordinary widgets again, in the scroll area.
        if (proxy_) {
            // The surface is released from the proxy before the proxy is deleted, so the surface
            // survives and goes back into the scroll area.
            proxy_->setWidget(nullptr);
            delete proxy_;
            proxy_ = nullptr;
            scroller_->setWidget(surface_);
        }
        scroller_->show();
        if (zoomView_)
            zoomView_->hide();
    } else {
        // The view and its scene are made the first time a scale above 100 % is applied, and kept
        // afterwards.
        if (!zoomView_) {
            zoomView_ = new QGraphicsView(this);
            zoomView_->setFrameShape(QFrame::NoFrame);
            zoomView_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // The scene is parented to the view and goes with it.
            zoomView_->setScene(new QGraphicsScene(zoomView_));
            zoomView_->setGeometry(rect());
        }
        if (!proxy_) {
            // Whether the focus was inside the surface is noted before reparenting, because
            // reparenting takes the focus away.
            const bool hadFocus = surface_->isAncestorOf(focusWidget());
            // takeWidget releases the surface from the scroll area.
            scroller_->takeWidget();
            // A widget embedded in a scene must have no parent, so the surface is detached first.
            surface_->setParent(nullptr);
            proxy_ = zoomView_->scene()->addWidget(surface_);
            zoomView_->scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(surface_->size())));
            if (hadFocus)
                zoomView_->setFocus();
        }
        // Both axes are scaled by the same factor. Example: 150 gives 1.5.
        zoomView_->setTransform(QTransform::fromScale(zoom_ / 100.0, zoom_ / 100.0));
        zoomView_->show();
        scroller_->hide();
    }
    placeSurface();
}

void WalkFrame::fitClicked()
{
    graphPanel->fitDrawing();
}

void WalkFrame::showEvent(QShowEvent* event)
{
    // Every opening starts at the remembered scale, inside the screen the window opens on.
    if (!event->spontaneous()) {
        // Only a show made by the program applies the stored scale, not a window-system event such
        // as a restore. A stored value out of range is clamped.
        applyZoom(startup::openSettings()->value(keys::zoom, minZoom).toInt());
        // The window is fitted to the screen at the scaled size.
        widgets::fitToScreen(*this, scaledSize());
    }
    QDialog::showEvent(event);
}

void WalkFrame::resizeEvent(QResizeEvent* event)
{
    // The scroll area and the zoom view both fill the window, and only one of them is visible at a
    // time.
    scroller_->setGeometry(rect());
    if (zoomView_)
        zoomView_->setGeometry(rect());
    QDialog::resizeEvent(event);
}

void WalkFrame::done(int result)
{
    // With no run waiting on anything, a close takes effect at once: a run is taken to its end
    // (as if "Végeredmény >>|" had been pressed), a pick is given up.
    leaveRun();
    // The run has been left before the dialog closes.
    QDialog::done(result);
}

void WalkFrame::keyPressEvent(QKeyEvent* event)
{
    // The window has no close handling of its own: Esc does not close it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    // Every other key is handled as usual by the dialog.
    QDialog::keyPressEvent(event);
}

bool WalkFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A ShortcutOverride that a widget accepts would keep the key for that widget. Ignoring it and
    // filtering it out lets the window's shortcut fire.
    if (event->type() == QEvent::ShortcutOverride && isVisible()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        const int keys[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_End, Qt::Key_Home, Qt::Key_P};
        // The scale's keys come also with Shift (the plus of many keyboards) or from the keypad.
        const int zoomKeys[] = {Qt::Key_Plus, Qt::Key_Equal, Qt::Key_Minus, Qt::Key_0};
        const bool runKey = key->modifiers() == Qt::ControlModifier &&
                            std::find(std::begin(keys), std::end(keys), key->key()) != std::end(keys);
        // Zoom keys may also carry Shift or the keypad flag, while run keys must carry Ctrl alone.
        // Example: Ctrl+Shift+= counts as zoom in, but Ctrl+Shift+Right is left to the widget.
        const bool zoomKey = (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::ControlModifier &&
                             std::find(std::begin(zoomKeys), std::end(zoomKeys), key->key()) != std::end(zoomKeys);
        // When zoomed, the surface is its own top-level widget, so widgets in it are matched
        // through surface_ as well as through this window.
        if (widget && (widget->window() == this || widget->window() == surface_) && (runKey || zoomKey)) {
            event->ignore();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace viewer
