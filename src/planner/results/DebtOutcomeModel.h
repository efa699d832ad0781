#pragma once
// Each debt's outcome in the order the plan pays them off: its place, name, the month it is paid
// off, and the interest and total it costs over the plan. A debt the plan never pays off says
// "Never" and has no totals.

#include "planner/results/PlanResults.h"

#include <QAbstractTableModel>
#include <memory>

namespace quenlow {

class DebtOutcomeModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { PlaceColumn, NameColumn, PaidOffColumn, InterestColumn, PaidColumn, ColumnCount };
    enum Role { ListIndexRole = Qt::UserRole + 1 };

    explicit DebtOutcomeModel(QObject* parent = nullptr);

    void setResults(std::shared_ptr<const PlanResults> results);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString cellText(int row, int column) const;

    std::shared_ptr<const PlanResults> results_;
};

}  // namespace quenlow
