/*
 * Builds the complete PlanResults for one plan in a single call, and derives the headline from
 * them. The baseline is run first because RunPlan and CompareStrategies both take it. The
 * explanation of a plan that never pays off is added only when the plan's own run does not pay
 * off.
 */
#include "planner/results/PlanResults.h"

#include "engine/BaselineSchedule.h"
#include "planner/results/PlanWords.h"

namespace quenlow {

std::shared_ptr<const PlanResults> WorkOutResults(const DebtPlan& plan)
{
    auto results = std::make_shared<PlanResults>();
    results->Plan = plan;
    BaselineByMonth alone = RunBaselineByMonth(plan.Debts, plan.Start);
    results->Alone = std::move(alone.Totals);
    results->AloneOwed = std::move(alone.Owed);
    // KeepSchedule::Yes makes the outcome carry its month-by-month schedule.
    results->Outcome = RunPlan(plan, results->Alone, KeepSchedule::Yes);
    results->MinimumsOnly = RunMinimumsOnly(plan.Debts, plan.Start);
    results->ChangesApplied = ChangesApplied(plan, results->Outcome);
    results->Strategies = CompareStrategies(plan, results->Alone);
    if (!results->Outcome.PaysOff) {
        results->Shortfalls = PaymentShortfalls(plan.Debts, plan.Start);
        // The debts already in plan order under Custom run exactly as the plan does, and need
        // no debt run alone again for the order.
        DebtPlan ordered = plan;
        ordered.Strategy = PlanStrategy::Custom;
        ordered.Debts.clear();
        // Outcome.Order holds plan-list indexes in the order the plan worked the debts, so the
        // copy run under Custom keeps that order.
        for (std::size_t index : results->Outcome.Order)
            ordered.Debts.push_back(plan.Debts[index]);
        results->Suggestion = SuggestPledge(ordered);
    }
    return results;
}

PlanHeadline HeadlineOf(const PlanResults& results)
{
    PlanHeadline headline = HeadlineOf(results.Plan, results.Outcome, results.Alone, results.Shortfalls, results.Suggestion);
    // Added here because this line needs the minimums-only baseline, which the other HeadlineOf
    // does not take.
    headline.MinimumsOnly = MinimumsOnlyLine(results.Plan.Start, results.Outcome, results.MinimumsOnly);
    return headline;
}

}  // namespace quenlow
