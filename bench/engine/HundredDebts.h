// The planner's largest plan: a hundred debts of every size and rate, paid slowly enough that
// the plan runs for years, shared by the engine benchmark and the command-line one.
#pragma once

#include "engine/DebtPlan.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quenlow::bench {

inline std::vector<Debt> HundredDebts()
{
    std::vector<Debt> debts;
    for (int i = 0; i < static_cast<int>(MaxDebtsInPlan); ++i) {
        const std::int64_t balance = 50'000 + (i * 7'919) % 5'000'000;  // $500 to $50,500
        const std::int32_t apr = (i * 613) % 3'000;                       // 0% to 29.99%
        // The month's interest and 0.4% of the balance on top, at least $10.
        const std::int64_t payment = std::max<std::int64_t>(1'000, balance * apr / 120'000 + balance / 250);
        debts.push_back({"Debt " + std::to_string(i + 1), apr, balance, payment, payment, {}});
    }
    return debts;
}

}  // namespace quenlow::bench
