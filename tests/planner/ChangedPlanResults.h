#pragma once
// A plan with changes and promotions, its results typed in by hand, for the words, the schedule,
// the chart and printing: what they show is read from the results, so these need no engine.
//
// From March 2027: Visa ($1,500.00, 0% until April 2027) first, then the store card ($600.00 at a
// 3.5% promotion until May 2027, its minimum 2% of the balance, at least $20.00). Changes, in the
// order added: $1,200 extra to Visa in April 2027; the pledge $50 from May 2027; $100 in January
// 2026, before the plan starts (changes nothing); $250.50 in June 2027 aimed at "Old card", a debt
// the plan no longer has. Month by month, plan order (payment, interest, balance):
//   1 Mar 2027  Visa   100.00  0.00 1,400.00   Store   20.00 1.75 581.75  (60,000 x 3.5% / 12 = 175)
//   2 Apr 2027  Visa 1,300.00  0.00   100.00   Store   20.00 1.70 563.45  (58,175 x 3.5% / 12 = 169.7)
//   3 May 2027  Visa   100.00  0.00     0.00   Store  120.00 1.64 445.09  (56,345 x 3.5% / 12 = 164.3)
//   4 Jun 2027  Visa     0.00  0.00     0.00   Store  446.39 1.30   0.00  (44,509 x 3.5% / 12 = 129.8)
// Extras paid: $1,200.00 in month 2, $250.50 in month 4. Interest 1.75 + 1.70 + 1.64 + 1.30 =
// $6.39; paid $2,100.00 + $6.39 = $2,106.39. Without the plan: 30 months, owing $2,100.00 less
// $70.00 a month. Paying only the minimums: 60 months, $200.00 of interest.

#include "planner/results/PlanResults.h"

#include <memory>

namespace quenlow::test {

inline PlanResults changedPlanResults()
{
    PlanResults results;
    DebtPlan& plan = results.Plan;
    plan.Start = {2027, 3};
    plan.Strategy = PlanStrategy::HighestApr;
    Debt store{"Store card", 1290, 60'000, 3'000, 0, {}};
    store.PromoAprHundredths = 350;
    store.PromoUntil = YearMonth{2027, 5};
    store.Minimum = MinimumRule::Percent;
    store.MinimumPercentHundredths = 200;
    store.MinimumFloorCents = 2'000;
    Debt visa{"Visa", 1980, 150'000, 5'000, 2'500, {}};
    visa.PromoUntil = YearMonth{2027, 4};
    plan.Debts = {store, visa};
    plan.Changes = {{{2027, 4}, ChangeKind::Extra, 120'000, "Visa"},
                    {{2027, 5}, ChangeKind::Pledge, 5'000, {}},
                    {{2026, 1}, ChangeKind::Extra, 10'000, {}},
                    {{2027, 6}, ChangeKind::Extra, 25'050, "Old card"}};
    results.ChangesApplied = {true, true, false, true};

    PlanOutcome& outcome = results.Outcome;
    outcome.PaysOff = true;
    outcome.Months = 4;
    outcome.TotalInterestCents = 639;
    outcome.TotalPaidCents = 210'639;
    outcome.Order = {1, 0};
    outcome.Debts = {{1, true, 3, 0, 150'000}, {0, true, 4, 639, 60'639}};
    outcome.ScheduleMonths = 4;
    outcome.Schedule = {{10'000, 0, 140'000}, {2'000, 175, 58'175},  {130'000, 0, 10'000}, {2'000, 170, 56'345},
                        {10'000, 0, 0},       {12'000, 164, 44'509}, {0, 0, 0},            {44'639, 130, 0}};
    outcome.ExtraByMonth = {0, 120'000, 0, 25'050};

    results.Alone.PaysOff = true;
    results.Alone.Months = 30;
    results.Alone.TotalInterestCents = 5'000;
    for (int month = 1; month <= 30; ++month)
        results.AloneOwed.push_back(210'000 - 7'000 * month);
    results.MinimumsOnly.PaysOff = true;
    results.MinimumsOnly.Months = 60;
    results.MinimumsOnly.TotalInterestCents = 20'000;
    return results;
}

inline std::shared_ptr<const PlanResults> sharedChangedPlanResults()
{
    return std::make_shared<const PlanResults>(changedPlanResults());
}

}  // namespace quenlow::test
