#include "toolkit/ClickLabel.h"

#include <QMouseEvent>

namespace quenlow {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Taken here, so the panel under the label does not report the same double-click again.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        Q_EMIT doubleClicked();
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}

} // namespace quenlow
