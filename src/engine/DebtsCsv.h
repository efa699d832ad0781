#pragma once
// A user's debts as a CSV file a spreadsheet can open and write: a header row naming the
// columns, then one debt per row. Name, APR, Balance and Monthly payment are needed, Minimum
// payment and Note are optional (a missing or blank minimum is the monthly payment), and so are
// Promo APR with Promo until (YYYY-MM, the last month at the promotional rate), Minimum rule
// (fixed, percent or percent+interest; a percent rule needs Minimum percent and Minimum floor
// and no Minimum payment) and Fixed payment (yes or no); they may
// come in any order and any case, under the names spreadsheets and banks give them ("Creditor",
// "Interest rate", "APR (%)", "Min Payment"...), and other columns are not used. Values follow
// DebtFields' rules, so `$1,543.68` and `19.8%` read as a user means them; blanks (spaces and
// tabs) at either end of a value are dropped, names and notes included.
//
// Spreadsheets where the comma is the decimal mark save semicolons between fields and write
// `1.543,68`; a header line with more semicolons than commas marks such a file, and its amounts
// and rates are read with the decimal comma.
//
// The planner's import reads a file in two steps, so a user can see and change how its columns
// are matched before anything is taken: ReadDebtsCsvTable, then ReadDebtRows with the columns
// MatchDebtColumns found or the user chose. ReadDebtsCsv does both for the command line, where
// nothing can be asked: there any problem refuses the whole file.

#include "engine/CsvText.h"
#include "engine/DebtFields.h"
#include "engine/DebtPlan.h"

#include <optional>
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

/// How a file writes its fields and numbers.
enum class DebtsCsvForm {
    Comma,      ///< `Visa,19.8,"1,543.68"`: commas between fields, a decimal point
    Semicolon,  ///< `Visa;19,8;1.543,68`: semicolons between fields, a decimal comma
};

/// A debts file read as a table, before its columns are matched to a debt's fields.
struct DebtsCsvTable {
    DebtsCsvForm Form = DebtsCsvForm::Comma;
    /// Amounts and rates are written `1.543,68`: the form's own mark unless the user says
    /// otherwise (a few programs save semicolons with decimal points).
    bool DecimalComma = false;
    CsvRow Header;                    ///< the first row that is not blank; Line 0 when there is none
    std::vector<CsvRow> Rows;         ///< the rows under it, blank rows left out
    std::optional<CsvProblem> Fault;  ///< where the text stopped being CSV (a stray quote), if it did
};

/// Which field each column of a header holds, by place; nothing for a column not used.
using DebtColumns = std::vector<std::optional<DebtField>>;

struct DebtsCsvResult {
    std::vector<Debt> Debts;            ///< in file order (ReadDebtsCsv: none when there is a problem)
    std::vector<int> Lines;             ///< the line each debt is on
    std::vector<CsvProblem> Problems;   ///< every bad line, in line order
};

/// A number as the file writes it, in the decimal-point form DebtFields reads: with
/// `decimalComma` the two marks trade places ("1.543,68" -> "1,543.68"), else `text` as it is.
std::string DecimalPointText(std::string_view text, bool decimalComma);

/// `text` (UTF-8, an optional byte-order mark, LF or CR LF line ends) as a table, its form told
/// by the header line.
DebtsCsvTable ReadDebtsCsvTable(std::string_view text);

/// The problem of a row of `table` with values beyond the header's columns ("The line has 6
/// fields but the header has 5 (a value with a comma in it needs quotes around it)"), or nothing.
std::optional<CsvProblem> RowWiderThanHeader(const CsvRow& row, const DebtsCsvTable& table);

/// A column title as titles are compared: lower case, units in brackets left out, every run of
/// other characters one blank between words ("Monthly_Payment ($)" -> "monthly payment").
std::string ColumnTitleKey(std::string_view title);

/// The field a column title names, whatever its case, punctuation and units in brackets:
/// "Creditor" and "Debt name" -> Name; "Interest rate" and "APR (%)" -> APR; "Min. Payment" ->
/// Minimum payment; "Due date" -> nothing.
std::optional<DebtField> DebtFieldOfTitle(std::string_view title);

/// The header's columns matched by their titles; when two name one field the first holds it.
DebtColumns MatchDebtColumns(const CsvRow& header);

/// The debts of `table`'s rows, each column holding the field `columns` gives it. Every refused
/// line is listed with the engine's words (a field that no column holds, or that two hold, is a
/// problem on the header line, and then no row is read), and the debts of the other lines are
/// kept. Two debts of one name and more than MaxDebtsInPlan debts are refused too.
DebtsCsvResult ReadDebtRows(const DebtsCsvTable& table, const DebtColumns& columns);

/// The debts of a CSV text, its columns matched by their titles, or none at all: every bad value,
/// a missing column, two columns naming one field, two debts of one name and more than
/// MaxDebtsInPlan debts are listed, so a user can mend the file in one pass. A header and no
/// debts is a file without problems and without debts.
DebtsCsvResult ReadDebtsCsv(std::string_view text);

/// `debts` as a CSV text ReadDebtsCsv reads back to the same debts (when they keep the rules,
/// names and notes without blanks at either end): the header
/// `Name,APR,Balance,Monthly payment,Minimum payment,Note`, then `Promo APR,Promo until` when a
/// debt has a promotion, `Minimum rule,Minimum percent,Minimum floor` when one has a percent
/// rule and `Fixed payment` when one has a fixed payment (a debt without them leaves them empty,
/// "fixed" and "no"); amounts with a dot and two decimals, the APR without trailing zeros, rows
/// ended by CR LF; names and notes with commas, quotes or line breaks are quoted.
std::string WriteDebtsCsv(std::span<const Debt> debts);

}  // namespace quenlow
