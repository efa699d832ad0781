// Debts for the planner's tests, written the short way: D("Card", 1980, 154368, 3200) is Card at
// 19.8% owing $1,543.68 and paying $32.00 a month. Standard C++ and the engine only, so the
// engine's own suites use it too.
#pragma once

#include "engine/DebtPlan.h"

#include <cstdint>
#include <string>

namespace quenlow::test {

/// A debt in hundredths of a percent and whole cents; a minimum of 0 is the monthly payment.
inline Debt D(std::string name, std::int32_t apr, std::int64_t balance, std::int64_t monthly, std::int64_t minimum = 0,
              std::string note = {})
{
    return {std::move(name), apr, balance, monthly, minimum ? minimum : monthly, std::move(note)};
}

/// 24% on $1,000.00 is $20.00 of interest a month; its $10.00 never keeps up.
inline Debt HopelessDebt()
{
    return D("Hopeless", 2400, 100000, 1000);
}

}  // namespace quenlow::test
