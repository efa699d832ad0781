#pragma once
// The debt planner: a user's debts paid off together, one after another, with one monthly budget.
//
// The rule:
// - The monthly budget is the sum of the debts' monthly payments plus the pledge money. A
//   deferred plan adds the pledge from month 2, an immediate one from month 1. The budget stays
//   the same when a debt is paid off: its payment goes on to the others.
// - The plan order is fixed at the start by the strategy, on the starting figures; ties keep the
//   list order. Quick elimination puts first the debt that takes the fewest months alone at its
//   own monthly payment (a debt that never pays off alone goes last).
// - Each month every debt not yet paid off is charged its interest, the payoff run's
//   Round(Balance x MonthlyRate x 100) x 0.01. Then every unpaid debt but the target (the first
//   unpaid one in plan order) is paid its minimum payment, or its balance if less. What is left
//   of the budget goes to the unpaid debts in plan order, starting with the target, each up to
//   its balance, until it is used up. A debt whose balance reaches zero is paid off that month,
//   and what it did not need moves on to the next debt in the same month.
// - The plan ends in the month its last debt is paid off. A plan not paid off within
//   MaxPlanMonths never pays off (the payments do not keep up with the interest); it has no end
//   month and no totals.
//
// The month arithmetic is the payoff run's, on dollars in doubles (MonthInterest, then a payment
// never more than what is owed), so one debt alone gives the payoff run's figures in Constant
// mode exactly; a payment that covers a balance to within half a cent pays it off. The figures
// handed out are whole cents.

#include "engine/DebtPlan.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace quenlow {

/// One debt in one month of a plan.
struct PlanCell {
    std::int64_t PaymentCents = 0;
    std::int64_t InterestCents = 0;
    std::int64_t BalanceCents = 0;  ///< owed at the month's end
};

/// How one debt fares in a plan.
struct DebtOutcome {
    std::size_t ListIndex = 0;  ///< the debt's place in DebtPlan::Debts
    bool PaidOff = false;
    int PayoffMonth = 0;        ///< the plan month of its last payment; 0 when never paid off
    std::int64_t InterestCents = 0;  ///< over the plan; meaningful only when PaidOff
    std::int64_t PaidCents = 0;      ///< over the plan; meaningful only when PaidOff
};

struct PlanOutcome {
    bool PaysOff = false;
    int Months = 0;                       ///< the end month; 0 when it never pays off
    std::int64_t TotalInterestCents = 0;  ///< 0 when it never pays off
    std::int64_t TotalPaidCents = 0;      ///< 0 when it never pays off
    std::vector<std::size_t> Order;       ///< the list indexes in plan order
    std::vector<DebtOutcome> Debts;       ///< in plan order

    /// Month by month (when asked for): ScheduleMonths rows of Debts.size() cells in plan order.
    /// A plan that never pays off has the months worked out before that was certain.
    int ScheduleMonths = 0;
    std::vector<PlanCell> Schedule;
    /// Per schedule month (ScheduleMonths of them): the one-time extra payments paid that month,
    /// already in the cells' payments.
    std::vector<std::int64_t> ExtraByMonth;

    const PlanCell& Cell(int month, std::size_t place) const
    {
        return Schedule[static_cast<std::size_t>(month - 1) * Debts.size() + place];
    }
};

/// The list indexes of `debts` in the order `strategy` pays them off.
std::vector<std::size_t> PlanOrder(std::span<const Debt> debts, PlanStrategy strategy, YearMonth start);

enum class KeepSchedule { No, Yes };

/// `plan` worked out month by month. Precondition: the debts keep DebtFields' rules (at least
/// one, each balance and payment more than 0, the minimum at most the monthly payment) and the
/// pledge is 0 to MaxMonthlyCents.
PlanOutcome RunPlan(const DebtPlan& plan, KeepSchedule keep = KeepSchedule::Yes);

/// One debt on its own at its monthly payment plus `extraCents` a month, capped like a plan.
struct SoloRun {
    bool PaysOff = false;
    int Months = 0;                  ///< 0 when it never pays off
    std::int64_t InterestCents = 0;  ///< 0 when it never pays off
    std::int64_t PaidCents = 0;      ///< 0 when it never pays off
};
SoloRun RunDebtAlone(const Debt& debt, YearMonth start, std::int64_t extraCents = 0);

/// Without the plan: each debt alone at its own monthly payment, no pledge, nothing passed on.
struct Baseline {
    bool PaysOff = false;                 ///< every debt pays off
    int Months = 0;                       ///< the last debt's months; 0 when one never pays off
    std::int64_t TotalInterestCents = 0;  ///< 0 when one never pays off
    std::int64_t TotalPaidCents = 0;      ///< 0 when one never pays off
    std::vector<SoloRun> Debts;           ///< in list order
};
Baseline RunBaseline(std::span<const Debt> debts, YearMonth start);
/// The baseline of debts whose runs alone (in list order) are `alone`.
Baseline BaselineOf(std::vector<SoloRun> alone);

/// Paying only the minimums: each debt alone paying only its minimum (fixed, or its rule month
/// by month), promotions applied, no pledge, no extras, capped at MaxPlanMonths. The card
/// statement's warning, the one the lessons teach against.
Baseline RunMinimumsOnly(std::span<const Debt> debts, YearMonth start);

/// For each of plan.Changes, whether it changes anything: dated from the plan's first month (a
/// pledge change after it) to its last (MaxPlanMonths when it never pays off).
std::vector<bool> ChangesApplied(const DebtPlan& plan, const PlanOutcome& outcome);

/// What the plan saves against the baseline; known only when both pay off.
struct PlanSaving {
    bool Known = false;
    std::int64_t InterestCents = 0;
    int Months = 0;
};
PlanSaving SavingOf(const PlanOutcome& plan, const Baseline& baseline);

/// One strategy's plan in brief, for the side-by-side comparison.
struct StrategyOutcome {
    PlanStrategy Strategy = PlanStrategy::HighestApr;
    bool PaysOff = false;
    int Months = 0;                       ///< 0 when it never pays off
    std::int64_t TotalInterestCents = 0;  ///< 0 when it never pays off
};

/// `plan` under each of the seven strategies, in AllStrategies order.
std::array<StrategyOutcome, AllStrategies.size()> CompareStrategies(const DebtPlan& plan);

// The same with quick elimination's order taken from `baseline` (RunBaseline(plan.Debts, plan.Start), or
// `debts`' runs alone), so that working out a plan, its baseline and every strategy runs each
// debt alone once instead of once for each.
std::vector<std::size_t> PlanOrder(std::span<const Debt> debts, PlanStrategy strategy, const Baseline& baseline);
PlanOutcome RunPlan(const DebtPlan& plan, const Baseline& baseline, KeepSchedule keep);
std::array<StrategyOutcome, AllStrategies.size()> CompareStrategies(const DebtPlan& plan, const Baseline& baseline);

/// The amounts added to a debt's monthly payment in the per-debt analysis.
inline constexpr std::array<std::int64_t, 6> AnalysisExtrasCents{0, 500, 1000, 2000, 5000, 10000};

/// One row of the per-debt analysis: the debt alone with `ExtraCents` more each month, and what
/// that saves against paying no more (known only when both pay off).
struct ExtraPaymentOutcome {
    std::int64_t ExtraCents = 0;
    SoloRun Run;
    bool SavingKnown = false;
    std::int64_t InterestSavedCents = 0;
    int MonthsSaved = 0;
};

std::array<ExtraPaymentOutcome, AnalysisExtrasCents.size()> AnalyseDebt(const Debt& debt, YearMonth start);

}  // namespace quenlow
