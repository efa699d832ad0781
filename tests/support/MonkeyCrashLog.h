#pragma once
// The monkey's crash log: while a run is on, a fatal signal, an AddressSanitizer report or the
// watchdog's abort prints the last actions before the usual report. Also the filter that keeps
// the offscreen platform's notices about what the monkey's desktop lacks out of the output.

#include <QtGlobal>

namespace quenlow {

// Plain pointers only: the printer runs in a signal handler.
using LogPrinter = void (*)(void* driver, const char* why);

// Prints the log through the installed printer, once per run.
void printLogOnce(const char* why);

// Installed for the length of a run.
class CrashHooks {
public:
    CrashHooks(void* driver, LogPrinter printer);
    ~CrashHooks();
    CrashHooks(const CrashHooks&) = delete;
    CrashHooks& operator=(const CrashHooks&) = delete;
};

// The offscreen platform says so each time a drop-down raises itself or grabs the keyboard; it
// is the monkey's desktop that lacks these, not the program.
class OffscreenNoticeFilter {
public:
    OffscreenNoticeFilter();
    ~OffscreenNoticeFilter();
    OffscreenNoticeFilter(const OffscreenNoticeFilter&) = delete;
    OffscreenNoticeFilter& operator=(const OffscreenNoticeFilter&) = delete;
};

} // namespace quenlow
