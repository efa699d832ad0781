/*
 * Paints a panel as fill, then optional picture, then frame, then caption. clientRect computes by
 * arithmetic the same inset that paintFrame reaches by drawing, so the two must change together.
 * The colour and caption setters repaint only on a real change, while setStyle always repaints. A
 * left-button release inside the panel emits clicked.
 */
#include "toolkit/Panel.h"

#include "toolkit/AccessibleControls.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace quenlow {

Panel::Panel(QWidget* parent, const PanelStyle& style) : QWidget(parent), style_(style)
{
    installControlAccessibility();
}

void Panel::setStyle(const PanelStyle& style)
{
    style_ = style;
    update();
}

void Panel::setColor(const QColor& color)
{
    if (style_.color == color)
        return;
    style_.color = color;
    update();
}

void Panel::setTextColor(const QColor& color)
{
    if (style_.textColor == color)
        return;
    style_.textColor = color;
    update();
}

void Panel::setCaption(const QString& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    update();
}

QRect Panel::paintFrame(QPainter& painter) const
{
    QRect inside = rect();
    if (style_.singleBorder)
        inside = drawSingleBorder(painter, inside);
    inside = drawBevel(painter, inside, style_.bevelOuter, style_.bevelWidth);
    // The border is an undrawn gap: it only shrinks the rectangle on every side before the inner
    // bevel.
    inside.adjust(style_.borderWidth, style_.borderWidth, -style_.borderWidth, -style_.borderWidth);
    inside = drawBevel(painter, inside, style_.bevelInner, style_.bevelWidth);
    return inside;
}

QRect Panel::clientRect() const
{
    // Worked case: single border, raised outer bevel of width 1, border 2, lowered inner bevel of
    // width 1 gives inset 1+1+2+1 = 5, so a 100×30 panel has a 90×20 client at (5, 5); a
    // Bevel::None bevel counts no width.
    int inset = style_.singleBorder ? 1 : 0;
    inset += style_.bevelOuter == Bevel::None ? 0 : style_.bevelWidth;
    inset += style_.borderWidth;
    inset += style_.bevelInner == Bevel::None ? 0 : style_.bevelWidth;
    return rect().adjusted(inset, inset, -inset, -inset);
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), style_.color);
    if (style_.picture) {
        // Before the frame, so that the bevels stay crisp over a picture's rounded edge.
        painter.save();
        style_.picture(painter, clientRect());
        painter.restore();
    }
    const QRect inside = paintFrame(painter);
    if (caption_.isEmpty() || style_.picture)
        return;
    painter.setFont(font());
    // A left- or right-aligned caption keeps a margin from the bevel, as classic panels do.
    QRect textRect = inside;
    if (style_.alignment & (Qt::AlignLeft | Qt::AlignRight)) {
        // With textMargin 8 and a 100-pixel inside, a 60-pixel caption gets room 20 and margin 8,
        // a 90-pixel one room 5 and margin 5, a 99-pixel one room 0 and margin 2.
        const int room = (inside.width() - painter.fontMetrics().horizontalAdvance(caption_)) / 2;
        // Never less than a plain panel's two pixels: a wide caption gives up only the extra.
        const int margin = std::min(style_.textMargin, std::max(room, 2));
        textRect.adjust(margin, 0, -margin, 0);
    }
    painter.setPen(style_.textColor);
    // TextSingleLine draws any line breaks in the caption as spaces.
    painter.drawText(textRect, int(style_.alignment) | Qt::TextSingleLine, caption_);
}

void Panel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must land on the panel, so pressing and then dragging off emits nothing; the
    // base call leaves the event ignored so the parent still sees it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}

void Panel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Accepting keeps the double click from reaching the parent; other buttons go to the base
        // handler.
        event->accept();
        Q_EMIT doubleClicked();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace quenlow
