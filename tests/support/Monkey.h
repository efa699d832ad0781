#pragma once
// The monkey: a fixed-seed stream of random user events on the real widgets of any window of the
// program, for a short run in the test suite and a long run in tools/monkey.
//
// The events go in through the window-system layer (as the platform plugin would deliver them),
// so hit-testing, focus on click, modality, enter/leave and double-click detection are Qt's own.
// Every action is a posted event handled by the event loop, so actions also land inside the
// program's own event pumps: in a calculator's run (Stop mid-run) and in modal windows (a
// chapter under the runner, the farewell window, the update notice), which become the target
// while they are open, as does an open drop-down. Like a person's input, an action waits while a
// splash screen (the loading notice) is up, since the program then lets no input through.
//
// Flow of run(): open a session (hidden windows) -> show its root -> act until the budget is
// spent or every window of the session has closed -> close what is still open -> delete the
// session -> check that no widget outlived it -> next session, until the budget is spent.
//
// It reports: a posted event not delivered within responseLimitMs (the window stopped
// answering), widgets left behind by a session, and a session that will not close. A crash is
// left to the process (and AddressSanitizer); the last actions are printed with it. Every failure
// names the seed and the action number, so the same seed replays it.

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace quenlow {

class FakePlatform;

// What one session drives: the windows it opened, and the one the monkey starts on.
struct MonkeySession {
    std::shared_ptr<void> owner; // dropping it deletes every window of the session
    QWidget* root = nullptr;     // hidden; the monkey shows it
};
using MonkeySessionFactory = std::function<MonkeySession(int sessionIndex)>;

// Chapter `chapter`'s window on its own, a new one per session.
MonkeySessionFactory chapterSessions(int chapter);
// The long-lived shell windows with the contents window as root: chapters open under the runner,
// Quit passes through the farewell window. Every other session starts on the update notice's
// day, so the notice opens as well; `fake` is the installed platform whose date is set.
MonkeySessionFactory runnerSessions(FakePlatform& fake);
// The planner window on a plans file of the monkey's own (in a scratch folder), opened on a plan
// of 30 debts: every session reopens the window on the plan as the last one left it, or on a
// fresh plan of 30 when that one has no debts left. The remembered plan is kept in the settings,
// so the caller runs with QStandardPaths' test mode on.
MonkeySessionFactory plannerSessions();
// The number of debts the planner sessions start on.
inline constexpr int MonkeyPlanDebts = 30;

struct MonkeyStats {
    int actions = 0;        // random actions done (the budget counts these)
    int sessions = 0;
    int runsStarted = 0;    // a calculator's Stop button appeared
    int runsStopped = 0;    // ... and the run was aborted by a click on it mid-run
    int stopClicks = 0;
    int closesDuringRun = 0;
    int calculatorFills = 0; // plausible figures typed in, then Calculate
    QMap<QString, int> actionCounts;  // by action name
    QMap<QString, int> modalWindows;  // class name -> times opened modally (or " (popup)": as a drop-down)
    QStringList notes;                // odd but not failing: a window reopening after its session ended

    QString summary() const;
};

struct MonkeyReport {
    MonkeyStats stats;
    QStringList failures; // each names the seed and action number and lists the last actions
    bool ok() const { return failures.isEmpty(); }
};

struct MonkeyOptions {
    std::uint32_t seed = 1;
    int actions = 1000;
    int responseLimitMs = 2000; // a posted event must be delivered within this
    int hangLimitMs = 30000;    // nothing delivered for this long: print the log and abort
    int logSize = 40;           // actions kept for a failure report
    int progressEvery = 0;      // onProgress after every this many actions; 0 for never
    std::function<void(const MonkeyStats&)> onProgress;
};

class Monkey final {
public:
    explicit Monkey(MonkeyOptions options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Opens sessions one after another until options.actions actions are done or a check
    // fails. Needs a QApplication and the platform the sessions use (the fake one in tests).
    MonkeyReport run(const MonkeySessionFactory& openSession);

private:
    class Driver;
    std::unique_ptr<Driver> driver_;
};

} // namespace quenlow
