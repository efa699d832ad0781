#pragma once
// The month log of a payoff run: one row per month with the balance it starts from, the
// payment, the interest, the principal and the balance it leaves. It is worked out apart from
// RunPayoff, with the same month arithmetic (PayoffRun.h), so the plain run keeps its speed and
// the log still ends with the very figures the calculators show.

#include "engine/PayoffRun.h"

#include <cstdint>
#include <vector>

namespace quenlow {

struct ScheduleMonth {
    std::int32_t number = 0;    ///< 1 for the first payment
    double balance = 0.0;       ///< owed at the start of the month
    double payment = 0.0;
    double interest = 0.0;
    double principal = 0.0;     ///< payment - interest
    double newBalance = 0.0;    ///< owed after the payment
    double interestSoFar = 0.0; ///< interest of this month and every month before
};

/// The columns a month is shown in, by the table and the CSV file alike: after the month's
/// number, each amount under its name.
struct ScheduleColumn {
    const char* name;
    double ScheduleMonth::*amount;
};
inline constexpr const char* MonthColumnName = "Month";
inline constexpr ScheduleColumn ScheduleColumns[] = {
    { "Balance", &ScheduleMonth::balance },
    { "Payment", &ScheduleMonth::payment },
    { "Interest", &ScheduleMonth::interest },
    { "Principal", &ScheduleMonth::principal },
    { "New Balance", &ScheduleMonth::newBalance },
};

/// Longest log kept: 10,000 years. Every run at a positive rate that the first-payment check
/// accepts ends well before it; only a 0% debt paid a few cents a month lasts longer, and such a
/// log would not fit in memory.
inline constexpr std::int32_t MaxScheduleMonths = 120000;

struct PayoffSchedule {
    PayoffInputs inputs;
    std::vector<ScheduleMonth> months;  ///< the first months, all of them unless `cut`
    PayoffRun totals;  ///< the run as it ends, over every month (listed or not); Progress 100
    bool paysOff = true;  ///< false: a month left the balance no lower, so it would grow forever
    bool cut = false;     ///< the run is longer than MaxScheduleMonths
};

/// Every month of `inputs` until the balance is 0. At a positive rate the months are RunPayoff's
/// exactly; at 0% they are worked out in whole cents, as ZeroRateRun does, so no float error
/// adds a month. A run whose payment never beats the interest stops after its first such month
/// with `paysOff` false (the calculators' first-payment check keeps them from starting one).
/// Precondition: inputs.Balance > 0.
PayoffSchedule BuildSchedule(const PayoffInputs& inputs);

}  // namespace quenlow
