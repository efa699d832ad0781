#include "details/CalculatorDebt.h"

#include <QList>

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
    const QList<uint> characters = name.toUcs4();
    if (std::size_t(characters.size()) > MaxDebtNameLength)
        name = QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), qsizetype(MaxDebtNameLength)).trimmed();

    const std::int64_t payment = wholeCents(request.inputs.FirstPayment);
    Debt debt;
    debt.Name = name.toStdString();
    // Hundredths of a percent are the APR box's cents.
    debt.AprHundredths = std::int32_t(wholeCents(request.inputs.Apr));
    debt.BalanceCents = wholeCents(request.inputs.Balance);
    debt.MonthlyPaymentCents = payment;
    debt.MinimumPaymentCents = payment;
    return debt;
}

}  // namespace quenlow
