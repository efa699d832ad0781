#pragma once
// The card a calculator last worked out, as a debt for the planner: its name, APR, balance and
// first payment (the payment the user pays now, so both the monthly and the minimum payment), in
// whole cents and hundredths of a percent.

#include "details/DetailsRequest.h"
#include "engine/DebtPlan.h"

namespace quenlow {

/// The name a card without one is added under.
inline constexpr const char* UnnamedCardName = "My card";

/// The calculator's boxes hold amounts already rounded to the cent, so each becomes the whole
/// number of cents nearest to it (17.9 -> 1790, 2100.00 -> 210000). A blank name becomes
/// "My card"; a longer name than a debt may have is cut to its first characters.
Debt DebtFromCalculator(const DetailsRequest& request);

}  // namespace quenlow
