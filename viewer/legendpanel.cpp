/*
 * The legend of a walkthrough window. legendItems merges the walk's vertex and edge entries with
 * the window's cell entries. LegendPanel lays them out under one heading for each run of the same
 * kind, each entry a LegendSwatch beside its text. addLegendPanel puts the panel in a FramePanel
 * right of the window's surface and widens the surface. Swatches read currentPalette() each time
 * they paint, so a palette change needs only a repaint; the panel listens to
 * PaletteChoice::changed for that and keeps its check box in step with the shared choice.
 */
#include "viewer/legendpanel.h"

#include "drawing/vertexmarker.h"
#include "toolkit/uitext.h"
#include "viewer/palette.h"
#include "viewer/walkframe.h"
#include "widgets/app.h"
#include "widgets/canvas.h"
#include "widgets/guard.h"
#include "widgets/qcolor.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace viewer {

namespace {

namespace texts {
constexpr toolkit::UiText caption{"viewer::legendPanel", QT_TRANSLATE_NOOP("viewer::legendPanel", "Jelmagyarázat")};
constexpr toolkit::UiText friendly{"viewer::legendPanel",
                                   QT_TRANSLATE_NOOP("viewer::legendPanel", "Színtévesztő-barát színek")};
constexpr toolkit::UiText
    friendlyTip{"viewer::legendPanel",
                QT_TRANSLATE_NOOP("viewer::legendPanel",
                                  "Színtévesztők számára is jól megkülönböztethető színek, a szín mellett "
                                  "vonaltípussal és kerettel is; minden ablakban érvényes, és a program megjegyzi.")};
constexpr toolkit::UiText vertices{"viewer::legendPanel", QT_TRANSLATE_NOOP("viewer::legendPanel", "Szögpontok")};
constexpr toolkit::UiText edges{"viewer::legendPanel", QT_TRANSLATE_NOOP("viewer::legendPanel", "Élek")};
constexpr toolkit::UiText cells{"viewer::legendPanel", QT_TRANSLATE_NOOP("viewer::legendPanel", "Táblázatok")};
const QString sampleNumber = QStringLiteral("12");
} // namespace texts

// Cell, and any value outside the switch, gets the tables heading.
QString heading(LegendItem::Kind kind)
{
    switch (kind) {
    case LegendItem::Kind::Vertex:
        return texts::vertices;
    case LegendItem::Kind::Edge:
        return texts::edges;
    case LegendItem::Kind::Cell:
        break;
    }
    return texts::cells;
}

} // namespace

// Two passes over the walk's legend, vertices then edges. For example, entries [edge A, vertex B,
// edge C] give B, A, C, followed by the cells in the order given.
std::vector<LegendItem> legendItems(const std::vector<walk::LegendEntry>& walkLegend,
                                    const std::vector<LegendItem>& cells)
{
    std::vector<LegendItem> items;
    // The vertices first, then the edges, each in the walk's order.
    for (const bool edge : {false, true})
        for (const walk::LegendEntry& e : walkLegend)
            if (e.edge == edge)
                items.push_back({edge ? LegendItem::Kind::Edge : LegendItem::Kind::Vertex, e.colour, e.text});
    items.insert(items.end(), cells.begin(), cells.end());
    return items;
}

LegendSwatch::LegendSwatch(const LegendItem& item, QWidget* parent) : QWidget(parent), item_(item)
{
    setFixedSize(swatchWidth, swatchHeight);
}

// The palette is fetched at every paint, so switching palettes shows up at the next update without
// rebuilding the swatch.
void LegendSwatch::paintEvent(QPaintEvent*)
{
    const Palette& palette = currentPalette();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    switch (item_.kind) {
    case LegendItem::Kind::Vertex: {
        p.fillRect(rect(), widgets::qcolor(Palette::graphBackground));
        const VertexLook look = palette.vertex(item_.state);
        drawing::MarkerLook marker;
        marker.pen = Palette::markerOutline;
        marker.brush = look.fill;
        marker.ring = look.ring;
        const int size = drawing::VertexMarker::size;
        // The marker is centred in the swatch; integer halving puts an odd spare pixel on the
        // right or bottom.
        drawing::paintMarker(p, QRect((width() - size) / 2, (height() - size) / 2, size, size), marker);
        break;
    }
    case LegendItem::Kind::Edge: {
        // A piece of edge drawn as the graph panel draws it, on the panel's background.
        QImage image(size(), QImage::Format_RGB32);
        widgets::ImageCanvas canvas(image);
        canvas.clear(Palette::graphBackground);
        const EdgeLook look = palette.edge(item_.state);
        canvas.setPenColor(look.line);
        canvas.setLineStyle(look.style);
        canvas.moveTo(2, height() / 2);
        canvas.lineTo(width() - 3, height() / 2);
        // The canvas is flushed before the image is copied, so the line is in the image.
        canvas.flush();
        p.drawImage(0, 0, image);
        break;
    }
    case LegendItem::Kind::Cell: {
        const CellLook look = palette.cell(item_.state);
        p.fillRect(rect(), widgets::qcolor(look.background));
        p.setPen(QColor(160, 160, 160));
        // The rectangle is shrunk by one on the right and bottom, so the grey border's pen stays
        // inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        QFont font = this->font();
        font.setBold(look.bold);
        font.setItalic(look.italic);
        font.setUnderline(look.underline);
        font.setStrikeOut(look.strikeOut);
        p.setFont(font);
        p.setPen(widgets::qcolor(Palette::cellText));
        // A sample number in the cell state's bold, italic, underline and strike-out, in the cell
        // text colour.
        p.drawText(rect(), Qt::AlignCenter, texts::sampleNumber);
        break;
    }
    }
}

LegendPanel::LegendPanel(std::vector<LegendItem> items, QWidget* parent) : QWidget(parent), items_(std::move(items))
{
    setAutoFillBackground(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(4);

    friendlyBox = new QCheckBox(texts::friendly, this);
    friendlyBox->setToolTip(texts::friendlyTip);
    // The box starts from the shared choice, so every window's box agrees when it is made.
    friendlyBox->setChecked(PaletteChoice::instance().friendly());
    outer->addWidget(friendlyBox);

    // The entries scroll when the window is too low for them all.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget;
    auto* grid = new QGridLayout(list);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // Column 1, the texts, takes the spare width; the swatches keep theirs.
    grid->setColumnStretch(1, 1);
    int row = 0;
    // A value no item has, so the first item always gets a heading. After that, a heading is added
    // whenever the kind differs from the item before.
    const LegendItem::Kind none = LegendItem::Kind(-1);
    LegendItem::Kind shown = none;
    for (const LegendItem& item : items_) {
        if (item.kind != shown) {
            shown = item.kind;
            auto* title = new QLabel(heading(item.kind), list);
            title->setFont(widgets::uiFont(11, true));
            grid->addWidget(title, row++, 0, 1, 2);
        }
        grid->addWidget(new LegendSwatch(item, list), row, 0, Qt::AlignTop);
        auto* text = new QLabel(item.text, list);
        text->setWordWrap(true);
        // A one-line text is at least as tall as its swatch, so rows do not squeeze the swatch.
        text->setMinimumHeight(LegendSwatch::swatchHeight);
        grid->addWidget(text, row++, 1);
    }
    // The stretch row after the last entry keeps the entries packed at the top.
    grid->setRowStretch(row, 1);
    scroll->setWidget(list);
    outer->addWidget(scroll, 1);

    connect(friendlyBox, &QCheckBox::toggled, this,
            widgets::guarded([](bool on) { PaletteChoice::instance().setFriendly(on); }));
    // Another window's box, or this one's, changed the palette: the swatches show the new one.
    connect(&PaletteChoice::instance(), &PaletteChoice::changed, this, [this, list] {
        // Setting the box from the shared value would otherwise emit toggled and call setFriendly
        // again.
        const QSignalBlocker blocker(friendlyBox);
        friendlyBox->setChecked(PaletteChoice::instance().friendly());
        list->update();
        // Each swatch is repainted explicitly because it draws from the palette at paint time.
        for (QWidget* swatch : list->findChildren<LegendSwatch*>())
            swatch->update();
    });
}

LegendPanel* addLegendPanel(WalkFrame& frame, std::vector<LegendItem> cells)
{
    auto* legend = new LegendPanel(legendItems(frame.walk().legend(), cells));
    QWidget* surface = frame.surface();
    const int width = surface->width();
    const int height = surface->height();
    // The panel starts at the surface's current right edge and is inset 8 at top and bottom. On a
    // 1000 × 700 surface, it lies at x 1000, y 8 and is 209 × 684; the surface then becomes 1216
    // wide.
    auto* panel = new FramePanel(surface, frame.drag, texts::caption, false);
    panel->setPanelGeometry(width, 8, legendColumnWidth - 7, height - 16);
    panel->setContent(legend);
    // One of the window's panels, after those of its layout: what goes right of them (the
    // student modes' column) goes right of the legend.
    frame.panels.push_back(panel);
    // The surface grows by the column, and the window with it, inside its screen.
    frame.setSurfaceSize(QSize(width + legendColumnWidth, height));
    frame.legend = legend;
    return legend;
}

} // namespace viewer
