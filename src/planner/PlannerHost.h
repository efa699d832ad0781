#pragma once
// The planner's place in the running program: one plan store per process, opened the first time
// it is needed; one planner window at a time (asking again shows and raises the one open); and
// adding a debt from elsewhere in the program (the Details window's "Add to my plan") to the plan
// open last, through the window when it is open, so that the change is shown and can be undone;
// while it is closed, the changes wait here to become undoable steps of the next window.

#include "planner/PlanSession.h"
#include "planner/PlannerWindow.h"
#include "store/PlanStore.h"
#include "toolkit/PlannerLink.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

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

    /// Adds `debt` to the plan open last (a new plan "My plan" when there is none); says what came
    /// of it. When the plan has a debt of that name already, the user is asked (through
    /// platform()) whether to update that one to these figures, add another under a name of its
    /// own ("Card (2)"), or cancel. While the window is closed the change goes straight to the
    /// store and the next window takes it as its first undoable step.
    PlannerAnswer addDebt(const Debt& debt);

    /// The calls the lessons and the Details window reach the planner by.
    PlannerLink link();

Q_SIGNALS:
    /// The planner window has closed (the --planner start ends the program then).
    void windowClosed();

private:
    // The answers of the question about a name the plan has already, in button order.
    enum class SameNameAnswer { Update, AddAnother, Cancel };

    PlanId planToAddTo(QString& refusal);
    SameNameAnswer askAboutSameName(const QString& planName, const Debt& had, const Debt& given) const;
    /// Adds (`before` empty) or updates debt `index` of plan `id`, as one step of the window's stack.
    bool change(PlanId id, int index, const std::optional<Debt>& before, const Debt& after);

    StoreOptions options_;
    std::unique_ptr<PlanStore> store_;
    QPointer<PlannerWindow> window_;
    std::vector<MadeDebtChange> madeWhileClosed_;
};

}  // namespace quenlow
