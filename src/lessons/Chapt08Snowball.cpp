#include "lessons/Chapt08Snowball.h"

#include "engine/ExampleCards.h"
#include "engine/MoneyRounding.h"
#include "engine/PayoffRun.h"

#include <algorithm>
#include <numeric>

namespace quenlow {

std::array<int, SnowballCards> snowballOrder()
{
    std::array<int, SnowballCards> order {};
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        return ExampleCards[std::size_t(a - 1)].Apr > ExampleCards[std::size_t(b - 1)].Apr;
    });
    return order;
}

SnowballRun runSnowball(double pledge)
{
    const auto order = snowballOrder();
    std::array<double, SnowballCards> balance {}, rate {}, own {};
    SnowballRun run;
    double budget = pledge;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const ExampleCard& card = ExampleCards[std::size_t(order[i] - 1)];
        balance[i] = card.Balance;
        rate[i] = MonthlyRateFor(card.Apr);
        own[i] = card.Payment;
        budget += card.Payment;
        run.cards[i].card = order[i];
    }

    std::size_t first = 0; // the first card not yet paid off
    // Guards against a budget that never pays the cards off; the example cards end within 60.
    constexpr int MonthLimit = 1200;
    for (int month = 1; first < order.size() && month <= MonthLimit; ++month) {
        double othersOwn = 0.0;
        for (std::size_t i = first + 1; i < order.size(); ++i)
            othersOwn += own[i];
        double carried = 0.0;
        const std::size_t firstThisMonth = first;
        for (std::size_t i = firstThisMonth; i < order.size(); ++i) {
            const double interest = RoundToCent(balance[i] * rate[i]);
            run.totalInterest += interest;
            balance[i] += interest;
            double payment = (i == firstThisMonth ? budget - othersOwn : own[i]) + carried;
            carried = 0.0;
            if (payment >= balance[i]) {
                carried = payment - balance[i];
                payment = balance[i];
            }
            balance[i] -= payment;
            run.cards[i].payments.push_back(payment);
            if (balance[i] <= 0.0 && i == first)
                ++first;
        }
        run.lastMonth = month;
    }
    return run;
}

} // namespace quenlow
