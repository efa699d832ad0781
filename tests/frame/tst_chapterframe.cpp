// The chapter frame as a user meets it in each of the nine chapters: page counter, which paging
// buttons are there on which page, Enter and Esc, the page books each page shows, and the
// outcome every way out of a chapter gives.

#include "lessons/Chapters.h"
#include "support/ChapterFixture.h"
#include "support/FakePlatform.h"
#include "lessons/kit/ChapterWindow.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"
#include "toolkit/PictureButton.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

using namespace quenlow;

namespace {

QString counter(const ChapterWindow* window)
{
    // Builds the counter from the captions of the PageNumberPanel and TotalPages panels, so the
    // checks test the text the user sees rather than pageShown(). For example, captions "3" and
    // "8" give "Page 3 of 8".
    return QStringLiteral("Page %1 of %2")
        .arg(window->findChild<Panel*>("PageNumberPanel")->caption(), window->findChild<Panel*>("TotalPages")->caption());
}

// "P" Prev Chapter, "B" Page Back, "C" Next Chapter, "N" Next Page: the visible ones, in that order.
QString visibleButtons(const ChapterWindow* window)
{
    QString shown;
    // The array order fixes the letter order, so every expected string reads Prev Chapter, Page
    // Back, Next Chapter, Next Page. A button that findChild does not find counts as hidden, just
    // like one that is not visible.
    const std::pair<const char*, QChar> buttons[] = {
        { "BtnPrevChapt", 'P' }, { "BtnBack", 'B' }, { "BtnNextChapt", 'C' }, { "BtnNext", 'N' } };
    for (const auto& [name, letter] : buttons) {
        const auto* button = window->findChild<PictureButton*>(name);
        if (button && button->isVisible())
            shown += letter;
    }
    return shown;
}

} // namespace

// Each private slot is a test, and each _data slot supplies the rows for the test of the same name
// before it, so every data-driven test runs once per row.
class ChapterFrameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void paging_data();
    void paging();
    void invokingPastTheEndsChangesNothing_data();
    void invokingPastTheEndsChangesNothing();
    void enterPagesOnlyWhileNextPageIsShown();
    void pageBooksFollowThePage_data();
    void pageBooksFollowThePage();
    void everyWayOutGivesItsOutcome_data();
    void everyWayOutGivesItsOutcome();
    void escapeDoesNothing();
    void stripDoubleClickOpensTheWebsiteAndStays();
    void keyboardReachesTheStripAfterTheButtons();
    void frameLooksAsDesigned_data();
    void frameLooksAsDesigned();

private:
    // Constructed once with the test object, so every test shares the same fake. That is why the
    // two website tests set its executable and clear its openedFiles before opening a chapter.
    FakePlatformGuard guard_;
};

void ChapterFrameTest::paging_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("pages");
    // Visible buttons on page 1, page 2, page n-1, page n, and back on page n-1.
    QTest::addColumn<QStringList>("buttons");
    // The five strings follow the comment above: page 1, page 2, page n-1, page n, then page n-1
    // again after one step back. Chapter 1 starts with "N" because it has no Prev Chapter.
    QTest::newRow("chapter 1 has no Prev Chapter") << 1 << 5 << QStringList { "N", "BN", "BN", "BC", "BN" };
    QTest::newRow("chapter 2") << 2 << 8 << QStringList { "PN", "BN", "BN", "BC", "BN" };
    QTest::newRow("chapter 3") << 3 << 11 << QStringList { "PN", "BN", "BN", "BC", "BN" };
    QTest::newRow("chapter 4") << 4 << 10 << QStringList { "PN", "BN", "BN", "BC", "BN" };
    QTest::newRow("chapter 5") << 5 << 7 << QStringList { "PN", "BN", "BN", "BC", "BN" };
    QTest::newRow("chapter 6") << 6 << 8 << QStringList { "PN", "BN", "BN", "BC", "BN" };
    QTest::newRow("chapter 7") << 7 << 5 << QStringList { "PN", "BN", "BN", "BC", "BN" };
    QTest::newRow("chapter 8") << 8 << 9 << QStringList { "PN", "BN", "BN", "BC", "BN" };
    // Chapter 9 has three pages, so page 2 is also page n-1. In paging() the page == 2 branch
    // comes first, so buttons[1] is checked there and buttons[2] never is.
    QTest::newRow("chapter 9 has no Next Chapter, page 2 is also n-1") << 9 << 3 << QStringList { "PN", "BN", "BN", "B", "BN" };
}

void ChapterFrameTest::paging()
{
    QFETCH(int, chapter);
    QFETCH(int, pages);
    QFETCH(QStringList, buttons);
    const test::ChapterFixture opened(chapter);
    ChapterWindow* window = opened.window.get();

    QCOMPARE(window->windowTitle(), QStringLiteral("Chapter %1").arg(chapter));
    QCOMPARE(counter(window), QStringLiteral("Page 1 of %1").arg(pages));
    QCOMPARE(visibleButtons(window), buttons[0]);

    // Moves with clicks on the real button, not by calling nextPage(). Each step checks the
    // counter text and pageShown() together.
    for (int page = 2; page <= pages; ++page) {
        opened.click("BtnNext");
        QCOMPARE(counter(window), QStringLiteral("Page %1 of %2").arg(page).arg(pages));
        QCOMPARE(window->pageShown(), page);
        // The branch order matters. For chapter 1 (5 pages), page 2 uses buttons[1], page 3 falls
        // to the else, page 4 uses buttons[2] and page 5 uses buttons[3]. In a 3-page chapter,
        // page 2 matches the first branch before pages - 1.
        if (page == 2)
            QCOMPARE(visibleButtons(window), buttons[1]);
        else if (page == pages - 1)
            QCOMPARE(visibleButtons(window), buttons[2]);
        else if (page == pages)
            QCOMPARE(visibleButtons(window), buttons[3]);
        else
            QCOMPARE(visibleButtons(window), QStringLiteral("BN")); // the pages between keep page 2's state
    }
    // Stepping back from the last page checks buttons[4] separately, because a page reached
    // backward must show the same buttons as when it was reached forward.
    opened.click("BtnBack");
    QCOMPARE(counter(window), QStringLiteral("Page %1 of %2").arg(pages - 1).arg(pages));
    QCOMPARE(visibleButtons(window), buttons[4]);

    // Runs pages - 2 times from page n-1. With 5 pages, page takes 3, 2, 1, which means three Back
    // clicks from page 4 down to page 1.
    for (int page = pages - 2; page >= 1; --page)
        opened.click("BtnBack");
    QCOMPARE(counter(window), QStringLiteral("Page 1 of %1").arg(pages));
    QCOMPARE(visibleButtons(window), buttons[0]);
}

void ChapterFrameTest::invokingPastTheEndsChangesNothing_data()
{
    QTest::addColumn<int>("chapter");
    for (int chapter = 1; chapter <= 9; ++chapter)
        QTest::addRow("chapter %d", chapter) << chapter;
}

void ChapterFrameTest::invokingPastTheEndsChangesNothing()
{
    QFETCH(int, chapter);
    const test::ChapterFixture opened(chapter);
    ChapterWindow* window = opened.window.get();

    // Calls the slot directly, bypassing the hidden Back button, to prove that previousPage() on
    // page 1 leaves both the page and the counter alone.
    window->previousPage();
    QCOMPARE(window->pageShown(), 1);
    QCOMPARE(counter(window), QStringLiteral("Page 1 of %1").arg(window->pageCount()));

    while (window->pageShown() < window->pageCount())
        opened.click("BtnNext");
    // The buttons on the last page are captured before nextPage(), so the comparison afterwards
    // shows that the extra call did not change which buttons are visible.
    const QString buttonsOnLast = visibleButtons(window);
    window->nextPage();
    QCOMPARE(window->pageShown(), window->pageCount());
    // Both placeholders take the same argument. With 8 pages the expected text is "Page 8 of 8".
    QCOMPARE(counter(window), QStringLiteral("Page %1 of %1").arg(window->pageCount()));
    QCOMPARE(visibleButtons(window), buttonsOnLast);
}

void ChapterFrameTest::enterPagesOnlyWhileNextPageIsShown()
{
    const test::ChapterFixture opened(8);
    ChapterWindow* window = opened.window.get();
    // Activating the window gives it keyboard focus, and the next check requires that Next Page is
    // the widget holding the focus on page 1.
    QApplication::setActiveWindow(window);
    QCOMPARE(QApplication::focusWidget(), window->findChild<QWidget*>("BtnNext"));

    for (int page = 2; page <= window->pageCount(); ++page) {
        // Return goes to whatever widget holds the focus, falling back to the window. The loop
        // presses it once per page after the first, so it runs pageCount() - 1 times.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Return);
        QCOMPARE(window->pageShown(), page);
    }
    // On the last page Next Page is gone: Enter neither pages nor leaves the chapter.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Return);
    QCOMPARE(window->pageShown(), window->pageCount());
    QVERIFY(window->isVisible());
    // result() is still 0 here, which this test takes to mean that Enter on the last page chose no
    // way out.
    QCOMPARE(window->result(), 0);
}

void ChapterFrameTest::pageBooksFollowThePage_data()
{
    QTest::addColumn<int>("chapter");
    // For each page: the Notebook1 caption, and "book:caption" of the nested book it uses.
    QTest::addColumn<QStringList>("places");
    // Captions are compared exactly, including case, so entries such as "Page06" beside "page05"
    // must match the captions the books really carry.
    QTest::newRow("chapter 3") << 3
                               << QStringList { "Summary", "page00 Notebook2:page00", "page00 Notebook2:page01",
                                      "page00 Notebook2:page02", "page00 Notebook2:page03", "page00 Notebook2:page04",
                                      "page00 Notebook2:page05", "page00 Notebook2:Page06", "page00 Notebook2:page07",
                                      "page00 Notebook2:page08", "page00 Notebook2:page09" };
    QTest::newRow("chapter 4") << 4
                               << QStringList { "Summary", "page00 Notebook2:Page00", "page00 Notebook2:page01",
                                      "page00 Notebook2:page02", "page01 Notebook3:page00", "page01 Notebook3:page01",
                                      "page01 Notebook3:page02", "page01 Notebook3:page03", "page01 Notebook3:page04",
                                      "Page02" };
    QTest::newRow("chapter 5") << 5
                               << QStringList { "Overview", "Page00 Notebook2:Page00", "Page00 Notebook2:Page01",
                                      "Page00 Notebook2:page02", "Page00 Notebook2:page03", "page01", "page02" };
    QTest::newRow("chapter 6") << 6
                               << QStringList { "Overview", "page00", "Page01 Notebook2:page00", "Page01 Notebook2:page01",
                                      "Page01 Notebook2:page02", "page02 Notebook3:page00", "page02 Notebook3:page01",
                                      "page02 Notebook3:page02" };
    QTest::newRow("chapter 7") << 7
                               << QStringList { "Overview", "page00", "page01 Notebook2:Page01", "page01 Notebook2:Page02",
                                      "page002" };
    QTest::newRow("chapter 8") << 8
                               << QStringList { "Overview", "MaximizingYourMoney", "PieCharts Notebook3:page00",
                                      "WhatIsPledgeMoney", "DeterminingPledgeMoney", "CombiningTheTwo",
                                      "page01 Notebook2:page01", "page01 Notebook2:page02", "page01 Notebook2:page03" };
    QTest::newRow("chapter 9") << 9 << QStringList { "Overview", "page02", "page03" };
    QTest::newRow("chapter 1") << 1 << QStringList { "page00", "page01", "page02", "page03", "Page04" };
    QTest::newRow("chapter 2") << 2
                               << QStringList { "Summary", "page00", "page01", "page02", "page03", "page04", "page05",
                                      "Page06" };
}

void ChapterFrameTest::pageBooksFollowThePage()
{
    QFETCH(int, chapter);
    QFETCH(QStringList, places);
    const test::ChapterFixture opened(chapter);
    ChapterWindow* window = opened.window.get();
    // One entry per page keeps places.at(pageShown() - 1) in range inside where().
    QCOMPARE(window->pageCount(), places.size());

    // Builds text in the same form as the expected entry: Notebook1's active caption, plus "
    // book:caption" when the expected entry names a nested book. For chapter 4 page 5, "page01
    // Notebook3:page00" splits into "page01" and "Notebook3:page00", so Notebook3 is read. An
    // entry without a second part checks Notebook1 only.
    const auto where = [&] {
        QString text = window->notebook("Notebook1")->activePageCaption();
        const QStringList parts = places.at(window->pageShown() - 1).split(' ');
        if (parts.size() > 1) {
            // section(':', 0, 0) keeps the text before the first colon, which is the book's object
            // name, and toLatin1 turns it into the char string that notebook() takes.
            const QString book = parts[1].section(':', 0, 0);
            text += QStringLiteral(" %1:%2").arg(book, window->notebook(book.toLatin1().constData())->activePageCaption());
        }
        return text;
    };
    // Forward through every page, then backward: each page shows the same page-book pages
    // whichever way it was reached.
    for (int page = 1; page <= places.size(); ++page) {
        if (page > 1)
            opened.click("BtnNext");
        QCOMPARE(where(), places.at(page - 1));
    }
    // Walks back from page size-1 down to page 1, one Back click each, comparing against the same
    // entries as the forward pass.
    for (int page = places.size() - 1; page >= 1; --page) {
        opened.click("BtnBack");
        QCOMPARE(where(), places.at(page - 1));
    }
}

void ChapterFrameTest::everyWayOutGivesItsOutcome_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("outcome");
    QTest::newRow("Quit") << 4 << "BtnQuit" << int(ChapterOutcome::Quit);
    QTest::newRow("Table of Contents") << 5 << "BtnContents" << int(ChapterOutcome::Contents);
    QTest::newRow("Prev Chapter on page 1") << 2 << "BtnPrevChapt" << int(ChapterOutcome::PreviousChapter);
    QTest::newRow("Next Chapter on the last page") << 3 << "BtnNextChapt" << int(ChapterOutcome::NextChapter);
    QTest::newRow("caption-bar close") << 6 << "close" << int(ChapterOutcome::Quit);
}

void ChapterFrameTest::everyWayOutGivesItsOutcome()
{
    QFETCH(int, chapter);
    QFETCH(QString, way);
    QFETCH(int, outcome);
    // Built with createChapterWindow instead of the fixture because exec() is needed. exec()
    // blocks in its own event loop until the window finishes and returns the outcome.
    std::unique_ptr<ChapterWindow> dialog = createChapterWindow(chapter);
    ChapterWindow* window = dialog.get();
    // The zero-delay timer runs only once exec() is spinning its loop, so the clicks or close
    // reach a running dialog. Capturing by reference is sound because exec() returns inside this
    // scope.
    QTimer::singleShot(0, window, [&] {
        if (way == QLatin1String("close")) {
            window->close();
            return;
        }
        // Next Chapter shows only on the last page, so the lambda pages forward with Next Page
        // first. The Prev Chapter row relies on page 1, where that button is visible.
        if (way == QLatin1String("BtnNextChapt"))
            while (window->pageShown() < window->pageCount())
                QTest::mouseClick(window->findChild<PictureButton*>("BtnNext"), Qt::LeftButton);
        QTest::mouseClick(window->findChild<PictureButton*>(way), Qt::LeftButton);
    });
    QCOMPARE(dialog->exec(), outcome);
}

void ChapterFrameTest::escapeDoesNothing()
{
    const test::ChapterFixture opened(2);
    ChapterWindow* window = opened.window.get();
    opened.click("BtnNext");
    // Escape is sent to the window itself on page 2, and both visibility and page must be
    // unchanged afterwards.
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QCOMPARE(window->pageShown(), 2);
}

void ChapterFrameTest::stripDoubleClickOpensTheWebsiteAndStays()
{
    // The fake executable lives in this folder, and the file expected to open is the executable
    // path with ".htm" added: "<temp>/quenlow-frame-test/quenlow" gives
    // "<temp>/quenlow-frame-test/quenlow.htm".
    const QString folder = QDir::tempPath() + "/quenlow-frame-test";
    QDir().mkpath(folder);
    guard_.fake.executable = folder + "/quenlow";
    guard_.fake.openedFiles.clear();
    const test::ChapterFixture opened(4);
    ChapterWindow* window = opened.window.get();
    // Two Next clicks reach page 3 of chapter 4. The double-click on Label58 must open exactly one
    // file without leaving that page.
    opened.click("BtnNext");
    opened.click("BtnNext");
    QTest::mouseDClick(window->findChild<QWidget*>("Label58"), Qt::LeftButton);
    QCOMPARE(guard_.fake.openedFiles, QStringList { folder + "/quenlow.htm" });
    QVERIFY(window->isVisible());
    QCOMPARE(window->pageShown(), 3);
}

void ChapterFrameTest::keyboardReachesTheStripAfterTheButtons()
{
    const QString folder = QDir::tempPath() + "/quenlow-frame-test";
    QDir().mkpath(folder);
    guard_.fake.executable = folder + "/quenlow";
    guard_.fake.openedFiles.clear();
    const test::ChapterFixture opened(1);
    ChapterWindow* window = opened.window.get();
    // Panel20 is chapter 1's strip, as the frameLooksAsDesigned rows also give.
    QWidget* strip = window->findChild<QWidget*>("Panel20");
    QCOMPARE(strip->accessibleName(), QStringLiteral("Visit our website at www.quenlow.example"));
    QApplication::setActiveWindow(window);

    // Next Page has the focus on page 1; the strip is the next stop, and Enter opens the page.
    QCOMPARE(QApplication::focusWidget(), window->findChild<QWidget*>("BtnNext"));
    // One Tab from Next Page must land on the strip, so the strip follows that button directly in
    // the focus chain.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), strip);
    QTest::keyClick(strip, Qt::Key_Return);
    QCOMPARE(guard_.fake.openedFiles, QStringList { folder + "/quenlow.htm" });
    QVERIFY(window->isVisible());
    QCOMPARE(window->pageShown(), 1);
}

void ChapterFrameTest::frameLooksAsDesigned_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QString>("strip");
    QTest::addColumn<QPoint>("notebookAt");
    // Each row gives the window size, the object name of that chapter's website strip, and where
    // Notebook1 should sit in window coordinates.
    QTest::newRow("chapter 1") << 1 << QSize(632, 453) << "Panel20" << QPoint(22, 46);
    QTest::newRow("chapter 2 is two pixels shorter") << 2 << QSize(632, 451) << "Panel20" << QPoint(22, 46);
    QTest::newRow("chapter 3 is two pixels shorter") << 3 << QSize(632, 451) << "Panel20" << QPoint(22, 46);
    QTest::newRow("chapter 4") << 4 << QSize(632, 453) << "Panel7" << QPoint(22, 46);
    QTest::newRow("chapter 5") << 5 << QSize(632, 453) << "Panel98" << QPoint(22, 46);
    // Chapter 9's pages stand at the top of a white panel at (3, 2) on the page area.
    QTest::newRow("chapter 9") << 9 << QSize(632, 453) << "Panel98" << QPoint(21, 44);
}

void ChapterFrameTest::frameLooksAsDesigned()
{
    QFETCH(int, chapter);
    QFETCH(QSize, clientSize);
    QFETCH(QString, strip);
    QFETCH(QPoint, notebookAt);
    const test::ChapterFixture opened(chapter);
    ChapterWindow* window = opened.window.get();
    QCOMPARE(window->size(), clientSize);
    // Equal minimum and maximum sizes mean the window cannot be resized away from clientSize.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    auto* stripPanel = window->findChild<QWidget*>(strip);
    QVERIFY(stripPanel);
    // Every row expects the same strip geometry and tooltip, whichever panel name the chapter
    // uses.
    QCOMPARE(stripPanel->geometry(), QRect(11, 428, 266, 18));
    QCOMPARE(stripPanel->toolTip(), QStringLiteral(" Double-click to visit our website "));
    // The header, page area and buttons stand at their places on the outer panel, which starts
    // 5 pixels into the window; the website strip is on the window itself.
    const auto onWindow = [window](const char* name) {
        return window->findChild<QWidget*>(QString::fromLatin1(name))->mapTo(window, QPoint());
    };
    QCOMPARE(onWindow("BtnQuit"), QPoint(27, 389));
    QCOMPARE(onWindow("BtnContents"), QPoint(152, 390));
    QCOMPARE(onWindow("BtnNext"), QPoint(504, 389));
    QCOMPARE(onWindow("chapterWordPanel"), QPoint(21, 8));
    QCOMPARE(onWindow("TotalPages"), QPoint(575, 8));
    QCOMPARE(onWindow("pageArea"), QPoint(18, 42));
    QCOMPARE(onWindow("Notebook1"), notebookAt);
    // The chapter number panel must show the same number the fixture opened, for example "5" for
    // chapter 5.
    QCOMPARE(window->findChild<Panel*>("chapterNumberPanel")->caption(), QString::number(chapter));
}

// QTEST_MAIN supplies main(), creating the application and running every test slot. The moc
// include is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ChapterFrameTest)
#include "tst_chapterframe.moc"
