#pragma once
// A user's own debts and the plan to pay them off, as the planner works them out, the store keeps
// them and the command line reads them. Amounts are whole cents and the APR hundredths of a
// percent, so what the user typed is kept exactly; the month arithmetic turns them into the
// payoff run's dollars (cents / 100.0 is the same double as the typed decimal).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quenlow {

/// One creditor: a card, a loan or a mortgage.
struct Debt {
    std::string Name;                      ///< 1 to 60 characters, unique within a plan
    std::int32_t AprHundredths = 0;        ///< 0 to 10000: 19.8% is 1980
    std::int64_t BalanceCents = 0;         ///< more than 0, at most 1,000,000,000 ($10,000,000.00)
    std::int64_t MonthlyPaymentCents = 0;  ///< what the user pays now, more than 0
    std::int64_t MinimumPaymentCents = 0;  ///< more than 0, at most the monthly payment
    std::string Note;                      ///< the user's own words; no part of the arithmetic

    friend bool operator==(const Debt&, const Debt&) = default;
};

/// The order a plan pays its debts off in, fixed at the start on the starting figures. Ties keep
/// the list order. The numbers are the order the planner lists them in and what the store keeps.
enum class PlanStrategy {
    HighestApr = 1,
    QuickElimination = 2,  ///< fewest months alone at its own monthly payment first
    Custom = 3,            ///< the list order, as the user arranged it
    LowestBalance = 4,
    HighestBalance = 5,
    LowestPayment = 6,     ///< lowest monthly payment first
    HighestPayment = 7,    ///< highest monthly payment first
};

inline constexpr std::array<PlanStrategy, 7> AllStrategies{
    PlanStrategy::HighestApr, PlanStrategy::QuickElimination, PlanStrategy::Custom,
    PlanStrategy::LowestBalance, PlanStrategy::HighestBalance, PlanStrategy::LowestPayment,
    PlanStrategy::HighestPayment,
};

/// A calendar month.
struct YearMonth {
    int Year = 2000;
    int Month = 1;  ///< 1 to 12

    friend bool operator==(const YearMonth&, const YearMonth&) = default;
};

/// Everything a plan is worked out from.
struct DebtPlan {
    std::vector<Debt> Debts;               ///< in the user's list order; up to 100
    PlanStrategy Strategy = PlanStrategy::HighestApr;
    std::int64_t PledgeCents = 0;          ///< pledge money each month, 0 or more
    bool Deferred = false;                 ///< the pledge joins from month 2 instead of month 1
    YearMonth Start;                       ///< month 1 of the plan

    friend bool operator==(const DebtPlan&, const DebtPlan&) = default;
};

inline constexpr std::size_t MaxDebtsInPlan = 100;
inline constexpr std::size_t MaxDebtNameLength = 60;  ///< in characters (code points), not bytes
inline constexpr std::int64_t MaxDebtBalanceCents = 1'000'000'000;
inline constexpr std::int32_t MaxAprHundredths = 10'000;
inline constexpr int MaxPlanMonths = 1200;  ///< a plan not paid off by then never pays off

}  // namespace quenlow
