#include "toolkit/HoverRegion.h"

#include <QEnterEvent>
#include <QMouseEvent>

namespace quenlow {

HoverRegion::HoverRegion(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
}

void HoverRegion::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mouseMoved(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void HoverRegion::enterEvent(QEnterEvent* event)
{
    Q_EMIT mouseMoved(event->position().toPoint());
    QWidget::enterEvent(event);
}

} // namespace quenlow
