// The debts file read through libcsv's parser and written through its field writer.
#include "engine/DebtsCsv.h"

#include <algorithm>
#include <array>
#include <map>

namespace quenlow {
namespace {

constexpr std::array<DebtField, 6> Columns{DebtField::Name, DebtField::Apr, DebtField::Balance,
                                           DebtField::MonthlyPayment, DebtField::MinimumPayment, DebtField::Note};

bool isRequired(DebtField field)
{
    return field != DebtField::MinimumPayment && field != DebtField::Note;
}

bool isNumber(DebtField field)
{
    return field != DebtField::Name && field != DebtField::Note;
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

std::string numberText(std::string_view text, bool decimalComma)
{
    return decimalComma ? withDecimalPoint(text) : std::string(text);
}

// The debt on `row`, or nothing after adding its problems.
std::optional<Debt> readDebt(const CsvRow& row, const ColumnPlaces& places, const DebtsCsvTable& table,
                             std::vector<CsvProblem>& problems)
{
    // A row longer than the header most often holds a name with an unquoted delimiter, which
    // shifts every value after it: say so rather than complain about each shifted value.
    const std::size_t headerWidth = table.Header.Fields.size();
    for (std::size_t i = headerWidth; i < row.Fields.size(); ++i) {
        if (!TrimBlanks(row.Fields[i]).empty()) {
            const std::string mark = table.Form == DebtsCsvForm::Semicolon ? "semicolon" : "comma";
            problems.push_back({row.Line, "The line has " + std::to_string(row.Fields.size()) + " fields but the header has "
                                              + std::to_string(headerWidth) + " (a value with a " + mark
                                              + " in it needs quotes around it)"});
            return std::nullopt;
        }
    }
    bool good = true;
    for (DebtField field : Columns) {
        const std::string problem = cellProblem(field, cell(row, places, field), table.DecimalComma);
        if (!problem.empty()) {
            problems.push_back({row.Line, problem});
            good = false;
        }
    }
    if (!good)
        return std::nullopt;
    const auto number = [&](DebtField field) { return numberText(cell(row, places, field), table.DecimalComma); };
    Debt debt;
    debt.Name = std::string(cell(row, places, DebtField::Name));
    debt.AprHundredths = *ReadPercentHundredths(number(DebtField::Apr));
    debt.BalanceCents = *ReadAmountCents(number(DebtField::Balance));
    debt.MonthlyPaymentCents = *ReadAmountCents(number(DebtField::MonthlyPayment));
    const std::string minimum = number(DebtField::MinimumPayment);
    debt.MinimumPaymentCents = TrimBlanks(minimum).empty() ? debt.MonthlyPaymentCents : *ReadAmountCents(minimum);
    debt.Note = std::string(cell(row, places, DebtField::Note));
    const std::string problem = CheckMinimumPayment(debt.MinimumPaymentCents, debt.MonthlyPaymentCents);
    if (!problem.empty()) {
        problems.push_back({row.Line, problem});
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
