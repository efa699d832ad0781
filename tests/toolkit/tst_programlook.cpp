// The program's look on Qt's own push buttons (Calculate, Stop, OK, the message boxes' buttons):
// a silver face inside the two-ring bevel of the picture buttons, sunken while pressed, a black
// ring around the default button, a dotted mark for the keyboard focus and grey etched text when
// disabled. The test support applies the look at start-up, as main() does.

#include "support/PixelCounts.h"
#include "toolkit/ProgramLook.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QtTest>

using namespace quenlow::test;

namespace {

// The classic button colours, typed out.
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Black = 0x000000;
constexpr QRgb Shadow = 0x808080;
constexpr QRgb Face = 0xC0C0C0;

constexpr QSize ButtonSize { 100, 30 };

QImage picture(QWidget& widget)
{
    return widget.grab().toImage();
}

// A dialog holding one button, as the update notice holds OK.
struct ButtonOnDialog {
    QDialog dialog;
    QPushButton* button = new QPushButton(QStringLiteral("Calculate"), &dialog);

    ButtonOnDialog()
    {
        dialog.resize(200, 100);
        button->setGeometry(QRect(QPoint(20, 20), ButtonSize));
        button->setAutoDefault(false);
    }
};

} // namespace

class ProgramLookTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void testApplicationWearsTheLook();
    void bevelAndFace_data();
    void bevelAndFace();
    void defaultButtonHasABlackRing();
    void labelInkFollowsTheEnabledState();
    void keyboardFocusShowsADottedMark();
    void standingOutButtonHasClassicEdges_data();
    void standingOutButtonHasClassicEdges();
};

void ProgramLookTest::testApplicationWearsTheLook()
{
    const QStyle* before = QApplication::style();
    QVERIFY(before);
    quenlow::applyProgramLook(*qApp);
    QCOMPARE(QApplication::style(), before); // already applied at start-up; a second call keeps it
}

void ProgramLookTest::bevelAndFace_data()
{
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QRgb>("topLeft");
    QTest::addColumn<QRgb>("bottomRight");

    QTest::newRow("raised at rest") << false << White << Shadow;
    QTest::newRow("sunken while pressed") << true << Shadow << White;
}

void ProgramLookTest::bevelAndFace()
{
    QFETCH(bool, pressed);
    QFETCH(QRgb, topLeft);
    QFETCH(QRgb, bottomRight);

    ButtonOnDialog fixture;
    fixture.button->setDown(pressed);
    const QImage image = picture(*fixture.button);
    const int right = ButtonSize.width() - 1;
    const int bottom = ButtonSize.height() - 1;
    const int middle = ButtonSize.height() / 2;

    for (int ring = 0; ring < 2; ++ring) {
        QCOMPARE(pixel(image, ring, middle), topLeft);
        QCOMPARE(pixel(image, 30, ring), topLeft);
        QCOMPARE(pixel(image, right - ring, middle), bottomRight);
        QCOMPARE(pixel(image, 30, bottom - ring), bottomRight);
    }
    // The lower and right lines own the top-right and bottom-left corners.
    QCOMPARE(pixel(image, right, 0), bottomRight);
    QCOMPARE(pixel(image, 0, bottom), bottomRight);
    // Silver inside, not the platform's white or gradient, right up to the bevel.
    QCOMPARE(pixel(image, 2, 2), Face);
    QCOMPARE(pixel(image, right - 2, bottom - 2), Face);
    QCOMPARE(pixel(image, 4, middle), Face);
    QCOMPARE(pixel(image, right - 4, middle), Face);
}

void ProgramLookTest::defaultButtonHasABlackRing()
{
    ButtonOnDialog fixture;
    fixture.button->setDefault(true);
    fixture.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.dialog));
    const QImage image = picture(*fixture.button);
    const int right = ButtonSize.width() - 1;
    const int bottom = ButtonSize.height() - 1;

    QCOMPARE(pixel(image, 0, 10), Black);
    QCOMPARE(pixel(image, right, 10), Black);
    QCOMPARE(pixel(image, 30, 0), Black);
    QCOMPARE(pixel(image, 30, bottom), Black);
    // The bevel follows inside the ring.
    QCOMPARE(pixel(image, 1, 10), White);
    QCOMPARE(pixel(image, right - 1, 10), Shadow);
    QCOMPARE(pixel(image, 3, 3), Face);
}

void ProgramLookTest::labelInkFollowsTheEnabledState()
{
    ButtonOnDialog fixture;
    const QRect label = QRect(QPoint(0, 0), ButtonSize).adjusted(3, 3, -3, -3);

    const QImage enabled = picture(*fixture.button);
    QVERIFY2(countOf(enabled, label, Black) > 0, "the caption is written in black");
    QCOMPARE(countOf(enabled, label, White), 0);

    fixture.button->setEnabled(false);
    const QImage disabled = picture(*fixture.button);
    QCOMPARE(countOf(disabled, label, Black), 0);
    QVERIFY2(countOf(disabled, label, Shadow) > 0, "a disabled caption is grey");
    QVERIFY2(countOf(disabled, label, White) > 0, "and etched in white");
}

void ProgramLookTest::keyboardFocusShowsADottedMark()
{
    ButtonOnDialog fixture;
    fixture.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.dialog));
    // The mark runs one pixel inside the face, which starts inside the two bevel rings.
    const QRect markRow(4, 3, ButtonSize.width() - 8, 1);

    fixture.button->clearFocus();
    QCOMPARE(countOf(picture(*fixture.button), markRow, Black), 0);

    fixture.button->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(fixture.button->hasFocus());
    const QImage focused = picture(*fixture.button);
    const int dots = countOf(focused, markRow, Black);
    QVERIFY2(dots > markRow.width() / 4, qPrintable(QStringLiteral("%1 dots").arg(dots)));
    QVERIFY2(countOf(focused, markRow, Face) > markRow.width() / 4, "the mark is dotted, not solid");
}

void ProgramLookTest::standingOutButtonHasClassicEdges_data()
{
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QRgb>("outerTopLeft");
    QTest::addColumn<QRgb>("innerTopLeft");
    QTest::addColumn<QRgb>("outerBottomRight");
    QTest::addColumn<QRgb>("innerBottomRight");

    constexpr QRgb DarkShadow = 0x404040;
    constexpr QRgb Light = 0xDFDFDF;
    QTest::newRow("raised at rest") << false << White << Light << DarkShadow << Shadow;
    QTest::newRow("sunken while pressed") << true << DarkShadow << Shadow << White << Light;
}

// The website and ordering buttons: the same silver face and caption, with the dark outer shadow
// and the light inner ring, so that the lower and right edges stand out on a white page and the
// upper and left ones on silver.
void ProgramLookTest::standingOutButtonHasClassicEdges()
{
    QFETCH(bool, pressed);
    QFETCH(QRgb, outerTopLeft);
    QFETCH(QRgb, innerTopLeft);
    QFETCH(QRgb, outerBottomRight);
    QFETCH(QRgb, innerBottomRight);

    ButtonOnDialog fixture;
    quenlow::makeButtonStandOut(*fixture.button);
    fixture.button->setDown(pressed);
    const QImage image = picture(*fixture.button);
    const int right = ButtonSize.width() - 1;
    const int bottom = ButtonSize.height() - 1;
    const int middle = ButtonSize.height() / 2;

    QCOMPARE(pixel(image, 0, middle), outerTopLeft);
    QCOMPARE(pixel(image, 30, 0), outerTopLeft);
    QCOMPARE(pixel(image, 1, middle), innerTopLeft);
    QCOMPARE(pixel(image, 30, 1), innerTopLeft);
    QCOMPARE(pixel(image, right, middle), outerBottomRight);
    QCOMPARE(pixel(image, 30, bottom), outerBottomRight);
    QCOMPARE(pixel(image, right - 1, middle), innerBottomRight);
    QCOMPARE(pixel(image, 30, bottom - 1), innerBottomRight);
    QCOMPARE(pixel(image, 4, middle), Face);
}

QTEST_MAIN(ProgramLookTest)
#include "tst_programlook.moc"
