#pragma once
// The box US card statements have printed since 2010 (Regulation Z, 12 CFR 1026.7(b)(12) with
// Appendix M1): how long paying only the minimum takes and what it costs, the monthly payment
// that clears the balance in 36 months, what that costs, and the saving. The rule's rounding is
// kept: the time in whole years (in months under two years), the money in whole dollars.

#include <cstdint>

namespace quenlow {

/// Payment that pays `balance` off in 36 equal months at the card's monthly rate r =
/// MonthlyRateFor(apr): B x r / (1 - (1 + r)^-36), rounded to the cent; at 0% B / 36.
double ThirtySixMonthPayment(double balance, double apr);

/// What the box says.
enum class ThreeYearCase {
    BothLines,     ///< minimum payments take more than three years: both lines and the saving
    MinimumOnly,   ///< three years or less: the 36-month line would say nothing new
    NeverPaysOff,  ///< the minimum payment does not cover the interest
};

/// The minimum-payment run the box is about.
struct MinimumRunOutcome {
    bool paysOff = true;
    std::int32_t months = 0;  ///< payments until the balance is 0
    double totalPaid = 0.0;   ///< payments added up, interest included
};

struct ThreeYearBox {
    ThreeYearCase kind = ThreeYearCase::NeverPaysOff;
    bool timeInMonths = false;          ///< under two years the time is told in months
    std::int32_t minimumTime = 0;       ///< years, to the nearest (half a year up), or months
    std::int64_t minimumTotal = 0;      ///< whole dollars
    std::int64_t payment36 = 0;         ///< whole dollars
    std::int64_t total36 = 0;           ///< whole dollars: 36 times the payment to the cent
    std::int64_t savings = 0;           ///< minimumTotal - total36, as the box shows them
};

/// The box for a card owing `balance` at `apr`, paid off by `minimum`. Three years or less
/// means the time as the box states it, so a run of 37 to 41 months (told as 3 years) shows
/// the minimum line alone.
ThreeYearBox ThreeYearEstimate(double balance, double apr, const MinimumRunOutcome& minimum);

}  // namespace quenlow
