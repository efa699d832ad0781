/*
 * Compares every strategy in one table, one row per entry of AllStrategies, with the figures read
 * from the results' Strategies at the same row index. setResults resets the model and works out
 * which rows are best; data then serves each cell's text and, from those best flags, its font and
 * green highlight, plus custom roles giving a row's strategy, whether it is best and whether the
 * plan uses it. The Note column combines best and in-use into one word or two.
 */
#include "planner/results/StrategyComparisonModel.h"

#include "engine/PlanStrategyNames.h"
#include "engine/YearMonthText.h"
#include "planner/results/PlanWords.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/MoneyDisplay.h"

#include <algorithm>

namespace quenlow {

StrategyComparisonModel::StrategyComparisonModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void StrategyComparisonModel::setResults(std::shared_ptr<const PlanResults> results)
{
    beginResetModel();
    results_ = std::move(results);
    best_.fill(false);
    if (results_) {
        // Least interest, then fewest months; strategies that come out the same are all best.
        const StrategyOutcome* best = nullptr;
        for (const StrategyOutcome& outcome : results_->Strategies)
            if (outcome.PaysOff
                && (!best || outcome.TotalInterestCents < best->TotalInterestCents
                    || (outcome.TotalInterestCents == best->TotalInterestCents && outcome.Months < best->Months)))
                best = &outcome;
        // A second pass flags every row equal to the winner on both figures: two strategies at
        // $1,200.00 over 30 months are both best, one at $1,200.00 over 31 months is not. When
        // nothing pays off, best stays null and every flag stays false.
        for (std::size_t row = 0; best && row < best_.size(); ++row) {
            const StrategyOutcome& outcome = results_->Strategies[row];
            best_[row] = outcome.PaysOff && outcome.TotalInterestCents == best->TotalInterestCents
                && outcome.Months == best->Months;
        }
    }
    endResetModel();
}

int StrategyComparisonModel::rowCount(const QModelIndex& parent) const
{
    // No results means no rows, so cellText and data never read a null results_.
    return parent.isValid() || !results_ ? 0 : int(AllStrategies.size());
}

int StrategyComparisonModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

PlanStrategy StrategyComparisonModel::strategyAt(int row) const
{
    return AllStrategies[std::size_t(row)];
}

bool StrategyComparisonModel::isBest(int row) const
{
    return best_[std::size_t(row)];
}

QString StrategyComparisonModel::cellText(int row, int column) const
{
    const StrategyOutcome& outcome = results_->Strategies[std::size_t(row)];
    switch (column) {
    case StrategyColumn:
        return QString::fromUtf8(StrategyTitle(outcome.Strategy));
    case DebtFreeColumn:
        // A strategy that never pays off shows "Never" here and leaves its time and interest cells
        // blank.
        return outcome.PaysOff ? MonthName(PlanMonthDate(results_->Plan.Start, outcome.Months)) : QStringLiteral("Never");
    case TimeColumn:
        return outcome.PaysOff ? DurationText(outcome.Months) : QString();
    case InterestColumn:
        return outcome.PaysOff ? dollarsText(outcome.TotalInterestCents) : QString();
    case MarkColumn: {
        const bool best = best_[std::size_t(row)];
        // Four outcomes: blank, "Best", "In use" or "Best, in use", by the best flag and whether
        // this row's strategy is the plan's.
        if (outcome.Strategy != results_->Plan.Strategy)
            return best ? QStringLiteral("Best") : QString();
        return best ? QStringLiteral("Best, in use") : QStringLiteral("In use");
    }
    default:
        return {};
    }
}

QVariant StrategyComparisonModel::data(const QModelIndex& index, int role) const
{
    // checkIndex turns away invalid indexes before any row indexes best_ or Strategies.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cellText(row, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(index.column() == InterestColumn ? Qt::AlignRight | Qt::AlignVCenter
                                                                                 : Qt::AlignLeft | Qt::AlignVCenter));
    case Qt::FontRole:
        // The font's second argument follows the row's best flag, so best rows are set apart from
        // the others.
        return fonts::arial(12, best_[std::size_t(row)]);
    case Qt::BackgroundRole:
        // The lessons' highlight: green cells with white figures.
        return best_[std::size_t(row)] ? QVariant(colors::color(colors::Green)) : QVariant();
    case Qt::ForegroundRole:
        return best_[std::size_t(row)] ? QVariant(colors::color(colors::White)) : QVariant();
    case Qt::ToolTipRole:
        return QStringLiteral("Click, or press Enter, to use this strategy");
    case StrategyRole:
        // Given as an int, so reading it back needs a cast to PlanStrategy.
        return int(strategyAt(row));
    case BestRole:
        return bool(best_[std::size_t(row)]);
    case InUseRole:
        return strategyAt(row) == results_->Plan.Strategy;
    default:
        return {};
    }
}

QVariant StrategyComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers, other roles and out-of-range sections fall back to the base class.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const Titles[ColumnCount] = {"Strategy", "Debt free in", "Takes", "Total interest", "Note"};
    return QString::fromLatin1(Titles[section]);
}

}  // namespace quenlow
