/*
 * Puts plan changes into words for the Changes list and checks what the change form holds, giving
 * a ChangeFault that names the part at fault and carries the message. ReadChangeAmount parses
 * typed text and applies the range rule; CheckChange applies the same rule to a stored amount and
 * then the month rule for pledges. Both share amountProblem, so a typed amount and a stored one
 * are refused with the same words.
 */
#include "planner/changes/ChangeWords.h"

#include "engine/DebtFields.h"
#include "engine/YearMonthText.h"
#include "planner/results/PlanWords.h"
#include "toolkit/MoneyDisplay.h"

#include <algorithm>

namespace quenlow {

namespace {

// Typed text quoted in a message, cut short when long (40 characters, as the debt form's).
QString quoted(const QString& text)
{
    constexpr qsizetype Longest = 40;
    // A 40-character text is quoted whole; a 45-character one shows its first 40 characters and
    // "...".
    return text.size() <= Longest ? QStringLiteral("\"%1\"").arg(text) : QStringLiteral("\"%1...\"").arg(text.left(Longest));
}

// An extra must be above zero and a pledge may be zero, and both stop at MaxMonthlyCents: an extra
// of 0 is refused, a pledge of 0 is taken. An empty result means the amount is in range.
QString amountProblem(ChangeKind kind, std::int64_t cents, const QString& shown)
{
    const QString limit = dollarsText(MaxMonthlyCents);
    if (kind == ChangeKind::Extra && (cents <= 0 || cents > MaxMonthlyCents))
        return QStringLiteral("Amount %1 is out of range: more than $0.00, at most %2").arg(quoted(shown), limit);
    if (kind == ChangeKind::Pledge && (cents < 0 || cents > MaxMonthlyCents))
        return QStringLiteral("Amount %1 is out of range: $0.00 to %2").arg(quoted(shown), limit);
    return {};
}

}  // namespace

QString ChangeAmountText(std::int64_t cents)
{
    QString text = dollarsText(cents);
    // Cents are cut only when both tests hold, so a whole-dollar amount loses ".00" and an amount
    // such as 25050 keeps its cents.
    if (cents % 100 == 0 && text.endsWith(QLatin1String(".00")))
        text.chop(3);
    return text;
}

QString ChangeText(const PlanChange& change, std::span<const Debt> debts)
{
    const QString month = MonthName(change.Month);
    const QString amount = ChangeAmountText(change.AmountCents);
    if (change.Kind == ChangeKind::Pledge)
        return QStringLiteral("From %1: pledge %2 a month").arg(month, amount);
    // The name must match a debt's exactly, as std::string equality compares it, letter case
    // included.
    const bool aimed = !change.DebtName.empty()
        && std::any_of(debts.begin(), debts.end(), [&](const Debt& debt) { return debt.Name == change.DebtName; });
    if (!aimed)
        return QStringLiteral("%1: %2 extra").arg(month, amount);
    return QStringLiteral("%1: %2 extra to %3").arg(month, amount, QString::fromStdString(change.DebtName));
}

QString ChangesNothingText(const PlanChange& change, YearMonth start)
{
    const int month = PlanMonthOf(start, change.Month);
    // PlanMonthOf numbers the start month as 1, so 0 or less lies before the plan.
    if (month <= 0)
        return QStringLiteral(" (before the plan starts: changes nothing)");
    if (month == 1 && change.Kind == ChangeKind::Pledge)
        return QStringLiteral(" (in the start month: changes nothing)");
    // Anything not before the plan and not a pledge in the start month is taken as lying after the
    // plan's end; the shown callers ask only about changes already marked as changing nothing.
    return QStringLiteral(" (after the plan ends: changes nothing)");
}

std::optional<ChangeFault> ReadChangeAmount(ChangeKind kind, const QString& text, std::int64_t& cents)
{
    // The trimmed text is both parsed and quoted, so spaces typed around the amount never show in
    // the message.
    const QString trimmed = text.trimmed();
    const std::optional<std::int64_t> read = ReadAmountCents(trimmed.toStdString());
    if (!read)
        return ChangeFault { ChangePart::Amount, QStringLiteral("Amount %1 is not an amount").arg(quoted(trimmed)) };
    if (QString problem = amountProblem(kind, *read, trimmed); !problem.isEmpty())
        return ChangeFault { ChangePart::Amount, problem };
    // `cents` is written only when the amount passes; on a fault it keeps what it held.
    cents = *read;
    return std::nullopt;
}

std::optional<ChangeFault> CheckChange(const PlanChange& change, YearMonth start)
{
    // The stored amount is quoted as CentsText writes it, the same form the dialog fills its box
    // with.
    if (QString problem = amountProblem(change.Kind, change.AmountCents, QString::fromStdString(CentsText(change.AmountCents)));
        !problem.isEmpty())
        return ChangeFault { ChangePart::Amount, problem };
    // The plan's own pledge money is the start month's; a change to it comes after.
    if (change.Kind == ChangeKind::Pledge && PlanMonthOf(start, change.Month) <= 1)
        return ChangeFault { ChangePart::Month,
            QStringLiteral("Month %1 is out of range: a pledge change comes after the start month, %2; "
                           "the pledge money above is the start month's")
                .arg(quoted(MonthName(change.Month)), MonthName(start)) };
    return std::nullopt;
}

}  // namespace quenlow
