/*
 * Runs each example card through the payoff engine twice, with declining minimum payments and with
 * constant payments, and keeps each run's total interest and payment count.
 */
#include "lessons/Chapt06Figures.h"

#include "engine/ExampleCards.h"
#include "engine/PayoffSimulation.h"

namespace quenlow {

namespace {
PayoffOutcome payOff(const ExampleCard& card, PaymentMode mode)
{
    const PayoffRun run = RunToTheEnd(InputsFor(card, mode));
    return { run.TotalInterest, run.PaymentCount };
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
