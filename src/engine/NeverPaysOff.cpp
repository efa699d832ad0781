// Shortfalls of monthly payments against interest, and the pledge that pays a plan off.
#include "engine/NeverPaysOff.h"

#include "engine/DebtFields.h"
#include "engine/DebtTerms.h"
#include "engine/MoneyText.h"
#include "engine/PayoffRun.h"
#include "engine/Planner.h"

#include <algorithm>
#include <cmath>

namespace quenlow {
namespace {

constexpr std::int64_t Dollar = 100;

}  // namespace

std::int64_t FirstMonthInterestCents(const Debt& debt, YearMonth start)
{
    // The planner's own first month: the payoff run's rounding on the balance at the month's
    // rate (the promotional one while a promotion lasts).
    const double interest = MonthInterest(static_cast<double>(debt.BalanceCents) / 100.0, TermsOf(debt, start).RateIn(1));
    return std::llround(interest * 100.0);
}

std::int64_t FirstMonthMinimumCents(const Debt& debt, YearMonth start)
{
    const DebtTerms terms = TermsOf(debt, start);
    const double balance = static_cast<double>(debt.BalanceCents) / 100.0;
    const double interest = MonthInterest(balance, terms.RateIn(1));
    const double owed = balance + interest;
    return std::llround(std::min(terms.MinimumOn(owed, interest), owed) * 100.0);
}

bool PaymentFallsShort(const Debt& debt, YearMonth start)
{
    return debt.MonthlyPaymentCents <= FirstMonthInterestCents(debt, start);
}

std::string PaymentWarning(const Debt& debt, YearMonth start)
{
    const std::int64_t interest = FirstMonthInterestCents(debt, start);
    if (debt.MonthlyPaymentCents > interest)
        return {};
    const std::string against = debt.MonthlyPaymentCents < interest ? " a month is less than this debt's first month's interest of "
                                                                    : " a month only just pays this debt's first month's interest of ";
    return DollarsText(debt.MonthlyPaymentCents) + against + DollarsText(interest) + "; it will never be paid off on its own";
}

std::vector<PaymentShortfall> PaymentShortfalls(std::span<const Debt> debts, YearMonth start)
{
    std::vector<PaymentShortfall> shortfalls;
    for (std::size_t i = 0; i < debts.size(); ++i)
        if (PaymentFallsShort(debts[i], start))
            shortfalls.push_back({i, debts[i].MonthlyPaymentCents, FirstMonthInterestCents(debts[i], start)});
    return shortfalls;
}

std::int64_t MonthlyPaymentsCents(std::span<const Debt> debts)
{
    std::int64_t sum = 0;
    for (const Debt& debt : debts)
        sum += debt.MonthlyPaymentCents;
    return sum;
}

PledgeSuggestion SuggestPledge(const DebtPlan& plan)
{
    // The order is fixed once: the debts in plan order under Custom run exactly as the plan does,
    // without working out Quick elimination's order again for every candidate.
    DebtPlan ordered = plan;
    ordered.Debts.clear();
    for (std::size_t i : PlanOrder(plan.Debts, plan.Strategy, plan.Start))
        ordered.Debts.push_back(plan.Debts[i]);
    ordered.Strategy = PlanStrategy::Custom;

    // The extra joins the pledge of every month: the starting one and each one a change sets.
    std::int64_t largestPledge = plan.PledgeCents;
    for (const PlanChange& change : plan.Changes)
        if (change.Kind == ChangeKind::Pledge)
            largestPledge = std::max(largestPledge, change.AmountCents);
    const std::int64_t room = (MaxMonthlyCents - largestPledge) / Dollar;  // whole dollars left
    const auto run = [&](std::int64_t dollars) {
        ordered.PledgeCents = plan.PledgeCents + dollars * Dollar;
        for (std::size_t i = 0; i < plan.Changes.size(); ++i)
            if (plan.Changes[i].Kind == ChangeKind::Pledge)
                ordered.Changes[i].AmountCents = plan.Changes[i].AmountCents + dollars * Dollar;
        return RunPlan(ordered, KeepSchedule::No);
    };
    // Double until it pays off, then halve the gap: `low` never pays off, `high` does.
    std::int64_t low = 0;
    std::int64_t high = 1;
    PlanOutcome found;
    for (;;) {
        high = std::min(high, room);
        if (high <= low)
            return {};
        found = run(high);
        if (found.PaysOff)
            break;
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
            found = std::move(tried);
        } else {
            low = middle;
        }
    }
    return {true, high * Dollar, plan.PledgeCents + high * Dollar, found.Months};
}

}  // namespace quenlow
