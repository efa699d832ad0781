#include "engine/PlanStrategyNames.h"

namespace quenlow {

std::string_view StrategyTitle(PlanStrategy strategy)
{
    switch (strategy) {
    case PlanStrategy::HighestApr:
        return "Highest APR first";
    case PlanStrategy::QuickElimination:
        return "Quick elimination";
    case PlanStrategy::Custom:
        return "Custom arrangement";
    case PlanStrategy::LowestBalance:
        return "Lowest balance first";
    case PlanStrategy::HighestBalance:
        return "Highest balance first";
    case PlanStrategy::LowestPayment:
        return "Lowest monthly payment first";
    case PlanStrategy::HighestPayment:
        return "Highest monthly payment first";
    }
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

std::optional<PlanStrategy> StrategyFromKey(std::string_view key)
{
    for (PlanStrategy strategy : AllStrategies)
        if (StrategyKey(strategy) == key)
            return strategy;
    return std::nullopt;
}

}  // namespace quenlow
