#pragma once
// What a plan comes to, worked out again on every change: the debt-free month and totals, what
// the plan saves, every strategy side by side, each debt's outcome, the schedule, the chart and
// the analysis of the selected debt.

#include "engine/DebtPlan.h"

#include <QWidget>

namespace quenlow {

class PlanResultsView : public QWidget {
    Q_OBJECT
public:
    explicit PlanResultsView(QWidget* parent = nullptr);

    /// Shows the results of `plan`; `selectedDebt` is the list index the analysis is for, or -1.
    /// A plan without debts shows nothing (the window shows what to do instead).
    void setPlan(const DebtPlan& plan, int selectedDebt);
    void setSelectedDebt(int listIndex);

Q_SIGNALS:
    /// The user picked this strategy in the comparison ("use it").
    void strategyChosen(quenlow::PlanStrategy strategy);
};

}  // namespace quenlow
