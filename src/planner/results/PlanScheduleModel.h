#pragma once
// The plan month by month: a row per month named by its calendar month, with each debt's payment
// and balance (in plan order) and the month's totals, and after each calendar year (and the last
// month) a subtotal row: the year's payments and interest and the balances it ends on. Cells are
// read from the plan's outcome when asked for, so a hundred debts over a hundred years open at
// once; a debt already paid off leaves its cells empty.

#include "planner/results/PlanResults.h"

#include <QAbstractTableModel>
#include <memory>
#include <vector>

namespace quenlow {

class PlanScheduleModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class RowKind { Month, YearSubtotal };
    enum Role { RowKindRole = Qt::UserRole + 1 };
    static constexpr int ColumnsPerDebt = 2;  ///< payment, balance
    static constexpr int TotalColumns = 3;    ///< payment, interest, balance

    explicit PlanScheduleModel(QObject* parent = nullptr);

    void setResults(std::shared_ptr<const PlanResults> results);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    RowKind rowKind(int row) const;

private:
    // Plan months `first` to `last`: one month, or the months of one calendar year.
    struct Row {
        RowKind kind;
        int first;
        int last;
    };

    QString cellText(const Row& row, int column) const;
    QString headerText(int section, QChar separator) const;

    std::shared_ptr<const PlanResults> results_;
    std::vector<Row> rows_;
};

}  // namespace quenlow
