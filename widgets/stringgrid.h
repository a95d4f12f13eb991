#pragma once
// A string grid seen the classic way: columns and rows numbered from 0, the counts including
// the fixed row and column, cell(col, row) texts, and the selection read by its top row. The
// fixed row is shown as Qt's horizontal header, the fixed column as the vertical header.
#include <QString>
#include <QTableWidget>

namespace widgets {

class StringGrid : public QTableWidget {
    Q_OBJECT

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

    // Whether the user may edit the non-fixed cells. A cell's text is checked when its editor
    // closes (Enter, Tab, the focus leaving): a text other than the cell's is told by
    // cellCommitted, and the cell keeps its text; whoever takes the value sets what the cell
    // shows. Esc closes the editor without a commit; inside the editor Ctrl+Z undoes the typing.
    void setEditable(bool editable);

    // Whether a column widens to show every text set into its cells whole (it never narrows by
    // itself); off by default.
    void setColumnsGrowToFit(bool grow) { growToFit_ = grow; }
    // Every non-fixed column back to the default width.
    void resetColumnWidths();
    // A non-fixed column as wide as its widest text needs, and not below the default width.
    void fitColumnToTexts(int col);
    // The width a column needs for the text of a cell to show whole.
    int widthForText(const QString& text) const;

signals:
    // A cell editor closed with a text other than the cell's (grid numbers: the fixed row and
    // column count).
    void cellCommitted(int col, int row, const QString& text);

private:
    friend class CellEditDelegate;

    // The editor of a cell closed with this text.
    void commitEditor(int col, int row, const QString& text);
    // While a text is typed: its column as wide as the text needs, when columns grow to fit.
    void widenColumnFor(int col, const QString& text);
    QTableWidgetItem* itemAt(int col, int row, bool create);
    void refreshHeaders();

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    QString corner_;
    int cornerWidth_ = 64;
    bool growToFit_ = false;
};

} // namespace widgets
