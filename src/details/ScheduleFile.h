#pragma once
// Saving a month-by-month schedule as CSV, the same way from the Details window and the planner:
// the "save as" dialog offers "<title> schedule.csv" in the documents folder, the file is written
// in one piece, and a failure is said to the user with the system's reason.

#include <QString>
#include <string>

class QWidget;

namespace quenlow {

/// Asks where to save the schedule of `title`; empty when the user cancelled.
QString AskSchedulePath(const QString& title, QWidget* parent);

/// Writes `csv` to `path` in one piece; on failure shows the error and leaves no file.
bool WriteScheduleFile(const QString& path, const std::string& csv, QWidget* parent);

}  // namespace quenlow
