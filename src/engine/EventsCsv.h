#pragma once
// A plan's changes by month as a CSV file a spreadsheet can open and write: a header row, then
// one change per row. Columns Month (YYYY-MM), Kind ("extra" for a one-time extra payment,
// "pledge" for a new pledge from that month on), Amount and, optionally, Debt: the name of the
// debt an extra is aimed at (empty for none; a pledge change is for the whole plan). Titles and
// kinds in any case; other columns are not used. Semicolon files with decimal commas are read as
// the debts file reads them (DebtsCsv), and every problem is listed with its line, so the command
// line refuses a bad file whole, as it refuses a bad debts file.

#include "engine/DebtPlan.h"
#include "engine/DebtsCsv.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quenlow {

struct EventsCsvResult {
    std::vector<PlanChange> Changes;  ///< in file order; none when there is a problem
    std::vector<int> Lines;           ///< the line each change is on
    std::vector<CsvProblem> Problems; ///< every bad line, in line order
};

/// The changes of a CSV text, or none at all: a missing column, a column twice, every bad value
/// (`Amount "0" is out of range: more than $0.00, at most $10,000,000.00`), a Debt given for a
/// pledge change, more than MaxChangesInPlan changes and a quote out of place are listed. With
/// `debts`, an extra's Debt must name one of them (`Debt "Vissa" is not a debt of the debts
/// file`); without, names are not checked. A header and no rows is a file of no changes.
EventsCsvResult ReadEventsCsv(std::string_view text, std::optional<std::span<const Debt>> debts);

/// `changes` as a CSV text ReadEventsCsv reads back to the same changes: the header
/// `Month,Kind,Amount,Debt`, the amount with a dot and two decimals, rows ended by CR LF.
std::string WriteEventsCsv(std::span<const PlanChange> changes);

}  // namespace quenlow
