#pragma once
// The debts and the plan's changes as two tabs of one place in the planner window: "Your debts"
// and "Changes", the count of changes in its caption so they are in sight while the debts show.
// The tabs stand down the left side, so the plan needs no more height than before.
// Each tab keeps the other's button letters (Add, Edit, Delete), since only one shows at a time.

class QTabWidget;
class QWidget;

namespace quenlow {

class ChangesPanel;
class PlanSession;

/// The tabs (objectName "DebtsAndChanges"), "Your debts" first and shown.
QTabWidget* DebtsAndChangesTabs(PlanSession& session, QWidget* debts, ChangesPanel* changes, QWidget* parent);

}  // namespace quenlow
