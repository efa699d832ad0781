#include "planner/results/PlanResults.h"

#include "planner/results/PlanWords.h"

namespace quenlow {

std::shared_ptr<const PlanResults> WorkOutResults(const DebtPlan& plan)
{
    auto results = std::make_shared<PlanResults>();
    results->Plan = plan;
    results->Outcome = RunPlan(plan, KeepSchedule::Yes);
    results->Alone = RunBaseline(plan.Debts);
    results->Strategies = CompareStrategies(plan);
    if (!results->Outcome.PaysOff) {
        results->Shortfalls = PaymentShortfalls(plan.Debts);
        results->Suggestion = SuggestPledge(plan);
    }
    return results;
}

PlanHeadline HeadlineOf(const PlanResults& results)
{
    return HeadlineOf(results.Plan, results.Outcome, results.Alone, results.Shortfalls, results.Suggestion);
}

}  // namespace quenlow
