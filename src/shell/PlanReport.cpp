#include "shell/PlanReport.h"

#include "engine/DebtFields.h"
#include "engine/PlanStrategyNames.h"
#include "engine/YearMonthText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quenlow {
namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QJsonValue amount(std::int64_t cents)
{
    return double(cents) / 100.0;
}

QString dateOf(const DebtPlan& plan, int month)
{
    return text(YearMonthText(PlanMonthDate(plan.Start, month)));
}

// Months, a date and totals, or nulls for a run that never pays off.
void putEnd(QJsonObject& object, bool paysOff, int months, std::int64_t interest, std::int64_t paid)
{
    object["paysOff"] = paysOff;
    object["months"] = paysOff ? QJsonValue(months) : QJsonValue();
    object["totalInterest"] = paysOff ? amount(interest) : QJsonValue();
    object["totalPaid"] = paysOff ? amount(paid) : QJsonValue();
}

QString dollars(std::int64_t cents)
{
    return text(DollarsText(cents));
}

QString monthsText(int months)
{
    return months == 1 ? QStringLiteral("1 month") : QStringLiteral("%1 months").arg(months);
}

} // namespace

QByteArray PlanJson(const PlanFigures& figures)
{
    const DebtPlan& plan = figures.plan;
    const PlanOutcome& outcome = figures.outcome;
    QJsonObject root;
    root["strategy"] = text(StrategyKey(plan.Strategy));
    root["pledge"] = amount(plan.PledgeCents);
    root["deferred"] = plan.Deferred;
    root["start"] = text(YearMonthText(plan.Start));
    putEnd(root, outcome.PaysOff, outcome.Months, outcome.TotalInterestCents, outcome.TotalPaidCents);
    root["debtFree"] = outcome.PaysOff ? QJsonValue(dateOf(plan, outcome.Months)) : QJsonValue();

    QJsonArray order, debts;
    for (const DebtOutcome& debt : outcome.Debts) {
        const QString name = text(plan.Debts[debt.ListIndex].Name);
        order.append(name);
        QJsonObject entry;
        entry["name"] = name;
        entry["payoffMonth"] = debt.PaidOff ? QJsonValue(debt.PayoffMonth) : QJsonValue();
        entry["payoffDate"] = debt.PaidOff ? QJsonValue(dateOf(plan, debt.PayoffMonth)) : QJsonValue();
        entry["interest"] = debt.PaidOff ? amount(debt.InterestCents) : QJsonValue();
        entry["paid"] = debt.PaidOff ? amount(debt.PaidCents) : QJsonValue();
        debts.append(entry);
    }
    root["order"] = order;
    root["debts"] = debts;

    const Baseline& baseline = figures.baseline;
    QJsonObject without;
    putEnd(without, baseline.PaysOff, baseline.Months, baseline.TotalInterestCents, baseline.TotalPaidCents);
    root["baseline"] = without;
    const PlanSaving saving = SavingOf(outcome, baseline);
    QJsonObject saved;
    saved["interest"] = saving.Known ? amount(saving.InterestCents) : QJsonValue();
    saved["months"] = saving.Known ? QJsonValue(saving.Months) : QJsonValue();
    root["saved"] = saved;

    if (figures.compare) {
        QJsonArray compare;
        for (const StrategyOutcome& strategy : *figures.compare) {
            QJsonObject entry;
            entry["strategy"] = text(StrategyKey(strategy.Strategy));
            entry["paysOff"] = strategy.PaysOff;
            entry["months"] = strategy.PaysOff ? QJsonValue(strategy.Months) : QJsonValue();
            entry["totalInterest"] = strategy.PaysOff ? amount(strategy.TotalInterestCents) : QJsonValue();
            compare.append(entry);
        }
        root["compare"] = compare;
    }
    return QJsonDocument(root).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray PlanSummary(const PlanFigures& figures)
{
    const DebtPlan& plan = figures.plan;
    const PlanOutcome& outcome = figures.outcome;
    QString out;
    out += QStringLiteral("Plan: %1, %2 of pledge money a month from month %3, starting %4.\n")
               .arg(text(StrategyTitle(plan.Strategy)), dollars(plan.PledgeCents), plan.Deferred ? "2" : "1",
                    text(YearMonthText(plan.Start)));
    if (outcome.PaysOff) {
        out += QStringLiteral("Debt free after %1, in %2: %3 of interest, %4 paid in all.\n")
                   .arg(monthsText(outcome.Months), dateOf(plan, outcome.Months), dollars(outcome.TotalInterestCents),
                        dollars(outcome.TotalPaidCents));
    } else {
        out += QStringLiteral("This plan never pays off: the payments do not keep up with the interest. "
                              "Pay more each month or add pledge money.\n");
    }
    out += QStringLiteral("\nIn plan order:\n");
    int place = 0;
    for (const DebtOutcome& debt : outcome.Debts) {
        const QString name = text(plan.Debts[debt.ListIndex].Name);
        if (debt.PaidOff)
            out += QStringLiteral("%1. %2: paid off in month %3 (%4), %5 of interest, %6 paid.\n")
                       .arg(++place)
                       .arg(name)
                       .arg(debt.PayoffMonth)
                       .arg(dateOf(plan, debt.PayoffMonth), dollars(debt.InterestCents), dollars(debt.PaidCents));
        else
            out += QStringLiteral("%1. %2: never paid off.\n").arg(++place).arg(name);
    }

    const Baseline& baseline = figures.baseline;
    out += '\n';
    if (baseline.PaysOff)
        out += QStringLiteral("Without the plan (each debt alone at its own payment): %1, %2 of interest.\n")
                   .arg(monthsText(baseline.Months), dollars(baseline.TotalInterestCents));
    else
        out += QStringLiteral("Without the plan (each debt alone at its own payment) the debts are never all paid off.\n");
    const PlanSaving saving = SavingOf(outcome, baseline);
    if (saving.Known)
        out += QStringLiteral("The plan saves %1 of interest and %2.\n").arg(dollars(saving.InterestCents), monthsText(saving.Months));

    if (figures.compare) {
        out += QStringLiteral("\nThe seven strategies:\n");
        for (const StrategyOutcome& strategy : *figures.compare) {
            const QString title = text(StrategyTitle(strategy.Strategy));
            if (strategy.PaysOff)
                out += QStringLiteral("  %1: %2, %3 of interest\n")
                           .arg(title, monthsText(strategy.Months), dollars(strategy.TotalInterestCents));
            else
                out += QStringLiteral("  %1: never pays off\n").arg(title);
        }
    }
    return out.toUtf8();
}

} // namespace quenlow
