/*
 * Turns each user edit into a PlanStep pushed on the undo stack: the public methods check
 * editable() and their indexes, work out the before and after values, and push; the step's redo()
 * and undo() call the apply* methods. Each apply* first focuses the step's plan through its shared
 * handle, opening it if another plan is open, writes to the store, re-reads the open plan with
 * refresh(), and emits the fine signal, then planChanged (for content) and storeTouched. Handles
 * are shared per plan id in handles_, and rebind() moves a handle when a plan recreated by undo
 * gets a new id from the store. push() reports success through lastMade_, which the steps set as a
 * friend.
 */
#include "planner/PlanSession.h"

#include "engine/DebtsCsv.h"
#include "engine/Planner.h"
#include "planner/LastPlan.h"
#include "planner/PlanNameDialog.h"
#include "planner/PlanSteps.h"

#include <algorithm>

namespace quenlow {

namespace {


const DebtPlan& EmptyPlan()
{
    // A function-local static, so plan() can return a reference that stays valid when no plan is
    // open.
    static const DebtPlan empty;
    return empty;
}

// The plan's changes with every extra aimed at a name `gone` says is gone aimed at `aimAt` (empty:
// at no debt); nothing when no change was aimed at one.
template <typename Gone>
std::optional<Aims> Reaimed(const std::vector<PlanChange>& changes, Gone gone, const std::string& aimAt = {})
{
    // Both copies start as the plan's changes and only After is reaimed, so undo can restore
    // Before. E.g. renaming "Visa" to "Card" turns a change aimed at "Visa" into one aimed at
    // "Card"; deleting "Visa" leaves it aimed at "" (no debt).
    Aims aims { changes, changes };
    bool any = false;
    for (PlanChange& change : aims.After) {
        // Changes aimed at no debt are never touched.
        if (!change.DebtName.empty() && gone(change.DebtName)) {
            change.DebtName = aimAt;
            any = true;
        }
    }
    return any ? std::optional<Aims>(std::move(aims)) : std::nullopt;
}

bool HasName(const std::vector<Debt>& debts, const std::string& name)
{
    // Names are compared exactly, case included.
    return std::any_of(debts.begin(), debts.end(), [&](const Debt& debt) { return debt.Name == name; });
}

}  // namespace

PlanSession::PlanSession(PlanStore& store, QObject* parent)
    : QObject(parent), store_(store)
{
}

PlanSession::~PlanSession() = default;

const DebtPlan& PlanSession::plan() const
{
    // The reference points into open_, so it changes or dangles once refresh(), openPlan() or
    // openNothing() replaces it.
    return open_ ? open_->Plan : EmptyPlan();
}

std::string PlanSession::debtsCsv() const
{
    return WriteDebtsCsv(plan().Debts);
}

bool PlanSession::openPlan(PlanId id)
{
    // An unknown id leaves the open plan and the remembered last plan as they were.
    std::optional<StoredPlan> found = store_.plan(id);
    if (!found)
        return false;
    open_ = std::move(found);
    RememberLastOpenPlan(id);
    // Emitted even when `id` is already the open plan, so the window shows it all again.
    Q_EMIT planOpened();
    return true;
}

void PlanSession::openNothing()
{
    open_.reset();
    Q_EMIT planOpened();
}

PlanSession::Handle PlanSession::handleOf(PlanId id)
{
    // operator[] inserts an empty entry for a new id, which is then filled, so every step on one
    // plan id shares a single handle.
    Handle& handle = handles_[id];
    if (!handle)
        handle = std::make_shared<PlanId>(id);
    return handle;
}

void PlanSession::rebind(const Handle& handle, PlanId id)
{
    // The old id's entry goes first; a handle rebound to 0 (a plan that no longer exists) is kept
    // by its steps but not listed in handles_.
    handles_.erase(*handle);
    *handle = id;
    if (id != 0)
        handles_[id] = handle;
}

bool PlanSession::focus(const Handle& handle)
{
    // True without reopening when the plan is already open; false when it cannot be opened because
    // the store no longer has it.
    return *handle == currentPlan() || openPlan(*handle);
}

void PlanSession::refresh()
{
    if (open_)
        open_ = store_.plan(open_->Id);
}

bool PlanSession::push(PlanStep* step)
{
    // Cleared before the push so a step whose redo() never reports success makes push return
    // false.
    lastMade_ = false;
    undo_.push(step);  // redo() makes the change, or marks the step obsolete and the stack drops it
    return lastMade_;
}

bool PlanSession::madeNow(bool made)
{
    // Only a write the store took is re-read, so the open copy matches the store before any signal
    // goes out.
    if (made)
        refresh();
    return made;
}

// Each change becomes its own step, in the order given; markMade() before push means the push does
// not write again, while undo reverses it.
void PlanSession::adoptChanges(const std::vector<MadeDebtChange>& changes)
{
    for (const MadeDebtChange& change : changes) {
        const Handle plan = handleOf(change.Plan);
        PlanStep* step = nullptr;
        // A change with Before was an edit at Index; one without was a debt added there.
        if (change.Before)
            step = new UpdateDebtStep(*this, plan, change.Index, *change.Before, change.After);
        else
            step = new InsertDebtStep(*this, plan, change.Index, change.After);
        step->markMade();
        undo_.push(step);
    }
}

// --- debts: the changes -----------------------------------------------------------------------

void PlanSession::debtsTouched(const Changes& changes)
{
    // changesChanged only goes when the plan's changes were rewritten in the same write.
    if (changes)
        Q_EMIT changesChanged();
    Q_EMIT planChanged();
    Q_EMIT storeTouched();
}

bool PlanSession::applyInsert(const Handle& plan, int index, const Debt& debt, const Changes& changes)
{
    // Focusing first means undoing or redoing a step for another plan opens that plan before it
    // changes, and a plan that is gone fails the step.
    if (!focus(plan) || !madeNow(store_.insertDebt(*plan, index, debt, changes)))
        return false;
    // Emitted after refresh(), so listeners reading plan() already see the new debt at `index`.
    Q_EMIT debtInserted(index);
    debtsTouched(changes);
    return true;
}

bool PlanSession::applyUpdate(const Handle& plan, int index, const Debt& debt, const Changes& changes)
{
    if (!focus(plan) || !madeNow(store_.updateDebt(*plan, index, debt, changes)))
        return false;
    Q_EMIT debtUpdated(index);
    debtsTouched(changes);
    return true;
}

bool PlanSession::applyDelete(const Handle& plan, int index, const Changes& changes)
{
    if (!focus(plan) || !madeNow(store_.deleteDebt(*plan, index, changes)))
        return false;
    Q_EMIT debtRemoved(index);
    debtsTouched(changes);
    return true;
}

bool PlanSession::applyMove(const Handle& plan, int from, int to)
{
    if (!focus(plan) || !madeNow(store_.moveDebt(*plan, from, to)))
        return false;
    Q_EMIT debtMoved(from, to);
    // A move never rewrites the plan's changes, so changesChanged is not emitted.
    debtsTouched(std::nullopt);
    return true;
}

bool PlanSession::applyReplace(const Handle& plan, const std::vector<Debt>& debts, const Changes& changes)
{
    if (!focus(plan) || !madeNow(store_.replaceDebts(*plan, debts, changes)))
        return false;
    Q_EMIT debtsReplaced();
    debtsTouched(changes);
    return true;
}

// --- debts: the steps -------------------------------------------------------------------------

bool PlanSession::insertDebt(int index, const Debt& debt)
{
    // `index` may equal the number of debts, which appends after the last.
    if (!editable() || index < 0 || std::size_t(index) > plan().Debts.size())
        return false;
    return push(new InsertDebtStep(*this, handleOf(currentPlan()), index, debt));
}

bool PlanSession::updateDebt(int index, const Debt& debt)
{
    if (!editable() || index < 0 || std::size_t(index) >= plan().Debts.size())
        return false;
    const Debt& before = plan().Debts[std::size_t(index)];
    // An unchanged debt counts as done without a step, so nothing empty lands on the undo stack.
    if (before == debt)
        return true;
    std::optional<Aims> aims;
    // Only a rename moves the extras: those aimed at the old name follow to the new one.
    if (before.Name != debt.Name)
        aims = Reaimed(plan().Changes, [&](const std::string& name) { return name == before.Name; }, debt.Name);
    return push(new UpdateDebtStep(*this, handleOf(currentPlan()), index, before, debt, std::move(aims)));
}

bool PlanSession::deleteDebt(int index)
{
    if (!editable() || index < 0 || std::size_t(index) >= plan().Debts.size())
        return false;
    const Debt& gone = plan().Debts[std::size_t(index)];
    // The deleted debt's extras stay in the plan, aimed at no debt.
    std::optional<Aims> aims = Reaimed(plan().Changes, [&](const std::string& name) { return name == gone.Name; });
    return push(new DeleteDebtStep(*this, handleOf(currentPlan()), index, gone, std::move(aims)));
}

bool PlanSession::moveDebt(int from, int to)
{
    const int count = int(plan().Debts.size());
    // Unlike the other edits, moving a debt onto its own place returns false.
    if (!editable() || from == to || from < 0 || to < 0 || from >= count || to >= count)
        return false;
    std::optional<PlanSettings> before;
    std::optional<PlanSettings> after;
    // A plan already on Custom keeps its settings, so the step changes the list only; otherwise,
    // e.g. on Avalanche, the same step switches it to Custom Arrangement.
    if (plan().Strategy != PlanStrategy::Custom) {
        before = SettingsOf(plan());
        after = before;
        after->Strategy = PlanStrategy::Custom;
    }
    // The debt's name is taken before the move, for the step's text.
    const QString name = QString::fromStdString(plan().Debts[std::size_t(from)].Name);
    return push(new MoveDebtStep(*this, handleOf(currentPlan()), from, to, name, before, after));
}

bool PlanSession::replaceDebts(std::vector<Debt> debts, const QString& stepName)
{
    if (!editable())
        return false;
    // An identical list is true with no step, which also covers sortDebts on a list already in
    // order.
    if (plan().Debts == debts)
        return true;
    const std::vector<Debt>& before = plan().Debts;
    // A name counts as gone when the old list has it and the new one does not; a debt whose name
    // is kept, even at another place or with other figures, keeps its extras. The test runs now,
    // while `debts` still holds the new list.
    std::optional<Aims> aims = Reaimed(plan().Changes,
        [&](const std::string& name) { return HasName(before, name) && !HasName(debts, name); });
    return push(new ReplaceDebtsStep(*this, handleOf(currentPlan()), before, std::move(debts), stepName, std::move(aims)));
}

bool PlanSession::insertDebts(int index, std::vector<Debt> debts, const QString& stepName)
{
    if (!editable() || index < 0 || std::size_t(index) > plan().Debts.size())
        return false;
    // The whole new list is built and handed to replaceDebts, so several debts go in as one
    // undoable step; an empty `debts` leaves the list equal and makes no step.
    std::vector<Debt> after = plan().Debts;
    after.insert(after.begin() + index, std::make_move_iterator(debts.begin()), std::make_move_iterator(debts.end()));
    return replaceDebts(std::move(after), stepName);
}

bool PlanSession::appendDebts(std::vector<Debt> debts, const QString& stepName)
{
    return insertDebts(int(plan().Debts.size()), std::move(debts), stepName);
}

bool PlanSession::sortDebts()
{
    const std::vector<Debt>& debts = plan().Debts;
    std::vector<Debt> sorted;
    sorted.reserve(debts.size());
    // PlanOrder gives positions in the current list in the order the strategy pays them off;
    // replaceDebts does the editable() check.
    for (std::size_t index : PlanOrder(debts, plan().Strategy, plan().Start))
        sorted.push_back(debts[index]);
    return replaceDebts(std::move(sorted), QStringLiteral("Sort"));
}

DebtsImport PlanSession::importDebtsCsv(std::string_view text)
{
    // Not editable gives a default DebtsImport without reading the text.
    if (!editable())
        return {};
    DebtsCsvResult read = ReadDebtsCsv(text);
    // Any problem in the file stops the import before a step is made, and the problems go back to
    // the caller.
    if (!read.Problems.empty())
        return { false, std::move(read.Problems) };
    const bool imported = replaceDebts(std::move(read.Debts), QStringLiteral("Import debts"));
    if (!imported)
        Q_EMIT storeTouched();  // the reason it was refused may be new
    return { imported, {} };
}

// --- settings ---------------------------------------------------------------------------------

bool PlanSession::applySettings(const Handle& plan, const PlanSettings& settings)
{
    if (!focus(plan) || !madeNow(store_.savePlanSettings(*plan, settings)))
        return false;
    Q_EMIT settingsChanged();
    Q_EMIT planChanged();
    Q_EMIT storeTouched();
    return true;
}

bool PlanSession::applyChanges(const Handle& plan, const std::vector<PlanChange>& changes)
{
    if (!focus(plan) || !madeNow(store_.replaceChanges(*plan, changes)))
        return false;
    Q_EMIT changesChanged();
    Q_EMIT planChanged();
    Q_EMIT storeTouched();
    return true;
}

bool PlanSession::addChange(const PlanChange& change)
{
    // The list of changes is capped at MaxChangesInPlan; the cap refuses rather than replaces.
    if (!editable() || plan().Changes.size() >= MaxChangesInPlan)
        return false;
    std::vector<PlanChange> after = plan().Changes;
    after.push_back(change);
    return push(new ChangesStep(*this, handleOf(currentPlan()), plan().Changes, std::move(after), QStringLiteral("Add change")));
}

bool PlanSession::updateChange(int index, const PlanChange& change)
{
    if (!editable() || index < 0 || std::size_t(index) >= plan().Changes.size())
        return false;
    // An unchanged entry is true with no step.
    if (plan().Changes[std::size_t(index)] == change)
        return true;
    std::vector<PlanChange> after = plan().Changes;
    after[std::size_t(index)] = change;
    return push(new ChangesStep(*this, handleOf(currentPlan()), plan().Changes, std::move(after), QStringLiteral("Edit change")));
}

bool PlanSession::deleteChange(int index)
{
    if (!editable() || index < 0 || std::size_t(index) >= plan().Changes.size())
        return false;
    std::vector<PlanChange> after = plan().Changes;
    after.erase(after.begin() + index);
    return push(new ChangesStep(*this, handleOf(currentPlan()), plan().Changes, std::move(after), QStringLiteral("Delete change")));
}

bool PlanSession::changeSettings(const PlanSettings& settings)
{
    if (!editable())
        return false;
    // Settings are compared whole, so an unchanged form makes no step.
    const PlanSettings before = SettingsOf(plan());
    if (before == settings)
        return true;
    return push(new SettingsStep(*this, handleOf(currentPlan()), before, settings));
}

// --- plans ------------------------------------------------------------------------------------

QString PlanSession::freeName(const QString& base) const
{
    QString name = base;
    // Names are compared without case, e.g. with "My plan" and "my plan 2" in the store, base "My
    // plan" gives "My plan 3".
    for (int n = 2; nameTaken(name); ++n)
        name = QStringLiteral("%1 %2").arg(base).arg(n);
    return name;
}

bool PlanSession::nameTaken(const QString& name, PlanId except) const
{
    const std::vector<PlanSummary> all = store_.plans();
    return std::any_of(all.begin(), all.end(), [&](const PlanSummary& p) {
        // `except` lets a plan keep its own name, e.g. when renaming; id 0 matches no stored plan.
        return p.Id != except && p.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

bool PlanSession::applyRename(const Handle& plan, const QString& name)
{
    if (!focus(plan) || !madeNow(store_.renamePlan(*plan, name)))
        return false;
    Q_EMIT plansListed();
    Q_EMIT storeTouched();
    return true;
}

bool PlanSession::applyCreate(const Handle& plan, const QString& name, const DebtPlan& content)
{
    const PlanId id = store_.createPlan(name, content);
    // The store signals refusal with id 0.
    if (id == 0)
        return false;
    // The step's handle moves to the new id, so steps made on it before an undo of this creation
    // still find the plan after a redo.
    rebind(plan, id);
    Q_EMIT plansListed();
    // plansListed goes first so the list already holds the new plan when it opens.
    openPlan(id);
    Q_EMIT storeTouched();
    return true;
}

bool PlanSession::applyDeletePlan(const Handle& plan, const Handle& replacement)
{
    if (!focus(plan))
        return false;
    const std::vector<PlanSummary> all = store_.plans();
    // The plan's place in the list is taken before deleting, to choose the plan to open next.
    const auto at = std::find_if(all.begin(), all.end(), [&](const PlanSummary& p) { return p.Id == *plan; });
    if (at == all.end() || !store_.deletePlan(*plan))
        return false;
    // The plan after it in the list, or the one before when it was the last.
    PlanId next = 0;
    // E.g. with plans A, B, C: deleting A opens B, deleting C opens B.
    if (at + 1 != all.end())
        next = (at + 1)->Id;
    else if (at != all.begin())
        next = (at - 1)->Id;
    // The last plan gone, a new one named FirstPlanName stands in and `replacement` is bound to
    // it, so the step can drop it later through dropStandIn.
    if (next == 0) {
        next = store_.createPlan(FirstPlanName);
        rebind(replacement, next);
    }
    Q_EMIT plansListed();
    if (next == 0 || !openPlan(next))
        openNothing();
    Q_EMIT storeTouched();
    return true;
}

void PlanSession::dropStandIn(const Handle& replacement, bool onlyWhenAlone)
{
    if (*replacement == 0 || !store_.plan(*replacement))
        return;
    if (onlyWhenAlone && store_.plans().size() != 1)
        return;
    store_.deletePlan(*replacement);
    rebind(replacement, 0);
}

PlanId PlanSession::createPlan(const QString& name, const DebtPlan& content)
{
    if (!writable())
        return 0;
    // A fresh handle, not listed in handles_, holding 0 until applyCreate rebinds it to the
    // store's id.
    const Handle plan = std::make_shared<PlanId>(0);
    push(new CreatePlanStep(*this, plan, name, content));
    // The id after the push, or 0 when the handle was never rebound because the store refused.
    return *plan;
}

PlanId PlanSession::duplicatePlan(const QString& name)
{
    if (!editable())
        return 0;
    // The copy takes the open plan's whole content under the given name.
    return createPlan(name, plan());
}

bool PlanSession::renamePlan(const QString& name)
{
    if (!editable())
        return false;
    // The name is not checked here; the caller is expected to have checked it
    // (PlanNameDialog::problem).
    if (planName() == name)
        return true;
    return push(new RenamePlanStep(*this, handleOf(currentPlan()), planName(), name));
}

bool PlanSession::deletePlan()
{
    if (!editable())
        return false;
    // The step keeps a copy of the whole stored plan, which undo needs to bring the plan back.
    return push(new DeletePlanStep(*this, handleOf(currentPlan()), *open_));
}

}  // namespace quenlow
