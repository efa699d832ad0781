// What the contents window and the update notice look like at a glance: the website strip as a
// plain lowered strip after start-up (its focus mark only once the keyboard brings the focus),
// white lettering on silver with a dark halo round each letter, and the website button with the
// classic outer shadow of a button that stands out among picture buttons.

#include "shell/ContentsWindow.h"
#include "shell/StartUp.h"
#include "shell/UpdateNotice.h"
#include "support/FakePlatform.h"
#include "support/PixelCounts.h"
#include "toolkit/FocusMark.h"
#include "toolkit/WebsiteStrip.h"
#include "support/NamedControls.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace quenlow;
using namespace quenlow::test;

namespace {

constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Silver = 0xC0C0C0;
constexpr QRgb Black = 0x000000;
constexpr QRgb DarkShadow = 0x404040;

// White letter pixels that touch a dark pixel on their left or right: lettering with a rim.
int rimmedLetterPixels(const QImage& image)
{
    int rimmed = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 1; x + 1 < image.width(); ++x)
            if (pixel(image, x, y) == White && (qGray(image.pixel(x - 1, y)) < 110 || qGray(image.pixel(x + 1, y)) < 110))
                ++rimmed;
    return rimmed;
}

// The contents window after start-up on a day the notice is not due, its activation handled.
struct ShownContents {
    FakePlatformGuard guard;
    std::unique_ptr<ShellWindows> windows;

    bool show()
    {
        guard.fake.now = QDateTime(QDate(1999, 5, 1), QTime(9, 0));
        windows = createShellWindows();
        QSignalSpy activations(windows->contents.get(), &ContentsWindow::activationHandled);
        windows->contents->show();
        if (!QTest::qWaitForWindowExposed(windows->contents.get()))
            return false;
        if (!QTest::qWaitFor([&] { return activations.size() > 0; }))
            return false;
        QCoreApplication::sendPostedEvents();
        return true;
    }
};

} // namespace

class ShellLookTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void websiteStripIsPlainAfterStartUp();
    void promptOnSilverHasAHalo();
    void noticeHeadingHasAHalo();
    void websiteButtonStandsOut();
};

void ShellLookTest::websiteStripIsPlainAfterStartUp()
{
    ShownContents shown;
    QVERIFY(shown.show());
    auto* strip = test::namedChild<WebsiteStrip>(*shown.windows->contents, "Panel2");
    // Activation hands the strip the focus, so that no button shows a focus ring; the strip
    // itself shows none either.
    QTRY_VERIFY(strip->hasFocus());
    QVERIFY(!showsKeyboardFocusMark(*strip));
    const QImage image = strip->grab().toImage();
    for (int y = 2; y < strip->height() - 2; ++y) {
        QCOMPARE(pixel(image, 2, y), Silver);
        QCOMPARE(pixel(image, strip->width() - 3, y), Silver);
    }
}

void ShellLookTest::promptOnSilverHasAHalo()
{
    ShownContents shown;
    QVERIFY(shown.show());
    auto* prompt = test::namedChild<QLabel>(*shown.windows->contents, "Label6");
    QCOMPARE(prompt->text(), QStringLiteral("Click Start button or any Chapter button"));
    const QImage image = prompt->grab().toImage();
    QVERIFY2(countOf(image, White) > 50, "the letters stay white");
    QVERIFY2(rimmedLetterPixels(image) > 50, "each letter has a dark rim");
}

void ShellLookTest::noticeHeadingHasAHalo()
{
    UpdateNotice notice;
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    auto* heading = notice.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(heading);
    QVERIFY(heading->text().startsWith(QStringLiteral("Special Message From ")));
    const QImage image = heading->grab().toImage();
    QVERIFY2(countOf(image, White) > 50, "the heading stays white");
    QVERIFY2(rimmedLetterPixels(image) > 50, "each letter has a dark rim");
    // The black text of the notice has none.
    const QImage body = notice.findChild<QLabel*>(QStringLiteral("Label4"))->grab().toImage();
    QCOMPARE(rimmedLetterPixels(body), 0);
}

void ShellLookTest::websiteButtonStandsOut()
{
    ShownContents shown;
    QVERIFY(shown.show());
    QPushButton* button = test::namedChild<QPushButton>(*shown.windows->contents, "Button1");
    QCOMPARE(button->text(), QStringLiteral("Visit Our Website"));
    const QImage image = button->grab().toImage();
    const int middle = button->height() / 2;
    QCOMPARE(pixel(image, button->width() - 1, middle), DarkShadow);
    QCOMPARE(pixel(image, 40, button->height() - 1), DarkShadow);
    QCOMPARE(pixel(image, 0, middle), White);
    QVERIFY2(countOf(image, Black) > 20, "a black caption");
}

QTEST_MAIN(ShellLookTest)
#include "tst_shelllook.moc"
