#pragma once
// The plan month by month: a row per month named by its calendar month, with each debt's payment,
// interest and balance (in plan order, as the exported schedule has them) and the month's totals,
// and after each calendar year (and the last month) a subtotal row: the year's payments and
// interest and the balances it ends on. A plan with one-time extra payments has an "Extra
// payment" column after the month (as the exported schedule has), blank in months without one. Cells are read from the plan's outcome when asked for,
// so a hundred debts over a hundred years open at once; a debt already paid off leaves its cells
// empty.

#include "details/ScheduleTableModel.h"
#include "planner/results/PlanResults.h"

#include <memory>

namespace quenlow {

class PlanScheduleModel final : public ScheduleTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnsPerDebt = 3;  ///< payment, interest, balance
    static constexpr int TotalColumns = 3;    ///< payment, interest, balance

    explicit PlanScheduleModel(QObject* parent = nullptr);

    void setResults(std::shared_ptr<const PlanResults> results);

    int columnCount(const QModelIndex& parent = {}) const override;

private:
    QString cellText(const Row& row, int column) const override;
    QString headerText(int section, QChar separator) const override;

    std::shared_ptr<const PlanResults> results_;
    int firstFigure_ = 1;  ///< the first debt's first column: 2 with the extra payment column
};

}  // namespace quenlow
