/*
 * Turns the card in a calculator's request into a planner debt: the name is trimmed, given a
 * default when blank and cut to the longest a debt may have, and each dollar or percent amount
 * becomes a whole number of hundredths.
 */
#include "details/CalculatorDebt.h"

#include "engine/DebtFields.h"

#include <cmath>

namespace quenlow {

namespace {

std::int64_t wholeCents(double dollars)
{
    return std::llround(dollars * 100.0);
}

}  // namespace

Debt DebtFromCalculator(const DetailsRequest& request)
{
    QString name = request.creditor.trimmed();
    if (name.isEmpty())
        name = QString::fromLatin1(UnnamedCardName);
    const std::string whole = name.toStdString();

    const std::int64_t payment = wholeCents(request.inputs.FirstPayment);
    Debt debt;
    // The cut comes before the second trim, so a name cut just after a blank loses that blank too.
    debt.Name = std::string(TrimBlanks(FirstCharacters(whole, MaxDebtNameLength)));
    // Hundredths of a percent are the APR box's cents.
    debt.AprHundredths = std::int32_t(wholeCents(request.inputs.Apr));
    debt.BalanceCents = wholeCents(request.inputs.Balance);
    debt.MonthlyPaymentCents = payment;
    debt.MinimumPaymentCents = payment;
    return debt;
}

}  // namespace quenlow
