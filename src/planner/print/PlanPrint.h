#pragma once
// Printing a plan and exporting its month-by-month schedule, with the dialogs a user expects.

#include "engine/DebtPlan.h"

#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace quenlow {

/// Paints the plan (name, settings, debts, results and the schedule) for paper; returns the
/// page count.
int PrintPlan(QPagedPaintDevice& device, const QString& planName, const DebtPlan& plan);

/// Asks for a printer and prints; false when the user cancelled.
bool ChooseAndPrintPlan(QWidget* parent, const QString& planName, const DebtPlan& plan);

/// Asks where to save and writes the schedule CSV in one piece; false when cancelled or failed
/// (a failure is shown to the user).
bool ChooseAndExportSchedule(QWidget* parent, const QString& planName, const DebtPlan& plan);

}  // namespace quenlow
