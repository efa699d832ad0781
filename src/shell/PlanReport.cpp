/*
 * Turns one debt plan into the figures a --plan run reports, then writes them either as one
 * compact JSON line or as plain text. WorkOutFigures runs the plan and every comparison once into
 * a PlanFigures; PlanJson and PlanSummary only read that struct, so both outputs show the same
 * numbers. Amounts stay integer cents until output, where the JSON writes dollars and the summary
 * uses dollarsText. Debts are named through each outcome's ListIndex into plan.Debts, so the
 * outcome must come from the same plan.
 */
#include "shell/PlanReport.h"

#include "engine/PlanStrategyNames.h"
#include "engine/YearMonthText.h"
#include "planner/changes/ChangeWords.h"
#include "planner/results/PlanWords.h"
#include "toolkit/MoneyDisplay.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quenlow {
namespace {

// Builds the QString from the view's pointer and length, so the view need not be null-terminated.
QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Dollars as a JSON double: 12345 cents becomes 123.45.
QJsonValue amount(std::int64_t cents)
{
    return double(cents) / 100.0;
}

// The calendar month that lies `month` months into the plan, as PlanMonthDate counts from
// plan.Start, in YearMonthText's form.
QString dateOf(const DebtPlan& plan, int month)
{
    return text(YearMonthText(PlanMonthDate(plan.Start, month)));
}

// What a plan saves against another run, or nulls when it is not known.
QJsonObject savingObject(const PlanSaving& saving)
{
    QJsonObject saved;
    // Both fields go null together when the saving is not Known, so a reader never sees a zero
    // that means unknown.
    saved["interest"] = saving.Known ? amount(saving.InterestCents) : QJsonValue();
    saved["months"] = saving.Known ? QJsonValue(saving.Months) : QJsonValue();
    return saved;
}

// Months, a date and totals, or nulls for a run that never pays off.
void putEnd(QJsonObject& object, bool paysOff, int months, std::int64_t interest, std::int64_t paid)
{
    // paysOff is always written as a bool; the three figures become null, not partial totals, when
    // it is false.
    object["paysOff"] = paysOff;
    object["months"] = paysOff ? QJsonValue(months) : QJsonValue();
    object["totalInterest"] = paysOff ? amount(interest) : QJsonValue();
    object["totalPaid"] = paysOff ? amount(paid) : QJsonValue();
}

} // namespace

PlanFigures WorkOutFigures(const DebtPlan& plan, bool schedule, bool compare)
{
    // Members are brace-initialised in declaration order, so the plan run, the baseline and the
    // minimums-only run come first, and applied, compare, shortfalls and suggestion start empty or
    // default-constructed.
    PlanFigures figures{plan, RunPlan(plan, schedule ? KeepSchedule::Yes : KeepSchedule::No), RunBaseline(plan.Debts, plan.Start),
                        RunMinimumsOnly(plan.Debts, plan.Start), {}, {}, {}, {}};
    // Needs the outcome already run, which is why it is filled after construction and not inside
    // the braces.
    figures.applied = ChangesApplied(plan, figures.outcome);
    if (compare)
        figures.compare = CompareStrategies(plan);
    // Shortfalls and a suggestion are worked out only for a plan that never pays off; otherwise
    // they stay empty and default-constructed, and PlanJson writes an empty list and goes by
    // suggestion.Found.
    if (!figures.outcome.PaysOff) {
        figures.shortfalls = PaymentShortfalls(plan.Debts, plan.Start);
        figures.suggestion = SuggestPledge(plan);
    }
    return figures;
}

QByteArray PlanJson(const PlanFigures& figures)
{
    const DebtPlan& plan = figures.plan;
    const PlanOutcome& outcome = figures.outcome;
    // QJsonObject keeps its keys sorted, so the written object lists its keys alphabetically, not
    // in the order they are set here.
    QJsonObject root;
    root["strategy"] = text(StrategyKey(plan.Strategy));
    root["pledge"] = amount(plan.PledgeCents);
    root["deferred"] = plan.Deferred;
    root["start"] = text(YearMonthText(plan.Start));
    putEnd(root, outcome.PaysOff, outcome.Months, outcome.TotalInterestCents, outcome.TotalPaidCents);
    // Null, like the months and totals, when the plan never pays off.
    root["debtFree"] = outcome.PaysOff ? QJsonValue(dateOf(plan, outcome.Months)) : QJsonValue();

    QJsonArray order, debts;
    // outcome.Debts is in plan order, so "order" and "debts" give the same names in the same
    // sequence; each ListIndex must be a valid index into plan.Debts.
    for (const DebtOutcome& debt : outcome.Debts) {
        const QString name = text(plan.Debts[debt.ListIndex].Name);
        order.append(name);
        QJsonObject entry;
        entry["name"] = name;
        // A debt still owing at the end gets null in all four fields, not its running totals.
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
    // SavingOf measures the plan against running each debt alone; savingObject makes both fields
    // null when that is not Known.
    root["saved"] = savingObject(SavingOf(outcome, baseline));

    QJsonArray events;
    // One entry per change, in plan.Changes order, including changes that do nothing.
    for (std::size_t i = 0; i < plan.Changes.size(); ++i) {
        const PlanChange& change = plan.Changes[i];
        QJsonObject entry;
        entry["month"] = text(YearMonthText(change.Month));
        entry["kind"] = change.Kind == ChangeKind::Pledge ? QStringLiteral("pledge") : QStringLiteral("extra");
        entry["amount"] = amount(change.AmountCents);
        // An empty DebtName is written as null, not as an empty string.
        entry["debt"] = change.DebtName.empty() ? QJsonValue() : QJsonValue(text(change.DebtName));
        // An index past the end of figures.applied counts as not applied, so a short vector is
        // never read past its end.
        entry["applied"] = i < figures.applied.size() && figures.applied[i];
        events.append(entry);
    }
    root["events"] = events;
    const Baseline& minimums = figures.minimumsOnly;
    QJsonObject minimumsOnly;
    putEnd(minimumsOnly, minimums.PaysOff, minimums.Months, minimums.TotalInterestCents, minimums.TotalPaidCents);
    root["minimumsOnly"] = minimumsOnly;
    root["savedVsMinimums"] = savingObject(SavingOf(outcome, minimums));

    QJsonArray shortfalls;
    for (const PaymentShortfall& shortfall : figures.shortfalls) {
        QJsonObject entry;
        entry["name"] = text(plan.Debts[shortfall.ListIndex].Name);
        entry["payment"] = amount(shortfall.PaymentCents);
        entry["interest"] = amount(shortfall.InterestCents);
        shortfalls.append(entry);
    }
    root["shortfalls"] = shortfalls;
    const PledgeSuggestion& suggestion = figures.suggestion;
    QJsonObject suggested;
    if (suggestion.Found) {
        suggested["extra"] = amount(suggestion.ExtraCents);
        suggested["pledge"] = amount(suggestion.PledgeCents);
        suggested["months"] = suggestion.Months;
        suggested["debtFree"] = dateOf(plan, suggestion.Months);
    }
    // The key is always present: the object when Found, null otherwise.
    root["suggestion"] = suggestion.Found ? QJsonValue(suggested) : QJsonValue();

    // Without a comparison the "compare" key is left out entirely, not set to null.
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
    // Compact output plus a newline gives exactly one JSON object per line.
    return QJsonDocument(root).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray PlanSummary(const PlanFigures& figures)
{
    const DebtPlan& plan = figures.plan;
    const PlanOutcome& outcome = figures.outcome;
    QString out;
    // Names month 2 when the plan is Deferred and month 1 otherwise.
    out += QStringLiteral("Plan: %1, %2 of pledge money a month from month %3, starting %4.\n")
               .arg(text(StrategyTitle(plan.Strategy)), dollarsText(plan.PledgeCents), plan.Deferred ? "2" : "1",
                    text(YearMonthText(plan.Start)));
    const PlanHeadline headline = HeadlineOf(plan, outcome, figures.baseline, figures.shortfalls, figures.suggestion);
    // Headline lines that come back empty are skipped, so they leave no blank lines.
    for (const QString& line : {headline.DebtFree, headline.Totals, headline.Saving})
        if (!line.isEmpty())
            out += line + '\n';
    out += QStringLiteral("\nIn plan order:\n");
    // place counts every debt, paid off or not, so the list is numbered 1, 2, 3 in plan order.
    int place = 0;
    for (const DebtOutcome& debt : outcome.Debts) {
        const QString name = text(plan.Debts[debt.ListIndex].Name);
        if (debt.PaidOff)
            out += QStringLiteral("%1. %2: paid off in month %3 (%4), %5 of interest, %6 paid.\n")
                       .arg(++place)
                       .arg(name)
                       .arg(debt.PayoffMonth)
                       .arg(dateOf(plan, debt.PayoffMonth), dollarsText(debt.InterestCents), dollarsText(debt.PaidCents));
        else
            out += QStringLiteral("%1. %2: never paid off.\n").arg(++place).arg(name);
    }

    const Baseline& baseline = figures.baseline;
    if (baseline.PaysOff)
        out += QStringLiteral("\nWithout the plan (each debt alone at its own payment): debt free in %1, %2 of interest.\n")
                   .arg(DurationText(baseline.Months), dollarsText(baseline.TotalInterestCents));
    // When the baseline line was skipped, this adds the blank line that line would have begun
    // with, so the minimums line is still set apart from the list.
    out += (baseline.PaysOff ? QString() : QStringLiteral("\n")) + MinimumsOnlyLine(plan.Start, outcome, figures.minimumsOnly) + '\n';

    if (!plan.Changes.empty()) {
        out += QStringLiteral("\nChanges by month:\n");
        for (std::size_t i = 0; i < plan.Changes.size(); ++i) {
            // Same guard as in PlanJson: a missing entry counts as not applied, and only unapplied
            // changes get ChangesNothingText added.
            const bool applied = i < figures.applied.size() && figures.applied[i];
            out += QStringLiteral("  ") + ChangeText(plan.Changes[i], plan.Debts)
                + (applied ? QString() : ChangesNothingText(plan.Changes[i], plan.Start)) + '\n';
        }
    }

    if (figures.compare) {
        out += QStringLiteral("\nThe seven strategies:\n");
        for (const StrategyOutcome& strategy : *figures.compare) {
            const QString title = text(StrategyTitle(strategy.Strategy));
            if (strategy.PaysOff)
                out += QStringLiteral("  %1: %2, %3 of interest\n")
                           .arg(title, DurationText(strategy.Months), dollarsText(strategy.TotalInterestCents));
            else
                out += QStringLiteral("  %1: never pays off\n").arg(title);
        }
    }
    // Returned as UTF-8 bytes, ready to be written out as they are.
    return out.toUtf8();
}

} // namespace quenlow
