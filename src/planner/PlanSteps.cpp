#include "planner/PlanSteps.h"

#include "planner/PlanSession.h"

#include <utility>

namespace quenlow {

namespace {

QString words(const std::string& text)
{
    return QString::fromStdString(text);
}

// The settings a step may change alone, each with the step's name.
enum SettingsField { StrategyField, PledgeField, DeferredField, StartField };

const char* const SettingsTitles[] = { "Change strategy", "Change pledge money", "Change repayment plan",
    "Change start month" };

// The one setting `after` changes, or -1 when it changes more than one (or none).
int changedField(const PlanSettings& before, const PlanSettings& after)
{
    // The order of these flags must match SettingsField and SettingsTitles, because the index
    // found names the step. If only the pledge differs, the flags are false, true, false, false
    // and the result is 1, "Change pledge money". If strategy and pledge both differ, the loop
    // returns -1 at the second.
    const bool differs[] = { before.Strategy != after.Strategy, before.PledgeCents != after.PledgeCents,
        before.Deferred != after.Deferred, before.Start != after.Start };
    int field = -1;
    for (int i = 0; i < int(std::size(differs)); ++i) {
        if (!differs[i])
            continue;
        if (field != -1)
            return -1;
        field = i;
    }
    return field;
}

// Every single-setting SettingsStep shares this id, so the stack offers them to mergeWith. The id
// is private to this file and only SettingsStep returns it, which keeps the static_cast in
// mergeWith valid.
constexpr int SettingsStepId = 1;

}  // namespace

// --- the base ---------------------------------------------------------------------------------

void PlanStep::redo()
{
    // Reads and clears the flag in one step. The first redo after markMade() skips make(), while
    // any later redo, after an undo, makes the change again.
    bool made = std::exchange(made_, false);
    if (!made)
        made = make();
    // The result is left on the session, which can read it after pushing, since QUndoStack::push
    // returns nothing.
    session_.lastMade_ = made;
    if (!made)
        setObsolete(true);
}

void PlanStep::undo()
{
    // A step the store no longer takes (its plan gone) is dropped.
    if (!takeBack())
        setObsolete(true);
}

bool PlanStep::insert(const Handle& plan, int index, const Debt& debt, const Changes& changes)
{
    return session_.applyInsert(plan, index, debt, changes);
}

bool PlanStep::update(const Handle& plan, int index, const Debt& debt, const Changes& changes)
{
    return session_.applyUpdate(plan, index, debt, changes);
}

bool PlanStep::remove(const Handle& plan, int index, const Changes& changes) { return session_.applyDelete(plan, index, changes); }
bool PlanStep::move(const Handle& plan, int from, int to) { return session_.applyMove(plan, from, to); }

bool PlanStep::replace(const Handle& plan, const std::vector<Debt>& debts, const Changes& changes)
{
    return session_.applyReplace(plan, debts, changes);
}
bool PlanStep::settings(const Handle& plan, const PlanSettings& settings) { return session_.applySettings(plan, settings); }
bool PlanStep::changes(const Handle& plan, const std::vector<PlanChange>& changes) { return session_.applyChanges(plan, changes); }
bool PlanStep::rename(const Handle& plan, const QString& name) { return session_.applyRename(plan, name); }

bool PlanStep::create(const Handle& plan, const QString& name, const DebtPlan& content)
{
    return session_.applyCreate(plan, name, content);
}

bool PlanStep::deletePlan(const Handle& plan, const Handle& replacement)
{
    return session_.applyDeletePlan(plan, replacement);
}

void PlanStep::dropStandIn(const Handle& replacement, bool onlyWhenAlone)
{
    session_.dropStandIn(replacement, onlyWhenAlone);
}

// --- debts ------------------------------------------------------------------------------------

InsertDebtStep::InsertDebtStep(PlanSession& session, Handle plan, int index, Debt debt)
    : PlanStep(session, QStringLiteral("Add %1").arg(words(debt.Name))), plan_(std::move(plan)), index_(index),
      debt_(std::move(debt))
{
}

UpdateDebtStep::UpdateDebtStep(PlanSession& session, Handle plan, int index, Debt before, Debt after, std::optional<Aims> aims)
    : PlanStep(session, QStringLiteral("Edit %1").arg(words(after.Name))), plan_(std::move(plan)), index_(index),
      before_(std::move(before)), after_(std::move(after)), aims_(std::move(aims))
{
}

DeleteDebtStep::DeleteDebtStep(PlanSession& session, Handle plan, int index, Debt gone, std::optional<Aims> aims)
    : PlanStep(session, QStringLiteral("Delete %1").arg(words(gone.Name))), plan_(std::move(plan)), index_(index),
      gone_(std::move(gone)), aims_(std::move(aims))
{
}

MoveDebtStep::MoveDebtStep(PlanSession& session, Handle plan, int from, int to, const QString& debtName,
    std::optional<PlanSettings> before, std::optional<PlanSettings> after)
    : PlanStep(session, QStringLiteral("Move %1 %2").arg(debtName, to < from ? QStringLiteral("up") : QStringLiteral("down"))),
      plan_(std::move(plan)), from_(from), to_(to), before_(std::move(before)), after_(std::move(after))
{
}

bool MoveDebtStep::make()
{
    // The settings change first. If the move then fails, before_ is put back, so a failed step
    // leaves the plan as it was. With no after_, only the move is made.
    if (after_ && !settings(plan_, *after_))
        return false;
    if (move(plan_, from_, to_))
        return true;
    if (before_)
        settings(plan_, *before_);
    return false;
}

bool MoveDebtStep::takeBack()
{
    // Undone in the reverse order of make(): the move back first, then before_ when there is one.
    if (!move(plan_, to_, from_))
        return false;
    return !before_ || settings(plan_, *before_);
}

ReplaceDebtsStep::ReplaceDebtsStep(PlanSession& session, Handle plan, std::vector<Debt> before, std::vector<Debt> after,
    const QString& text, std::optional<Aims> aims)
    : PlanStep(session, text), plan_(std::move(plan)), before_(std::move(before)), after_(std::move(after)),
      aims_(std::move(aims))
{
}

// --- settings ---------------------------------------------------------------------------------

SettingsStep::SettingsStep(PlanSession& session, Handle plan, PlanSettings before, PlanSettings after)
    : PlanStep(session, QString()), plan_(std::move(plan)), before_(before), after_(after), field_(changedField(before, after))
{
    // The text is set here rather than passed to the base, because field_ is known only once the
    // members are initialised, which happens after the base.
    setText(field_ == -1 ? QStringLiteral("Change settings") : QString::fromLatin1(SettingsTitles[field_]));
}

int SettingsStep::id() const
{
    // -1 tells QUndoStack never to merge, so a step that changed several settings at once always
    // stands alone.
    return field_ == -1 ? -1 : SettingsStepId;
}

bool SettingsStep::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const SettingsStep*>(other);
    // The handles are shared pointers compared by identity, so only steps holding the same handle
    // merge. The field must match as well, so a year step never joins a strategy step.
    if (next->plan_ != plan_ || next->field_ != field_)
        return false;
    after_ = next->after_;
    // For example, strategy A to B, then B back to A: after_ equals before_ and the merged step is
    // dropped.
    setObsolete(after_ == before_);
    return true;
}

// --- plans ------------------------------------------------------------------------------------

RenamePlanStep::RenamePlanStep(PlanSession& session, Handle plan, QString before, QString after)
    : PlanStep(session, QStringLiteral("Rename %1").arg(before)), plan_(std::move(plan)), before_(std::move(before)),
      after_(std::move(after))
{
}

CreatePlanStep::CreatePlanStep(PlanSession& session, Handle plan, QString name, DebtPlan content)
    : PlanStep(session, QStringLiteral("New plan %1").arg(name)), plan_(std::move(plan)), name_(std::move(name)),
      content_(std::move(content))
{
}

bool CreatePlanStep::make()
{
    // The empty plan that stood in when this one was undone as the only plan goes again.
    dropStandIn(replacement_, true);
    // replacement_ is the same handle that takeBack() passes to deletePlan, so dropStandIn
    // receives the handle that deletion worked with.
    return create(plan_, name_, content_);
}

DeletePlanStep::DeletePlanStep(PlanSession& session, Handle plan, StoredPlan gone)
    : PlanStep(session, QStringLiteral("Delete plan %1").arg(gone.Name)), plan_(std::move(plan)), gone_(std::move(gone))
{
}

bool DeletePlanStep::takeBack()
{
    // The empty plan that stood in for the last one goes again: it was part of the step.
    dropStandIn(replacement_, false);
    return create(plan_, gone_.Name, gone_.Plan);
}

}  // namespace quenlow
