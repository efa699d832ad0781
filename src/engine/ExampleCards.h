// The five example cards that Chapters 6, 7 and 8 show and compute with.
#pragma once

#include "engine/PayoffRun.h"

#include <array>
#include <string_view>

namespace quenlow {

struct ExampleCard {
    std::string_view Name;
    double Apr = 0.0;      ///< percent
    double Balance = 0.0;  ///< dollars
    double Payment = 0.0;  ///< first payment, dollars
};

inline constexpr std::array<ExampleCard, 5> ExampleCards{{
    {"Card 1", 19.8, 1543.68, 32.00},
    {"Card 2", 17.9, 2100.00, 53.00},
    {"Card 3", 12.9, 1784.32, 37.00},
    {"Card 4", 19.8, 832.91, 17.00},
    {"Card 5", 21.0, 765.72, 19.00},
}};

/// A run of `card` paid as `mode`, with `extra` dollars on every payment.
inline constexpr PayoffInputs InputsFor(const ExampleCard& card, PaymentMode mode, int extra = 0)
{
    return {.Apr = card.Apr, .Balance = card.Balance, .FirstPayment = card.Payment, .Mode = mode, .Extra = extra};
}

}  // namespace quenlow
