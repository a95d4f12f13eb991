#pragma once
// The new-graph dialog "Új Gráf": the name and file name of a new graph and whether it is directed
// and weighted. "OK" closes it only when the two texts can become a new catalogue entry whose
// file is a new file in the working folder.
#include "widgets/modaldialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Catalogue;

namespace editor {

class Tujgrf : public toolkit::ModalDialog {
public:
    explicit Tujgrf(QWidget* parent = nullptr);

    QLabel* nameLabel;
    QLineEdit* namet;
    QLabel* fileLabel;
    QLineEdit* filen;
    QCheckBox* irany;
    QCheckBox* suly;
    QPushButton* Button1;
    QPushButton* Button2;

    // The catalogue whose file names a new file name must not repeat.
    const Catalogue* catalogue = nullptr;

    void Button1Click();
    void Button2Click();

    // Why the texts cannot make a new entry, or an empty text when they can.
    QString refusal() const;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace editor
