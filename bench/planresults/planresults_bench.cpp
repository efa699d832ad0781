// The results are worked out once on every change to a plan, on a worker thread, so one change
// must reach the screen well within 100 ms. Measured: working out the results alone (the plan
// with its schedule, the baseline month by month, the seven strategies and, for a plan that never
// pays off, the search for the pledge that would) and a change shown in the view with its
// schedule tab drawn, from the change to the results on screen, for the lesson's five cards and
// for a hundred debts whose plan runs for about thirty years.

#include "engine/ExampleDebts.h"
#include "planner/results/PlanResults.h"
#include "planner/results/PlanResultsView.h"

#include <QApplication>
#include <QTabWidget>

#include <benchmark/benchmark.h>

using namespace quenlow;

namespace {

DebtPlan lessonPlan()
{
    return {ExampleCardDebts(), PlanStrategy::QuickElimination, 2500, false, {2027, 1}};
}

// A hundred debts paying a little over their interest, so the plan is long and the quick
// elimination order works each debt out alone first.
DebtPlan hundredDebts()
{
    DebtPlan plan{{}, PlanStrategy::QuickElimination, 0, false, {2027, 1}};
    for (int i = 0; i < 100; ++i)
        plan.Debts.push_back({"Debt " + std::to_string(i), 1200 + 10 * i, 100000 + 1000 * i, 1001 + 12 * i, 1001 + 10 * i, {}});
    return plan;
}

// A hundred debts of $1,000 at 12% each paying its $10.00 of interest: it never pays off, the
// schedule runs to about month 1,100 before that is certain, and the pledge that would pay it
// off is searched for.
DebtPlan hundredDebtsNeverPaidOff()
{
    DebtPlan plan{{}, PlanStrategy::QuickElimination, 0, false, {2027, 1}};
    for (int i = 0; i < 100; ++i)
        plan.Debts.push_back({"Debt " + std::to_string(i), 1200, 100000, 1000, 1000, {}});
    return plan;
}

void workOut(benchmark::State& state, DebtPlan plan)
{
    int months = 0;
    for (auto _ : state) {
        plan.PledgeCents = plan.PledgeCents == 0 ? 100 : 0;  // a change, as from the window
        const auto results = WorkOutResults(plan);
        months = results->Outcome.ScheduleMonths;
        benchmark::DoNotOptimize(results.get());
    }
    state.counters["months"] = months;
}

void showChange(benchmark::State& state, DebtPlan plan)
{
    PlanResultsView view;
    view.resize(900, 600);
    view.show();
    view.findChild<QTabWidget*>("ResultTabs")->setCurrentIndex(2);
    view.setPlan(plan, 0);
    view.waitForResults();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        plan.PledgeCents = plan.PledgeCents == 0 ? 100 : 0;
        view.setPlan(plan, 0);
        view.waitForResults();
        view.repaint();
        QCoreApplication::processEvents();
    }
}

void BM_WorkOutLessonPlan(benchmark::State& state)
{
    workOut(state, lessonPlan());
}
BENCHMARK(BM_WorkOutLessonPlan)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WorkOutHundredDebts(benchmark::State& state)
{
    workOut(state, hundredDebts());
}
BENCHMARK(BM_WorkOutHundredDebts)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WorkOutHundredDebtsNeverPaidOff(benchmark::State& state)
{
    workOut(state, hundredDebtsNeverPaidOff());
}
BENCHMARK(BM_WorkOutHundredDebtsNeverPaidOff)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShowChangeLessonPlan(benchmark::State& state)
{
    showChange(state, lessonPlan());
}
BENCHMARK(BM_ShowChangeLessonPlan)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShowChangeHundredDebts(benchmark::State& state)
{
    showChange(state, hundredDebts());
}
BENCHMARK(BM_ShowChangeHundredDebts)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShowChangeHundredDebtsNeverPaidOff(benchmark::State& state)
{
    showChange(state, hundredDebtsNeverPaidOff());
}
BENCHMARK(BM_ShowChangeHundredDebtsNeverPaidOff)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
