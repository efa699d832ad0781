#pragma once
// The planner's session over the store: which plan is open, and every change the user makes to
// their plans as one undoable step each. Undo and redo reach across plan switches: undoing a
// change to another plan opens that plan again first, so the user sees what was undone.
//
// A plan deleted and brought back by undo gets a new id from the store; the steps in the stack
// hold a shared handle on their plan, moved to the new id, so older steps still find it.

#include "store/DebtsTransfer.h"
#include "store/PlanStore.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace quenlow {

class PlanSession final : public QObject {
    Q_OBJECT
public:
    explicit PlanSession(PlanStore& store, QObject* parent = nullptr);

    PlanStore& store() const { return store_; }
    QUndoStack& undoStack() { return undo_; }

    /// 0 when no plan is open (a read-only store without plans).
    PlanId currentPlan() const { return open_ ? open_->Id : 0; }
    /// The open plan's content; an empty plan when none is open.
    const DebtPlan& plan() const;
    QString planName() const { return open_ ? open_->Name : QString(); }
    /// A plan is open and the store writes.
    bool editable() const { return open_ && store_.saveState() != SaveState::ReadOnly; }

    /// Shows plan `id` (not a change: nothing to undo) and remembers it as the plan open last.
    /// False for an unknown plan.
    bool openPlan(PlanId id);

    // Changes to the open plan, each one undoable step; false, changing nothing, when the store
    // refuses (read-only, full, an index out of range). The caller has checked the debt's rules.
    bool insertDebt(int index, const Debt& debt);
    bool updateDebt(int index, const Debt& debt);
    bool deleteDebt(int index);
    bool moveDebt(int from, int to);
    /// Orders the list as the plan's strategy pays it off; true with nothing to undo when the
    /// list is in that order already.
    bool sortDebts();
    bool replaceDebts(std::vector<Debt> debts, const QString& stepName);
    /// The file's debts replace the open plan's, one undoable step; nothing changes when the file
    /// has problems (listed) or the store refuses.
    DebtsImport importDebtsCsv(std::string_view text);
    bool changeSettings(const PlanSettings& settings);

    // Changes to the list of plans. A new or duplicated plan is opened.
    PlanId createPlan(const QString& name, const DebtPlan& content = {});
    PlanId duplicatePlan(const QString& name);
    bool renamePlan(const QString& name);
    /// Deletes the open plan and opens the one after it; the last plan gone, a new empty one
    /// takes its place so there is always a plan to work in.
    bool deletePlan();

    /// A name no plan has: `base`, else "`base` 2", "`base` 3"...
    QString freeName(const QString& base) const;
    bool nameTaken(const QString& name, PlanId except = 0) const;

Q_SIGNALS:
    /// Another plan is open (or the open one was brought back): show all of it again.
    void planOpened();
    /// Plans were made, renamed or deleted.
    void plansListed();
    void debtInserted(int index);
    void debtRemoved(int index);
    void debtUpdated(int index);
    void debtMoved(int from, int to);
    void debtsReplaced();
    void settingsChanged();
    /// After every change to the open plan's content, once the finer signal has gone.
    void planChanged();
    /// After every write: the save state may have changed and the store may have notices.
    void storeTouched();

private:
    using Handle = std::shared_ptr<PlanId>;
    using Apply = std::function<bool()>;

    Handle handleOf(PlanId id);
    void rebind(const Handle& handle, PlanId id);
    bool focus(const Handle& handle);
    void refresh();
    /// Pushes a step whose change `done` says was made already; `undo` and `redo` repeat it.
    bool record(bool done, const QString& text, Apply undo, Apply redo, const QString& mergeKey = {});
    bool afterDebtChange(bool done);

    // The changes themselves, shared by the first doing, undo and redo.
    bool applyInsert(const Handle& plan, int index, const Debt& debt);
    bool applyUpdate(const Handle& plan, int index, const Debt& debt);
    bool applyDelete(const Handle& plan, int index);
    bool applyMove(const Handle& plan, int from, int to);
    bool applyReplace(const Handle& plan, const std::vector<Debt>& debts);
    bool applySettings(const Handle& plan, const PlanSettings& settings);
    bool applyRename(const Handle& plan, const QString& name);
    bool applyCreate(const Handle& plan, const QString& name, const DebtPlan& content);
    bool applyDeletePlan(const Handle& plan, const Handle& replacement);

    PlanStore& store_;
    QUndoStack undo_;
    std::optional<StoredPlan> open_;
    std::map<PlanId, Handle> handles_;
};

}  // namespace quenlow
