/*
 * Prints the monkey driver's action log once when the process dies. A fatal signal, or an
 * AddressSanitizer death callback when built with it, leads to printLogOnce, which reads the
 * driver and printer from atomics that CrashHooks sets for the length of a run. CrashHooks saves
 * each signal's earlier action and restores it on destruction. The notice filter swaps Qt's
 * message handler, drops one warning prefix and forwards every other message.
 */
#include "support/MonkeyCrashLog.h"

#include <QMessageLogContext>
#include <QString>

#include <atomic>
#include <csignal>
#include <iterator>

#if defined(__SANITIZE_ADDRESS__)
#define QUENLOW_MONKEY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUENLOW_MONKEY_ASAN 1
#endif
#endif
#ifdef QUENLOW_MONKEY_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace quenlow {

namespace {

std::atomic<void*> crashDriver { nullptr };
std::atomic<LogPrinter> crashPrinter { nullptr };
std::atomic<bool> crashLogPrinted { false };
constexpr int CrashSignals[] = { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT };
struct sigaction previousActions[std::size(CrashSignals)];

extern "C" void monkeyCrashSignal(int signal)
{
    printLogOnce("fatal signal");
    // Reinstating the saved action for this signal means the repeated fault or re-raised abort
    // goes to the earlier handler, so this handler runs at most once per signal.
    for (std::size_t i = 0; i < std::size(CrashSignals); ++i)
        if (CrashSignals[i] == signal)
            sigaction(signal, &previousActions[i], nullptr);
    // A fault repeats on return and reaches the previous handler with its own details.
    if (signal == SIGABRT)
        std::raise(signal);
}

#ifdef QUENLOW_MONKEY_ASAN
extern "C" void monkeySanitizerDeath()
{
    printLogOnce("AddressSanitizer report above");
}
#endif

QtMessageHandler previousMessageHandler = nullptr;

void dropOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
}

} // namespace

void printLogOnce(const char* why)
{
    // The exchange lets only the first caller print, whether signal handler, sanitizer callback or
    // watchdog thread.
    if (crashLogPrinted.exchange(true))
        return;
    void* driver = crashDriver.load();
    LogPrinter printer = crashPrinter.load();
    if (driver && printer)
        printer(driver, why);
}

CrashHooks::CrashHooks(void* driver, LogPrinter printer)
{
    crashDriver = driver;
    crashPrinter = printer;
    // Reset so each run can print its log once.
    crashLogPrinted = false;
    for (std::size_t i = 0; i < std::size(CrashSignals); ++i) {
        struct sigaction action { };
        action.sa_handler = monkeyCrashSignal;
        sigemptyset(&action.sa_mask);
        sigaction(CrashSignals[i], &action, &previousActions[i]);
    }
#ifdef QUENLOW_MONKEY_ASAN
    __sanitizer_set_death_callback(monkeySanitizerDeath);
#endif
}

CrashHooks::~CrashHooks()
{
#ifdef QUENLOW_MONKEY_ASAN
    __sanitizer_set_death_callback(nullptr);
#endif
    for (std::size_t i = 0; i < std::size(CrashSignals); ++i)
        sigaction(CrashSignals[i], &previousActions[i], nullptr);
    // With both cleared, a later printLogOnce prints nothing.
    crashDriver = nullptr;
    crashPrinter = nullptr;
}

OffscreenNoticeFilter::OffscreenNoticeFilter()
{
    // The earlier handler is kept so unmatched messages still reach it and the destructor can
    // reinstate it.
    previousMessageHandler = qInstallMessageHandler(dropOffscreenNotices);
}

OffscreenNoticeFilter::~OffscreenNoticeFilter()
{
    qInstallMessageHandler(previousMessageHandler);
}

} // namespace quenlow
