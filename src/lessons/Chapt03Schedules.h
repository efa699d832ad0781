#pragma once
// The first year of the example debt ($2100.00 at 17.9% APR, first payment $53.00), paid the
// credit-card way and the loan way: the two tables Chapter 3 steps through. Only balance,
// payment and interest are stored per month; principal and new balance follow on loading.

#include <array>

namespace quenlow {

// What the lesson prints for one month before the rest is worked out.
struct StoredPayment {
    double balance;
    double payment;
    double interest;
};

// One line of the payment grid.
struct PaymentRow {
    int number = 0;          // 1 to 12
    double balance = 0.0;
    double payment = 0.0;
    double interest = 0.0;
    double principal = 0.0;  // payment - interest
    double newBalance = 0.0; // balance - principal
};

inline constexpr int ScheduleMonths = 12;

using StoredSchedule = std::array<StoredPayment, ScheduleMonths>;
using PaymentSchedule = std::array<PaymentRow, ScheduleMonths>;

// The card's minimum payment: 2.5% of the balance rounded up to whole dollars, so it declines.
extern const StoredSchedule MinimumPaymentMonths;
// The loan's constant payment of $53.00.
extern const StoredSchedule ConstantPaymentMonths;

// The twelve rows numbered 1 to 12, each with its principal and new balance worked out.
PaymentSchedule loadSchedule(const StoredSchedule& months);

} // namespace quenlow
