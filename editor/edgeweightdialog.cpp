/*
 * Builds the edge-weight dialog at a fixed size and position: one label tied to one line edit, and
 * an OK button that is the default, so Enter closes the dialog with resultOk. Every showing puts
 * the keyboard focus into the edit box through showEvent and prepareForShow.
 */
#include "editor/edgeweightdialog.h"

#include "editor/texts.h"
#include "toolkit/error.h"
#include "widgets/app.h"
#include "widgets/guard.h"

namespace editor {

namespace t = texts::edgeWeight;

EdgeWeightDialog::EdgeWeightDialog(QWidget* parent) : ModalDialog(parent)
{
    setWindowTitle(t::caption);
    setFont(widgets::uiFont(11));
    label = new QLabel(t::label, this);
    label->setGeometry(16, 8, 185, 14);
    weightEdit = new QLineEdit(this);
    weightEdit->setGeometry(16, 24, 185, 21);
    label->setBuddy(weightEdit);
    okButton = new QPushButton(t::ok, this);
    okButton->setGeometry(208, 24, 49, 25);
    okButton->setDefault(true); // Enter presses it
    connect(okButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { okClicked(); }));
    setFixedSize(263, 70);
    move(342, 150);
}

void EdgeWeightDialog::prepareForShow()
{
    weightEdit->setFocus();
}

void EdgeWeightDialog::okClicked()
{
    done(resultOk);
}

void EdgeWeightDialog::showEvent(QShowEvent* event)
{
    ModalDialog::showEvent(event);
    // Runs after the base class's showEvent, so the focus is set on each showing, not only the
    // first.
    prepareForShow();
}

} // namespace editor
