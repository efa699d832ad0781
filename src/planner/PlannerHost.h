#pragma once
// The planner's place in the running program: one plan store per process, opened the first time
// it is needed; one planner window at a time (asking again shows and raises the one open); and
// adding a debt from elsewhere in the program (the Details window's "Add to my plan") to the plan
// open last, through the window when it is open, so that the change is shown and can be undone.

#include "planner/PlannerWindow.h"
#include "store/PlanStore.h"
#include "toolkit/PlannerLink.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace quenlow {

class PlannerHost final : public QObject {
    Q_OBJECT
public:
    /// The store opens with `options` when first needed (tests give a file of their own).
    explicit PlannerHost(StoreOptions options = {}, QObject* parent = nullptr);
    ~PlannerHost() override;

    PlanStore& store();
    /// The planner window while it is open, else nullptr.
    PlannerWindow* window() const { return window_; }

    /// Opens the planner window, or shows, raises and activates the one already open.
    PlannerWindow* showPlanner();
    /// Closes the planner window if one is open.
    void closePlanner();

    /// Adds `debt` to the plan open last (a new plan "My plan" when there is none), under a name
    /// of its own ("Card (2)" when the plan already has a "Card"); says what came of it.
    PlannerAnswer addDebt(const Debt& debt);

    /// The calls the lessons and the Details window reach the planner by.
    PlannerLink link();

Q_SIGNALS:
    /// The planner window has closed (the --planner start ends the program then).
    void windowClosed();

private:
    PlanId planToAddTo(QString& refusal);

    StoreOptions options_;
    std::unique_ptr<PlanStore> store_;
    QPointer<PlannerWindow> window_;
};

}  // namespace quenlow
