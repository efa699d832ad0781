#include "planner/debts/DebtRules.h"

#include <QList>

#include <algorithm>

namespace quenlow {

namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

bool nameUsedElsewhere(const std::vector<Debt>& debts, int row, const std::string& name)
{
    for (std::size_t i = 0; i < debts.size(); ++i)
        if (int(i) != row && debts[i].Name == name)
            return true;
    return false;
}

std::int64_t amountOf(const Debt& debt, DebtField field)
{
    switch (field) {
    case DebtField::Balance:
        return debt.BalanceCents;
    case DebtField::MonthlyPayment:
        return debt.MonthlyPaymentCents;
    case DebtField::MinimumPayment:
        return debt.MinimumPaymentCents;
    default:
        return 0;
    }
}

}  // namespace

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
        return QString::fromStdString(CentsText(amountOf(debt, field)));
    }
}

QString DebtFieldDisplay(const Debt& debt, DebtField field)
{
    switch (field) {
    case DebtField::Apr:
        return QString::fromStdString(PercentText(debt.AprHundredths)) + QLatin1Char('%');
    case DebtField::Balance:
    case DebtField::MonthlyPayment:
    case DebtField::MinimumPayment:
        return QString::fromStdString(DollarsText(amountOf(debt, field)));
    default:
        return DebtFieldText(debt, field);
    }
}

bool ReadDebtField(Debt& debt, DebtField field, const QString& text, QString& problem)
{
    const std::string typed = utf8(text);
    problem = QString::fromStdString(CheckDebtField(field, typed));
    if (!problem.isEmpty())
        return false;
    const std::string_view value = TrimBlanks(typed);
    switch (field) {
    case DebtField::Name:
        debt.Name = std::string(value);
        break;
    case DebtField::Apr:
        debt.AprHundredths = *ReadPercentHundredths(value);
        break;
    case DebtField::Balance:
        debt.BalanceCents = *ReadAmountCents(value);
        break;
    case DebtField::MonthlyPayment:
        debt.MonthlyPaymentCents = *ReadAmountCents(value);
        break;
    case DebtField::MinimumPayment:
        debt.MinimumPaymentCents = value.empty() ? debt.MonthlyPaymentCents : *ReadAmountCents(value);
        break;
    case DebtField::Note:
        debt.Note = std::string(value);
        break;
    }
    return true;
}

std::optional<Debt> DebtWithField(const std::vector<Debt>& debts, int row, Debt debt, DebtField field,
    const QString& text, QString& problem)
{
    if (!ReadDebtField(debt, field, text, problem))
        return std::nullopt;
    problem = DebtProblem(debts, row, debt);
    if (!problem.isEmpty())
        return std::nullopt;
    return debt;
}

QString DebtProblem(const std::vector<Debt>& debts, int row, const Debt& debt)
{
    // Each field through the engine's own check, written as the user would type it.
    for (DebtField field : ShownDebtFields) {
        const std::string problem = CheckDebtField(field, utf8(DebtFieldText(debt, field)));
        if (!problem.empty())
            return QString::fromStdString(problem);
    }
    if (const std::string problem = CheckMinimumPayment(debt.MinimumPaymentCents, debt.MonthlyPaymentCents);
        !problem.empty())
        return QString::fromStdString(problem);
    if (nameUsedElsewhere(debts, row, debt.Name))
        return QStringLiteral("Name \"%1\" is already used by another debt").arg(QString::fromStdString(debt.Name));
    return {};
}

std::string FreeDebtName(const std::vector<Debt>& debts, const std::string& name)
{
    if (!nameUsedElsewhere(debts, -1, name))
        return name;
    for (int n = 2;; ++n) {
        const std::string suffix = " (" + std::to_string(n) + ')';
        // Cut on a character boundary so the name stays valid UTF-8 and within its length.
        QList<uint> characters = QString::fromStdString(name).toUcs4();
        const qsizetype room = qsizetype(MaxDebtNameLength) - qsizetype(suffix.size());
        if (characters.size() > room)
            characters.resize(room);
        const std::string candidate =
            QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size()).toStdString()
            + suffix;
        if (!nameUsedElsewhere(debts, -1, candidate))
            return candidate;
    }
}

}  // namespace quenlow
