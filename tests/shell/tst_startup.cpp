// Start-up with a pinned tick counter: the splash is up and painted before the long-lived
// windows are made, and it stays 3000 ms from the first tick read, across a wrap of the counter,
// with no extra wait when making the windows took longer.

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
    QTest::addColumn<quint32>("startTicks");
    QTest::addColumn<quint32>("creationMs");
    QTest::addColumn<quint32>("splashMs");  // from the first tick read to the splash's end
    QTest::addColumn<quint64>("sleptMs");

    QTest::newRow("normal start") << quint32(123'456) << quint32(400) << quint32(3000) << quint64(2600);
    QTest::newRow("tick counter wraps during the wait") << quint32(0xFFFFFFFFu - 1000u) << quint32(400) << quint32(3000) << quint64(2600);
    QTest::newRow("tick counter wraps during creation") << quint32(0xFFFFFFFFu - 100u) << quint32(400) << quint32(3000) << quint64(2600);
    QTest::newRow("creation slower than 3000 ms") << quint32(50'000) << quint32(4500) << quint32(4500) << quint64(0);
    QTest::newRow("slow creation across a wrap") << quint32(0xFFFFFF00u) << quint32(3200) << quint32(3200) << quint64(0);
}

void StartupTest::splashWait()
{
    QFETCH(quint32, startTicks);
    QFETCH(quint32, creationMs);
    QFETCH(quint32, splashMs);
    QFETCH(quint64, sleptMs);

    FakePlatformGuard guard;
    guard.fake.ticks = startTicks;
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
        guard.fake.ticks += creationMs;
    });

    QCOMPARE(creations, 1);
    QVERIFY(splashUpAndPainted);
    QCOMPARE(titleDuringCreation, QStringLiteral("Quenlow"));
    QCOMPARE(quint32(guard.fake.ticks - startTicks), splashMs);
    QCOMPARE(quint64(guard.fake.totalSleptMs), sleptMs);
    QVERIFY(splashes().isEmpty());
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
