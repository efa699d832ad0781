// The five example cards as a planner's debts, in the lessons' order (Card 1 to Card 5).
#pragma once

#include "engine/DebtPlan.h"
#include "engine/ExampleCards.h"

#include <cmath>
#include <string>
#include <vector>

namespace quenlow {

/// Each card with its payment as both the monthly and the minimum payment.
inline std::vector<Debt> ExampleCardDebts()
{
    std::vector<Debt> debts;
    for (const ExampleCard& card : ExampleCards) {
        const std::int64_t payment = std::llround(card.Payment * 100.0);
        debts.push_back({std::string(card.Name), static_cast<std::int32_t>(std::lround(card.Apr * 100.0)),
                         std::llround(card.Balance * 100.0), payment, payment, {}});
    }
    return debts;
}

}  // namespace quenlow
