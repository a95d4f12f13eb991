/*
 * Keeps a grid's numbers and cell states in a table model owned by the view, as two row-major
 * vectors beside the header texts. The setters write those vectors and widen a dirty rectangle
 * through touch(). Nothing reaches the view until flush() sends one dataChanged for that rectangle
 * and sizes the columns to the widest text. setShape() resets the model, leaving every cell unset
 * and white, so it must come before any cell is set. The model asks the current palette at each
 * paint, so a change of palette needs only a repaint.
 */
#include "viewer/numbergrid.h"

#include "toolkit/checked.h"
#include "viewer/palette.h"
#include "walk/shortest.h"
#include "widgets/qcolor.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <algorithm>

namespace viewer {

class NumberGrid::Model : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(rowHeaders.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(columnHeaders.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const std::size_t at = cell(index.row(), index.column());
        switch (role) {
        case Qt::DisplayRole:
            return walk::distanceText(numbers[at]);
        case Qt::BackgroundRole: {
            // The cell's state in the palette in use.
            const toolkit::Color shown = currentPalette().cell(backgrounds[at]).background;
            // The stored colour is the state and the palette maps it; a white look gives no
            // background role, so the view paints its own.
            return shown == toolkit::clWhite ? QVariant() : QVariant(widgets::qcolor(shown));
        }
        case Qt::FontRole: {
            const CellLook look = currentPalette().cell(backgrounds[at]);
            // With no view, or a look with no font styling, no font is returned and the view's own
            // applies.
            if (!view || !(look.bold || look.italic || look.underline || look.strikeOut))
                return {};
            QFont font = view->font();
            font.setBold(look.bold);
            font.setItalic(look.italic);
            font.setUnderline(look.underline);
            font.setStrikeOut(look.strikeOut);
            return font;
        }
        case Qt::TextAlignmentRole:
            return QVariant(Qt::AlignCenter);
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const QStringList& headers = orientation == Qt::Horizontal ? columnHeaders : rowHeaders;
        return section >= 0 && section < headers.size() ? QVariant(headers[section]) : QVariant();
    }

    void reshape(const QStringList& rows, const QStringList& columns)
    {
        beginResetModel();
        rowHeaders = rows;
        columnHeaders = columns;
        // Cells are kept row by row: 3 rows and 4 columns give 12 entries, all unset.
        numbers.assign(std::size_t(rows.size()) * std::size_t(columns.size()), walk::unset);
        backgrounds.assign(numbers.size(), toolkit::clWhite);
        // The reset redraws everything, so any pending rectangle is dropped.
        dirty = false;
        endResetModel();
    }

    // Row-major position: row 2, column 1 in 4 columns is 2*4+1 = 9. An index outside the shape
    // goes to toolkit::indexError with the valid range 0..size-1.
    std::size_t cell(int row, int column) const
    {
        if (row < 0 || row >= rowHeaders.size())
            toolkit::indexError(row, 0, int(rowHeaders.size()) - 1);
        if (column < 0 || column >= columnHeaders.size())
            toolkit::indexError(column, 0, int(columnHeaders.size()) - 1);
        return std::size_t(row) * std::size_t(columnHeaders.size()) + std::size_t(column);
    }

    // The first touch since a flush sets the rectangle to that cell; later ones only grow it.
    // Touches at (2,5) then (0,1) give rows 0..2 and columns 1..5, so unchanged cells inside are
    // repainted too.
    void touch(int row, int column)
    {
        if (!dirty) {
            dirty = true;
            top = bottom = row;
            left = right = column;
            return;
        }
        top = std::min(top, row);
        bottom = std::max(bottom, row);
        left = std::min(left, column);
        right = std::max(right, column);
    }

    void flush()
    {
        if (!dirty)
            return;
        dirty = false;
        // One signal covers the whole rectangle, for the three roles a change of number or state
        // can alter.
        emit dataChanged(index(top, left), index(bottom, right), {Qt::DisplayRole, Qt::BackgroundRole, Qt::FontRole});
    }

    const QWidget* view = nullptr; // whose font a cell's font is based on
    QStringList rowHeaders;
    QStringList columnHeaders;
    std::vector<std::int64_t> numbers;
    std::vector<toolkit::Color> backgrounds;
    bool dirty = false;
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

namespace {

// A header whose breadth the grid fixes (its height across the columns, its width beside the
// rows): the view asks its size hint at every change of shape, and a hint measured from the
// sections' texts (a hundred of them at each end) would be cut to the fixed breadth anyway.
class FixedHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

    QSize sizeHint() const override
    {
        // setFixedHeight and setFixedWidth make minimum and maximum equal, which is how a fixed
        // breadth is recognised here.
        const bool fixed =
            orientation() == Qt::Horizontal ? minimumHeight() == maximumHeight() : minimumWidth() == maximumWidth();
        if (!fixed)
            return QHeaderView::sizeHint();
        // Only the fixed breadth counts; the length is the sections' own.
        return orientation() == Qt::Horizontal ? QSize(length(), maximumHeight()) : QSize(maximumWidth(), length());
    }
};

// The number of characters of a cell's text: digits and sign, one for "∞", none when unset.
int textLength(std::int64_t n)
{
    if (n == walk::infinity)
        return 1;
    if (n == walk::unset)
        return 0;
    // The sign counts as one character. -305 starts at 2, then 305 and 30 each add one: 4
    // characters. Negating in unsigned arithmetic keeps even the lowest 64-bit value from
    // overflowing.
    int length = n < 0 ? 2 : 1;
    for (std::uint64_t rest = n < 0 ? std::uint64_t(0) - std::uint64_t(n) : std::uint64_t(n); rest >= 10; rest /= 10)
        ++length;
    return length;
}

} // namespace

NumberGrid::NumberGrid(QWidget* parent) : QTableView(parent), model_(std::make_unique<Model>())
{
    // The model bases a styled cell's font on this view's font.
    model_->view = this;
    // Headers as the view makes its own: sections that take a click.
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        // The view takes ownership of the headers as their parent.
        auto* header = new FixedHeader(orientation, this);
        header->setSectionsClickable(true);
        if (orientation == Qt::Horizontal)
            setHorizontalHeader(header);
        else
            setVerticalHeader(header);
    }
    setModel(model_.get());
    // The cells show their states in the palette in use, also after the user changes it.
    connect(&PaletteChoice::instance(), &PaletteChoice::changed, this, [this] { viewport()->update(); });
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Interactive);
        header->setHighlightSections(false);
    }
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Rows and the column header share one height; the fixed height is what FixedHeader reports as
    // its breadth.
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setFixedHeight(rowHeight);
}

NumberGrid::~NumberGrid()
{
    // The view lets go of the model before the model goes.
    setModel(nullptr);
}

void NumberGrid::setShape(const QStringList& rowHeaders, const QStringList& columnHeaders)
{
    model_->reshape(rowHeaders, columnHeaders);
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& header : rowHeaders)
        widest = std::max(widest, metrics.horizontalAdvance(header));
    // The row header is as wide as its widest text plus 10 pixels.
    verticalHeader()->setFixedWidth(widest + 10);
    // Zeroing forces the flush below to set the default section size again for the columns the
    // reset brought.
    columnWidth_ = 0;
    flush();
}

int NumberGrid::rows() const
{
    return model_->rowCount();
}

int NumberGrid::columns() const
{
    return model_->columnCount();
}

void NumberGrid::setNumber(int row, int column, std::int64_t value)
{
    const std::size_t at = model_->cell(row, column);
    // An unchanged value returns without marking the cell, so repeated sets cost nothing; a change
    // shows only after flush().
    if (model_->numbers[at] == value)
        return;
    model_->numbers[at] = value;
    model_->touch(row, column);
}

void NumberGrid::setBackground(int row, int column, toolkit::Color colour)
{
    const std::size_t at = model_->cell(row, column);
    if (model_->backgrounds[at] == colour)
        return;
    model_->backgrounds[at] = colour;
    model_->touch(row, column);
}

std::int64_t NumberGrid::number(int row, int column) const
{
    // Reads return what was set, even before a flush.
    return model_->numbers[model_->cell(row, column)];
}

toolkit::Color NumberGrid::background(int row, int column) const
{
    return model_->backgrounds[model_->cell(row, column)];
}

QString NumberGrid::text(int row, int column) const
{
    return walk::distanceText(number(row, column));
}

void NumberGrid::flush()
{
    model_->flush();
    // Every column as wide as the widest text, the column headers' included.
    int longest = 0;
    for (std::int64_t n : model_->numbers)
        longest = std::max(longest, textLength(n));
    for (const QString& header : model_->columnHeaders)
        longest = std::max(longest, int(header.size()));
    const int width =
        std::max(minColumnWidth, QFontMetrics(font()).horizontalAdvance(QString(longest, QLatin1Char('0'))) + 10);
    // The section size is set only when it changes, so a flush with no width change causes no
    // relayout.
    if (width != columnWidth_) {
        columnWidth_ = width;
        horizontalHeader()->setDefaultSectionSize(width);
    }
}

void NumberGrid::showCell(int row, int column)
{
    // Called only for its range check before scrolling.
    model_->cell(row, column);
    scrollTo(model_->index(row, column), QAbstractItemView::EnsureVisible);
}

} // namespace viewer
