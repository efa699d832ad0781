#pragma once
// A 0% run worked out in whole cents instead of month by month. Without interest the payment
// settles: a loan's from the start, a card's once its share of the balance falls to the $15
// floor. Only the months before that are stepped; the constant remainder is counted in one
// division, so a payment of a cent on a large balance ends at once instead of after millions of
// repaints, and the total paid is the balance exactly instead of a sum of millions of doubles.

#include "lessons/common/PayoffRun.h"

namespace quenlow {

// Precondition: inputs.Apr == 0, Balance > 0 and a first payment CheckFirstPayment accepted.
// The run as the month loop would end it, Progress 100.
PayoffRun ZeroRateRunInCents(const PayoffInputs& inputs);

} // namespace quenlow
