#pragma once
// The new-graph dialog "Új gráf": the name and file name of a new graph and whether it is directed
// and weighted. "OK" closes it only when the two texts can become a new catalogue entry whose
// file is a new file in the working folder.
#include "widgets/modaldialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace graph {
class Catalogue;
}

namespace editor {

class NewGraphDialog : public widgets::ModalDialog {
public:
    explicit NewGraphDialog(QWidget* parent = nullptr);

    QLabel* nameLabel;
    QLineEdit* nameEdit;
    QLabel* fileLabel;
    QLineEdit* fileEdit;
    QCheckBox* directedBox;
    QCheckBox* weightedBox;
    QPushButton* okButton;
    QPushButton* cancelButton;

    // The catalogue whose file names a new file name must not repeat.
    const graph::Catalogue* catalogue = nullptr;

    void okClicked();
    void cancelClicked();

    // Why the texts cannot make a new entry, or an empty text when they can.
    QString refusal() const;

    // Asks only the name and file name of a graph whose kind is already known (an imported or a
    // random graph), under the caption, starting from the texts suggested; the dialog is left as
    // it was. Whether "OK" closed it.
    bool askNames(const QString& caption, const QString& name, const QString& file);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace editor
