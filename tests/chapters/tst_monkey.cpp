// Random user events from fixed seeds on every chapter window, on the chapter runner with its
// contents window, and on the planner window with a plan of 30 debts: nothing crashes (the sanitizer build catches misuse), the windows keep
// answering, and each session's windows go without leaving a widget behind. The first case
// proves that the monkey's own checks fire on windows that break them.

#include "support/FakePlatform.h"
#include "support/Monkey.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace quenlow;

namespace {

enum class Fault { BlocksTheEventLoop, LeavesAWidgetBehind, RefusesToClose };

// A window whose one button breaks one of the monkey's rules when clicked.
class FaultyWindow final : public QWidget {
public:
    // Widgets left behind go into `strays`, for the test to delete.
    FaultyWindow(Fault fault, QList<QWidget*>& strays) : fault_(fault), strays_(strays)
    {
        resize(200, 100);
        auto* button = new QPushButton(QStringLiteral("Break"), this);
        button->setObjectName(QStringLiteral("Break"));
        button->setGeometry(rect());
        connect(button, &QPushButton::clicked, this, &FaultyWindow::breakARule);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (fault_ == Fault::RefusesToClose)
            event->ignore();
        else
            QWidget::closeEvent(event);
    }

private:
    void breakARule()
    {
        if (fault_ == Fault::BlocksTheEventLoop)
            QThread::msleep(BlockMs);
        else if (fault_ == Fault::LeavesAWidgetBehind && strays_.isEmpty()) {
            strays_ << new QWidget; // no parent: outlives the window
            close();
        }
    }

    static constexpr unsigned BlockMs = 150;
    Fault fault_;
    QList<QWidget*>& strays_;
};

} // namespace

Q_DECLARE_METATYPE(Fault)

class MonkeyTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The planner remembers the plan open last in the settings: the test's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { guard_ = std::make_unique<FakePlatformGuard>(); }
    void cleanup() { guard_.reset(); }

    void reportsAWindowThatBreaksItsRules_data();
    void reportsAWindowThatBreaksItsRules();
    void replaysTheSameStreamFromTheSameSeed();
    void survivesRandomUse_data();
    void survivesRandomUse();

private:
    std::unique_ptr<FakePlatformGuard> guard_;
};

void MonkeyTest::reportsAWindowThatBreaksItsRules_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("finding");
    QTest::addColumn<bool>("beforeTheBudgetEnds");

    QTest::newRow("a click that blocks the event loop past the limit")
        << Fault::BlocksTheEventLoop << QStringLiteral("the window stopped answering") << true;
    QTest::newRow("a click that closes the window and leaves a parentless widget behind")
        << Fault::LeavesAWidgetBehind << QStringLiteral("left 1 widget(s) behind after its windows were deleted: QWidget") << true;
    QTest::newRow("a window that ignores every close, found when the budget is spent")
        << Fault::RefusesToClose << QStringLiteral("did not close after") << false;
}

void MonkeyTest::reportsAWindowThatBreaksItsRules()
{
    QFETCH(Fault, fault);
    QFETCH(QString, finding);
    QFETCH(bool, beforeTheBudgetEnds);

    MonkeyOptions options;
    options.seed = 11;
    options.actions = 300;
    // Under the blocking click's time; the other windows keep the usual limit.
    if (fault == Fault::BlocksTheEventLoop)
        options.responseLimitMs = 100;
    QList<QWidget*> strays;
    Monkey monkey(options);
    const MonkeyReport report = monkey.run([&](int) {
        auto window = std::make_shared<FaultyWindow>(fault, strays);
        return MonkeySession { window, window.get() };
    });
    qDeleteAll(strays);

    QVERIFY(!report.ok());
    const QString& first = report.failures.first();
    QVERIFY2(first.contains(finding), qPrintable(first));
    QVERIFY2(first.startsWith(QStringLiteral("seed 11, action ")), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("last actions, oldest first:\n  #")), qPrintable(first));
    // It stops at the first finding instead of spending the rest of the budget.
    QCOMPARE(report.stats.actions < options.actions, beforeTheBudgetEnds);
}

void MonkeyTest::replaysTheSameStreamFromTheSameSeed()
{
    // A failure is reported with its seed; rerunning that seed must take the same actions.
    auto runFromSeed = [](std::uint32_t seed) {
        MonkeyOptions options;
        options.seed = seed;
        options.actions = 400;
        Monkey monkey(options);
        return monkey.run(chapterSessions(2)).stats.summary();
    };
    const QString first = runFromSeed(77);
    QCOMPARE(runFromSeed(77), first);
    QVERIFY(runFromSeed(78) != first);
}

void MonkeyTest::survivesRandomUse_data()
{
    QTest::addColumn<int>("chapter"); // 0: the runner, started from the contents window; -1: the planner
    QTest::addColumn<uint>("seed");
    QTest::addColumn<int>("actions");

    QTest::newRow("chapter 1") << 1 << 101u << 600;
    QTest::newRow("chapter 2 (calculator)") << 2 << 202u << 2000;
    QTest::newRow("chapter 3") << 3 << 303u << 600;
    QTest::newRow("chapter 4") << 4 << 404u << 600;
    QTest::newRow("chapter 5") << 5 << 505u << 600;
    QTest::newRow("chapter 6") << 6 << 606u << 600;
    QTest::newRow("chapter 7") << 7 << 707u << 600;
    QTest::newRow("chapter 8") << 8 << 808u << 600;
    QTest::newRow("chapter 9") << 9 << 909u << 600;
    QTest::newRow("runner with its contents window") << 0 << 1000u << 1500;
    QTest::newRow("planner window, 30 debts") << -1 << 1100u << 1500;
}

void MonkeyTest::survivesRandomUse()
{
    QFETCH(int, chapter);
    QFETCH(uint, seed);
    QFETCH(int, actions);

    qInfo("seed %u, %d actions", seed, actions);
    MonkeyOptions options;
    options.seed = seed;
    options.actions = actions;
    Monkey monkey(options);
    const MonkeyReport report = monkey.run(chapter == 0 ? runnerSessions(guard_->fake)
            : chapter < 0                               ? plannerSessions()
                                                        : chapterSessions(chapter));
    qInfo("%s", qPrintable(report.stats.summary()));
    for (const QString& note : report.stats.notes)
        qInfo("note: %s", qPrintable(note));

    QVERIFY2(report.ok(), qPrintable(report.failures.join(QStringLiteral("\n\n"))));
    QCOMPARE(report.stats.actions, actions);
    QVERIFY(report.stats.sessions > 0);

    if (chapter == 2) {
        // The stream reaches the calculator, starts runs with figures it typed, and stops some
        // of them from inside their own event pump.
        QVERIFY2(report.stats.runsStarted > 0, qPrintable(report.stats.summary()));
        QVERIFY2(report.stats.runsStopped > 0, qPrintable(report.stats.summary()));
    }
    if (chapter < 0) {
        // The stream edited the plan, and the window was closed and opened again.
        QVERIFY2(report.stats.actionCounts.value(QStringLiteral("plan edit")) > 0, qPrintable(report.stats.summary()));
        QVERIFY2(report.stats.sessions > 1, qPrintable(report.stats.summary()));
    }
    if (chapter == 0) {
        // Chapters ran modally under the runner, and the farewell window and update notice opened.
        const QStringList modal = report.stats.modalWindows.keys();
        QVERIFY2(std::any_of(modal.begin(), modal.end(), [](const QString& name) { return name.startsWith(QStringLiteral("quenlow::")); }),
            qPrintable(modal.join(u',')));
        QVERIFY2(modal.contains(QStringLiteral("quenlow::FarewellWindow")), qPrintable(modal.join(u',')));
        QVERIFY2(modal.contains(QStringLiteral("quenlow::UpdateNotice")), qPrintable(modal.join(u',')));
    }
}

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
