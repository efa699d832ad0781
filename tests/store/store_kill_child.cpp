// The kill test's writer: opens the store on the file it is given and makes the kill sequence's
// changes one after another, printing "done <i>" once step i is saved, until it is killed.

#include "KillSequence.h"
#include "store/PlanStore.h"

#include <QCoreApplication>

#include <cstdio>

using namespace quenlow;
using namespace quenlow::test;

namespace {

// Reads the store's own plan list each time, so the step comes from the same plan count and
// last-plan debt count that ApplyToModel reads from its vectors. That keeps the child and the
// test's replay choosing the same change. Returns false when the store refuses the call.
bool Apply(PlanStore& store, int i)
{
    const std::vector<PlanSummary> list = store.plans();
    const PlanId id = list.empty() ? 0 : list.back().Id;
    // The plan is only looked up when the list is non-empty, so the dereference always has a plan
    // behind it.
    const int debtCount = list.empty() ? 0 : int(store.plan(id)->Plan.Debts.size());
    const KillStep step = KillStepFor(i, int(list.size()), debtCount);
    switch (step.Op) {
    case KillOp::CreatePlan:
        return store.createPlan(step.Name) != 0;
    case KillOp::InsertDebt:
        return store.insertDebt(id, step.Index, step.NewDebt);
    case KillOp::UpdateDebt:
        return store.updateDebt(id, step.Index, step.NewDebt);
    case KillOp::MoveDebt:
        return store.moveDebt(id, step.Index, step.To);
    case KillOp::DeleteDebt:
        // Deleting a debt clears every aim among the plan's changes in the same write, just as the
        // model does with WithoutAims; otherwise the file and the replay would differ.
        return store.deleteDebt(id, step.Index, WithoutAims(store.plan(id)->Plan.Changes));
    case KillOp::Changes:
        return store.replaceChanges(id, step.Settings.Changes);
    case KillOp::Settings:
        return store.savePlanSettings(id, SettingsOf(step.Settings));
    case KillOp::Rename:
        return store.renamePlan(id, step.Name);
    case KillOp::Duplicate:
        return store.duplicatePlan(id, step.Name) != 0;
    case KillOp::DeletePlan:
        // The step's index picks from the listed plans. KillStepFor only asks for this when there
        // is more than one plan, so a plan is always left for the next step.
        return store.deletePlan(list[std::size_t(step.Index)].Id);
    case KillOp::ReverseDebts: {
        // Reversing is written as a whole new debt list, so the reversed order lands in one call.
        std::vector<Debt> debts = store.plan(id)->Plan.Debts;
        std::reverse(debts.begin(), debts.end());
        return store.replaceDebts(id, std::move(debts));
    }
    }
    // Reached only by a step kind no case handles; a false here ends the run as a failed step.
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_kill_child <plans file>\n");
        return 2;
    }
    PlanStore store(StoreOptions{ QString::fromLocal8Bit(argv[1]), {} });
    // A store that did not open for writing, for example read-only, exits with 1 before any step.
    if (store.saveState() != SaveState::Saved) {
        std::fprintf(stderr, "cannot write: %s\n", qPrintable(store.stateReason()));
        return 1;
    }
    for (int i = 0; i < 1'000'000; ++i) {
        // A step counts only when the call succeeded and the store still reports Saved afterwards.
        if (!Apply(store, i) || store.saveState() != SaveState::Saved) {
            std::fprintf(stderr, "step %d failed: %s\n", i, qPrintable(store.stateReason()));
            return 1;
        }
        std::printf("done %d\n", i);
        // Output to a pipe is buffered. Flushing makes "done i" reach the reader before a kill can
        // drop it.
        std::fflush(stdout);
    }
    return 0;
}
