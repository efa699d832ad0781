#pragma once
// The strategies' names: the words the planner shows and the keys the command line takes.

#include "engine/DebtPlan.h"

#include <optional>
#include <string_view>

namespace quenlow {

/// "Annual Percentage Rate", "Quick Elimination", "Custom Arrangement", "Lowest Balance First",
/// "Highest Balance First", "Lowest Payment First", "Highest Payment First".
std::string_view StrategyTitle(PlanStrategy strategy);

/// "highest-apr", "quick-elimination", "custom", "lowest-balance", "highest-balance",
/// "lowest-payment", "highest-payment".
std::string_view StrategyKey(PlanStrategy strategy);

/// The strategy of a key StrategyKey gives, or nothing (keys are matched exactly).
std::optional<PlanStrategy> StrategyFromKey(std::string_view key);

}  // namespace quenlow
