// Chapter 2's payoff calculator driven through its real controls: typing, leaving boxes,
// clicking Calculate and Stop, and what the result boxes, gauge and panels then show. Runs that
// must be interrupted are interrupted from inside the calculator's own event pump, the only
// place a user's click can reach a running calculation.

#include "lessons/Chapt02.h"
#include "lessons/Chapt02Calculator.h"
#include "support/CalculatorFixture.h"
#include "support/FakePlatform.h"
#include "toolkit/PictureButton.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace quenlow;

namespace {

// Chapter 2's window paged to its calculator (page 8).
struct Chapter2Page : test::CalculatorFixture<TermsChapter> {
    // The fixture opens Chapter 2 on page 8; BtnGoFigure is the Calculate button the tests click.
    Chapter2Page() : CalculatorFixture(8, "BtnGoFigure") { }
    int gauge() const { return CalculatorFixture::gauge("Gauge"); }
    QStringList results() const
    {
        // The result boxes are read in the order of the results column: years, months, payments,
        // interest, money paid and average payment.
        return texts({ "EditStdYr", "EditStdMo", "EditStdPayments", "EditStdInterest", "EditStdMoney", "EditStdAverage" });
    }
};

// This is the exact APR warning for 45, blank line and trailing newline included, and it is
// compared as a whole.
const QString TooHighApr45 = QStringLiteral(
    "The Annual Percentage Rate you entered of 45.00% is too high.\n\nThe Annual Percentage Rate will automatically be "
    "adjusted to 30.00%.\n");

} // namespace

class Chapter2CalculatorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { guard_ = std::make_unique<FakePlatformGuard>(); }
    void cleanup() { guard_.reset(); }

    void showsTheResults_data();
    void showsTheResults();
    void aprAboveTheCeilingWarnsAndCalculatesAtThirty();
    void tooLowPaymentIsRaisedAndNothingIsCalculated();
    void reachingThePageByNextPutsTheCaretInTheName();
    void labelClickFocusesItsBoxAndRunsTheExitRuleOfTheBoxLeft();
    void stopFromInsideTheRunKeepsPartialTotals();
    void editingDuringARunDoesNotChangeIt();
    void closingTheWindowDuringARunEndsItWithQuit();
    void enterOnTheFocusedCalculateButtonCalculates();

private:
    FakePlatform& fake() { return guard_->fake; }
    std::unique_ptr<FakePlatformGuard> guard_;
};

void Chapter2CalculatorTest::showsTheResults_data()
{
    QTest::addColumn<QString>("apr");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QStringList>("results"); // Yr, Mo, payments, interest, money paid, average
    QTest::addColumn<int>("gauge");
    QTest::addColumn<bool>("why");
    QTest::addColumn<bool>("locked"); // Stop and the navigation lock while months are simulated

    // 183 payments is 15 years and 3 months. Money paid is the balance plus interest, 2100 +
    // 2487.89 = 4587.89.
    QTest::newRow("the lesson's card") << "17.9" << "2100" << "53"
        << QStringList { "15", "3", "183", "$2,487.89", "$4,587.89", "$25.07" } << 100 << true << true;
    // Commas typed in the balance are accepted, and 277 payments is 23 years and 1 month.
    QTest::newRow("card 1, with thousands commas typed") << "19.8" << "1,543.68" << "32.00"
        << QStringList { "23", "1", "277", "$3,936.39", "$5,480.07", "$19.78" } << 100 << true << true;
    // At 0% no month is simulated. 1000 at 300 takes three full payments and a short fourth,
    // averaging 1000 / 4 = 250.00, and runStarted never fires.
    QTest::newRow("0% takes the shortcut") << "0" << "1000" << "300"
        << QStringList { "0", "4", "4", "$0.00", "$1,000.00", "$250.00" } << 100 << false << false;
    QTest::newRow("0% shortcut with an exact division") << "0" << "1000" << "250"
        << QStringList { "0", "4", "4", "$0.00", "$1,000.00", "$250.00" } << 100 << false << false;
    // $2,000.00 / 3 = $666.666..., shown to the nearest cent.
    QTest::newRow("0% shortcut rounds the average payment") << "0" << "2000" << "700"
        << QStringList { "0", "3", "3", "$0.00", "$2,000.00", "$666.67" } << 100 << false << false;
    // Nothing owed gives zeros and an empty average box. At 0% the Why panel stays hidden, while
    // the next row's positive rate shows it even though no run starts.
    QTest::newRow("0% with nothing owed") << "0" << "0" << ""
        << QStringList { "0", "0", "0", "$0.00", "$0.00", "" } << 100 << false << false;
    QTest::newRow("a positive rate with nothing owed") << "17.9" << "0" << "5"
        << QStringList { "0", "0", "0", "$0.00", "$0.00", "" } << 100 << true << false;
}

void Chapter2CalculatorTest::showsTheResults()
{
    QFETCH(QString, apr);
    QFETCH(QString, balance);
    QFETCH(QString, payment);
    QFETCH(QStringList, results);
    QFETCH(int, gauge);
    QFETCH(bool, why);
    QFETCH(bool, locked);
    Chapter2Page page;
    page.enter(apr, balance, payment);
    // The spy is made after typing and just before the click, so it counts only this calculation's
    // run.
    QSignalSpy started(page.window.calculator(), &PayoffCalculator::runStarted);
    page.calculate();

    QCOMPARE(page.results(), results);
    QCOMPARE(page.gauge(), gauge);
    QCOMPARE(page.shown("PanelWhy"), why);
    QCOMPARE(started.size(), locked ? 1 : 0);
    // After the run, Stop and the abort label are hidden again and no message box has appeared.
    QVERIFY(!page.shown("BtnStop"));
    QVERIFY(!page.shown("LblAbort"));
    QVERIFY(fake().messageBoxes.isEmpty());
    // The window is usable again after the run.
    QVERIFY(page.get("BtnGoFigure")->isEnabled());
    QVERIFY(page.get("BtnQuit")->isEnabled());
    QVERIFY(page.get("BtnBack")->isEnabled());
    QVERIFY(page.get("BtnNextChapt")->isEnabled());
    QVERIFY(page.get("BtnContents")->isEnabled());
}

void Chapter2CalculatorTest::aprAboveTheCeilingWarnsAndCalculatesAtThirty()
{
    Chapter2Page page;
    page.enter("45", "1000", "100");
    page.calculate();

    // The warning is a single information box with one beep, and the APR box is rewritten as 30.00
    // before the calculation uses it.
    QCOMPARE(fake().messageBoxes.size(), 1);
    QCOMPARE(fake().messageBoxes[0].kind, MessageBoxKind::Information);
    QCOMPARE(fake().messageBoxes[0].text, TooHighApr45);
    QCOMPARE(fake().beeps, 1);
    QCOMPARE(page.text("EditApr"), QStringLiteral("30.00"));

    // $1,000.00 at 30% (2.5% a month) paying a tenth of the balance, worked out month by month.
    QCOMPARE(page.results(), (QStringList { "3", "0", "36", "$307.45", "$1,307.45", "$36.31" }));
    QCOMPARE(page.gauge(), 100);
    QVERIFY(page.shown("PanelWhy"));
}

void Chapter2CalculatorTest::tooLowPaymentIsRaisedAndNothingIsCalculated()
{
    Chapter2Page page;
    page.enter("17.9", "2100", "53");
    page.calculate();
    // These are the results of a good run, kept to show that the rejected payment leaves them
    // untouched.
    const QStringList before = page.results();

    page.enter("17.9", "2100", "30");
    page.calculate();

    // Only the too-low payment's error box appears, with one beep. The payment box then holds
    // 34.00, selected and focused so the user can type over it.
    QCOMPARE(fake().messageBoxes.size(), 1);
    QCOMPARE(fake().messageBoxes[0].kind, MessageBoxKind::Error);
    QCOMPARE(fake().messageBoxes[0].text,
        QStringLiteral("There's a problem with the payment you entered.\n\n$30.00 is too low and will never pay off "
                       "this debt.  It will automatically be adjusted to $34.00."));
    QCOMPARE(fake().beeps, 1);
    QCOMPARE(page.text("EditPmt"), QStringLiteral("34.00"));
    QCOMPARE(page.get<QLineEdit>("EditPmt")->selectedText(), QStringLiteral("34.00"));
    QCOMPARE(QApplication::focusWidget(), page.get("EditPmt"));
    QCOMPARE(page.results(), before);

    page.calculate(); // the raised payment is accepted on the next click
    QCOMPARE(fake().messageBoxes.size(), 1);
    // A different payment gives a payment count different from the first run's.
    QVERIFY(page.text("EditStdPayments") != before[2]);
}

void Chapter2CalculatorTest::reachingThePageByNextPutsTheCaretInTheName()
{
    Chapter2Page page;
    // Reaching page 8 by Next gives the name box the keyboard, so typing goes straight into it.
    QCOMPARE(QApplication::focusWidget(), page.get("EditName"));
    QTest::keyClicks(QApplication::focusWidget(), "Harbor Card");
    QCOMPARE(page.text("EditName"), QStringLiteral("Harbor Card"));

    // Going Back and then Next puts the caret in the name box again.
    QTest::mouseClick(page.get<PictureButton>("BtnBack"), Qt::LeftButton);
    QTest::mouseClick(page.get<PictureButton>("BtnNext"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), page.get("EditName"));
}

void Chapter2CalculatorTest::labelClickFocusesItsBoxAndRunsTheExitRuleOfTheBoxLeft()
{
    Chapter2Page page;
    // Leaving the balance box by clicking a label reformats it: the dollar sign and comma are
    // dropped and two decimals are added. QTRY waits because the rule may run after the click
    // returns.
    page.type("EditBal", "$1,500.5");
    QTest::mouseClick(page.get("LabelAPR"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), page.get("EditApr"));
    QTRY_COMPARE(page.text("EditBal"), QStringLiteral("1500.50"));

    // A real modal box takes the keyboard away and gives it back, as the user's desktop does.
    fake().onMessageBox = [&page](const RecordedMessageBox&) {
        QDialog box(&page.window);
        // This accepts the dialog once its own loop is running, so exec returns without any input.
        QTimer::singleShot(0, &box, &QDialog::accept);
        box.exec();
        // The chapter window is made active again, as the desktop would do once the box closes.
        QApplication::setActiveWindow(&page.window);
    };
    page.type("EditApr", "45");
    QTest::mouseClick(page.get("LabelPmt"), Qt::LeftButton);
    QTRY_COMPARE(page.text("EditApr"), QStringLiteral("30.00"));
    QCOMPARE(fake().messageBoxes.size(), 1);
    QCOMPARE(fake().messageBoxes[0].text, TooHighApr45);
    // After the message the caret goes back to the APR with its text selected.
    QTRY_COMPARE(QApplication::focusWidget(), page.get("EditApr"));
    QCOMPARE(page.get<QLineEdit>("EditApr")->selectedText(), QStringLiteral("30.00"));

    // Tab from there moves on and leaving again runs the rule again, now without a message.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page.get("EditBal"));
    // Tab focus selects the whole of a line edit's text, so these keys replace 1500.50 rather than
    // append to it.
    QTest::keyClicks(page.get("EditBal"), "2100");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page.get("EditPmt"));
    QTRY_COMPARE(page.text("EditBal"), QStringLiteral("2100.00"));
    // 30.00 is within the ceiling, so leaving the APR box again adds no message.
    QCOMPARE(fake().messageBoxes.size(), 1);
}

void Chapter2CalculatorTest::stopFromInsideTheRunKeepsPartialTotals()
{
    Chapter2Page page;
    page.enter("17.9", "2100", "53");
    // A snapshot taken inside the run and read once calculate returns.
    struct DuringRun {
        bool navigationLocked = false;
        bool stopShown = false;
        bool calculateDisabled = false;
    } seen;
    // Fires in the run's first event pump, after month 7.
    QTimer::singleShot(0, &page.window, [&] {
        seen.navigationLocked = !page.get("BtnQuit")->isEnabled() && !page.get("BtnContents")->isEnabled()
            && !page.get("BtnBack")->isEnabled() && !page.get("BtnNextChapt")->isEnabled();
        seen.stopShown = page.shown("BtnStop");
        seen.calculateDisabled = !page.get("BtnGoFigure")->isEnabled();
        // Clicking Stop inside the pump is the only way a click can reach the running calculation.
        QTest::mouseClick(page.get<QPushButton>("BtnStop"), Qt::LeftButton);
    });
    page.calculate();

    QVERIFY(seen.navigationLocked);
    QVERIFY(seen.stopShown);
    QVERIFY(seen.calculateDisabled);
    QVERIFY(page.shown("LblAbort"));
    QCOMPARE(page.get<QLabel>("LblAbort")->text(), QStringLiteral(" ** Calculation Aborted by User ** "));
    QVERIFY(page.shown("PanelWhy"));
    QVERIFY(!page.shown("BtnStop"));
    // Stop is seen in the first pump, after month 7, and no month runs past it: the totals of
    // the lesson's first seven payments ($53, $52, $52, $51, $51, $50, $50).
    QCOMPARE(page.results(), (QStringList { "0", "7", "7", "$212.65", "$359.00", "$51.28" }));
    QCOMPARE(page.gauge(), 7);
    QVERIFY(page.get("BtnQuit")->isEnabled());

    // A new click runs the whole card again: the abort label goes and all 183 payments are
    // counted.
    page.calculate();
    QVERIFY(!page.shown("LblAbort"));
    QCOMPARE(page.text("EditStdPayments"), QStringLiteral("183"));
    QCOMPARE(page.gauge(), 100);
}

void Chapter2CalculatorTest::editingDuringARunDoesNotChangeIt()
{
    Chapter2Page page;
    page.enter("17.9", "2100", "53");
    // Inside the run, this types a too-high APR and then moves on to the balance box, which runs
    // the APR box's exit rule.
    QTimer::singleShot(0, &page.window, [&] {
        page.type("EditApr", "45");
        page.type("EditBal", "5"); // leaving the APR box shows its message in the middle of the run
    });
    page.calculate();

    QCOMPARE(fake().messageBoxes.size(), 1);
    QCOMPARE(fake().messageBoxes[0].text, TooHighApr45);
    // The results still match the values entered before the click: 17.9%, 2100 and 53.
    QCOMPARE(page.results(), (QStringList { "15", "3", "183", "$2,487.89", "$4,587.89", "$25.07" }));
}

void Chapter2CalculatorTest::closingTheWindowDuringARunEndsItWithQuit()
{
    // A bare chapter window, run with exec() so the test can see the outcome it returns.
    auto window = std::make_unique<TermsChapter>();
    QString paymentsWhenClosed;
    // Queued to run inside exec's loop. Seven Next clicks page from 1 to 8, and the fields are set
    // directly rather than typed.
    QTimer::singleShot(0, window.get(), [&] {
        for (int page = 2; page <= 8; ++page)
            QTest::mouseClick(window->findChild<PictureButton*>("BtnNext"), Qt::LeftButton);
        window->findChild<QLineEdit*>("EditApr")->setText("17.9");
        window->findChild<QLineEdit*>("EditBal")->setText("2100");
        window->findChild<QLineEdit*>("EditPmt")->setText("53");
        // Queued again, this fires inside the calculation's event pump, records the payments shown
        // so far and closes the window.
        QTimer::singleShot(0, window.get(), [&] {
            paymentsWhenClosed = window->findChild<QLineEdit*>("EditStdPayments")->text();
            window->close();
        });
        QTest::mouseClick(window->findChild<QPushButton*>("BtnGoFigure"), Qt::LeftButton);
    });
    // Closing the window during a run makes exec return Quit.
    QCOMPARE(window->exec(), int(ChapterOutcome::Quit));
    const int finalPayments = window->findChild<QLineEdit*>("EditStdPayments")->text().toInt();
    // The run ended before the full 183 payments, and at most seven more were counted after the
    // close.
    QVERIFY(finalPayments < 183);
    QVERIFY(finalPayments - paymentsWhenClosed.toInt() <= 7);
    // The window is destroyed here, while the fake platform from init is still in place.
    window.reset();
}

void Chapter2CalculatorTest::enterOnTheFocusedCalculateButtonCalculates()
{
    Chapter2Page page;
    page.enter("17.9", "2100", "53");
    auto* calculate = page.get<QPushButton>("BtnGoFigure");
    // TabFocusReason gives the button focus as Tab would, so the Return key goes to it.
    calculate->setFocus(Qt::TabFocusReason);
    QTest::keyClick(calculate, Qt::Key_Return);

    QCOMPARE(page.results(), (QStringList { "15", "3", "183", "$2,487.89", "$4,587.89", "$25.07" }));
    // The button keeps the keyboard for the next calculation.
    QCOMPARE(QApplication::focusWidget(), calculate);
    QVERIFY(calculate->isEnabled());
}

QTEST_MAIN(Chapter2CalculatorTest)
#include "tst_chapter2calculator.moc"
