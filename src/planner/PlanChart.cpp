/*
 * setPlan takes a plan, its outcome and baseline, and draws nothing.
 */
#include "planner/PlanChart.h"

namespace quenlow {

PlanChart::PlanChart(QWidget* parent)
    : QWidget(parent)
{
}

void PlanChart::setPlan(const DebtPlan&, const PlanOutcome&, const Baseline&) { }

}  // namespace quenlow
