#pragma once
// A string grid seen the classic way: columns and rows numbered from 0, the counts including
// the fixed row and column, cell(col, row) texts, and the selection read by its top row. The
// fixed row is shown as Qt's horizontal header, the fixed column as the vertical header.
#include <QString>
#include <QTableWidget>
#include <functional>

namespace widgets {

class StringGrid : public QTableWidget {
public:
    explicit StringGrid(QWidget* parent = nullptr);

    int colCount() const { return columnCount() + fixedCols_; }
    int rowCountAll() const { return rowCount() + fixedRows_; }
    void setColCount(int n);
    void setRowCountAll(int n);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int n); // 0 or 1
    void setFixedCols(int n); // 0 or 1

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
    // All cells of a row, columns 0 to colCount() - 1.
    QStringList rowTexts(int row) const;
    void setRowTexts(int row, const QStringList& texts);

    // Top row of the selection in grid numbers (the fixed row counts), or -1 when nothing is
    // selected.
    int topSelectedRow() const;
    void selectGridRow(int row);

    void setDefaultColWidth(int w);
    void setDefaultRowHeight(int h);
    void setColWidth(int col, int w);
    void setRowHeightAt(int row, int h);
    int colWidth(int col) const;
    int rowHeightAt(int row) const;

    // Whether the user may edit the non-fixed cells. While editing, the handler is called after
    // every change of the text in the cell editor and once more when the editor closes, each
    // time after the text is stored in the cell.
    void setEditable(bool editable);
    void setEditTextHandler(std::function<void(int col, int row, const QString& text)> handler)
    {
        editTextHandler_ = std::move(handler);
    }
    // Called by the cell editor (session: the editor's number, see editSession); public for the
    // item delegate.
    void cellEdited(int col, int row, const QString& text, int session = 0);
    // While the edit handler runs for a change made in a cell editor: the number of that editor
    // (each editor opened gets the next one, from 1 on) and the cell's text before the change.
    // Outside such a call, 0 and an empty text.
    int editSession() const { return reportSession_; }
    const QString& textBeforeEdit() const { return reportBefore_; }
    // Numbers the next cell editor; for the item delegate.
    int nextEditSession() { return ++sessions_; }

    // Whether a column widens to show every text set into its cells whole (it never narrows by
    // itself); off by default.
    void setColumnsGrowToFit(bool grow) { growToFit_ = grow; }
    // Every non-fixed column back to the default width.
    void resetColumnWidths();
    // A non-fixed column as wide as its widest text needs, and not below the default width.
    void fitColumnToTexts(int col);
    // The width a column needs for the text of a cell to show whole.
    int widthForText(const QString& text) const;

private:
    QTableWidgetItem* itemAt(int col, int row, bool create);
    void refreshHeaders();

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    QString corner_;
    int cornerWidth_ = 64;
    std::function<void(int, int, const QString&)> editTextHandler_;
    int sessions_ = 0;
    int reportSession_ = 0;
    QString reportBefore_;
    bool growToFit_ = false;
};

} // namespace widgets
