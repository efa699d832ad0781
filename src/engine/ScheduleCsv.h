#pragma once
// A schedule as comma-separated text: a header row, then one row per month; amounts with a dot
// and two decimals, no thousands separators, whatever the user's locale. Rows end in CR LF; a
// column name whose run title holds a comma or a quote is quoted (CsvText).

#include "engine/PayoffSchedule.h"

#include <span>
#include <string>

namespace quenlow {

/// One run's five columns; `title` goes after each column name, in brackets, when several runs
/// stand side by side ("Balance (with $5 extra)"), and is left out when empty.
struct CsvRun {
    const PayoffSchedule* schedule = nullptr;
    std::string title;
};

/// "Month,Balance,Payment,Interest,Principal,New Balance" and a row per month; with several
/// runs their columns follow each other and a run that has ended leaves its cells empty.
std::string ScheduleCsv(std::span<const CsvRun> runs);

/// 2100 -> "2100.00", 1234567.891 -> "1234567.89", -5 -> "-5.00".
std::string PlainMoney(double amount);

}  // namespace quenlow
