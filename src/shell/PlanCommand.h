#pragma once
// The command line: --help, --version and --plan work without a display and end the program;
// --planner starts the windows at the planner; anything else leaves the start to the windows.

#include <optional>

namespace quenlow {

/// Exit statuses of the command line beyond success.
inline constexpr int ExitCannotWrite = 1;  ///< a file that cannot be written
inline constexpr int ExitBadInput = 2;     ///< a bad option or debts file; nothing was written

/// Reads the arguments on a QCoreApplication of its own (gone again when this returns) and does
/// what they ask when it needs no window: prints help or the version, or works out a plan.
/// Returns the exit status then; nothing when the program should start its windows (no arguments,
/// or --planner, which sets `*startAtPlanner` when given).
std::optional<int> RunCommandLine(int argc, char* argv[], bool* startAtPlanner = nullptr);

} // namespace quenlow
