/*
 * Puts a plan's figures into English sentences with plain, stateless functions. MonthName and
 * DurationText are the pieces the longer lines are built from; SavingLine and MinimumsOnlyLine
 * compare an outcome with a baseline through SavingOf and word its signs as gains or losses;
 * ShortfallLine and SuggestionLine explain a plan that never pays off. HeadlineOf picks which
 * three lines a plan's head gets, depending on whether its outcome pays off.
 */
#include "planner/results/PlanWords.h"

#include "engine/DebtFields.h"
#include "engine/YearMonthText.h"
#include "toolkit/MoneyDisplay.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace quenlow {
namespace {

// The most shortfalls ShortfallLine names one by one; the rest are only counted.
constexpr std::size_t MostNamed = 5;

// An amount as the user would say it: "$1,200", or "$250.50" with its cents.
QString amountWords(std::int64_t cents)
{
    const QString text = dollarsText(cents);
    // Whole amounts drop their last three characters, the ".00": 120000 cents gives "$1,200.00",
    // then "$1,200".
    return cents % 100 == 0 ? text.chopped(3) : text;
}

QString counted(int count, const char* one, const char* many)
{
    // Singular only for exactly 1, so 0 reads "0 months".
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

}  // namespace

QString MonthName(YearMonth month)
{
    // English whatever the user's locale: every other word of the program is English too.
    static constexpr std::array<const char*, 12> Names{"January", "February", "March",     "April",   "May",      "June",
                                                       "July",    "August",   "September", "October", "November", "December"};
    // Month is expected to be 1 to 12, since it indexes the table as Month - 1.
    return QStringLiteral("%1 %2").arg(QLatin1String(Names[std::size_t(month.Month - 1)])).arg(month.Year);
}

QString PlanMonthName(YearMonth start, int month)
{
    return MonthName(PlanMonthDate(start, month));
}

QString DurationText(int months)
{
    const int years = months / 12;
    const int rest = months % 12;
    // This branch also catches 0 months, which keeps "0 months" instead of an empty string.
    if (years == 0)
        return counted(rest, "month", "months");
    if (rest == 0)
        return counted(years, "year", "years");
    return counted(years, "year", "years") + QLatin1Char(' ') + counted(rest, "month", "months");
}

QString DebtFreeLine(YearMonth start, int months)
{
    // The same count both dates the line, through PlanMonthDate, and measures it.
    return QStringLiteral("Debt free in %1, in %2").arg(MonthName(PlanMonthDate(start, months)), DurationText(months));
}

QString TotalsLine(std::int64_t interestCents, std::int64_t paidCents)
{
    return QStringLiteral("Total interest %1, total paid %2").arg(dollarsText(interestCents), dollarsText(paidCents));
}

QString SavingLine(const PlanOutcome& plan, const Baseline& baseline)
{
    // Empty because a plan that never pays off has no finish to compare.
    if (!plan.PaysOff)
        return {};
    if (!baseline.PaysOff)
        return QStringLiteral("Paid each on its own at its own payment, the debts would never all be paid off.");
    // A positive InterestCents is worded as less interest and a positive Months as sooner;
    // negatives flip the word and the sign.
    const PlanSaving saving = SavingOf(plan, baseline);
    QString interest;
    if (saving.InterestCents > 0)
        interest = QStringLiteral("%1 less interest").arg(dollarsText(saving.InterestCents));
    else if (saving.InterestCents < 0)
        interest = QStringLiteral("%1 more interest").arg(dollarsText(-saving.InterestCents));
    else
        interest = QStringLiteral("the same interest");
    QString time;
    if (saving.Months > 0)
        time = QStringLiteral("debt free %1 sooner").arg(DurationText(saving.Months));
    else if (saving.Months < 0)
        time = QStringLiteral("debt free %1 later").arg(DurationText(-saving.Months));
    else
        time = QStringLiteral("debt free in the same month");
    return QStringLiteral("Against paying each debt on its own: %1, %2.").arg(interest, time);
}

QString MinimumsOnlyLine(YearMonth start, const PlanOutcome& plan, const Baseline& minimums)
{
    const QString lead = QStringLiteral("Paying only the minimums: ");
    // When the minimums never finish there are no figures to set against the plan, only whether
    // the plan finishes.
    if (!minimums.PaysOff)
        return lead + (plan.PaysOff ? QStringLiteral("never paid off; this plan pays it all off in %1").arg(DurationText(plan.Months))
                                    : QStringLiteral("never paid off"));
    const QString alone = QStringLiteral("debt free in %1, %2 interest")
                              .arg(MonthName(PlanMonthDate(start, minimums.Months)), dollarsText(minimums.TotalInterestCents));
    // A plan that never pays off gets the minimums' own figures and no verdict.
    if (!plan.PaysOff)
        return lead + alone;
    const PlanSaving saving = SavingOf(plan, minimums);
    // Gains and losses are gathered apart so mixed results read like "saves $500.00 but takes 3
    // months longer"; when both are empty the verdict is "saves nothing".
    QStringList gains, losses;
    if (saving.InterestCents > 0)
        gains << dollarsText(saving.InterestCents);
    if (saving.Months > 0)
        gains << DurationText(saving.Months);
    if (saving.InterestCents < 0)
        losses << QStringLiteral("costs %1 more interest").arg(dollarsText(-saving.InterestCents));
    if (saving.Months < 0)
        losses << QStringLiteral("takes %1 longer").arg(DurationText(-saving.Months));
    QString verdict;
    if (!gains.isEmpty())
        verdict = QStringLiteral("saves ") + gains.join(QStringLiteral(" and "));
    if (!losses.isEmpty())
        verdict += (gains.isEmpty() ? QString() : QStringLiteral(" but ")) + losses.join(QStringLiteral(" and "));
    if (verdict.isEmpty())
        verdict = QStringLiteral("saves nothing");
    return lead + alone + QStringLiteral("; this plan ") + verdict;
}

QString ChangeWords(const PlanChange& change, const DebtPlan& plan)
{
    // Only Pledge kinds set the pledge; every other kind is worded as an extra payment.
    if (change.Kind == ChangeKind::Pledge)
        return QStringLiteral("pledge money becomes %1 a month").arg(amountWords(change.AmountCents));
    const QString extra = QStringLiteral("%1 extra").arg(amountWords(change.AmountCents));
    // The debt is named only if the change names one and the plan still has a debt with exactly
    // that name.
    const bool aimed = !change.DebtName.empty()
        && std::any_of(plan.Debts.begin(), plan.Debts.end(), [&](const Debt& debt) { return debt.Name == change.DebtName; });
    return aimed ? extra + QStringLiteral(" to ") + QString::fromStdString(change.DebtName) : extra;
}

QString ChangeLine(const PlanChange& change, const DebtPlan& plan)
{
    return MonthName(change.Month) + QStringLiteral(": ") + ChangeWords(change, plan);
}

QString PromoEndWords(const Debt& debt)
{
    // The literal percent sign after %2 is kept, since it is not followed by a digit.
    return QStringLiteral("%1's %2% ends")
        .arg(QString::fromStdString(debt.Name), QString::fromStdString(PercentText(debt.PromoAprHundredths)));
}

QString NeverPaysOffLine()
{
    return QStringLiteral("This plan never pays off: the payments do not keep up with the interest.");
}

QString ShortfallLine(const DebtPlan& plan, const std::vector<PaymentShortfall>& shortfalls)
{
    // No single debt falls short, so the whole budget is named: every debt's monthly payment plus
    // the pledge.
    if (shortfalls.empty())
        return QStringLiteral("The monthly budget of %1 does not keep up with the interest.")
            .arg(dollarsText(MonthlyPaymentsCents(plan.Debts) + plan.PledgeCents));
    QStringList named;
    for (std::size_t i = 0; i < shortfalls.size() && i < MostNamed; ++i) {
        const PaymentShortfall& shortfall = shortfalls[i];
        named << QStringLiteral("%1, %2 a month against %3 of interest")
                     .arg(QString::fromStdString(plan.Debts[shortfall.ListIndex].Name), dollarsText(shortfall.PaymentCents),
                          dollarsText(shortfall.InterestCents));
    }
    // Singular or plural follows the full count of shortfalls, not the number named.
    QString text = shortfalls.size() == 1 ? QStringLiteral("Monthly payment that does not cover its interest: ")
                                          : QStringLiteral("Monthly payments that do not cover their interest: ");
    text += named.join(QStringLiteral("; "));
    // Eight shortfalls: five are named, then "and 3 more".
    if (shortfalls.size() > MostNamed)
        text += QStringLiteral("; and %1 more").arg(shortfalls.size() - MostNamed);
    return text + QLatin1Char('.');
}

QString SuggestionLine(const DebtPlan& plan, const PledgeSuggestion& suggestion)
{
    if (!suggestion.Found)
        return QStringLiteral("Even %1 more a month would not pay it off.").arg(dollarsText(MaxMonthlyCents - plan.PledgeCents));
    return QStringLiteral("Paying %1 a month in all, %2 more than now, would pay it off: %3.")
        .arg(dollarsText(MonthlyPaymentsCents(plan.Debts) + suggestion.PledgeCents), dollarsText(suggestion.ExtraCents),
             DebtFreeLine(plan.Start, suggestion.Months).replace(0, 1, QLatin1Char('d')));
}

PlanHeadline HeadlineOf(const DebtPlan& plan, const PlanOutcome& outcome, const Baseline& baseline,
                        const std::vector<PaymentShortfall>& shortfalls, const PledgeSuggestion& suggestion)
{
    // Both branches fill only three fields, so MinimumsOnly stays empty here.
    if (!outcome.PaysOff)
        return {NeverPaysOffLine(), ShortfallLine(plan, shortfalls), SuggestionLine(plan, suggestion)};
    return {DebtFreeLine(plan.Start, outcome.Months), TotalsLine(outcome.TotalInterestCents, outcome.TotalPaidCents),
            SavingLine(outcome, baseline)};
}

}  // namespace quenlow
