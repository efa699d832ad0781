#pragma once
// The undo steps of a PlanSession, one QUndoCommand each: redo() makes the change (also when the
// step is pushed), undo() takes it back, both through the session so the window follows. A change
// the store refuses marks its step obsolete, and the stack drops it rather than keep a step that
// does nothing. Used by PlanSession alone.

#include "engine/DebtPlan.h"
#include "store/StoredPlan.h"

#include <QString>
#include <QUndoCommand>

#include <memory>
#include <optional>
#include <vector>

namespace quenlow {

class PlanSession;

class PlanStep : public QUndoCommand {
public:
    using Handle = std::shared_ptr<PlanId>;

    void redo() final;
    void undo() final;

    /// The change was made already, without a stack (PlannerHost while no window was open):
    /// being pushed does not make it again.
    void markMade() { made_ = true; }

protected:
    PlanStep(PlanSession& session, const QString& text) : QUndoCommand(text), session_(session) {}

    virtual bool make() = 0;
    virtual bool takeBack() = 0;

    using Changes = std::optional<std::vector<PlanChange>>;

    // The session's changes, open to every step. `changes`, when given, become the plan's changes
    // in the same write: the aims a renamed or deleted debt takes along.
    bool insert(const Handle& plan, int index, const Debt& debt, const Changes& changes = std::nullopt);
    bool update(const Handle& plan, int index, const Debt& debt, const Changes& changes = std::nullopt);
    bool remove(const Handle& plan, int index, const Changes& changes = std::nullopt);
    bool move(const Handle& plan, int from, int to);
    bool replace(const Handle& plan, const std::vector<Debt>& debts, const Changes& changes = std::nullopt);
    bool settings(const Handle& plan, const PlanSettings& settings);
    bool changes(const Handle& plan, const std::vector<PlanChange>& changes);
    bool rename(const Handle& plan, const QString& name);
    bool create(const Handle& plan, const QString& name, const DebtPlan& content);
    bool deletePlan(const Handle& plan, const Handle& replacement);
    void dropStandIn(const Handle& replacement, bool onlyWhenAlone);

private:
    PlanSession& session_;
    bool made_ = false;
};

/// The plan's changes before and after a step of its debts, when the step aims some of them
/// anew (a debt renamed: at its new name; a debt gone: at no debt).
struct Aims {
    std::vector<PlanChange> Before;
    std::vector<PlanChange> After;
};

inline std::optional<std::vector<PlanChange>> AimsAfter(const std::optional<Aims>& aims)
{
    return aims ? std::optional(aims->After) : std::nullopt;
}

inline std::optional<std::vector<PlanChange>> AimsBefore(const std::optional<Aims>& aims)
{
    return aims ? std::optional(aims->Before) : std::nullopt;
}

class InsertDebtStep final : public PlanStep {
public:
    InsertDebtStep(PlanSession& session, Handle plan, int index, Debt debt);

private:
    bool make() override { return insert(plan_, index_, debt_); }
    bool takeBack() override { return remove(plan_, index_); }

    Handle plan_;
    int index_;
    Debt debt_;
};

class UpdateDebtStep final : public PlanStep {
public:
    UpdateDebtStep(PlanSession& session, Handle plan, int index, Debt before, Debt after, std::optional<Aims> aims = {});

private:
    bool make() override { return update(plan_, index_, after_, AimsAfter(aims_)); }
    bool takeBack() override { return update(plan_, index_, before_, AimsBefore(aims_)); }

    Handle plan_;
    int index_;
    Debt before_;
    Debt after_;
    std::optional<Aims> aims_;
};

class DeleteDebtStep final : public PlanStep {
public:
    DeleteDebtStep(PlanSession& session, Handle plan, int index, Debt gone, std::optional<Aims> aims = {});

private:
    bool make() override { return remove(plan_, index_, AimsAfter(aims_)); }
    bool takeBack() override { return insert(plan_, index_, gone_, AimsBefore(aims_)); }

    Handle plan_;
    int index_;
    Debt gone_;
    std::optional<Aims> aims_;
};

/// A move, with the switch to Custom Arrangement when the plan was on another strategy.
class MoveDebtStep final : public PlanStep {
public:
    MoveDebtStep(PlanSession& session, Handle plan, int from, int to, const QString& debtName,
        std::optional<PlanSettings> before, std::optional<PlanSettings> after);

private:
    bool make() override;
    bool takeBack() override;

    Handle plan_;
    int from_;
    int to_;
    std::optional<PlanSettings> before_;
    std::optional<PlanSettings> after_;
};

class ReplaceDebtsStep final : public PlanStep {
public:
    ReplaceDebtsStep(PlanSession& session, Handle plan, std::vector<Debt> before, std::vector<Debt> after, const QString& text,
        std::optional<Aims> aims = {});

private:
    bool make() override { return replace(plan_, after_, AimsAfter(aims_)); }
    bool takeBack() override { return replace(plan_, before_, AimsBefore(aims_)); }

    Handle plan_;
    std::vector<Debt> before_;
    std::vector<Debt> after_;
    std::optional<Aims> aims_;
};

/// The plan's list of changes replaced as a whole: an added, edited or deleted change.
class ChangesStep final : public PlanStep {
public:
    ChangesStep(PlanSession& session, Handle plan, std::vector<PlanChange> before, std::vector<PlanChange> after, const QString& text)
        : PlanStep(session, text), plan_(std::move(plan)), before_(std::move(before)), after_(std::move(after))
    {
    }

private:
    bool make() override { return changes(plan_, after_); }
    bool takeBack() override { return changes(plan_, before_); }

    Handle plan_;
    std::vector<PlanChange> before_;
    std::vector<PlanChange> after_;
};

/// A change of the plan's settings. One setting changed again right after itself (arrowing
/// through the strategies, stepping the year) joins the step before: one change, not seven; back
/// where it started, the step goes.
class SettingsStep final : public PlanStep {
public:
    SettingsStep(PlanSession& session, Handle plan, PlanSettings before, PlanSettings after);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    bool make() override { return settings(plan_, after_); }
    bool takeBack() override { return settings(plan_, before_); }

    Handle plan_;
    PlanSettings before_;
    PlanSettings after_;
    int field_;  // the one setting changed, or -1 for more than one
};

class RenamePlanStep final : public PlanStep {
public:
    RenamePlanStep(PlanSession& session, Handle plan, QString before, QString after);

private:
    bool make() override { return rename(plan_, after_); }
    bool takeBack() override { return rename(plan_, before_); }

    Handle plan_;
    QString before_;
    QString after_;
};

class CreatePlanStep final : public PlanStep {
public:
    CreatePlanStep(PlanSession& session, Handle plan, QString name, DebtPlan content);

private:
    bool make() override;
    bool takeBack() override { return deletePlan(plan_, replacement_); }

    Handle plan_;
    Handle replacement_ = std::make_shared<PlanId>(0);
    QString name_;
    DebtPlan content_;
};

class DeletePlanStep final : public PlanStep {
public:
    DeletePlanStep(PlanSession& session, Handle plan, StoredPlan gone);

private:
    bool make() override { return deletePlan(plan_, replacement_); }
    bool takeBack() override;

    Handle plan_;
    Handle replacement_ = std::make_shared<PlanId>(0);
    StoredPlan gone_;
};

}  // namespace quenlow
