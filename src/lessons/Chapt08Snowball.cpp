/*
 * Runs the debt planner on the example cards, highest APR first, and reshapes its result:
 * snowballOrder keeps the payoff order as card numbers 1 to 5, and runSnowball keeps each card's
 * monthly payments, the total interest and the last month.
 */
#include "lessons/Chapt08Snowball.h"

#include "engine/ExampleDebts.h"
#include "engine/Planner.h"

#include <cmath>

namespace quenlow {

std::array<int, SnowballCards> snowballOrder()
{
    const std::vector<std::size_t> order = PlanOrder(ExampleCardDebts(), PlanStrategy::HighestApr, YearMonth{});
    std::array<int, SnowballCards> cards {};
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i] = int(order[i]) + 1;
    return cards;
}

SnowballRun runSnowball(double pledge)
{
    // Pledge dollars are rounded to whole cents, so 25.5 gives 2550. Payments come back out of
    // cents for months 1 to each card's PayoffMonth.
    const DebtPlan plan { ExampleCardDebts(), PlanStrategy::HighestApr, std::llround(pledge * 100.0), false, {} };
    const PlanOutcome outcome = RunPlan(plan);
    SnowballRun run;
    for (std::size_t place = 0; place < run.cards.size(); ++place) {
        const DebtOutcome& debt = outcome.Debts[place];
        run.cards[place].card = int(debt.ListIndex) + 1;
        for (int month = 1; month <= debt.PayoffMonth; ++month)
            run.cards[place].payments.push_back(double(outcome.Cell(month, place).PaymentCents) / 100.0);
    }
    run.totalInterest = double(outcome.TotalInterestCents) / 100.0;
    run.lastMonth = outcome.Months;
    return run;
}

} // namespace quenlow
