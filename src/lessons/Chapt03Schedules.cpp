/*
 * Holds the two stored twelve-month tables and expands either into full payment rows. loadSchedule
 * derives principal and new balance from each stored month, so callers read only the returned
 * PaymentSchedule.
 */
#include "lessons/Chapt03Schedules.h"

namespace quenlow {

// Each month's interest is the balance times 0.0149167, to the cent.
const StoredSchedule MinimumPaymentMonths { {
    { 2100.00, 53.00, 31.33 },
    { 2078.33, 52.00, 31.00 },
    { 2057.33, 52.00, 30.69 },
    { 2036.02, 51.00, 30.37 },
    { 2015.39, 51.00, 30.06 },
    { 1994.45, 50.00, 29.75 },
    { 1974.20, 50.00, 29.45 },
    { 1953.65, 49.00, 29.14 },
    { 1933.79, 49.00, 28.85 },
    { 1913.64, 48.00, 28.55 },
    { 1894.19, 48.00, 28.26 },
    { 1874.45, 47.00, 27.96 },
} };

const StoredSchedule ConstantPaymentMonths { {
    { 2100.00, 53.00, 31.33 },
    { 2078.33, 53.00, 31.00 },
    { 2056.33, 53.00, 30.67 },
    { 2034.00, 53.00, 30.34 },
    { 2011.34, 53.00, 30.00 },
    { 1988.34, 53.00, 29.66 },
    { 1965.00, 53.00, 29.31 },
    { 1941.31, 53.00, 28.96 },
    { 1917.27, 53.00, 28.60 },
    { 1892.87, 53.00, 28.24 },
    { 1868.11, 53.00, 27.87 },
    { 1842.98, 53.00, 27.49 },
} };

PaymentSchedule loadSchedule(const StoredSchedule& months)
{
    PaymentSchedule rows;
    for (int i = 0; i < ScheduleMonths; ++i) {
        const StoredPayment& month = months[std::size_t(i)];
        PaymentRow& row = rows[std::size_t(i)];
        row.number = i + 1;
        row.balance = month.balance;
        row.payment = month.payment;
        row.interest = month.interest;
        // Each row is worked out on its own: principal is payment less interest, and new balance
        // is balance less principal. For month 1 that is 53.00 − 31.33 = 21.67 and 2100.00 − 21.67
        // = 2078.33, which matches the next stored balance; nothing carries over from row to row.
        row.principal = row.payment - row.interest;
        row.newBalance = row.balance - row.principal;
    }
    return rows;
}

} // namespace quenlow
