#include "planner/debts/DebtRules.h"

#include "toolkit/MoneyDisplay.h"

namespace quenlow {

QString DebtFieldText(const Debt& debt, DebtField field)
{
    switch (field) {
    case DebtField::Name:
        return QString::fromStdString(debt.Name);
    case DebtField::Apr:
        return QString::fromStdString(PercentText(debt.AprHundredths));
    case DebtField::Note:
        return QString::fromStdString(debt.Note);
    default:
        return QString::fromStdString(CentsText(DebtAmountCents(debt, field)));
    }
}

QString DebtFieldDisplay(const Debt& debt, DebtField field)
{
    switch (field) {
    case DebtField::Apr:
        return aprText(debt.AprHundredths);
    case DebtField::Balance:
    case DebtField::MonthlyPayment:
    case DebtField::MinimumPayment:
        return dollarsText(DebtAmountCents(debt, field));
    default:
        return DebtFieldText(debt, field);
    }
}

bool ReadDebtField(Debt& debt, DebtField field, const QString& text, QString& problem)
{
    problem = QString::fromStdString(ReadDebtField(debt, field, text.toStdString()));
    return problem.isEmpty();
}

std::optional<Debt> DebtWithField(const std::vector<Debt>& debts, int row, Debt debt, DebtField field,
    const QString& text, QString& problem)
{
    if (!ReadDebtField(debt, field, text, problem))
        return std::nullopt;
    if (const std::optional<DebtFault> fault = CheckDebtAmong(debts, row, debt)) {
        problem = QString::fromStdString(fault->Message);
        return std::nullopt;
    }
    return debt;
}

}  // namespace quenlow
