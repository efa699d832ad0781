#include "lessons/Chapt04Figures.h"

#include "engine/ExampleCards.h"
#include "engine/PayoffSimulation.h"
#include "engine/MoneyText.h"

namespace quenlow {

namespace {

// Card 2 of the example cards is the chapter's example debt.
constexpr const ExampleCard& ExampleDebt = ExampleCards[1];

double totalInterest(PaymentMode mode)
{
    return RunToTheEnd(InputsFor(ExampleDebt, mode)).TotalInterest;
}

} // namespace

InterestCost exampleInterestCost()
{
    return { totalInterest(PaymentMode::Declining), totalInterest(PaymentMode::Constant) };
}

std::string interestCostText(double amount)
{
    return DollarsToStr(amount);
}

} // namespace quenlow
