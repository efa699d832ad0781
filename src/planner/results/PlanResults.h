#pragma once
// Everything the results show, worked out at once from a plan: the plan month by month, the
// baseline (in totals and month by month), every strategy in brief and, for a plan that never
// pays off, why and what would. Made once per change, off the window's thread, and shared
// read-only by the result models, the chart, printing and the schedule's export, so a new plan
// swaps one pointer.

#include "engine/Planner.h"
#include "engine/NeverPaysOff.h"
#include "planner/results/PlanWords.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace quenlow {

struct PlanResults {
    DebtPlan Plan;
    PlanOutcome Outcome;  ///< with its schedule
    Baseline Alone;       ///< each debt on its own at its own payment
    std::vector<std::int64_t> AloneOwed;  ///< the baseline's total owed by month (BaselineOwedByMonth)
    Baseline MinimumsOnly;  ///< each debt alone paying only its minimum (RunMinimumsOnly)
    std::vector<bool> ChangesApplied;  ///< for each of Plan.Changes, whether it changes anything
    std::array<StrategyOutcome, AllStrategies.size()> Strategies{};
    std::vector<PaymentShortfall> Shortfalls;  ///< only when the plan never pays off
    PledgeSuggestion Suggestion;               ///< only when the plan never pays off
};

/// `plan` worked out; `plan` must have at least one debt. Uses nothing shared, so it may run on
/// any thread. Each debt is run alone once, for the baseline and quick elimination's order alike.
std::shared_ptr<const PlanResults> WorkOutResults(const DebtPlan& plan);

/// The lines above the results (PlanWords' HeadlineOf on the figures worked out), with the
/// comparison with paying only the minimums.
PlanHeadline HeadlineOf(const PlanResults& results);

}  // namespace quenlow
