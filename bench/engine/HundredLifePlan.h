// The planner's largest plan that follows a life: the hundred debts with promotions, percent
// minimums and fixed payments among them, and 200 changes (extras, aimed or not, and pledge
// changes) spread over the plan's years.
#pragma once

#include "HundredDebts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quenlow::bench {

inline DebtPlan HundredLifePlan()
{
    DebtPlan plan{HundredDebts(), PlanStrategy::HighestApr, 10'000, false, {2027, 1}, {}};
    for (std::size_t i = 0; i < plan.Debts.size(); ++i) {
        Debt& debt = plan.Debts[i];
        if (i % 3 == 0) {  // 0% to 9.99% for the first 6 to 24 months
            debt.PromoAprHundredths = static_cast<std::int32_t>((i * 37) % 1'000);
            debt.PromoUntil = YearMonth{2027 + static_cast<int>(i % 2), 6 + static_cast<int>(i % 7)};
        }
        if (i % 10 == 5) {
            debt.FixedPayment = true;
        } else if (i % 2 == 0) {
            // 1% plus interest, at least $25; the payment covers the first month's minimum and $5.
            debt.Minimum = MinimumRule::PercentPlusInterest;
            debt.MinimumPaymentCents = 0;
            debt.MinimumPercentHundredths = 100;
            debt.MinimumFloorCents = 2'500;
            const std::int64_t interest = debt.BalanceCents * debt.AprHundredths / 120'000 + 1;
            const std::int64_t minimum = std::max<std::int64_t>(2'500, (debt.BalanceCents + interest) / 100 + 1 + interest);
            debt.MonthlyPaymentCents = std::max(debt.MonthlyPaymentCents, minimum + 500);
        }
    }
    for (int i = 0; i < 200; ++i) {
        const YearMonth month{2027 + i / 24, 1 + (i * 5) % 12};
        if (i % 10 == 9)
            plan.Changes.push_back({month, ChangeKind::Pledge, 5'000 + (i % 4) * 5'000, {}});
        else
            plan.Changes.push_back({month, ChangeKind::Extra, 10'000 + (i * 1'301) % 90'000,
                                    i % 3 == 0 ? "Debt " + std::to_string(1 + (i * 7) % 100) : std::string()});
    }
    return plan;
}

}  // namespace quenlow::bench
