#include "planner/PlannerWindow.h"

#include "store/PlanStore.h"

namespace quenlow {

PlannerWindow::PlannerWindow(PlanStore& store, QWidget* parent)
    : QWidget(parent)
    , store_(store)
{
}

void PlannerWindow::openPlan(PlanId id) { current_ = id; }

bool PlannerWindow::addDebt(const Debt& debt) { return store_.insertDebt(current_, int(store_.plan(current_) ? store_.plan(current_)->Plan.Debts.size() : 0), debt); }

}  // namespace quenlow
