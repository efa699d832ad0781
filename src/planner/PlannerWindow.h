#pragma once
// "My Debt Plan": the window where a user keeps their own debts and plans paying them off. Not
// modal; the store saves every change, so closing it loses nothing.

#include "engine/DebtPlan.h"
#include "store/StoredPlan.h"

#include <QWidget>

namespace quenlow {

class PlanStore;

class PlannerWindow : public QWidget {
    Q_OBJECT
public:
    /// Opens on the plan open last (or the first, or a new empty one).
    explicit PlannerWindow(PlanStore& store, QWidget* parent = nullptr);

    PlanId currentPlan() const { return current_; }
    void openPlan(PlanId id);

    /// Adds `debt` to the open plan as one undoable change; false when the plan cannot take it
    /// (read-only, full).
    bool addDebt(const Debt& debt);

private:
    PlanStore& store_;
    PlanId current_ = 0;
};

}  // namespace quenlow
