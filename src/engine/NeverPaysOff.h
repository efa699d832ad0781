#pragma once
// A debt or a plan that never pays off, explained: a monthly payment that does not cover the
// debt's first month's interest, the debts of a plan whose payments fall short that way, and how
// much more a month would pay the plan off. The amount is searched for with the planner itself
// (whole dollars of pledge, each candidate worked out), never estimated. The window, the Add/Edit
// form and the command line all say these.

#include "engine/DebtPlan.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quenlow {

/// The interest the debt is charged in its first month, in cents: the payoff run's MonthInterest
/// on the starting balance at the first month's rate, the promotional APR's while a promotion
/// lasts ($10,000.00 at 12.5% -> 10417).
std::int64_t FirstMonthInterestCents(const Debt& debt, YearMonth start);

/// The debt's minimum in its first month: the fixed amount, or its rule on the starting balance
/// after the first month's interest, never more than that balance. The monthly payment may not
/// be less.
std::int64_t FirstMonthMinimumCents(const Debt& debt, YearMonth start);

/// Whether `debt`'s monthly payment is no more than its first month's interest, so that on its
/// own its balance never goes down.
bool PaymentFallsShort(const Debt& debt, YearMonth start);

/// Why `debt` alone never pays off at its monthly payment, or an empty string:
/// "$50.00 a month is less than this debt's first month's interest of $104.13; it will never be
/// paid off on its own" (or "only just pays" when the two are equal). A warning, not a refusal:
/// in a plan the debt may still be paid off with the money of debts paid off before it.
std::string PaymentWarning(const Debt& debt, YearMonth start);

/// A debt whose monthly payment is no more than its first month's interest.
struct PaymentShortfall {
    std::size_t ListIndex = 0;
    std::int64_t PaymentCents = 0;
    std::int64_t InterestCents = 0;  ///< the first month's, on the starting balance

    friend bool operator==(const PaymentShortfall&, const PaymentShortfall&) = default;
};

/// The debts of `debts` (in list order) whose monthly payment does not cover their interest.
std::vector<PaymentShortfall> PaymentShortfalls(std::span<const Debt> debts, YearMonth start);

/// The smallest whole number of dollars a month that, added to the plan's pledge (the starting
/// one and each one a pledge change sets), pays the plan off, and the plan's months with it.
/// Not found when even the largest pledge (MaxMonthlyCents) would not.
struct PledgeSuggestion {
    bool Found = false;
    std::int64_t ExtraCents = 0;   ///< more than the plan's pledge now
    std::int64_t PledgeCents = 0;  ///< the pledge that pays it off
    int Months = 0;
};

/// Precondition: `plan` has debts and never pays off as it is.
PledgeSuggestion SuggestPledge(const DebtPlan& plan);

/// The sum of the debts' monthly payments: the budget of a plan before its pledge.
std::int64_t MonthlyPaymentsCents(std::span<const Debt> debts);

}  // namespace quenlow
