#pragma once
// The two payoff times Chapter 1 is about, worked out by the payoff engine for the lesson's
// example card: paid the credit-card way (a payment that declines with the balance) and the
// loan way (the first payment every month).

#include "art/PayoffLengthGraph.h"

#include <QString>
#include <array>

namespace quenlow {

struct PayoffRun;

// "15 Yrs 3 Mos", "5 Yrs 1 Mo": a run's payoff time as the graph labels its bars.
QString payoffLengthText(const PayoffRun& run);

// The graph's subtitle: the debt the bars are worked out for.
QString exampleCardBasis();

// The bars of the "LENGTH OF PAYOFF" graph, credit card first, each from one run of the engine.
std::array<GraphBar, 2> lengthOfPayoffBars();

} // namespace quenlow
