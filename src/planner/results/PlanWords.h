#pragma once
// The words a plan's results are told in: calendar months by name, lengths of time in years and
// months, the debt-free line, the totals and what the plan saves against paying each debt on its
// own. Plain functions of the figures, so every sentence can be checked without a window.

#include "engine/DebtPlan.h"
#include "engine/Planner.h"

#include <QString>
#include <cstdint>

namespace quenlow {

/// "September 2031".
QString MonthName(YearMonth month);

/// The calendar month of plan month `month` (month 1 is `start`): "September 2031".
QString PlanMonthName(YearMonth start, int month);

/// A number of months in years and months, each part only when it is not 0 and singular for 1:
/// 57 -> "4 years 9 months", 13 -> "1 year 1 month", 24 -> "2 years", 11 -> "11 months",
/// 1 -> "1 month", 0 -> "0 months".
QString DurationText(int months);

/// For a plan that starts in `start` and ends in its month `months`:
/// "Debt free in September 2031, in 4 years 9 months".
QString DebtFreeLine(YearMonth start, int months);

/// "Total interest $3,294.04, total paid $10,320.67".
QString TotalsLine(std::int64_t interestCents, std::int64_t paidCents);

/// What the plan does against paying each debt alone at its own payment:
/// "Against paying each debt on its own: $1,570.82 less interest, debt free 3 years 8 months
/// sooner." A plan can also cost more or take longer, and says so. When the baseline never pays
/// off: "Paid each on its own at its own payment, the debts would never all be paid off."
/// Empty when the plan itself never pays off.
QString SavingLine(const PlanOutcome& plan, const Baseline& baseline);

}  // namespace quenlow
