/*
 * Ends every reject with resultCancel, swallows Esc so it closes nothing, and fits the dialog to
 * its screen when shown.
 */
#include "widgets/modaldialog.h"

#include "widgets/screenfit.h"

#include <QKeyEvent>
#include <QShowEvent>

namespace widgets {

void ModalDialog::reject()
{
    done(resultCancel);
}

void ModalDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Accepted here so the key never reaches QDialog, which would reject.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ModalDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        fitToScreen(*this);
    QDialog::showEvent(event);
}

} // namespace widgets
