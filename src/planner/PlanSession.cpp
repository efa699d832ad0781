#include "planner/PlanSession.h"

#include "engine/Planner.h"
#include "planner/LastPlan.h"
#include "planner/PlanNameDialog.h"

#include <QUndoCommand>

#include <algorithm>

namespace quenlow {

namespace {

// One step of the stack. The change is made before the step is pushed (so a refused change
// leaves no step behind); the stack's first redo() is that change and is skipped.
class PlanStep final : public QUndoCommand {
public:
    PlanStep(const QString& text, std::function<bool()> undo, std::function<bool()> redo, QString mergeKey = {})
        : QUndoCommand(text), undo_(std::move(undo)), redo_(std::move(redo)), mergeKey_(std::move(mergeKey))
    {
    }

    // Steps with one merge key join: arrowing through the strategies is one change, not seven.
    int id() const override { return mergeKey_.isEmpty() ? -1 : 1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const PlanStep*>(other);
        if (next->mergeKey_ != mergeKey_)
            return false;
        redo_ = next->redo_;
        return true;
    }

    void undo() override
    {
        // A step the store no longer takes (its plan gone) is dropped rather than kept as a
        // step that does nothing.
        if (!undo_())
            setObsolete(true);
    }

    void redo() override
    {
        if (std::exchange(firstRedo_, false))
            return;
        if (!redo_())
            setObsolete(true);
    }

private:
    std::function<bool()> undo_;
    std::function<bool()> redo_;
    QString mergeKey_;
    bool firstRedo_ = true;
};

const DebtPlan& EmptyPlan()
{
    static const DebtPlan empty;
    return empty;
}

}  // namespace

PlanSession::PlanSession(PlanStore& store, QObject* parent)
    : QObject(parent), store_(store)
{
}

const DebtPlan& PlanSession::plan() const
{
    return open_ ? open_->Plan : EmptyPlan();
}

bool PlanSession::openPlan(PlanId id)
{
    std::optional<StoredPlan> found = store_.plan(id);
    if (!found)
        return false;
    open_ = std::move(found);
    RememberLastOpenPlan(id);
    Q_EMIT planOpened();
    return true;
}

PlanSession::Handle PlanSession::handleOf(PlanId id)
{
    Handle& handle = handles_[id];
    if (!handle)
        handle = std::make_shared<PlanId>(id);
    return handle;
}

void PlanSession::rebind(const Handle& handle, PlanId id)
{
    handles_.erase(*handle);
    *handle = id;
    if (id != 0)
        handles_[id] = handle;
}

bool PlanSession::focus(const Handle& handle)
{
    return *handle == currentPlan() || openPlan(*handle);
}

void PlanSession::refresh()
{
    if (open_)
        open_ = store_.plan(open_->Id);
}

bool PlanSession::record(bool done, const QString& text, Apply undo, Apply redo, const QString& mergeKey)
{
    if (!done)
        return false;
    undo_.push(new PlanStep(text, std::move(undo), std::move(redo), mergeKey));
    return true;
}

// --- debts ------------------------------------------------------------------------------------

bool PlanSession::afterDebtChange(bool done)
{
    if (done) {
        refresh();
    }
    return done;
}

bool PlanSession::applyInsert(const Handle& plan, int index, const Debt& debt)
{
    if (!focus(plan) || !afterDebtChange(store_.insertDebt(*plan, index, debt)))
        return false;
    Q_EMIT debtInserted(index);
    Q_EMIT planChanged();
    Q_EMIT storeTouched();
    return true;
}

bool PlanSession::applyUpdate(const Handle& plan, int index, const Debt& debt)
{
    if (!focus(plan) || !afterDebtChange(store_.updateDebt(*plan, index, debt)))
        return false;
    Q_EMIT debtUpdated(index);
    Q_EMIT planChanged();
    Q_EMIT storeTouched();
    return true;
}

bool PlanSession::applyDelete(const Handle& plan, int index)
{
    if (!focus(plan) || !afterDebtChange(store_.deleteDebt(*plan, index)))
        return false;
    Q_EMIT debtRemoved(index);
    Q_EMIT planChanged();
    Q_EMIT storeTouched();
    return true;
}

bool PlanSession::applyMove(const Handle& plan, int from, int to)
{
    if (!focus(plan) || !afterDebtChange(store_.moveDebt(*plan, from, to)))
        return false;
    Q_EMIT debtMoved(from, to);
    Q_EMIT planChanged();
    Q_EMIT storeTouched();
    return true;
}

bool PlanSession::applyReplace(const Handle& plan, const std::vector<Debt>& debts)
{
    if (!focus(plan) || !afterDebtChange(store_.replaceDebts(*plan, debts)))
        return false;
    Q_EMIT debtsReplaced();
    Q_EMIT planChanged();
    Q_EMIT storeTouched();
    return true;
}

bool PlanSession::insertDebt(int index, const Debt& debt)
{
    if (!editable())
        return false;
    const Handle plan = handleOf(currentPlan());
    return record(applyInsert(plan, index, debt), QStringLiteral("Add %1").arg(QString::fromStdString(debt.Name)),
        [=, this] { return applyDelete(plan, index); }, [=, this] { return applyInsert(plan, index, debt); });
}

bool PlanSession::updateDebt(int index, const Debt& debt)
{
    if (!editable() || index < 0 || std::size_t(index) >= plan().Debts.size())
        return false;
    const Debt before = plan().Debts[std::size_t(index)];
    if (before == debt)
        return true;
    const Handle plan = handleOf(currentPlan());
    return record(applyUpdate(plan, index, debt), QStringLiteral("Edit %1").arg(QString::fromStdString(debt.Name)),
        [=, this] { return applyUpdate(plan, index, before); }, [=, this] { return applyUpdate(plan, index, debt); });
}

bool PlanSession::deleteDebt(int index)
{
    if (!editable() || index < 0 || std::size_t(index) >= plan().Debts.size())
        return false;
    const Debt gone = plan().Debts[std::size_t(index)];
    const Handle plan = handleOf(currentPlan());
    return record(applyDelete(plan, index), QStringLiteral("Delete %1").arg(QString::fromStdString(gone.Name)),
        [=, this] { return applyInsert(plan, index, gone); }, [=, this] { return applyDelete(plan, index); });
}

bool PlanSession::moveDebt(int from, int to)
{
    if (!editable() || from == to)
        return false;
    const Handle plan = handleOf(currentPlan());
    return record(applyMove(plan, from, to), from > to ? QStringLiteral("Move up") : QStringLiteral("Move down"),
        [=, this] { return applyMove(plan, to, from); }, [=, this] { return applyMove(plan, from, to); });
}

bool PlanSession::replaceDebts(std::vector<Debt> debts, const QString& stepName)
{
    if (!editable())
        return false;
    const std::vector<Debt> before = plan().Debts;
    if (before == debts)
        return true;
    const Handle plan = handleOf(currentPlan());
    return record(applyReplace(plan, debts), stepName, [=, this] { return applyReplace(plan, before); },
        [=, this] { return applyReplace(plan, debts); });
}

bool PlanSession::sortDebts()
{
    const std::vector<Debt>& debts = plan().Debts;
    std::vector<Debt> sorted;
    sorted.reserve(debts.size());
    for (std::size_t index : PlanOrder(debts, plan().Strategy))
        sorted.push_back(debts[index]);
    return replaceDebts(std::move(sorted), QStringLiteral("Sort"));
}

DebtsImport PlanSession::importDebtsCsv(std::string_view text)
{
    if (!editable())
        return {};
    const std::vector<Debt> before = plan().Debts;
    const Handle plan = handleOf(currentPlan());
    DebtsImport result = ImportDebtsCsv(store_, *plan, text);
    if (result.Imported) {
        refresh();
        Q_EMIT debtsReplaced();
        Q_EMIT planChanged();
        const std::vector<Debt> after = this->plan().Debts;
        record(true, QStringLiteral("Import debts"), [=, this] { return applyReplace(plan, before); },
            [=, this] { return applyReplace(plan, after); });
    }
    Q_EMIT storeTouched();
    return result;
}

// --- settings ---------------------------------------------------------------------------------

bool PlanSession::applySettings(const Handle& plan, const PlanSettings& settings)
{
    if (!focus(plan) || !store_.savePlanSettings(*plan, settings))
        return false;
    refresh();
    Q_EMIT settingsChanged();
    Q_EMIT planChanged();
    Q_EMIT storeTouched();
    return true;
}

bool PlanSession::changeSettings(const PlanSettings& settings)
{
    if (!editable())
        return false;
    const PlanSettings before = SettingsOf(plan());
    if (before == settings)
        return true;
    const Handle plan = handleOf(currentPlan());
    // One setting changed again right after itself merges into one step.
    QString field;
    int changes = 0;
    const auto note = [&](bool differs, const char* name) {
        if (differs) {
            ++changes;
            field = QString::fromLatin1(name);
        }
    };
    note(before.Strategy != settings.Strategy, "strategy");
    note(before.PledgeCents != settings.PledgeCents, "pledge");
    note(before.Deferred != settings.Deferred, "deferred");
    note(before.Start != settings.Start, "start");
    const QString mergeKey = changes == 1 ? QStringLiteral("%1 %2").arg(field).arg(quintptr(plan.get())) : QString();
    static const std::map<QString, QString> Titles { { "strategy", "Change strategy" }, { "pledge", "Change pledge money" },
        { "deferred", "Change repayment plan" }, { "start", "Change start month" } };
    const QString title = changes == 1 ? Titles.at(field) : QStringLiteral("Change settings");
    return record(applySettings(plan, settings), title, [=, this] { return applySettings(plan, before); },
        [=, this] { return applySettings(plan, settings); }, mergeKey);
}

// --- plans ------------------------------------------------------------------------------------

QString PlanSession::freeName(const QString& base) const
{
    QString name = base;
    for (int n = 2; nameTaken(name); ++n)
        name = QStringLiteral("%1 %2").arg(base).arg(n);
    return name;
}

bool PlanSession::nameTaken(const QString& name, PlanId except) const
{
    const std::vector<PlanSummary> all = store_.plans();
    return std::any_of(all.begin(), all.end(), [&](const PlanSummary& p) {
        return p.Id != except && p.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

bool PlanSession::applyRename(const Handle& plan, const QString& name)
{
    if (!focus(plan) || !store_.renamePlan(*plan, name))
        return false;
    refresh();
    Q_EMIT plansListed();
    Q_EMIT storeTouched();
    return true;
}

bool PlanSession::applyCreate(const Handle& plan, const QString& name, const DebtPlan& content)
{
    const PlanId id = store_.createPlan(name, content);
    if (id == 0)
        return false;
    rebind(plan, id);
    Q_EMIT plansListed();
    openPlan(id);
    Q_EMIT storeTouched();
    return true;
}

bool PlanSession::applyDeletePlan(const Handle& plan, const Handle& replacement)
{
    if (!focus(plan))
        return false;
    const std::vector<PlanSummary> all = store_.plans();
    const auto at = std::find_if(all.begin(), all.end(), [&](const PlanSummary& p) { return p.Id == *plan; });
    if (at == all.end() || !store_.deletePlan(*plan))
        return false;
    // The plan after it in the list, or the one before when it was the last.
    PlanId next = 0;
    if (at + 1 != all.end())
        next = (at + 1)->Id;
    else if (at != all.begin())
        next = (at - 1)->Id;
    if (next == 0) {
        next = store_.createPlan(FirstPlanName);
        rebind(replacement, next);
    }
    Q_EMIT plansListed();
    if (next == 0 || !openPlan(next)) {
        open_.reset();
        Q_EMIT planOpened();
    }
    Q_EMIT storeTouched();
    return true;
}

PlanId PlanSession::createPlan(const QString& name, const DebtPlan& content)
{
    if (store_.saveState() == SaveState::ReadOnly)
        return 0;
    const Handle plan = std::make_shared<PlanId>(0);
    const Handle replacement = std::make_shared<PlanId>(0);
    record(applyCreate(plan, name, content), QStringLiteral("New plan %1").arg(name),
        [=, this] { return applyDeletePlan(plan, replacement); },
        [=, this] {
            // The stand-in made when this plan was undone as the only one goes again.
            if (*replacement != 0 && store_.plan(*replacement) && store_.plans().size() == 1) {
                store_.deletePlan(*replacement);
                rebind(replacement, 0);
            }
            return applyCreate(plan, name, content);
        });
    return *plan;
}

PlanId PlanSession::duplicatePlan(const QString& name)
{
    if (!editable())
        return 0;
    return createPlan(name, plan());
}

bool PlanSession::renamePlan(const QString& name)
{
    if (!editable())
        return false;
    const QString before = planName();
    if (before == name)
        return true;
    const Handle plan = handleOf(currentPlan());
    return record(applyRename(plan, name), QStringLiteral("Rename %1").arg(before),
        [=, this] { return applyRename(plan, before); }, [=, this] { return applyRename(plan, name); });
}

bool PlanSession::deletePlan()
{
    if (!editable())
        return false;
    const StoredPlan gone = *open_;
    const Handle plan = handleOf(gone.Id);
    const Handle replacement = std::make_shared<PlanId>(0);
    return record(applyDeletePlan(plan, replacement), QStringLiteral("Delete plan %1").arg(gone.Name),
        [=, this] {
            // The empty plan that stood in for the last one goes again: it was part of the step.
            if (*replacement != 0 && store_.plan(*replacement)) {
                store_.deletePlan(*replacement);
                rebind(replacement, 0);
            }
            return applyCreate(plan, gone.Name, gone.Plan);
        },
        [=, this] { return applyDeletePlan(plan, replacement); });
}

}  // namespace quenlow
