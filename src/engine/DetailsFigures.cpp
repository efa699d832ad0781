/*
 * Works out the figures one card's details need from a single set of inputs: the plan's own run
 * with Extra forced to 0, an optional second run with the extra, and the declining and constant
 * reference runs. The three-year estimate is then taken from the declining run's totals alone.
 */
#include "engine/DetailsFigures.h"

namespace quenlow {

namespace {

// Takes the inputs by value, so each run changes only its own copy and the caller's plan stays as
// given.
PayoffInputs withMode(PayoffInputs inputs, PaymentMode mode, int extra)
{
    inputs.Mode = mode;
    inputs.Extra = extra;
    return inputs;
}

}  // namespace

DetailsFigures WorkOutDetails(const PayoffInputs& plan, std::optional<int> extra)
{
    DetailsFigures figures;
    figures.plan = BuildSchedule(withMode(plan, plan.Mode, 0));
    if (extra)
        figures.withExtra = BuildSchedule(withMode(plan, plan.Mode, *extra));
    // The run already worked out is not worked out again.
    figures.minimum = plan.Mode == PaymentMode::Declining ? figures.plan
                                                          : BuildSchedule(withMode(plan, PaymentMode::Declining, 0));
    figures.constant = plan.Mode == PaymentMode::Constant ? figures.plan
                                                          : BuildSchedule(withMode(plan, PaymentMode::Constant, 0));
    const PayoffRun& minimum = figures.minimum.totals;
    figures.box = ThreeYearEstimate(plan.Balance, plan.Apr,
        MinimumRunOutcome { figures.minimum.paysOff, minimum.PaymentCount, minimum.TotalPaid });
    return figures;
}

}  // namespace quenlow
