#include "toolkit/EditBox.h"

#include <QFocusEvent>

namespace quenlow {

void EditBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // Not from inside the focus change: a modal box or a setFocus() here would leave Qt's
    // focus chain half-moved (Tab then goes nowhere).
    QMetaObject::invokeMethod(this, &EditBox::exited, Qt::QueuedConnection);
}

} // namespace quenlow
