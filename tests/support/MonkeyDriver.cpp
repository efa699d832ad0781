// The monkey's driver: one event loop per session, a step per posted tick, the checks after each
// session, the action log and the watchdog that aborts a run whose ticks stop arriving.

#include "support/MonkeyCrashLog.h"
#include "support/MonkeyDriver.h"

#include <QApplication>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace quenlow {

namespace {

// A person's next input usually arrives after everything the program posted meanwhile has run;
// this share comes at once, like a fast second click already queued behind the first.
constexpr double HastyShare = 0.25;
constexpr int EmptySessionLimit = 3;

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
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::SplashScreen && window->isVisible())
            return true;
    return false;
}

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QSet<QWidget*> liveWidgets()
{
    const QWidgetList all = QApplication::allWidgets();
    return QSet<QWidget*>(all.begin(), all.end());
}

void deletePendingWindows()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace

MonkeyReport Monkey::Driver::run(const MonkeySessionFactory& openSession)
{
    report_ = {};
    rng_.seed(options_.seed);
    {
        std::lock_guard lock(logMutex_);
        log_.clear();
    }
    // Closing a session's last window must not end the application's event loops.
    const bool quitOnLastWindowClosed = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
    CrashHooks crashHooks(this, [](void* driver, const char* why) { static_cast<Driver*>(driver)->printLog(why); });
    OffscreenNoticeFilter offscreenNotices;
    startWatchdog();

    int emptySessions = 0;
    while (report_.stats.actions < options_.actions && report_.ok()) {
        const QSet<QWidget*> before = liveWidgets();
        const int session = report_.stats.sessions;
        MonkeySession opened = openSession(session);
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
        opened = {};
        deletePendingWindows();
        checkNothingLeft(before, session);
        emptySessions = report_.stats.actions == actionsBefore ? emptySessions + 1 : 0;
        if (emptySessions == EmptySessionLimit)
            fail(QStringLiteral("%1 sessions in a row closed before any action").arg(EmptySessionLimit));
    }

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
        post(false);
        loop.exec();
        loop_ = nullptr;
    } while (currentTarget());
    driving_ = false;
    ++generation_;
    hopPending_ = false;
    root_ = nullptr;
}

// The user's next event is scheduled before the current action runs, so that it can arrive inside
// that action: in a calculator's run or in a modal window the action opens.
void Monkey::Driver::scheduleNext()
{
    stepClock_.start();
    post(chance(HastyShare));
}

void Monkey::Driver::post(bool settled)
{
    hopPostedAtMs_ = steadyMs();
    hopPending_ = true;
    QCoreApplication::postEvent(this, new HopEvent(settled, generation_));
}

void Monkey::Driver::customEvent(QEvent* event)
{
    if (event->type() != hopEventType())
        return;
    const auto* hop = static_cast<const HopEvent*>(event);
    if (!driving_ || hop->generation != generation_)
        return;
    hopPending_ = false;
    ++hopsDelivered_;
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
    if (!hop->settled) {
        post(true);
        return;
    }
    step();
}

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
    if (over_) {
        over_ = false;
        if (!revivalNoted_) {
            revivalNoted_ = true;
            note(QStringLiteral("%1 opened after every window of the session had closed").arg(fullNameOf(target)));
        }
    }
    scheduleNext();
    if (report_.stats.actions >= options_.actions || !report_.ok()) {
        windDown(target);
        return;
    }
    ++report_.stats.actions;
    if (options_.progressEvery > 0 && options_.onProgress && report_.stats.actions % options_.progressEvery == 0)
        options_.onProgress(report_.stats);
    act(target);
}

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

bool Monkey::Driver::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow()) {
        const QString className = QString::fromLatin1(widget->metaObject()->className());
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
    if (name == QLatin1String("BtnStop")) {
        ++report_.stats.runsStarted;
        log(QStringLiteral("run started"));
    } else if (name == QLatin1String("LblAbort")) {
        // The abort notice also reappears with its page; only a notice during a run is a stop.
        const QWidget* page = widget->parentWidget();
        const auto* stop = page ? page->findChild<QWidget*>(QStringLiteral("BtnStop"), Qt::FindDirectChildrenOnly) : nullptr;
        if (stop && stop->isVisible()) {
            ++report_.stats.runsStopped;
            log(QStringLiteral("run stopped mid-run"));
        }
    }
    return false;
}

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
    report_.failures << QStringLiteral("seed %1, action %2: %3\nlast actions, oldest first:\n%4")
                            .arg(options_.seed)
                            .arg(report_.stats.actions)
                            .arg(what, logText());
}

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
    log_.push_back(QStringLiteral("#%1 %2").arg(report_.stats.actions).arg(line).toStdString());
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
    std::unique_lock lock(logMutex_, std::try_to_lock);
    if (lock.owns_lock())
        for (const std::string& line : log_)
            std::fprintf(stderr, "  %s\n", line.c_str());
    std::fflush(stderr);
}

void Monkey::Driver::startWatchdog()
{
    watchdogStop_ = false;
    hopPending_ = false;
    watchdog_ = std::thread([this] {
        std::unique_lock lock(watchdogMutex_);
        while (!watchdogWake_.wait_for(lock, std::chrono::milliseconds(250), [this] { return watchdogStop_; })) {
            if (hopPending_ && steadyMs() - hopPostedAtMs_ > options_.hangLimitMs) {
                char why[96];
                std::snprintf(why, sizeof why, "hang: no event delivered for %d ms", options_.hangLimitMs);
                printLogOnce(why);
                std::abort();
            }
        }
    });
}

void Monkey::Driver::stopWatchdog()
{
    {
        std::lock_guard lock(watchdogMutex_);
        watchdogStop_ = true;
    }
    watchdogWake_.notify_all();
    watchdog_.join();
}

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

Monkey::Monkey(MonkeyOptions options) : driver_(std::make_unique<Driver>(std::move(options))) { }

Monkey::~Monkey() = default;

MonkeyReport Monkey::run(const MonkeySessionFactory& openSession)
{
    return driver_->run(openSession);
}

} // namespace quenlow
