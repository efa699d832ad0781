#include "planner/chart/PlanChartPlot.h"

#include "planner/results/PlanWords.h"
#include "planner/chart/PlanChartColors.h"
#include "toolkit/Colors.h"
#include "toolkit/FocusMark.h"
#include "toolkit/Fonts.h"
#include "toolkit/MoneyDisplay.h"
#include "toolkit/MonthKeys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace quenlow {

namespace {

constexpr int MonthsPerYear = 12;
constexpr int TargetYTicks = 5;
constexpr int TargetXTicks = 8;
constexpr int KeyPageStep = MonthsPerYear;

// Room around the plot for the legend, the axis figures and the focus mark.
constexpr int EdgeGap = 8;
constexpr int RightGap = 16;
constexpr int BottomGap = 30;
constexpr int LegendRowHeight = 20;
constexpr int MaxLegendRows = 2;  // a long list of debts gives way to "and N more"
constexpr int LegendSwatch = 14;
constexpr int LegendGap = 14;
constexpr int LegendNameWidth = 160;  // longer names are cut short with an ellipsis
constexpr int YLabelGap = 6;
constexpr int MarkerDot = 4;
constexpr double MarkHalf = 5;  // half the width of a change's triangle and a promotion's diamond

// A change's mark: a triangle hanging from `top`, its point down at x.
QPolygonF changeMark(QPointF top)
{
    return QPolygonF({QPointF(top.x() - MarkHalf, top.y()), QPointF(top.x() + MarkHalf, top.y()),
                      QPointF(top.x(), top.y() + 1.6 * MarkHalf)});
}

// A promotion's end: a diamond round `centre`.
QPolygonF promoEndMark(QPointF centre)
{
    return QPolygonF({QPointF(centre.x(), centre.y() - MarkHalf), QPointF(centre.x() + MarkHalf, centre.y()),
                      QPointF(centre.x(), centre.y() + MarkHalf), QPointF(centre.x() - MarkHalf, centre.y())});
}

// A round step (1, 2 or 5 times a power of ten) that cuts `range` into about `parts` pieces.
double niceStep(double range, int parts)
{
    const double raw = std::max(range, 1e-9) / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0})
        if (raw <= factor * power)
            return factor * power;
    return 10.0 * power;
}

QString wholeDollars(double dollars)
{
    return dollarText(dollars).chopped(3);
}

QString shortMonthAndYear(YearMonth month)
{
    const QString words = MonthName(month);
    return words.left(3) + words.mid(words.indexOf(QLatin1Char(' ')));
}

}  // namespace

PlanChartPlot::PlanChartPlot(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Plan balances chart"));
    setAccessibleDescription(data_.summary());
}

void PlanChartPlot::setData(PlanChartData data)
{
    data_ = std::move(data);
    // The month picked stays picked while the plan is edited, within the new span.
    month_ = std::min(month_, data_.lastMonth());
    layoutStale_ = true;
    cacheStale_ = true;
    update();
    announce();
}

void PlanChartPlot::setMonth(int month)
{
    month = data_.empty() ? 0 : std::clamp(month, 1, data_.lastMonth());
    if (month == month_)
        return;
    month_ = month;
    update();
    announce();
}

QString PlanChartPlot::readout() const
{
    if (data_.empty())
        return data_.summary();
    if (month_ == 0)
        return QStringLiteral("Point at the chart, or use the arrow keys, to read a month.");
    return data_.readout(month_);
}

void PlanChartPlot::announce()
{
    // Screen readers hear the picked month's figures as the description changes, followed by
    // what the chart shows as a whole.
    const QString text = readout();
    setAccessibleDescription(month_ > 0 ? text + QLatin1Char('\n') + data_.summary() : data_.summary());
    Q_EMIT readoutChanged(text);
}

void PlanChartPlot::layOut() const
{
    if (!layoutStale_ && laidOutFor_ == size())
        return;
    layoutStale_ = false;
    laidOutFor_ = size();
    legend_.clear();
    const QFontMetrics legendMetrics(fonts::arial(12));
    const int right = width() - RightGap;
    int rows = 0;
    if (!data_.empty()) {
        std::vector<LegendEntry> wanted;
        wanted.push_back({{}, {}, QStringLiteral("Without the plan"), PlanBaselineColor(), Swatch::Line});
        // The marks' entries only where the chart has such marks.
        const std::vector<PlanChartData::Mark>& marks = data_.marks();
        const auto has = [&marks](PlanChartData::Mark::Kind kind) {
            return std::any_of(marks.begin(), marks.end(), [kind](const PlanChartData::Mark& mark) { return mark.kind == kind; });
        };
        if (has(PlanChartData::Mark::Kind::Change))
            wanted.push_back({{}, {}, QStringLiteral("Change"), PlanChangeMarkColor(), Swatch::ChangeMark});
        if (has(PlanChartData::Mark::Kind::PromoEnd))
            wanted.push_back({{}, {}, QStringLiteral("Promotion ends"), PlanPromoEndMarkColor(), Swatch::PromoEndMark});
        for (std::size_t place = 0; place < data_.debtCount(); ++place)
            wanted.push_back({{}, {}, legendMetrics.elidedText(data_.names()[qsizetype(place)], Qt::ElideRight, LegendNameWidth),
                              PlanBandColor(place), Swatch::Box});
        // Entries flow along rows; those that find no room are counted in a last "and N more".
        const auto place = [&](LegendEntry entry, int& x, int& row) {
            const int textWidth = legendMetrics.horizontalAdvance(entry.label) + 2;
            const int entryWidth = (entry.color.isValid() ? LegendSwatch + 4 : 0) + textWidth;
            if (x > EdgeGap && x + entryWidth > right) {
                ++row;
                x = EdgeGap;
            }
            if (row >= MaxLegendRows || x + entryWidth > right)
                return false;
            const int top = EdgeGap + row * LegendRowHeight;
            if (entry.color.isValid()) {
                entry.swatch = QRect(x, top + (LegendRowHeight - LegendSwatch) / 2, LegendSwatch, LegendSwatch);
                x += LegendSwatch + 4;
            }
            entry.text = QRect(x, top, textWidth, LegendRowHeight);
            x += textWidth + LegendGap;
            legend_.push_back(std::move(entry));
            return true;
        };
        int x = EdgeGap, row = 0;
        std::size_t shown = 0;
        while (shown < wanted.size() && place(wanted[shown], x, row))
            ++shown;
        // Room for the count is made by giving back entries from the end.
        while (shown < wanted.size() && !legend_.empty()) {
            const LegendEntry more{{}, {}, QStringLiteral("and %1 more").arg(wanted.size() - shown), QColor(), Swatch::Box};
            int moreX = legend_.back().text.right() + 1 + LegendGap;
            int moreRow = (legend_.back().text.top() - EdgeGap) / LegendRowHeight;
            if (place(more, moreX, moreRow))
                break;
            legend_.pop_back();
            --shown;
        }
        rows = legend_.empty() ? 0 : (legend_.back().text.top() - EdgeGap) / LegendRowHeight + 1;
    }

    // The balance axis: round steps up to a round top, its figures right-aligned before the plot.
    const double topDollars = static_cast<double>(data_.topCents()) / 100.0;
    yStep_ = std::max(1.0, niceStep(topDollars, TargetYTicks));  // whole dollars: the figures show no cents
    const double axisTop = std::max(yStep_, std::ceil(topDollars / yStep_) * yStep_);
    const QFontMetrics axisMetrics(fonts::arial(11));
    const int labelWidth = data_.empty() ? 0 : axisMetrics.horizontalAdvance(wholeDollars(axisTop));
    const int top = EdgeGap + rows * LegendRowHeight + (rows > 0 ? EdgeGap : 0);
    const int left = data_.empty() ? RightGap : EdgeGap + labelWidth + YLabelGap;
    plot_ = QRect(QPoint(left, top), QPoint(right, height() - BottomGap));
    yTopCents_ = axisTop * 100.0;
}

double PlanChartPlot::xOf(double month) const
{
    const int last = data_.lastMonth();
    return plot_.left() + plot_.width() * (last > 0 ? month / last : 0.0);
}

double PlanChartPlot::yOf(double cents) const
{
    return plot_.top() + plot_.height() * (1.0 - (yTopCents_ > 0 ? cents / yTopCents_ : 0.0));
}

std::vector<int> PlanChartPlot::sampledMonths(int lastMonth, qreal ratio) const
{
    // Every month while they are fewer than the device pixel columns, else one per column: the
    // drawing cannot show more.
    const int columns = std::max(1, static_cast<int>(plot_.width() * ratio));
    std::vector<int> months;
    if (lastMonth <= columns) {
        for (int month = 0; month <= lastMonth; ++month)
            months.push_back(month);
        return months;
    }
    for (int column = 0; column <= columns; ++column)
        months.push_back(static_cast<int>(std::lround(static_cast<double>(column) * lastMonth / columns)));
    return months;
}

void PlanChartPlot::drawAxes(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(fonts::arial(11));
    const QPen grid(colors::color(colors::ChartGray), 0);
    const QColor ink = colors::color(colors::Black);
    if (!data_.empty()) {
        for (double value = 0; value * 100.0 <= yTopCents_ + 0.5; value += yStep_) {
            const double y = std::round(yOf(value * 100.0));
            painter.setPen(grid);
            painter.drawLine(QPointF(plot_.left(), y), QPointF(plot_.right(), y));
            painter.setPen(ink);
            painter.drawText(QRectF(0, y - 8, plot_.left() - YLabelGap, 16), Qt::AlignRight | Qt::AlignVCenter,
                             wholeDollars(value));
        }
        // A grid line at each January shown (in round steps of years), labelled where there is room.
        painter.setPen(grid);
        for (int year : gridYears()) {
            const double x = std::round(xOf(januaryOf(year)));
            painter.drawLine(QPointF(x, plot_.top()), QPointF(x, plot_.bottom()));
        }
        painter.setPen(ink);
        for (const TimeLabel& label : timeLabels())
            painter.drawText(label.box, label.alignment, label.text);
    }
}

int PlanChartPlot::januaryOf(int year) const
{
    const YearMonth start = data_.start();
    return (year - start.Year) * MonthsPerYear - (start.Month - 1);
}

std::vector<int> PlanChartPlot::gridYears() const
{
    std::vector<int> years;
    if (data_.empty())
        return years;
    const int last = data_.lastMonth();
    const int yearStep = std::max(1, static_cast<int>(niceStep(last / double(MonthsPerYear), TargetXTicks)));
    for (int year = data_.start().Year + 1; januaryOf(year) <= last; ++year)
        if (year % yearStep == 0)
            years.push_back(year);
    return years;
}

std::vector<PlanChartPlot::TimeLabel> PlanChartPlot::timeLabels() const
{
    layOut();
    std::vector<TimeLabel> labels;
    if (data_.empty())
        return labels;
    // The calendar years under their grid lines, and the start month at the left edge; a label
    // that would run into the one before is left out. The first year's label goes before the
    // start month's: a plan from December shows "2027" a month in, not "Dec 2026" alone.
    const QFontMetrics metrics(fonts::arial(11));
    std::vector<TimeLabel> years;
    for (int year : gridYears()) {
        const double x = std::round(xOf(januaryOf(year)));
        const QString text = QString::number(year);
        const int width = metrics.horizontalAdvance(text);
        // Kept inside the plot's width at its left, clear of the balance figures.
        const double left = std::max<double>(x - width / 2.0, plot_.left());
        years.push_back({text, QRectF(left - 1, plot_.bottom() + 4, width + 2, 16)});
    }
    const QString first = shortMonthAndYear(data_.start());
    const int firstWidth = metrics.horizontalAdvance(first);
    double labelEnd = plot_.left() - LegendGap;
    if (years.empty() || years.front().box.left() + 1 >= plot_.left() + firstWidth + LegendGap) {
        // Its words start at the plot's left edge.
        labels.push_back({first, QRectF(plot_.left(), plot_.bottom() + 4, firstWidth + 2, 16), Qt::AlignLeft | Qt::AlignTop});
        labelEnd = plot_.left() + firstWidth;
    }
    for (const TimeLabel& year : years) {
        if (year.box.left() + 1 < labelEnd + LegendGap || year.box.right() - 1 > width())
            continue;
        labels.push_back(year);
        labelEnd = year.box.right() - 1;
    }
    return labels;
}

void PlanChartPlot::drawBands(QPainter& painter, qreal ratio) const
{
    const std::size_t count = data_.debtCount();
    const std::vector<int> months = sampledMonths(data_.lastMonth(), ratio);
    // What the debts up to each place owe together, at each sampled month.
    std::vector<std::int64_t> stacked(months.size() * count);
    for (std::size_t i = 0; i < months.size(); ++i) {
        std::int64_t sum = 0;
        for (std::size_t place = 0; place < count; ++place) {
            sum += data_.balance(months[i], place);
            stacked[i * count + place] = sum;
        }
    }
    // From the top band down, each from the axis up to its top edge: the bands below cover the
    // rest, so no seam shows between neighbours.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const double axis = yOf(0);
    for (std::size_t place = count; place-- > 0;) {
        QPolygonF band;
        band.reserve(qsizetype(months.size() + 2));
        for (std::size_t i = 0; i < months.size(); ++i)
            band << QPointF(xOf(months[i]), yOf(static_cast<double>(stacked[i * count + place])));
        band << QPointF(xOf(months.back()), axis) << QPointF(xOf(0), axis);
        painter.setBrush(PlanBandColor(place));
        painter.drawPolygon(band);
    }
}

void PlanChartPlot::drawBaseline(QPainter& painter, qreal ratio) const
{
    // As far as it is known: to the end when it pays off, else until a debt's run stopped.
    const int last = data_.baselineOwed(data_.lastMonth()) ? data_.lastMonth()
                                                            : std::min(data_.baselineMonths(), data_.lastMonth());
    QPolygonF line;
    for (int month : sampledMonths(last, ratio))
        line << QPointF(xOf(month), yOf(static_cast<double>(data_.baselineOwed(month).value_or(0))));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // A white edge keeps the line readable over every band colour.
    painter.setPen(QPen(colors::color(colors::White), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
    painter.setPen(QPen(PlanBaselineColor(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
}

void PlanChartPlot::drawMarks(QPainter& painter) const
{
    // Along the plot's top edge, over the bands: a month with both shows the diamond under the
    // triangle.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(colors::color(colors::White), 1));
    const std::vector<PlanChartData::Mark>& marks = data_.marks();
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const PlanChartData::Mark& mark = marks[i];
        const QPointF top(xOf(mark.month), plot_.top() + 1);
        if (mark.kind == PlanChartData::Mark::Kind::Change) {
            painter.setBrush(PlanChangeMarkColor());
            painter.drawPolygon(changeMark(top));
            continue;
        }
        const bool underChange = std::any_of(marks.begin(), marks.end(), [&mark](const PlanChartData::Mark& other) {
            return other.month == mark.month && other.kind == PlanChartData::Mark::Kind::Change;
        });
        painter.setBrush(PlanPromoEndMarkColor());
        painter.drawPolygon(promoEndMark(top + QPointF(0, (underChange ? 2.6 : 1.0) * MarkHalf)));
    }
}

void PlanChartPlot::drawLegend(QPainter& painter) const
{
    painter.setFont(fonts::arial(12));
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const LegendEntry& entry : legend_) {
        const QRectF swatch(entry.swatch);
        if (entry.look == Swatch::Line) {
            const int y = entry.swatch.center().y();
            painter.fillRect(QRect(entry.swatch.left(), y - 2, entry.swatch.width(), 4), colors::color(colors::White));
            painter.fillRect(QRect(entry.swatch.left(), y - 1, entry.swatch.width(), 2), entry.color);
        } else if (entry.look == Swatch::ChangeMark || entry.look == Swatch::PromoEndMark) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(Qt::NoPen);
            painter.setBrush(entry.color);
            const QPointF centre = swatch.center();
            painter.drawPolygon(entry.look == Swatch::ChangeMark ? changeMark(centre - QPointF(0, 0.8 * MarkHalf))
                                                                 : promoEndMark(centre));
            painter.setRenderHint(QPainter::Antialiasing, false);
        } else if (entry.color.isValid()) {
            painter.fillRect(entry.swatch, entry.color);
        }
        painter.setPen(colors::color(colors::Black));
        painter.drawText(entry.text, Qt::AlignLeft | Qt::AlignVCenter, entry.label);
    }
}

QImage PlanChartPlot::picture(qreal ratio) const
{
    layOut();
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(ratio);
    image.fill(colors::color(colors::White));
    QPainter painter(&image);
    if (plot_.width() > 1 && plot_.height() > 1) {
        drawAxes(painter);
        if (!data_.empty()) {
            drawBands(painter, ratio);
            drawBaseline(painter, ratio);
            drawMarks(painter);
        } else {
            painter.setPen(colors::color(colors::Gray));
            painter.setFont(fonts::arial(13));
            painter.drawText(plot_, Qt::AlignCenter | Qt::TextWordWrap,
                             QStringLiteral("Add a debt to see its balance over time."));
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(colors::color(colors::Black), 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(plot_);
    }
    drawLegend(painter);
    return image;
}

void PlanChartPlot::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    layOut();
    if (cacheStale_ || cache_.devicePixelRatio() != ratio || cache_.size() != (QSizeF(size()) * ratio).toSize()) {
        cache_ = picture(ratio);
        cacheStale_ = false;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, cache_);
    if (month_ > 0) {
        const double x = xOf(month_);
        painter.setPen(QPen(colors::color(colors::Navy), 1, Qt::DashLine));
        painter.drawLine(QPointF(x, plot_.top()), QPointF(x, plot_.bottom()));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colors::color(colors::White), 1));
        painter.setBrush(colors::color(colors::Navy));
        painter.drawEllipse(QPointF(x, yOf(static_cast<double>(data_.owed(month_)))), MarkerDot, MarkerDot);
        if (const std::optional<std::int64_t> without = data_.baselineOwed(month_)) {
            painter.setBrush(PlanBaselineColor());
            painter.drawEllipse(QPointF(x, yOf(static_cast<double>(*without))), MarkerDot, MarkerDot);
        }
    }
    if (hasFocus())
        drawFocusMark(painter, rect(), colors::color(colors::Black), 0);
}

void PlanChartPlot::resizeEvent(QResizeEvent* event)
{
    cacheStale_ = true;
    QWidget::resizeEvent(event);
}

void PlanChartPlot::mouseMoveEvent(QMouseEvent* event)
{
    layOut();
    if (data_.empty() || plot_.width() <= 0 || !plot_.adjusted(-4, 0, 4, 0).contains(event->position().toPoint()))
        return;
    const double share = (event->position().x() - plot_.left()) / plot_.width();
    setMonth(static_cast<int>(std::lround(share * data_.lastMonth())));
}

void PlanChartPlot::keyPressEvent(QKeyEvent* event)
{
    if (const std::optional<int> month = MonthForKey(event->key(), month_, data_.lastMonth(), KeyPageStep)) {
        setMonth(*month);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PlanChartPlot::focusInEvent(QFocusEvent* event)
{
    // The keyboard starts on the first month, so the readout speaks at once.
    if (month_ == 0)
        setMonth(1);
    update();
    QWidget::focusInEvent(event);
}

void PlanChartPlot::focusOutEvent(QFocusEvent* event)
{
    update();  // the focus mark goes
    QWidget::focusOutEvent(event);
}

}  // namespace quenlow
