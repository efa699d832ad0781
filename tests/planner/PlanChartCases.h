#pragma once
// The plans the chart and printing tests draw, print and read out. Their month-by-month figures
// were worked out apart from the program (a separate script following the planner's rule) and
// are typed into the tests that use them.

#include "engine/DebtPlan.h"

namespace quenlow::test {

// Listed store card first; the highest APR pays Visa first. Budget $80 + $20 pledge from month 1:
// Visa paid off in month 15, the store card in month 19 (September 2028). Alone at their own
// payments they take 25 and 23 months.
inline DebtPlan twoCardsPlan()
{
    DebtPlan plan;
    plan.Debts = {{"Store card", 1290, 60'000, 3'000, 2'000, {}}, {"Visa", 1980, 100'000, 5'000, 2'500, {}}};
    plan.Strategy = PlanStrategy::HighestApr;
    plan.PledgeCents = 2'000;
    plan.Start = {2027, 3};
    return plan;
}

// $10,000 at 24% paying $100 a month: the interest ($200) outgrows the payment, so the loan never
// pays off, alone (its run stops in month 152) or in a plan with Visa (month 190).
inline Debt growingLoan()
{
    return {"Loan", 2400, 1'000'000, 10'000, 10'000, {}};
}

inline DebtPlan neverPaysPlan()
{
    DebtPlan plan;
    plan.Debts = {{"Visa", 1980, 100'000, 5'000, 2'500, {}}, growingLoan()};
    plan.Start = {2030, 1};
    return plan;
}

// $10,000,000 at 100% paying $1: after one month it is plain that it never pays off.
inline DebtPlan hopelessPlan()
{
    DebtPlan plan;
    plan.Debts = {{"Huge", 10'000, 1'000'000'000, 100, 100, {}}};
    plan.Start = {2030, 1};
    return plan;
}

}  // namespace quenlow::test
