#include "widgets/modaldialog.h"

#include <QKeyEvent>

namespace toolkit {

void ModalDialog::reject()
{
    done(resultCancel);
}

void ModalDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace toolkit
