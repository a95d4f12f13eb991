#pragma once
// The catalogue grid `catalogueGrid` that both main windows show: the header row and one row per entry
// of a Catalogue, kept in step with it. Six columns of 80 pixels, rows of 17, one fixed row,
// whole-row range selection, no editing; before it shows a catalogue it has the header row and
// one blank row.
#include "widgets/stringgrid.h"

namespace graph {
class Catalogue;
}

namespace views {

class CatalogueGrid : public widgets::StringGrid {
public:
    explicit CatalogueGrid(QWidget* parent = nullptr);

    // Shows the catalogue's entries and follows their changes (nullptr: shows nothing more).
    void setCatalogue(const graph::Catalogue* catalogue);

    // Number of entry rows.
    int entryCount() const { return rowCountAll() - 1; }
    // The selected entry (top row of the selection), or 0 when there is none.
    int selectedEntry() const;

protected:
    // A press or a drag below the rows leaves the selection as it is, and no click takes the
    // last selected row away: the selection is only ever moved.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    void showAll();
    void showEntry(int number);

    const graph::Catalogue* catalogue_ = nullptr;
};

} // namespace views
