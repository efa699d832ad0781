#pragma once
// Calendar months and spans of months in words, as the chart and the printed plan say them.

#include "engine/DebtPlan.h"

#include <QString>

namespace quenlow {

/// "September 2031".
QString MonthAndYear(YearMonth month);

/// The calendar month of plan month `month` (month 1 is `start`) in words.
QString PlanMonthWords(YearMonth start, int month);

/// "4 years 9 months", "1 year", "1 month"; "0 months" for none.
QString MonthsSpanWords(int months);

}  // namespace quenlow
