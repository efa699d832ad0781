// The debt planner on its largest plan: a hundred debts over the plan's whole length, the month
// by month schedule kept, the baseline, and all seven strategies compared (aim: under 50 ms).
#include "HundredDebts.h"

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

}  // namespace
