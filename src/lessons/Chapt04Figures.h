#pragma once
// The figures of Chapter 4's interest-cost chart: what the example debt ($2,100.00 at 17.9%,
// first payment $53.00) costs in interest until it is paid off, the credit-card way and the
// loan way, as the payoff engine works it out.

#include <string>

namespace quenlow {

struct InterestCost {
    double creditCard;  // declining minimum payments
    double loan;        // a constant $53.00
};

InterestCost exampleInterestCost();
// "$2,487.89"
std::string interestCostText(double amount);

} // namespace quenlow
