#pragma once
// Payment snowballing month by month: the five example cards paid off one after another, highest
// APR first, with one fixed monthly budget (the cards' own payments plus the pledge money). This
// is the debt planner's rule (engine/Planner.h) on the example cards; here it is put the way the
// chapter's charts show it, each card's payments month by month.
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
