// The quiz's spin values: the real arrow halves step the value, a step past either limit only
// beeps and changes nothing, and setting the value from code stays within the limits.

#include "support/FakePlatform.h"
#include "toolkit/BoundedSpin.h"
#include "toolkit/SpinButton.h"

#include <QSignalSpy>
#include <QTest>

using namespace quenlow;

class BoundedSpinTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void arrowClicksStepWithinTheLimits_data();
    void arrowClicksStepWithinTheLimits();
    void settingFromCodeStaysWithinTheLimitsWithoutABeep_data();
    void settingFromCodeStaysWithinTheLimitsWithoutABeep();
    void spinButtonStillReportsItsArrows();
};

void BoundedSpinTest::arrowClicksStepWithinTheLimits_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("clicks"); // u: up arrow, d: down arrow
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QList<int>>("reported"); // valueChanged, in order

    QTest::newRow("years: up from 1") << 1 << 20 << 1 << "uu" << 3 << 0 << QList<int> { 2, 3 };
    QTest::newRow("years: down at 1 only beeps") << 1 << 20 << 1 << "d" << 1 << 1 << QList<int> {};
    QTest::newRow("years: up to 20, then beeps") << 1 << 20 << 18 << "uuuu" << 20 << 2 << QList<int> { 19, 20 };
    QTest::newRow("years: down from 20") << 1 << 20 << 20 << "d" << 19 << 0 << QList<int> { 19 };
    QTest::newRow("years: beep at the top, then down") << 1 << 20 << 20 << "ud" << 19 << 1 << QList<int> { 19 };
    QTest::newRow("months: up at 12 only beeps") << 1 << 12 << 12 << "u" << 12 << 1 << QList<int> {};
    QTest::newRow("months: down at 1 twice beeps twice") << 1 << 12 << 1 << "dd" << 1 << 2 << QList<int> {};
    QTest::newRow("months: down and back up") << 1 << 12 << 3 << "ddu" << 2 << 0 << QList<int> { 2, 1, 2 };
}

void BoundedSpinTest::arrowClicksStepWithinTheLimits()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, start);
    QFETCH(QString, clicks);
    QFETCH(int, expected);
    QFETCH(int, beeps);
    QFETCH(QList<int>, reported);

    FakePlatformGuard guard;
    SpinButton button;
    button.resize(20, 22);
    auto* spin = new BoundedSpin(&button, minimum, maximum);
    spin->setValue(start);
    QSignalSpy changes(spin, &BoundedSpin::valueChanged);

    for (QChar click : clicks) {
        const QRect half = click == u'u' ? button.upRect() : button.downRect();
        QTest::mouseClick(&button, Qt::LeftButton, {}, half.center());
    }

    QCOMPARE(spin->value(), expected);
    QCOMPARE(guard.fake.beeps, beeps);
    QList<int> values;
    for (const QList<QVariant>& change : changes)
        values << change.at(0).toInt();
    QCOMPARE(values, reported);
}

void BoundedSpinTest::settingFromCodeStaysWithinTheLimitsWithoutABeep_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("inside") << 15 << 15;
    QTest::newRow("the top limit") << 20 << 20;
    QTest::newRow("above the top") << 21 << 20;
    QTest::newRow("below the bottom") << 0 << 1;
    QTest::newRow("far below") << -500 << 1;
}

void BoundedSpinTest::settingFromCodeStaysWithinTheLimitsWithoutABeep()
{
    QFETCH(int, value);
    QFETCH(int, expected);

    FakePlatformGuard guard;
    BoundedSpin spin(nullptr, 1, 20);
    QCOMPARE(spin.value(), 1);
    QCOMPARE(spin.minimum(), 1);
    QCOMPARE(spin.maximum(), 20);
    QSignalSpy changes(&spin, &BoundedSpin::valueChanged);

    spin.setValue(value);
    QCOMPARE(spin.value(), expected);
    QCOMPARE(guard.fake.beeps, 0);
    QCOMPARE(changes.count(), expected == 1 ? 0 : 1); // no signal when nothing changed
}

void BoundedSpinTest::spinButtonStillReportsItsArrows()
{
    SpinButton button;
    button.resize(20, 22);
    QSignalSpy ups(&button, &SpinButton::upClicked);
    QSignalSpy downs(&button, &SpinButton::downClicked);

    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 3));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 18));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 18));
    QCOMPARE(ups.count(), 1);
    QCOMPARE(downs.count(), 2);

    // Pressed on one arrow and released on the other: neither was clicked.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 3));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 18));
    QCOMPARE(ups.count(), 1);
    QCOMPARE(downs.count(), 2);
}

QTEST_MAIN(BoundedSpinTest)
#include "tst_boundedspin.moc"
