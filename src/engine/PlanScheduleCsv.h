#pragma once
// A plan month by month as comma-separated text for a spreadsheet.

#include "engine/DebtPlan.h"
#include "engine/Planner.h"

#include <string>

namespace quenlow {

/// Whether `outcome`'s schedule has a month with a one-time extra payment in it.
bool ScheduleHasExtras(const PlanOutcome& outcome);
/// The one-time extras paid in plan month `month` of `outcome`'s schedule (0 where none).
std::int64_t ExtraInMonth(const PlanOutcome& outcome, int month);

/// The header `Month,Date`, then `Extra payment` when a month has a one-time extra
/// (ScheduleHasExtras; 0.00 in the months without), then `<name> payment,<name> interest,<name> balance` for each debt
/// in plan order, then `Total payment,Total interest,Total balance`; one row per month of
/// `outcome`'s schedule, the date as YYYY-MM from `plan`'s start, amounts with two decimals, a
/// dot, no thousands separator and no dollar sign. Rows end in CR LF.
/// Precondition: `outcome` is RunPlan(plan) with its schedule kept.
std::string PlanScheduleCsv(const DebtPlan& plan, const PlanOutcome& outcome);

}  // namespace quenlow
