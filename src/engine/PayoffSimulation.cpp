// The month-by-month payoff run with its report and event-pump cadence.
#include "engine/PayoffSimulation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quenlow {
namespace {

// The gauge must not reach 100 while anything is still owed.
constexpr int LastPercentBeforeDone = 99;
// Reports (and event pumps) come every this many months, after the first month's report.
constexpr std::int32_t MonthsPerReport = 7;

std::int64_t toCents(double dollars)
{
    return std::llround(dollars * 100.0);
}

// The double nearest a whole number of cents.
double centsToDollars(std::int64_t cents)
{
    return double(cents) / 100.0;
}

// A 0% month charges nothing: StepMonth's interest is RoundToCent(balance x 0), which is 0.
constexpr double NoInterest = 0.0;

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

PayoffRun RunToTheEnd(const PayoffInputs& inputs)
{
    const bool neverStop = false;
    return RunPayoff(inputs, [](const PayoffRun&) { }, [] { }, neverStop).run;
}

MonthStep StepZeroRateMonth(std::int64_t& balanceCents, std::int64_t paymentCents)
{
    MonthStep step = StepMonth(centsToDollars(balanceCents), NoInterest, centsToDollars(paymentCents));
    balanceCents = toCents(step.Balance);
    step.Balance = centsToDollars(balanceCents);
    return step;
}

PayoffRun ZeroRatePayoff(double balance, double payment)
{
    const std::int64_t balanceCents = toCents(balance);
    const std::int64_t paymentCents = toCents(payment);
    const std::int64_t count = (balanceCents + paymentCents - 1) / paymentCents;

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

PayoffRun ZeroRateRun(const PayoffInputs& inputs)
{
    PayoffRun run = StartRun(inputs);
    const std::int64_t extra = std::int64_t(inputs.Extra) * 100;
    std::int64_t balance = toCents(inputs.Balance);
    std::int64_t count = 0;

    auto pay = [&](double payment) {
        const MonthStep step = StepZeroRateMonth(balance, toCents(payment) + extra);
        run.Payment = step.Payment;
        run.Balance = step.Balance;
        ++count;
    };
    pay(inputs.FirstPayment);
    // Declining payments still falling: step them as the month loop does. Once the share of the
    // balance is down to the floor, ScheduledPayment stays at the floor to the end.
    while (balance > 0 && inputs.Mode == PaymentMode::Declining && ScheduledPayment(run, inputs) > DecliningPaymentFloor)
        pay(ScheduledPayment(run, inputs));
    if (balance > 0) {
        // From here every payment is the same: the loan's, or the card's floor.
        const std::int64_t constant = toCents(ScheduledPayment(run, inputs)) + extra;
        const std::int64_t months = (balance + constant - 1) / constant;
        const std::int64_t last = balance - (months - 1) * constant;
        count += months;
        balance = 0;
        run.Payment = centsToDollars(last);
    }

    run.Balance = 0.0;
    run.Interest = 0.0;
    run.TotalInterest = 0.0;
    run.TotalPaid = inputs.Balance;
    run.PrincipalPaid = inputs.Balance;
    run.PaymentCount = static_cast<std::int32_t>(count);
    run.Years = run.PaymentCount / 12;
    run.Months = run.PaymentCount % 12;
    run.AveragePayment = Truncate(run.TotalPaid / run.PaymentCount * 100.0) * 0.01;
    run.Progress = 100;
    return run;
}

}  // namespace quenlow
