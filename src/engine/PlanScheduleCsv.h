#pragma once
// A plan month by month as comma-separated text for a spreadsheet.

#include "engine/DebtPlan.h"
#include "engine/Planner.h"

#include <string>

namespace quenlow {

/// The header `Month,Date`, then `<name> payment,<name> interest,<name> balance` for each debt
/// in plan order, then `Total payment,Total interest,Total balance`; one row per month of
/// `outcome`'s schedule, the date as YYYY-MM from `plan`'s start, amounts with two decimals, a
/// dot, no thousands separator and no dollar sign. Rows end in CR LF.
/// Precondition: `outcome` is RunPlan(plan) with its schedule kept.
std::string PlanScheduleCsv(const DebtPlan& plan, const PlanOutcome& outcome);

}  // namespace quenlow
