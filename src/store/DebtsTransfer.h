#pragma once
// A plan's debts in and out as the engine's debts CSV, so a user can bring debts over from a
// spreadsheet and take them back to one. An import replaces the plan's debts in one change, or,
// when the file has any problem, changes nothing and lists every bad line.

#include "engine/DebtsCsv.h"
#include "store/PlanStore.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlow {

struct DebtsImport {
    bool Imported = false;              ///< the plan now holds the file's debts
    std::vector<CsvProblem> Problems;   ///< every bad line of the file; empty when it was sound
};

/// Replaces plan `id`'s debts by the file's. Not Imported, with no problems listed, when the
/// store refuses the change (an unknown plan, a read-only store).
DebtsImport ImportDebtsCsv(PlanStore& store, PlanId id, std::string_view text);

/// Plan `id`'s debts as CSV text, in the plan's order; nothing for an unknown plan.
std::optional<std::string> ExportDebtsCsv(const PlanStore& store, PlanId id);

}  // namespace quenlow
