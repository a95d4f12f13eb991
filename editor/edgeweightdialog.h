#pragma once
// The edge-length dialog: one edit box for the weight of a new edge and "OK". The caller sets
// the text before each showing and reads it afterwards, whatever the result.
#include "widgets/modaldialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace editor {

class EdgeWeightDialog : public widgets::ModalDialog {
public:
    explicit EdgeWeightDialog(QWidget* parent = nullptr);

    QLabel* label;
    QLineEdit* weightEdit;
    QPushButton* okButton;

    void prepareForShow();
    void okClicked();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace editor
