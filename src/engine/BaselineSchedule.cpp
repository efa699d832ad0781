#include "engine/BaselineSchedule.h"

#include "engine/Planner.h"

#include <algorithm>

namespace quenlow {

std::vector<std::int64_t> BaselineOwedByMonth(std::span<const Debt> debts)
{
    // Each debt as a plan of its own with no pledge: the planner's month loop on one debt is
    // exactly RunDebtAlone, and keeps the balances month by month.
    std::vector<PlanOutcome> runs;
    runs.reserve(debts.size());
    int lastPaidOff = 0;
    int known = MaxPlanMonths;
    bool everyDebtPaysOff = true;
    for (const Debt& debt : debts) {
        DebtPlan alone;
        alone.Debts = {debt};
        alone.Strategy = PlanStrategy::Custom;
        runs.push_back(RunPlan(alone, KeepSchedule::Yes));
        const PlanOutcome& run = runs.back();
        if (run.PaysOff) {
            lastPaidOff = std::max(lastPaidOff, run.Months);
        } else {
            everyDebtPaysOff = false;
            known = std::min(known, run.ScheduleMonths);
        }
    }
    const int months = debts.empty() ? 0 : everyDebtPaysOff ? lastPaidOff : known;

    std::vector<std::int64_t> owed(static_cast<std::size_t>(months), 0);
    for (const PlanOutcome& run : runs) {
        // A debt paid off owes nothing afterwards; its own rows stop at its last month.
        const int rows = std::min(months, run.ScheduleMonths);
        for (int month = 1; month <= rows; ++month)
            owed[static_cast<std::size_t>(month - 1)] += run.Cell(month, 0).BalanceCents;
    }
    return owed;
}

}  // namespace quenlow
