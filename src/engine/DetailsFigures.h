#pragma once
// Everything the Details window shows for one calculated card, worked out once when it opens:
// the run as calculated, the same run with the extra amount (Chapter 7), the minimum-payment
// run and the run that pays the first payment every month (the chart's two reference lines),
// and the three-year box.

#include "engine/PayoffSchedule.h"
#include "engine/ThreeYearEstimate.h"

#include <optional>

namespace quenlow {

struct DetailsFigures {
    PayoffSchedule plan;                     ///< the run as the calculator ran it, Extra 0
    std::optional<PayoffSchedule> withExtra; ///< the same run with the extra amount
    PayoffSchedule minimum;                  ///< Declining: minimum payments falling with the balance
    PayoffSchedule constant;                 ///< Constant: the first payment every month
    ThreeYearBox box;                        ///< about `minimum`
};

/// `plan` is what the calculator ran (its Extra is ignored); `extra` adds the second run.
/// Precondition: plan.Balance > 0 and a first payment the first-payment check accepted.
DetailsFigures WorkOutDetails(const PayoffInputs& plan, std::optional<int> extra);

}  // namespace quenlow
