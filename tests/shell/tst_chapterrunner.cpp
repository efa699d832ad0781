// The chapter runner driven through the real contents window and real chapter windows: every
// chapter window is answered from its own modal loop while the runner sits in its exec().

#include "shell/ContentsWindow.h"
#include "support/ModalAnswerer.h"
#include "shell/StartUp.h"
#include "shell/UpdateNotice.h"
#include "shell/LoadingNotice.h"
#include "shell/FarewellWindow.h"
#include "support/FakePlatform.h"
#include "lessons/kit/ChapterOutcome.h"
#include "toolkit/Panel.h"
#include "toolkit/PictureButton.h"
#include "support/ContentsWindowAccess.h"
#include "support/NamedControls.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

using namespace quenlow;

namespace {

// What the test does in each chapter window it meets.
enum class Action {
    QuitButton,
    ContentsButton,
    ContentsAfterPaging,  // one page forward first, so a later visit shows whether it starts afresh
    NextChapterButton,    // pages to the last page, where Next Chapter appears
    PrevChapterButton,
    CaptionClose,         // the caption-bar close button
    ForceNext,            // an outcome the window's buttons never give there (Chapter 9)
    ForcePrevious,        // likewise (Chapter 1)
    ForceOther,           // an outcome outside the four
    EndWithoutOutcome,    // what a quitting application does to the modal loop
};

struct Visit {
    QString caption;
    QString page;
};

QWidget* child(QWidget* window, const char* name)
{
    auto* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no control named %s in %s", name, qPrintable(window->windowTitle()));
    return widget;
}

void click(QWidget* window, const char* name)
{
    if (QWidget* widget = child(window, name))
        QTest::mouseClick(widget, Qt::LeftButton);
}

// Pages forward to the last page, where Next Chapter appears.
void pageToTheEnd(QWidget* window)
{
    for (int guard = 0; guard < 40 && !child(window, "BtnNextChapt")->isVisible(); ++guard)
        click(window, "BtnNext");
}

// The frame button that closes a chapter with the outcome the action names.
const char* buttonThatGives(Action action)
{
    switch (action) {
    case Action::QuitButton:
        return "BtnQuit";
    case Action::ContentsButton:
        return "BtnContents";
    case Action::NextChapterButton:
        return "BtnNextChapt";
    case Action::PrevChapterButton:
        return "BtnPrevChapt";
    default:
        return "";
    }
}

void act(QWidget* window, Action action)
{
    auto* dialog = qobject_cast<QDialog*>(window);
    switch (action) {
    case Action::QuitButton:
        click(window, "BtnQuit");
        break;
    case Action::ContentsButton:
        click(window, "BtnContents");
        break;
    case Action::ContentsAfterPaging:
        click(window, "BtnNext");
        click(window, "BtnContents");
        break;
    case Action::NextChapterButton:
        pageToTheEnd(window);
        click(window, "BtnNextChapt");
        break;
    case Action::PrevChapterButton:
        click(window, "BtnPrevChapt");
        break;
    case Action::CaptionClose:
        window->close();
        break;
    case Action::ForceNext:
        dialog->done(int(ChapterOutcome::NextChapter));
        break;
    case Action::ForcePrevious:
        dialog->done(int(ChapterOutcome::PreviousChapter));
        break;
    case Action::ForceOther:
        dialog->done(QDialog::Accepted);
        break;
    case Action::EndWithoutOutcome:
        dialog->done(0);
        break;
    }
}

QList<QWidget*> liveWindowsOf(const char* className)
{
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits(className))
            found << widget;
    return found;
}

int chapterNumberOf(const QWidget* chapter)
{
    return chapter->windowTitle().section(u' ', -1).toInt();
}

// A click that reaches `window` at the screen point `global` only once the event queue is next
// processed, as one the window system holds back while a modal window covers its target. Returns
// the control it will land on.
QWidget* queueClick(QWidget* window, QPoint global)
{
    QWidget* target = window->childAt(window->mapFromGlobal(global));
    if (!target)
        return nullptr;
    const QPointF local = target->mapFromGlobal(global);
    QCoreApplication::postEvent(target,
        new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(target,
        new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    return target;
}

QRect globalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint()), widget->size());
}

// The three long-lived windows on a pinned platform, the contents window shown.
struct Shell {
    FakePlatformGuard guard;
    std::unique_ptr<ShellWindows> windows = createShellWindows();
    ContentsWindow* contents = windows->contents.get();

    Shell()
    {
        guard.fake.now = QDateTime(QDate(1999, 6, 1), QTime(9, 0)); // before the notice's day
        contents->show();
    }
    // Whether the contents window reached the screen; every test checks it first.
    [[nodiscard]] bool exposed() const { return QTest::qWaitForWindowExposed(contents); }
    FakePlatform& fake() { return guard.fake; }
    QPushButton* button(const char* name) const { return test::namedChild<QPushButton>(*contents, QString::fromLatin1(name)); }
};

} // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(QList<Action>)

class ChapterRunnerTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void outcomes_data();
    void outcomes();
    void loadingNotice_data();
    void loadingNotice();
    void queuedClickStartsNoSecondRunner_data();
    void queuedClickStartsNoSecondRunner();
    void activationBetweenPressAndReleaseKeepsTheClick_data();
    void activationBetweenPressAndReleaseKeepsTheClick();
};

void ChapterRunnerTest::outcomes_data()
{
    QTest::addColumn<QStringList>("clicks");       // contents controls, in order; "close" closes the window
    QTest::addColumn<QList<Action>>("actions");    // one per chapter window met
    QTest::addColumn<QList<int>>("chapters");      // the chapters that open, in order
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<bool>("farewell");

    using A = Action;
    QTest::newRow("Start right after start-up opens chapter 1")
        << QStringList { "BtnStart" } << QList<A> { A::ContentsButton } << QList<int> { 1 } << 1 << false;
    QTest::newRow("Next Chapter from 8 opens 9")
        << QStringList { "SBtn08" } << QList<A> { A::NextChapterButton, A::ContentsButton } << QList<int> { 8, 9 } << 9 << false;
    QTest::newRow("Prev Chapter from 2 opens 1")
        << QStringList { "SBtn02" } << QList<A> { A::PrevChapterButton, A::ContentsButton } << QList<int> { 2, 1 } << 1 << false;
    QTest::newRow("Contents in 5, then Start reopens 5 at page 1")
        << QStringList { "SBtn05", "BtnStart" } << QList<A> { A::ContentsAfterPaging, A::ContentsAfterPaging }
        << QList<int> { 5, 5 } << 5 << false;
    QTest::newRow("Chapter 3 twice keeps a single caption prefix")
        << QStringList { "SBtn03", "SBtn03" } << QList<A> { A::ContentsButton, A::ContentsButton } << QList<int> { 3, 3 } << 3 << false;
    QTest::newRow("an outcome outside the four shows the same chapter again")
        << QStringList { "SBtn06" } << QList<A> { A::ForceOther, A::ContentsButton } << QList<int> { 6, 6 } << 6 << false;
    QTest::newRow("a chapter ended with no outcome (the application quitting) acts as Quit")
        << QStringList { "SBtn07" } << QList<A> { A::EndWithoutOutcome } << QList<int> { 7 } << 7 << true;
    QTest::newRow("next past 9 becomes 1")
        << QStringList { "SBtn10" } << QList<A> { A::ForceNext, A::ContentsButton } << QList<int> { 9, 1 } << 1 << false;
    QTest::newRow("previous before 1 becomes 1")
        << QStringList { "SBtn01" } << QList<A> { A::ForcePrevious, A::ContentsButton } << QList<int> { 1, 1 } << 1 << false;
    QTest::newRow("Quit in chapter 3 passes through the farewell window")
        << QStringList { "SBtn03" } << QList<A> { A::QuitButton } << QList<int> { 3 } << 3 << true;
    QTest::newRow("caption-bar close in chapter 4 acts as Quit")
        << QStringList { "SBtn04" } << QList<A> { A::CaptionClose } << QList<int> { 4 } << 4 << true;
    QTest::newRow("Quit on the contents window passes through the farewell window")
        << QStringList { "BtnQuit" } << QList<A> {} << QList<int> {} << 1 << true;
    QTest::newRow("closing the contents window passes through the farewell window")
        << QStringList { "close" } << QList<A> {} << QList<int> {} << 1 << true;
}

void ChapterRunnerTest::outcomes()
{
    QFETCH(QStringList, clicks);
    QFETCH(QList<Action>, actions);
    QFETCH(QList<int>, chapters);
    QFETCH(int, currentAfter);
    QFETCH(bool, farewell);

    Shell shell;

    QVERIFY(shell.exposed());
    ModalAnswerer answerer;
    QList<Visit> visits;
    for (Action action : actions) {
        answerer.expect([&visits, action](QWidget* window) {
            auto* pageNumber = window->findChild<Panel*>(QStringLiteral("PageNumberPanel"));
            visits.append({ window->windowTitle(), pageNumber ? pageNumber->caption() : QString() });
            act(window, action);
        });
    }
    bool contentsHiddenDuringFarewell = false;
    if (farewell) {
        answerer.expect([&](QWidget* window) {
            contentsHiddenDuringFarewell = !shell.contents->isVisible();
            QVERIFY(qobject_cast<FarewellWindow*>(window));
            QTest::mouseClick(static_cast<FarewellWindow*>(window)->Button1, Qt::LeftButton);
        });
    }

    for (const QString& name : clicks) {
        if (name == QLatin1String("close"))
            shell.contents->close();
        else
            QTest::mouseClick(shell.contents->findChild<QWidget*>(name), Qt::LeftButton);
    }

    QVERIFY2(answerer.unexpected.isEmpty(), qPrintable(answerer.unexpected.join(u',')));
    QVERIFY(answerer.allAnswered());
    QCOMPARE(visits.size(), chapters.size());
    for (int i = 0; i < chapters.size(); ++i) {
        QCOMPARE(visits[i].caption, QStringLiteral("Quenlow - Chapter %1").arg(chapters[i]));
        QCOMPARE(visits[i].page, QStringLiteral("1"));
    }
    QCOMPARE(test::ContentsWindowAccess::currentChapter(*shell.contents), currentAfter);
    QCOMPARE(!shell.contents->isVisible(), farewell);
    QCOMPARE(contentsHiddenDuringFarewell, farewell);
    // Nothing of a chapter or of its loading notice outlives the runner.
    for (QWidget* dialog : liveWindowsOf("QDialog"))
        QVERIFY2(dialog == shell.windows->goodbye.get() || dialog == shell.windows->staleDate.get(),
            qPrintable(dialog->windowTitle()));
    QVERIFY(liveWindowsOf("quenlow::LoadingNotice").isEmpty());
    QVERIFY(shell.button("BtnQuit")->isEnabled());
    QVERIFY(shell.button("BtnStart")->isEnabled());
}

void ChapterRunnerTest::loadingNotice_data()
{
    QTest::addColumn<qint64>("startMs");
    QTest::newRow("clock just started") << qint64(0);
    QTest::newRow("clock long running") << qint64(9'000'000'000);
}

void ChapterRunnerTest::loadingNotice()
{
    QFETCH(qint64, startMs);

    Shell shell;

    QVERIFY(shell.exposed());
    shell.fake().clock = startMs;
    shell.fake().waitFlags.clear();

    // A window beside the lessons, as the planner is: it must go on answering while a chapter
    // loads, and a timer must go on firing.
    QPushButton beside(QStringLiteral("Beside"));
    beside.show();
    QVERIFY(QTest::qWaitForWindowExposed(&beside));
    int besideClicks = 0;
    QObject::connect(&beside, &QPushButton::clicked, [&] { ++besideClicks; });
    bool timerFired = false;
    QTimer::singleShot(0, [&] { timerFired = true; });

    // Looked at, and acted on, from inside the waits.
    struct Seen {
        bool noticeUp = true;
        QString number;
        bool quitOrStartEnabled = false;
        bool chapterButtonsOrWebsiteDisabled = false;
        bool timerFired = false;
        int waits = 0;
    } seen;
    shell.fake().onWait = [&] {
        ++seen.waits;
        const QList<QWidget*> notices = liveWindowsOf("quenlow::LoadingNotice");
        if (notices.size() != 1 || !notices.first()->isVisible()) {
            seen.noticeUp = false;
            return;
        }
        seen.number = static_cast<QLabel*>(notices.first()->findChild<QLabel*>(QStringLiteral("ChapterNumber")))->text();
        seen.quitOrStartEnabled |= shell.button("BtnQuit")->isEnabled() || shell.button("BtnStart")->isEnabled();
        for (QPushButton* button : shell.contents->findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^SBtn"))))
            seen.chapterButtonsOrWebsiteDisabled |= !button->isEnabled();
        seen.chapterButtonsOrWebsiteDisabled |= !shell.button("Button1")->isEnabled();
        seen.timerFired |= timerFired;
        if (seen.waits == 1) {
            // What the user does meanwhile: on the contents window it acts on nothing (no second
            // chapter, no website, no farewell); beside it, it acts.
            QTest::mouseClick(shell.button("SBtn05"), Qt::LeftButton);
            QTest::mouseClick(shell.button("Button1"), Qt::LeftButton);
            QTest::keyClick(shell.button("BtnStart"), Qt::Key_Space);
            shell.contents->close();
            QTest::mouseClick(&beside, Qt::LeftButton);
        }
    };

    qint64 clockAtChapter = 0;
    bool noticeGoneAtChapter = false;
    bool buttonsBackAtChapter = false;
    QList<int> chapters;
    ModalAnswerer answerer;
    answerer.expect([&](QWidget* window) {
        chapters << chapterNumberOf(window);
        clockAtChapter = shell.fake().clock;
        const QList<QWidget*> notices = liveWindowsOf("quenlow::LoadingNotice");
        noticeGoneAtChapter = notices.isEmpty() || !notices.first()->isVisible();
        buttonsBackAtChapter = shell.button("BtnQuit")->isEnabled() && shell.button("BtnStart")->isEnabled();
        act(window, Action::ContentsButton);
    });

    QTest::mouseClick(shell.button("SBtn03"), Qt::LeftButton);

    QVERIFY(answerer.allAnswered());
    QVERIFY2(answerer.unexpected.isEmpty(), qPrintable(answerer.unexpected.join(u',')));
    QCOMPARE(chapters, QList<int> { 3 });
    QVERIFY(seen.waits > 0);
    QVERIFY(seen.noticeUp);
    QCOMPARE(seen.number, QStringLiteral("3"));
    QVERIFY(!seen.quitOrStartEnabled);
    QVERIFY(!seen.chapterButtonsOrWebsiteDisabled);
    QVERIFY(seen.timerFired);
    QCOMPARE(besideClicks, 1);
    QVERIFY(shell.fake().openedFiles.isEmpty());
    QVERIFY(shell.fake().messageBoxes.isEmpty());
    QVERIFY(shell.contents->isVisible());
    // The planner's input is never held back while a chapter loads.
    for (QEventLoop::ProcessEventsFlags flags : shell.fake().waitFlags)
        QVERIFY(!flags.testFlag(QEventLoop::ExcludeUserInputEvents));
    // On screen for the whole second, counted from the click.
    QCOMPARE(clockAtChapter - startMs, qint64(1000));
    QVERIFY(noticeGoneAtChapter);
    QVERIFY(buttonsBackAtChapter);
    QCOMPARE(test::ContentsWindowAccess::currentChapter(*shell.contents), 3);
}

void ChapterRunnerTest::queuedClickStartsNoSecondRunner_data()
{
    QTest::addColumn<QString>("chapterButton"); // the contents button that starts the runner
    QTest::addColumn<Action>("leaveBy");        // how the first chapter is left
    QTest::addColumn<QString>("queuedOn");      // the contents control the held-back click lands on
    QTest::addColumn<bool>("doubleClick");      // that click is the second of a double-click on the leaving button
    QTest::addColumn<QList<int>>("chapters");   // the chapters that open, in order
    QTest::addColumn<bool>("farewell");

    using A = Action;
    // Next Chapter partly covers Start, both windows being centred and the same size.
    QTest::newRow("second click of a double-click on Next Chapter lands on Start")
        << "SBtn08" << A::NextChapterButton << "BtnStart" << true << QList<int> { 8, 9 } << false;
    QTest::newRow("chapter button clicked while Next Chapter closes the chapter")
        << "SBtn03" << A::NextChapterButton << "SBtn05" << false << QList<int> { 3, 4 } << false;
    QTest::newRow("Start clicked while Contents closes the chapter")
        << "SBtn05" << A::ContentsButton << "BtnStart" << false << QList<int> { 5 } << false;
    QTest::newRow("contents Quit clicked while Next Chapter closes the chapter")
        << "SBtn03" << A::NextChapterButton << "BtnQuit" << false << QList<int> { 3, 4 } << false;
    QTest::newRow("contents Quit clicked while Contents closes the chapter")
        << "SBtn05" << A::ContentsButton << "BtnQuit" << false << QList<int> { 5 } << false;
    QTest::newRow("chapter button clicked while Quit closes the chapter")
        << "SBtn04" << A::QuitButton << "SBtn02" << false << QList<int> { 4 } << true;
}

void ChapterRunnerTest::queuedClickStartsNoSecondRunner()
{
    QFETCH(QString, chapterButton);
    QFETCH(Action, leaveBy);
    QFETCH(QString, queuedOn);
    QFETCH(bool, doubleClick);
    QFETCH(QList<int>, chapters);
    QFETCH(bool, farewell);

    Shell shell;

    QVERIFY(shell.exposed());
    ModalAnswerer answerer;
    QList<int> visits;
    const auto visit = [&](QWidget* window) { visits << chapterNumberOf(window); };
    int farewells = 0;
    const auto leaveByContents = [&](QWidget* window) {
        // A farewell window here came from inside the runner: counted, and closed so the test ends.
        if (qobject_cast<FarewellWindow*>(window)) {
            ++farewells;
            window->close();
            return;
        }
        visit(window);
        act(window, Action::ContentsButton);
    };

    QString queuedTarget;
    answerer.expect([&](QWidget* window) {
        visit(window);
        if (leaveBy == Action::NextChapterButton)
            pageToTheEnd(window);
        QWidget* leave = child(window, buttonThatGives(leaveBy));
        const QRect wanted = globalRect(shell.contents->findChild<QWidget*>(queuedOn));
        const QPoint at = doubleClick ? (globalRect(leave) & wanted).center() : wanted.center();
        // Held back while the chapter is modal, this click reaches the contents window only
        // after the chapter has closed.
        QWidget* target = queueClick(shell.contents, at);
        queuedTarget = target ? target->objectName() : QString();
        QTest::mouseClick(leave, Qt::LeftButton, {}, doubleClick ? leave->mapFromGlobal(at) : QPoint());
    });
    for (qsizetype i = 1; i < chapters.size(); ++i)
        answerer.expect(leaveByContents);
    if (farewell) {
        answerer.expect([&](QWidget* window) {
            if (qobject_cast<FarewellWindow*>(window))
                ++farewells;
            else
                visit(window);
            window->close();
        });
    }

    QTest::mouseClick(shell.contents->findChild<QWidget*>(chapterButton), Qt::LeftButton);

    QCOMPARE(queuedTarget, queuedOn);
    QCOMPARE(visits, chapters);
    QVERIFY2(answerer.unexpected.isEmpty(), qPrintable(answerer.unexpected.join(u',')));
    QVERIFY(answerer.allAnswered());
    QCOMPARE(test::ContentsWindowAccess::currentChapter(*shell.contents), chapters.last());
    QCOMPARE(farewells, farewell ? 1 : 0);
    QCOMPARE(!shell.contents->isVisible(), farewell);
    QVERIFY(liveWindowsOf("quenlow::ChapterWindow").isEmpty());
    if (farewell)
        return;

    // Back on the contents window, its buttons act again.
    QVERIFY(shell.button("BtnQuit")->isEnabled());
    QVERIFY(shell.button("BtnStart")->isEnabled());
    answerer.expect(leaveByContents);
    QTest::mouseClick(shell.button("SBtn02"), Qt::LeftButton);
    QVERIFY(answerer.allAnswered());
    QCOMPARE(visits.last(), 2);
    QCOMPARE(test::ContentsWindowAccess::currentChapter(*shell.contents), 2);
}

void ChapterRunnerTest::activationBetweenPressAndReleaseKeepsTheClick_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opens"); // the caption of the modal window the click brings

    QTest::newRow("Start opens chapter 1") << "BtnStart" << "Quenlow - Chapter 1";
    QTest::newRow("Quit opens the farewell window") << "BtnQuit" << "Thank You!";
}

void ChapterRunnerTest::activationBetweenPressAndReleaseKeepsTheClick()
{
    QFETCH(QString, button);
    QFETCH(QString, opens);

    Shell shell;

    QVERIFY(shell.exposed());
    ModalAnswerer answerer;
    QString opened;
    answerer.expect([&](QWidget* window) {
        opened = window->windowTitle();
        if (qobject_cast<FarewellWindow*>(window))
            window->close();
        else
            act(window, Action::ContentsButton);
    });

    // On X11 without a window manager the contents window, left inactive when a chapter or the
    // update notice closed, is activated by the click itself: its activation check runs after
    // the press has given the button the focus and before the release.
    auto* target = shell.contents->findChild<QPushButton*>(button);
    QTest::mousePress(target, Qt::LeftButton);
    QCOMPARE(shell.contents->focusWidget(), target);
    test::ContentsWindowAccess::runActivationCheck(*shell.contents);
    QTest::mouseRelease(target, Qt::LeftButton);

    QVERIFY2(answerer.unexpected.isEmpty(), qPrintable(answerer.unexpected.join(u',')));
    QVERIFY(answerer.allAnswered());
    QCOMPARE(opened, opens);
}

QTEST_MAIN(ChapterRunnerTest)
#include "tst_chapterrunner.moc"
