#pragma once
// The edge-length dialog: one edit box for the weight of a new edge and "OK". The caller sets
// the text before each showing and reads it afterwards, whatever the result.
#include "widgets/modaldialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace editor {

class Telh : public toolkit::ModalDialog {
public:
    explicit Telh(QWidget* parent = nullptr);

    QLabel* label;
    QLineEdit* hossz;
    QPushButton* Button1;

    void FormShow();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace editor
