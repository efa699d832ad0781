/*
 * Moves a plan's debts between a PlanStore and CSV text: the import reads the whole file before
 * touching the store.
 */
#include "store/DebtsTransfer.h"

namespace quenlow {

DebtsImport ImportDebtsCsv(PlanStore& store, PlanId id, std::string_view text)
{
    DebtsCsvResult read = ReadDebtsCsv(text);
    // Any problem ends the import before replaceDebts, so a partly bad file changes nothing.
    if (!read.Problems.empty())
        return { false, std::move(read.Problems) };
    return { store.replaceDebts(id, std::move(read.Debts)), {} };
}

std::optional<std::string> ExportDebtsCsv(const PlanStore& store, PlanId id)
{
    const std::optional<StoredPlan> plan = store.plan(id);
    if (!plan)
        return std::nullopt;
    return WriteDebtsCsv(plan->Plan.Debts);
}

}  // namespace quenlow
