#pragma once
// Printing a plan and exporting its month-by-month schedule, with the dialogs a user expects.
// Both take the plan's results as the window shows them: nothing is worked out again.

#include "planner/results/PlanResults.h"

#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace quenlow {

/// Paints the plan (name, settings, debts, results and the schedule) for paper; returns the
/// page count, 0 when the device could not be painted on.
int PrintPlan(QPagedPaintDevice& device, const QString& planName, const PlanResults& results);

/// Asks for a printer (on the locale's paper with margins a home printer keeps, unless the
/// printer has its own paper) and prints; false when the user cancelled or printing failed (a
/// failure is shown to the user).
bool ChooseAndPrintPlan(QWidget* parent, const QString& planName, const PlanResults& results);

/// Asks where to save and writes the schedule CSV in one piece; false when cancelled or failed
/// (a failure is shown to the user).
bool ChooseAndExportSchedule(QWidget* parent, const QString& planName, const PlanResults& results);

}  // namespace quenlow
