// Start-up on the fake clock: the splash is up and painted before the long-lived windows are
// made, and it stays 3000 ms from the first clock reading, with no extra wait when making the
// windows took longer; it waits with the event loop running and the user's input held back.

#include "shell/StartUp.h"
#include "shell/SplashWindow.h"
#include "support/FakePlatform.h"
#include "support/PaintCounter.h"

#include <QtTest>

using namespace quenlow;

namespace {

QList<SplashWindow*> splashes()
{
    QList<SplashWindow*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<SplashWindow*>(widget))
            found << splash;
    return found;
}

} // namespace

class StartupTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splashWait_data();
    void splashWait();
};

void StartupTest::splashWait_data()
{
    QTest::addColumn<qint64>("startMs");
    QTest::addColumn<qint64>("creationMs");
    QTest::addColumn<qint64>("splashMs");  // from the first clock reading to the splash's end
    QTest::addColumn<qint64>("waitedMs");

    QTest::newRow("normal start") << qint64(123'456) << qint64(400) << qint64(3000) << qint64(2600);
    QTest::newRow("clock past 32 bits") << qint64(0x1'0000'0000LL - 1000) << qint64(400) << qint64(3000) << qint64(2600);
    QTest::newRow("creation just within 3000 ms") << qint64(7) << qint64(2999) << qint64(3000) << qint64(1);
    QTest::newRow("creation of exactly 3000 ms") << qint64(7) << qint64(3000) << qint64(3000) << qint64(0);
    QTest::newRow("creation slower than 3000 ms") << qint64(50'000) << qint64(4500) << qint64(4500) << qint64(0);
}

void StartupTest::splashWait()
{
    QFETCH(qint64, startMs);
    QFETCH(qint64, creationMs);
    QFETCH(qint64, splashMs);
    QFETCH(qint64, waitedMs);

    FakePlatformGuard guard;
    guard.fake.clock = startMs;
    bool splashUpInWait = false;
    guard.fake.onWait = [&] {
        const QList<SplashWindow*> up = splashes();
        splashUpInWait = up.size() == 1 && up.first()->isVisible();
    };
    QGuiApplication::setApplicationName(QString());

    // Paint events that reach the splash or anything on it.
    test::PaintCounter counter;
    counter.watchApplication([](const QWidget* widget) { return qobject_cast<SplashWindow*>(widget->window()) != nullptr; });
    int creations = 0;
    bool splashUpAndPainted = false;
    QString titleDuringCreation;
    StartUp([&] {
        ++creations;
        const QList<SplashWindow*> up = splashes();
        splashUpAndPainted = up.size() == 1 && up.first()->isVisible() && counter.total() > 0;
        titleDuringCreation = QGuiApplication::applicationName();
        guard.fake.clock += creationMs;
    });

    QCOMPARE(creations, 1);
    QVERIFY(splashUpAndPainted);
    QCOMPARE(titleDuringCreation, QStringLiteral("Quenlow"));
    QCOMPARE(guard.fake.clock - startMs, splashMs);
    QCOMPARE(guard.fake.totalWaitedMs, waitedMs);
    // One wait or none, and it holds the user's input back.
    QCOMPARE(guard.fake.waitFlags.size(), qsizetype(waitedMs > 0 ? 1 : 0));
    for (QEventLoop::ProcessEventsFlags flags : guard.fake.waitFlags)
        QVERIFY(flags.testFlag(QEventLoop::ExcludeUserInputEvents));
    QCOMPARE(splashUpInWait, waitedMs > 0);
    QVERIFY(splashes().isEmpty());
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
