/*
 * Converts a debt's fields into the text the planner edits and shows, and reads typed text back
 * into a debt under the engine's rules. For the promotion and minimum-percent fields, readValue
 * first asks the engine's CheckDebtField, so the form gives the same reasons as the debts file,
 * and only then parses. All other fields are read by the engine's ReadDebtField. DebtWithField
 * runs its checks in order: the field's own reading, CheckDebtAmong against the plan's other
 * debts, then FirstMonthMinimumProblem. The first failure stops it and leaves its reason in
 * problem.
 */
#include "planner/debts/DebtRules.h"

#include "engine/NeverPaysOff.h"
#include "engine/YearMonthText.h"
#include "planner/results/PlanWords.h"
#include "toolkit/MoneyDisplay.h"

#include <QStringList>

namespace quenlow {

namespace {

// A floor reads best without cents when it has none: "$25", "$25.50".
QString floorText(std::int64_t cents)
{
    QString text = dollarsText(cents);
    // Only an exact ".00" ending is cut, so 2500 cents loses its cents while 2550 keeps them.
    if (text.endsWith(QLatin1String(".00")))
        text.chop(3);
    return text;
}

QString titleOf(DebtField field)
{
    return QString::fromUtf8(DebtFieldTitle(field));
}

// The engine's words first, so the form says what the debts file says; then the reading itself.
template<typename Value, typename Reader>
std::optional<Value> readValue(DebtField field, const QString& text, Reader read, const char* kind, QString& problem)
{
    const std::string typed = text.toStdString();
    // A non-empty message from the engine returns before the reader runs, so the engine's wording
    // wins over the generic one below.
    problem = QString::fromStdString(CheckDebtField(field, typed));
    if (!problem.isEmpty())
        return std::nullopt;
    std::optional<Value> value = read(typed);
    // The generic message joins the field's title, the trimmed text and what was expected, as in:
    // Promo APR "abc" is not a percentage.
    if (!value)
        problem = QStringLiteral("%1 \"%2\" is not %3").arg(titleOf(field), text.trimmed(), QString::fromLatin1(kind));
    return value;
}

}  // namespace

QString DebtFieldText(const Debt& debt, DebtField field)
{
    // Each field's edit text is blank where the debt's current state does not use it. The
    // promotion fields are blank without PromoUntil, the percent is blank under a Fixed rule, and
    // the fixed amount is blank under a percent rule.
    switch (field) {
    case DebtField::Name:
        return QString::fromStdString(debt.Name);
    case DebtField::Apr:
        return QString::fromStdString(PercentText(debt.AprHundredths));
    case DebtField::Note:
        return QString::fromStdString(debt.Note);
    case DebtField::PromoApr:
        return debt.PromoUntil ? QString::fromStdString(PercentText(debt.PromoAprHundredths)) : QString();
    case DebtField::PromoUntil:
        return debt.PromoUntil ? QString::fromStdString(YearMonthText(*debt.PromoUntil)) : QString();
    case DebtField::MinimumPercent:
        return debt.Minimum == MinimumRule::Fixed ? QString() : QString::fromStdString(PercentText(debt.MinimumPercentHundredths));
    case DebtField::MinimumFloor:
        // A floor of zero shows as blank, which ReadDebtField reads back as no floor.
        return debt.MinimumFloorCents > 0 ? QString::fromStdString(CentsText(debt.MinimumFloorCents)) : QString();
    case DebtField::MinimumPayment:
        return debt.Minimum == MinimumRule::Fixed ? QString::fromStdString(CentsText(debt.MinimumPaymentCents)) : QString();
    case DebtField::Balance:
    case DebtField::MonthlyPayment:
        return QString::fromStdString(CentsText(DebtAmountCents(debt, field)));
    case DebtField::MinimumRule:
    case DebtField::FixedPayment:
        // These two fall out of the switch to the empty string below.
        break;  // a choice and a check box, not text
    }
    return {};
}

QString DebtFieldDisplay(const Debt& debt, DebtField field)
{
    // Only APR, the two amounts and the minimum get their own display form; every other field
    // shows its edit text.
    switch (field) {
    case DebtField::Apr:
        return aprText(debt.AprHundredths);
    case DebtField::Balance:
    case DebtField::MonthlyPayment:
        return dollarsText(DebtAmountCents(debt, field));
    case DebtField::MinimumPayment:
        return MinimumWords(debt);
    default:
        return DebtFieldText(debt, field);
    }
}

QString MinimumWords(const Debt& debt)
{
    QString words;
    switch (debt.Minimum) {
    case MinimumRule::Fixed:
        // A fixed minimum is its amount alone; a floor is never added to it.
        return dollarsText(debt.MinimumPaymentCents);
    case MinimumRule::Percent:
        words = QStringLiteral("%1 of the balance").arg(aprText(debt.MinimumPercentHundredths));
        break;
    case MinimumRule::PercentPlusInterest:
        words = QStringLiteral("%1 + interest").arg(aprText(debt.MinimumPercentHundredths));
        break;
    }
    // A percent rule's floor is added only when above zero. For example, a 2500-cent floor appends
    // ", at least" followed by floorText's "$25".
    if (debt.MinimumFloorCents > 0)
        words += QStringLiteral(", at least %1").arg(floorText(debt.MinimumFloorCents));
    return words;
}

QString TermsWords(const Debt& debt)
{
    QStringList terms;
    if (debt.PromoUntil)
        terms << QStringLiteral("%1 until %2").arg(aprText(debt.PromoAprHundredths), MonthName(*debt.PromoUntil));
    if (debt.FixedPayment)
        terms << QStringLiteral("fixed");
    // With neither a promotion nor a fixed payment the list is empty and the join gives an empty
    // string.
    return terms.join(QStringLiteral(", "));
}

bool ReadDebtField(Debt& debt, DebtField field, const QString& text, QString& problem)
{
    const auto percent = [](const std::string& typed) { return ReadPercentHundredths(typed); };
    switch (field) {
    case DebtField::PromoApr:
        if (const auto value = readValue<std::int32_t>(field, text, percent, "a percentage", problem)) {
            debt.PromoAprHundredths = *value;
            return true;
        }
        return false;
    case DebtField::MinimumPercent:
        if (const auto value = readValue<std::int32_t>(field, text, percent, "a percentage", problem)) {
            debt.MinimumPercentHundredths = *value;
            return true;
        }
        return false;
    case DebtField::MinimumFloor:
        // Cleared first because the blank-floor branch returns true without passing through
        // readValue, which is what sets problem elsewhere.
        problem.clear();
        if (text.trimmed().isEmpty()) {
            debt.MinimumFloorCents = 0;
            return true;
        }
        if (const auto value = readValue<std::int64_t>(field, text, [](const std::string& typed) { return ReadAmountCents(typed); },
                "an amount", problem)) {
            debt.MinimumFloorCents = *value;
            return true;
        }
        return false;
    case DebtField::PromoUntil:
        if (const auto value = readValue<YearMonth>(field, text,
                [](const std::string& typed) { return ReadYearMonth(TrimBlanks(typed)); }, "a month written YYYY-MM, such as 2027-01", problem)) {
            debt.PromoUntil = *value;
            return true;
        }
        return false;
    default:
        // The engine's overload reports by returning its message; an empty one means the field was
        // read.
        problem = QString::fromStdString(ReadDebtField(debt, field, text.toStdString()));
        return problem.isEmpty();
    }
}

QString NeededFieldProblem(DebtField field)
{
    switch (field) {
    case DebtField::PromoApr:
    case DebtField::PromoUntil:
        return titleOf(field) + QStringLiteral(" is empty: a promotion needs its APR and the last month it applies in");
    case DebtField::MinimumPercent:
        return QStringLiteral("Minimum percent is empty: a percent minimum rule needs it");
    default:
        return titleOf(field) + QStringLiteral(" is empty");
    }
}

QString FirstMonthMinimumProblem(const Debt& debt, YearMonth start)
{
    if (debt.Minimum == MinimumRule::Fixed)
        return {};
    const std::int64_t minimum = FirstMonthMinimumCents(debt, start);
    // Equal amounts pass. A payment of 3000 cents against a first-month minimum of 3020 gives the
    // message.
    if (debt.MonthlyPaymentCents >= minimum)
        return {};
    return QStringLiteral("Monthly payment \"%1\" is less than the first month's minimum of %2")
        .arg(dollarsText(debt.MonthlyPaymentCents), dollarsText(minimum));
}

std::optional<Debt> DebtWithField(const std::vector<Debt>& debts, int row, YearMonth start, Debt debt, DebtField field,
    const QString& text, QString& problem)
{
    // debt is a copy taken by value, so whichever step fails, the caller's debt is left as it was.
    if (!ReadDebtField(debt, field, text, problem))
        return std::nullopt;
    // row tells CheckDebtAmong which entry of debts this one replaces; -1 means a new debt.
    if (const std::optional<DebtFault> fault = CheckDebtAmong(debts, row, debt)) {
        problem = QString::fromStdString(fault->Message);
        return std::nullopt;
    }
    // On success this also leaves problem empty, which callers read as no problem.
    problem = FirstMonthMinimumProblem(debt, start);
    if (!problem.isEmpty())
        return std::nullopt;
    return debt;
}

}  // namespace quenlow
