/*
 * Turns a plan's worked-out results into what the chart draws and says. The constructor checks
 * that the outcome kept its full schedule, then records each debt's name and starting balance in
 * outcome order, the chart's month span, the highest amount owed, and the marked months sorted by
 * month. If the check fails, the object stays empty and lastMonth_ is 0. balance, owed and
 * baselineOwed read the schedule cells and AloneOwed. readout, marksLine and summary turn those
 * figures into words.
 */
#include "planner/chart/PlanChartData.h"

#include "engine/YearMonthText.h"
#include "planner/results/PlanWords.h"
#include "toolkit/MoneyDisplay.h"

#include <algorithm>

namespace quenlow {

namespace {

QString debtsWord(std::size_t count)
{
    return count == 1 ? QStringLiteral("1 debt") : QStringLiteral("%1 debts").arg(count);
}

}  // namespace

PlanChartData::PlanChartData(std::shared_ptr<const PlanResults> results)
{
    if (!results)
        return;
    const DebtPlan& plan = results->Plan;
    const PlanOutcome& outcome = results->Outcome;
    start_ = plan.Start;
    const std::size_t count = outcome.Debts.size();
    // The schedule holds one cell per month per debt, so 3 debts over 24 months need 72 cells. Any
    // other size, or an outcome whose debt count differs from the plan's, leaves results_ null and
    // the chart empty.
    const bool scheduleKept = count == plan.Debts.size() && count > 0
        && outcome.Schedule.size() == static_cast<std::size_t>(outcome.ScheduleMonths) * count;
    if (!scheduleKept)
        return;
    results_ = std::move(results);
    for (const DebtOutcome& debt : outcome.Debts) {
        // ListIndex links the outcome's place to the plan's list. Names and starting balances
        // follow the outcome's order, which is the order the bands stack in.
        const Debt& listed = plan.Debts[debt.ListIndex];
        names_ << QString::fromStdString(listed.Name);
        startBalances_.push_back(listed.BalanceCents);
    }
    planMonths_ = outcome.ScheduleMonths;
    paysOff_ = outcome.PaysOff;
    const std::vector<std::int64_t>& baseline = results_->AloneOwed;
    // The baseline pays off only when its last known month owes nothing. An empty AloneOwed counts
    // as never paying off.
    baselinePaysOff_ = !baseline.empty() && baseline.back() == 0;

    // A baseline that pays off later than the plan widens the chart, so the months the plan
    // saves show; one that never pays off has no end to show.
    lastMonth_ = paysOff_ && baselinePaysOff_ ? std::max(planMonths_, baselineMonths()) : planMonths_;
    // Month 0 is included, so the starting balances count toward the top. Because topCents_ starts
    // at 1, the top is never zero.
    for (int month = 0; month <= lastMonth_; ++month)
        topCents_ = std::max({topCents_, owed(month), baselineOwed(month).value_or(0)});

    // Only what the plan's months hold is marked: a change that changes nothing is not, nor a
    // promotion that ends after its debt is paid off.
    const std::vector<bool>& applied = results_->ChangesApplied;
    for (std::size_t i = 0; i < plan.Changes.size(); ++i) {
        const PlanChange& change = plan.Changes[i];
        const int month = PlanMonthOf(start_, change.Month);
        // ChangesApplied may be shorter than Changes, and a change with no entry counts as not
        // applied. Months before 1 fall before the plan starts.
        if (i < applied.size() && applied[i] && month >= 1 && month <= planMonths_)
            marks_.push_back({month, Mark::Kind::Change, ChangeWords(change, plan)});
    }
    for (const DebtOutcome& debt : outcome.Debts) {
        const Debt& listed = plan.Debts[debt.ListIndex];
        if (!listed.PromoUntil)
            continue;
        const int month = PlanMonthOf(start_, *listed.PromoUntil);
        // A promotion whose debt is already paid off by that month is left unmarked.
        if (month >= 1 && month <= planMonths_ && !(debt.PaidOff && debt.PayoffMonth <= month))
            marks_.push_back({month, Mark::Kind::PromoEnd, PromoEndWords(listed)});
    }
    // A stable sort keeps changes ahead of promotions within the same month. The readout lists
    // them in that order.
    std::stable_sort(marks_.begin(), marks_.end(), [](const Mark& a, const Mark& b) { return a.month < b.month; });
}

QString PlanChartData::marksLine(int month) const
{
    // The binary search depends on marks_ being sorted by month, which the constructor guarantees.
    const auto first = std::lower_bound(marks_.begin(), marks_.end(), month,
                                        [](const Mark& mark, int wanted) { return mark.month < wanted; });
    QStringList words;
    for (auto mark = first; mark != marks_.end() && mark->month == month; ++mark)
        words << mark->words;
    if (words.isEmpty())
        return {};
    return PlanMonthName(start_, month) + QStringLiteral(": ") + words.join(QStringLiteral("; "));
}

std::int64_t PlanChartData::balance(int month, std::size_t place) const
{
    if (month <= 0)
        return startBalances_[place];
    // Past the plan's last month, the last row is read instead. With planMonths_ 30, month 36
    // reads row 30.
    if (month > planMonths_)
        month = planMonths_;  // past a plan's end everything is paid off: its last row is zeros
    return results_->Outcome.Cell(month, place).BalanceCents;
}

std::int64_t PlanChartData::owed(int month) const
{
    std::int64_t total = 0;
    for (std::size_t place = 0; place < debtCount(); ++place)
        total += balance(month, place);
    return total;
}

std::optional<std::int64_t> PlanChartData::baselineOwed(int month) const
{
    if (debtCount() == 0)
        return std::nullopt;
    if (month <= 0) {
        std::int64_t total = 0;
        for (std::int64_t cents : startBalances_)
            total += cents;
        return total;
    }
    // AloneOwed[0] is the end of month 1, so month 5 reads index 4.
    if (month <= baselineMonths())
        return results_->AloneOwed[static_cast<std::size_t>(month - 1)];
    // Past the known baseline, the result is 0 if the baseline paid off. Otherwise it is nothing,
    // which the readout shows as "never paid off".
    if (baselinePaysOff_)
        return 0;
    return std::nullopt;
}

QString PlanChartData::readout(int month) const
{
    // Month 0 means no month is picked, and months past the span have no figures. Both give an
    // empty readout.
    if (month < 1 || month > lastMonth_)
        return {};
    const std::optional<std::int64_t> without = baselineOwed(month);
    QStringList debts;
    for (std::size_t place = 0; place < debtCount(); ++place) {
        const std::int64_t cents = balance(month, place);
        debts << QStringLiteral("%1: %2").arg(names_[static_cast<qsizetype>(place)],
                                               cents == 0 ? QStringLiteral("paid off") : dollarsText(cents));
    }
    const QString marked = marksLine(month);
    // The marks line brings its own line break only when the month has marks, so an unmarked month
    // leaves no blank line.
    return QStringLiteral("%1 (month %2)\n%3Owed in all: %4 (without the plan: %5)\n%6")
        .arg(PlanMonthName(start_, month))
        .arg(month)
        .arg(marked.isEmpty() ? QString() : marked + QLatin1Char('\n'), dollarsText(owed(month)),
             without ? dollarsText(*without) : QStringLiteral("never paid off"), debts.join(QStringLiteral("; ")));
}

QString PlanChartData::summary() const
{
    if (empty())
        return QStringLiteral("No debts to chart yet.");
    QString text = QStringLiteral("The balances of %1 over time from %2, one band each in plan order: ")
                       .arg(debtsWord(debtCount()), PlanMonthName(start_, 1));
    text += paysOff_ ? QStringLiteral("all paid off in %1, after %2.")
                           .arg(PlanMonthName(start_, planMonths_), DurationText(planMonths_))
                     : QStringLiteral("this plan never pays them all off.");
    text += baselinePaysOff_ ? QStringLiteral(" The line is the total owed without the plan: paid off in %1, after %2.")
                                   .arg(PlanMonthName(start_, baselineMonths()), DurationText(baselineMonths()))
                             : QStringLiteral(" The line is the total owed without the plan, which never pays them all off.");
    if (!marks_.empty())
        text += QStringLiteral(" Marks along the top show the months of changes and of promotional rates ending; a "
                               "month's readout names them.");
    text += QStringLiteral(" Use the Left and Right arrow keys, Home and End to read a month.");
    return text;
}

}  // namespace quenlow
