#pragma once
// The figures behind Chapter 6's two graphs: for each example card, the interest it costs and
// the months it takes to pay off, paid the credit-card way (minimum payments, RunPayoff's
// Declining mode) and the loan way (constant payments, Constant mode), the card's Payment
// being the first payment and nothing extra.

#include <array>

namespace quenlow {

struct PayoffOutcome {
    double interest = 0.0; // TotalInterest, dollars
    int months = 0;        // PaymentCount
};

struct CardOutcomes {
    PayoffOutcome minimum;  // Declining
    PayoffOutcome constant; // Constant
};

// One entry per card of ExampleCards, in its order; worked out by the engine on every call.
std::array<CardOutcomes, 5> exampleCardOutcomes();

} // namespace quenlow
