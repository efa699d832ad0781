/*
 * Works out a zero-interest payoff in whole cents. The first payment is made first. A declining
 * card's payments are then stepped one at a time, each its rounded share of the balance plus the
 * extra, until that share is at or below the floor. What remains is paid in equal amounts counted
 * by one ceiling division. The totals are then set directly: no interest, and total and principal
 * paid equal to the starting balance.
 */
#include "lessons/Chapt07ZeroRate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quenlow {

namespace {
std::int64_t toCents(double dollars)
{
    return std::llround(dollars * 100.0);
}
} // namespace

PayoffRun ZeroRateRunInCents(const PayoffInputs& inputs)
{
    PayoffRun run = StartRun(inputs);
    // Extra is in whole dollars, hence the factor of 100.
    const std::int64_t extra = std::int64_t(inputs.Extra) * 100;
    const std::int64_t floorCents = toCents(DecliningPaymentFloor);
    std::int64_t balance = toCents(inputs.Balance);
    std::int64_t count = 0;
    std::int64_t payment = toCents(inputs.FirstPayment) + extra;

    auto pay = [&](std::int64_t amount) {
        amount = std::min(amount, balance);
        balance -= amount;
        run.Payment = double(amount) / 100.0;
        ++count;
    };
    pay(payment);
    // Declining payments still falling: step them as the month loop does.
    while (balance > 0 && inputs.Mode == PaymentMode::Declining) {
        const double share = RoundHalfEven((double(balance) / 100.0) * run.PaymentRatio);
        if (share <= DecliningPaymentFloor)
            break;
        pay(toCents(share) + extra);
    }
    if (balance > 0) {
        // From here every payment is the same: the loan's, or the card's floor.
        const std::int64_t constant = (inputs.Mode == PaymentMode::Constant ? toCents(inputs.FirstPayment) : floorCents)
            + extra;
        // Ceiling division: 10000 cents left at 1500 a month takes 7 months, and the last payment
        // is 10000 − 6 × 1500 = 1000 cents.
        const std::int64_t months = (balance + constant - 1) / constant;
        const std::int64_t last = balance - (months - 1) * constant;
        count += months;
        balance = 0;
        run.Payment = double(last) / 100.0;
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

} // namespace quenlow
