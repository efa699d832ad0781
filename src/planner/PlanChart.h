#pragma once
// The plan's balances over time: one band per debt, stacked in plan order, with the total owed
// without the plan (each debt alone at its own payment) as a line.

#include "engine/Planner.h"

#include <QWidget>

namespace quenlow {

class PlanChart : public QWidget {
    Q_OBJECT
public:
    explicit PlanChart(QWidget* parent = nullptr);

    /// `outcome` must hold its schedule (KeepSchedule::Yes); `plan` names the debts.
    void setPlan(const DebtPlan& plan, const PlanOutcome& outcome, const Baseline& baseline);
};

}  // namespace quenlow
