/*
 * Builds a bare results widget; setPlan and setSelectedDebt take their arguments and change
 * nothing.
 */
#include "planner/PlanResultsView.h"

namespace quenlow {

PlanResultsView::PlanResultsView(QWidget* parent)
    : QWidget(parent)
{
}

void PlanResultsView::setPlan(const DebtPlan&, int) { }
void PlanResultsView::setSelectedDebt(int) { }

}  // namespace quenlow
