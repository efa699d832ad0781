// The update notice after start-up: due from 1 July 1999 00:00 local time, shown once per run,
// with the contents window's Quit and Start grey while it is open.

#include "shell/ContentsWindow.h"
#include "support/ModalAnswerer.h"
#include "shell/StartUp.h"
#include "shell/UpdateNotice.h"
#include "website/WebsitePage.h"
#include "support/FakePlatform.h"
#include "toolkit/PictureButton.h"
#include "support/ContentsWindowAccess.h"
#include "support/NamedControls.h"

#include <QAccessible>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace quenlow;

namespace {
enum class CloseBy { Ok, Enter, CaptionBar };

QList<QWidget*> visibleNotices()
{
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<UpdateNotice*>(widget) && widget->isVisible())
            found << widget;
    return found;
}
}
Q_DECLARE_METATYPE(CloseBy)

class UpdateNoticeTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void oncePerRun_data();
    void oncePerRun();
    void orderingButtonShowsItEveryTime();
    void blankCaptionButANameToBeReadBy();
};

void UpdateNoticeTest::oncePerRun_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("due");
    QTest::addColumn<CloseBy>("closeBy");

    QTest::newRow("30 June 1999 23:59 shows nothing")
        << QDateTime(QDate(1999, 6, 30), QTime(23, 59, 59, 999)) << false << CloseBy::Ok;
    QTest::newRow("1 July 1999 00:00, closed with OK")
        << QDateTime(QDate(1999, 7, 1), QTime(0, 0)) << true << CloseBy::Ok;
    QTest::newRow("a later date, closed with Enter")
        << QDateTime(QDate(2024, 3, 15), QTime(14, 30)) << true << CloseBy::Enter;
    QTest::newRow("a later date, closed by the caption bar")
        << QDateTime(QDate(2000, 1, 1), QTime(0, 0)) << true << CloseBy::CaptionBar;
}

void UpdateNoticeTest::oncePerRun()
{
    QFETCH(QDateTime, now);
    QFETCH(bool, due);
    QFETCH(CloseBy, closeBy);

    FakePlatformGuard guard;
    guard.fake.now = now;
    auto windows = createShellWindows();
    ContentsWindow* contents = windows->contents.get();

    ModalAnswerer answerer;
    int notices = 0;
    bool quitOrStartEnabledMeanwhile = true;
    const auto answerNotice = [&](QWidget* window) {
        auto* notice = qobject_cast<UpdateNotice*>(window);
        QVERIFY(notice);
        ++notices;
        quitOrStartEnabledMeanwhile = test::namedChild(*contents, "BtnQuit")->isEnabled() || test::namedChild(*contents, "BtnStart")->isEnabled();
        switch (closeBy) {
        case CloseBy::Ok:
            QTest::mouseClick(notice->Button1, Qt::LeftButton);
            break;
        case CloseBy::Enter:
            QTest::keyClick(notice, Qt::Key_Return);
            break;
        case CloseBy::CaptionBar:
            notice->close();
            break;
        }
    };
    if (due)
        answerer.expect(answerNotice);

    QSignalSpy activations(contents, &ContentsWindow::activationHandled);
    contents->show();
    QVERIFY(QTest::qWaitForWindowExposed(contents));
    // The check is queued behind the showing: once it has run (a notice that is due comes and
    // is answered inside it), deliver whatever else was queued by then.
    QTRY_VERIFY(activations.size() > 0);
    QCoreApplication::sendPostedEvents();

    QCOMPARE(notices, due ? 1 : 0);
    QCOMPARE(test::ContentsWindowAccess::updateNoticeShown(*contents), due);
    if (due)
        QVERIFY(!quitOrStartEnabledMeanwhile);
    QVERIFY(test::namedChild(*contents, "BtnQuit")->isEnabled());
    QVERIFY(test::namedChild(*contents, "BtnStart")->isEnabled());

    // Back from a chapter, and shown again: the contents window is activated anew, the notice
    // does not come back.
    answerer.expect([](QWidget* chapter) {
        QTest::mouseClick(chapter->findChild<QWidget*>(QStringLiteral("BtnContents")), Qt::LeftButton);
    });
    QTest::mouseClick(test::namedChild(*contents, "BtnStart"), Qt::LeftButton);
    const qsizetype handledBefore = activations.size();
    contents->hide();
    contents->show();
    contents->activateWindow();
    QTRY_VERIFY(activations.size() > handledBefore);
    QCoreApplication::sendPostedEvents();

    QVERIFY(visibleNotices().isEmpty());
    QVERIFY(answerer.allAnswered());
    QVERIFY2(answerer.unexpected.isEmpty(), qPrintable(answerer.unexpected.join(u',')));
    QCOMPARE(notices, due ? 1 : 0);
}

void UpdateNoticeTest::orderingButtonShowsItEveryTime()
{
    FakePlatformGuard guard;
    guard.fake.now = QDateTime(QDate(1999, 8, 1), QTime(10, 0));
    ModalAnswerer answerer;
    int notices = 0;
    {
        auto windows = createShellWindows();
        for (int i = 0; i < 2; ++i) {
            answerer.expect([&notices](QWidget* window) {
                notices += qobject_cast<UpdateNotice*>(window) ? 1 : 0;
                window->close();
            });
        }
        // What Chapter 9's "Order Online" does before it opens the website page.
        ShowUpdateNotice(nullptr);
        ShowUpdateNotice(nullptr);
        QCOMPARE(notices, 2);
        // The contents window's once-per-run rule is its own.
        QVERIFY(!test::ContentsWindowAccess::updateNoticeShown(*windows->contents));
    }
    // With the shell's windows gone the hook shows nothing and does not crash. A modal notice
    // would have been answered inside the call; a non-modal one would still be up.
    ShowUpdateNotice(nullptr);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(notices, 2);
    QVERIFY(answerer.unexpected.isEmpty());
    QVERIFY(visibleNotices().isEmpty());
}

void UpdateNoticeTest::blankCaptionButANameToBeReadBy()
{
    UpdateNotice notice;
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    QCOMPARE(notice.windowTitle(), QString());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&notice);
    QCOMPARE(face->role(), QAccessible::Dialog);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Update notice"));
}

QTEST_MAIN(UpdateNoticeTest)
#include "tst_updatenotice.moc"
