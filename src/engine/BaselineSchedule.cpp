#include "engine/BaselineSchedule.h"

#include <algorithm>

namespace quenlow {

std::vector<std::int64_t> BaselineOwedByMonth(std::span<const Debt> debts, YearMonth start)
{
    return RunBaselineByMonth(debts, start).Owed;
}

BaselineByMonth RunBaselineByMonth(std::span<const Debt> debts, YearMonth start)
{
    // Each debt as a plan of its own with no pledge: the planner's month loop on one debt is
    // exactly RunDebtAlone, and keeps the balances month by month.
    std::vector<PlanOutcome> runs;
    runs.reserve(debts.size());
    std::vector<SoloRun> alone;
    alone.reserve(debts.size());
    int lastPaidOff = 0;
    int known = MaxPlanMonths;
    bool everyDebtPaysOff = true;
    for (const Debt& debt : debts) {
        DebtPlan plan;
        plan.Debts = {debt};
        plan.Strategy = PlanStrategy::Custom;
        plan.Start = start;
        runs.push_back(RunPlan(plan, KeepSchedule::Yes));
        const PlanOutcome& run = runs.back();
        alone.push_back({run.PaysOff, run.Months, run.TotalInterestCents, run.TotalPaidCents});
        if (run.PaysOff) {
            lastPaidOff = std::max(lastPaidOff, run.Months);
        } else {
            everyDebtPaysOff = false;
            known = std::min(known, run.ScheduleMonths);
        }
    }
    const int months = debts.empty() ? 0 : everyDebtPaysOff ? lastPaidOff : known;

    BaselineByMonth baseline{BaselineOf(std::move(alone)), std::vector<std::int64_t>(static_cast<std::size_t>(months), 0)};
    for (const PlanOutcome& run : runs) {
        // A debt paid off owes nothing afterwards; its own rows stop at its last month.
        const int rows = std::min(months, run.ScheduleMonths);
        for (int month = 1; month <= rows; ++month)
            baseline.Owed[static_cast<std::size_t>(month - 1)] += run.Cell(month, 0).BalanceCents;
    }
    return baseline;
}

}  // namespace quenlow
