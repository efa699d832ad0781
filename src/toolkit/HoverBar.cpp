#include "toolkit/HoverBar.h"

#include "toolkit/AccessibleControls.h"

#include <QKeyEvent>
#include <QPainter>

namespace quenlow {

HoverBar::HoverBar(QWidget* graph, const HoverBarPlace& place, const QString& readout, const QString& accessibleName)
    : QWidget(graph), color_(QColor::fromRgb(place.color)), readout_(readout)
{
    setObjectName(QString::fromLatin1(place.name));
    setGeometry(place.geometry);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(accessibleName.isEmpty() ? readout : accessibleName + QStringLiteral(": ") + readout);
    setAccessibleDescription(readout);
}

void HoverBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus() && width() > 4 && height() > 4) {
        QPen dotted(Qt::black, 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void HoverBar::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT hovered(this);
    event->accept();
}

void HoverBar::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    Q_EMIT focused(this);
}

void HoverBar::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void HoverBar::keyPressEvent(QKeyEvent* event)
{
    bool forward = true;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        forward = false;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (HoverBar* next = neighbour(forward))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

HoverBar* HoverBar::neighbour(bool forward) const
{
    const QObjectList& siblings = parentWidget()->children();
    const qsizetype self = siblings.indexOf(const_cast<HoverBar*>(this));
    const qsizetype step = forward ? 1 : -1;
    for (qsizetype i = self + step; i >= 0 && i < siblings.size(); i += step) {
        auto* bar = qobject_cast<HoverBar*>(siblings[i]);
        if (bar && bar->isVisibleTo(parentWidget()))
            return bar;
    }
    return nullptr;
}

HoverBackground::HoverBackground(QWidget* graph) : QWidget(graph)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(graph->rect());
    // The graph's holder already names and describes the graph; this layer adds nothing to read.
    setHiddenFromAssistiveTools(this);
}

void HoverBackground::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT moved();
    event->accept();
}

bool setBarsVisible(std::span<HoverBar* const> bars, bool visible)
{
    if (bars.empty() || bars.front()->isVisibleTo(bars.front()->parentWidget()) == visible)
        return false;
    for (HoverBar* bar : bars) {
        if (!visible && bar->hasFocus())
            bar->clearFocus();
        bar->setVisible(visible);
    }
    return true;
}

} // namespace quenlow
