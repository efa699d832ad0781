#include "art/AwardBadge.h"

#include "toolkit/Fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace quenlow {

namespace {
constexpr double Grid = 81.0;
constexpr int Scallops = 20;
constexpr double OuterRadius = 27.0;
constexpr double ScallopDepth = 2.5;
constexpr QPointF Centre { 40.5, 32.0 };
constexpr QRgb Gold = 0xE0B000;
constexpr QRgb DarkGold = 0x8C6A00;
constexpr QRgb PaleGold = 0xFFE680;
constexpr QRgb RibbonBlue = 0x000080;
constexpr QRgb RibbonRed = 0xC00000;

QPainterPath star(QPointF centre, double outer, double inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

void paintRibbon(QPainter& painter, double x, double lean, QRgb color)
{
    QPainterPath tail;
    tail.moveTo(x - 7, 50);
    tail.lineTo(x + 7, 50);
    tail.lineTo(x + 7 + lean, 79);
    tail.lineTo(x + lean, 73);
    tail.lineTo(x - 7 + lean, 79);
    tail.closeSubpath();
    painter.setPen(QPen(Qt::black, 0.8));
    painter.setBrush(QColor::fromRgb(color));
    painter.drawPath(tail);
}
} // namespace

void paintAwardBadge(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / Grid, rect.height() / Grid);

    paintRibbon(painter, 30, -6, RibbonBlue);
    paintRibbon(painter, 51, 6, RibbonRed);

    // Scalloped rim: a wave around the circle.
    QPainterPath rim;
    constexpr int Steps = Scallops * 8;
    for (int i = 0; i <= Steps; ++i) {
        const double angle = 2 * M_PI * i / Steps;
        const double radius = OuterRadius + ScallopDepth * std::cos(angle * Scallops);
        const QPointF point(Centre.x() + radius * std::cos(angle), Centre.y() + radius * std::sin(angle));
        if (i == 0)
            rim.moveTo(point);
        else
            rim.lineTo(point);
    }
    painter.setPen(QPen(QColor::fromRgb(DarkGold), 1));
    painter.setBrush(QColor::fromRgb(Gold));
    painter.drawPath(rim);

    painter.setBrush(QColor::fromRgb(PaleGold));
    painter.drawEllipse(Centre, 21.0, 21.0);
    painter.setPen(QPen(QColor::fromRgb(DarkGold), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(Centre, 18.5, 18.5);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(DarkGold));
    painter.drawPath(star(Centre - QPointF(0, 5), 9.0, 3.8));

    painter.setPen(QColor::fromRgb(DarkGold));
    QFont font = fonts::arial(8, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    painter.setFont(font);
    painter.drawText(QRectF(Centre.x() - 18, Centre.y() + 5, 36, 10), Qt::AlignCenter, QStringLiteral("AWARD"));

    painter.restore();
}

} // namespace quenlow
