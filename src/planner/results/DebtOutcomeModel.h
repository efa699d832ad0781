#pragma once
// Each debt's outcome in the order the plan pays them off (a debt that is the plan's target
// later can still be paid off first by its own payments): when it is paid off ("1st", "2nd", the
// same place for debts paid off in the same month), its name, the month, and the interest and
// total it costs over the plan. A debt the plan never pays off comes last, says "Never" and has
// no totals.

#include "planner/results/PlanResults.h"

#include <QAbstractTableModel>
#include <memory>
#include <vector>

namespace quenlow {

/// 1 -> "1st", 2 -> "2nd", 3 -> "3rd", 4 -> "4th", 11 -> "11th", 22 -> "22nd", 113 -> "113th".
QString OrdinalText(int number);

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
    struct Row {
        std::size_t place;  ///< in plan order
        int paidOff;        ///< its place in the payoff order, 0 when never paid off
    };

    QString cellText(int row, int column) const;

    std::shared_ptr<const PlanResults> results_;
    std::vector<Row> rows_;
};

}  // namespace quenlow
