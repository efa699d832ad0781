/*
 * Reports mouse position in region coordinates on entry, on each tracked move, and on keyboard
 * focus; both focus changes repaint so paintEvent sees the new hasFocus() state and draws or drops
 * the mark.
 */
#include "toolkit/HoverRegion.h"

#include "toolkit/AccessibleControls.h"
#include "toolkit/FocusMark.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quenlow {

HoverRegion::HoverRegion(QWidget* parent) : QWidget(parent)
{
    // Tracking makes mouseMoveEvent fire with no button held, so plain hovering reports.
    setMouseTracking(true);
    // Qt paints no background for the region, so what lies beneath stays visible.
    setAttribute(Qt::WA_NoSystemBackground);
    // Until the keyboard can reach it, it is only a place the mouse moves over.
    setHiddenFromAssistiveTools(this);
}

void HoverRegion::makeKeyboardReachable(const QString& name, const QColor& markColor)
{
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(name);
    setHiddenFromAssistiveTools(this, false);
    markColor_ = markColor;
}

void HoverRegion::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mouseMoved(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void HoverRegion::enterEvent(QEnterEvent* event)
{
    // Reports the entry point at once, so the page updates before the first move.
    Q_EMIT mouseMoved(event->position().toPoint());
    QWidget::enterEvent(event);
}

void HoverRegion::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    // The centre stands in for a pointer: a 40×20 region reports (19, 9), since QRect's right and
    // bottom are 39 and 19.
    Q_EMIT mouseMoved(rect().center());
}

void HoverRegion::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void HoverRegion::paintEvent(QPaintEvent*)
{
    // Invisible but for the focus mark.
    if (!hasFocus())
        return;
    QPainter painter(this);
    drawFocusMark(painter, rect(), markColor_, 1);
}

} // namespace quenlow
