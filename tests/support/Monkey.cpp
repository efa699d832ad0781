/*
 * Drives the program with seeded random input: a Driver opens sessions from a factory, shows each
 * session's root window and runs a nested event loop in which a posted custom event moves the
 * monkey forward one input at a time. On each tick it finds the window that would get input (an
 * open popup, else the active modal window, else the root), draws a weighted action and delivers
 * clicks and keys through Qt's window-system entry points, as a platform plugin would. After each
 * session it flushes deferred deletions and fails the report for any widget left behind. A
 * watchdog thread and crash hooks print the recent action log on a hang or a fatal signal.
 */
#include "support/Monkey.h"

#include "support/FakePlatform.h"
#include "lessons/Chapters.h"
#include "website/WebsitePage.h"
#include "shell/ContentsWindow.h"
#include "shell/StartUp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <deque>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
// Set under AddressSanitizer, whether the compiler reports it by macro or by feature test, so that
// the sanitizer's death callback can be hooked below.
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

// Every kind of input the monkey can make; each has exactly one row in ActionWeights, and act()
// switches over all of them.
enum class Action { Click, DoubleClick, Key, CursorMove, HoverMoves, PageForward, FillCalculator, Stop, Close };

// One row of the draw; the name is both the log label and the key counted in the report's
// actionCounts.
struct ActionWeight {
    Action action;
    const char* name;
    double weight;
};
// Relative weights. An action that does not apply to the target (no Stop button showing, no
// calculator ready, no Next button) drops out of the draw.
constexpr ActionWeight ActionWeights[] = {
    { Action::Click, "click", 30 },
    { Action::DoubleClick, "double-click", 5 },
    { Action::Key, "key", 22 },
    { Action::CursorMove, "cursor move", 6 },
    { Action::HoverMoves, "hover moves", 6 },
    { Action::PageForward, "page forward", 10 },
    { Action::FillCalculator, "fill calculator", 8 },
    { Action::Stop, "stop", 8 },
    { Action::Close, "close", 0.4 },
};

// Clicks aim at controls this often, at any widget otherwise.
constexpr double ControlShare = 0.6;
// The frame's ways out end a session: picked a quarter as often as other controls, so that
// sessions last long enough to reach the later pages.
constexpr const char* WayOutButtons[] = { "BtnQuit", "BtnContents", "BtnPrevChapt", "BtnNextChapt" };
// In pickWidget each way-out button counts 0.25 against 1.0 for any other widget in the pool.
constexpr double WayOutWeight = 0.25;
// Toolkit widgets that take clicks without being buttons or taking the focus.
constexpr const char* ClickableClasses[] = { "quenlow::ClickLabel", "quenlow::WebsiteStrip", "quenlow::SpinButton",
    "quenlow::TableCell", "quenlow::HoverRegion" };

// A person's next input usually arrives after everything the program posted meanwhile has run;
// this share comes at once, like a fast second click already queued behind the first.
constexpr double HastyShare = 0.25;
// Share of steps on an open popup that go to the window beneath it instead.
constexpr double PopupClickAwayShare = 0.3;
// Number of synthetic mouse moves sent per hover action.
constexpr int HoverMovesPerAction = 3;
// Closing steps allowed once the action budget is spent; after that windDown hides the target
// instead and fails once.
constexpr int WindDownLimit = 60;
// The run fails when this many sessions in a row end without a single action.
constexpr int EmptySessionLimit = 3;

// Synthetic mouse timestamps: separate clicks far apart, the two clicks of a double-click close.
constexpr int SeparateClickGapMs = 1000;
// Gap between the press and the release of one click.
constexpr int PressHoldMs = 20;
// Gap between the release of a double-click's first click and the press of its second.
constexpr int DoubleClickGapMs = 40;

// A key to send; `name` is empty for typed characters, and the log then shows the quoted text
// instead.
struct KeyStroke {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    const char* name;
};
// `text` is what the key would type, empty for keys that type nothing; Backtab carries Shift as a
// real keyboard reports it.
constexpr KeyStroke NavigationKeys[] = {
    { Qt::Key_Tab, Qt::NoModifier, "\t", "Tab" },
    { Qt::Key_Backtab, Qt::ShiftModifier, "", "Backtab" },
    { Qt::Key_Return, Qt::NoModifier, "\r", "Return" },
    { Qt::Key_Enter, Qt::KeypadModifier, "\r", "Enter" },
    { Qt::Key_Escape, Qt::NoModifier, "\x1b", "Esc" },
    { Qt::Key_Left, Qt::NoModifier, "", "Left" },
    { Qt::Key_Right, Qt::NoModifier, "", "Right" },
    { Qt::Key_Up, Qt::NoModifier, "", "Up" },
    { Qt::Key_Down, Qt::NoModifier, "", "Down" },
};
// pressKey draws from size - 1 characters so the terminating NUL is never typed; the upper-case
// letters are sent with Shift.
constexpr const char TypedCharacters[] = "0123456789.,$abcdefghijklmnopqrstuvwxyzQXZ";

// Figures a person might copy from a statement into the calculator boxes.
constexpr const char* PlausibleAprs[] = { "17.9", "19.8", "21", "12.5", "24.99", "9.9", "29.9", "0", "45" };
// Balances run from 100.00 to 20,000.00 dollars, drawn in cents.
constexpr int MinBalanceCents = 10'000;
constexpr int MaxBalanceCents = 2'000'000;
// Monthly payment is drawn as 2% to 6% of the balance.
constexpr double MinPaymentShare = 0.02;
constexpr double MaxPaymentShare = 0.06;
// The order matches `figures` in queueCalculatorFill: APR, balance, payment.
constexpr const char* CalculatorBoxes[] = { "EditApr", "EditBal", "EditPmt" };
// The calculators' Calculate buttons (Chapter 2's, and the later chapters').
constexpr const char* CalculateButtons[] = { "BtnGoFigure", "BtnCalculate" };

// Registered once, on first use, in a function-local static, so every HopEvent and the check in
// customEvent agree on the same type id.
QEvent::Type hopEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// One tick of the monkey's clock, posted to the driver. A step usually takes two: the first lets
// everything the program posted before it run, the second acts.
class HopEvent final : public QEvent {
public:
    HopEvent(bool settled, int generation) : QEvent(hopEventType()), settled(settled), generation(generation) { }
    const bool settled;   // act on arrival
    const int generation; // the event loop it belongs to; older ones are dropped
};

// While a splash screen is up the program is loading and lets no user input through (its pumps
// exclude it, as the loading notice's does); a person's clicks wait in the queue meanwhile.
bool inputHeldBack()
{
    // Any visible splash screen among the top-level widgets holds input back.
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::SplashScreen && window->isVisible())
            return true;
    return false;
}

// Monotonic milliseconds; comparable across threads, so the watchdog can check hopPostedAtMs_
// against it.
qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Label for log lines: the object name if set, otherwise the class name, and "(none)" for null.
QString nameOf(const QObject* object)
{
    if (!object)
        return QStringLiteral("(none)");
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : object->objectName();
}

// For windows adds the title and whether it is shown; for other widgets, the window holding them.
QString fullNameOf(const QWidget* widget)
{
    QString text = QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
    if (widget->isWindow())
        text += QStringLiteral(" (window \"%1\"%2)").arg(widget->windowTitle(), widget->isVisible() ? QStringLiteral(", shown") : QString());
    else if (const QWidget* window = widget->window())
        text += QStringLiteral(" in %1").arg(nameOf(window));
    return text;
}

// Read-only line edits return false here before the focus-policy test, so a read-only edit that
// takes click focus still does not count as a control.
bool isControl(const QWidget* widget)
{
    if (qobject_cast<const QAbstractButton*>(widget))
        return true;
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return !edit->isReadOnly();
    if (widget->focusPolicy() & Qt::ClickFocus)
        return true;
    for (const char* className : ClickableClasses)
        if (widget->inherits(className))
            return true;
    return false;
}

// Matched by object name only, so any widget with one of these names counts.
bool isWayOut(const QWidget* widget)
{
    for (const char* name : WayOutButtons)
        if (widget->objectName() == QLatin1String(name))
            return true;
    return false;
}

// The part of `widget` inside every ancestor up to `window`, in window coordinates.
QRect onScreenRect(const QWidget* widget, const QWidget* window)
{
    // Starts from the widget's own rectangle in window coordinates; each ancestor then clips it,
    // so a child scrolled out of a small parent comes out empty.
    QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget())
        area &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    // An empty result means nothing of the widget can be clicked.
    return area & window->rect();
}

// findChild searches all descendants and returns the first with that name; null when none is found
// or it is hidden or disabled.
QWidget* shownEnabled(const QWidget* window, const char* name)
{
    auto* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
    return widget && widget->isVisible() && widget->isEnabled() ? widget : nullptr;
}

// Returns the first Calculate button that is shown and enabled, in the order of CalculateButtons.
QWidget* calculateButton(const QWidget* window)
{
    for (const char* name : CalculateButtons)
        if (QWidget* button = shownEnabled(window, name))
            return button;
    return nullptr;
}

// Ready only when all three boxes and some Calculate button are shown and enabled.
bool calculatorReady(const QWidget* window)
{
    for (const char* box : CalculatorBoxes)
        if (!shownEnabled(window, box))
            return false;
    return calculateButton(window) != nullptr;
}

// A visible Stop button marks a run, even while the button is disabled, unlike the shownEnabled
// test used to click it.
bool runInProgress(const QWidget* window)
{
    const auto* stop = window->findChild<QWidget*>(QStringLiteral("BtnStop"));
    return stop && stop->isVisible();
}

// Qt's digit and letter key codes are consecutive, so an offset finds them: 'q' becomes 'Q', 'Q' -
// 'A' = 16, giving Key_Q. Characters not listed map to Space.
int keyFor(QChar c)
{
    if (c.isDigit())
        return Qt::Key_0 + c.digitValue();
    if (c.isLetter())
        return Qt::Key_A + (c.toUpper().unicode() - u'A');
    switch (c.unicode()) {
    case u'.':
        return Qt::Key_Period;
    case u',':
        return Qt::Key_Comma;
    case u'$':
        return Qt::Key_Dollar;
    default:
        return Qt::Key_Space;
    }
}

// Inserts commas from the right every three digits: 1234567 gets one at 4 ("1234,567") and at 1
// ("1,234,567"); fewer than four digits stay unchanged.
QString withThousands(qint64 whole)
{
    QString digits = QString::number(whole);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return digits;
}

// Snapshot of every widget alive now, compared against after a session to find leftovers.
QSet<QWidget*> liveWidgets()
{
    const QWidgetList all = QApplication::allWidgets();
    return QSet<QWidget*>(all.begin(), all.end());
}

// Each pass delivers pending deleteLater requests and then other events, which may post further
// deletions; three passes let chains of deletions finish before the leftover check.
void deletePendingWindows()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace

// Owns one monkey run: its random source, its report and log, the nested event loops it drives
// sessions in, and the watchdog thread.
class Monkey::Driver final : public QObject {
public:
    explicit Driver(MonkeyOptions options) : options_(std::move(options)) { }
    MonkeyReport run(const MonkeySessionFactory& openSession);

    // For the crash hooks: the seed and the last actions (each with its number), on stderr.
    void printLog(const char* why);

protected:
    void customEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One queued step of a calculator fill; act() runs one per tick and logs its description.
    struct MacroStep {
        QString description;
        std::function<void(QWidget* target)> perform;
    };

    void drive(QWidget* root);
    void scheduleNext();
    void post(bool settled);
    void step();
    void noteNewWindows();
    QWidget* currentTarget() const;
    QWidget* windowBeneathPopups() const;
    void act(QWidget* target);
    void windDown(QWidget* target);
    Action drawAction(QWidget* target);

    // Actions on `target`, the window the events go to.
    void clickSomewhere(QWidget* target, bool twice);
    void clickWidget(QWidget* target, QWidget* widget, const QString& what, bool twice = false);
    void pressKey(QWidget* target);
    void moveCursor(QWidget* target);
    void hoverMoves(QWidget* target);
    void queueCalculatorFill(QWidget* target);
    void closeWindow(QWidget* target, const QString& why);

    // Delivery through the window-system layer, as the platform plugin would.
    void sendClick(QWidget* window, QPoint at, bool twice);
    static void sendKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void typeText(QWidget* window, const QString& text);

    QWidget* pickWidget(QWidget* target);
    QList<QWidget*> candidates(QWidget* target) const;
    QPoint randomPointIn(const QRect& area);
    int below(int bound);
    bool chance(double share);

    void checkNothingLeft(const QSet<QWidget*>& before, int session);
    void fail(const QString& what);
    void note(const QString& what);
    void log(const QString& line);
    QString logText() const;
    void startWatchdog();
    void stopWatchdog();

    MonkeyOptions options_;
    // Seeded in run(); every random choice draws from it in a fixed order, so a seed repeats the
    // same inputs as long as the program answers the same way.
    std::mt19937 rng_;
    MonkeyReport report_;

    // Guarded, so it reads null once the session's root widget is deleted.
    QPointer<QWidget> root_;
    // Points at the loop on drive()'s stack while it runs, null otherwise.
    QEventLoop* loop_ = nullptr;
    // customEvent ignores every hop unless a session is being driven.
    bool driving_ = false;
    bool over_ = false;          // every window of the session has closed; the loop is ending
    // Lets a window reopening after the session ended produce only one note per session.
    bool revivalNoted_ = false;
    // Bumped for each loop drive() starts and when driving ends; hops carrying an older number are
    // dropped.
    int generation_ = 0;
    // Counts closing steps since the budget ran out, reset for each session.
    int windDownSteps_ = 0;
    int helperLoopLevel_ = -1;   // inside QTest::mouseMove's own event pump, at this loop level
    int hopsDelivered_ = 0;      // changes when the event loop has run
    QElapsedTimer stepClock_;    // since the next input was scheduled
    // Top-level windows seen so far, so that new ones are logged once as they appear.
    QSet<QWidget*> knownWindows_;
    // Pending steps of a calculator fill, taken from the front; discarded when the target window
    // changes.
    std::deque<MacroStep> macro_;
    // The window the pending macro steps were queued for; guarded, so it reads null if that window
    // is deleted.
    QPointer<QWidget> macroTarget_;

    // Guards log_, since printLog may read it from the watchdog thread or a signal handler.
    mutable std::mutex logMutex_;
    // The last options_.logSize lines, kept as std::string so that printLog needs no Qt.
    std::deque<std::string> log_;

    std::thread watchdog_;
    // Guards watchdogStop_ and pairs with watchdogWake_ to end the watchdog's wait early.
    std::mutex watchdogMutex_;
    std::condition_variable watchdogWake_;
    bool watchdogStop_ = false;
    // Shared with the watchdog thread: set when a hop is posted, cleared when it is delivered,
    // with the time of posting beside it.
    std::atomic<bool> hopPending_ { false };
    std::atomic<qint64> hopPostedAtMs_ { 0 };
};

namespace {

// While a monkey runs, a crash prints its last actions before the usual report. Plain pointers
// only: the printer runs in a signal handler.
using LogPrinter = void (*)(void* driver, const char* why);
// Set by CrashHooks for the length of run() and cleared by its destructor; atomics so a signal
// handler can read them.
std::atomic<void*> crashDriver { nullptr };
std::atomic<LogPrinter> crashPrinter { nullptr };
// Makes sure the log prints only once, even when a sanitizer report, a signal and the watchdog all
// fire.
std::atomic<bool> crashLogPrinted { false };
constexpr int CrashSignals[] = { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT };
// Indexed like CrashSignals; holds the handlers to restore, both by the handler itself and by
// ~CrashHooks.
struct sigaction previousActions[std::size(CrashSignals)];

// exchange lets only the first caller through; later calls return without printing.
void printLogOnce(const char* why)
{
    if (crashLogPrinted.exchange(true))
        return;
    void* driver = crashDriver.load();
    LogPrinter printer = crashPrinter.load();
    if (driver && printer)
        printer(driver, why);
}

// Prints the log, then restores the previous handler for this signal so that the next delivery
// goes to it.
extern "C" void monkeyCrashSignal(int signal)
{
    printLogOnce("fatal signal");
    // A SIGABRT does not recur on return, so it is raised again to reach the restored handler.
    for (std::size_t i = 0; i < std::size(CrashSignals); ++i)
        if (CrashSignals[i] == signal)
            sigaction(signal, &previousActions[i], nullptr);
    // A fault repeats on return and reaches the previous handler with its own details.
    if (signal == SIGABRT)
        std::raise(signal);
}

#ifdef QUENLOW_MONKEY_ASAN
// Called by the sanitizer once its own report is written, so the log follows that report.
extern "C" void monkeySanitizerDeath()
{
    printLogOnce("AddressSanitizer report above");
}
#endif

// The offscreen platform says so each time a drop-down raises itself or grabs the keyboard; it
// is the monkey's desktop that lacks these, not the program.
QtMessageHandler previousMessageHandler = nullptr;

// Drops only warnings that begin with this prefix; everything else goes to the handler that was
// installed before, if there was one.
void dropOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
}

// Installs the filter for the length of a run and puts the previous handler back on destruction.
class OffscreenNoticeFilter {
public:
    OffscreenNoticeFilter() { previousMessageHandler = qInstallMessageHandler(dropOffscreenNotices); }
    ~OffscreenNoticeFilter() { qInstallMessageHandler(previousMessageHandler); }
    OffscreenNoticeFilter(const OffscreenNoticeFilter&) = delete;
    OffscreenNoticeFilter& operator=(const OffscreenNoticeFilter&) = delete;
};

// Installs the crash signal handlers and the sanitizer callback for the length of run(), saving
// what was there, and restores all of it on destruction.
class CrashHooks {
public:
    CrashHooks(void* driver, LogPrinter printer)
    {
        crashDriver = driver;
        crashPrinter = printer;
        // Reset so that a crash in this run prints even if an earlier run printed.
        crashLogPrinted = false;
        for (std::size_t i = 0; i < std::size(CrashSignals); ++i) {
            // Zeroed, so no flags are set; the handler puts the previous action back itself.
            struct sigaction action { };
            action.sa_handler = monkeyCrashSignal;
            sigemptyset(&action.sa_mask);
            sigaction(CrashSignals[i], &action, &previousActions[i]);
        }
#ifdef QUENLOW_MONKEY_ASAN
        __sanitizer_set_death_callback(monkeySanitizerDeath);
#endif
    }
    ~CrashHooks()
    {
#ifdef QUENLOW_MONKEY_ASAN
        __sanitizer_set_death_callback(nullptr);
#endif
        for (std::size_t i = 0; i < std::size(CrashSignals); ++i)
            sigaction(CrashSignals[i], &previousActions[i], nullptr);
        crashDriver = nullptr;
        crashPrinter = nullptr;
    }
    CrashHooks(const CrashHooks&) = delete;
    CrashHooks& operator=(const CrashHooks&) = delete;
};

} // namespace

MonkeyReport Monkey::Driver::run(const MonkeySessionFactory& openSession)
{
    // Everything from an earlier call is cleared, so one Driver can run more than once.
    report_ = {};
    rng_.seed(options_.seed);
    {
        std::lock_guard lock(logMutex_);
        log_.clear();
    }
    // Closing a session's last window must not end the application's event loops.
    const bool quitOnLastWindowClosed = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    // Filtering on the application object sees the Show event of every widget, used to count modal
    // windows and runs.
    qApp->installEventFilter(this);
    // The lambda captures nothing, so it converts to the plain function pointer a signal handler
    // can call.
    CrashHooks crashHooks(this, [](void* driver, const char* why) { static_cast<Driver*>(driver)->printLog(why); });
    OffscreenNoticeFilter offscreenNotices;
    startWatchdog();

    int emptySessions = 0;
    // Sessions continue until the action budget is spent or a failure is recorded.
    while (report_.stats.actions < options_.actions && report_.ok()) {
        // Taken before the session opens, so that checkNothingLeft counts only widgets made during
        // it.
        const QSet<QWidget*> before = liveWidgets();
        const int session = report_.stats.sessions;
        MonkeySession opened = openSession(session);
        // A session with no root window ends the run at once.
        if (!opened.root) {
            fail(QStringLiteral("session %1 opened no window").arg(session));
            break;
        }
        ++report_.stats.sessions;
        const int actionsBefore = report_.stats.actions;
        // The first step lists the windows the session opened, the root among them.
        knownWindows_.clear();
        for (QWidget* widget : before)
            if (widget->isWindow())
                knownWindows_.insert(widget);
        drive(opened.root);
        // The session is released before the deferred deletions are flushed and the leftovers
        // counted.
        opened = {};
        deletePendingWindows();
        checkNothingLeft(before, session);
        // Any session with an action resets the count; three empty ones in a row reach the limit
        // and fail once, as the test is for equality.
        emptySessions = report_.stats.actions == actionsBefore ? emptySessions + 1 : 0;
        if (emptySessions == EmptySessionLimit)
            fail(QStringLiteral("%1 sessions in a row closed before any action").arg(EmptySessionLimit));
    }

    // Undone in the reverse order of set-up; the crash hooks and message filter go when this scope
    // ends.
    stopWatchdog();
    qApp->removeEventFilter(this);
    QApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed);
    return report_;
}

void Monkey::Driver::drive(QWidget* root)
{
    root_ = root;
    windDownSteps_ = 0;
    revivalNoted_ = false;
    macro_.clear();
    log(QStringLiteral("session %1: %2 shown").arg(report_.stats.sessions).arg(fullNameOf(root)));

    // The root is shown and made active before driving starts, as a window manager would do for a
    // new window.
    root->show();
    QApplication::setActiveWindow(root);
    driving_ = true;
    // A window of the session may still be open when the loop ends (it was opened by code the
    // loop was nested in); drive it too until nothing is left.
    do {
        over_ = false;
        QEventLoop loop;
        loop_ = &loop;
        ++generation_;
        stepClock_.start();
        // The first hop is unsettled, so whatever showing the root posted runs before the first
        // input.
        post(false);
        loop.exec();
        loop_ = nullptr;
    } while (currentTarget());
    driving_ = false;
    // Hops still queued when driving ends belong to no loop and are ignored; clearing hopPending_
    // stops the watchdog waiting on them.
    ++generation_;
    hopPending_ = false;
    root_ = nullptr;
}

// The user's next event is scheduled before the current action runs, so that it can arrive inside
// that action: in a calculator's run or in a modal window the action opens.
void Monkey::Driver::scheduleNext()
{
    // The clock restarts before the action runs, so time spent inside the action counts toward the
    // response limit of the next hop.
    stepClock_.start();
    // A quarter of inputs are posted settled and act on arrival, skipping the extra round that
    // lets pending events run first.
    post(chance(HastyShare));
}

void Monkey::Driver::post(bool settled)
{
    // Time and flag are set before posting, so the watchdog never sees a pending hop without its
    // time.
    hopPostedAtMs_ = steadyMs();
    hopPending_ = true;
    QCoreApplication::postEvent(this, new HopEvent(settled, generation_));
}

void Monkey::Driver::customEvent(QEvent* event)
{
    if (event->type() != hopEventType())
        return;
    const auto* hop = static_cast<const HopEvent*>(event);
    // Hops from a finished loop, or arriving after driving stopped, are dropped without
    // re-posting.
    if (!driving_ || hop->generation != generation_)
        return;
    hopPending_ = false;
    ++hopsDelivered_;
    // If a handler blocks the loop for, say, 3000 ms against a 2000 ms limit, the hop arrives late
    // and the run fails once; later late hops add nothing while a failure stands.
    const qint64 waited = stepClock_.elapsed();
    if (waited > options_.responseLimitMs && report_.ok())
        fail(QStringLiteral("an input event was delivered only after %1 ms (limit %2 ms): the window stopped answering")
                 .arg(waited)
                 .arg(options_.responseLimitMs));
    // The input waits, with its clock running, while the program lets none through, and while
    // QTest::mouseMove runs the event loop itself: it acts only in loops the program runs.
    if (inputHeldBack() || helperLoopLevel_ == QThread::currentThread()->loopLevel()) {
        post(hop->settled);
        return;
    }
    // The unsettled hop comes back as a settled one, queued behind everything posted before it,
    // and only that one acts.
    if (!hop->settled) {
        post(true);
        return;
    }
    step();
}

// The known set is replaced by the current windows, so closed windows drop out and a reopened one
// is logged again.
void Monkey::Driver::noteNewWindows()
{
    // Logged as they appear, so that a window left behind can be traced to the action that made it.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QSet<QWidget*> now(windows.begin(), windows.end());
    for (QWidget* window : windows)
        if (!knownWindows_.contains(window))
            log(QStringLiteral("new window %1").arg(fullNameOf(window)));
    knownWindows_ = std::move(now);
}

void Monkey::Driver::step()
{
    noteNewWindows();
    QWidget* target = currentTarget();
    // With no target, the loop is asked to quit once; hops keep coming until it returns, in case
    // the code around it opens another window.
    if (!target) {
        // The loop ends once the program's code around this event has returned; until then keep
        // watching, in case that code opens another window.
        if (!over_) {
            over_ = true;
            loop_->quit();
        }
        stepClock_.start();
        post(false);
        return;
    }
    // A window turned up after the session had ended; driving carries on with it, noted once.
    if (over_) {
        over_ = false;
        if (!revivalNoted_) {
            revivalNoted_ = true;
            note(QStringLiteral("%1 opened after every window of the session had closed").arg(fullNameOf(target)));
        }
    }
    // The next input is posted before acting, so it can arrive in any event loop the action
    // starts.
    scheduleNext();
    // Past the budget or after a failure no actions are counted; the session's windows are closed
    // instead.
    if (report_.stats.actions >= options_.actions || !report_.ok()) {
        windDown(target);
        return;
    }
    ++report_.stats.actions;
    // With progressEvery at 100, the callback runs at actions 100, 200 and so on.
    if (options_.progressEvery > 0 && options_.onProgress && report_.stats.actions % options_.progressEvery == 0)
        options_.onProgress(report_.stats);
    act(target);
}

// Input goes to an open popup first, then to the active modal window, then to the root.
QWidget* Monkey::Driver::currentTarget() const
{
    // An open popup (a list's drop-down) takes the keyboard and the mouse until it closes.
    QWidget* popup = QApplication::activePopupWidget();
    if (popup && popup->isVisible())
        return popup;
    return windowBeneathPopups();
}

QWidget* Monkey::Driver::windowBeneathPopups() const
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible())
        return modal;
    if (root_ && root_->isVisible())
        return root_;
    return nullptr;
}

void Monkey::Driver::act(QWidget* target)
{
    // A popup gets no activation; other targets are made active, as a click or the window manager
    // would make them.
    if (target->windowType() == Qt::Popup) {
        // Now and then the click goes beside the drop-down, which closes it.
        if (chance(PopupClickAwayShare))
            if (QWidget* beneath = windowBeneathPopups())
                target = beneath;
    } else if (QApplication::activeWindow() != target) {
        // A click would activate the window; so does the window manager when a window closes.
        QApplication::setActiveWindow(target);
    }

    // Pending fill steps continue only on the window they were queued for; a different target
    // discards them.
    if (!macro_.empty()) {
        if (macroTarget_ == target) {
            // Copied before pop_front, which destroys the stored step.
            const MacroStep next = macro_.front();
            macro_.pop_front();
            log(QStringLiteral("fill: %1").arg(next.description));
            next.perform(target);
            return;
        }
        macro_.clear();
    }

    // Counted by the row's name, so the counts match the names in ActionWeights.
    const Action action = drawAction(target);
    for (const ActionWeight& row : ActionWeights)
        if (row.action == action)
            ++report_.stats.actionCounts[QString::fromLatin1(row.name)];
    switch (action) {
    case Action::Click:
        clickSomewhere(target, false);
        break;
    case Action::DoubleClick:
        clickSomewhere(target, true);
        break;
    case Action::Key:
        pressKey(target);
        break;
    case Action::CursorMove:
        moveCursor(target);
        break;
    case Action::HoverMoves:
        hoverMoves(target);
        break;
    case Action::PageForward:
        clickWidget(target, shownEnabled(target, "BtnNext"), QStringLiteral("page forward"));
        break;
    case Action::FillCalculator:
        queueCalculatorFill(target);
        break;
    case Action::Stop:
        ++report_.stats.stopClicks;
        clickWidget(target, shownEnabled(target, "BtnStop"), QStringLiteral("stop the run"));
        break;
    case Action::Close:
        closeWindow(target, QStringLiteral("close"));
        break;
    }
}

// Weighted draw over the actions that apply to the target. With Next shown but no Stop and no
// calculator ready, the total is 79.4; a draw of 40 passes Click (40 - 30 = 10), passes
// DoubleClick (10 - 5 = 5) and stops at Key, as 5 < 22.
Action Monkey::Driver::drawAction(QWidget* target)
{
    auto applies = [target](Action action) {
        switch (action) {
        case Action::PageForward:
            return shownEnabled(target, "BtnNext") != nullptr;
        case Action::FillCalculator:
            return calculatorReady(target);
        case Action::Stop:
            return shownEnabled(target, "BtnStop") != nullptr;
        default:
            return true;
        }
    };
    double total = 0;
    for (const ActionWeight& row : ActionWeights)
        if (applies(row.action))
            total += row.weight;
    double draw = std::uniform_real_distribution<double>(0, total)(rng_);
    for (const ActionWeight& row : ActionWeights) {
        if (!applies(row.action))
            continue;
        if (draw < row.weight)
            return row.action;
        draw -= row.weight;
    }
    // Reached only if rounding in the subtractions leaves the draw past the last applicable row.
    return Action::Click;
}

void Monkey::Driver::windDown(QWidget* target)
{
    // Hiding starts at step 61 and continues each step after; only step 61 records the failure.
    if (++windDownSteps_ > WindDownLimit) {
        if (windDownSteps_ == WindDownLimit + 1)
            fail(QStringLiteral("the session's windows did not close after %1 closing steps").arg(WindDownLimit));
        // Hiding a dialog ends its modal loop whatever its handlers do.
        log(QStringLiteral("wind down: hide %1").arg(nameOf(target)));
        target->hide();
        return;
    }
    // A running calculation is stopped before closing its window.
    if (QWidget* stop = shownEnabled(target, "BtnStop")) {
        clickWidget(target, stop, QStringLiteral("wind down: stop the run"));
        return;
    }
    closeWindow(target, QStringLiteral("wind down: close"));
}

void Monkey::Driver::clickSomewhere(QWidget* target, bool twice)
{
    QWidget* widget = pickWidget(target);
    if (!widget) {
        log(QStringLiteral("no widget to click in %1").arg(nameOf(target)));
        return;
    }
    clickWidget(target, widget, twice ? QStringLiteral("double-click") : QStringLiteral("click"), twice);
}

// The point is drawn inside the visible part of the widget; childAt is only for the log, as the
// click goes to the window and reaches whatever lies topmost there.
void Monkey::Driver::clickWidget(QWidget* target, QWidget* widget, const QString& what, bool twice)
{
    if (!widget) {
        log(QStringLiteral("%1: nothing to click").arg(what));
        return;
    }
    const QRect area = onScreenRect(widget, target);
    if (area.isEmpty()) {
        log(QStringLiteral("%1: %2 is off screen").arg(what, nameOf(widget)));
        return;
    }
    const QPoint at = randomPointIn(area);
    QWidget* hit = target->childAt(at);
    log(QStringLiteral("%1 %2 at (%3,%4) in %5, hits %6")
            .arg(what, nameOf(widget))
            .arg(at.x())
            .arg(at.y())
            .arg(nameOf(target), nameOf(hit ? hit : target)));
    sendClick(target, at, twice);
}

// Half of key presses are navigation keys, the other half typed characters.
void Monkey::Driver::pressKey(QWidget* target)
{
    KeyStroke stroke {};
    QString text;
    if (chance(0.5)) {
        stroke = NavigationKeys[below(int(std::size(NavigationKeys)))];
        text = QString::fromLatin1(stroke.text);
    } else {
        const QChar c = QLatin1Char(TypedCharacters[below(int(std::size(TypedCharacters)) - 1)]);
        stroke = { keyFor(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, "", "" };
        text = c;
    }
    // Typed characters have no name, so the log shows the character quoted.
    const QString name = stroke.name[0] ? QString::fromLatin1(stroke.name) : QStringLiteral("'%1'").arg(text);
    log(QStringLiteral("key %1 to %2 in %3").arg(name, nameOf(target->focusWidget()), nameOf(target)));
    sendKey(target, stroke.key, stroke.modifiers, text);
}

// Moves the pointer to a random visible point of a random widget through QTest, which runs the
// event loop itself.
void Monkey::Driver::moveCursor(QWidget* target)
{
    QWidget* widget = pickWidget(target);
    if (!widget)
        return;
    const QRect area = onScreenRect(widget, target);
    if (area.isEmpty())
        return;
    // The point is drawn in window coordinates and mapped into the widget's, as QTest::mouseMove
    // takes.
    const QPoint at = widget->mapFrom(target, randomPointIn(area));
    log(QStringLiteral("cursor to %1 (%2,%3) in %4").arg(nameOf(widget)).arg(at.x()).arg(at.y()).arg(nameOf(target)));
    const int outerLevel = helperLoopLevel_;
    // Records the loop level of QTest's own pump, so customEvent postpones hops delivered inside
    // it; the outer value is restored afterwards.
    helperLoopLevel_ = QThread::currentThread()->loopLevel();
    QTest::mouseMove(widget, at);
    helperLoopLevel_ = outerLevel;
}

// Sends mouse moves with no button straight to one widget, favouring widgets with mouse tracking
// half of the time when there are any.
void Monkey::Driver::hoverMoves(QWidget* target)
{
    QList<QWidget*> tracking;
    for (QWidget* widget : candidates(target))
        if (widget->hasMouseTracking())
            tracking << widget;
    QPointer<QWidget> widget = !tracking.isEmpty() && chance(0.5) ? tracking[below(int(tracking.size()))] : pickWidget(target);
    if (!widget)
        return;
    log(QStringLiteral("hover moves over %1 in %2").arg(nameOf(widget), nameOf(target)));
    // The guarded pointer ends the moves if a handler deletes the widget.
    for (int move = 0; move < HoverMovesPerAction && widget; ++move) {
        const QPoint at = randomPointIn(widget->rect());
        QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

// Queues the steps that type a plausible APR, balance and payment into the calculator boxes and
// then submit them. For 123456 cents the balance reads "1234.56", "1,234.56" or "$1,234", the last
// dropping the cents; a share of 0.03 gives ceil(37.0368), a payment of "38".
void Monkey::Driver::queueCalculatorFill(QWidget* target)
{
    ++report_.stats.calculatorFills;
    const QString apr = QString::fromLatin1(PlausibleAprs[below(int(std::size(PlausibleAprs)))]);
    const int balanceCents = std::uniform_int_distribution<int>(MinBalanceCents, MaxBalanceCents)(rng_);
    const qint64 dollars = balanceCents / 100;
    const QString cents = QStringLiteral(".%1").arg(balanceCents % 100, 2, 10, QLatin1Char('0'));
    QString balance;
    switch (below(3)) {
    case 0:
        balance = QString::number(dollars) + cents;
        break;
    case 1:
        balance = withThousands(dollars) + cents;
        break;
    default:
        balance = QStringLiteral("$") + withThousands(dollars);
        break;
    }
    const double share = std::uniform_real_distribution<double>(MinPaymentShare, MaxPaymentShare)(rng_);
    const QString payment = QString::number(std::ceil(balanceCents * share / 100.0), 'f', 0);
    const QString figures[] = { apr, balance, payment };

    log(QStringLiteral("fill calculator with %1%, %2, %3").arg(apr, balance, payment));
    // Any earlier unfinished fill is replaced.
    macro_.clear();
    macroTarget_ = target;
    // Each box gets three steps (click it, select all with Ctrl+A, type), nine in all, then one or
    // two to submit.
    for (std::size_t i = 0; i < std::size(CalculatorBoxes); ++i) {
        const char* box = CalculatorBoxes[i];
        const QString text = figures[i];
        macro_.push_back({ QStringLiteral("click %1").arg(QLatin1String(box)), [this, box](QWidget* window) {
                              clickWidget(window, shownEnabled(window, box), QStringLiteral("click"));
                          } });
        macro_.push_back({ QStringLiteral("Ctrl+A"), [](QWidget* window) { sendKey(window, Qt::Key_A, Qt::ControlModifier, {}); } });
        macro_.push_back({ QStringLiteral("type \"%1\"").arg(text), [this, text](QWidget* window) { typeText(window, text); } });
    }
    // The figures are submitted either by clicking Calculate or by Tab then Return.
    if (chance(0.5)) {
        macro_.push_back({ QStringLiteral("click Calculate"), [this](QWidget* window) {
                              clickWidget(window, calculateButton(window), QStringLiteral("click"));
                          } });
    } else {
        macro_.push_back({ QStringLiteral("Tab"), [](QWidget* window) { sendKey(window, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); } });
        macro_.push_back({ QStringLiteral("Return"), [](QWidget* window) {
                              sendKey(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                          } });
    }
}

// close() only asks; the window's handlers may refuse, which is why windDown counts its steps.
void Monkey::Driver::closeWindow(QWidget* target, const QString& why)
{
    if (runInProgress(target))
        ++report_.stats.closesDuringRun;
    log(QStringLiteral("%1 %2%3").arg(why, nameOf(target), runInProgress(target) ? QStringLiteral(" mid-run") : QString()));
    target->close();
}

// Clicks at `at` in window coordinates through Qt's window-system entry point, so the press and
// release go through the same delivery as real ones.
void Monkey::Driver::sendClick(QWidget* window, QPoint at, bool twice)
{
    // Guarded, because a press handler may destroy the window; send checks it before each event.
    QPointer<QWindow> handle = window->windowHandle();
    if (!handle)
        return;
    const QPointF local(at);
    const QPointF global(handle->mapToGlobal(at));
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        if (handle)
            qt_handleMouseEvent(handle, local, global, buttons, Qt::LeftButton, type, Qt::NoModifier, QTest::lastMouseTimestamp);
    };
    // The 1000 ms jump keeps this click from pairing with an earlier one into a double-click.
    QTest::lastMouseTimestamp += SeparateClickGapMs;
    const QPointer<QWidget> alive(window);
    const int hopsBefore = hopsDelivered_;
    for (int click = 0; click < (twice ? 2 : 1); ++click) {
        if (click > 0) {
            // A second click queued behind one whose handler ran the event loop (a modal window,
            // a run) was delivered in that loop, not after it.
            if (hopsDelivered_ != hopsBefore) {
                log(QStringLiteral("  second click already spent: the first ran the event loop"));
                return;
            }
            // The first click closed the window: the second lands on whatever lay beneath.
            if (!alive || !alive->isVisible()) {
                log(QStringLiteral("  second click lost: the first closed the window"));
                return;
            }
            QTest::lastMouseTimestamp += DoubleClickGapMs;
        }
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        QTest::lastMouseTimestamp += PressHoldMs;
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

// Static, as it uses no driver state; the release is skipped if the press destroyed the window.
void Monkey::Driver::sendKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QPointer<QWindow> handle = window->windowHandle();
    if (!handle)
        return;
    qt_handleKeyEvent(handle, QEvent::KeyPress, key, modifiers, text);
    if (handle)
        qt_handleKeyEvent(handle, QEvent::KeyRelease, key, modifiers, text);
}

// Types one character per key press and stops as soon as the window goes away, hides, or a hop
// shows that an event loop ran in between.
void Monkey::Driver::typeText(QWidget* window, const QString& text)
{
    QPointer<QWidget> guard(window);
    const int hopsBefore = hopsDelivered_;
    for (const QChar c : text) {
        // Keys typed behind one that ran the event loop went to whatever had the keyboard then.
        if (!guard || !window->isVisible() || hopsDelivered_ != hopsBefore)
            return;
        sendKey(window, keyFor(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
}

// Every descendant that is not a window, is shown and enabled, and has some visible area in the
// target.
QList<QWidget*> Monkey::Driver::candidates(QWidget* target) const
{
    QList<QWidget*> found;
    for (QWidget* widget : target->findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisible() || !widget->isEnabled())
            continue;
        if (!onScreenRect(widget, target).isEmpty())
            found << widget;
    }
    return found;
}

// With a 60% chance the pool is the controls, if there are any, otherwise every candidate. In a
// pool of five with one way-out button, the total is 4.25 and the way-out is picked with 0.25 /
// 4.25, about 6%.
QWidget* Monkey::Driver::pickWidget(QWidget* target)
{
    const QList<QWidget*> all = candidates(target);
    if (all.isEmpty())
        return nullptr;
    QList<QWidget*> controls;
    for (QWidget* widget : all)
        if (isControl(widget))
            controls << widget;
    const QList<QWidget*>& pool = !controls.isEmpty() && chance(ControlShare) ? controls : all;
    double total = 0;
    for (QWidget* widget : pool)
        total += isWayOut(widget) ? WayOutWeight : 1.0;
    double draw = std::uniform_real_distribution<double>(0, total)(rng_);
    for (QWidget* widget : pool) {
        const double weight = isWayOut(widget) ? WayOutWeight : 1.0;
        if (draw < weight)
            return widget;
        draw -= weight;
    }
    // Reached only if rounding leaves the draw past the last weight.
    return pool.last();
}

// Each coordinate lies in [left, left + width - 1]; a width of 1 or less gives the left edge
// itself.
QPoint Monkey::Driver::randomPointIn(const QRect& area)
{
    return { area.left() + below(area.width()), area.top() + below(area.height()) };
}

// Bounds of 1 or less return 0 without drawing from rng_.
int Monkey::Driver::below(int bound)
{
    return bound <= 1 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(rng_);
}

bool Monkey::Driver::chance(double share)
{
    // A share of 0.25 is true about a quarter of the time; 0 is never true.
    return std::uniform_real_distribution<double>(0, 1)(rng_) < share;
}

// Watches Show events only and never consumes them, so the program sees every event as before.
bool Monkey::Driver::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow()) {
        const QString className = QString::fromLatin1(widget->metaObject()->className());
        // Modal windows and popups are counted under their class name; popups get a suffix so the
        // two stay apart.
        if (widget->isModal()) {
            ++report_.stats.modalWindows[className];
            log(QStringLiteral("modal %1 opened").arg(nameOf(widget)));
        } else if (widget->windowType() == Qt::Popup) {
            ++report_.stats.modalWindows[className + QStringLiteral(" (popup)")];
            log(QStringLiteral("popup %1 opened").arg(nameOf(widget)));
        }
        return false;
    }
    const QString name = widget->objectName();
    // The Stop button showing marks the start of a calculator run.
    if (name == QLatin1String("BtnStop")) {
        ++report_.stats.runsStarted;
        log(QStringLiteral("run started"));
    } else if (name == QLatin1String("LblAbort")) {
        // The abort notice also reappears with its page; only a notice during a run is a stop.
        const QWidget* page = widget->parentWidget();
        // Only a Stop button that is a direct child of the same page counts, so another page's
        // button does not turn a reappearing notice into a stop.
        const auto* stop = page ? page->findChild<QWidget*>(QStringLiteral("BtnStop"), Qt::FindDirectChildrenOnly) : nullptr;
        if (stop && stop->isVisible()) {
            ++report_.stats.runsStopped;
            log(QStringLiteral("run stopped mid-run"));
        }
    }
    return false;
}

// Fails the run for every widget alive now that was not before the session, listing each with its
// place and children so it can be traced.
void Monkey::Driver::checkNothingLeft(const QSet<QWidget*>& before, int session)
{
    QStringList left;
    for (QWidget* widget : QApplication::allWidgets()) {
        // Qt makes its one desktop widget the first time the pointer leaves every window, and
        // keeps it for the life of the application.
        if (before.contains(widget) || widget->windowType() == Qt::Desktop)
            continue;
        // Enough to recognise where it came from: its place, and what it holds.
        QStringList children;
        for (const QObject* child : widget->children())
            children << nameOf(child);
        const QRect place = widget->geometry();
        left << QStringLiteral("%1 at %2,%3 %4x%5 holding [%6]")
                    .arg(fullNameOf(widget))
                    .arg(place.x())
                    .arg(place.y())
                    .arg(place.width())
                    .arg(place.height())
                    .arg(children.join(QStringLiteral(", ")));
    }
    if (!left.isEmpty())
        fail(QStringLiteral("session %1 left %2 widget(s) behind after its windows were deleted: %3")
                 .arg(session)
                 .arg(left.size())
                 .arg(left.join(QStringLiteral("; "))));
}

void Monkey::Driver::fail(const QString& what)
{
    // Each failure carries the seed, the action count and the recent log, enough to replay and
    // locate it.
    report_.failures << QStringLiteral("seed %1, action %2: %3\nlast actions, oldest first:\n%4")
                            .arg(options_.seed)
                            .arg(report_.stats.actions)
                            .arg(what, logText());
}

// Notes go to the stats rather than the failures, and are logged too.
void Monkey::Driver::note(const QString& what)
{
    report_.stats.notes << QStringLiteral("seed %1, action %2: %3\nlast actions, oldest first:\n%4")
                               .arg(options_.seed)
                               .arg(report_.stats.actions)
                               .arg(what, logText());
    log(QStringLiteral("note: %1").arg(what));
}

void Monkey::Driver::log(const QString& line)
{
    std::lock_guard lock(logMutex_);
    // Lines are tagged with the action count at the time, matching the numbers in failures.
    log_.push_back(QStringLiteral("#%1 %2").arg(report_.stats.actions).arg(line).toStdString());
    // Oldest lines go first; at least one line is kept even when logSize is 0 or less.
    while (log_.size() > std::size_t(std::max(1, options_.logSize)))
        log_.pop_front();
}

QString Monkey::Driver::logText() const
{
    std::lock_guard lock(logMutex_);
    QStringList lines;
    for (const std::string& line : log_)
        lines << QStringLiteral("  ") + QString::fromStdString(line);
    return lines.join(u'\n');
}

void Monkey::Driver::printLog(const char* why)
{
    // May run in a signal handler or on the watchdog thread: no Qt, and no waiting for the lock.
    std::fprintf(stderr, "\nmonkey (%s): seed %u; last actions, oldest first:\n", why, options_.seed);
    // try_to_lock: if the lock is held, say by a crash inside log(), the lines are skipped rather
    // than waiting forever.
    std::unique_lock lock(logMutex_, std::try_to_lock);
    if (lock.owns_lock())
        for (const std::string& line : log_)
            std::fprintf(stderr, "  %s\n", line.c_str());
    std::fflush(stderr);
}

// Wakes every 250 ms; if a hop has been pending for longer than hangLimitMs, it prints the log
// once and aborts the process.
void Monkey::Driver::startWatchdog()
{
    watchdogStop_ = false;
    hopPending_ = false;
    watchdog_ = std::thread([this] {
        std::unique_lock lock(watchdogMutex_);
        // wait_for with a predicate returns true once watchdogStop_ is set, which ends the loop.
        while (!watchdogWake_.wait_for(lock, std::chrono::milliseconds(250), [this] { return watchdogStop_; })) {
            if (hopPending_ && steadyMs() - hopPostedAtMs_ > options_.hangLimitMs) {
                char why[96];
                std::snprintf(why, sizeof why, "hang: no event delivered for %d ms", options_.hangLimitMs);
                printLogOnce(why);
                // The crash hooks see this SIGABRT, but the log has already been printed, so it is
                // not printed twice.
                std::abort();
            }
        }
    });
}

void Monkey::Driver::stopWatchdog()
{
    {
        std::lock_guard lock(watchdogMutex_);
        // Set under the mutex so the waiting thread's predicate cannot miss it.
        watchdogStop_ = true;
    }
    watchdogWake_.notify_all();
    // Joined so no thread touches the driver after run() returns.
    watchdog_.join();
}

// One line of counts for the run; the modal list reads "none" when no modal window or popup was
// shown.
QString MonkeyStats::summary() const
{
    QStringList modal;
    for (auto it = modalWindows.begin(); it != modalWindows.end(); ++it)
        modal << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
    QStringList counts;
    for (auto it = actionCounts.begin(); it != actionCounts.end(); ++it)
        counts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return QStringLiteral("%1 actions in %2 sessions; calculator runs: %3 started, %4 stopped mid-run (%5 Stop clicks), "
                          "%6 closed mid-run, %7 fills; modal windows: %8; actions: %9")
        .arg(actions)
        .arg(sessions)
        .arg(runsStarted)
        .arg(runsStopped)
        .arg(stopClicks)
        .arg(closesDuringRun)
        .arg(calculatorFills)
        .arg(modal.isEmpty() ? QStringLiteral("none") : modal.join(QStringLiteral(", ")))
        .arg(counts.join(QStringLiteral(", ")));
}

// The driver is held by pointer, so Monkey's header needs none of the driver's members.
Monkey::Monkey(MonkeyOptions options) : driver_(std::make_unique<Driver>(std::move(options))) { }

Monkey::~Monkey() = default;

MonkeyReport Monkey::run(const MonkeySessionFactory& openSession)
{
    return driver_->run(openSession);
}

// Each session opens a new window for the chapter; its owner moves into a shared_ptr<void>, which
// keeps the original deleter, and the root stays a plain pointer into it.
MonkeySessionFactory chapterSessions(int chapter)
{
    return [chapter](int) {
        auto window = createChapterWindow(chapter, nullptr);
        QWidget* root = window.get();
        return MonkeySession { std::shared_ptr<void>(std::move(window)), root };
    };
}

// Odd sessions set the fake clock to UpdateNoticeDate, even ones a month earlier, both at 9:00, so
// the sessions alternate between the two dates. `fake` is captured by reference and must outlive
// the factory.
MonkeySessionFactory runnerSessions(FakePlatform& fake)
{
    return [&fake](int session) {
        const QDate day = session % 2 ? UpdateNoticeDate : UpdateNoticeDate.addMonths(-1);
        fake.now = QDateTime(day, QTime(9, 0));
        std::shared_ptr<ShellWindows> shell = createShellWindows();
        QWidget* root = shell->contents.get();
        return MonkeySession { std::move(shell), root };
    };
}

} // namespace quenlow
