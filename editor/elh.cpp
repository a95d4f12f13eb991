#include "editor/elh.h"

#include "editor/texts.h"
#include "widgets/app.h"
#include "toolkit/error.h"

#include <QKeyEvent>

namespace editor {

namespace t = texts::elh;

Telh::Telh(QWidget* parent) : QDialog(parent)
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

void Telh::reject()
{
    done(resultCancel);
}

void Telh::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void Telh::keyPressEvent(QKeyEvent* event)
{
    // Esc is no shortcut for closing here; the frame closes the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace editor
