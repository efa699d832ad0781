#pragma once
// A user's debts as a CSV file a spreadsheet can open and write: a header row naming the
// columns, then one debt per row. The columns Name, APR, Balance and Monthly payment are needed,
// Minimum payment and Note are optional (a missing or blank minimum is the monthly payment);
// they may come in any order and any case, and other columns are passed over. Values follow
// DebtFields' rules, so `$1,543.68` and `19.8%` read as a user means them; blanks (spaces and
// tabs) at either end of a value are dropped, names and notes included.

#include "engine/DebtPlan.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quenlow {

/// One reason a debts file cannot be used, and the line it is on (counted from 1; an empty
/// file's problem is on line 1). The message names the column and repeats the value but not
/// the file: `Balance "abc" is not an amount`; callers put `debts.csv line 3: ` in front.
struct CsvProblem {
    int Line = 0;
    std::string Message;

    friend bool operator==(const CsvProblem&, const CsvProblem&) = default;
};

struct DebtsCsvResult {
    std::vector<Debt> Debts;            ///< in file order; empty whenever there is a problem
    std::vector<CsvProblem> Problems;   ///< every bad line, in line order
};

/// The debts of a CSV text (UTF-8, an optional byte-order mark, LF or CR LF line ends). Every
/// bad value, a missing or repeated column, two debts of one name and more than
/// MaxDebtsInPlan debts are listed, so a user can mend the file in one pass. A header and no
/// debts is a file without problems and without debts.
DebtsCsvResult ReadDebtsCsv(std::string_view text);

/// `debts` as a CSV text ReadDebtsCsv reads back to the same debts (when they keep the rules,
/// names and notes without blanks at either end): the header
/// `Name,APR,Balance,Monthly payment,Minimum payment,Note`, amounts with a dot and two
/// decimals, the APR without trailing zeros, rows ended by CR LF; names and notes with
/// commas, quotes or line breaks are quoted.
std::string WriteDebtsCsv(std::span<const Debt> debts);

}  // namespace quenlow
