/*
 * The plan printing and schedule export entry points return 0 or false without drawing or writing
 * anything.
 */
#include "planner/PlanPrint.h"

namespace quenlow {

int PrintPlan(QPagedPaintDevice&, const QString&, const DebtPlan&) { return 0; }
bool ChooseAndPrintPlan(QWidget*, const QString&, const DebtPlan&) { return false; }
bool ChooseAndExportSchedule(QWidget*, const QString&, const DebtPlan&) { return false; }

}  // namespace quenlow
