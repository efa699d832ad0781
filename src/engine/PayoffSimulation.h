// The payoff calculators' engine: box rules, the first-payment check and the month-by-month run.
//
// Each month: Interest = Round(Balance x MonthlyRate x 100) x 0.01; Balance += Interest;
// Payment = min(Payment, Balance); Balance -= Payment; totals move. The run repeats until the
// balance is 0 or a stop is requested. All figures are IEEE doubles with the rounding steps
// written out (see MoneyRounding.h), because the lesson figures depend on exactly these steps.
#pragma once

#include "engine/CalculatorInput.h"
#include "engine/PayoffRun.h"

#include <cstdint>
#include <functional>

namespace quenlow {

/// Called after month 1 and after every seventh month; the caller shows the run's figures.
using ReportProgress = std::function<void(const PayoffRun&)>;
/// Called right after each report except the first; the caller lets pending window events run,
/// during which a Stop click may set the stop flag.
using PumpEvents = std::function<void()>;

struct PayoffResult {
    PayoffRun run;
    bool stopped = false;  ///< ended because the stop flag was set; Progress is then below 100
};

/// Simulates `inputs` month by month until the balance is 0 or `stopRequested` is found set
/// (it is tested before every month after the first, so a stop takes effect at the end of the
/// pump that saw it). Precondition: Balance > 0 and a first payment CheckFirstPayment accepted;
/// with those every run ends.
///
/// Month 1 pays FirstPayment + Extra; later months ScheduledPayment + Extra. Progress is
/// Round(PrincipalPaid x 100 / StartBalance), shown as 99 while anything is still owed, and
/// 100 only when the run completes without a stop. The caller makes the final report.
PayoffResult RunPayoff(PayoffInputs inputs, const ReportProgress& reportProgress,
                       const PumpEvents& pumpEvents, const bool& stopRequested);

/// RunPayoff with nobody watching: no reports, no event pumps, never stopped. For figures a
/// page works out rather than shows month by month.
PayoffRun RunToTheEnd(const PayoffInputs& inputs);

/// One month of a 0% debt whose balance is kept in whole cents: StepMonth (no interest, the
/// payment capped at what is owed) on the dollars, then the balance it leaves taken back to
/// whole cents, so that float error never piles up over a long run or adds a month at its end.
/// `balanceCents` is updated; the step's figures are dollars, each the double nearest its cents.
MonthStep StepZeroRateMonth(std::int64_t& balanceCents, std::int64_t paymentCents);

/// A 0% debt paid in equal payments, worked out directly instead of month by month: the count
/// is Balance / Payment rounded up (taken in whole cents, so float error never adds a month),
/// no interest, Balance paid in all, AveragePayment = Balance / count without truncation.
/// Progress is 100. Precondition: Balance > 0 and Payment > 0, both whole cents.
PayoffRun ZeroRatePayoff(double balance, double payment);

/// Any 0% run (either mode, with Extra) worked out in whole cents. Without interest the payment
/// settles: a loan's from the start, a card's once its share of the balance falls to the $15
/// floor. Only the months before that are stepped; the constant remainder is counted in one
/// division, so a payment of a cent on the largest balance ends at once instead of after two
/// billion months, and the total paid is the balance exactly instead of a sum of millions of
/// doubles. Figures as the month loop ends them (AveragePayment truncated), Progress 100.
/// Precondition: inputs.Apr == 0, Balance > 0 and a first payment CheckFirstPayment accepted.
PayoffRun ZeroRateRun(const PayoffInputs& inputs);

}  // namespace quenlow
