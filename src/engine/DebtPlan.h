#pragma once
// A user's own debts and the plan to pay them off, as the planner works them out, the store keeps
// them and the command line reads them. Amounts are whole cents and the APR hundredths of a
// percent, so what the user typed is kept exactly; the month arithmetic turns them into the
// payoff run's dollars (cents / 100.0 is the same double as the typed decimal).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlow {

/// A calendar month.
struct YearMonth {
    int Year = 2000;
    int Month = 1;  ///< 1 to 12

    friend bool operator==(const YearMonth&, const YearMonth&) = default;
};

/// How a debt's minimum payment is set. Percent rules work it out each month from the balance
/// after that month's interest, never less than the floor and never more than what is owed.
enum class MinimumRule {
    Fixed = 0,                ///< MinimumPaymentCents every month
    Percent = 1,              ///< MinimumPercentHundredths of the balance
    PercentPlusInterest = 2,  ///< MinimumPercentHundredths of the balance plus the month's interest
};

/// One creditor: a card, a loan or a mortgage.
struct Debt {
    std::string Name;                      ///< 1 to 60 characters, unique within a plan
    std::int32_t AprHundredths = 0;        ///< 0 to 10000: 19.8% is 1980
    std::int64_t BalanceCents = 0;         ///< more than 0, at most 1,000,000,000 ($10,000,000.00)
    std::int64_t MonthlyPaymentCents = 0;  ///< what the user pays now, more than 0
    std::int64_t MinimumPaymentCents = 0;  ///< Fixed rule: more than 0, at most the monthly payment;
                                           ///< 0 under a percent rule
    std::string Note;                      ///< the user's own words; no part of the arithmetic

    // A promotional rate: charged in every plan month up to and including PromoUntil, the APR
    // after it. No PromoUntil, no promotion (and PromoAprHundredths 0).
    std::int32_t PromoAprHundredths = 0;   ///< 0 to MaxPromoAprHundredths
    std::optional<YearMonth> PromoUntil;

    MinimumRule Minimum = MinimumRule::Fixed;
    std::int32_t MinimumPercentHundredths = 0;  ///< percent rules: 1 to 10000 (1% is 100); else 0
    std::int64_t MinimumFloorCents = 0;         ///< percent rules: "at least", 0 or more; else 0

    /// A payment set by contract (a car loan, a mortgage): paid its monthly payment, never more,
    /// never the target and no share of what is left.
    bool FixedPayment = false;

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

/// A change to the plan from a calendar month on.
enum class ChangeKind {
    Extra = 1,   ///< a one-time extra payment in that month
    Pledge = 2,  ///< the pledge money becomes AmountCents from that month on
};

struct PlanChange {
    YearMonth Month;
    ChangeKind Kind = ChangeKind::Extra;
    std::int64_t AmountCents = 0;  ///< Extra: more than 0; Pledge: 0 or more; at most MaxMonthlyCents
    /// Extra only: the name of the debt it is aimed at; empty, or a name no debt of the plan has
    /// (its debt was deleted), for an extra aimed at no debt.
    std::string DebtName;

    friend bool operator==(const PlanChange&, const PlanChange&) = default;
};

/// Everything a plan is worked out from.
struct DebtPlan {
    std::vector<Debt> Debts;               ///< in the user's list order; up to 100
    PlanStrategy Strategy = PlanStrategy::HighestApr;
    std::int64_t PledgeCents = 0;          ///< pledge money each month, 0 or more
    bool Deferred = false;                 ///< the pledge joins from month 2 instead of month 1
    YearMonth Start;                       ///< month 1 of the plan
    std::vector<PlanChange> Changes;       ///< in the order the user added them; up to MaxChangesInPlan

    friend bool operator==(const DebtPlan&, const DebtPlan&) = default;
};

inline constexpr std::size_t MaxDebtsInPlan = 100;
inline constexpr std::size_t MaxDebtNameLength = 60;  ///< in characters (code points), not bytes
inline constexpr std::int64_t MaxDebtBalanceCents = 1'000'000'000;
inline constexpr std::int32_t MaxAprHundredths = 99'999;       ///< 999.99%: payday and title loans
inline constexpr std::int32_t MaxPromoAprHundredths = 10'000;  ///< 100%
inline constexpr std::size_t MaxChangesInPlan = 1000;
inline constexpr int MaxPlanMonths = 1200;  ///< a plan not paid off by then never pays off

}  // namespace quenlow
