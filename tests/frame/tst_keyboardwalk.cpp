// Enter presses the focused button on every window, walked with keys alone: Tab to a button,
// Enter (or the keypad's Enter), and the button acts. The walk covers the update notice, the
// contents window and its runner, every page of every chapter, the ways out of each chapter,
// both calculators with Stop and Details, the Details window and the farewell window. Enter
// typed where no button has the focus presses nothing: no button became a default one.

#include "details/DetailsWindow.h"
#include "lessons/Chapters.h"
#include "lessons/kit/ChapterOutcome.h"
#include "shell/ContentsWindow.h"
#include "shell/FarewellWindow.h"
#include "shell/StartUp.h"
#include "shell/UpdateNotice.h"
#include "support/ChapterFixture.h"
#include "support/FakePlatform.h"
#include "support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlow;

namespace {

// Where a key pressed in `window` goes: its focus widget, or the window itself.
QWidget* keyTarget(QWidget* window)
{
    return window->focusWidget() ? window->focusWidget() : window;
}

// Presses Tab until `target` has the focus; false when it is never reached.
bool tabTo(QWidget* window, QWidget* target)
{
    for (int presses = 0; presses < 200 && window->focusWidget() != target; ++presses)
        QTest::keyClick(keyTarget(window), Qt::Key_Tab);
    return window->focusWidget() == target;
}

enum class EnterKey { Main, Keypad };

void pressEnter(QWidget* window, EnterKey key = EnterKey::Main)
{
    if (key == EnterKey::Keypad)
        QTest::keyClick(keyTarget(window), Qt::Key_Enter, Qt::KeypadModifier);
    else
        QTest::keyClick(keyTarget(window), Qt::Key_Return);
}

// Tabs to `button` and presses Enter on it; the clicks it gave (one when Enter pressed it),
// or -1 when Tab never reached it.
int enterOn(QWidget* window, QAbstractButton* button, EnterKey key = EnterKey::Main)
{
    if (!tabTo(window, button))
        return -1;
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    pressEnter(window, key);
    return int(clicks.count());
}

QAbstractButton* button(QWidget* window, const char* name)
{
    return test::namedChild<QAbstractButton>(*window, QString::fromLatin1(name));
}

// The frame's own buttons: paging and the ways out, walked on their own.
bool isFrameButton(const QAbstractButton* button)
{
    static const QStringList frame { "BtnNext", "BtnBack", "BtnContents", "BtnQuit", "BtnPrevChapt", "BtnNextChapt" };
    return frame.contains(button->objectName());
}

// The buttons a keyboard user meets on the page shown now, in the window's Tab order.
QList<QAbstractButton*> pageButtons(QWidget* window)
{
    QList<QAbstractButton*> found;
    QWidget* widget = window;
    do {
        widget = widget->nextInFocusChain();
        auto* candidate = qobject_cast<QAbstractButton*>(widget);
        if (candidate && candidate->window() == window && candidate->isVisible() && candidate->isEnabled()
            && (candidate->focusPolicy() & Qt::TabFocus) && !isFrameButton(candidate))
            found << candidate;
    } while (widget != window);
    return found;
}

// Clicks given by any button of `window`, counted from now.
class AllClicks {
public:
    explicit AllClicks(QWidget* window)
    {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            QObject::connect(button, &QAbstractButton::clicked, &counter_, [this, button] { clicked << button->objectName(); });
    }
    QStringList clicked;

private:
    QObject counter_;
};

} // namespace

class KeyboardWalkTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        guard_ = std::make_unique<FakePlatformGuard>();
        // The website page is written next to the program.
        fake().executable = programFolder_.filePath(QStringLiteral("quenlow"));
    }
    void cleanup() { guard_.reset(); }

    void shellWindows();
    void everyPageButton_data();
    void everyPageButton();
    void waysOutOfAChapter_data();
    void waysOutOfAChapter();
    void calculatorAndDetails_data();
    void calculatorAndDetails();

private:
    FakePlatform& fake() { return guard_->fake; }
    std::unique_ptr<FakePlatformGuard> guard_;
    QTemporaryDir programFolder_;
};

void KeyboardWalkTest::shellWindows()
{
    fake().now = QDateTime(QDate(1999, 7, 1), QTime(9, 0)); // the update notice is due
    std::unique_ptr<ShellWindows> windows = createShellWindows();
    ContentsWindow* contents = windows->contents.get();

    ModalAnswerer answerer;
    QStringList seen;
    int noticeClicks = -1;
    answerer.expect([&](QWidget* notice) {
        seen << QString::fromLatin1(notice->metaObject()->className());
        noticeClicks = enterOn(notice, button(notice, "Button1"), EnterKey::Keypad);
    });
    QSignalSpy activations(contents, &ContentsWindow::activationHandled);
    contents->show();
    QVERIFY(QTest::qWaitForWindowExposed(contents));
    QTRY_VERIFY(activations.size() > 0);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(seen, QStringList { "quenlow::UpdateNotice" });
    QCOMPARE(noticeClicks, 1);
    QVERIFY(!windows->staleDate->isVisible());

    // Each chapter button opens its chapter, named by its title; Enter on Table of Contents
    // brings the contents window back.
    const char* const chapterButtons[] = { "SBtn01", "SBtn02", "SBtn03", "SBtn04", "SBtn05", "SBtn06", "SBtn07", "SBtn08",
        "SBtn10" };
    const char* const titles[] = { "Quenlow Introduction", "Terms and Definitions", "Minimum Payments vs Constant Payments",
        "Year to Date Totals", "New Charges & Skipped Payments", "The Effect of Multiple Credit Cards",
        "The Effect of Adding $5 to Each Payment", "Maximizing the Use of Your Money", "A Computer Based Rapid Debt Program" };
    for (int chapter = 1; chapter <= 9; ++chapter) {
        QString caption;
        QString name;
        int contentsClicks = -1;
        answerer.expect([&](QWidget* window) {
            caption = window->windowTitle();
            name = QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name);
            contentsClicks = enterOn(window, button(window, "BtnContents"));
        });
        QCOMPARE(enterOn(contents, button(contents, chapterButtons[chapter - 1]), EnterKey(chapter % 2)), 1);
        QCoreApplication::sendPostedEvents();
        QVERIFY2(answerer.allAnswered(), chapterButtons[chapter - 1]);
        QCOMPARE(caption, QStringLiteral("Quenlow - Chapter %1").arg(chapter));
        QCOMPARE(name, QStringLiteral("Chapter %1: %2").arg(chapter).arg(QString::fromLatin1(titles[chapter - 1])));
        QCOMPARE(contentsClicks, 1);
    }

    // Start resumes at the chapter last left.
    QString startedAt;
    answerer.expect([&](QWidget* window) {
        startedAt = window->windowTitle();
        QCOMPARE(enterOn(window, button(window, "BtnContents"), EnterKey::Keypad), 1);
    });
    QCOMPARE(enterOn(contents, button(contents, "BtnStart")), 1);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(startedAt, QStringLiteral("Quenlow - Chapter 9"));

    QCOMPARE(enterOn(contents, button(contents, "Button1"), EnterKey::Keypad), 1);
    QCOMPARE(fake().openedFiles.size(), 1);

    // Quit: the farewell window, its website button, then Close ends it.
    int websiteClicks = -1;
    int closeClicks = -1;
    int openedFromFarewell = -1;
    answerer.expect([&](QWidget* farewell) {
        seen << QString::fromLatin1(farewell->metaObject()->className());
        websiteClicks = enterOn(farewell, button(farewell, "Button2"));
        openedFromFarewell = int(fake().openedFiles.size());
        QVERIFY(farewell->isVisible());
        closeClicks = enterOn(farewell, button(farewell, "Button1"), EnterKey::Keypad);
    });
    QCOMPARE(enterOn(contents, button(contents, "BtnQuit")), 1);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(seen, (QStringList { "quenlow::UpdateNotice", "quenlow::FarewellWindow" }));
    QCOMPARE(websiteClicks, 1);
    QCOMPARE(openedFromFarewell, 2);
    QCOMPARE(closeClicks, 1);
    QVERIFY(!windows->goodbye->isVisible());
    QVERIFY(!contents->isVisible());
    QVERIFY2(answerer.unexpected.isEmpty(), qPrintable(answerer.unexpected.join(u',')));
}

void KeyboardWalkTest::everyPageButton_data()
{
    QTest::addColumn<int>("chapter");
    for (int chapter = 1; chapter <= 9; ++chapter)
        QTest::addRow("chapter %d", chapter) << chapter;
}

void KeyboardWalkTest::everyPageButton()
{
    QFETCH(int, chapter);
    // A page button that opens a window of its own is answered by closing that window.
    ModalAnswerer answerer;
    const test::ChapterFixture opened(chapter);
    ChapterWindow* window = opened.window.get();
    QVERIFY(QTest::qWaitForWindowActive(window));
    int pressed = 0;
    for (int page = 1;; ++page) {
        QCOMPARE(window->pageShown(), page);
        for (QAbstractButton* onPage : pageButtons(window)) {
            if (!onPage->isVisible() || !onPage->isEnabled())
                continue; // an earlier button of the page took it away
            const QString which = QStringLiteral("%1 on page %2").arg(onPage->objectName()).arg(page);
            QVERIFY2(enterOn(window, onPage, EnterKey(pressed++ % 2)) == 1, qPrintable(which));
            QCoreApplication::sendPostedEvents();
            QVERIFY2(window->isVisible(), qPrintable(which));
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != window && top->isVisible())
                    top->close(); // a window it opened without waiting on it
            QApplication::setActiveWindow(window);
            if (window->pageShown() != page)
                break;
        }
        if (page > 1) {
            // Page Back and Next Page again.
            QCOMPARE(enterOn(window, button(window, "BtnBack"), EnterKey::Keypad), 1);
            QCOMPARE(window->pageShown(), page - 1);
            QCOMPARE(enterOn(window, button(window, "BtnNext")), 1);
            QCOMPARE(window->pageShown(), page);
        }
        if (page == window->pageCount())
            break;
        QCOMPARE(enterOn(window, button(window, "BtnNext")), 1);
    }
    QCOMPARE(window->pageShown(), window->pageCount());
}

void KeyboardWalkTest::waysOutOfAChapter_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("outcome");
    for (int chapter = 1; chapter <= 9; ++chapter) {
        QTest::addRow("chapter %d, Quit", chapter) << chapter << "BtnQuit" << int(ChapterOutcome::Quit);
        QTest::addRow("chapter %d, Table of Contents", chapter) << chapter << "BtnContents" << int(ChapterOutcome::Contents);
        if (chapter > 1)
            QTest::addRow("chapter %d, Prev Chapter", chapter) << chapter << "BtnPrevChapt" << int(ChapterOutcome::PreviousChapter);
        if (chapter < 9)
            QTest::addRow("chapter %d, Next Chapter", chapter) << chapter << "BtnNextChapt" << int(ChapterOutcome::NextChapter);
    }
}

void KeyboardWalkTest::waysOutOfAChapter()
{
    QFETCH(int, chapter);
    QFETCH(QString, way);
    QFETCH(int, outcome);
    const test::ChapterFixture opened(chapter);
    ChapterWindow* window = opened.window.get();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Prev Chapter shows on the first page, Next Chapter on the last.
    if (way == QLatin1String("BtnNextChapt"))
        QVERIFY(opened.goTo(window->pageCount()));
    QCOMPARE(enterOn(window, opened.find<QAbstractButton>(way), EnterKey(chapter % 2)), 1);
    QVERIFY(!window->isVisible());
    QCOMPARE(window->result(), outcome);
}

void KeyboardWalkTest::calculatorAndDetails_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QString>("calculate");
    QTest::addRow("chapter 2") << 2 << "BtnGoFigure";
    QTest::addRow("chapter 7") << 7 << "BtnCalculate";
}

void KeyboardWalkTest::calculatorAndDetails()
{
    QFETCH(int, chapter);
    QFETCH(QString, calculate);
    ModalAnswerer answerer;
    const test::ChapterFixture opened(chapter);
    ChapterWindow* window = opened.window.get();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(opened.goTo(window->pageCount()));
    AllClicks clicks(window);

    // The lesson card typed in, box by box; Enter in a box presses no button.
    for (const auto& [box, text] : { std::pair { "EditApr", "17.9" }, { "EditBal", "2100" }, { "EditPmt", "53" } }) {
        QVERIFY2(tabTo(window, opened.find(QString::fromLatin1(box))), box);
        QTest::keyClicks(keyTarget(window), QString::fromLatin1(text));
        pressEnter(window);
    }
    QCOMPARE(clicks.clicked, QStringList());
    QVERIFY(!opened.find(QStringLiteral("BtnDetails"))->isVisible());

    // Stop, pressed with Enter while the run goes: the run ends early and says so.
    int stopClicks = -1;
    QMetaObject::invokeMethod(
        window, [&] { stopClicks = enterOn(window, opened.find<QAbstractButton>(QStringLiteral("BtnStop"))); },
        Qt::QueuedConnection);
    QCOMPARE(enterOn(window, opened.find<QAbstractButton>(calculate)), 1);
    QCOMPARE(stopClicks, 1);
    QVERIFY(opened.find(QStringLiteral("LblAbort"))->isVisible());

    // A whole run: the Details button comes with it.
    QCOMPARE(enterOn(window, opened.find<QAbstractButton>(calculate), EnterKey::Keypad), 1);
    QVERIFY(!opened.find(QStringLiteral("LblAbort"))->isVisible());
    auto* detailsButton = opened.find<QAbstractButton>(QStringLiteral("BtnDetails"));
    QVERIFY(detailsButton->isVisible());
    QCOMPARE(enterOn(window, detailsButton), 1);
    QPointer<DetailsWindow> details = window->findChild<DetailsWindow*>();
    QVERIFY(details);
    QVERIFY(QTest::qWaitForWindowActive(details));

    // Enter on the schedule presses nothing; each button answers Enter.
    AllClicks detailsClicks(details);
    QVERIFY(tabTo(details, details->findChild<QTableView*>(QStringLiteral("ScheduleTable"))));
    pressEnter(details);
    QCOMPARE(detailsClicks.clicked, QStringList());
    QVERIFY(details->isVisible());

    QCOMPARE(enterOn(details, button(details, "BtnSaveCsv")), 1);
    QCOMPARE(fake().saveFileQuestions.size(), 1);
    QString preview;
    answerer.expect([&preview](QWidget* shown) {
        preview = QString::fromLatin1(shown->metaObject()->className());
        shown->close();
    });
    QCOMPARE(enterOn(details, button(details, "BtnPrint"), EnterKey::Keypad), 1);
    QCOMPARE(preview, QStringLiteral("QPrintPreviewDialog"));
    QCOMPARE(enterOn(details, button(details, "BtnClose")), 1);
    QTRY_VERIFY(!details);
    QVERIFY(window->isVisible());
    QVERIFY2(answerer.unexpected.isEmpty(), qPrintable(answerer.unexpected.join(u',')));
}

QTEST_MAIN(KeyboardWalkTest)
#include "tst_keyboardwalk.moc"
