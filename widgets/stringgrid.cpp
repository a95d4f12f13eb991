/*
 * Maps a classic string grid onto QTableWidget. When fixed, grid row 0 and column 0 are the
 * horizontal and vertical header items, the corner is a plain string, and every other cell is a
 * table item shifted by fixedRows_ and fixedCols_. itemAt does that translation for cell and
 * setCell, and the width methods likewise route the fixed column to the vertical header's fixed
 * width. Editing goes through CellEditDelegate, which never writes the model: it hands the text to
 * commitEditor, which only emits cellCommitted, and it widens the column while the user types.
 */
#include "widgets/stringgrid.h"

#include "toolkit/error.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>

namespace widgets {

// The cell editor: a line edit that tells the grid its text when it closes.
class CellEditDelegate : public QStyledItemDelegate {
public:
    // Parented to the grid so it is deleted with the grid; grid_ translates table indexes into
    // grid numbers.
    explicit CellEditDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        // index is in table numbers; adding fixedCols() gives the grid column that widenColumnFor
        // expects. The grid as context ends the connection when the grid is destroyed.
        const int col = index.column() + grid_->fixedCols();
        QObject::connect(editor, &QLineEdit::textEdited, grid_,
                         [grid = grid_, col](const QString& text) { grid->widenColumnFor(col, text); });
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The editor starts with the cell's text and then holds what the user types, also when
        // the cell changes meanwhile.
        if (editor->property(filledProperty).toBool())
            return;
        editor->setProperty(filledProperty, true);
        static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        // The indexes become grid numbers; the model argument is ignored, so the cell itself is
        // never written here.
        grid_->commitEditor(index.column() + grid_->fixedCols(), index.row() + grid_->fixedRows(),
                            static_cast<QLineEdit*>(editor)->text());
    }

private:
    static constexpr const char* filledProperty = "filled";
    StringGrid* grid_;
};

StringGrid::StringGrid(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new CellEditDelegate(this));
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    // A minimum of 1 lets setColWidth and setRowHeightAt make sections as small as they are asked
    // to.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Editing stays off until the owner turns it on.
    setEditable(false);
    // Rows and columns added by any means (also QTableWidget's own insertRow/insertColumn) get
    // blank header items at once, so no header shows Qt's numbers and every cell is reachable.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        for (int r = first; r <= last; ++r)
            if (!verticalHeaderItem(r))
                setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    });
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex&, int first, int last) {
        for (int c = first; c <= last; ++c)
            if (!horizontalHeaderItem(c))
                setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    });
    refreshHeaders();
}

// n counts the fixed column, and the table gets the rest, never below 0. Example: n of 5 with a
// fixed column gives 4 table columns. So colCount() never falls below fixedCols_.
void StringGrid::setColCount(int n)
{
    setColumnCount(std::max(0, n - fixedCols_));
    refreshHeaders();
}

void StringGrid::setRowCountAll(int n)
{
    setRowCount(std::max(0, n - fixedRows_));
    refreshHeaders();
}

// Any positive n means one fixed row. The total is read before the change and set again after it,
// so the grid keeps its overall count: a total of 10 is 9 table rows with a fixed row and 10
// without.
void StringGrid::setFixedRows(int n)
{
    const int total = rowCountAll();
    fixedRows_ = n > 0 ? 1 : 0;
    horizontalHeader()->setVisible(fixedRows_ == 1);
    setRowCountAll(total);
}

void StringGrid::setFixedCols(int n)
{
    const int total = colCount();
    fixedCols_ = n > 0 ? 1 : 0;
    verticalHeader()->setVisible(fixedCols_ == 1);
    setColCount(total);
}

// Header items always exist, so that Qt never shows its own row or column numbers.
void StringGrid::refreshHeaders()
{
    // Each loop runs from the last index back and stops at the first that already has an item, so
    // only items missing at the end are filled.
    for (int c = columnCount() - 1; c >= 0 && !horizontalHeaderItem(c); --c)
        setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    for (int r = rowCount() - 1; r >= 0 && !verticalHeaderItem(r); --r)
        setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
}

QTableWidgetItem* StringGrid::itemAt(int col, int row, bool create)
{
    // Bounds are in grid numbers, the fixed row and column counted.
    if (col < 0 || row < 0 || col >= colCount() || row >= rowCountAll())
        throw toolkit::Error(
            //: An internal fault, shown if it ever happens. %1: the column, %2: the row.
            QCoreApplication::translate("widgets::stringGrid", "A táblázat cellája (%1. oszlop, %2. sor) nem létezik.")
                .arg(col)
                .arg(row));
    // The corner has no item; cell and setCell read and write corner_ for it before calling here.
    if (row < fixedRows_ && col < fixedCols_)
        return nullptr; // the corner
    if (row < fixedRows_) {
        QTableWidgetItem* header = horizontalHeaderItem(col - fixedCols_);
        if (!header && create) {
            header = new QTableWidgetItem(QString());
            setHorizontalHeaderItem(col - fixedCols_, header);
        }
        return header;
    }
    if (col < fixedCols_) {
        QTableWidgetItem* header = verticalHeaderItem(row - fixedRows_);
        if (!header && create) {
            header = new QTableWidgetItem(QString());
            setVerticalHeaderItem(row - fixedRows_, header);
        }
        return header;
    }
    // An ordinary cell. Example: with both fixed, grid column 3, row 2 is table row 1, column 2.
    QTableWidgetItem* it = item(row - fixedRows_, col - fixedCols_);
    if (!it && create) {
        it = new QTableWidgetItem();
        setItem(row - fixedRows_, col - fixedCols_, it);
    }
    return it;
}

QString StringGrid::cell(int col, int row) const
{
    // itemAt is non-const only for its create path; with create false it changes nothing.
    auto* self = const_cast<StringGrid*>(this);
    // The checks for non-negative values let negative coordinates go on to itemAt, which throws.
    if (row < fixedRows_ && col < fixedCols_ && col >= 0 && row >= 0)
        return corner_;
    QTableWidgetItem* it = self->itemAt(col, row, false);
    return it ? it->text() : QString();
}

void StringGrid::setCell(int col, int row, const QString& text)
{
    if (row < fixedRows_ && col < fixedCols_ && col >= 0 && row >= 0) {
        corner_ = text;
        return;
    }
    QTableWidgetItem* it = itemAt(col, row, true);
    if (it->text() != text)
        it->setText(text);
    // Widening runs even when the text is unchanged, and does something only while growToFit_ is
    // on.
    widenColumnFor(col, text);
}

int StringGrid::widthForText(const QString& text) const
{
    // The item's text margin on both sides, and the grid line.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // Example: a text 40 pixels wide with a style margin of 2 gives 40 + 2 * 3 + 1 = 47.
    return fontMetrics().horizontalAdvance(text) + 2 * margin + 1;
}

void StringGrid::fitColumnToTexts(int col)
{
    // The fixed column is skipped; its width is the vertical header's.
    if (col < fixedCols_ || col >= colCount())
        return;
    // Starting at the default width keeps the column from ending narrower; every row is measured,
    // the fixed row's header text included.
    int wanted = horizontalHeader()->defaultSectionSize();
    for (int row = 0; row < rowCountAll(); ++row)
        wanted = std::max(wanted, widthForText(cell(col, row)));
    setColWidth(col, wanted);
}

void StringGrid::resetColumnWidths()
{
    // Only table columns are reset; the fixed column keeps its width.
    const int w = horizontalHeader()->defaultSectionSize();
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, w);
}

QStringList StringGrid::rowTexts(int row) const
{
    QStringList texts;
    for (int c = 0; c < colCount(); ++c)
        texts << cell(c, row);
    return texts;
}

void StringGrid::setRowTexts(int row, const QStringList& texts)
{
    // Texts beyond colCount() are ignored, and cells beyond texts.size() keep their text; setCell
    // also reaches the corner and headers and may widen columns.
    for (int c = 0; c < colCount() && c < texts.size(); ++c)
        setCell(c, row, texts[c]);
}

int StringGrid::topSelectedRow() const
{
    // selectedRanges are in table rows; the smallest topRow is taken and shifted by fixedRows_.
    int top = -1;
    const auto ranges = selectedRanges();
    for (const auto& range : ranges)
        if (top < 0 || range.topRow() < top)
            top = range.topRow();
    if (top < 0)
        return -1;
    return top + fixedRows_;
}

void StringGrid::selectGridRow(int row)
{
    clearSelection();
    // row is in grid numbers; the fixed row or a row past the end leaves the selection empty.
    if (row - fixedRows_ < 0 || row - fixedRows_ >= rowCount())
        return;
    // NoUpdate moves the current cell to column 0 without selecting, so the range below is the
    // whole selection.
    setCurrentCell(row - fixedRows_, 0, QItemSelectionModel::NoUpdate);
    setRangeSelected(QTableWidgetSelectionRange(row - fixedRows_, 0, row - fixedRows_, std::max(0, columnCount() - 1)),
                     true);
}

void StringGrid::setDefaultColWidth(int w)
{
    horizontalHeader()->setDefaultSectionSize(w);
    // cornerWidth_ keeps the fixed column's width for colWidth, also while no fixed column is
    // shown.
    cornerWidth_ = w;
    if (fixedCols_)
        verticalHeader()->setFixedWidth(w);
}

void StringGrid::setDefaultRowHeight(int h)
{
    verticalHeader()->setDefaultSectionSize(h);
    // The header height is set only while the fixed row exists.
    if (fixedRows_)
        horizontalHeader()->setFixedHeight(h);
}

void StringGrid::setColWidth(int col, int w)
{
    // Any col below fixedCols_ is the fixed column, whose width is the vertical header's fixed
    // width.
    if (col < fixedCols_) {
        cornerWidth_ = w;
        verticalHeader()->setFixedWidth(w);
    } else {
        setColumnWidth(col - fixedCols_, w);
    }
}

void StringGrid::setRowHeightAt(int row, int h)
{
    if (row < fixedRows_)
        horizontalHeader()->setFixedHeight(h);
    else
        setRowHeight(row - fixedRows_, h);
}

int StringGrid::colWidth(int col) const
{
    return col < fixedCols_ ? cornerWidth_ : columnWidth(col - fixedCols_);
}

int StringGrid::rowHeightAt(int row) const
{
    // The fixed row's height is read from the header widget itself.
    return row < fixedRows_ ? horizontalHeader()->height() : rowHeight(row - fixedRows_);
}

void StringGrid::setEditable(bool editable)
{
    // Header items are not table cells, so the fixed row and column stay uneditable in either
    // case.
    setEditTriggers(editable ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

void StringGrid::commitEditor(int col, int row, const QString& text)
{
    if (col >= colCount() || row >= rowCountAll())
        return; // the grid shrank while the editor was open
    // An unchanged text emits nothing; the editor never wrote the cell, so cell() still holds the
    // old text.
    if (text != cell(col, row))
        emit cellCommitted(col, row, text);
}

void StringGrid::widenColumnFor(int col, const QString& text)
{
    // A column only ever widens here, and the fixed column is left alone.
    if (growToFit_ && col >= fixedCols_ && col < colCount()) {
        const int wanted = widthForText(text);
        if (wanted > colWidth(col))
            setColWidth(col, wanted);
    }
}

} // namespace widgets
