#pragma once
// The debt planner: a user's debts paid off together, one after another, with one monthly budget.
//
// The rule:
// - The monthly budget is the sum of the debts' monthly payments plus the pledge money. A
//   deferred plan adds the pledge from month 2, an immediate one from month 1. The budget stays
//   the same when a debt is paid off: its payment goes on to the others.
// - The plan order is fixed at the start by the strategy, on the starting figures; ties keep the
//   list order. Highest APR first orders by the APR after any promotion. Quick elimination puts
//   first the debt that takes the fewest months alone at its own monthly payment, month by month
//   at its rates (a debt that never pays off alone goes last).
// - Each month every debt not yet paid off is charged its interest, the payoff run's
//   Round(Balance x MonthlyRate x 100) x 0.01, at the month's rate: a debt with a promotion is
//   charged its promotional APR in every month up to and including the promotion's last
//   calendar month, its APR after it.
// - The target is the first unpaid debt in plan order whose payment is not fixed. Every other
//   unpaid debt is paid, in plan order and as long as the month's budget lasts, its minimum, or
//   its balance if less. The minimum is fixed, or worked out from the balance after the month's
//   interest: a percent of it, rounded to the cent the way interest is, or that plus the month's
//   interest; either at least its floor. As a percent minimum falls, the target gets the
//   difference. A debt with a fixed payment (a car loan, a mortgage) is paid its monthly payment,
//   or its balance if less, never more: it is never the target and has no share of what is
//   left.
// - One-time extra payments add to their calendar month's budget only. One aimed at a debt still
//   owed goes to it first, after the minimums, up to its balance (a fixed-payment debt too);
//   what it does not need, and an extra aimed at no debt, joins what is left of the budget.
// - What is left of the budget goes to the unpaid debts in plan order, starting with the target,
//   each up to its balance, until it is used up; fixed-payment debts are passed over. A debt
//   whose balance reaches zero is paid off that month, and what it did not need moves on to the
//   next debt in the same month.
// - A pledge change sets the pledge from its calendar month on, until the next change; only
//   months after the start month count, and of two in one month the later in the list does.
//   Deferred still only holds back the starting pledge in month 1. Changes dated before the
//   start month or after the plan's last month change nothing.
// - The plan ends in the month its last debt is paid off. A plan not paid off within
//   MaxPlanMonths never pays off (the payments do not keep up with the interest); it has no end
//   month and no totals.
// With no promotion, fixed minimums and no changes, this is the rule of one budget, one target
// and minimums for the rest that the lessons' snowball teaches.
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
    /// already in the cells' payments. Extras aimed at a debt count as paid to it; the month's
    /// own budget is spent before the others, so a last month that needs less leaves them unpaid.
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
/// one, each balance and payment more than 0, the monthly payment at least the first month's
/// minimum) and the pledge and the changes' amounts are 0 to MaxMonthlyCents.
PlanOutcome RunPlan(const DebtPlan& plan, KeepSchedule keep = KeepSchedule::Yes);

/// One debt on its own at its monthly payment plus `extraCents` a month, month by month at its
/// rates, capped like a plan. Alone a fixed-payment debt takes the extra too.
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
/// by month; a fixed-payment debt its payment), promotions applied, no pledge, no extras, capped
/// at MaxPlanMonths. The card
/// statement's warning, the one the lessons teach against.
Baseline RunMinimumsOnly(std::span<const Debt> debts, YearMonth start);

/// For each of plan.Changes, whether it changes anything: dated from the plan's first month (a
/// pledge change after it) to its last (MaxPlanMonths when it never pays off). An extra aimed at
/// a debt already paid off still counts: it joins what is left of its month's budget.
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
