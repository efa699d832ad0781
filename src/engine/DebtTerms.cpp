#include "engine/DebtTerms.h"

#include "engine/YearMonthText.h"

#include <algorithm>

namespace quenlow {

DebtTerms TermsOf(const Debt& debt, YearMonth start)
{
    DebtTerms terms;
    // The payoff run's rate, from the APR in percent, so a debt without a promotion is charged
    // exactly what it always was.
    terms.Rate = MonthlyRateFor(static_cast<double>(debt.AprHundredths) / 100.0);
    if (debt.PromoUntil) {
        terms.PromoRate = MonthlyRateFor(static_cast<double>(debt.PromoAprHundredths) / 100.0);
        // A promotion that ended before the start counts no month; one past the plan's last
        // month counts them all.
        terms.PromoMonths = std::clamp(PlanMonthOf(start, *debt.PromoUntil), 0, MaxPlanMonths + 1);
    }
    terms.Minimum = debt.Minimum;
    terms.FixedMinimum = static_cast<double>(debt.MinimumPaymentCents) / 100.0;
    terms.MinimumShare = static_cast<double>(debt.MinimumPercentHundredths) / 10000.0;
    terms.MinimumFloor = static_cast<double>(debt.MinimumFloorCents) / 100.0;
    return terms;
}

}  // namespace quenlow
