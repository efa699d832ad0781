// The way from the planner back to the lessons: a lesson page asked for through LessonLink opens
// at that page, through the contents window's runner (modal to the contents window only) or, with
// the planner alone, in a chapter window of its own that leaves the planner usable; and the
// lesson's own buttons do something sensible where there is no contents window.
//
// Expected pages come from the chapters' page tables: Chapter 8 is Overview, MaximizingYourMoney,
// PieCharts, WhatIsPledgeMoney, DeterminingPledgeMoney, CombiningTheTwo and three chart pages on
// "page01" (9 pages); Chapter 4 is Summary, three monthly pages on "page00", five yearly pages on
// "page01" and Page02 (10 pages); Chapter 1 has five pages, the last "Page04".

#include "shell/ContentsWindow.h"
#include "shell/LessonPages.h"
#include "shell/StartUp.h"
#include "lessons/kit/ChapterWindow.h"
#include "support/ContentsWindowAccess.h"
#include "support/FakePlatform.h"
#include "support/ModalAnswerer.h"
#include "support/NamedControls.h"
#include "toolkit/LessonLink.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"

#include <QPushButton>
#include <QtTest>

using namespace quenlow;

namespace {

// What a chapter window showed when the test looked.
struct Shown {
    int chapter = 0;
    int page = 0;
    QString counter;      // the page counter's caption
    QString outerCaption; // Notebook1's page
    Qt::WindowModality modality = Qt::NonModal;
    friend bool operator==(const Shown&, const Shown&) = default;
};

Shown shownBy(QWidget* window)
{
    auto* chapter = qobject_cast<ChapterWindow*>(window);
    if (!chapter)
        return {};
    return { chapter->info().number, chapter->pageShown(),
        test::namedChild<Panel>(*chapter, QStringLiteral("PageNumberPanel"))->caption(),
        chapter->notebook("Notebook1")->activePageCaption(), chapter->windowModality() };
}

QList<ChapterWindow*> visibleChapters()
{
    QList<ChapterWindow*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* chapter = qobject_cast<ChapterWindow*>(widget); chapter && chapter->isVisible())
            found << chapter;
    return found;
}

// A window beside the lessons, standing for the planner: it must keep taking clicks.
struct Beside {
    QPushButton window { QStringLiteral("Beside") };
    int clicks = 0;
    Beside()
    {
        QObject::connect(&window, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
    }
    // One click on it; true when it was answered.
    bool answers()
    {
        const int before = clicks;
        QTest::mouseClick(&window, Qt::LeftButton);
        return clicks == before + 1;
    }
};

} // namespace

Q_DECLARE_METATYPE(LessonPage)

class LessonPagesTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void throughTheRunner_data();
    void throughTheRunner();
    void whileTheRunnerShowsAChapter();
    void plannerAlone_data();
    void plannerAlone();
    void plannerAloneButtons_data();
    void plannerAloneButtons();

private:
    static void pageRows();
};

void LessonPagesTest::pageRows()
{
    QTest::addColumn<LessonPage>("asked");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("outerCaption");

    QTest::newRow("Chapter 8 page 3, the pie charts") << LessonPage { 8, 3 } << 3 << "PieCharts";
    QTest::newRow("Chapter 8 page 9, the last chart") << LessonPage { 8, 9 } << 9 << "page01";
    QTest::newRow("Chapter 4 page 6, in the yearly book") << LessonPage { 4, 6 } << 6 << "page01";
    QTest::newRow("a page past the end shows the last") << LessonPage { 1, 99 } << 5 << "Page04";
    QTest::newRow("page 0 shows the first") << LessonPage { 2, 0 } << 1 << "Summary";
}

void LessonPagesTest::throughTheRunner_data()
{
    pageRows();
}

void LessonPagesTest::throughTheRunner()
{
    QFETCH(LessonPage, asked);
    QFETCH(int, page);
    QFETCH(QString, outerCaption);

    FakePlatformGuard guard;
    guard.fake.now = QDateTime(QDate(1999, 6, 1), QTime(9, 0)); // before the update notice's day
    auto windows = createShellWindows();
    windows->contents->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows->contents.get()));
    LessonPages lessons;
    lessons.setContentsWindow(windows->contents.get());
    const ScopedLessonOpener opener([&](QWidget* from, LessonPage p) { lessons.open(from, p); });
    Beside beside;
    QVERIFY(QTest::qWaitForWindowExposed(&beside.window));

    ModalAnswerer answerer;
    Shown shown;
    bool besideAnswered = false;
    answerer.expect([&](QWidget* window) {
        shown = shownBy(window);
        besideAnswered = beside.answers();
        test::namedChild<QPushButton>(*window, QStringLiteral("BtnContents"))->click();
    });

    openLesson(&beside.window, asked);
    // Opened from the event loop, not inside the caller.
    QVERIFY(!answerer.allAnswered());
    QTRY_VERIFY(answerer.allAnswered());

    QVERIFY2(answerer.unexpected.isEmpty(), qPrintable(answerer.unexpected.join(u',')));
    const Shown expected { asked.chapter, page, QString::number(page), outerCaption, Qt::WindowModal };
    QCOMPARE(shown, expected);
    QVERIFY(besideAnswered);
    QVERIFY(windows->contents->isVisible());
    QCOMPARE(test::ContentsWindowAccess::currentChapter(*windows->contents), asked.chapter);
}

void LessonPagesTest::whileTheRunnerShowsAChapter()
{
    FakePlatformGuard guard;
    guard.fake.now = QDateTime(QDate(1999, 6, 1), QTime(9, 0));
    auto windows = createShellWindows();
    windows->contents->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows->contents.get()));
    LessonPages lessons;
    lessons.setContentsWindow(windows->contents.get());
    const ScopedLessonOpener opener([&](QWidget* from, LessonPage p) { lessons.open(from, p); });

    // Chapter 3 is open from its button; the planner asks for its page 2 (it turns there), then
    // for Chapter 8's page 3 (Chapter 3 makes way); Table of Contents ends the pass.
    ModalAnswerer answerer;
    QList<Shown> shown;
    answerer.expect([&](QWidget* window) {
        shown << shownBy(window);
        openLesson(nullptr, { 3, 2 });
        QTRY_COMPARE(shownBy(window).page, 2);
        shown << shownBy(window);
        openLesson(nullptr, { 8, 3 });
    });
    answerer.expect([&](QWidget* window) {
        shown << shownBy(window);
        test::namedChild<QPushButton>(*window, QStringLiteral("BtnContents"))->click();
    });
    QTest::mouseClick(test::namedChild<QPushButton>(*windows->contents, QStringLiteral("SBtn03")), Qt::LeftButton);

    QVERIFY(answerer.allAnswered());
    QVERIFY2(answerer.unexpected.isEmpty(), qPrintable(answerer.unexpected.join(u',')));
    const QList<Shown> expected {
        { 3, 1, QStringLiteral("1"), QStringLiteral("Summary"), Qt::WindowModal },
        { 3, 2, QStringLiteral("2"), QStringLiteral("page00"), Qt::WindowModal },
        { 8, 3, QStringLiteral("3"), QStringLiteral("PieCharts"), Qt::WindowModal },
    };
    QCOMPARE(shown, expected);
    QVERIFY(visibleChapters().isEmpty());
    QVERIFY(windows->contents->isVisible());
}

void LessonPagesTest::plannerAlone_data()
{
    pageRows();
}

void LessonPagesTest::plannerAlone()
{
    QFETCH(LessonPage, asked);
    QFETCH(int, page);
    QFETCH(QString, outerCaption);

    FakePlatformGuard guard;
    LessonPages lessons; // no contents window: `quenlow --planner`
    const ScopedLessonOpener opener([&](QWidget* from, LessonPage p) { lessons.open(from, p); });
    Beside beside;
    QVERIFY(QTest::qWaitForWindowExposed(&beside.window));

    openLesson(&beside.window, asked);

    const QList<ChapterWindow*> open = visibleChapters();
    QCOMPARE(open.size(), 1);
    const Shown expected { asked.chapter, page, QString::number(page), outerCaption, Qt::NonModal };
    QCOMPARE(shownBy(open.first()), expected);
    QCOMPARE(open.first()->windowTitle(), QStringLiteral("Quenlow - Chapter %1").arg(asked.chapter));
    QVERIFY(beside.answers());

    // Asked again for another page of the same chapter: the same window turns there.
    openLesson(&beside.window, { asked.chapter, 1 });
    QCOMPARE(visibleChapters(), open);
    QCOMPARE(open.first()->pageShown(), 1);
}

void LessonPagesTest::plannerAloneButtons_data()
{
    QTest::addColumn<LessonPage>("asked");
    QTest::addColumn<QString>("button"); // "close" for the caption bar's close box
    QTest::addColumn<int>("nextChapter"); // the chapter open afterwards, 0 for none

    QTest::newRow("Quit closes the lesson") << LessonPage { 8, 3 } << "BtnQuit" << 0;
    QTest::newRow("Table of Contents closes the lesson") << LessonPage { 8, 3 } << "BtnContents" << 0;
    QTest::newRow("the close box closes the lesson") << LessonPage { 8, 3 } << "close" << 0;
    QTest::newRow("Next Chapter on the last page opens the next chapter") << LessonPage { 8, 9 } << "BtnNextChapt" << 9;
    QTest::newRow("Prev Chapter on page 1 opens the chapter before") << LessonPage { 8, 1 } << "BtnPrevChapt" << 7;
}

void LessonPagesTest::plannerAloneButtons()
{
    QFETCH(LessonPage, asked);
    QFETCH(QString, button);
    QFETCH(int, nextChapter);

    FakePlatformGuard guard;
    LessonPages lessons;
    const ScopedLessonOpener opener([&](QWidget* from, LessonPage p) { lessons.open(from, p); });
    Beside beside;

    openLesson(&beside.window, asked);
    QPointer<ChapterWindow> first = lessons.lessonAlone();
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    if (button == QLatin1String("close"))
        first->close();
    else
        QTest::mouseClick(test::namedChild<QPushButton>(*first, button), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QTRY_VERIFY(!first);
    const QList<ChapterWindow*> open = visibleChapters();
    if (nextChapter == 0) {
        QVERIFY(open.isEmpty());
        QVERIFY(!lessons.lessonAlone());
    } else {
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->info().number, nextChapter);
        QCOMPARE(open.first()->pageShown(), 1);
        QCOMPARE(open.first()->windowModality(), Qt::NonModal);
    }
    QVERIFY(beside.window.isVisible());
    QVERIFY(beside.answers());
}

QTEST_MAIN(LessonPagesTest)
#include "tst_lessonpages.moc"
