// The month log, at a positive rate on RunPayoff's doubles and at 0% in whole cents.
#include "engine/PayoffSchedule.h"

#include "engine/PayoffSimulation.h"

#include <cmath>

namespace quenlow {
namespace {

std::int64_t toCents(double dollars)
{
    return std::llround(dollars * 100.0);
}

// What month run.PaymentCount + 1 asks for, before the cap: the first payment, then the
// scheduled one, Extra on each.
double paymentAsked(const PayoffRun& run, const PayoffInputs& inputs)
{
    return (run.PaymentCount == 0 ? inputs.FirstPayment : ScheduledPayment(run, inputs)) + inputs.Extra;
}

// The row of the month `run` has just stepped, which started owing `before`.
void logMonth(PayoffSchedule& schedule, const PayoffRun& run, double before)
{
    if (run.PaymentCount <= MaxScheduleMonths) {
        schedule.months.push_back({ run.PaymentCount, before, run.Payment, run.Interest, run.Payment - run.Interest,
            run.Balance, run.TotalInterest });
    }
}

// RunPayoff's loop without its reports, pumps and stop flag.
void logPositiveRate(PayoffSchedule& schedule)
{
    PayoffRun run = StartRun(schedule.inputs);
    while (run.Balance > 0.0) {
        const double before = run.Balance;
        run.Payment = paymentAsked(run, schedule.inputs);
        SimulateMonth(run);
        logMonth(schedule, run, before);
        if (run.Balance >= before) {
            schedule.paysOff = false;
            break;
        }
    }
    schedule.cut = run.PaymentCount > MaxScheduleMonths;
    run.Progress = schedule.paysOff ? 100 : RepaidPercent(run);
    schedule.totals = run;
}

// Without interest every month is whole cents (StepZeroRateMonth): a card's payment is its share
// of the balance until that falls to the $15 floor, a loan's is the first payment.
void logZeroRate(PayoffSchedule& schedule)
{
    const PayoffInputs& inputs = schedule.inputs;
    std::int64_t balance = toCents(inputs.Balance);
    PayoffRun run = StartRun(inputs);
    run.Balance = double(balance) / 100.0;
    while (balance > 0 && run.PaymentCount < MaxScheduleMonths) {
        const double before = run.Balance;
        // Extra is whole dollars, so the payment asked is whole cents.
        const MonthStep step = StepZeroRateMonth(balance, toCents(paymentAsked(run, inputs)));
        run.Payment = step.Payment;
        run.Interest = step.Interest;
        run.Balance = step.Balance;
        run.TotalInterest += step.Interest;
        ++run.PaymentCount;
        logMonth(schedule, run, before);
    }
    schedule.cut = balance > 0;
    // The whole run's figures, also for a log that was cut: the count of the constant months
    // that follow is one division there.
    schedule.totals = ZeroRateRun(inputs);
}

}  // namespace

PayoffSchedule BuildSchedule(const PayoffInputs& inputs)
{
    PayoffSchedule schedule;
    schedule.inputs = inputs;
    if (inputs.Apr == 0.0)
        logZeroRate(schedule);
    else
        logPositiveRate(schedule);
    return schedule;
}

}  // namespace quenlow
