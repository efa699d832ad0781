// The debts file read through libcsv's parser and written through its field writer.
#include "engine/DebtsCsv.h"

#include "engine/CsvText.h"
#include "engine/DebtFields.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace quenlow {
namespace {

constexpr std::array<DebtField, 6> Columns{DebtField::Name, DebtField::Apr, DebtField::Balance,
                                           DebtField::MonthlyPayment, DebtField::MinimumPayment, DebtField::Note};

bool isRequired(DebtField field)
{
    return field != DebtField::MinimumPayment && field != DebtField::Note;
}

std::string lowerAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return lower;
}

std::optional<DebtField> columnTitled(std::string_view title)
{
    const std::string wanted = lowerAscii(TrimBlanks(title));
    for (DebtField field : Columns)
        if (lowerAscii(DebtFieldTitle(field)) == wanted)
            return field;
    return std::nullopt;
}

// Where each known column sits in a row, or -1.
using ColumnPlaces = std::array<int, Columns.size()>;

int& placeOf(ColumnPlaces& places, DebtField field)
{
    return places[static_cast<std::size_t>(field)];
}

// The header's columns, or nothing when one is missing or repeated (the problems say which).
std::optional<ColumnPlaces> readHeader(const CsvRow& header, std::vector<CsvProblem>& problems)
{
    ColumnPlaces places;
    places.fill(-1);
    bool good = true;
    for (std::size_t i = 0; i < header.Fields.size(); ++i) {
        const std::optional<DebtField> field = columnTitled(header.Fields[i]);
        if (!field)
            continue;  // a column of the user's own, such as a due date
        int& place = placeOf(places, *field);
        if (place >= 0) {
            problems.push_back({header.Line, "The column \"" + std::string(DebtFieldTitle(*field)) + "\" appears twice"});
            good = false;
        }
        place = static_cast<int>(i);
    }
    for (DebtField field : Columns) {
        if (isRequired(field) && placeOf(places, field) < 0) {
            problems.push_back({header.Line, "The column \"" + std::string(DebtFieldTitle(field))
                                                 + "\" is missing (the header row needs Name, APR, Balance and Monthly payment)"});
            good = false;
        }
    }
    return good ? std::optional(places) : std::nullopt;
}

bool isBlankRow(const CsvRow& row)
{
    return std::all_of(row.Fields.begin(), row.Fields.end(),
                       [](const std::string& field) { return TrimBlanks(field).empty(); });
}

std::string_view cell(const CsvRow& row, const ColumnPlaces& places, DebtField field)
{
    const int place = places[static_cast<std::size_t>(field)];
    if (place < 0 || static_cast<std::size_t>(place) >= row.Fields.size())
        return {};
    return TrimBlanks(row.Fields[static_cast<std::size_t>(place)]);
}

// The debt on `row`, or nothing after adding its problems.
std::optional<Debt> readDebt(const CsvRow& row, const ColumnPlaces& places, std::size_t headerWidth,
                             std::vector<CsvProblem>& problems)
{
    // A row longer than the header most often holds a name with an unquoted comma, which shifts
    // every value after it: say so rather than complain about each shifted value.
    for (std::size_t i = headerWidth; i < row.Fields.size(); ++i) {
        if (!TrimBlanks(row.Fields[i]).empty()) {
            problems.push_back({row.Line, "The line has " + std::to_string(row.Fields.size()) + " fields but the header has "
                                              + std::to_string(headerWidth)
                                              + " (a value with a comma in it needs quotes around it)"});
            return std::nullopt;
        }
    }
    // Each cell by its field's rule (a blank minimum is the monthly payment, read before it),
    // then the debt as a whole by the rule every debt keeps.
    bool good = true;
    Debt debt;
    for (DebtField field : Columns) {
        const std::string problem = ReadDebtField(debt, field, cell(row, places, field));
        if (!problem.empty()) {
            problems.push_back({row.Line, problem});
            good = false;
        }
    }
    if (!good)
        return std::nullopt;
    if (const std::optional<DebtFault> fault = CheckDebt(debt)) {
        problems.push_back({row.Line, fault->Message});
        return std::nullopt;
    }
    return debt;
}

std::string capitalised(std::string text)
{
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = char(text.front() - 'a' + 'A');
    return text;
}

}  // namespace

DebtsCsvResult ReadDebtsCsv(std::string_view text)
{
    const CsvReading reading = ReadCsv(text);
    DebtsCsvResult result;
    auto& problems = result.Problems;
    const auto row = std::find_if(reading.Rows.begin(), reading.Rows.end(), [](const CsvRow& r) { return !isBlankRow(r); });
    if (row == reading.Rows.end()) {
        if (reading.Error.empty())
            problems.push_back({1, "The file is empty: it needs a header row with the columns Name, APR, Balance and "
                                   "Monthly payment"});
        else
            problems.push_back({reading.ErrorLine, capitalised(reading.Error)});
        return result;
    }

    const std::optional<ColumnPlaces> places = readHeader(*row, problems);
    if (places) {
        std::map<std::string, int, std::less<>> nameLines;
        std::size_t debtRows = 0;
        for (auto it = std::next(row); it != reading.Rows.end(); ++it) {
            if (isBlankRow(*it))
                continue;
            if (++debtRows > MaxDebtsInPlan) {
                problems.push_back({it->Line, "More than " + std::to_string(MaxDebtsInPlan) + " debts: a plan holds at most "
                                                  + std::to_string(MaxDebtsInPlan)});
                break;
            }
            std::optional<Debt> debt = readDebt(*it, *places, row->Fields.size(), problems);
            if (!debt)
                continue;
            const auto [seen, added] = nameLines.try_emplace(debt->Name, it->Line);
            if (!added) {
                problems.push_back({it->Line, "Name \"" + debt->Name + "\" is already used on line " + std::to_string(seen->second)});
                continue;
            }
            result.Debts.push_back(std::move(*debt));
        }
    }
    if (!reading.Error.empty())
        problems.push_back({reading.ErrorLine, capitalised(reading.Error)});
    if (!problems.empty())
        result.Debts.clear();
    return result;
}

std::string WriteDebtsCsv(std::span<const Debt> debts)
{
    std::vector<std::string> fields;
    for (DebtField field : Columns)
        fields.emplace_back(DebtFieldTitle(field));
    std::string text = CsvRecord(fields);
    for (const Debt& debt : debts) {
        fields = {debt.Name,
                  PercentText(debt.AprHundredths),
                  CentsText(debt.BalanceCents),
                  CentsText(debt.MonthlyPaymentCents),
                  CentsText(debt.MinimumPaymentCents),
                  debt.Note};
        text += CsvRecord(fields);
    }
    return text;
}

}  // namespace quenlow
