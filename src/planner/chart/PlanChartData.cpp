#include "planner/chart/PlanChartData.h"

#include "engine/BaselineSchedule.h"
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

PlanChartData::PlanChartData(const DebtPlan& plan, const PlanOutcome& outcome, const Baseline&)
    : start_(plan.Start)
{
    // The month-by-month baseline is worked out here from the debts; its totals are `baseline`'s.
    const std::size_t count = outcome.Debts.size();
    const bool scheduleKept = count == plan.Debts.size() && count > 0
        && outcome.Schedule.size() == static_cast<std::size_t>(outcome.ScheduleMonths) * count;
    if (!scheduleKept)
        return;
    for (const DebtOutcome& debt : outcome.Debts) {
        const Debt& listed = plan.Debts[debt.ListIndex];
        names_ << QString::fromStdString(listed.Name);
        startBalances_.push_back(listed.BalanceCents);
    }
    planMonths_ = outcome.ScheduleMonths;
    paysOff_ = outcome.PaysOff;
    balances_.reserve(outcome.Schedule.size());
    for (const PlanCell& cell : outcome.Schedule)
        balances_.push_back(cell.BalanceCents);
    baseline_ = BaselineOwedByMonth(plan.Debts);
    baselinePaysOff_ = !baseline_.empty() && baseline_.back() == 0;

    // A baseline that pays off later than the plan widens the chart, so the months the plan
    // saves show; one that never pays off has no end to show.
    lastMonth_ = paysOff_ && baselinePaysOff_ ? std::max(planMonths_, baselineMonths()) : planMonths_;
    for (int month = 0; month <= lastMonth_; ++month)
        topCents_ = std::max({topCents_, owed(month), baselineOwed(month).value_or(0)});
}

std::int64_t PlanChartData::balance(int month, std::size_t place) const
{
    if (month <= 0)
        return startBalances_[place];
    if (month > planMonths_)
        month = planMonths_;  // past a plan's end everything is paid off: its last row is zeros
    return balances_[static_cast<std::size_t>(month - 1) * debtCount() + place];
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
    if (month <= baselineMonths())
        return baseline_[static_cast<std::size_t>(month - 1)];
    if (baselinePaysOff_)
        return 0;
    return std::nullopt;
}

QString PlanChartData::readout(int month) const
{
    if (month < 1 || month > lastMonth_)
        return {};
    const std::optional<std::int64_t> without = baselineOwed(month);
    QStringList debts;
    for (std::size_t place = 0; place < debtCount(); ++place) {
        const std::int64_t cents = balance(month, place);
        debts << QStringLiteral("%1: %2").arg(names_[static_cast<qsizetype>(place)],
                                               cents == 0 ? QStringLiteral("paid off") : dollarsText(cents));
    }
    return QStringLiteral("%1 (month %2)\nOwed in all: %3 (without the plan: %4)\n%5")
        .arg(PlanMonthName(start_, month))
        .arg(month)
        .arg(dollarsText(owed(month)), without ? dollarsText(*without) : QStringLiteral("never paid off"),
             debts.join(QStringLiteral("; ")));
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
    text += QStringLiteral(" Use the Left and Right arrow keys, Home and End to read a month.");
    return text;
}

}  // namespace quenlow
