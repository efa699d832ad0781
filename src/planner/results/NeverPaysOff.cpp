/*
 * Explains a plan that never pays off. PaymentShortfalls finds the debts whose payment is no more
 * than their first month's interest. SuggestPledge searches with RunPlan for the smallest extra
 * whole-dollar pledge that does pay the plan off. The three line functions turn those results into
 * the sentences shown. Each candidate pledge is run through the planner in full, so the suggestion
 * matches what the plan itself would do.
 */
#include "planner/results/NeverPaysOff.h"

#include "engine/DebtFields.h"
#include "engine/PayoffRun.h"
#include "engine/Planner.h"
#include "planner/results/PlanWords.h"
#include "toolkit/MoneyDisplay.h"

#include <QStringList>

#include <cmath>

namespace quenlow {
namespace {

constexpr std::int64_t Dollar = 100;
// ShortfallLine names at most this many debts and only counts the rest.
constexpr int MostNamed = 5;

QString money(std::int64_t cents)
{
    // Takes cents and hands dollars to dollarText.
    return dollarText(double(cents) / 100.0);
}

std::int64_t paymentsCents(const DebtPlan& plan)
{
    std::int64_t sum = 0;
    for (const Debt& debt : plan.Debts)
        sum += debt.MonthlyPaymentCents;
    return sum;
}

}  // namespace

std::vector<PaymentShortfall> PaymentShortfalls(std::span<const Debt> debts)
{
    std::vector<PaymentShortfall> shortfalls;
    for (std::size_t i = 0; i < debts.size(); ++i) {
        const Debt& debt = debts[i];
        // The planner's own first month: the payoff run's rate and rounding on the balance.
        const double interest = MonthInterest(double(debt.BalanceCents) / 100.0,
                                              MonthlyRateFor(double(debt.AprHundredths) / 100.0));
        const std::int64_t interestCents = std::llround(interest * 100.0);
        // A payment exactly equal to the rounded interest is listed too, since the comparison is
        // <=.
        if (debt.MonthlyPaymentCents <= interestCents)
            shortfalls.push_back({i, debt.MonthlyPaymentCents, interestCents});
    }
    return shortfalls;
}

PledgeSuggestion SuggestPledge(const DebtPlan& plan)
{
    // The order is fixed once: the debts in plan order under Custom run exactly as the plan does,
    // without working out Quick elimination's order again for every candidate.
    DebtPlan ordered = plan;
    ordered.Debts.clear();
    for (std::size_t i : PlanOrder(plan.Debts, plan.Strategy))
        ordered.Debts.push_back(plan.Debts[i]);
    ordered.Strategy = PlanStrategy::Custom;

    // Integer division drops part dollars: with 1050 cents of room, at most 10 dollars are tried.
    // A room of zero or less makes the first pass return not found.
    const std::int64_t room = (MaxMonthlyCents - plan.PledgeCents) / Dollar;  // whole dollars left
    const auto run = [&](std::int64_t dollars) {
        ordered.PledgeCents = plan.PledgeCents + dollars * Dollar;
        return RunPlan(ordered, KeepSchedule::No);
    };
    // Double until it pays off, then halve the gap: `low` never pays off, `high` does.
    std::int64_t low = 0;
    std::int64_t high = 1;
    PlanOutcome found;
    for (;;) {
        // Trace with a room of 1000 where 13 dollars is the least that pays off: 1, 2, 4 and 8
        // fail and 16 pays; then 12 fails, 14 and 13 pay, and 13 is returned after eight runs.
        high = std::min(high, room);
        if (high <= low)
            return {};
        found = run(high);
        if (found.PaysOff)
            break;
        // The largest pledge allowed was tried and failed, so nothing within MaxMonthlyCents pays
        // the plan off.
        if (high == room)
            return {};
        low = high;
        high *= 2;
    }
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        PlanOutcome tried = run(middle);
        if (tried.PaysOff) {
            high = middle;
            // found always holds the run of the current high, so the Months returned go with the
            // pledge returned.
            found = std::move(tried);
        } else {
            low = middle;
        }
    }
    // ExtraCents and PledgeCents differ by exactly the plan's current pledge.
    return {true, high * Dollar, plan.PledgeCents + high * Dollar, found.Months};
}

QString NeverPaysOffLine()
{
    return QStringLiteral("This plan never pays off: the payments do not keep up with the interest.");
}

QString ShortfallLine(const DebtPlan& plan, const std::vector<PaymentShortfall>& shortfalls)
{
    // No single debt falls short, so it is the sum of all monthly payments plus the pledge that
    // does not keep up.
    if (shortfalls.empty())
        return QStringLiteral("The monthly budget of %1 does not keep up with the interest.")
            .arg(money(paymentsCents(plan) + plan.PledgeCents));
    QStringList named;
    for (const PaymentShortfall& shortfall : shortfalls) {
        if (named.size() == MostNamed)
            break;
        named << QStringLiteral("%1, %2 a month against %3 of interest")
                     .arg(QString::fromStdString(plan.Debts[shortfall.ListIndex].Name), money(shortfall.PaymentCents),
                          money(shortfall.InterestCents));
    }
    QString text = shortfalls.size() == 1 ? QStringLiteral("Monthly payment that does not cover its interest: ")
                                          : QStringLiteral("Monthly payments that do not cover their interest: ");
    text += named.join(QStringLiteral("; "));
    // With 8 shortfalls, five are named and "; and 3 more" follows.
    if (shortfalls.size() > std::size_t(MostNamed))
        text += QStringLiteral("; and %1 more").arg(shortfalls.size() - std::size_t(MostNamed));
    return text + QLatin1Char('.');
}

QString SuggestionLine(const DebtPlan& plan, const PledgeSuggestion& suggestion)
{
    // The figure is everything still allowed above the current pledge, in cents, not cut to whole
    // dollars as the search was.
    if (!suggestion.Found)
        return QStringLiteral("Even %1 more a month would not pay it off.").arg(money(MaxMonthlyCents - plan.PledgeCents));
    // The total is every debt's monthly payment plus the suggested pledge. The debt-free line has
    // its first character replaced by 'd' so that it reads on after the colon.
    return QStringLiteral("Paying %1 a month in all, %2 more than now, would pay it off: %3.")
        .arg(money(paymentsCents(plan) + suggestion.PledgeCents), money(suggestion.ExtraCents),
             DebtFreeLine(plan.Start, suggestion.Months).replace(0, 1, QLatin1Char('d')));
}

}  // namespace quenlow
