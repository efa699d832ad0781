// The month log, at a positive rate on RunPayoff's doubles and at 0% in whole cents.
#include "engine/PayoffSchedule.h"

#include "engine/PayoffSimulation.h"

#include <algorithm>
#include <cmath>

namespace quenlow {
namespace {

std::int64_t toCents(double dollars)
{
    return std::llround(dollars * 100.0);
}

// RunPayoff's loop without its reports, pumps and stop flag, writing a row per month.
void logPositiveRate(PayoffSchedule& schedule)
{
    const PayoffInputs& inputs = schedule.inputs;
    PayoffRun run = StartRun(inputs);
    while (run.Balance > 0.0) {
        const double before = run.Balance;
        run.Payment = (run.PaymentCount == 0 ? inputs.FirstPayment : ScheduledPayment(run, inputs)) + inputs.Extra;
        SimulateMonth(run);
        if (run.PaymentCount <= MaxScheduleMonths) {
            schedule.months.push_back({ run.PaymentCount, before, run.Payment, run.Interest,
                run.Payment - run.Interest, run.Balance, run.TotalInterest });
        }
        if (run.Balance >= before) {
            schedule.paysOff = false;
            break;
        }
    }
    schedule.cut = run.PaymentCount > MaxScheduleMonths;
    run.Progress = schedule.paysOff ? 100 : RepaidPercent(run);
    schedule.totals = run;
}

// Without interest every month is whole cents: a card's payment is its share of the balance
// until that falls to the $15 floor, a loan's is the first payment.
void logZeroRate(PayoffSchedule& schedule)
{
    const PayoffInputs& inputs = schedule.inputs;
    const double ratio = inputs.FirstPayment / inputs.Balance;
    const std::int64_t extra = std::int64_t(inputs.Extra) * 100;
    std::int64_t balance = toCents(inputs.Balance);
    std::int32_t month = 0;
    while (balance > 0 && month < MaxScheduleMonths) {
        std::int64_t payment = toCents(inputs.FirstPayment);
        if (month > 0 && inputs.Mode == PaymentMode::Declining)
            payment = toCents(std::max(RoundHalfEven((double(balance) / 100.0) * ratio), DecliningPaymentFloor));
        payment = std::min(payment + extra, balance);
        ++month;
        const double dollars = double(payment) / 100.0;
        schedule.months.push_back({ month, double(balance) / 100.0, dollars, 0.0, dollars,
            double(balance - payment) / 100.0, 0.0 });
        balance -= payment;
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
