/*
 * Keeps a read-only grid in step with a graph::Catalogue: setCatalogue connects the catalogue's
 * reset, inserted, removed and changed signals, and each handler redraws only what the signal
 * names. Row 0 holds the header texts and entry number k sits in grid row k, so setRowTexts takes
 * an entry number as it is, while insertRow and removeRow get it less the fixed row count.
 */
#include "views/cataloguegrid.h"

#include "graph/catalogue.h"

#include <QAbstractItemView>

namespace views {

CatalogueGrid::CatalogueGrid(QWidget* parent) : widgets::StringGrid(parent)
{
    setFixedCols(0);
    setFixedRows(1);
    setColCount(6);
    setRowCountAll(2);
    setDefaultColWidth(80);
    setDefaultRowHeight(17);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditable(false);
    setTabKeyNavigation(false); // Tab moves on to the next control, as in the other windows
}

void CatalogueGrid::setCatalogue(const graph::Catalogue* catalogue)
{
    // Drops every connection from the old catalogue to this grid, so its signals stop reaching the
    // lambdas below once another catalogue, or nullptr, is set.
    if (catalogue_)
        disconnect(catalogue_, nullptr, this, nullptr);
    catalogue_ = catalogue;
    // With nullptr the grid keeps the rows it showed last.
    if (!catalogue_)
        return;
    connect(catalogue_, &graph::Catalogue::reset, this, [this] { showAll(); });
    connect(catalogue_, &graph::Catalogue::inserted, this, [this](int number) {
        insertRow(number - fixedRows());
        showEntry(number);
    });
    connect(catalogue_, &graph::Catalogue::removed, this, [this](int number) { removeRow(number - fixedRows()); });
    connect(catalogue_, &graph::Catalogue::changed, this, [this](int number) { showEntry(number); });
    showAll();
}

void CatalogueGrid::showAll()
{
    setRowTexts(0, graph::catalogue::headerTexts());
    setRowCountAll(1 + catalogue_->count());
    for (int k = 1; k <= catalogue_->count(); ++k)
        showEntry(k);
}

void CatalogueGrid::showEntry(int number)
{
    setRowTexts(number, catalogue_->entry(number).rowTexts());
}

int CatalogueGrid::selectedEntry() const
{
    const int row = topSelectedRow();
    // Row 0 is the header, so a selection there, or one past the entries, gives 0.
    return row >= 1 && row <= entryCount() ? row : 0;
}

QItemSelectionModel::SelectionFlags CatalogueGrid::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    QItemSelectionModel::SelectionFlags flags = widgets::StringGrid::selectionCommand(index, event);
    // Turning a deselect or toggle into a fresh whole-row selection keeps a modifier-click from
    // emptying the selection.
    if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

} // namespace views
