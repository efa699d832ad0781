// The three-year box's figures and the rule's rounding.
#include "engine/ThreeYearEstimate.h"

#include "engine/MoneyRounding.h"
#include "engine/PayoffRun.h"

#include <cmath>

namespace quenlow {
namespace {

constexpr int RepaymentMonths = 36;
// Under this many months the time is told in months, from it on in whole years.
constexpr std::int32_t MonthsToldInMonths = 24;
constexpr std::int32_t YearsWithoutSecondLine = 3;

std::int64_t cents(double dollars)
{
    return std::llround(dollars * 100.0);
}

// Whole dollars, half a dollar up: the figures are positive.
std::int64_t wholeDollars(std::int64_t cents)
{
    return (cents + 50) / 100;
}

}  // namespace

double ThirtySixMonthPayment(double balance, double apr)
{
    const double rate = MonthlyRateFor(apr);
    if (rate == 0.0)
        return RoundToCent(balance / RepaymentMonths);
    return RoundToCent(balance * rate / (1.0 - std::pow(1.0 + rate, -RepaymentMonths)));
}

ThreeYearBox ThreeYearEstimate(double balance, double apr, const MinimumRunOutcome& minimum)
{
    ThreeYearBox box;
    if (!minimum.paysOff)
        return box;

    box.timeInMonths = minimum.months < MonthsToldInMonths;
    box.minimumTime = box.timeInMonths ? minimum.months : (minimum.months + 6) / 12;
    box.minimumTotal = wholeDollars(cents(minimum.totalPaid));
    if (box.timeInMonths || box.minimumTime <= YearsWithoutSecondLine) {
        box.kind = ThreeYearCase::MinimumOnly;
        return box;
    }
    box.kind = ThreeYearCase::BothLines;
    const std::int64_t paymentCents = cents(ThirtySixMonthPayment(balance, apr));
    box.payment36 = wholeDollars(paymentCents);
    box.total36 = wholeDollars(paymentCents * RepaymentMonths);
    box.savings = box.minimumTotal - box.total36;
    return box;
}

}  // namespace quenlow
