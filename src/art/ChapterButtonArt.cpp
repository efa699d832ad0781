#include "art/ChapterButtonArt.h"

#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace quenlow {

namespace {
constexpr int NumberRingLeft = 6;
constexpr int NumberRingSize = 21;
constexpr int TitleGap = 10;
constexpr int NumberPixels = 13;
constexpr int TitlePixels = 13;
constexpr int SmallestTitlePixels = 10;
} // namespace

void paintChapterButton(QPainter& painter, const QRect& rect, int number, const QString& title,
    const QColor& color, bool enabled)
{
    painter.save();
    const QColor ink = enabled ? QColor(Qt::white) : colors::color(colors::Gray);
    painter.fillRect(rect, enabled ? color : colors::color(colors::Silver));

    const QRect ring(rect.left() + NumberRingLeft, rect.center().y() - NumberRingSize / 2,
        NumberRingSize, NumberRingSize);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(ink, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(ring).adjusted(0.75, 0.75, -0.75, -0.75));
    painter.setFont(fonts::arial(NumberPixels, true));
    painter.drawText(ring, Qt::AlignCenter, QString::number(number));

    // A long title steps down in size rather than losing its end.
    const QRect titleBox = rect.adjusted(NumberRingLeft + NumberRingSize + TitleGap, 0, -4, 0);
    QFont titleFont = fonts::arial(TitlePixels, true);
    while (titleFont.pixelSize() > SmallestTitlePixels && QFontMetrics(titleFont).horizontalAdvance(title) > titleBox.width())
        titleFont.setPixelSize(titleFont.pixelSize() - 1);
    painter.setFont(titleFont);
    painter.drawText(titleBox, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, title);
    painter.restore();
}

} // namespace quenlow
