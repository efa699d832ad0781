// The results are worked out once on every change to a plan, on a worker thread, so one change
// must reach the screen well within 100 ms. Measured: working out the results alone (the plan
// with its schedule, the baseline month by month, the seven strategies and, for a plan that never
// pays off, the search for the pledge that would) and a change shown in the view with its
// schedule tab drawn, from the change to the results on screen, for the lesson's five cards and
// for a hundred debts whose plan runs for about thirty years, and for a hundred debts with
// promotional rates and minimums that follow the balance, under two hundred changes.

#include "engine/ExampleDebts.h"
#include "engine/YearMonthText.h"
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

// A hundred debts, half of them at 0% for their first one to two years, their minimums a percent
// of the balance (at least $15) or a percent plus the month's interest, and two hundred changes:
// an extra aimed at a debt in three months of four, a pledge change in the fourth, many of them
// after the plan has ended (changing nothing, as a user's far-off plans do).
DebtPlan hundredDebtsWithChanges()
{
    DebtPlan plan{{}, PlanStrategy::HighestApr, 2000, false, {2027, 1}};
    for (int i = 0; i < 100; ++i) {
        Debt debt{"Debt " + std::to_string(i), 1200 + 10 * i, 100000 + 1000 * i, 4000 + 10 * i, 0, {}};
        if (i % 2 == 0) {
            debt.PromoUntil = PlanMonthDate(plan.Start, 12 + i % 12);
            debt.PromoAprHundredths = 0;
        }
        if (i % 3 == 0) {
            debt.Minimum = MinimumRule::PercentPlusInterest;
            debt.MinimumPercentHundredths = 100;
            debt.MonthlyPaymentCents = 6000 + 30 * i;
        } else {
            debt.Minimum = MinimumRule::Percent;
            debt.MinimumPercentHundredths = 200;
            debt.MinimumFloorCents = 1500;
        }
        plan.Debts.push_back(std::move(debt));
    }
    for (int k = 0; k < 200; ++k) {
        if (k % 4 == 3)
            plan.Changes.push_back({PlanMonthDate(plan.Start, k + 2), ChangeKind::Pledge, k % 8 == 3 ? 5000 : 0, {}});
        else
            plan.Changes.push_back({PlanMonthDate(plan.Start, k + 1), ChangeKind::Extra, 10000 + 100 * k,
                                    "Debt " + std::to_string(k * 7 % 100)});
    }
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

void BM_WorkOutHundredDebtsWithChanges(benchmark::State& state)
{
    workOut(state, hundredDebtsWithChanges());
}
BENCHMARK(BM_WorkOutHundredDebtsWithChanges)->Unit(benchmark::kMillisecond)->UseRealTime();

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

void BM_ShowChangeHundredDebtsWithChanges(benchmark::State& state)
{
    showChange(state, hundredDebtsWithChanges());
}
BENCHMARK(BM_ShowChangeHundredDebtsWithChanges)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
