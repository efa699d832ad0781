#pragma once
// A plan that never pays off, explained: which debts' monthly payments do not cover their
// interest, and how much more a month would pay the plan off. The amount is searched for with
// the planner itself (whole dollars of pledge, each candidate worked out), never estimated.

#include "engine/DebtPlan.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace quenlow {

/// A debt whose monthly payment is no more than its first month's interest.
struct PaymentShortfall {
    std::size_t ListIndex = 0;
    std::int64_t PaymentCents = 0;
    std::int64_t InterestCents = 0;  ///< the first month's, on the starting balance
};

/// The debts of `debts` (in list order) whose monthly payment does not cover their interest.
std::vector<PaymentShortfall> PaymentShortfalls(std::span<const Debt> debts);

/// The smallest whole number of dollars a month that, added to the plan's pledge, pays the
/// plan off, and the plan's months with it. Not found when even the largest pledge
/// (MaxMonthlyCents) would not.
struct PledgeSuggestion {
    bool Found = false;
    std::int64_t ExtraCents = 0;  ///< more than the plan's pledge now
    std::int64_t PledgeCents = 0; ///< the pledge that pays it off
    int Months = 0;
};

/// Precondition: `plan` has debts and never pays off as it is.
PledgeSuggestion SuggestPledge(const DebtPlan& plan);

/// "This plan never pays off: the payments do not keep up with the interest."
QString NeverPaysOffLine();

/// "Monthly payment that does not cover its interest: Hopeless, $10.00 a month against $20.00
/// of interest." (plural for more than one; the first five named and "and 3 more"). When no
/// single payment falls short: "The monthly budget of $15.00 does not keep up with the interest."
QString ShortfallLine(const DebtPlan& plan, const std::vector<PaymentShortfall>& shortfalls);

/// "Paying $21.00 a month in all, $11.00 more than now, would pay it off: debt free in October
/// 2039, in 12 years 10 months." Or, when nothing would: "Even $10,000,000.00 more a month
/// would not pay it off."
QString SuggestionLine(const DebtPlan& plan, const PledgeSuggestion& suggestion);

}  // namespace quenlow
