#pragma once
// Without the plan, month by month: what is owed in all when each debt is paid alone at its own
// monthly payment (RunBaseline's runs), for drawing beside a plan.

#include "engine/DebtPlan.h"
#include "engine/Planner.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quenlow {

/// Element m - 1 is what all `debts` together still owe at the end of month m. When every debt
/// pays off alone the list runs to the month the last one does (its last element is 0); when
/// one never does, it runs only as far as every balance was worked out, which the payoff runs
/// stop as soon as a debt can no longer be paid off in time. Empty for no debts.
std::vector<std::int64_t> BaselineOwedByMonth(std::span<const Debt> debts, YearMonth start);

/// The baseline's totals (RunBaseline) and what it owes month by month (BaselineOwedByMonth)
/// from one run of each debt alone.
struct BaselineByMonth {
    Baseline Totals;
    std::vector<std::int64_t> Owed;
};
BaselineByMonth RunBaselineByMonth(std::span<const Debt> debts, YearMonth start);

}  // namespace quenlow
