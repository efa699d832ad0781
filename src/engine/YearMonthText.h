#pragma once
// Calendar months of a plan: the month a plan month falls in, and months as YYYY-MM text.

#include "engine/DebtPlan.h"

#include <optional>
#include <string>
#include <string_view>

namespace quenlow {

/// The calendar month of plan month `month` (month 1 is `start`): (2027-01, 57) -> 2031-09.
YearMonth PlanMonthDate(YearMonth start, int month);

/// The plan month `month` falls in (month 1 is `start`): (2027-01, 2031-09) -> 57; 0 or less
/// for a month before the start.
int PlanMonthOf(YearMonth start, YearMonth month);

/// "2027-01"; years past 9999 get their fifth digit.
std::string YearMonthText(YearMonth month);

/// "2027-01" read back; nothing for anything but four digits, a hyphen and a month 01 to 12.
std::optional<YearMonth> ReadYearMonth(std::string_view text);

}  // namespace quenlow
