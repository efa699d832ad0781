#pragma once
// The planner's session over the store: which plan is open, and every change the user makes to
// their plans as one undoable step each (PlanSteps: a QUndoCommand whose redo() makes the change,
// pushed on the session's QUndoStack). Undo and redo reach across plan switches: undoing a change
// to another plan opens that plan again first, so the user sees what was undone.
//
// A plan deleted and brought back by undo gets a new id from the store; the steps in the stack
// hold a shared handle on their plan, moved to the new id, so older steps still find it.

#include "store/DebtsTransfer.h"
#include "store/PlanStore.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlow {

class PlanStep;

/// A debt added or changed on the store while no planner window was open (PlannerHost's "add to
/// my plan"): the next window's session takes it as an undoable step.
struct MadeDebtChange {
    PlanId Plan = 0;
    int Index = 0;
    std::optional<Debt> Before;  ///< empty: the debt was added at Index
    Debt After;
};

class PlanSession final : public QObject {
    Q_OBJECT
public:
    explicit PlanSession(PlanStore& store, QObject* parent = nullptr);
    ~PlanSession() override;

    QUndoStack& undoStack() { return undo_; }

    /// 0 when no plan is open (a read-only store without plans).
    PlanId currentPlan() const { return open_ ? open_->Id : 0; }
    /// The open plan's content; an empty plan when none is open.
    const DebtPlan& plan() const;
    QString planName() const { return open_ ? open_->Name : QString(); }
    /// Every plan, in the order they were made.
    std::vector<PlanSummary> plans() const { return store_.plans(); }
    /// The store takes changes (it is not another copy's or a newer program's).
    bool writable() const { return store_.saveState() != SaveState::ReadOnly; }
    /// A plan is open and the store writes.
    bool editable() const { return open_ && writable(); }
    /// The open plan's debts as the debts file's CSV text, in list order.
    std::string debtsCsv() const;

    /// Shows plan `id` (not a change: nothing to undo) and remembers it as the plan open last.
    /// False for an unknown plan.
    bool openPlan(PlanId id);

    // Changes to the open plan, each one undoable step; false, changing nothing, when the store
    // refuses (read-only, full, an index out of range). The caller has checked the debts' rules.
    // The plan's changes follow their debt in the same step: a debt renamed takes the extras
    // aimed at it along, and a debt deleted (or gone from a replaced list) leaves them in the
    // plan aimed at no debt; undo aims them as they were.
    bool insertDebt(int index, const Debt& debt);
    bool updateDebt(int index, const Debt& debt);
    bool deleteDebt(int index);
    /// Moves a debt in the list, which is the order Custom Arrangement pays the debts off in: a
    /// plan on another strategy switches to Custom Arrangement in the same step, so the list and
    /// the plan's figures keep saying the same.
    bool moveDebt(int from, int to);
    /// Orders the list as the plan's strategy pays it off; true with nothing to undo when the
    /// list is in that order already.
    bool sortDebts();
    /// The plan's debts become `debts`; true with no step when they are those already.
    bool replaceDebts(std::vector<Debt> debts, const QString& stepName);
    /// `debts` go into the list at `index` (appendDebts: after the last), one step.
    bool insertDebts(int index, std::vector<Debt> debts, const QString& stepName);
    bool appendDebts(std::vector<Debt> debts, const QString& stepName);
    /// The file's debts replace the open plan's, as replaceDebts ("Import debts"); nothing changes
    /// when the file has problems (listed) or the store refuses.
    DebtsImport importDebtsCsv(std::string_view text);
    bool changeSettings(const PlanSettings& settings);
    // The plan's changes (one-time extras, pledge changes), in the order they were added.
    bool addChange(const PlanChange& change);
    bool updateChange(int index, const PlanChange& change);
    bool deleteChange(int index);

    // Changes to the list of plans. A new or duplicated plan is opened.
    PlanId createPlan(const QString& name, const DebtPlan& content = {});
    PlanId duplicatePlan(const QString& name);
    bool renamePlan(const QString& name);
    /// Deletes the open plan and opens the one after it; the last plan gone, a new empty one
    /// takes its place so there is always a plan to work in.
    bool deletePlan();

    /// Takes changes made on the store without a session as steps, oldest first: they are made
    /// already, so pushing them changes nothing until they are undone.
    void adoptChanges(const std::vector<MadeDebtChange>& changes);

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
    /// The plan's list of changes is another.
    void changesChanged();
    /// After every change to the open plan's content, once the finer signal has gone.
    void planChanged();
    /// After every write: the save state may have changed and the store may have notices.
    void storeTouched();

private:
    friend class PlanStep;
    using Handle = std::shared_ptr<PlanId>;

    Handle handleOf(PlanId id);
    void rebind(const Handle& handle, PlanId id);
    bool focus(const Handle& handle);
    void refresh();
    void openNothing();
    /// Pushes `step`, whose redo() makes the change; true when the store took it.
    bool push(PlanStep* step);
    bool madeNow(bool made);

    using Changes = std::optional<std::vector<PlanChange>>;

    // The changes themselves, made by the steps (PlanSteps) in either direction; `changes`, when
    // given, become the plan's changes in the same write.
    bool applyInsert(const Handle& plan, int index, const Debt& debt, const Changes& changes);
    bool applyUpdate(const Handle& plan, int index, const Debt& debt, const Changes& changes);
    bool applyDelete(const Handle& plan, int index, const Changes& changes);
    bool applyMove(const Handle& plan, int from, int to);
    bool applyReplace(const Handle& plan, const std::vector<Debt>& debts, const Changes& changes);
    void debtsTouched(const Changes& changes);
    bool applySettings(const Handle& plan, const PlanSettings& settings);
    bool applyChanges(const Handle& plan, const std::vector<PlanChange>& changes);
    bool applyRename(const Handle& plan, const QString& name);
    bool applyCreate(const Handle& plan, const QString& name, const DebtPlan& content);
    bool applyDeletePlan(const Handle& plan, const Handle& replacement);
    /// Deletes the empty plan made to stand in for the last one deleted, if it is still there.
    void dropStandIn(const Handle& replacement, bool onlyWhenAlone);

    PlanStore& store_;
    QUndoStack undo_;
    std::optional<StoredPlan> open_;
    std::map<PlanId, Handle> handles_;
    bool lastMade_ = false;
};

}  // namespace quenlow
