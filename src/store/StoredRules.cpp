#include "store/StoredRules.h"

#include "engine/MoneyText.h"
#include "engine/YearMonthText.h"

namespace quenlow {

namespace {

constexpr std::int32_t MaxMinimumPercentHundredths = 10'000;  // 100%

std::string Quoted(const std::string& text)
{
    return '"' + text + '"';
}

std::string PercentRangeProblem(DebtField field, std::int32_t hundredths, std::int32_t most)
{
    if (hundredths >= 0 && hundredths <= most)
        return {};
    return std::string(DebtFieldTitle(field)) + ' ' + Quoted(PercentText(hundredths)) + " is out of range: 0% to "
        + PercentText(most) + '%';
}

QString Words(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

std::optional<DebtFault> StoredDebtFault(const Debt& debt)
{
    const int rule = int(debt.Minimum);
    if (rule < int(MinimumRule::Fixed) || rule > int(MinimumRule::PercentPlusInterest))
        return DebtFault { DebtField::MinimumRule, "Minimum rule " + std::to_string(rule) + " is not a rule this program knows" };
    if (debt.PromoUntil && (debt.PromoUntil->Month < 1 || debt.PromoUntil->Month > 12))
        return DebtFault { DebtField::PromoUntil, "Promo until " + Quoted(YearMonthText(*debt.PromoUntil)) + " is not a month" };
    if (std::string problem = PercentRangeProblem(DebtField::PromoApr, debt.PromoAprHundredths, MaxPromoAprHundredths);
        !problem.empty())
        return DebtFault { DebtField::PromoApr, problem };
    if (std::string problem
        = PercentRangeProblem(DebtField::MinimumPercent, debt.MinimumPercentHundredths, MaxMinimumPercentHundredths);
        !problem.empty())
        return DebtFault { DebtField::MinimumPercent, problem };
    if (debt.MinimumFloorCents < 0 || debt.MinimumFloorCents > MaxMonthlyCents)
        return DebtFault { DebtField::MinimumFloor, "Minimum floor " + Quoted(CentsText(debt.MinimumFloorCents))
                                                        + " is out of range: $0.00 to " + DollarsText(MaxMonthlyCents) };
    return std::nullopt;
}

std::string ChangeFault(const PlanChange& change)
{
    if (change.Month.Month < 1 || change.Month.Month > 12)
        return "the month " + std::to_string(change.Month.Month) + " does not exist";
    switch (change.Kind) {
    case ChangeKind::Extra:
        if (change.AmountCents <= 0 || change.AmountCents > MaxMonthlyCents)
            return "an extra payment is more than $0.00, at most " + DollarsText(MaxMonthlyCents);
        return {};
    case ChangeKind::Pledge:
        if (change.AmountCents < 0 || change.AmountCents > MaxMonthlyCents)
            return "a pledge is $0.00 or more, at most " + DollarsText(MaxMonthlyCents);
        if (!change.DebtName.empty())
            return "a pledge change is aimed at no debt";
        return {};
    }
    return "kind " + std::to_string(int(change.Kind)) + " is neither an extra payment nor a pledge change";
}

QString DebtLeftOutWords(const QString& planName, const Debt& debt, const std::string& why)
{
    return QStringLiteral("The debt \"%1\" was left out of the plan \"%2\": %3. It reads APR %4%, balance %5, monthly "
                          "payment %6, minimum payment %7 in the plans file; add it again in the planner with figures that "
                          "keep these rules.")
        .arg(Words(debt.Name), planName, Words(why), Words(PercentText(debt.AprHundredths)),
            Words(DollarsText(debt.BalanceCents)), Words(DollarsText(debt.MonthlyPaymentCents)),
            Words(DollarsText(debt.MinimumPaymentCents)));
}

QString ChangeLeftOutWords(const QString& planName, const PlanChange& change, const std::string& why)
{
    QString which;
    switch (change.Kind) {
    case ChangeKind::Extra:
        which = QStringLiteral("The extra payment");
        break;
    case ChangeKind::Pledge:
        which = QStringLiteral("The pledge change");
        break;
    default:
        which = QStringLiteral("A change of kind %1").arg(int(change.Kind));
        break;
    }
    const QString aim = change.DebtName.empty() ? QString() : QStringLiteral(" for \"%1\"").arg(Words(change.DebtName));
    return QStringLiteral("%1 of %2 in %3%4 was left out of the plan \"%5\": %6. Add it again in the planner with "
                          "figures that keep these rules.")
        .arg(which, Words(DollarsText(change.AmountCents)), Words(YearMonthText(change.Month)), aim, planName, Words(why));
}

}  // namespace quenlow
