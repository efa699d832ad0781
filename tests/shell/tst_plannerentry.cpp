// The ways into the planner from the shell: the contents window's "My Debt Plan" button, the
// planner closing with the program, and chapters that stay modal to the contents window only,
// so that the planner window beside them still takes the keyboard.

#include "lessons/Chapters.h"
#include "planner/LastPlan.h"
#include "planner/PlannerHost.h"
#include "planner/PlannerWindow.h"
#include "shell/ContentsWindow.h"
#include "shell/StartUp.h"
#include "support/FakePlanner.h"
#include "support/FakePlatform.h"
#include "support/ModalAnswerer.h"
#include "toolkit/PictureButton.h"
#include "support/NamedControls.h"

#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace quenlow;

namespace {

// Counts the key presses that reach a window or anything in it.
class KeyCounter final : public QObject {
public:
    explicit KeyCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~KeyCounter() override { qApp->removeEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType() && window_
            && static_cast<QWidget*>(watched)->window() == window_)
            ++presses;
        return false;
    }

private:
    QPointer<QWidget> window_;
};

} // namespace

class PlannerEntryTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void contentsButtonOpensThePlanner();
    void contentsButtonReachedAfterTheChapters();
    void noPlannerNoButton();
    void plannerClosesWithTheProgram();
    void plannerUsableWhileAChapterRuns();
};

void PlannerEntryTest::contentsButtonOpensThePlanner()
{
    FakePlatformGuard guard;
    test::FakePlanner planner;
    ContentsWindow contents;
    contents.show();
    QVERIFY(QTest::qWaitForWindowExposed(&contents));

    QPushButton* button = test::namedChild<QPushButton>(contents, "BtnPlan");
    QVERIFY(button->isVisible());
    QCOMPARE(button->text(), QStringLiteral("My Debt Plan"));
    // In the free column under the award badge, as wide as its panel: nothing else moved.
    QCOMPARE(button->geometry(), QRect(19, 214, 113, 29));
    auto* badge = contents.findChild<QWidget*>(QStringLiteral("Panel1"));
    QCOMPARE(badge->geometry(), QRect(19, 89, 113, 105));
    QCOMPARE(test::namedChild<QPushButton>(contents, "BtnQuit")->geometry(), QRect(22, 402, 91, 29));
    QVERIFY(button->sizeHint().width() <= button->width());

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(planner.opened.size(), 1);
    QCOMPARE(planner.opened.front().data(), &contents);
    // The keyboard presses it too.
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(planner.opened.size(), 2);
}

void PlannerEntryTest::contentsButtonReachedAfterTheChapters()
{
    FakePlatformGuard guard;
    test::FakePlanner planner;
    ContentsWindow contents;
    contents.show();
    contents.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&contents));

    test::namedChild<QPushButton>(contents, "SBtn10")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(&contents, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), test::namedChild<QPushButton>(contents, "BtnPlan"));
    QTest::keyClick(&contents, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), test::namedChild<QPushButton>(contents, "SBtn10"));
}

void PlannerEntryTest::noPlannerNoButton()
{
    FakePlatformGuard guard;
    ContentsWindow contents;
    contents.show();
    QVERIFY(QTest::qWaitForWindowExposed(&contents));
    QVERIFY(!test::namedChild<QPushButton>(contents, "BtnPlan")->isVisible());
}

void PlannerEntryTest::plannerClosesWithTheProgram()
{
    FakePlatformGuard guard;
    test::FakePlanner planner;
    ContentsWindow contents;
    contents.show();
    QVERIFY(QTest::qWaitForWindowExposed(&contents));
    QCOMPARE(planner.closes, 0);
    QTest::mouseClick(test::namedChild<QPushButton>(contents, "BtnQuit"), Qt::LeftButton);
    QCOMPARE(planner.closes, 1);
}

void PlannerEntryTest::plannerUsableWhileAChapterRuns()
{
    FakePlatformGuard guard;
    guard.fake.now = QDateTime(QDate(1999, 6, 1), QTime(9, 0)); // before the update notice's day
    RememberLastOpenPlan(0);
    QTemporaryDir folder;
    PlannerHost host(StoreOptions { folder.filePath(QStringLiteral("plans.sqlite")), {} });
    const ScopedPlannerLink link(host.link());
    std::unique_ptr<ShellWindows> windows = createShellWindows();
    ContentsWindow* contents = windows->contents.get();
    contents->show();
    QVERIFY(QTest::qWaitForWindowExposed(contents));

    QTest::mouseClick(test::namedChild<QPushButton>(*contents, "BtnPlan"), Qt::LeftButton);
    PlannerWindow* plannerWindow = host.window();
    QVERIFY(plannerWindow);
    QVERIFY(QTest::qWaitForWindowExposed(plannerWindow));

    KeyCounter toPlanner(plannerWindow);
    KeyCounter toContents(contents);
    ModalAnswerer answerer;
    bool chapterWasModal = false;
    bool chapterLooksAsAlone = false;
    answerer.expect([&](QWidget* chapter) {
        chapterWasModal = QApplication::activeModalWidget() == chapter;
        // A window does not take its parent's font or colours: the chapter looks as it does alone.
        const std::unique_ptr<ChapterWindow> alone = createChapterWindow(1);
        chapterLooksAsAlone = chapter->font() == alone->font() && chapter->palette() == alone->palette();
        // Keys the window system delivers: a window a modal one blocks never sees them.
        QTest::keyClick(plannerWindow->windowHandle(), Qt::Key_Shift);
        QTest::keyClick(contents->windowHandle(), Qt::Key_Shift);
        QTest::mouseClick(chapter->findChild<QWidget*>(QStringLiteral("BtnContents")), Qt::LeftButton);
    });
    QTest::mouseClick(test::namedChild<QPushButton>(*contents, "SBtn01"), Qt::LeftButton);

    QVERIFY(answerer.allAnswered());
    QVERIFY(answerer.unexpected.isEmpty());
    QVERIFY(chapterWasModal);
    QVERIFY(chapterLooksAsAlone);
    QVERIFY(toPlanner.presses > 0);   // the planner beside the chapter takes the keyboard
    QCOMPARE(toContents.presses, 0);  // the contents window under it is still blocked
    QVERIFY(contents->isVisible());
    QVERIFY(plannerWindow->isVisible());
}

QTEST_MAIN(PlannerEntryTest)
#include "tst_plannerentry.moc"
