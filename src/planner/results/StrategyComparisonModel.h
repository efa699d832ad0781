#pragma once
// Every strategy side by side, in the order the planner lists them: its name, the month it makes
// the user debt free, how long that takes and its total interest. The best (the least interest,
// then the soonest) is marked "Best", the plan's own strategy "In use".

#include "planner/results/PlanResults.h"

#include <QAbstractTableModel>
#include <memory>

namespace quenlow {

class StrategyComparisonModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { StrategyColumn, DebtFreeColumn, TimeColumn, InterestColumn, MarkColumn, ColumnCount };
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

    std::shared_ptr<const PlanResults> results_;
    std::array<bool, AllStrategies.size()> best_{};
};

}  // namespace quenlow
