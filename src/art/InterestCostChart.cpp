#include "art/InterestCostChart.h"

#include "art/DropShadow.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace quenlow {

namespace {

const QString Title = QStringLiteral("INTEREST COST");

// Distances inside the white card, in pixels.
struct ChartLayout {
    int titleTop;
    int titleHeight;
    int basisHeight;
    int plotTop;        // room over the tallest bar for its figure
    int plotSideGap;
    int plotBottomGap;  // room under the base line for the captions
    int figureHeight;
    int captionHeight;
    int maxBarWidth;
    int barDepth;       // the bars' bevelled top and side
};

constexpr ChartLayout Layout {
    .titleTop = 8,
    .titleHeight = 20,
    .basisHeight = 28,
    .plotTop = 78,
    .plotSideGap = 18,
    .plotBottomGap = 24,
    .figureHeight = 16,
    .captionHeight = 16,
    .maxBarWidth = 64,
    .barDepth = 7,
};

constexpr QRgb TitleInk = colors::DarkBlue;
constexpr QRgb BasisInk = colors::Gray;

void paintBar(QPainter& painter, const QRect& bar, QRgb rgb)
{
    const QColor face = colors::color(rgb);
    const int d = Layout.barDepth;
    // The top and the right side, lighter and darker, make the bar stand out of the card.
    const QPolygon top({ bar.topLeft(), QPoint(bar.left() + d, bar.top() - d),
        QPoint(bar.right() + 1 + d, bar.top() - d), QPoint(bar.right() + 1, bar.top()) });
    const QPolygon side({ QPoint(bar.right() + 1, bar.top()), QPoint(bar.right() + 1 + d, bar.top() - d),
        QPoint(bar.right() + 1 + d, bar.bottom() + 1 - d), QPoint(bar.right() + 1, bar.bottom() + 1) });
    painter.setPen(Qt::NoPen);
    painter.setBrush(face.lighter(140));
    painter.drawPolygon(top);
    painter.setBrush(face.darker(150));
    painter.drawPolygon(side);
    painter.fillRect(bar, face);
}

// The basis on one line if it fits, else broken at the blank that leaves two lines of the
// nearest lengths, so that no word is left alone on the second line.
QString evenLines(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    qsizetype best = -1;
    int bestLonger = 0;
    for (qsizetype at = text.indexOf(QLatin1Char(' ')); at > 0; at = text.indexOf(QLatin1Char(' '), at + 1)) {
        const int longer = std::max(metrics.horizontalAdvance(text.left(at)), metrics.horizontalAdvance(text.mid(at + 1)));
        if (best < 0 || longer < bestLonger) {
            best = at;
            bestLonger = longer;
        }
    }
    return best < 0 ? text : text.left(best) + QLatin1Char('\n') + text.mid(best + 1);
}

} // namespace

void paintInterestCostChart(QPainter& painter, const QRect& rect, const QString& basis, std::span<const CostBar> bars)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect card = paintDropShadow(painter, rect);
    painter.fillRect(card, Qt::white);
    painter.setPen(colors::color(colors::Black));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(card.adjusted(0, 0, -1, -1));

    const QRect titleBox(card.left(), card.top() + Layout.titleTop, card.width(), Layout.titleHeight);
    painter.setPen(colors::color(TitleInk));
    painter.setFont(fonts::arial(16, true));
    painter.drawText(titleBox, Qt::AlignCenter, Title);
    painter.setPen(colors::color(BasisInk));
    painter.setFont(fonts::arial(10, true));
    const QRect basisBox(card.left() + 4, titleBox.bottom() + 2, card.width() - 8, Layout.basisHeight);
    painter.drawText(basisBox, Qt::AlignHCenter | Qt::AlignTop, evenLines(basis, painter.fontMetrics(), basisBox.width()));

    const QRect plot(card.left() + Layout.plotSideGap, card.top() + Layout.plotTop,
        card.width() - 2 * Layout.plotSideGap, card.height() - Layout.plotTop - Layout.plotBottomGap);
    painter.setPen(colors::color(colors::Black));
    painter.drawLine(plot.left(), plot.bottom() + 1, plot.right(), plot.bottom() + 1);
    if (bars.empty()) {
        painter.restore();
        return;
    }

    double tallest = 0.0;
    for (const CostBar& bar : bars)
        tallest = std::max(tallest, bar.amount);
    const int slot = plot.width() / int(bars.size());
    const int barWidth = std::min(Layout.maxBarWidth, slot * 3 / 5);
    const int usable = plot.height() - Layout.figureHeight - Layout.barDepth;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const CostBar& bar = bars[i];
        const int height = tallest > 0.0 ? qRound(bar.amount * usable / tallest) : 0;
        const int left = plot.left() + int(i) * slot + (slot - barWidth) / 2;
        const QRect face(left, plot.bottom() + 1 - height, barWidth, height);
        paintBar(painter, face, bar.color);

        painter.setPen(colors::color(bar.color));
        painter.setFont(fonts::arial(12, true));
        const QRect figureBox(plot.left() + int(i) * slot, face.top() - Layout.barDepth - Layout.figureHeight, slot,
            Layout.figureHeight);
        painter.drawText(figureBox, Qt::AlignCenter, bar.figure);
        painter.setPen(colors::color(colors::Black));
        painter.setFont(fonts::arial(10, true));
        painter.drawText(QRect(plot.left() + int(i) * slot, plot.bottom() + 4, slot, Layout.captionHeight),
            Qt::AlignCenter, bar.caption);
    }
    painter.restore();
}

PictureWords describeInterestCostChart(const QString& basis, std::span<const CostBar> bars)
{
    QStringList parts;
    for (const CostBar& bar : bars)
        parts << QStringLiteral("%1: %2").arg(bar.caption, bar.figure);
    return { QStringLiteral("Interest cost chart"),
        QStringLiteral("Bar chart \"%1\", %2. %3.").arg(Title, basis, parts.join(QStringLiteral("; "))) };
}

} // namespace quenlow
