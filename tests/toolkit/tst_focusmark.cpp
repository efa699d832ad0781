// The focus mark shows only where the keyboard brought the focus: Tab, Shift+Tab or a shortcut
// draw the dotted rectangle; the focus a window gives its control when it opens (the contents
// window's website strip at start-up) or a click draws none; and a window coming back to the
// front keeps what its control showed. Tested on the website strip, which draws the mark itself.

#include "toolkit/FocusMark.h"
#include "toolkit/WebsiteStrip.h"

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>

using namespace quenlow;

namespace {

constexpr QRgb Black = 0x000000;
constexpr QSize StripSize { 266, 18 };
constexpr WebsiteStripNames Names { "Panel2", "Label3", "Label4" };

// Dots of the mark in the strip's left and right columns two pixels in, beside the labels.
int markDots(QWidget& strip)
{
    const QImage image = strip.grab().toImage();
    int dots = 0;
    for (int y = 2; y < StripSize.height() - 2; ++y) {
        dots += (image.pixel(2, y) & RGB_MASK) == Black ? 1 : 0;
        dots += (image.pixel(StripSize.width() - 3, y) & RGB_MASK) == Black ? 1 : 0;
    }
    return dots;
}

// A window with a button and, after it in the tab order, a website strip.
struct StripWindow {
    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("Before"), &window);
    WebsiteStrip* strip = new WebsiteStrip(&window, Names, QStringLiteral("www.example.test"),
        QStringLiteral("Double-click to visit our website"));

    StripWindow()
    {
        window.resize(320, 80);
        button->setGeometry(10, 10, 80, 25);
        strip->setGeometry(QRect(QPoint(10, 50), StripSize));
        window.show();
    }
};

} // namespace

class FocusMarkTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void markFollowsHowTheFocusCame_data();
    void markFollowsHowTheFocusCame();
    void tabKeyBringsTheMark();
    void windowBackInFrontKeepsWhatItShowed_data();
    void windowBackInFrontKeepsWhatItShowed();
    void noMarkWithoutTheFocus();
};

void FocusMarkTest::markFollowsHowTheFocusCame_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("marked");

    QTest::newRow("the program's own setFocus") << Qt::OtherFocusReason << false;
    QTest::newRow("a click") << Qt::MouseFocusReason << false;
    QTest::newRow("Tab") << Qt::TabFocusReason << true;
    QTest::newRow("Shift+Tab") << Qt::BacktabFocusReason << true;
    QTest::newRow("a shortcut") << Qt::ShortcutFocusReason << true;
}

void FocusMarkTest::markFollowsHowTheFocusCame()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, marked);

    StripWindow fixture;
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    fixture.strip->setFocus(reason);
    QTRY_VERIFY(fixture.strip->hasFocus());
    QCOMPARE(showsKeyboardFocusMark(*fixture.strip), marked);
    if (marked)
        QVERIFY2(markDots(*fixture.strip) > 6, "a dotted rectangle inside the bevel");
    else
        QCOMPARE(markDots(*fixture.strip), 0);
}

void FocusMarkTest::tabKeyBringsTheMark()
{
    StripWindow fixture;
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    fixture.button->setFocus();
    QTest::keyClick(fixture.button, Qt::Key_Tab);
    QTRY_VERIFY(fixture.strip->hasFocus());
    QVERIFY(markDots(*fixture.strip) > 6);
}

void FocusMarkTest::windowBackInFrontKeepsWhatItShowed_data()
{
    QTest::addColumn<Qt::FocusReason>("first");
    QTest::addColumn<bool>("marked");

    QTest::newRow("brought by Tab: still marked") << Qt::TabFocusReason << true;
    QTest::newRow("given on opening: still plain") << Qt::OtherFocusReason << false;
}

void FocusMarkTest::windowBackInFrontKeepsWhatItShowed()
{
    QFETCH(Qt::FocusReason, first);
    QFETCH(bool, marked);

    StripWindow fixture;
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    fixture.strip->setFocus(first);
    QTRY_VERIFY(fixture.strip->hasFocus());
    fixture.strip->clearFocus();
    QCOMPARE(markDots(*fixture.strip), 0);
    // The focus comes back as a window returning to the front brings it.
    fixture.strip->setFocus(Qt::ActiveWindowFocusReason);
    QTRY_VERIFY(fixture.strip->hasFocus());
    QCOMPARE(markDots(*fixture.strip) > 0, marked);
}

void FocusMarkTest::noMarkWithoutTheFocus()
{
    StripWindow fixture;
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    fixture.strip->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(fixture.strip->hasFocus());
    fixture.button->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(fixture.button->hasFocus());
    QVERIFY(!showsKeyboardFocusMark(*fixture.strip));
    QCOMPARE(markDots(*fixture.strip), 0);
}

QTEST_MAIN(FocusMarkTest)
#include "tst_focusmark.moc"
