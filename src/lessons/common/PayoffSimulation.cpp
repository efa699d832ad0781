// The month-by-month payoff run with its report and event-pump cadence.
#include "lessons/common/PayoffSimulation.h"

#include <algorithm>
#include <cmath>

namespace quenlow {
namespace {

// The gauge must not reach 100 while anything is still owed.
constexpr int LastPercentBeforeDone = 99;
// Reports (and event pumps) come every this many months, after the first month's report.
constexpr std::int32_t MonthsPerReport = 7;

}  // namespace

PayoffResult RunPayoff(PayoffInputs inputs, const ReportProgress& reportProgress,
                       const PumpEvents& pumpEvents, const bool& stopRequested)
{
    PayoffRun run = StartRun(inputs);

    run.Payment = inputs.FirstPayment + inputs.Extra;
    SimulateMonth(run);
    run.Progress = RepaidPercent(run);
    // A first payment of 99.5% or more of the balance rounds to 100 without clearing it.
    if (run.Balance > 0.0)
        run.Progress = std::min(run.Progress, LastPercentBeforeDone);
    reportProgress(run);

    while (run.Balance > 0.0 && !stopRequested) {
        run.Payment = ScheduledPayment(run, inputs) + inputs.Extra;
        SimulateMonth(run);
        run.Progress = std::min(RepaidPercent(run), LastPercentBeforeDone);
        if (run.PaymentCount % MonthsPerReport == 0) {
            reportProgress(run);
            pumpEvents();
        }
    }

    const bool stopped = stopRequested;
    if (stopped)
        run.Progress = std::min(run.Progress, LastPercentBeforeDone);
    else
        run.Progress = 100;
    return {run, stopped};
}

PayoffRun ZeroRatePayoff(double balance, double payment)
{
    const long long balanceCents = std::llround(balance * 100.0);
    const long long paymentCents = std::llround(payment * 100.0);
    const long long count = (balanceCents + paymentCents - 1) / paymentCents;

    PayoffRun run;
    run.StartBalance = balance;
    run.Payment = payment;
    run.PaymentRatio = payment / balance;
    run.PrincipalPaid = balance;
    run.TotalPaid = balance;
    run.PaymentCount = static_cast<std::int32_t>(count);
    run.Years = run.PaymentCount / 12;
    run.Months = run.PaymentCount % 12;
    run.AveragePayment = balance / static_cast<double>(count);
    run.Progress = 100;
    return run;
}

}  // namespace quenlow
