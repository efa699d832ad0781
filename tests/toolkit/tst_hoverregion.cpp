// A hover region reports where the mouse is as soon as it enters and on every move inside,
// in its own coordinates, and stays silent while the mouse is elsewhere or the region hidden.

#include "toolkit/HoverRegion.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace quenlow;

namespace {

// A region at (50, 40), 100 x 60, on a shown window.
struct HoverWindow {
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    HoverRegion* region = new HoverRegion(host.get());

    HoverWindow()
    {
        host->resize(200, 150);
        region->setGeometry(50, 40, 100, 60);
        host->setMouseTracking(true);
    }
    bool show()
    {
        host->show();
        return QTest::qWaitForWindowExposed(host.get());
    }
};

QList<QPoint> positions(const QSignalSpy& spy)
{
    QList<QPoint> points;
    for (const QList<QVariant>& signal : spy)
        points << signal.at(0).toPoint();
    return points;
}

} // namespace

class HoverRegionTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reportsEnteringAndMovingInside();
    void silentOutsideAndWhenHidden();
    void shownUnderARestingMouseReportsAtOnce();
};

void HoverRegionTest::reportsEnteringAndMovingInside()
{
    HoverWindow window;
    QVERIFY(window.show());
    QTest::mouseMove(window.host.get(), QPoint(10, 10));
    QSignalSpy moved(window.region, &HoverRegion::mouseMoved);

    // Entering: reported at once, where the mouse came in (entry and first move agree).
    QTest::mouseMove(window.region, QPoint(5, 7));
    QVERIFY(!moved.isEmpty());
    for (const QPoint& point : positions(moved))
        QCOMPARE(point, QPoint(5, 7));

    // Moving inside: one report per move, in the region's coordinates.
    moved.clear();
    QTest::mouseMove(window.region, QPoint(30, 40));
    QTest::mouseMove(window.region, QPoint(99, 59));
    QCOMPARE(positions(moved), (QList<QPoint> { QPoint(30, 40), QPoint(99, 59) }));

    // Out onto the window and back in elsewhere: reported again on entry.
    QTest::mouseMove(window.host.get(), QPoint(180, 130));
    moved.clear();
    QTest::mouseMove(window.host.get(), QPoint(60, 45));
    QVERIFY(!moved.isEmpty());
    QCOMPARE(positions(moved).last(), QPoint(10, 5));
}

void HoverRegionTest::silentOutsideAndWhenHidden()
{
    HoverWindow window;
    QVERIFY(window.show());
    QSignalSpy moved(window.region, &HoverRegion::mouseMoved);

    QTest::mouseMove(window.host.get(), QPoint(10, 10));
    QTest::mouseMove(window.host.get(), QPoint(49, 39)); // just off the top left corner
    QTest::mouseMove(window.host.get(), QPoint(150, 100)); // just off the bottom right corner
    QCOMPARE(moved.count(), 0);

    window.region->hide();
    QTest::mouseMove(window.host.get(), QPoint(100, 70));
    QTest::mouseMove(window.host.get(), QPoint(101, 71));
    QCOMPARE(moved.count(), 0);
}

void HoverRegionTest::shownUnderARestingMouseReportsAtOnce()
{
    // A region that appears under the mouse (a bar set shown by a page step) reports the
    // mouse's place without waiting for it to move.
    HoverWindow window;
    window.region->hide();
    QVERIFY(window.show());
    QTest::mouseMove(window.host.get(), QPoint(70, 60));
    QSignalSpy moved(window.region, &HoverRegion::mouseMoved);

    window.region->show();
    QCoreApplication::processEvents();
    QCOMPARE(positions(moved), QList<QPoint> { QPoint(20, 20) });
}

QTEST_MAIN(HoverRegionTest)
#include "tst_hoverregion.moc"
