#pragma once
// What `quenlow --plan` prints: one JSON object for programs, or a short summary for a person.

#include "engine/DebtPlan.h"
#include "engine/Planner.h"

#include <QByteArray>

#include <array>
#include <optional>

namespace quenlow {

/// Everything worked out for one plan.
struct PlanFigures {
    DebtPlan plan;
    PlanOutcome outcome;
    Baseline baseline;
    std::optional<std::array<StrategyOutcome, AllStrategies.size()>> compare;  ///< with --compare
};

/// One JSON object on a line: the strategy, pledge, start, whether and when the plan pays off,
/// its totals, the order, each debt in plan order, the baseline, the saving and, when compared,
/// all seven strategies. Amounts in dollars to the cent; what never pays off is null.
QByteArray PlanJson(const PlanFigures& figures);

/// The same figures as a few lines of plain text.
QByteArray PlanSummary(const PlanFigures& figures);

} // namespace quenlow
