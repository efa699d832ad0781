// The events file read through the debts file's table reader (libcsv, its form told by the
// header line) and written through CsvText.
#include "engine/EventsCsv.h"

#include "engine/DebtFields.h"
#include "engine/MoneyText.h"
#include "engine/YearMonthText.h"

#include <algorithm>
#include <array>

namespace quenlow {
namespace {

// The order of these values is the index into OwnTitles and into Places, so the two must stay in
// step.
enum class EventColumn { Month, Kind, Amount, Debt };
constexpr std::size_t EventColumnCount = 4;
constexpr std::array<std::string_view, EventColumnCount> OwnTitles{"Month", "Kind", "Amount", "Debt"};

struct TitleOfColumn {
    std::string_view Title;  ///< as ColumnTitleKey writes it
    EventColumn Column;
};

// Several titles name the same column, so a header with both "date" and "month" counts as the
// Month column twice.
constexpr TitleOfColumn KnownTitles[] = {
    {"month", EventColumn::Month},   {"date", EventColumn::Month},        {"from", EventColumn::Month},
    {"kind", EventColumn::Kind},     {"type", EventColumn::Kind},         {"change", EventColumn::Kind},
    {"amount", EventColumn::Amount}, {"amount dollars", EventColumn::Amount},
    {"debt", EventColumn::Debt},     {"debt name", EventColumn::Debt},    {"for debt", EventColumn::Debt},
};

// Matches the keyed title exactly against each known title in turn; an unknown title gives
// nothing, and ReadEventsCsv skips that column.
std::optional<EventColumn> columnOfTitle(std::string_view title)
{
    const std::string key = ColumnTitleKey(title);
    for (const TitleOfColumn& known : KnownTitles)
        if (known.Title == key)
            return known.Column;
    return std::nullopt;
}

std::string titleOf(EventColumn column)
{
    return std::string(OwnTitles[static_cast<std::size_t>(column)]);
}

// Changes only the ASCII letters A to Z, so "EXTRA" matches but other bytes are left as they are.
std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return lower;
}

// Every kind that is not Pledge is written "extra".
std::string_view kindText(ChangeKind kind)
{
    return kind == ChangeKind::Pledge ? "pledge" : "extra";
}

using Places = std::array<int, EventColumnCount>;

// A column the header lacks (place -1), or a row shorter than the header, reads as empty text. For
// a required column that is reported as empty; for Debt it means no debt.
std::string_view cell(const CsvRow& row, const Places& places, EventColumn column)
{
    const int place = places[static_cast<std::size_t>(column)];
    if (place < 0 || static_cast<std::size_t>(place) >= row.Fields.size())
        return {};
    return TrimBlanks(row.Fields[static_cast<std::size_t>(place)]);
}

bool isDebtName(std::span<const Debt> debts, std::string_view name)
{
    return std::any_of(debts.begin(), debts.end(), [&](const Debt& debt) { return debt.Name == name; });
}

// The change on `row`, or nothing after adding its problems.
std::optional<PlanChange> readChange(const CsvRow& row, const Places& places, const DebtsCsvTable& table,
                                     std::optional<std::span<const Debt>> debts, std::vector<CsvProblem>& problems)
{
    // A row wider than the header is refused on that one problem, and none of its cells are
    // checked.
    if (std::optional<CsvProblem> wide = RowWiderThanHeader(row, table)) {
        problems.push_back(std::move(*wide));
        return std::nullopt;
    }
    // Every cell is checked even after a failure so that all of a row's problems are listed, and
    // the count taken here tells whether any were added.
    const std::size_t before = problems.size();
    const auto refuse = [&](std::string message) { problems.push_back({row.Line, std::move(message)}); };
    PlanChange change;

    const std::string_view month = cell(row, places, EventColumn::Month);
    if (month.empty())
        refuse("Month is empty");
    else if (const std::optional<YearMonth> read = ReadYearMonth(month))
        change.Month = *read;
    else
        refuse("Month " + QuotedValue(month) + " is not a month written YYYY-MM, such as 2027-01");

    const std::string_view kind = cell(row, places, EventColumn::Kind);
    std::optional<ChangeKind> readKind;
    if (kind.empty())
        refuse("Kind is empty");
    else if (lowerCase(kind) == "extra")
        readKind = ChangeKind::Extra;
    else if (lowerCase(kind) == "pledge")
        readKind = ChangeKind::Pledge;
    else
        refuse("Kind " + QuotedValue(kind) + " is not extra or pledge");
    // The Extra fallback only fills the field; an unreadable kind has already added a problem, so
    // this change is never returned.
    change.Kind = readKind.value_or(ChangeKind::Extra);

    const std::string_view amount = cell(row, places, EventColumn::Amount);
    const std::optional<std::int64_t> cents = ReadAmountCents(DecimalPointText(amount, table.DecimalComma));
    if (amount.empty()) {
        refuse("Amount is empty");
    } else if (!cents) {
        refuse("Amount " + QuotedValue(amount) + " is not an amount");
    } else if (readKind == ChangeKind::Extra && (*cents <= 0 || *cents > MaxMonthlyCents)) {
        refuse("Amount " + QuotedValue(amount) + " is out of range: more than $0.00, at most " + DollarsText(MaxMonthlyCents));
    } else if (readKind == ChangeKind::Pledge && (*cents < 0 || *cents > MaxMonthlyCents)) {
        refuse("Amount " + QuotedValue(amount) + " is out of range: $0.00 to " + DollarsText(MaxMonthlyCents));
    } else {
        change.AmountCents = *cents;
    }

    const std::string_view debt = cell(row, places, EventColumn::Debt);
    // A Debt cell is checked only when it is filled. Names are compared exactly against the debts
    // only when `debts` is given.
    if (!debt.empty()) {
        if (readKind == ChangeKind::Pledge)
            refuse("Debt " + QuotedValue(debt) + " goes with an extra payment: leave it empty for a pledge change");
        else if (debts && !isDebtName(*debts, debt))
            refuse("Debt " + QuotedValue(debt) + " is not a debt of the debts file");
        else
            change.DebtName = std::string(debt);
    }
    if (problems.size() != before)
        return std::nullopt;
    return change;
}

const std::string EmptyFile = "The file is empty: it needs a header row with the columns Month, Kind and Amount";

}  // namespace

EventsCsvResult ReadEventsCsv(std::string_view text, std::optional<std::span<const Debt>> debts)
{
    EventsCsvResult result;
    auto& problems = result.Problems;
    const DebtsCsvTable table = ReadDebtsCsvTable(text);
    // A header line of 0 means no header was found, so there are no columns to place.
    if (table.Header.Line == 0) {
        problems.push_back(table.Fault.value_or(CsvProblem{1, EmptyFile}));
        return result;
    }
    // Each column in the first place titled for it; a second of the same title is a problem, as
    // which one the user meant cannot be asked.
    Places places;
    // -1 marks a column not yet found; the first title for it wins.
    places.fill(-1);
    for (std::size_t i = 0; i < table.Header.Fields.size(); ++i) {
        const std::optional<EventColumn> column = columnOfTitle(table.Header.Fields[i]);
        if (!column)
            continue;
        int& place = places[static_cast<std::size_t>(*column)];
        if (place < 0)
            place = static_cast<int>(i);
        else
            problems.push_back({table.Header.Line, "The column \"" + titleOf(*column) + "\" appears twice"});
    }
    // Debt is left out here because it is optional.
    for (EventColumn column : {EventColumn::Month, EventColumn::Kind, EventColumn::Amount})
        if (places[static_cast<std::size_t>(column)] < 0)
            problems.push_back({table.Header.Line, "The column \"" + titleOf(column)
                                                       + "\" is missing (the header row needs Month, Kind and Amount)"});
    // Rows are read only when the header has no problem, so one bad header is not followed by a
    // problem on every row.
    if (problems.empty()) {
        std::size_t changeRows = 0;
        for (const CsvRow& row : table.Rows) {
            // The count rises before the row is read, so with a limit of N the first N rows are
            // read and row N+1 stops the reading, with its line reported.
            if (++changeRows > MaxChangesInPlan) {
                problems.push_back({row.Line, "More than " + std::to_string(MaxChangesInPlan) + " changes: a plan holds at most "
                                                  + std::to_string(MaxChangesInPlan)});
                break;
            }
            if (std::optional<PlanChange> change = readChange(row, places, table, debts, problems)) {
                result.Changes.push_back(std::move(*change));
                result.Lines.push_back(row.Line);
            }
        }
    }
    // The table reader's fault is listed after any row problems.
    if (table.Fault)
        problems.push_back(*table.Fault);
    // Any problem empties both lists, so the caller gets every change or none.
    if (!problems.empty()) {
        result.Changes.clear();
        result.Lines.clear();
    }
    return result;
}

std::string WriteEventsCsv(std::span<const PlanChange> changes)
{
    // The header is OwnTitles, so every column sits in its enum order.
    std::vector<std::string> fields(OwnTitles.begin(), OwnTitles.end());
    std::string text = CsvRecord(fields);
    for (const PlanChange& change : changes) {
        // Debt is written only for an extra, since the reader refuses a Debt on a pledge row;
        // CentsText gives the dot form with two decimals.
        fields = {YearMonthText(change.Month), std::string(kindText(change.Kind)), CentsText(change.AmountCents),
                  change.Kind == ChangeKind::Extra ? change.DebtName : std::string()};
        text += CsvRecord(fields);
    }
    return text;
}

}  // namespace quenlow
