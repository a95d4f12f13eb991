#pragma once
// The edge-length dialog: one edit box for the weight of a new edge and "OK". The caller sets
// the text before each showing and reads it afterwards, whatever the result.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace editor {

class Telh : public QDialog {
public:
    static constexpr int resultOk = 1;
    static constexpr int resultCancel = 2;

    explicit Telh(QWidget* parent = nullptr);

    QLabel* label;
    QLineEdit* hossz;
    QPushButton* Button1;

    void FormShow();
    void Button1Click();

    // Closing by the frame ends the dialog with Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace editor
