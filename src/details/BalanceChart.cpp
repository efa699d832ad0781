#include "details/BalanceChart.h"

#include "engine/MoneyText.h"
#include "toolkit/MoneyDisplay.h"
#include "toolkit/Colors.h"
#include "toolkit/FocusMark.h"
#include "toolkit/MonthKeys.h"
#include "toolkit/Fonts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace quenlow {

namespace {

// Room around the plot for the axis figures and the legend.
struct ChartMargins {
    int left, top, right, bottom;
};
constexpr ChartMargins Margins { 78, 34, 16, 30 };
constexpr int MonthsPerYear = 12;
constexpr int TargetYTicks = 5;
constexpr int TargetXTicks = 10;
constexpr int LegendSwatch = 18;
constexpr int LegendGap = 14;
constexpr int KeyPageStep = MonthsPerYear;

// A round step (1, 2 or 5 times a power of ten) that cuts `range` into about `parts` pieces.
double niceStep(double range, int parts)
{
    const double raw = range / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : { 1.0, 2.0, 5.0 })
        if (raw <= factor * power)
            return factor * power;
    return 10.0 * power;
}

// Balance owed after `month` payments (month 0: the starting balance).
double balanceAfter(const PayoffSchedule& schedule, int month)
{
    if (month <= 0)
        return schedule.inputs.Balance;
    if (std::size_t(month) > schedule.months.size())
        return schedule.months.empty() ? schedule.inputs.Balance : schedule.months.back().newBalance;
    return schedule.months[std::size_t(month - 1)].newBalance;
}

} // namespace

BalanceChart::BalanceChart(std::vector<ChartSeries> series, QWidget* parent) : QWidget(parent), series_(std::move(series))
{
    for (const ChartSeries& line : series_) {
        lastMonth_ = std::max(lastMonth_, int(line.schedule->months.size()));
        topBalance_ = std::max(topBalance_, line.schedule->inputs.Balance);
    }
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Balance chart"));
    setAccessibleDescription(QStringLiteral("Use the Left and Right arrow keys to move from month to month."));
}

QRect BalanceChart::plotArea() const
{
    return rect().adjusted(Margins.left, Margins.top, -Margins.right, -Margins.bottom);
}

double BalanceChart::xOf(double month) const
{
    const QRect plot = plotArea();
    return plot.left() + plot.width() * (lastMonth_ > 0 ? month / lastMonth_ : 0.0);
}

double BalanceChart::yOf(double balance) const
{
    const QRect plot = plotArea();
    return plot.bottom() - plot.height() * (topBalance_ > 0 ? balance / topBalance_ : 0.0);
}

void BalanceChart::renderPicture()
{
    const qreal ratio = devicePixelRatioF();
    picture_ = QPixmap((QSizeF(size()) * ratio).toSize());
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(colors::color(colors::White));

    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect plot = plotArea();
    painter.setFont(fonts::arial(11));

    // Balance grid lines and figures.
    const double yStep = niceStep(std::max(topBalance_, 1.0), TargetYTicks);
    painter.setPen(QPen(colors::color(colors::ChartGray), 1));
    for (double value = 0; value <= topBalance_ + 1e-9; value += yStep) {
        const double y = yOf(value);
        painter.setPen(QPen(colors::color(colors::ChartGray), 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(colors::color(colors::Black));
        painter.drawText(QRectF(0, y - 8, Margins.left - 6, 16), Qt::AlignRight | Qt::AlignVCenter, dollarText(value).chopped(3));
    }
    // Years along the bottom, in round steps.
    const double years = std::max(1.0, double(lastMonth_) / MonthsPerYear);
    const double xStep = std::max(1.0, niceStep(years, TargetXTicks));
    for (double year = 0; year * MonthsPerYear <= lastMonth_; year += xStep) {
        const double x = xOf(year * MonthsPerYear);
        painter.setPen(QPen(colors::color(colors::ChartGray), 1));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(colors::color(colors::Black));
        painter.drawText(QRectF(x - 30, plot.bottom() + 4, 60, 14), Qt::AlignCenter, QString::number(year));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 16, plot.width(), 14), Qt::AlignCenter, QStringLiteral("years"));
    painter.setPen(QPen(colors::color(colors::Black), 1));
    painter.drawRect(QRectF(plot).adjusted(0, 0, -1, -1));

    // One point per pixel column (balances only fall, so this loses nothing of the line's shape).
    for (const ChartSeries& line : series_) {
        const int months = int(line.schedule->months.size());
        QPainterPath path(QPointF(xOf(0), yOf(line.schedule->inputs.Balance)));
        const int columns = std::max(1, int(xOf(months) - plot.left()));
        for (int column = 1; column <= columns; ++column) {
            const int month = std::min(months, int(std::lround(double(column) * months / columns)));
            path.lineTo(xOf(month), yOf(balanceAfter(*line.schedule, month)));
        }
        painter.setPen(QPen(line.color, 2));
        painter.drawPath(path);
    }

    // The legend across the top.
    painter.setFont(fonts::arial(12, true));
    double x = plot.left();
    for (const ChartSeries& line : series_) {
        painter.fillRect(QRectF(x, 10, LegendSwatch, 4), line.color);
        x += LegendSwatch + 4;
        const int width = painter.fontMetrics().horizontalAdvance(line.name);
        painter.setPen(colors::color(colors::Black));
        painter.drawText(QRectF(x, 2, width + 2, 20), Qt::AlignLeft | Qt::AlignVCenter, line.name);
        x += width + LegendGap;
    }
    pictureStale_ = false;
}

void BalanceChart::paintEvent(QPaintEvent*)
{
    const QSize wanted = (QSizeF(size()) * devicePixelRatioF()).toSize();
    if (pictureStale_ || picture_.size() != wanted)
        renderPicture();
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    if (month_ > 0) {
        const QRect plot = plotArea();
        const double x = xOf(month_);
        painter.setPen(QPen(colors::color(colors::Navy), 1, Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setRenderHint(QPainter::Antialiasing);
        for (const ChartSeries& line : series_) {
            painter.setBrush(line.color);
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPointF(x, yOf(balanceAfter(*line.schedule, month_))), 4, 4);
        }
    }
    if (hasFocus())
        drawFocusMark(painter, rect(), colors::color(colors::Black), 0);
}

void BalanceChart::resizeEvent(QResizeEvent* event)
{
    pictureStale_ = true;
    QWidget::resizeEvent(event);
}

void BalanceChart::setMonth(int month)
{
    month = std::clamp(month, lastMonth_ > 0 ? 1 : 0, lastMonth_);
    if (month == month_)
        return;
    month_ = month;
    update();
    const QString text = readout();
    setAccessibleDescription(text);
    Q_EMIT readoutChanged(text);
}

QString BalanceChart::readout() const
{
    if (month_ <= 0)
        return QStringLiteral("Point at the chart, or use the Left and Right keys, to see a month.");
    QStringList lines { QStringLiteral("Month %1 (year %2)").arg(month_).arg((month_ - 1) / MonthsPerYear + 1) };
    for (const ChartSeries& line : series_) {
        const std::vector<ScheduleMonth>& months = line.schedule->months;
        if (std::size_t(month_) > months.size()) {
            lines << QStringLiteral("%1: paid off in month %2, interest paid %3")
                         .arg(line.name)
                         .arg(months.size())
                         .arg(dollarText(months.back().interestSoFar));
            continue;
        }
        const ScheduleMonth& row = months[std::size_t(month_ - 1)];
        lines << QStringLiteral("%1: balance %2, interest paid so far %3")
                     .arg(line.name, dollarText(row.newBalance), dollarText(row.interestSoFar));
    }
    return lines.join(QLatin1Char('\n'));
}

void BalanceChart::mouseMoveEvent(QMouseEvent* event)
{
    const QRect plot = plotArea();
    if (lastMonth_ <= 0 || plot.width() <= 0 || !plot.adjusted(-4, 0, 4, 0).contains(event->position().toPoint()))
        return;
    const double share = (event->position().x() - plot.left()) / plot.width();
    setMonth(int(std::lround(share * lastMonth_)));
}

void BalanceChart::keyPressEvent(QKeyEvent* event)
{
    if (const std::optional<int> month = MonthForKey(event->key(), month_, lastMonth_, KeyPageStep)) {
        setMonth(*month);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BalanceChart::focusInEvent(QFocusEvent* event)
{
    // The keyboard starts on the first month, so the readout speaks at once.
    if (month_ == 0)
        setMonth(1);
    update();
    QWidget::focusInEvent(event);
}

void BalanceChart::focusOutEvent(QFocusEvent* event)
{
    update();  // the focus mark goes
    QWidget::focusOutEvent(event);
}

} // namespace quenlow
