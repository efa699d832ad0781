#include "art/ChapterButtonArt.h"

#include "art/Lettering.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"

#include <QPainter>

namespace quenlow {

namespace {
constexpr int NumberRingLeft = 6;
constexpr int NumberRingSize = 21;
constexpr int TitleGap = 10;        // between the ring and the title
constexpr int TitleRightMargin = 6; // between the title and the face's right edge
constexpr int TitleTopMargin = 2;   // above and below a title that wraps
constexpr int NumberPixels = 13;
// Every title is set in one size, the one at which the longest, Chapter 3's "Minimum Payments vs
// Constant Payments", fits its face with the margins; a longer title would step down a pixel at
// a time and, below the smallest size, wrap onto two lines. Nothing is ever squeezed.
constexpr int TitlePixels = 12;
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

    const QRect titleBox = rect.adjusted(NumberRingLeft + NumberRingSize + TitleGap, TitleTopMargin, -TitleRightMargin,
        -TitleTopMargin);
    QFont titleFont = fonts::arial(TitlePixels, true);
    while (titleFont.pixelSize() > SmallestTitlePixels && inkWidth(titleFont, title) > titleBox.width())
        titleFont.setPixelSize(titleFont.pixelSize() - 1);
    const bool oneLine = inkWidth(titleFont, title) <= titleBox.width();
    painter.setFont(titleFont);
    painter.drawText(titleBox, Qt::AlignVCenter | Qt::AlignLeft | (oneLine ? Qt::TextSingleLine : Qt::TextWordWrap), title);
    painter.restore();
}

} // namespace quenlow
