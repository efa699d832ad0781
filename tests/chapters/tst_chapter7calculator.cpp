// Chapter 7's extra-payment calculator driven through its real controls: typing, choosing from
// the two lists, clicking Calculate and Stop, and what the two result panels, their gauges and
// the money saved then show. Interruptions are made from inside the run's own event pump, the
// only place a user's click can reach a running calculation.

#include "lessons/Chapt07.h"
#include "lessons/Chapt07Calculator.h"
#include "support/CalculatorFixture.h"
#include "support/FakePlatform.h"
#include "support/LessonAccess.h"
#include "toolkit/PictureButton.h"

#include <QApplication>
#include <functional>
#include <memory>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace quenlow;

namespace {

// Chapter 7's window paged to its calculator (page 5).
struct Chapter7Page : test::CalculatorFixture<ExtraPaymentChapter> {
    // Each test builds its own page on the stack, so a window and its calculator live only for
    // that one test function and no figures carry over between tests.
    Chapter7Page() : CalculatorFixture(5, "BtnCalculate") { }
    // Reads the left panel in the order Years, Months, payments, interest, money paid; the
    // expected lists below, such as LessonCardWithout, must keep that same five-entry order.
    QStringList without() const { return texts({ "Years1", "Months1", "TotalPayments1", "InterestPaid1", "MoneyPaid1" }); }
    // Reads the right panel in the same order as without() plus MoneySaved2, so it is compared
    // against six-entry lists such as EmptyWith and LessonCardWithFive.
    QStringList with() const
    {
        return texts({ "Years2", "Months2", "TotalPayments2", "InterestPaid2", "MoneyPaid2", "MoneySaved2" });
    }
    // Dereferences the window's calculator with no null check; the tests only call it once the
    // page is built.
    ExtraPaymentCalculatorPage& calculator() const { return *window.calculator(); }

    // Runs `action` in the first event pump of the first pass (after its month 7), or of the
    // second pass: the only moments a user's input reaches a running calculation.
    void duringFirstPass(std::function<void()> action) { QTimer::singleShot(0, &window, std::move(action)); }
    // The second pass is recognised by the first text change of TotalPayments2, which the tests
    // take to be that pass writing its first month; the action then runs in the next event pump
    // after it.
    void duringSecondPass(std::function<void()> action)
    {
        // The connection handle is shared with the lambda so the lambda can cut its own
        // connection; a plain local would be gone by the time the signal fires.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(get<QLineEdit>("TotalPayments2"), &QLineEdit::textChanged, &window,
            [this, connection, action = std::move(action)] {
                // Disconnects before queuing, so later months of the second pass, which change the
                // same box again, never queue the action a second time.
                QObject::disconnect(*connection);
                // Queued with a zero timer rather than called here, so the action reaches the run
                // from its event pump and not from inside the textChanged emission.
                QTimer::singleShot(0, &window, action);
            });
    }
};

// What an emptied left panel reads: five blank boxes, one for each box that without() reads.
const QStringList EmptyWithout { "", "", "", "", "" };
// The right panel's six blank boxes, the money saved included.
const QStringList EmptyWith { "", "", "", "", "", "" };
// The lesson's card at 17.9% APR, $2,100 owed and $53 paid, treated as a credit card: 15 years 3
// months is 183 payments, and $2,100 + $2,487.89 interest gives $4,587.89 paid.
const QStringList LessonCardWithout { "15", "3", "183", "$2,487.89", "$4,587.89" };
// The same card with $5 more: 10 years 4 months is 124 payments, and $2,487.89 − $1,763.36 gives
// $724.53 saved.
const QStringList LessonCardWithFive { "10", "4", "124", "$1,763.36", "$3,863.36", "$724.53" };
// With $20 more: 5 years 5 months is 65 payments, and $2,487.89 − $971.10 gives $1,516.79 saved.
const QStringList LessonCardWithTwenty { "5", "5", "65", "$971.10", "$3,071.10", "$1,516.79" };
// The warning shown when 45 is entered as the APR, with the rate brought down to the 30% ceiling.
const QString TooHighApr45 = QStringLiteral(
    "The Annual Percentage Rate you entered of 45.00% is too high.\n\nThe Annual Percentage Rate will automatically be "
    "adjusted to 30.00%.\n");

} // namespace

// The tests click, type and choose through the real widgets, and read back only what the boxes,
// gauges, buttons and the fake platform show.
class Chapter7CalculatorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A fresh FakePlatformGuard is made before every test function, so the message boxes and
    // opened files that fake() records start empty in each test.
    void init() { guard_ = std::make_unique<FakePlatformGuard>(); }
    // Dropping the guard after each test ends that test's fake platform before the next init
    // creates a new one.
    void cleanup() { guard_.reset(); }

    void theControlsAsFirstShown();
    void showsBothPanelsAndTheMoneySaved_data();
    void showsBothPanelsAndTheMoneySaved();
    void zeroBalanceOnlyEmptiesThePanels();
    void zeroPaymentAtZeroPercentIsRaisedAndEmptiesThePanels();
    void anotherExtraAmountRerunsOnlyTheRightPanel();
    void editingABoxOrTheTreatLikeChoiceRerunsBoth_data();
    void editingABoxOrTheTreatLikeChoiceRerunsBoth();
    void writingTheSameTextIsNoChange();
    void emptiedBoxesLoseTheirFiguresForScreenReaders();
    void stopDuringTheFirstPassLeavesTheRightPanelEmpty();
    void closingTheWindowDuringARunEndsItCleanly();
    void listsAreReadWhenTheFocusLeavesThem();
    void aprAboveTheCeilingWarnsAndRunsAtThirty();
    void whatAUserDoesDuringARun_data();
    void whatAUserDoesDuringARun();

private:
    // Valid only between init and cleanup, while guard_ holds a guard.
    FakePlatform& fake() { return guard_->fake; }
    std::unique_ptr<FakePlatformGuard> guard_;
};

// Checks the starting state of the page before any input: focus, list contents, gauge colours, and
// the tab order.
void Chapter7CalculatorTest::theControlsAsFirstShown()
{
    Chapter7Page page;
    // Focus starts on EditName, and the tab walk below begins from there.
    QCOMPARE(QApplication::focusWidget(), page.get("EditName"));
    // Collects a list's item texts one by one, leading blanks included.
    auto items = [&](const char* list) {
        QStringList texts;
        for (int i = 0; i < page.get<QComboBox>(list)->count(); ++i)
            texts << page.get<QComboBox>(list)->itemText(i);
        return texts;
    };
    // The amounts are padded with leading blanks; listsAreReadWhenTheFocusLeavesThem checks that
    // the padding is not read as part of the amount.
    QCOMPARE(items("ExtraMoney"), (QStringList { "     5", "   10", "   15", "   20", "   25", "   50", "   75", " 100",
                                      " 250", " 500", "1000" }));
    QCOMPARE(items("TreatLike"), (QStringList { " Credit Card", " Loan" }));
    QCOMPARE(page.get<QComboBox>("ExtraMoney")->currentIndex(), 0);
    QCOMPARE(page.get<QComboBox>("TreatLike")->currentIndex(), 0);
    // Not editable, so the amount can only be one of these eleven items.
    QVERIFY(!page.get<QComboBox>("ExtraMoney")->isEditable());
    QCOMPARE(page.get<QComboBox>("ExtraMoney")->maxVisibleItems(), 4);
    // Stop and the abort label stay hidden until a run shows them.
    QVERIFY(!page.shown("BtnStop"));
    QVERIFY(!page.shown("LblAbort"));
    QCOMPARE(page.gauge("Gauge1"), 0);
    QCOMPARE(page.gauge("Gauge2"), 0);
    QCOMPARE(page.get<Gauge>("Gauge1")->barColor(), QColor(0x00, 0x00, 0x40));
    QCOMPARE(page.get<Gauge>("Gauge2")->textOnBarColor(), QColor(Qt::yellow));

    // Tab walks the four boxes and Calculate; the lists and the result boxes take no tab stop.
    const char* order[] = { "EditApr", "EditBal", "EditPmt", "BtnCalculate" };
    // Each Tab press is sent to whichever widget holds focus at that moment, so four presses
    // starting from EditName must land on the four names in order.
    for (const char* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

// Each row enters APR, balance and payment, picks an extra amount and a treat-like choice, and
// gives both panels as they read after a complete run.
void Chapter7CalculatorTest::showsBothPanelsAndTheMoneySaved_data()
{
    QTest::addColumn<QString>("apr");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("treatLike");
    QTest::addColumn<QStringList>("without"); // Yr, Mo, payments, interest, money paid
    QTest::addColumn<QStringList>("with");    // the same and the money saved

    // The lesson's card, with expectations shared with other tests through the constants above.
    QTest::newRow("the lesson's card as a credit card") << "17.9" << "2100" << "53" << "     5" << " Credit Card"
        << LessonCardWithout << LessonCardWithFive;
    // As a loan, the card takes 61 payments (5 years 1 month) and, with $5 more, 53 payments (4
    // years 5 months); $1,100.63 − $942.66 gives $157.97 saved.
    QTest::newRow("the lesson's card as a loan") << "17.9" << "2100" << "53" << "     5" << " Loan"
        << QStringList { "5", "1", "61", "$1,100.63", "$3,200.63" }
        << QStringList { "4", "5", "53", "$942.66", "$3,042.66", "$157.97" };
    // With $1,000 more the card is paid off in 3 payments; $2,487.89 − $48.43 gives $2,439.46
    // saved.
    QTest::newRow("an extra 1000 pays the card in three months") << "17.9" << "2100" << "53" << "1000" << " Credit Card"
        << LessonCardWithout << QStringList { "0", "3", "3", "$48.43", "$2,148.43", "$2,439.46" };
    // 1000 / 305 needs four payments as well: nothing saved at 0%.
    QTest::newRow("0% as a loan") << "0" << "1000" << "300" << "     5" << " Loan"
        << QStringList { "0", "4", "4", "$0.00", "$1,000.00" }
        << QStringList { "0", "4", "4", "$0.00", "$1,000.00", "$0.00" };
    // 300, 210, 147, 103, 72, 50, 35, 25, 17, 15, 15, 11 without; 305, 213, 150, 105, 73, 51,
    // 36, 25, 20, 20, 2 with $5 more.
    QTest::newRow("0% as a credit card, down to the $15 floor") << "0" << "1000" << "300" << "     5" << " Credit Card"
        << QStringList { "1", "0", "12", "$0.00", "$1,000.00" }
        << QStringList { "0", "11", "11", "$0.00", "$1,000.00", "$0.00" };
}

// Fills in a row's inputs, clicks Calculate once, and checks both panels and the state the run
// leaves behind.
void Chapter7CalculatorTest::showsBothPanelsAndTheMoneySaved()
{
    QFETCH(QString, apr);
    QFETCH(QString, balance);
    QFETCH(QString, payment);
    QFETCH(QString, extra);
    QFETCH(QString, treatLike);
    QFETCH(QStringList, without);
    QFETCH(QStringList, with);
    Chapter7Page page;
    page.enter(apr, balance, payment);
    page.choose("ExtraMoney", extra);
    page.choose("TreatLike", treatLike);
    // The spy is attached before the click so it counts every run that the click starts.
    QSignalSpy started(page.window.calculator(), &PayoffCalculator::runStarted);
    page.calculate();

    QCOMPARE(page.without(), without);
    QCOMPARE(page.with(), with);
    // Both gauges reach 100 when both passes complete.
    QCOMPARE(page.gauge("Gauge1"), 100);
    QCOMPARE(page.gauge("Gauge2"), 100);
    // One locked run for both passes; at 0% the figures are worked out at once, with nothing
    // to stop and nothing locked.
    QCOMPARE(started.size(), apr == "0" ? 0 : 1);
    // After a finished run, Stop is hidden again and no abort notice is shown.
    QVERIFY(!page.shown("BtnStop"));
    QVERIFY(!page.shown("LblAbort"));
    QVERIFY(fake().messageBoxes.isEmpty());
    QVERIFY(page.get("BtnCalculate")->isEnabled());
    QVERIFY(page.get("BtnQuit")->isEnabled());
    // Neither panel is marked stale, so both agree with the inputs they were worked out from.
    QVERIFY(!test::LessonAccess::withoutExtraStale(page.calculator()));
    QVERIFY(!test::LessonAccess::withExtraStale(page.calculator()));
}

// A zero balance on a second click must start no run and must clear the figures left by the first
// click.
void Chapter7CalculatorTest::zeroBalanceOnlyEmptiesThePanels()
{
    Chapter7Page page;
    page.enter("17.9", "2100", "53");
    page.calculate();
    // Set directly on the box rather than typed; the Calculate click that follows still reads the
    // new value.
    page.get<QLineEdit>("EditBal")->setText("0");
    QSignalSpy started(page.window.calculator(), &PayoffCalculator::runStarted);
    page.calculate();

    QCOMPARE(started.size(), 0);
    // The click rewrites the balance in two-decimal form.
    QCOMPARE(page.text("EditBal"), QStringLiteral("0.00"));
    QCOMPARE(page.without(), EmptyWithout);
    QCOMPARE(page.with(), EmptyWith);
    // Both gauges drop back to 0 along with the figures.
    QCOMPARE(page.gauge("Gauge1"), 0);
    QCOMPARE(page.gauge("Gauge2"), 0);
    QVERIFY(!page.shown("BtnStop"));
}

// A first complete run at 0% is followed by a zero payment that the click must raise.
void Chapter7CalculatorTest::zeroPaymentAtZeroPercentIsRaisedAndEmptiesThePanels()
{
    Chapter7Page page;
    page.enter("0", "900", "100");
    page.choose("TreatLike", " Loan");
    page.calculate();
    // At 0% as a loan, 900 / 100 takes exactly 9 payments.
    QCOMPARE(page.text("TotalPayments1"), QStringLiteral("9"));

    // Leaving the payment empty is what a user does before clicking; the rule raises it.
    QVERIFY(!test::LessonAccess::withoutExtraStale(page.calculator()));
    QVERIFY(!test::LessonAccess::withExtraStale(page.calculator()));
    // With signals blocked, the new text reaches the box without any edit being reported, so the
    // panels stay filled and unstale until the click itself deals with the zero.
    page.get<QLineEdit>("EditPmt")->blockSignals(true);
    page.get<QLineEdit>("EditPmt")->setText("0");
    page.get<QLineEdit>("EditPmt")->blockSignals(false);
    page.calculate();

    // Raising the payment is reported in exactly one message box.
    QCOMPARE(fake().messageBoxes.size(), 1);
    QCOMPARE(page.text("EditPmt"), QStringLiteral("25.00"));
    QCOMPARE(page.without(), EmptyWithout);
    QCOMPARE(page.with(), EmptyWith);
    // After the raise both panels are empty and marked stale, so the next click recomputes both.
    QVERIFY(test::LessonAccess::withoutExtraStale(page.calculator()));
    QVERIFY(test::LessonAccess::withExtraStale(page.calculator()));
}

// Changing only the extra amount must keep the left panel and recompute only the right one.
void Chapter7CalculatorTest::anotherExtraAmountRerunsOnlyTheRightPanel()
{
    Chapter7Page page;
    page.enter("17.9", "2100", "53");
    page.calculate();

    // Picking another amount empties the right panel and its gauge at once, while the left keeps
    // its figures and its full gauge.
    page.choose("ExtraMoney", "   20");
    QCOMPARE(page.without(), LessonCardWithout);
    QCOMPARE(page.gauge("Gauge1"), 100);
    QCOMPARE(page.with(), EmptyWith);
    QCOMPARE(page.gauge("Gauge2"), 0);

    // Spies on two left-panel boxes: if the rerun wrote the left panel at all, these would record
    // text changes.
    QSignalSpy leftTouched(page.get<QLineEdit>("TotalPayments1"), &QLineEdit::textChanged);
    QSignalSpy leftGauge(page.get<QLineEdit>("Years1"), &QLineEdit::textChanged);
    page.calculate();

    // No text change on the left means the pass without extra money was skipped, not just
    // recomputed to the same figures.
    QCOMPARE(leftTouched.size(), 0);
    QCOMPARE(leftGauge.size(), 0);
    QCOMPARE(page.without(), LessonCardWithout);
    // Card 2 with $20 more: $971.10 interest, as the sample table shows it.
    QCOMPARE(page.text("InterestPaid2"), QStringLiteral("$971.10"));
    QCOMPARE(page.text("MoneyPaid2"), QStringLiteral("$3,071.10"));
    QCOMPARE(page.text("MoneySaved2"), QStringLiteral("$1,516.79"));
    QCOMPARE(page.gauge("Gauge2"), 100);
}

// Each row is one kind of input change that must empty both panels.
void Chapter7CalculatorTest::editingABoxOrTheTreatLikeChoiceRerunsBoth_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("typing in the creditor name") << "name";
    QTest::newRow("typing in the balance") << "balance";
    QTest::newRow("a box rule rewriting 53 as 53.00") << "rule";
    QTest::newRow("the treat-like choice") << "treatLike";
}

// Settles the page on the lesson's card, applies one change, and checks that both panels empty and
// that the next click fills both again.
void Chapter7CalculatorTest::editingABoxOrTheTreatLikeChoiceRerunsBoth()
{
    QFETCH(QString, change);
    Chapter7Page page;
    page.enter("17.9", "2100", "53");
    page.calculate();
    // The click rewrites the typed 53 as 53.00.
    QCOMPARE(page.text("EditPmt"), QStringLiteral("53.00"));
    // Putting back the bare 53 and clicking again leaves the box and both panels settled on the
    // card's figures before the change under test.
    page.get<QLineEdit>("EditPmt")->setText("53"); // typed again, not yet read
    page.calculate();
    QCOMPARE(page.without(), LessonCardWithout);

    if (change == "name") {
        page.type("EditName", "Visa");
    } else if (change == "balance") {
        // Typing the value the box already shows still counts as an edit and empties both panels.
        page.type("EditBal", "2100.00");
    } else if (change == "rule") {
        // Checks the panels are unstale first, so any emptying below comes from the exit rule
        // alone.
        QVERIFY(!test::LessonAccess::withoutExtraStale(page.calculator()));
        page.get<QLineEdit>("EditPmt")->blockSignals(true);
        page.get<QLineEdit>("EditPmt")->setText("53");
        page.get<QLineEdit>("EditPmt")->blockSignals(false);
        // With signals blocked on the setText above, only the exit rule rewriting 53 as 53.00 can
        // report a change.
        page.calculator().EditPmtExit();
    } else {
        // Going to Loan and back leaves the same choice, yet both panels are still emptied.
        page.choose("TreatLike", " Loan");
        page.choose("TreatLike", " Credit Card");
    }
    QCOMPARE(page.without(), EmptyWithout);
    QCOMPARE(page.with(), EmptyWith);
    QCOMPARE(page.gauge("Gauge1"), 0);

    // The spy shows the left panel was really written again, not just left holding matching text.
    QSignalSpy leftFilled(page.get<QLineEdit>("TotalPayments1"), &QLineEdit::textChanged);
    page.calculate();
    QVERIFY(leftFilled.size() > 0);
    QCOMPARE(page.without(), LessonCardWithout);
    QCOMPARE(page.with(), LessonCardWithFive);
}

// Writing a box with the text it already holds, or choosing the entry already chosen, must leave
// both panels as they are.
void Chapter7CalculatorTest::writingTheSameTextIsNoChange()
{
    Chapter7Page page;
    page.enter("17.9", "2100.00", "53.00");
    // 17.90 is set before the click, so the run starts from this text.
    page.get<QLineEdit>("EditApr")->setText("17.90");
    page.calculate();
    page.get<QLineEdit>("EditBal")->setText("2100.00");
    // Credit Card is already the chosen entry.
    page.choose("TreatLike", " Credit Card");
    QCOMPARE(page.without(), LessonCardWithout);
    QCOMPARE(page.with(), LessonCardWithFive);
}

// A result box's accessible name is its caption and panel title, followed by its figure only while
// the box holds one.
void Chapter7CalculatorTest::emptiedBoxesLoseTheirFiguresForScreenReaders()
{
    Chapter7Page page;
    // Reads the accessible name of the widget with the given object name.
    auto name = [&page](const char* box) { return page.get(box)->accessibleName(); };
    page.enter("17.9", "2100", "53");
    page.calculate();
    // A filled box adds ": figure" after the panel title.
    QCOMPARE(name("InterestPaid1"), QStringLiteral("Interest Paid, Calculations Without Extra Money: $2,487.89"));
    QCOMPARE(name("MoneySaved2"), QStringLiteral("Money Saved, Calculations With Extra Money: $724.53"));

    // Another extra amount empties the right panel only: its boxes are read by caption alone.
    page.choose("ExtraMoney", "   20");
    QCOMPARE(name("InterestPaid1"), QStringLiteral("Interest Paid, Calculations Without Extra Money: $2,487.89"));
    // Once emptied, the figure and its colon are dropped from the name.
    QCOMPARE(name("InterestPaid2"), QStringLiteral("Interest Paid, Calculations With Extra Money"));
    QCOMPARE(name("MoneySaved2"), QStringLiteral("Money Saved, Calculations With Extra Money"));

    // A Calculate with nothing owed leaves every box empty, and no figure is read for any.
    page.get<QLineEdit>("EditBal")->setText("0");
    page.calculate();
    QCOMPARE(page.without(), EmptyWithout);
    QCOMPARE(name("Years1"), QStringLiteral("Payoff Time, years, Calculations Without Extra Money"));
    QCOMPARE(name("MoneyPaid1"), QStringLiteral("Money Paid, Calculations Without Extra Money"));
    QCOMPARE(name("MoneyPaid2"), QStringLiteral("Money Paid, Calculations With Extra Money"));
}

// Stop is clicked from the run's first event pump, and the test checks what the first pass has
// written by then and that the next click starts over.
void Chapter7CalculatorTest::stopDuringTheFirstPassLeavesTheRightPanelEmpty()
{
    Chapter7Page page;
    page.enter("17.9", "2100", "53");
    bool navigationLocked = false;
    // Fires in the run's first event pump, after month 7.
    QTimer::singleShot(0, &page.window, [&] {
        // Taken while the run is live: Quit, Back, the next-chapter button and Calculate must all
        // be disabled until it ends.
        navigationLocked = !page.get("BtnQuit")->isEnabled() && !page.get("BtnBack")->isEnabled()
            && !page.get("BtnNextChapt")->isEnabled() && !page.get("BtnCalculate")->isEnabled();
        // Stop is only shown during a run, so it can be clicked only from here.
        QTest::mouseClick(page.get<QPushButton>("BtnStop"), Qt::LeftButton);
    });
    page.calculate();

    QVERIFY(navigationLocked);
    QVERIFY(page.shown("LblAbort"));
    QCOMPARE(page.get<QLabel>("LblAbort")->text(), QStringLiteral(" ** Calculation Aborted by User ** "));
    // The totals of the first seven payments ($53, $52, $52, $51, $51, $50, $50).
    QCOMPARE(page.without(), (QStringList { "0", "7", "7", "$212.65", "$359.00" }));
    // The left gauge stops where the pass was cut off and is not reset.
    QCOMPARE(page.gauge("Gauge1"), 7);
    QCOMPARE(page.with(), EmptyWith);
    QCOMPARE(page.gauge("Gauge2"), 0);
    // Both panels are marked stale after an abort, so the next click must recompute both.
    QVERIFY(test::LessonAccess::withoutExtraStale(page.calculator()));
    QVERIFY(test::LessonAccess::withExtraStale(page.calculator()));
    QVERIFY(!page.shown("BtnStop"));
    QVERIFY(page.get("BtnQuit")->isEnabled());

    // A fresh click hides the abort notice and gives the full figures for both panels.
    page.calculate();
    QVERIFY(!page.shown("LblAbort"));
    QCOMPARE(page.without(), LessonCardWithout);
    QCOMPARE(page.with(), LessonCardWithFive);
}

// Closing the window mid-run must end the run: exec returns, the left panel stops growing, and the
// right panel is never started.
void Chapter7CalculatorTest::closingTheWindowDuringARunEndsItCleanly()
{
    // Built without the fixture so the window's own exec drives the event loop.
    auto window = std::make_unique<ExtraPaymentChapter>();
    QString paymentsWhenClosed;
    // Queued before exec, so it runs once exec's loop starts.
    QTimer::singleShot(0, window.get(), [&] {
        // Four Next clicks take the window from page 1 to the calculator on page 5.
        for (int page = 2; page <= 5; ++page)
            QTest::mouseClick(window->findChild<PictureButton*>("BtnNext"), Qt::LeftButton);
        window->findChild<QLineEdit*>("EditApr")->setText("17.9");
        window->findChild<QLineEdit*>("EditBal")->setText("2100");
        window->findChild<QLineEdit*>("EditPmt")->setText("53");
        // Queued ahead of the Calculate click, so it fires in the run's first event pump: it
        // records how far the left panel had got and closes the window.
        QTimer::singleShot(0, window.get(), [&] {
            paymentsWhenClosed = window->findChild<QLineEdit*>("TotalPayments1")->text();
            window->close();
        });
        QTest::mouseClick(window->findChild<QPushButton*>("BtnCalculate"), Qt::LeftButton);
    });
    // exec returns the Quit outcome once the window is closed.
    QCOMPARE(window->exec(), int(ChapterOutcome::Quit));
    const int finalPayments = window->findChild<QLineEdit*>("TotalPayments1")->text().toInt();
    // Fewer than the card's 183 payments shows the run stopped early.
    QVERIFY(finalPayments < 183);
    // At most seven more payments were written after the close, the most the run writes between
    // two event pumps.
    QVERIFY(finalPayments - paymentsWhenClosed.toInt() <= 7);
    // The second pass never started.
    QCOMPARE(window->findChild<QLineEdit*>("TotalPayments2")->text(), QString());
    // The window is destroyed here, while this test's fake platform still exists.
    window.reset();
}

// Checks that list choices are read only when focus leaves the list, and that the leading blanks
// are dropped from the amount.
void Chapter7CalculatorTest::listsAreReadWhenTheFocusLeavesThem()
{
    Chapter7Page page;
    const ExtraPaymentCalculatorPage& calculator = page.calculator();
    QComboBox* extra = page.get<QComboBox>("ExtraMoney");
    QComboBox* treatLike = page.get<QComboBox>("TreatLike");

    // Focus is put on the list first, so moving it away later counts as leaving the list.
    extra->setFocus(Qt::MouseFocusReason);
    page.choose("ExtraMoney", " 250");
    QCOMPARE(test::LessonAccess::extraAmount(calculator), 0); // read when the focus leaves, not on the change
    treatLike->setFocus(Qt::MouseFocusReason);
    // Moving focus to TreatLike is what makes the 250 get read.
    QCOMPARE(test::LessonAccess::extraAmount(calculator), 250);

    page.choose("TreatLike", " Loan");
    // The mode still reflects Credit Card until focus leaves the list.
    QCOMPARE(calculator.mode(), PaymentMode::Declining);
    page.get("EditName")->setFocus(Qt::MouseFocusReason);
    // Leaving the list reads Loan as the constant-payment mode.
    QCOMPARE(calculator.mode(), PaymentMode::Constant);

    // The leading blanks are no part of the amount.
    extra->setFocus(Qt::MouseFocusReason);
    page.choose("ExtraMoney", "     5");
    // A Tab focus change reads the list just as a mouse one does.
    page.get("EditName")->setFocus(Qt::TabFocusReason);
    QCOMPARE(test::LessonAccess::extraAmount(calculator), 5);
}

// An APR of 45 is brought down to 30 with one warning, and both passes then run at 30%.
void Chapter7CalculatorTest::aprAboveTheCeilingWarnsAndRunsAtThirty()
{
    Chapter7Page page;
    page.enter("45", "1000", "100");
    page.calculate();

    // Exactly one warning, with the exact text checked next.
    QCOMPARE(fake().messageBoxes.size(), 1);
    QCOMPARE(fake().messageBoxes[0].text, TooHighApr45);
    QCOMPARE(page.text("EditApr"), QStringLiteral("30.00"));
    // $1,000.00 at 2.5% a month paying a tenth of the balance, then the same with $5 more,
    // worked out month by month.
    QCOMPARE(page.without(), (QStringList { "3", "0", "36", "$307.45", "$1,307.45" }));
    // $307.45 − $267.04 gives $40.41 saved; 36 payments is 3 years 0 months, and 29 is 2 years 5
    // months.
    QCOMPARE(page.with(), (QStringList { "2", "5", "29", "$267.04", "$1,267.04", "$40.41" }));
    QCOMPARE(page.gauge("Gauge2"), 100);
}

// Each row is one user action taken during a run, in the first or second pass, with how the
// panels, the stale flags, and the next click's right panel must turn out.
void Chapter7CalculatorTest::whatAUserDoesDuringARun_data()
{
    QTest::addColumn<bool>("secondPass");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("without");      // as the run leaves the panels
    QTest::addColumn<QStringList>("with");
    QTest::addColumn<bool>("withoutStale");
    QTest::addColumn<bool>("withStale");
    QTest::addColumn<QStringList>("withAfterNext"); // the right panel after the next Calculate, if one runs

    // Month 7 with $5 more: 58, 57, 57, 56, 56, 55, 53 paid, $211.08 of it interest.
    QTest::newRow("Stop in the second pass") << true << "stop" << LessonCardWithout
        << QStringList { "0", "7", "7", "$211.08", "$392.00", "" } << true << true << LessonCardWithFive;
    // The run goes on with the $5 read at the click; only the right panel is then out of date.
    QTest::newRow("another extra amount chosen and left") << false << "extra" << LessonCardWithout
        << LessonCardWithFive << false << true << LessonCardWithTwenty;
    // Retyping the same balance lets the run finish with full figures but marks both panels stale,
    // so the next click recomputes both to the same result.
    QTest::newRow("the balance typed again") << false << "balance" << LessonCardWithout << LessonCardWithFive << true
        << true << LessonCardWithFive;
    // (At 30% the $53.00 payment is then too low: the next click raises it, nothing to rerun.)
    QTest::newRow("an APR above the ceiling typed and left") << false << "apr" << LessonCardWithout
        << LessonCardWithFive << true << true << QStringList {};
    // Double-clicking the strip opens one file through the fake and leaves both panels unstale;
    // the next click still gives the $5 figures.
    QTest::newRow("the website strip double-clicked") << true << "website" << LessonCardWithout << LessonCardWithFive
        << false << false << LessonCardWithFive;
}

// Queues the row's action into the chosen pass, clicks Calculate, and checks what the run leaves
// behind.
void Chapter7CalculatorTest::whatAUserDoesDuringARun()
{
    QFETCH(bool, secondPass);
    QFETCH(QString, action);
    QFETCH(QStringList, without);
    QFETCH(QStringList, with);
    QFETCH(bool, withoutStale);
    QFETCH(bool, withStale);
    QFETCH(QStringList, withAfterNext);
    Chapter7Page page;
    page.enter("17.9", "2100", "53");
    // Runs from inside the run's event pump, where a real click or keystroke would arrive.
    const auto act = [&] {
        if (action == "stop") {
            QTest::mouseClick(page.get<QPushButton>("BtnStop"), Qt::LeftButton);
        } else if (action == "extra") {
            // Focus goes in, the new amount is chosen, and focus goes out, since the amount is
            // read only when focus leaves.
            page.get("ExtraMoney")->setFocus(Qt::MouseFocusReason);
            page.choose("ExtraMoney", "   20");
            page.get("EditName")->setFocus(Qt::MouseFocusReason);
        } else if (action == "balance") {
            page.type("EditBal", "2100.00");
        } else if (action == "apr") {
            // Tabbing away from the APR box is what triggers the ceiling warning.
            page.type("EditApr", "45");
            page.get("EditBal")->setFocus(Qt::TabFocusReason);
        } else {
            // A double-click on Label58, the strip the row names.
            QTest::mouseDClick(page.get("Label58"), Qt::LeftButton);
        }
    };
    // Only one action is queued per row.
    secondPass ? page.duringSecondPass(act) : page.duringFirstPass(act);
    page.calculate();
    QCoreApplication::processEvents(); // the box exit reported from the event loop

    QCOMPARE(page.without(), without);
    QCOMPARE(page.with(), with);
    QCOMPARE(test::LessonAccess::withoutExtraStale(page.calculator()), withoutStale);
    QCOMPARE(test::LessonAccess::withExtraStale(page.calculator()), withStale);
    // The abort notice shows only when Stop was clicked.
    QCOMPARE(page.shown("LblAbort"), action == "stop");
    QCOMPARE(fake().messageBoxes.size(), action == "apr" ? 1 : 0);
    if (action == "apr")
        QCOMPARE(fake().messageBoxes[0].text, TooHighApr45);
    // Only the double-click opens a file.
    QCOMPARE(fake().openedFiles.size(), action == "website" ? 1 : 0);
    QVERIFY(page.get("BtnCalculate")->isEnabled());
    QVERIFY(page.get("BtnQuit")->isEnabled());
    QVERIFY(!page.shown("BtnStop"));

    // An empty list means the row runs no further Calculate.
    if (withAfterNext.isEmpty())
        return;
    // Only the right panel is checked, against what this row expects after the next click.
    page.calculate();
    QCOMPARE(page.with(), withAfterNext);
    QCOMPARE(page.gauge("Gauge2"), 100);
}

// Creates the application and runs each private slot in turn, with init and cleanup around every
// test function.
QTEST_MAIN(Chapter7CalculatorTest)
#include "tst_chapter7calculator.moc"
