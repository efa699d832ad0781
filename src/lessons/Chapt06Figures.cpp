#include "lessons/Chapt06Figures.h"

#include "lessons/common/ExampleCards.h"
#include "lessons/common/PayoffSimulation.h"

namespace quenlow {

namespace {
PayoffOutcome payOff(const ExampleCard& card, PaymentMode mode)
{
    const PayoffInputs inputs { .Apr = card.Apr, .Balance = card.Balance, .FirstPayment = card.Payment, .Mode = mode };
    const bool neverStop = false;
    const PayoffResult result = RunPayoff(inputs, [](const PayoffRun&) { }, [] { }, neverStop);
    return { result.run.TotalInterest, result.run.PaymentCount };
}
} // namespace

std::array<CardOutcomes, 5> exampleCardOutcomes()
{
    std::array<CardOutcomes, 5> outcomes {};
    for (std::size_t i = 0; i < ExampleCards.size(); ++i)
        outcomes[i] = { payOff(ExampleCards[i], PaymentMode::Declining), payOff(ExampleCards[i], PaymentMode::Constant) };
    return outcomes;
}

} // namespace quenlow
