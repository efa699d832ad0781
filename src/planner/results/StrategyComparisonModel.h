#pragma once
// Every strategy side by side, in the order the planner lists them: its name, the month it makes
// the user debt free, how long that takes, its total interest and what it saves or costs against
// the strategy in use ("$0.03 more", "$12.40 less, 2 months sooner"). The plan's own strategy is
// marked "In use"; the best (the least interest, then the soonest) "Best", but only where
// changing is worth it: a strategy that saves less than WorthChangingCents against the one in
// use and pays off no sooner is no better than it, and the one in use is then the best.

#include "planner/results/PlanResults.h"

#include <QAbstractTableModel>
#include <memory>

namespace quenlow {

/// A dollar: less interest than that over the whole plan, with no month sooner, is not worth
/// changing a plan for (a few cents are rounding between orders, not a better plan).
inline constexpr std::int64_t WorthChangingCents = 100;

class StrategyComparisonModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { StrategyColumn, DebtFreeColumn, TimeColumn, InterestColumn, AgainstColumn, MarkColumn, ColumnCount };
    enum Role { StrategyRole = Qt::UserRole + 1, BestRole, InUseRole };

    explicit StrategyComparisonModel(QObject* parent = nullptr);

    /// Shows `results` (or nothing for null).
    void setResults(std::shared_ptr<const PlanResults> results);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    PlanStrategy strategyAt(int row) const;
    bool isBest(int row) const;

private:
    QString cellText(int row, int column) const;
    QString againstInUse(const StrategyOutcome& outcome) const;
    const StrategyOutcome& inUse() const;

    std::shared_ptr<const PlanResults> results_;
    std::array<bool, AllStrategies.size()> best_{};
};

}  // namespace quenlow
