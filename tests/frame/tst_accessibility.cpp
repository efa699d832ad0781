// The program as a keyboard user and a screen reader meet it: every window and page names its
// reachable controls and describes its pictures; the drawn controls answer the keyboard; a
// calculator announces its results once; and the tutorial can be taken with keys alone, through
// the real contents window and chapter runner.

#include "lessons/Chapters.h"
#include "shell/ContentsWindow.h"
#include "support/ModalAnswerer.h"
#include "shell/StartUp.h"
#include "support/AccessibilityChecks.h"
#include "support/ChapterFixture.h"
#include "support/FakePlatform.h"
#include "toolkit/BoundedSpin.h"
#include "toolkit/Gauge.h"
#include "toolkit/HoverBar.h"
#include "toolkit/HoverRegion.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"
#include "toolkit/PictureButton.h"
#include "toolkit/SpinButton.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace quenlow;
using test::accessibleText;

namespace {

// Object names of the six result boxes on chapter 2's calculator page. Their order matches the
// caption and result lists the tests compare against.
const char* const ResultBoxes[] = { "EditStdYr", "EditStdMo", "EditStdPayments", "EditStdInterest", "EditStdMoney",
    "EditStdAverage" };

// Where a key pressed in `window` goes: its focus widget, or the window itself.
QWidget* keyTarget(QWidget* window)
{
    // A window with nothing focused receives the key itself, so Tab can still start its focus
    // chain.
    return window->focusWidget() ? window->focusWidget() : window;
}

// Presses Tab until `target` has the focus; false when it is never reached.
bool tabTo(QWidget* window, QWidget* target)
{
    // The 80-press cap stops the loop when the target is not in the tab chain, which would
    // otherwise cycle forever. The comparison after the loop counts a hit on the last press.
    for (int presses = 0; presses < 80 && window->focusWidget() != target; ++presses)
        QTest::keyClick(keyTarget(window), Qt::Key_Tab);
    return window->focusWidget() == target;
}

// Sends `key` `times` times, each press to whatever has the focus at that moment, so focus moves
// caused by earlier presses are followed.
void press(QWidget* window, Qt::Key key, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(keyTarget(window), key);
}

// Types the whole text into the current focus widget.
void type(QWidget* window, const QString& text)
{
    QTest::keyClicks(keyTarget(window), text);
}

// Looks up a descendant by object name, searching recursively, and returns null when none has that
// name.
template<typename W = QWidget>
W* child(QWidget* window, const char* name)
{
    return window->findChild<W*>(QString::fromLatin1(name));
}

} // namespace

// A QtTest data-driven test: each _data slot fills rows, and the matching slot runs once per row.
class AccessibilityTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPageNamedAndDescribed_data();
    void everyPageNamedAndDescribed();
    void contentsWindowNamesItsChapters();
    void picturesDescribeTheirFigures();
    void pictureButtonTakesEnterOutsideDialogs();
    void spinButtonStepsWithArrowKeys();
    void focusedRegionShowsWhatHoverShows();
    void mouseLayersStayOutOfTheTree_data();
    void mouseLayersStayOutOfTheTree();
    void chapterWindowReadByItsTitle_data();
    void chapterWindowReadByItsTitle();
    void gaugeReadsAsProgress();
    void calculatorAnnouncesResultsOnce();
    void keyboardOnlyWalk();

private:
    // The fake it holds counts beeps and supplies the clock that the spin-button and keyboard-walk
    // tests read.
    FakePlatformGuard guard_;
};

void AccessibilityTest::everyPageNamedAndDescribed_data()
{
    QTest::addColumn<int>("chapter");
    for (int chapter = 1; chapter <= 9; ++chapter)
        QTest::addRow("chapter %d", chapter) << chapter;
}

// Visits every page of the chapter and checks the whole window on each. A failure names the page
// and joins its problems with "; ".
void AccessibilityTest::everyPageNamedAndDescribed()
{
    QFETCH(int, chapter);
    const test::ChapterFixture opened(chapter);
    for (int page = 1; page <= opened.window->pageCount(); ++page) {
        QVERIFY(opened.goTo(page));
        const QStringList problems = test::accessibilityProblems(opened.window.get());
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("page %1: %2").arg(page).arg(problems.join("; "))));
    }
}

void AccessibilityTest::contentsWindowNamesItsChapters()
{
    ContentsWindow contents;
    contents.show();
    const QStringList problems = test::accessibilityProblems(&contents);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    // The number in an object name is not the chapter number: SBtn10 is read as Chapter 9.
    QCOMPARE(accessibleText(child(&contents, "SBtn03"), QAccessible::Name),
        QStringLiteral("Chapter 3, Minimum Payments vs Constant Payments"));
    QCOMPARE(accessibleText(child(&contents, "SBtn10"), QAccessible::Name),
        QStringLiteral("Chapter 9, A Computer Based Rapid Debt Program"));
    QCOMPARE(accessibleText(child(&contents, "BtnStart"), QAccessible::Name), QStringLiteral("Start"));
    // Tab passes the website strip by, but activation puts the focus there: it is announced.
    QCOMPARE(accessibleText(child(&contents, "Panel2"), QAccessible::Name),
        QStringLiteral("Visit our website at www.quenlow.example"));
    // Tab reaches the chapters in reading order, but a click leaves the focus where it was.
    QVERIFY(test::reachableByTab(child(&contents, "SBtn01")));
    // The ClickFocus bit must be clear, so clicking a chapter button leaves the focus where it
    // was.
    QCOMPARE(child(&contents, "SBtn01")->focusPolicy() & Qt::ClickFocus, 0);
}

void AccessibilityTest::picturesDescribeTheirFigures()
{
    // The chapter window is created but not shown; the descriptions are read from its widgets as
    // built.
    std::unique_ptr<ChapterWindow> chapter1 = createChapterWindow(1);
    const QString card = accessibleText(child(chapter1.get(), "creditCardPicture"), QAccessible::Description);
    for (const char* figure : { "APR 17.9%", "Balance $2100", "Payment $53" })
        QVERIFY2(card.contains(QLatin1String(figure)), qPrintable(card));
    const QString graph = accessibleText(child(chapter1.get(), "payoffLengthGraph"), QAccessible::Description);
    for (const char* words : { "LENGTH OF PAYOFF", "CREDIT CARD: 15 Yrs 3 Mos (183 months)", "LOAN: 5 Yrs 1 Mo (61 months)" })
        QVERIFY2(graph.contains(QLatin1String(words)), qPrintable(graph));
    // The graph must report the Graphic role, so a screen reader treats it as a picture with a
    // description.
    QCOMPARE(test::accessibleRole(child(chapter1.get(), "payoffLengthGraph")), QAccessible::Graphic);

    // Stage 2's pie: cards 1 and 2 merged into slice 2 (3 + 3 sixteenths), the rest as they were.
    std::unique_ptr<ChapterWindow> chapter8 = createChapterWindow(8);
    QWidget* pie = child(chapter8.get(), "PieImage2");
    QVERIFY(pie);
    // The description sits on the first descendant widget of the pie holder, not on the holder
    // itself.
    QWidget* picture = pie->findChild<QWidget*>();
    QCOMPARE(accessibleText(picture, QAccessible::Description),
        QStringLiteral("Pie of the month's money at stage 2: slice 2, 6 of 16 parts; slice 3, 2 of 16 parts; "
                       "slice 4, 5 of 16 parts; slice 5, 3 of 16 parts."));
}

void AccessibilityTest::pictureButtonTakesEnterOutsideDialogs()
{
    QWidget window;
    // PictureButton must be a QPushButton, since the spy listens on QPushButton::clicked.
    auto* button = new PictureButton(QStringLiteral("Start"), Qt::darkBlue, &window);
    window.show();
    QSignalSpy clicks(button, &QPushButton::clicked);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(button, Qt::Key_Space);
    // Outside a dialog a plain QPushButton is not auto-default and ignores Return and Enter. A
    // count of 3 therefore means PictureButton handles both keys itself, as well as Space.
    QCOMPARE(clicks.count(), 3);
    QCOMPARE(accessibleText(button, QAccessible::Name), QStringLiteral("Start"));
}

void AccessibilityTest::spinButtonStepsWithArrowKeys()
{
    QWidget window;
    auto* spin = new SpinButton(&window);
    spin->setGeometry(0, 0, 20, 22);
    // The BoundedSpin drives the spin button within the range 1 to 3; two Up presses from its
    // start reach the top.
    auto* guess = new BoundedSpin(spin, 1, 3);
    window.show();
    spin->setFocus(Qt::TabFocusReason);
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(guess->value(), 3);
    QCOMPARE(accessibleText(spin, QAccessible::Value), QStringLiteral("3"));
    QTest::keyClick(spin, Qt::Key_Up); // past the top: a beep, nothing else
    QCOMPARE(guess->value(), 3);
    // Pressing past the top is reported through the fake platform's beep rather than by changing
    // the value.
    QCOMPARE(guard_.fake.beeps, 1);
    QTest::keyClick(spin, Qt::Key_Down);
    QCOMPARE(guess->value(), 2);
    QCOMPARE(test::accessibleRole(spin), QAccessible::SpinBox);
    // The accessible value interface must report the same current value and maximum as the
    // BoundedSpin.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(spin);
    QCOMPARE(face->valueInterface()->currentValue().toInt(), 2);
    QCOMPARE(face->valueInterface()->maximumValue().toInt(), 3);
}

void AccessibilityTest::focusedRegionShowsWhatHoverShows()
{
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* region = new HoverRegion(&window);
    region->setGeometry(10, 40, 60, 20);
    auto* plain = new HoverRegion(&window);
    plain->setGeometry(10, 70, 60, 20);
    // Only `region` is made reachable; `plain` stays a mouse-only layer and must not join the tab
    // chain.
    region->makeKeyboardReachable(QStringLiteral("Start month"));
    window.show();
    window.activateWindow();
    // QApplication::focusWidget answers only for the active window, so the focus checks below need
    // the window activated first.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy moves(region, &HoverRegion::mouseMoved);
    before->setFocus();
    // Tab from the line edit must land on the region, and taking the focus must emit exactly one
    // mouseMoved. A keyboard user then gets what hovering shows.
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), region);
    QCOMPARE(moves.count(), 1);
    // The point agrees with QRect::center for a 60 x 20 rect, whose right and bottom are 59 and
    // 19: 59 / 2 = 29 and 19 / 2 = 9.
    QCOMPARE(moves.first().first().toPoint(), QPoint(29, 9)); // the middle of 60 x 20
    QCOMPARE(accessibleText(region, QAccessible::Name), QStringLiteral("Start month"));
    QVERIFY(!test::reachableByTab(plain));
}

void AccessibilityTest::mouseLayersStayOutOfTheTree_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QStringList>("hiddenRegions");  // named mouse layers no key reaches
    QTest::addColumn<QStringList>("spokenRegions");  // regions the keyboard reaches, with their names
    QTest::addColumn<bool>("hasGraphBackgrounds");

    QTest::newRow("chapter 6: the graphs' backgrounds") << 6 << QStringList() << QStringList() << true;
    QTest::newRow("chapter 8: the charts' backgrounds and the pie page's reset areas")
        << 8 << QStringList { "PiePaintBox1", "PiePaintBox2", "PaintBox1", "PaintBox2" }
        << QStringList { "PieImage1=Stage 1", "PieImage3=Stage 3", "PieImage5=Stage 5" } << true;
    QTest::newRow("chapter 9: the ordering strip's band")
        << 9 << QStringList { "OrderStripBand" }
        << QStringList { "PaintBox1=Start month", "PaintBox3=Pledge Money button", "PaintBox8=Reduction note" } << false;
}

// Checks three things: the named mouse layers are absent from the accessibility tree, their
// siblings are still listed, and the keyboard-reachable regions are spoken by the right names.
void AccessibilityTest::mouseLayersStayOutOfTheTree()
{
    QFETCH(int, chapter);
    QFETCH(QStringList, hiddenRegions);
    QFETCH(QStringList, spokenRegions);
    QFETCH(bool, hasGraphBackgrounds);
    const std::unique_ptr<ChapterWindow> window = createChapterWindow(chapter);

    QStringList listed;
    for (const QString& name : hiddenRegions) {
        auto* region = window->findChild<HoverRegion*>(name);
        QVERIFY2(region, qPrintable(name));
        // Offenders are collected rather than failed at once, so the final comparison with an
        // empty list names all of them together.
        if (test::inAccessibilityTree(region))
            listed << name;
        // Its parent still lists what else it holds, mouse layers apart.
        QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(region->parentWidget());
        // The objects the parent's accessible interface lists as its children.
        QList<QObject*> shown;
        for (int i = 0; i < parent->childCount(); ++i)
            shown << parent->child(i)->object();
        // Every direct child that is neither a HoverRegion nor a HoverBackground must still be
        // listed. Hiding the mouse layers must not hide their siblings.
        for (QWidget* held : region->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!qobject_cast<HoverRegion*>(held) && !qobject_cast<HoverBackground*>(held))
                QVERIFY2(shown.contains(held), qPrintable(test::whoIs(held)));
    }
    const QList<HoverBackground*> backgrounds = window->findChildren<HoverBackground*>();
    // The row's flag also makes sure the background loop is not passing on an empty list; chapter
    // 9 is the row with no backgrounds.
    QCOMPARE(!backgrounds.isEmpty(), hasGraphBackgrounds);
    for (HoverBackground* background : backgrounds)
        if (test::inAccessibilityTree(background))
            listed << QStringLiteral("the background of %1").arg(background->parentWidget()->objectName());
    QCOMPARE(listed, QStringList());

    for (const QString& spoken : spokenRegions) {
        // Each entry is "object name=spoken name". section with only a start index keeps
        // everything after the first '=', so a spoken name containing '=' stays whole.
        const QString name = spoken.section(u'=', 0, 0);
        auto* region = window->findChild<HoverRegion*>(name);
        QVERIFY2(region && test::inAccessibilityTree(region), qPrintable(name));
        QCOMPARE(accessibleText(region, QAccessible::Name), spoken.section(u'=', 1));
    }
}

void AccessibilityTest::chapterWindowReadByItsTitle_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QString>("name");
    QTest::newRow("chapter 1") << 1 << "Chapter 1: Quenlow Introduction";
    QTest::newRow("chapter 2") << 2 << "Chapter 2: Terms and Definitions";
    QTest::newRow("chapter 3") << 3 << "Chapter 3: Minimum Payments vs Constant Payments";
    QTest::newRow("chapter 4") << 4 << "Chapter 4: Year to Date Totals";
    QTest::newRow("chapter 5") << 5 << "Chapter 5: New Charges & Skipped Payments";
    QTest::newRow("chapter 6") << 6 << "Chapter 6: The Effect of Multiple Credit Cards";
    QTest::newRow("chapter 7") << 7 << "Chapter 7: The Effect of Adding $5 to Each Payment";
    QTest::newRow("chapter 8") << 8 << "Chapter 8: Maximizing the Use of Your Money";
    QTest::newRow("chapter 9") << 9 << "Chapter 9: A Computer Based Rapid Debt Program";
}

void AccessibilityTest::chapterWindowReadByItsTitle()
{
    QFETCH(int, chapter);
    QFETCH(QString, name);
    const std::unique_ptr<ChapterWindow> window = createChapterWindow(chapter);
    // The accessible name carries the full title, while the window caption holds only the chapter
    // number.
    QCOMPARE(accessibleText(window.get(), QAccessible::Name), name);
    // The caption is the number alone, for the runner to prefix.
    QCOMPARE(window->windowTitle(), QStringLiteral("Chapter %1").arg(chapter));
}

void AccessibilityTest::gaugeReadsAsProgress()
{
    Gauge gauge;
    // Progress 45 must read as "45%" in the name and as 45 through the value interface.
    gauge.setProgress(45);
    QCOMPARE(test::accessibleRole(&gauge), QAccessible::ProgressBar);
    QCOMPARE(accessibleText(&gauge, QAccessible::Name), QStringLiteral("45%"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&gauge)->valueInterface()->currentValue().toInt(), 45);
}

void AccessibilityTest::calculatorAnnouncesResultsOnce()
{
    const test::ChapterFixture opened(2);
    // Goes to the last page, where chapter 2's calculator sits.
    QVERIFY(opened.goTo(opened.window->pageCount()));
    ChapterWindow* window = opened.window.get();
    // Fills the three inputs directly with setText; the keyboard walk below types the same figures
    // and expects the same results.
    for (const auto& [box, text] : { std::pair { "EditApr", "17.9" }, { "EditBal", "2100" }, { "EditPmt", "53" } })
        child<QLineEdit>(window, box)->setText(QString::fromLatin1(text));
    QCOMPARE(accessibleText(child(window, "EditStdInterest"), QAccessible::Name), QStringLiteral("Interest Paid"));

    // What a screen reader could read at each report of the run: the names of all six boxes.
    QList<QStringList> namesAtReports;
    // Each change of the payments box counts as one report of the run. At each report the names of
    // all six boxes are recorded, to check that no half-finished figure is exposed while the run
    // goes on.
    connect(child<QLineEdit>(window, "EditStdPayments"), &QLineEdit::textChanged, this, [&] {
        QStringList names;
        for (const char* box : ResultBoxes)
            names << accessibleText(child(window, box), QAccessible::Name);
        namesAtReports << names;
    });
    // The click runs the whole calculation before returning, since the recorded reports are read
    // straight after it.
    QTest::mouseClick(child(window, "BtnGoFigure"), Qt::LeftButton);

    // More than ten reports show the run updating as it goes, so the caption check covers many
    // intermediate moments and not just one.
    QVERIFY2(namesAtReports.size() > 10, "the run reports as it goes");
    const QStringList captions { "Payoff Time, years", "Payoff Time, months", "Total Payments", "Interest Paid",
        "Money Paid", "Average Payment" };
    // At every report each box is named by its caption alone, with no figure.
    for (const QStringList& names : namesAtReports)
        QCOMPARE(names, captions);
    // Only after the run does each name carry its figure, such as "Total Payments: 183", the same
    // 183 months as chapter 1's graph.
    QStringList final;
    for (const char* box : ResultBoxes)
        final << accessibleText(child(window, box), QAccessible::Name);
    QCOMPARE(final, (QStringList { "Payoff Time, years: 15", "Payoff Time, months: 3", "Total Payments: 183",
                        "Interest Paid: $2,487.89", "Money Paid: $4,587.89", "Average Payment: $25.07" }));

    // The next run starts from the captions again: a stale figure is never read as the new one.
    child<QLineEdit>(window, "EditPmt")->setText(QStringLiteral("100"));
    namesAtReports.clear();
    QTest::mouseClick(child(window, "BtnGoFigure"), Qt::LeftButton);
    QVERIFY(!namesAtReports.isEmpty());
    // The first report of the second run must already show the bare captions, so the names are
    // reset when a run starts.
    QCOMPARE(namesAtReports.first(), captions);
}

void AccessibilityTest::keyboardOnlyWalk()
{
    guard_.fake.now = QDateTime(QDate(1999, 6, 1), QTime(9, 0)); // before the update notice is due
    // Builds the real shell, so chapters open through the contents window and the chapter runner
    // rather than through a fixture.
    std::unique_ptr<ShellWindows> windows = createShellWindows();
    ContentsWindow* contents = windows->contents.get();
    contents->show();
    QVERIFY(QTest::qWaitForWindowExposed(contents));
    // Lets start-up events settle before any Tab press is sent.
    QCoreApplication::processEvents();

    // Each expectation gets the chapter window as it opens and drives it with keys. Each checks
    // its window's title, so the expectations must follow the order in which the chapters are
    // opened below: chapter 2, then chapter 1.
    ModalAnswerer answerer;
    QStringList results;
    answerer.expect([&results](QWidget* chapter) {
        QVERIFY2(chapter->windowTitle().endsWith(QStringLiteral("Chapter 2")), qPrintable(chapter->windowTitle()));
        // Enter is Next Page until the calculator, where the creditor box takes the keyboard.
        auto* calculate = child(chapter, "BtnGoFigure");
        // Return acts as Next Page; the cap of ten presses ends the loop if the calculator never
        // appears.
        for (int guard = 0; guard < 10 && !calculate->isVisible(); ++guard)
            press(chapter, Qt::Key_Return);
        // On reaching the calculator page the focus must already be in the creditor-name box, with
        // no click needed.
        QCOMPARE(chapter->focusWidget(), child(chapter, "EditName"));
        type(chapter, QStringLiteral("First Bank"));
        press(chapter, Qt::Key_Tab);
        // The tab order runs from name to APR, balance, payment and then the calculate button; the
        // figures match the calculator test, so the results must match too.
        type(chapter, QStringLiteral("17.9"));
        press(chapter, Qt::Key_Tab);
        type(chapter, QStringLiteral("2100"));
        press(chapter, Qt::Key_Tab);
        type(chapter, QStringLiteral("53"));
        press(chapter, Qt::Key_Tab);
        QCOMPARE(chapter->focusWidget(), calculate);
        // Return on the focused calculate button runs the calculation, and the six names are read
        // right after it.
        press(chapter, Qt::Key_Return);
        for (const char* box : ResultBoxes)
            results << accessibleText(child(chapter, box), QAccessible::Name);
        // Space on the contents button leaves the chapter, which lets control return to the
        // contents window for the next chapter.
        QVERIFY(tabTo(chapter, child(chapter, "BtnContents")));
        press(chapter, Qt::Key_Space);
    });
    QString answer;
    answerer.expect([&answer](QWidget* chapter) {
        QVERIFY2(chapter->windowTitle().endsWith(QStringLiteral("Chapter 1")), qPrintable(chapter->windowTitle()));
        auto* years = child(chapter, "SpinButton_Years");
        for (int guard = 0; guard < 10 && !years->isVisible(); ++guard)
            press(chapter, Qt::Key_Return);
        QVERIFY(tabTo(chapter, years));
        // The Up presses must set the years and months guess to the right answer, since the final
        // check wants the answer label to begin with "Right!!!".
        press(chapter, Qt::Key_Up, 14);
        QVERIFY(tabTo(chapter, child(chapter, "SpinButton_Months")));
        press(chapter, Qt::Key_Up, 2);
        QVERIFY(tabTo(chapter, child(chapter, "BtnCheckAnswer")));
        press(chapter, Qt::Key_Space);
        // The answer text is copied out here because the chapter window is left right after.
        answer = child<QLabel>(chapter, "Page02_Answer")->text();
        QVERIFY(tabTo(chapter, child(chapter, "BtnContents")));
        press(chapter, Qt::Key_Space);
    });

    // Opens chapter 2 first, which the first expectation requires.
    QVERIFY(tabTo(contents, child(contents, "SBtn02")));
    press(contents, Qt::Key_Return);
    // Lets the return from chapter 2 settle before tabbing through the contents window again.
    QCoreApplication::processEvents();
    QVERIFY(tabTo(contents, child(contents, "SBtn01")));
    press(contents, Qt::Key_Return);

    // unexpected names any window that no expectation took; allAnswered confirms that both
    // expectations ran.
    QVERIFY2(answerer.unexpected.isEmpty(), qPrintable(answerer.unexpected.join(u',')));
    QVERIFY(answerer.allAnswered());
    QCOMPARE(results, (QStringList { "Payoff Time, years: 15", "Payoff Time, months: 3", "Total Payments: 183",
                          "Interest Paid: $2,487.89", "Money Paid: $4,587.89", "Average Payment: $25.07" }));
    QVERIFY2(answer.startsWith(QStringLiteral("Right!!!")), qPrintable(answer));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
