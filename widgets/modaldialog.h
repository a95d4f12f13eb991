#pragma once
// A window shown modally with exec(): its result is OK (1) or Cancel (2). Closing it by the frame
// ends it with Cancel; Esc is no shortcut for closing it.
#include <QDialog>

class QKeyEvent;

namespace widgets {

class ModalDialog : public QDialog {
public:
    static constexpr int resultOk = 1;
    static constexpr int resultCancel = 2;

    using QDialog::QDialog;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The dialog opens inside the available area of its screen.
    void showEvent(QShowEvent* event) override;
};

} // namespace widgets
