#include "planner/results/PlanWords.h"

#include "engine/YearMonthText.h"
#include "toolkit/MoneyDisplay.h"

#include <array>

namespace quenlow {
namespace {

QString money(std::int64_t cents)
{
    return dollarText(double(cents) / 100.0);
}

QString counted(int count, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

}  // namespace

QString MonthName(YearMonth month)
{
    // English whatever the user's locale: every other word of the program is English too.
    static constexpr std::array<const char*, 12> Names{"January", "February", "March",     "April",   "May",      "June",
                                                       "July",    "August",   "September", "October", "November", "December"};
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
    if (years == 0)
        return counted(rest, "month", "months");
    if (rest == 0)
        return counted(years, "year", "years");
    return counted(years, "year", "years") + QLatin1Char(' ') + counted(rest, "month", "months");
}

QString DebtFreeLine(YearMonth start, int months)
{
    return QStringLiteral("Debt free in %1, in %2").arg(MonthName(PlanMonthDate(start, months)), DurationText(months));
}

QString TotalsLine(std::int64_t interestCents, std::int64_t paidCents)
{
    return QStringLiteral("Total interest %1, total paid %2").arg(money(interestCents), money(paidCents));
}

QString SavingLine(const PlanOutcome& plan, const Baseline& baseline)
{
    if (!plan.PaysOff)
        return {};
    if (!baseline.PaysOff)
        return QStringLiteral("Paid each on its own at its own payment, the debts would never all be paid off.");
    const PlanSaving saving = SavingOf(plan, baseline);
    QString interest;
    if (saving.InterestCents > 0)
        interest = QStringLiteral("%1 less interest").arg(money(saving.InterestCents));
    else if (saving.InterestCents < 0)
        interest = QStringLiteral("%1 more interest").arg(money(-saving.InterestCents));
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

}  // namespace quenlow
