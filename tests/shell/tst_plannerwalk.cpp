// A first-time user's walk through "My Debt Plan", on the program's own windows as main() wires
// them (the contents window, the planner host and its link, a plans file of its own): open the
// planner from the contents window, type in three cards, pick a strategy and pledge money, read
// the debt-free month and what the plan saves, print the plan, add two more debts from a
// spreadsheet's CSV file through the import's preview, close the program, start it again and find
// the plan as it was left.
//
// The expected figures were worked out apart from the program, with a separate script that
// follows the planner's rule month by month:
//   Visa 22.90% $3,200.00 paying $95.00 (minimum $64.00), Store card 26.99% $850.00 paying
//   $35.00 (minimum $25.00), Car loan 6.50% $9,400.00 paying $280.00 (minimum $280.00);
//   Custom Arrangement (the list order), $50.00 pledge from the first month, from January 2027:
//   35 months (December 2029 is month 36, so November 2029), interest $2,382.92, paid $15,832.92.
//   Each alone: Visa 55 months $1,973.95, Store card 36 months $393.48, Car loan 38 months
//   $1,003.00: $3,370.43 and 55 months, so the plan saves $987.51 and 20 months.
// The spreadsheet's file adds Medical bill 0% $600.00 paying $50.00 (its "Min Payment" $25.00)
// and a second Visa, 18.90% $1,200.00 paying $60.00 (minimum $35.00), which joins as "Visa (2)".
// The same script on the five debts in that order, $50.00 pledge, from January 2027: 31 months
// (July 2029), interest $2,371.06, paid $17,621.06 (the $15,250.00 owed and the interest).
// Alone, Medical bill takes 12 months and $0.00, Visa (2) 25 months and $252.68: the baseline is
// $3,623.11 and 55 months, so the plan saves $1,252.05 and 24 months. (The script, run once:
// interest Round(Balance x Rate x 100) / 100 with Rate the APR / 12 rounded to five decimals of a
// percent; every debt but the first unpaid one in list order paid its minimum, the rest of the
// budget of $570.00 plus the pledge to the unpaid debts in list order; it gives the figures above
// for the three cards too.)

#include "planner/LastPlan.h"
#include "planner/PlannerHost.h"
#include "planner/PlannerWindow.h"
#include "planner/chart/PlanChart.h"
#include "planner/chart/PlanChartPlot.h"
#include "shell/ContentsWindow.h"
#include "shell/StartUp.h"
#include "support/FakePlatform.h"
#include "support/NamedControls.h"
#include "support/ModalAnswerer.h"
#include "toolkit/PictureButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QProcess>
#include <QSpinBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace quenlow;

namespace {

template<typename W>
W* named(QWidget& parent, const char* name)
{
    W* widget = parent.findChild<W*>(QLatin1String(name));
    if (!widget)
        qFatal("no %s named %s", W::staticMetaObject.className(), name);
    return widget;
}

// The program as main() starts it, on a plans file of the test's own.
struct RunningProgram {
    explicit RunningProgram(const QString& plansFile)
        : host(StoreOptions { plansFile, {} })
        , link(host.link())
        , windows(createShellWindows())
    {
        windows->contents->show();
    }
    ~RunningProgram() { host.closePlanner(); }

    ContentsWindow& contents() { return *windows->contents; }

    PlannerHost host;
    ScopedPlannerLink link;
    std::unique_ptr<ShellWindows> windows;
};

// Types one debt into the Add form and presses OK.
ModalAnswerer::Step typeDebt(QString name, QString apr, QString balance, QString monthly, QString minimum)
{
    return [=](QWidget* form) {
        const std::pair<const char*, QString> boxes[] = { { "EditDebtName", name }, { "EditDebtApr", apr },
            { "EditDebtBalance", balance }, { "EditDebtMonthly", monthly }, { "EditDebtMinimum", minimum } };
        for (const auto& [box, text] : boxes) {
            auto* edit = named<QLineEdit>(*form, box);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
        QTest::keyClick(form, Qt::Key_Return);
    };
}

QStringList debtNames(QTableView& table)
{
    QStringList names;
    for (int row = 0; row < table.model()->rowCount(); ++row)
        names << table.model()->index(row, 0).data().toString();
    return names;
}

} // namespace

class PlannerWalkTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void aNewUserPlansThreeCardsAndFindsThemAgain();
    void aPromotionAPercentMinimumAndTwoChangesMoveTheDebtFreeMonth();
};

void PlannerWalkTest::aNewUserPlansThreeCardsAndFindsThemAgain()
{
    FakePlatformGuard guard;
    // The planner starts a new plan in the month of the day it is opened; every other moment is
    // before the update notice's day, so the notice never comes up when the contents window is
    // activated again.
    const QDateTime beforeTheNotice(QDate(1999, 6, 1), QTime(9, 0));
    const QDateTime planningDay(QDate(2027, 1, 12), QTime(9, 0));
    guard.fake.now = beforeTheNotice;
    RememberLastOpenPlan(0);
    QTemporaryDir folder;
    const QString plansFile = folder.filePath(QStringLiteral("plans.sqlite"));
    const QString printed = folder.filePath(QStringLiteral("my plan.pdf"));

    {
        RunningProgram program(plansFile);
        program.contents().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.contents()));
        QCoreApplication::processEvents();

        // "My Debt Plan" on the contents window opens the planner on an empty plan.
        guard.fake.now = planningDay;
        QTest::mouseClick(test::namedChild<QPushButton>(program.contents(), "BtnPlan"), Qt::LeftButton);
        guard.fake.now = beforeTheNotice;
        PlannerWindow* planner = program.host.window();
        QVERIFY(planner);
        QVERIFY(QTest::qWaitForWindowExposed(planner));
        QVERIFY(named<QWidget>(*planner, "EmptyPlan")->isVisible());

        // Three cards typed into the Add form, the first from the empty plan's own button.
        ModalAnswerer answerer;
        answerer.expect(typeDebt("Visa", "22.9", "3200", "95", "64"));
        QTest::mouseClick(named<QPushButton>(*planner, "BtnEmptyAddDebt"), Qt::LeftButton);
        answerer.expect(typeDebt("Store card", "26.99", "$850.00", "35", "25"));
        QTest::mouseClick(named<QPushButton>(*planner, "BtnAddDebt"), Qt::LeftButton);
        answerer.expect(typeDebt("Car loan", "6.5", "9,400", "280", ""));
        QTest::mouseClick(named<QPushButton>(*planner, "BtnAddDebt"), Qt::LeftButton);
        QVERIFY(answerer.allAnswered());
        QVERIFY(answerer.unexpected.isEmpty());

        auto* table = named<QTableView>(*planner, "DebtsTable");
        QCOMPARE(debtNames(*table), (QStringList { "Visa", "Store card", "Car loan" }));
        QCOMPARE(named<QLabel>(*planner, "CreditorCount")->text().contains(QLatin1String("3")), true);
        QVERIFY(named<QLabel>(*planner, "TotalBalance")->text().contains(QLatin1String("$13,450.00")));
        QVERIFY(named<QLabel>(*planner, "TotalMonthlyPayment")->text().contains(QLatin1String("$410.00")));

        // The strategy picked from its list with the keyboard, the pledge typed.
        auto* strategy = named<QComboBox>(*planner, "ChooseStrategy");
        strategy->setFocus();
        while (strategy->currentText() != QLatin1String("Custom Arrangement")) {
            const int before = strategy->currentIndex();
            QTest::keyClick(strategy, Qt::Key_Down);
            QVERIFY2(strategy->currentIndex() != before, "Custom Arrangement is not in the list");
        }
        auto* pledge = named<QDoubleSpinBox>(*planner, "EditPledge");
        pledge->setFocus();
        pledge->selectAll();
        QTest::keyClicks(pledge, QStringLiteral("50"));
        QTest::keyClick(pledge, Qt::Key_Return);

        // What the plan comes to, shown without a Calculate button.
        QTRY_COMPARE(named<QLabel>(*planner, "DebtFreeLine")->text(),
            QStringLiteral("Debt free in November 2029, in 2 years 11 months"));
        const QString totals = named<QLabel>(*planner, "PlanTotals")->text();
        QVERIFY2(totals.contains(QLatin1String("$2,382.92")) && totals.contains(QLatin1String("$15,832.92")),
            qPrintable(totals));
        const QString saving = named<QLabel>(*planner, "PlanSaving")->text();
        QVERIFY2(saving.contains(QLatin1String("$987.51")) && saving.contains(QLatin1String("1 year 8 months")),
            qPrintable(saving));

        // Printed through the print dialog, to a PDF file rather than a real printer.
        answerer.expect([&printed](QWidget* dialog) {
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            const int pdf = printers ? printers->findText(QStringLiteral("PDF"), Qt::MatchContains) : -1;
            if (pdf < 0 || !file) {
                static_cast<QDialog*>(dialog)->reject();
                return;
            }
            printers->setCurrentIndex(pdf);
            file->setText(printed);
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(named<QPushButton>(*planner, "BtnPrintPlan"), Qt::LeftButton);
        QVERIFY(answerer.allAnswered());
        QVERIFY2(QFileInfo(printed).size() > 1000, "the plan was not printed to the PDF file");

        // Two more debts from a spreadsheet's file, added through the import's preview, which
        // matches the spreadsheet's own column titles and leaves its due dates out.
        QFile spreadsheet(folder.filePath(QStringLiteral("more debts.csv")));
        QVERIFY(spreadsheet.open(QIODevice::WriteOnly));
        spreadsheet.write("Creditor,Interest rate,Balance,Min Payment,Payment,Due date\r\n"
                          "Medical bill,0,$600.00,$25.00,$50.00,1st\r\n"
                          "Visa,18.9%,\"1,200\",35,60,20th\r\n");
        spreadsheet.close();
        guard.fake.openFileAnswer = spreadsheet.fileName();
        QStringList matched;
        answerer.expect([&matched](QWidget* preview) {
            for (int column = 1; column <= 6; ++column)
                matched << named<QComboBox>(*preview, qPrintable(QStringLiteral("ImportColumn%1").arg(column)))->currentText();
            QTest::mouseClick(named<QRadioButton>(*preview, "RadioImportAdd"), Qt::LeftButton);
            QTest::mouseClick(named<QPushButton>(*preview, "BtnImport"), Qt::LeftButton);
        });
        QTest::mouseClick(named<QPushButton>(*planner, "BtnImportDebts"), Qt::LeftButton);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(matched, (QStringList { "Name", "APR", "Balance", "Minimum payment", "Monthly payment", "Not used" }));
        QCOMPARE(debtNames(*table), (QStringList { "Visa", "Store card", "Car loan", "Medical bill", "Visa (2)" }));
        QTRY_COMPARE(named<QLabel>(*planner, "DebtFreeLine")->text(),
            QStringLiteral("Debt free in July 2029, in 2 years 7 months"));
        const QString totalsAfter = named<QLabel>(*planner, "PlanTotals")->text();
        QVERIFY2(totalsAfter.contains(QLatin1String("$2,371.06")) && totalsAfter.contains(QLatin1String("$17,621.06")),
            qPrintable(totalsAfter));
        const QString savingAfter = named<QLabel>(*planner, "PlanSaving")->text();
        QVERIFY2(savingAfter.contains(QLatin1String("$1,252.05")) && savingAfter.contains(QLatin1String("2 years")),
            qPrintable(savingAfter));

        // Quit: the planner closes with the program.
        QTest::mouseClick(test::namedChild<QPushButton>(program.contents(), "BtnQuit"), Qt::LeftButton);
        QTRY_VERIFY(!program.host.window());
    }

    // Started again: the planner opens on the plan as it was left.
    RunningProgram again(plansFile);
    QVERIFY(QTest::qWaitForWindowExposed(&again.contents()));
    QTest::mouseClick(test::namedChild<QPushButton>(again.contents(), "BtnPlan"), Qt::LeftButton);
    PlannerWindow* planner = again.host.window();
    QVERIFY(planner);
    QCOMPARE(debtNames(*named<QTableView>(*planner, "DebtsTable")),
        (QStringList { "Visa", "Store card", "Car loan", "Medical bill", "Visa (2)" }));
    QCOMPARE(named<QComboBox>(*planner, "ChooseStrategy")->currentText(), QStringLiteral("Custom Arrangement"));
    QCOMPARE(named<QDoubleSpinBox>(*planner, "EditPledge")->value(), 50.0);
    // The results are worked out on a worker thread: they follow the window.
    QTRY_COMPARE(named<QLabel>(*planner, "DebtFreeLine")->text(), QStringLiteral("Debt free in July 2029, in 2 years 7 months"));
}

// A balance transfer at 0% until March, a card whose minimum is 2% of the balance, a $1,000
// extra in April and a pledge raised from June: each moves the debt-free month, in the results and
// on the chart, the plan is there after a restart, and the command line gives the same figures.
//
// The figures come from a separate script of the plan rule, run once (Python floats, as the
// program's doubles): interest Round(Balance x Rate x 100) / 100, Rate the APR / 12 rounded to
// five decimals of a percent, 0% through March 2027 on the transfer; the card's minimum
// Round(2% of the balance after the month's interest) but at least $25; the transfer (24.99%
// after its promotion) is the target under Highest APR, the card paid its minimum, the rest of
// the $250.00 of payments plus the pledge (and the month's extra) to the target, what it does
// not need moving on:
//   no changes:                       27 months (March 2029), interest $1,503.12
//   $1,000 extra in April 2027:       22 months (October 2028), interest $1,023.57
//   and the pledge $150 from June:    18 months (June 2028), interest $830.66
// Paying only the minimums, each debt alone: the transfer at $100.00 a month takes 75 months and
// $3,441.81, the card at its 2% (at least $25) 297 months and $7,118.59: September 2051,
// $10,560.40, so the plan with both changes saves $9,729.74 and 279 months (23 years 3 months).
void PlannerWalkTest::aPromotionAPercentMinimumAndTwoChangesMoveTheDebtFreeMonth()
{
    FakePlatformGuard guard;
    const QDateTime beforeTheNotice(QDate(1999, 6, 1), QTime(9, 0));
    const QDateTime planningDay(QDate(2027, 1, 12), QTime(9, 0));
    guard.fake.now = beforeTheNotice;
    RememberLastOpenPlan(0);
    QTemporaryDir folder;
    const QString plansFile = folder.filePath(QStringLiteral("plans.sqlite"));
    const auto debtFree = [](PlannerWindow& planner) { return named<QLabel>(planner, "DebtFreeLine")->text(); };
    const QStringList changeRows { QStringLiteral("April 2027: $1,000 extra"), QStringLiteral("From June 2027: pledge $150 a month") };
    const auto shownChanges = [](PlannerWindow& planner) {
        QStringList rows;
        auto* list = named<QListView>(planner, "ChangesList");
        for (int row = 0; row < list->model()->rowCount(); ++row)
            rows << list->model()->index(row, 0).data().toString();
        return rows;
    };

    {
        RunningProgram program(plansFile);
        program.contents().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.contents()));
        QCoreApplication::processEvents();
        guard.fake.now = planningDay;
        QTest::mouseClick(test::namedChild<QPushButton>(program.contents(), "BtnPlan"), Qt::LeftButton);
        guard.fake.now = beforeTheNotice;
        PlannerWindow* planner = program.host.window();
        QVERIFY(planner);
        QVERIFY(QTest::qWaitForWindowExposed(planner));

        // The transfer with its promotion, then the card with a minimum by percent, each typed
        // into the Add form.
        const auto type = [](QWidget& form, const char* box, const QString& text) {
            auto* edit = named<QLineEdit>(form, box);
            QVERIFY2(edit->isVisible(), box);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
        };
        ModalAnswerer answerer;
        answerer.expect([&](QWidget* form) {
            type(*form, "EditDebtName", QStringLiteral("Balance transfer"));
            type(*form, "EditDebtApr", QStringLiteral("24.99"));
            type(*form, "EditDebtBalance", QStringLiteral("4,000"));
            type(*form, "EditDebtMonthly", QStringLiteral("150"));
            type(*form, "EditDebtMinimum", QStringLiteral("100"));
            type(*form, "EditDebtPromoApr", QStringLiteral("0"));
            type(*form, "EditDebtPromoUntil", QStringLiteral("2027-03"));
            QTest::keyClick(form, Qt::Key_Return);
        });
        QTest::mouseClick(named<QPushButton>(*planner, "BtnEmptyAddDebt"), Qt::LeftButton);
        answerer.expect([&](QWidget* form) {
            type(*form, "EditDebtName", QStringLiteral("Visa"));
            type(*form, "EditDebtApr", QStringLiteral("19.99"));
            type(*form, "EditDebtBalance", QStringLiteral("2500"));
            type(*form, "EditDebtMonthly", QStringLiteral("100"));
            named<QComboBox>(*form, "EditDebtMinimumRule")->setCurrentIndex(1);  // a percent of the balance
            type(*form, "EditDebtMinimumPercent", QStringLiteral("2"));
            type(*form, "EditDebtMinimumFloor", QStringLiteral("25"));
            QTest::keyClick(form, Qt::Key_Return);
        });
        QTest::mouseClick(named<QPushButton>(*planner, "BtnAddDebt"), Qt::LeftButton);
        QVERIFY(answerer.allAnswered());
        QVERIFY(answerer.unexpected.isEmpty());
        QCOMPARE(debtNames(*named<QTableView>(*planner, "DebtsTable")), (QStringList { "Balance transfer", "Visa" }));

        auto* pledge = named<QDoubleSpinBox>(*planner, "EditPledge");
        pledge->setFocus();
        pledge->selectAll();
        QTest::keyClicks(pledge, QStringLiteral("50"));
        QTest::keyClick(pledge, Qt::Key_Return);

        auto* chart = planner->findChild<PlanChart*>();
        QVERIFY(chart);
        const auto chartSays = [chart](const QString& words) { return chart->plot()->data().summary().contains(words); };
        QTRY_COMPARE(debtFree(*planner), QStringLiteral("Debt free in March 2029, in 2 years 3 months"));
        QVERIFY2(named<QLabel>(*planner, "PlanTotals")->text().contains(QLatin1String("$1,503.12")),
            qPrintable(named<QLabel>(*planner, "PlanTotals")->text()));
        QVERIFY2(chartSays(QStringLiteral("all paid off in March 2029")), qPrintable(chart->plot()->data().summary()));
        QCOMPARE(named<QLabel>(*planner, "MinimumsOnlyLine")->text(),
            QStringLiteral("Paying only the minimums: debt free in September 2051, $10,560.40 interest; this plan saves "
                           "$9,057.28 and 22 years 6 months"));

        // The two changes, each added through the changes' form.
        const auto addChange = [&](int kind, int month, const QString& amount) {
            answerer.expect([=](QWidget* form) {
                named<QComboBox>(*form, "ChooseChangeKind")->setCurrentIndex(kind);
                named<QComboBox>(*form, "ChooseChangeMonth")->setCurrentIndex(month - 1);
                named<QSpinBox>(*form, "ChooseChangeYear")->setValue(2027);
                auto* edit = named<QLineEdit>(*form, "EditChangeAmount");
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, amount);
                QTest::keyClick(form, Qt::Key_Return);
            });
            QTest::mouseClick(named<QPushButton>(*planner, "BtnAddChange"), Qt::LeftButton);
            QVERIFY(answerer.allAnswered());
        };
        addChange(0, 4, QStringLiteral("1000"));
        QTRY_COMPARE(debtFree(*planner), QStringLiteral("Debt free in October 2028, in 1 year 10 months"));
        QVERIFY(named<QLabel>(*planner, "PlanTotals")->text().contains(QLatin1String("$1,023.57")));
        QVERIFY2(chartSays(QStringLiteral("all paid off in October 2028")), qPrintable(chart->plot()->data().summary()));
        addChange(1, 6, QStringLiteral("150"));
        QTRY_COMPARE(debtFree(*planner), QStringLiteral("Debt free in June 2028, in 1 year 6 months"));
        QVERIFY(named<QLabel>(*planner, "PlanTotals")->text().contains(QLatin1String("$830.66")));
        QVERIFY2(chartSays(QStringLiteral("all paid off in June 2028")), qPrintable(chart->plot()->data().summary()));
        QCOMPARE(named<QLabel>(*planner, "MinimumsOnlyLine")->text(),
            QStringLiteral("Paying only the minimums: debt free in September 2051, $10,560.40 interest; this plan saves "
                           "$9,729.74 and 23 years 3 months"));
        QCOMPARE(shownChanges(*planner), changeRows);
        // The chart names the months of the changes and the promotion's end.
        chart->setMonth(3);
        QVERIFY2(chart->readout().contains(QLatin1String("0% ends")), qPrintable(chart->readout()));
        chart->setMonth(4);
        QVERIFY2(chart->readout().contains(QLatin1String("April 2027: $1,000 extra")), qPrintable(chart->readout()));

        QTest::mouseClick(test::namedChild<QPushButton>(program.contents(), "BtnQuit"), Qt::LeftButton);
        QTRY_VERIFY(!program.host.window());
    }

    // Started again: the debts, their terms and the changes are back, and so is the month.
    {
        RunningProgram again(plansFile);
        QVERIFY(QTest::qWaitForWindowExposed(&again.contents()));
        QTest::mouseClick(test::namedChild<QPushButton>(again.contents(), "BtnPlan"), Qt::LeftButton);
        PlannerWindow* planner = again.host.window();
        QVERIFY(planner);
        QCOMPARE(debtNames(*named<QTableView>(*planner, "DebtsTable")), (QStringList { "Balance transfer", "Visa" }));
        QCOMPARE(shownChanges(*planner), changeRows);
        QTRY_COMPARE(debtFree(*planner), QStringLiteral("Debt free in June 2028, in 1 year 6 months"));
    }

    // The command line on the same debts and changes: the same figures.
    QFile debts(folder.filePath(QStringLiteral("debts.csv")));
    QVERIFY(debts.open(QIODevice::WriteOnly));
    debts.write("Name,APR,Balance,Monthly payment,Minimum payment,Promo APR,Promo until,Minimum rule,Minimum percent,Minimum floor\n"
                "Balance transfer,24.99,4000,150,100,0,2027-03,fixed,,\n"
                "Visa,19.99,2500,100,,,,percent,2,25\n");
    debts.close();
    QFile events(folder.filePath(QStringLiteral("events.csv")));
    QVERIFY(events.open(QIODevice::WriteOnly));
    events.write("Month,Kind,Amount,Debt\n2027-04,extra,1000,\n2027-06,pledge,150,\n");
    events.close();
    QProcess cli;
    cli.start(QStringLiteral(QUENLOW_EXECUTABLE), { QStringLiteral("--plan"), debts.fileName(), QStringLiteral("--events"),
        events.fileName(), QStringLiteral("--pledge"), QStringLiteral("50"), QStringLiteral("--start"), QStringLiteral("2027-01"),
        QStringLiteral("--json") });
    QVERIFY(cli.waitForFinished(30000));
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
    const QJsonObject figures = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    QCOMPARE(figures["debtFree"].toString(), QStringLiteral("2028-06"));
    QCOMPARE(figures["months"].toInt(), 18);
    QCOMPARE(figures["totalInterest"].toDouble(), 830.66);
    QCOMPARE(figures["minimumsOnly"].toObject()["months"].toInt(), 297);
    QCOMPARE(figures["minimumsOnly"].toObject()["totalInterest"].toDouble(), 10560.40);
    QCOMPARE(figures["savedVsMinimums"].toObject()["interest"].toDouble(), 9729.74);
}

QTEST_MAIN(PlannerWalkTest)
#include "tst_plannerwalk.moc"
