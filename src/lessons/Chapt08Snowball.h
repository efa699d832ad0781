#pragma once
// Payment snowballing month by month: the five example cards paid off one after another, highest
// APR first, with one fixed monthly budget (the cards' own payments plus the pledge money). Each
// month every unpaid card is charged its interest; every card after the first unpaid one gets its
// own payment and the first unpaid one the rest of the budget. A card owing less than it gets
// takes only its balance, and the difference goes, the same month, to the next card in the order.
//
// The charts of the chapter are fixed lesson figures; this rule is what they were worked out from,
// and the tests hold the two against each other.

#include <array>
#include <vector>

namespace quenlow {

inline constexpr int SnowballCards = 5;

struct SnowballCardRun {
    int card;                      // 1 to 5, the example card's number
    std::vector<double> payments;  // month 1 onwards, to the cent, up to and with its last payment
};

struct SnowballRun {
    std::array<SnowballCardRun, SnowballCards> cards;  // in payoff order
    double totalInterest = 0.0;
    int lastMonth = 0;
};

// The example cards' numbers in payoff order: highest APR first, the earlier card first on a tie.
std::array<int, SnowballCards> snowballOrder();

SnowballRun runSnowball(double pledge);

} // namespace quenlow
