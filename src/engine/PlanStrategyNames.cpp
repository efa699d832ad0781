/*
 * Maps each PlanStrategy to a display title and to a lowercase hyphenated key, and maps a key back
 * to its strategy. The key is the form used wherever a strategy is written as text, so
 * StrategyFromKey undoes StrategyKey.
 */
#include "engine/PlanStrategyNames.h"

namespace quenlow {

std::string_view StrategyTitle(PlanStrategy strategy)
{
    switch (strategy) {
    case PlanStrategy::HighestApr:
        return "Annual Percentage Rate";
    case PlanStrategy::QuickElimination:
        return "Quick Elimination";
    case PlanStrategy::Custom:
        return "Custom Arrangement";
    case PlanStrategy::LowestBalance:
        return "Lowest Balance First";
    case PlanStrategy::HighestBalance:
        return "Highest Balance First";
    case PlanStrategy::LowestPayment:
        return "Lowest Payment First";
    case PlanStrategy::HighestPayment:
        return "Highest Payment First";
    }
    // Reached only for a value outside the listed enumerators, which gets an empty title.
    return {};
}

std::string_view StrategyKey(PlanStrategy strategy)
{
    switch (strategy) {
    case PlanStrategy::HighestApr:
        return "highest-apr";
    case PlanStrategy::QuickElimination:
        return "quick-elimination";
    case PlanStrategy::Custom:
        return "custom";
    case PlanStrategy::LowestBalance:
        return "lowest-balance";
    case PlanStrategy::HighestBalance:
        return "highest-balance";
    case PlanStrategy::LowestPayment:
        return "lowest-payment";
    case PlanStrategy::HighestPayment:
        return "highest-payment";
    }
    return {};
}

// A linear search over AllStrategies. An unknown key gives nullopt, and a strategy missing from
// AllStrategies can never be read back even though StrategyKey still names it.
std::optional<PlanStrategy> StrategyFromKey(std::string_view key)
{
    for (PlanStrategy strategy : AllStrategies)
        if (StrategyKey(strategy) == key)
            return strategy;
    return std::nullopt;
}

}  // namespace quenlow
