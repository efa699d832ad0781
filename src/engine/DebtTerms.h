#pragma once
// A debt's terms month by month in a plan: the monthly rate of each plan month (the promotional
// APR up to and including its last month, the APR after it) and the minimum payment of the month
// by its rule. The planner's month loop, a debt run alone, paying only the minimums and the first
// month's figures all work from these, so they agree to the cent.

#include "engine/DebtPlan.h"
#include "engine/PayoffRun.h"

namespace quenlow {

struct DebtTerms {
    double Rate = 0.0;       ///< the monthly rate at the APR (MonthlyRateFor)
    double PromoRate = 0.0;  ///< the monthly rate at the promotional APR
    int PromoMonths = 0;     ///< plan months 1 to PromoMonths are charged at PromoRate
    MinimumRule Minimum = MinimumRule::Fixed;
    double FixedMinimum = 0.0;  ///< dollars: the fixed rule's amount
    double MinimumShare = 0.0;  ///< the percent rules' share of the balance: 2.5% is 0.025
    double MinimumFloor = 0.0;  ///< dollars: "at least"

    /// The monthly rate of plan month `month` (month 1 is the plan's start).
    double RateIn(int month) const { return month <= PromoMonths ? PromoRate : Rate; }

    /// The month's minimum on `owed`, the balance after the month's `interest` has been added:
    /// the fixed amount, or the percent of `owed` rounded to the cent the way interest is
    /// (RoundToCent), plus `interest` under PercentPlusInterest, at least the floor. Not capped
    /// at `owed`: a payment never takes more than what is owed anyway.
    double MinimumOn(double owed, double interest) const
    {
        if (Minimum == MinimumRule::Fixed)
            return FixedMinimum;
        double minimum = RoundToCent(owed * MinimumShare);
        if (Minimum == MinimumRule::PercentPlusInterest)
            minimum += interest;
        return minimum < MinimumFloor ? MinimumFloor : minimum;
    }
};

/// `debt`'s terms in a plan that starts in `start`.
DebtTerms TermsOf(const Debt& debt, YearMonth start);

}  // namespace quenlow
