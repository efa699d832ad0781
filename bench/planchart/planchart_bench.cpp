// The largest plan the planner takes, 100 debts over 1,200 months: printing it (a PDF of some
// hundreds of pages) and drawing its chart at device pixel ratios 1 and 2.

#include "engine/Planner.h"
#include "planner/chart/PlanChart.h"
#include "planner/chart/PlanChartPlot.h"
#include "planner/print/PlanPrint.h"
#include "planner/results/PlanResults.h"
#include "toolkit/PrintPages.h"

#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace quenlow;

namespace {

// At 0% the budget of $100 a month pays the $120,000 owed in exactly 1,200 months.
DebtPlan largestPlan()
{
    DebtPlan plan;
    plan.Start = {2027, 1};
    for (int i = 0; i < 100; ++i)
        plan.Debts.push_back({"Card " + std::to_string(i + 1), 0, 120'000, 100, 100, {}});
    return plan;
}

void BM_PrintLargestPlan(benchmark::State& state)
{
    // Printing takes the results as the window shows them, worked out before.
    const std::shared_ptr<const PlanResults> results = WorkOutResults(largestPlan());
    QTemporaryDir folder;
    int pages = 0;
    for (auto _ : state) {
        QPdfWriter writer(folder.filePath(QStringLiteral("plan.pdf")));
        SetUpHomePaper(writer, false, QLocale(QLocale::English, QLocale::UnitedStates));
        pages = PrintPlan(writer, QStringLiteral("Benchmark plan"), *results);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintLargestPlan)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_DrawLargestPlanChart(benchmark::State& state)
{
    const DebtPlan plan = largestPlan();
    const PlanOutcome outcome = RunPlan(plan);
    const Baseline baseline = RunBaseline(plan.Debts);
    PlanChart chart;
    chart.resize(900, 500);
    const qreal ratio = qreal(state.range(0)) / 2;
    for (auto _ : state) {
        chart.setPlan(plan, outcome, baseline);
        benchmark::DoNotOptimize(chart.plot()->picture(ratio));
    }
}
BENCHMARK(BM_DrawLargestPlanChart)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
