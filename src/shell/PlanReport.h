#pragma once
// What `quenlow --plan` prints: one JSON object for programs, or a short summary for a person.

#include "engine/DebtPlan.h"
#include "engine/NeverPaysOff.h"
#include "engine/Planner.h"

#include <QByteArray>

#include <array>
#include <optional>
#include <vector>

namespace quenlow {

/// Everything worked out for one plan.
struct PlanFigures {
    DebtPlan plan;
    PlanOutcome outcome;
    Baseline baseline;
    Baseline minimumsOnly;                     ///< each debt alone paying only its minimum
    std::vector<bool> applied;                 ///< per change of the plan, whether it changes anything
    std::optional<std::array<StrategyOutcome, AllStrategies.size()>> compare;  ///< with --compare
    std::vector<PaymentShortfall> shortfalls;  ///< only when the plan never pays off
    PledgeSuggestion suggestion;               ///< only when the plan never pays off
};

/// `plan` worked out: the plan (with its schedule when `schedule`), the baseline, paying only the
/// minimums, which of its changes apply, the seven strategies when `compare`, and for a plan that
/// never pays off, why and what would.
PlanFigures WorkOutFigures(const DebtPlan& plan, bool schedule, bool compare);

/// One JSON object on a line: the strategy, pledge, start, whether and when the plan pays off,
/// its totals, the order, each debt in plan order, the baseline, the saving, the monthly payments
/// that do not cover their interest and the pledge that would pay the plan off (an empty list and
/// null unless it never pays off), the changes by month as read with whether each applies
/// ("events"), paying only the minimums ("minimumsOnly") and what the plan saves against it
/// ("savedVsMinimums") and, when compared, all seven strategies. Amounts in dollars to the cent;
/// what never pays off is null.
QByteArray PlanJson(const PlanFigures& figures);

/// The same figures as a few lines of plain text, headed by the planner window's own words.
QByteArray PlanSummary(const PlanFigures& figures);

} // namespace quenlow
