// The debts file read through libcsv's parser and written through its field writer.
#include "engine/DebtsCsv.h"

#include "engine/YearMonthText.h"

#include <algorithm>
#include <array>
#include <map>

namespace quenlow {
namespace {

// Every field a file may hold, in column order; the DebtField numbers are these places.
constexpr std::array<DebtField, DebtFieldCount> Columns{
    DebtField::Name,       DebtField::Apr,         DebtField::Balance,      DebtField::MonthlyPayment,
    DebtField::MinimumPayment, DebtField::Note,    DebtField::PromoApr,     DebtField::PromoUntil,
    DebtField::MinimumRule, DebtField::MinimumPercent, DebtField::MinimumFloor, DebtField::FixedPayment};

// The order a row's cells are read in: the rule before the minimum payment, whose blank means
// the monthly payment under the fixed rule and nothing under a percent rule.
constexpr std::array<DebtField, DebtFieldCount> ReadOrder{
    DebtField::Name,        DebtField::Apr,        DebtField::Balance,        DebtField::MonthlyPayment,
    DebtField::MinimumRule, DebtField::MinimumPayment, DebtField::Note,       DebtField::PromoApr,
    DebtField::PromoUntil,  DebtField::MinimumPercent, DebtField::MinimumFloor, DebtField::FixedPayment};

bool isRequired(DebtField field)
{
    return field == DebtField::Name || field == DebtField::Apr || field == DebtField::Balance
        || field == DebtField::MonthlyPayment;
}

// Amounts and rates: the fields whose decimal mark a semicolon file writes as a comma.
bool isNumber(DebtField field)
{
    switch (field) {
    case DebtField::Apr:
    case DebtField::Balance:
    case DebtField::MonthlyPayment:
    case DebtField::MinimumPayment:
    case DebtField::PromoApr:
    case DebtField::MinimumPercent:
    case DebtField::MinimumFloor:
        return true;
    default:
        return false;
    }
}

// Column titles as spreadsheets, budgeting templates and banks' exports write them, in the form
// titleKey() brings a title to. A title not here is a column of the user's own (a due date, an
// account number) and is not used.
struct TitleOfField {
    std::string_view Title;
    DebtField Field;
};

constexpr TitleOfField KnownTitles[] = {
    {"name", DebtField::Name},
    {"creditor", DebtField::Name},
    {"creditor name", DebtField::Name},
    {"debt", DebtField::Name},
    {"debt name", DebtField::Name},
    {"account", DebtField::Name},
    {"account name", DebtField::Name},
    {"card", DebtField::Name},
    {"card name", DebtField::Name},
    {"lender", DebtField::Name},
    {"loan", DebtField::Name},
    {"apr", DebtField::Apr},
    {"interest rate", DebtField::Apr},
    {"rate", DebtField::Apr},
    {"annual rate", DebtField::Apr},
    {"annual percentage rate", DebtField::Apr},
    {"purchase apr", DebtField::Apr},
    {"balance", DebtField::Balance},
    {"current balance", DebtField::Balance},
    {"statement balance", DebtField::Balance},
    {"outstanding balance", DebtField::Balance},
    {"remaining balance", DebtField::Balance},
    {"balance owed", DebtField::Balance},
    {"amount owed", DebtField::Balance},
    {"owed", DebtField::Balance},
    {"total owed", DebtField::Balance},
    {"principal", DebtField::Balance},
    {"monthly payment", DebtField::MonthlyPayment},
    {"payment", DebtField::MonthlyPayment},
    {"monthly", DebtField::MonthlyPayment},
    {"monthly pmt", DebtField::MonthlyPayment},
    {"payment amount", DebtField::MonthlyPayment},
    {"current payment", DebtField::MonthlyPayment},
    {"minimum payment", DebtField::MinimumPayment},
    {"minimum", DebtField::MinimumPayment},
    {"min payment", DebtField::MinimumPayment},
    {"min pmt", DebtField::MinimumPayment},
    {"min", DebtField::MinimumPayment},
    {"minimum due", DebtField::MinimumPayment},
    {"minimum payment due", DebtField::MinimumPayment},
    {"minimum amount due", DebtField::MinimumPayment},
    {"min due", DebtField::MinimumPayment},
    {"note", DebtField::Note},
    {"notes", DebtField::Note},
    {"comment", DebtField::Note},
    {"comments", DebtField::Note},
    {"memo", DebtField::Note},
    {"promo apr", DebtField::PromoApr},
    {"promotional apr", DebtField::PromoApr},
    {"promo rate", DebtField::PromoApr},
    {"promotional rate", DebtField::PromoApr},
    {"intro apr", DebtField::PromoApr},
    {"introductory apr", DebtField::PromoApr},
    {"promo until", DebtField::PromoUntil},
    {"promo ends", DebtField::PromoUntil},
    {"promo end", DebtField::PromoUntil},
    {"promo end date", DebtField::PromoUntil},
    {"promotional apr until", DebtField::PromoUntil},
    {"intro apr until", DebtField::PromoUntil},
    {"intro apr ends", DebtField::PromoUntil},
    {"minimum rule", DebtField::MinimumRule},
    {"min rule", DebtField::MinimumRule},
    {"minimum type", DebtField::MinimumRule},
    {"minimum percent", DebtField::MinimumPercent},
    {"minimum percentage", DebtField::MinimumPercent},
    {"min percent", DebtField::MinimumPercent},
    {"minimum pct", DebtField::MinimumPercent},
    {"min pct", DebtField::MinimumPercent},
    {"minimum floor", DebtField::MinimumFloor},
    {"min floor", DebtField::MinimumFloor},
    {"minimum at least", DebtField::MinimumFloor},
    {"fixed payment", DebtField::FixedPayment},
    {"fixed pmt", DebtField::FixedPayment},
    {"installment", DebtField::FixedPayment},
};

bool isAsciiAlphanumeric(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A title as the table above writes it: lower case, the units in brackets left out ("APR (%)",
// "Balance [$]"), every run of other characters ("_", ". ", " - ", "%") one blank between words.
std::string titleKey(std::string_view title)
{
    std::string key;
    int brackets = 0;
    bool gap = false;
    for (char c : title) {
        if (c == '(' || c == '[') {
            ++brackets;
        } else if ((c == ')' || c == ']') && brackets > 0) {
            --brackets;
        } else if (brackets == 0 && isAsciiAlphanumeric(c)) {
            if (gap && !key.empty())
                key += ' ';
            key += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
            gap = false;
            continue;
        }
        gap = true;
    }
    return key;
}

// `title` is the field's title as the program writes it ("Monthly payment", "monthly_payment").
bool isOwnTitle(std::string_view title, DebtField field)
{
    return titleKey(title) == titleKey(DebtFieldTitle(field));
}

// Where each field's column sits in a row, or -1.
using ColumnPlaces = std::array<int, Columns.size()>;

ColumnPlaces placesOf(const DebtColumns& columns)
{
    ColumnPlaces places;
    places.fill(-1);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!columns[i])
            continue;
        int& place = places[static_cast<std::size_t>(*columns[i])];
        if (place < 0)
            place = static_cast<int>(i);
    }
    return places;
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

// A decimal-comma number in the decimal-point form DebtFields reads: the two marks trade places,
// so "1.543,68" is "1,543.68" and "19,8" is "19.8", and a misplaced group stays misplaced.
std::string withDecimalPoint(std::string_view text)
{
    std::string swapped(text);
    for (char& c : swapped)
        c = c == ',' ? '.' : c == '.' ? ',' : c;
    return swapped;
}

// Why `text` cannot be `field`, in the engine's words, quoting the value as the file writes it.
std::string cellProblem(DebtField field, std::string_view text, bool decimalComma)
{
    if (!decimalComma || !isNumber(field))
        return CheckDebtField(field, text);
    const std::string swapped = withDecimalPoint(text);
    std::string problem = CheckDebtField(field, swapped);
    // The message repeats the swapped value in quotes after the title, its first QuotedBytes
    // followed by "..." when it is longer: the marks go back to where the user put them, and the
    // message's own figures and dots stay as they are.
    constexpr std::size_t QuotedBytes = 40;
    const std::string lead = std::string(DebtFieldTitle(field)) + " \"";
    if (problem.starts_with(lead)) {
        const std::string_view shown = TrimBlanks(text);
        const std::string_view read = TrimBlanks(swapped);
        for (std::size_t i = 0; i < std::min(shown.size(), QuotedBytes) && lead.size() + i < problem.size()
             && problem[lead.size() + i] == read[i];
             ++i)
            problem[lead.size() + i] = shown[i];
    }
    return problem;
}

// The debt on `row`, or nothing after adding its problems.
std::optional<Debt> readDebt(const CsvRow& row, const ColumnPlaces& places, const DebtsCsvTable& table,
                             std::vector<CsvProblem>& problems)
{
    if (std::optional<CsvProblem> wide = RowWiderThanHeader(row, table)) {
        problems.push_back(std::move(*wide));
        return std::nullopt;
    }
    // Each cell by its field's rule, then the rules between the cells' texts (a blank is not a
    // 0), then the debt as a whole by the rule every debt keeps.
    std::vector<DebtFault> faults;
    std::array<bool, DebtFieldCount> bad{};
    Debt debt;
    DebtFieldTexts texts;
    for (DebtField field : ReadOrder) {
        const std::string_view text = cell(row, places, field);
        texts[static_cast<std::size_t>(field)] = text;
        std::string problem = cellProblem(field, text, table.DecimalComma);
        if (problem.empty()) {
            ReadDebtField(debt, field, isNumber(field) ? DecimalPointText(text, table.DecimalComma) : std::string(text));
        } else {
            faults.push_back({field, std::move(problem)});
            bad[static_cast<std::size_t>(field)] = true;
        }
    }
    for (DebtFault& fault : CheckFieldsTogether(texts))
        if (!bad[static_cast<std::size_t>(fault.Field)])
            faults.push_back(std::move(fault));
    if (!faults.empty()) {
        // In column order, as the user reads the line.
        std::stable_sort(faults.begin(), faults.end(), [](const DebtFault& a, const DebtFault& b) { return a.Field < b.Field; });
        for (DebtFault& fault : faults)
            problems.push_back({row.Line, std::move(fault.Message)});
        return std::nullopt;
    }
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

// The first line with anything on it but blanks and delimiters: the header, in every file
// worth reading.
std::string_view headerLine(std::string_view text)
{
    for (std::size_t from = 0; from < text.size();) {
        std::size_t to = text.find_first_of("\r\n", from);
        if (to == std::string_view::npos)
            to = text.size();
        const std::string_view line = text.substr(from, to - from);
        if (line.find_first_not_of(" \t,;") != std::string_view::npos)
            return line;
        from = to + 1;
    }
    return {};
}

// Semicolons when the header line has more of them than commas, outside quotes.
DebtsCsvForm formOf(std::string_view text)
{
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    for (char c : headerLine(text)) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
    }
    return semicolons > commas ? DebtsCsvForm::Semicolon : DebtsCsvForm::Comma;
}

const std::string EmptyFile =
    "The file is empty: it needs a header row with the columns Name, APR, Balance and Monthly payment";

}  // namespace

std::optional<CsvProblem> RowWiderThanHeader(const CsvRow& row, const DebtsCsvTable& table)
{
    // A row longer than the header most often holds a name with an unquoted delimiter, which
    // shifts every value after it: say so rather than complain about each shifted value.
    const std::size_t headerWidth = table.Header.Fields.size();
    for (std::size_t i = headerWidth; i < row.Fields.size(); ++i) {
        if (!TrimBlanks(row.Fields[i]).empty()) {
            const std::string mark = table.Form == DebtsCsvForm::Semicolon ? "semicolon" : "comma";
            return CsvProblem{row.Line, "The line has " + std::to_string(row.Fields.size()) + " fields but the header has "
                                            + std::to_string(headerWidth) + " (a value with a " + mark
                                            + " in it needs quotes around it)"};
        }
    }
    return std::nullopt;
}

std::string ColumnTitleKey(std::string_view title)
{
    return titleKey(title);
}

std::string DecimalPointText(std::string_view text, bool decimalComma)
{
    return decimalComma ? withDecimalPoint(text) : std::string(text);
}

DebtsCsvTable ReadDebtsCsvTable(std::string_view text)
{
    DebtsCsvTable table;
    table.Form = formOf(text);
    table.DecimalComma = table.Form == DebtsCsvForm::Semicolon;
    CsvReading reading = ReadCsv(text, table.Form == DebtsCsvForm::Semicolon ? ';' : ',');
    if (!reading.Error.empty())
        table.Fault = CsvProblem{reading.ErrorLine, capitalised(reading.Error)};
    for (CsvRow& row : reading.Rows) {
        if (isBlankRow(row))
            continue;
        if (table.Header.Line == 0)
            table.Header = std::move(row);
        else
            table.Rows.push_back(std::move(row));
    }
    return table;
}

std::optional<DebtField> DebtFieldOfTitle(std::string_view title)
{
    const std::string key = titleKey(title);
    for (const TitleOfField& known : KnownTitles)
        if (known.Title == key)
            return known.Field;
    return std::nullopt;
}

DebtColumns MatchDebtColumns(const CsvRow& header)
{
    // Each field in the first column titled as the program writes it, else in the first column
    // of another title for it: "Monthly payment" is taken over "Payment" wherever it stands.
    ColumnPlaces ownAt, otherAt;
    ownAt.fill(-1);
    otherAt.fill(-1);
    for (std::size_t i = 0; i < header.Fields.size(); ++i) {
        const std::optional<DebtField> field = DebtFieldOfTitle(header.Fields[i]);
        if (!field)
            continue;
        int& place = (isOwnTitle(header.Fields[i], *field) ? ownAt : otherAt)[static_cast<std::size_t>(*field)];
        if (place < 0)
            place = static_cast<int>(i);
    }
    DebtColumns columns(header.Fields.size());
    for (DebtField field : Columns) {
        const auto f = static_cast<std::size_t>(field);
        const int place = ownAt[f] >= 0 ? ownAt[f] : otherAt[f];
        if (place >= 0)
            columns[static_cast<std::size_t>(place)] = field;
    }
    return columns;
}

DebtsCsvResult ReadDebtRows(const DebtsCsvTable& table, const DebtColumns& columns)
{
    DebtsCsvResult result;
    auto& problems = result.Problems;
    if (table.Header.Line == 0) {
        problems.push_back(table.Fault.value_or(CsvProblem{1, EmptyFile}));
        return result;
    }
    const ColumnPlaces places = placesOf(columns);
    const auto title = [&](std::size_t place) {
        return place < table.Header.Fields.size() ? std::string(TrimBlanks(table.Header.Fields[place])) : std::string();
    };
    bool complete = true;
    for (DebtField field : Columns) {
        const int first = places[static_cast<std::size_t>(field)];
        for (std::size_t other = std::size_t(first) + 1; first >= 0 && other < columns.size(); ++other) {
            if (columns[other] != field)
                continue;
            problems.push_back({table.Header.Line, std::string(DebtFieldTitle(field)) + " is chosen for two columns, \""
                                                       + title(std::size_t(first)) + "\" and \"" + title(other) + '"'});
            complete = false;
        }
        if (isRequired(field) && first < 0) {
            problems.push_back({table.Header.Line, "The column \"" + std::string(DebtFieldTitle(field))
                                                       + "\" is missing (the header row needs Name, APR, Balance and Monthly payment)"});
            complete = false;
        }
    }
    if (complete) {
        std::map<std::string, int, std::less<>> nameLines;
        std::size_t debtRows = 0;
        for (const CsvRow& row : table.Rows) {
            if (++debtRows > MaxDebtsInPlan) {
                problems.push_back({row.Line, "More than " + std::to_string(MaxDebtsInPlan) + " debts: a plan holds at most "
                                                  + std::to_string(MaxDebtsInPlan)});
                break;
            }
            std::optional<Debt> debt = readDebt(row, places, table, problems);
            if (!debt)
                continue;
            const auto [seen, added] = nameLines.try_emplace(debt->Name, row.Line);
            if (!added) {
                problems.push_back({row.Line, "Name \"" + debt->Name + "\" is already used on line " + std::to_string(seen->second)});
                continue;
            }
            result.Debts.push_back(std::move(*debt));
            result.Lines.push_back(row.Line);
        }
    }
    if (table.Fault)
        problems.push_back(*table.Fault);
    return result;
}

DebtsCsvResult ReadDebtsCsv(std::string_view text)
{
    DebtsCsvTable table = ReadDebtsCsvTable(text);
    // Two columns that could each be a field: which one the user meant cannot be asked here. A
    // title the program writes itself outranks the others; two of those, or two others and none
    // of those, are a problem.
    const std::vector<std::string>& titles = table.Header.Fields;
    std::vector<std::optional<DebtField>> fields(titles.size());
    std::vector<bool> own(titles.size());
    std::array<bool, Columns.size()> hasOwn{};
    for (std::size_t i = 0; i < titles.size(); ++i) {
        fields[i] = DebtFieldOfTitle(titles[i]);
        own[i] = fields[i] && isOwnTitle(titles[i], *fields[i]);
        if (own[i])
            hasOwn[static_cast<std::size_t>(*fields[i])] = true;
    }
    std::vector<CsvProblem> twice;
    ColumnPlaces firstOwn, firstOther;
    firstOwn.fill(-1);
    firstOther.fill(-1);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        if (!fields[i])
            continue;
        const auto f = static_cast<std::size_t>(*fields[i]);
        const std::string title(DebtFieldTitle(*fields[i]));
        if (own[i]) {
            if (firstOwn[f] >= 0)
                twice.push_back({table.Header.Line, "The column \"" + title + "\" appears twice"});
            else
                firstOwn[f] = static_cast<int>(i);
        } else if (!hasOwn[f]) {
            if (firstOther[f] >= 0) {
                const std::string first(TrimBlanks(titles[std::size_t(firstOther[f])]));
                const std::string again(TrimBlanks(titles[i]));
                twice.push_back({table.Header.Line, titleKey(first) == titleKey(again)
                                                        ? "The column \"" + first + "\" appears twice"
                                                        : "The columns \"" + first + "\" and \"" + again + "\" both match \""
                                                              + title + '"'});
            } else
                firstOther[f] = static_cast<int>(i);
        }
    }
    if (!twice.empty())
        table.Rows.clear();  // the header's problems, and no row read against a header in doubt
    DebtsCsvResult result = ReadDebtRows(table, MatchDebtColumns(table.Header));
    result.Problems.insert(result.Problems.begin(), twice.begin(), twice.end());
    if (!result.Problems.empty()) {
        result.Debts.clear();
        result.Lines.clear();
    }
    return result;
}

std::string WriteDebtsCsv(std::span<const Debt> debts)
{
    // The first six columns always; the others only when a debt uses them, so a file of plain
    // cards stays as short as it always was.
    const auto any = [&](auto uses) { return std::any_of(debts.begin(), debts.end(), uses); };
    const bool promotions = any([](const Debt& debt) { return debt.PromoUntil.has_value(); });
    const bool percentRules = any([](const Debt& debt) { return debt.Minimum != MinimumRule::Fixed; });
    const bool fixedPayments = any([](const Debt& debt) { return debt.FixedPayment; });
    std::vector<DebtField> written;
    for (DebtField field : Columns) {
        const bool used = field <= DebtField::Note || ((field == DebtField::PromoApr || field == DebtField::PromoUntil) && promotions)
            || ((field == DebtField::MinimumRule || field == DebtField::MinimumPercent || field == DebtField::MinimumFloor)
                && percentRules)
            || (field == DebtField::FixedPayment && fixedPayments);
        if (used)
            written.push_back(field);
    }
    std::vector<std::string> fields;
    for (DebtField field : written)
        fields.emplace_back(DebtFieldTitle(field));
    std::string text = CsvRecord(fields);
    for (const Debt& debt : debts) {
        const bool fixedRule = debt.Minimum == MinimumRule::Fixed;
        fields.clear();
        for (DebtField field : written) {
            switch (field) {
            case DebtField::Name:
                fields.push_back(debt.Name);
                break;
            case DebtField::Apr:
                fields.push_back(PercentText(debt.AprHundredths));
                break;
            case DebtField::Balance:
                fields.push_back(CentsText(debt.BalanceCents));
                break;
            case DebtField::MonthlyPayment:
                fields.push_back(CentsText(debt.MonthlyPaymentCents));
                break;
            case DebtField::MinimumPayment:
                fields.push_back(fixedRule ? CentsText(debt.MinimumPaymentCents) : std::string());
                break;
            case DebtField::Note:
                fields.push_back(debt.Note);
                break;
            case DebtField::PromoApr:
                fields.push_back(debt.PromoUntil ? PercentText(debt.PromoAprHundredths) : std::string());
                break;
            case DebtField::PromoUntil:
                fields.push_back(debt.PromoUntil ? YearMonthText(*debt.PromoUntil) : std::string());
                break;
            case DebtField::MinimumRule:
                fields.emplace_back(MinimumRuleText(debt.Minimum));
                break;
            case DebtField::MinimumPercent:
                fields.push_back(fixedRule ? std::string() : PercentText(debt.MinimumPercentHundredths));
                break;
            case DebtField::MinimumFloor:
                fields.push_back(fixedRule ? std::string() : CentsText(debt.MinimumFloorCents));
                break;
            case DebtField::FixedPayment:
                fields.emplace_back(debt.FixedPayment ? "yes" : "no");
                break;
            }
        }
        text += CsvRecord(fields);
    }
    return text;
}

}  // namespace quenlow
