// The debt planner on its largest plan: a hundred debts over the plan's whole length, the month
// by month schedule kept, the baseline, and all seven strategies compared (aim: under 50 ms);
// then the same with promotions, percent minimums, fixed payments and 200 changes, and paying
// only the minimums beside it (aim: under 50 ms too).
#include "HundredDebts.h"
#include "HundredLifePlan.h"

#include "engine/Planner.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quenlow;

const DebtPlan HundredDebtPlan{bench::HundredDebts(), PlanStrategy::HighestApr, 10'000, false, {2027, 1}};

void PlanHundredDebtsComparingAll(benchmark::State& state)
{
    int months = 0;
    for (auto _ : state) {
        const PlanOutcome plan = RunPlan(HundredDebtPlan);
        const Baseline baseline = RunBaseline(HundredDebtPlan.Debts, HundredDebtPlan.Start);
        const auto compare = CompareStrategies(HundredDebtPlan);
        benchmark::DoNotOptimize(plan);
        benchmark::DoNotOptimize(baseline);
        benchmark::DoNotOptimize(compare);
        months = plan.Months;
    }
    state.counters["plan_months"] = months;
}
BENCHMARK(PlanHundredDebtsComparingAll)->Unit(benchmark::kMillisecond);

const DebtPlan HundredLifeDebtPlan = bench::HundredLifePlan();

// What the planner's results work out on every change: the plan, the baseline, paying only the
// minimums, which changes apply and the seven strategies.
void PlanHundredDebtsOfALife(benchmark::State& state)
{
    const DebtPlan& plan = HundredLifeDebtPlan;
    int months = 0;
    for (auto _ : state) {
        const Baseline baseline = RunBaseline(plan.Debts, plan.Start);
        const PlanOutcome outcome = RunPlan(plan, baseline, KeepSchedule::Yes);
        const Baseline minimums = RunMinimumsOnly(plan.Debts, plan.Start);
        const std::vector<bool> applied = ChangesApplied(plan, outcome);
        const auto compare = CompareStrategies(plan, baseline);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(minimums);
        benchmark::DoNotOptimize(applied);
        benchmark::DoNotOptimize(compare);
        months = outcome.PaysOff ? outcome.Months : -1;
    }
    state.counters["plan_months"] = months;
}
BENCHMARK(PlanHundredDebtsOfALife)->Unit(benchmark::kMillisecond);

}  // namespace
