#include "widgets/modaldialog.h"

#include <QKeyEvent>

namespace widgets {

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

} // namespace widgets
