#include "toolkit/Bevel.h"

#include "toolkit/Colors.h"

#include <QPainter>

namespace quenlow {

QRect drawBevel(QPainter& painter, QRect rect, Bevel bevel, int width)
{
    if (bevel == Bevel::None)
        return rect;
    const QColor light = colors::color(bevel == Bevel::Raised ? colors::ButtonHighlight : colors::ButtonShadow);
    const QColor dark = colors::color(bevel == Bevel::Raised ? colors::ButtonShadow : colors::ButtonHighlight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int ring = 0; ring < width && rect.width() > 1 && rect.height() > 1; ++ring) {
        painter.setPen(light);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
    painter.restore();
    return rect;
}

QRect drawSingleBorder(QPainter& painter, QRect rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
    return rect.adjusted(1, 1, -1, -1);
}

} // namespace quenlow
