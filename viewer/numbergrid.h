#pragma once
// A table of numbers under a header row and beside a header column of texts, for the arrays and
// matrices of the shortest-path walkthroughs: each cell holds a 64-bit number, shown as the walks
// show distances ("∞" for infinity, nothing for unset), on a background colour of its own. The
// table is a view of its own model: changes are gathered and sent to the view at once by
// flush(), as one signal for the rectangle they cover, so a change of many cells costs no more
// than a repaint of the cells in view. Every column is as wide as the widest text.
#include "toolkit/color.h"

#include <QStringList>
#include <QTableView>
#include <cstdint>
#include <memory>
#include <vector>

namespace viewer {

class NumberGrid : public QTableView {
public:
    static constexpr int minColumnWidth = 26;
    static constexpr int rowHeight = 22;

    explicit NumberGrid(QWidget* parent = nullptr);
    ~NumberGrid() override;

    // Rows and columns of cells (the headers not counted) and the headers' texts; every cell
    // unset and white.
    void setShape(const QStringList& rowHeaders, const QStringList& columnHeaders);
    int rows() const;
    int columns() const;

    // Cells are counted from 0.
    void setNumber(int row, int column, std::int64_t value);
    void setBackground(int row, int column, toolkit::Color colour);
    std::int64_t number(int row, int column) const;
    toolkit::Color background(int row, int column) const;
    QString text(int row, int column) const;

    // Shows what changed since the last flush.
    void flush();
    // Scrolls the cell into view.
    void showCell(int row, int column);

private:
    class Model;
    std::unique_ptr<Model> model_;
    int columnWidth_ = 0;
};

} // namespace viewer
