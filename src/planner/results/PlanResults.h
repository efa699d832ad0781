#pragma once
// Everything the results show, worked out at once from a plan: the plan month by month, the
// baseline, every strategy in brief and, for a plan that never pays off, why and what would.
// Shared read-only by the result models, so a new plan swaps one pointer.

#include "engine/Planner.h"
#include "engine/NeverPaysOff.h"
#include "planner/results/PlanWords.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace quenlow {

struct PlanResults {
    DebtPlan Plan;
    PlanOutcome Outcome;  ///< with its schedule
    Baseline Alone;       ///< each debt on its own at its own payment
    std::array<StrategyOutcome, AllStrategies.size()> Strategies{};
    std::vector<PaymentShortfall> Shortfalls;  ///< only when the plan never pays off
    PledgeSuggestion Suggestion;               ///< only when the plan never pays off
};

/// `plan` worked out; `plan` must have at least one debt.
std::shared_ptr<const PlanResults> WorkOutResults(const DebtPlan& plan);

/// The three lines above the results (PlanWords' HeadlineOf on the figures worked out).
PlanHeadline HeadlineOf(const PlanResults& results);

}  // namespace quenlow
