/*
 * Builds the edge-length dialog at a fixed size: a label above the edit box, with OK to its right.
 * OK closes the dialog with resultOk, and every showing gives the edit box the focus.
 */
#include "editor/elh.h"

#include "editor/texts.h"
#include "toolkit/error.h"
#include "widgets/app.h"

namespace editor {

namespace t = texts::elh;

Telh::Telh(QWidget* parent) : ModalDialog(parent)
{
    setWindowTitle(t::caption);
    setFont(toolkit::uiFont(11));
    label = new QLabel(t::label, this);
    label->setGeometry(16, 8, 185, 14);
    hossz = new QLineEdit(this);
    hossz->setGeometry(16, 24, 185, 21);
    label->setBuddy(hossz);
    Button1 = new QPushButton(t::ok, this);
    Button1->setGeometry(208, 24, 49, 25);
    Button1->setDefault(true); // Enter presses it
    connect(Button1, &QPushButton::clicked, this, toolkit::guarded([this](bool) { Button1Click(); }));
    setFixedSize(263, 70);
    move(342, 150);
}

void Telh::FormShow()
{
    hossz->setFocus();
}

void Telh::Button1Click()
{
    done(resultOk);
}

void Telh::showEvent(QShowEvent* event)
{
    ModalDialog::showEvent(event);
    // Focus is set after the base class has shown the dialog, and again on each showing.
    FormShow();
}

} // namespace editor
