// The plan on paper and the schedule as a file. Printing: the front page states the plan, its
// debts, its results and each debt's payoff; the month-by-month table follows with its column
// names at the top of every page, every month once, split into parts across pages when the
// debts are too many for one page's width; the count returned is the pages printed. Exporting:
// the schedule's CSV bytes, and every way it can fail (cancelled, no debts, a folder that does
// not exist, a folder in the way) said to the user and leaving no file. Figures from a separate
// script (see PlanChartCases.h).

#include "PlanChartCases.h"
#include "RecordingPrinter.h"
#include "engine/Planner.h"
#include "planner/print/PlanPrint.h"
#include "support/FakePlatform.h"
#include "support/ModalAnswerer.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace quenlow;
using namespace quenlow::test;

Q_DECLARE_METATYPE(quenlow::DebtPlan)

namespace {

// The page's text runs joined, as a reader reads it: a wrapped line goes on after a blank.
QString pageText(const QStringList& runs)
{
    return runs.join(QLatin1Char(' ')).simplified();
}

// Whether `cells` appear one after another among the page's runs: a table row.
bool hasRow(const QStringList& runs, const QStringList& cells)
{
    for (qsizetype i = 0; i + cells.size() <= runs.size(); ++i)
        if (runs.mid(i, cells.size()) == cells)
            return true;
    return false;
}

// The month numbers of the schedule's rows on a page: a number followed by a short month and year.
QList<int> monthRows(const QStringList& runs)
{
    static const QRegularExpression date(QStringLiteral("^[A-Z][a-z]{2} \\d{4}$"));
    QList<int> months;
    for (qsizetype i = 0; i + 1 < runs.size(); ++i) {
        bool number = false;
        const int month = runs[i].toInt(&number);
        if (number && date.match(runs[i + 1]).hasMatch())
            months << month;
    }
    return months;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// At 0% the $1,200.00 owed is paid off at $1.00 a month in 1,200 months.
DebtPlan longestPlan()
{
    DebtPlan plan;
    plan.Debts = {{"Slow loan", 0, 120'000, 100, 100, {}}};
    plan.Start = {2027, 1};
    return plan;
}

// Twelve debts are more columns than one page is wide.
DebtPlan twelveDebtsPlan()
{
    DebtPlan plan;
    for (int i = 1; i <= 12; ++i)
        plan.Debts.push_back({"Card " + std::to_string(i), 1000 + 100 * i, 100'000, 5'000, 2'500, {}});
    plan.Start = {2027, 1};
    return plan;
}

// Two debts for the file: the comma in a name is quoted. $50 a month pays both off in 4 months.
DebtPlan fileExamplePlan()
{
    DebtPlan plan;
    plan.Debts = {{"Bank, Gold", 1200, 10'000, 4'000, 2'000, {}}, {"Shop", 0, 5'000, 1'000, 1'000, {}}};
    plan.Start = {2027, 11};
    return plan;
}

}  // namespace

class PlanPrintTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { guard_ = std::make_unique<FakePlatformGuard>(); }
    void cleanup() { guard_.reset(); }

    void frontPageStatesThePlan();
    void aPlanThatNeverPaysOffSaysSo();
    void aPlanWithoutDebtsIsOnePage();
    void scheduleHasEveryMonthAndItsColumnNamesOnEveryPage_data();
    void scheduleHasEveryMonthAndItsColumnNamesOnEveryPage();
    void aPdfHoldsThePagesCounted();
    void aPrinterThatCannotOpenPrintsNothing();
    void printingCancelledPrintsNothing();
    void printingToTheFileChosen_data();
    void printingToTheFileChosen();
    void exportWritesTheSchedule();
    void exportFailuresAreSaidAndLeaveNoFile_data();
    void exportFailuresAreSaidAndLeaveNoFile();

private:
    FakePlatform& fake() { return guard_->fake; }
    std::unique_ptr<FakePlatformGuard> guard_;
};

void PlanPrintTest::frontPageStatesThePlan()
{
    RecordingPrinter printer;
    const int pages = PrintPlan(printer, QStringLiteral("Family plan"), twoCardsPlan());
    QCOMPARE(pages, int(printer.pages.size()));
    const QStringList& front = printer.pages.first();
    const QString text = pageText(front);
    QCOMPARE(front.first(), QStringLiteral("Family plan"));
    QVERIFY(text.contains(QStringLiteral("Starts March 2027. Strategy: Annual Percentage Rate. Pledge money: $20.00 a "
                                         "month, from the first month (Immediate).")));
    // The debts in the user's order, with their totals.
    QVERIFY(hasRow(front, {"Debt", "APR", "Balance", "Monthly payment", "Minimum payment"}));
    QVERIFY(hasRow(front, {"Store card", "12.9%", "$600.00", "$30.00", "$20.00"}));
    QVERIFY(hasRow(front, {"Visa", "19.8%", "$1,000.00", "$50.00", "$25.00"}));
    QVERIFY(hasRow(front, {"2 creditors", "$1,600.00", "$80.00"}));
    // The results, against each debt paid alone ($223.61 + $79.22 of interest, 25 months).
    // The window's headline words.
    QVERIFY(text.contains(QStringLiteral("Debt free in September 2028, in 1 year 7 months")));
    QVERIFY(text.contains(QStringLiteral("Total interest $216.98, total paid $1,816.98")));
    QVERIFY(text.contains(QStringLiteral("Against paying each debt on its own: $85.85 less interest, debt free 6 months sooner.")));
    // Each debt's payoff in plan order.
    QVERIFY(hasRow(front, {"Visa", "May 2028", "$129.22", "$1,129.22"}));
    QVERIFY(hasRow(front, {"Store card", "September 2028", "$87.76", "$687.76"}));
    QVERIFY(text.indexOf(QStringLiteral("Visa May 2028")) < text.indexOf(QStringLiteral("Store card September 2028")));
    // The schedule: Visa is paid off in month 15, its cells are empty after.
    QVERIFY(hasRow(front, {"15", "May 2028", "$9.22", "$0.00", "$90.78", "$309.94", "$100.00", "$4.41", "$309.94"}));
    QVERIFY(hasRow(front, {"16", "Jun 2028", "$100.00", "$213.27", "$100.00", "$3.33", "$213.27"}));
    // The footer names the plan and the page.
    QVERIFY(hasRow(front, {"Family plan", "Page 1"}));
}

void PlanPrintTest::aPlanThatNeverPaysOffSaysSo()
{
    RecordingPrinter printer;
    PrintPlan(printer, QStringLiteral("Growing"), neverPaysPlan());
    const QStringList& front = printer.pages.first();
    const QString text = pageText(front);
    // The window's words: why, and the smallest whole-dollar pledge that pays it off ($69, found
    // by running the plan rule again apart from the program for each pledge from $0 up: 285
    // months, the loan first as now).
    QVERIFY(text.contains(QStringLiteral("This plan never pays off: the payments do not keep up with the interest.")));
    QVERIFY(text.contains(QStringLiteral("Monthly payment that does not cover its interest: Loan, $100.00 a month against "
                                         "$200.00 of interest.")));
    QVERIFY(text.contains(QStringLiteral("Paying $219.00 a month in all, $69.00 more than now, would pay it off: debt free "
                                         "in September 2053, in 23 years 9 months.")));
    QVERIFY(!text.contains(QStringLiteral("Debt free in")));
    // The loan never, Visa in month 66 all the same.
    QVERIFY(hasRow(front, {"Loan", "never"}));
    QVERIFY(hasRow(front, {"Visa", "June 2035", "$648.01", "$1,648.01"}));
    // The 190 months worked out before it was plain.
    QList<int> months;
    for (const QStringList& page : printer.pages)
        months << monthRows(page);
    QCOMPARE(months.size(), 190);
    QCOMPARE(months.last(), 190);
}

void PlanPrintTest::aPlanWithoutDebtsIsOnePage()
{
    RecordingPrinter printer;
    QCOMPARE(PrintPlan(printer, QString(), DebtPlan{}), 1);
    QCOMPARE(printer.pages.size(), 1);
    const QString text = pageText(printer.pages.first());
    QVERIFY(text.startsWith(QStringLiteral("My Debt Plan Starts January 2000.")));
    QVERIFY(text.contains(QStringLiteral("No pledge money. This plan has no debts yet.")));
}

void PlanPrintTest::scheduleHasEveryMonthAndItsColumnNamesOnEveryPage_data()
{
    QTest::addColumn<DebtPlan>("plan");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("parts");
    QTest::addColumn<QStringList>("columnNames");  // those of the first part
    QTest::newRow("two cards") << twoCardsPlan() << 19 << 1
                               << QStringList{"Visa payment", "Visa balance", "Store card payment",
                                              "Store card balance", "Total payment", "Total interest",
                                              "Total balance"};
    QTest::newRow("1,200 months") << longestPlan() << 1200 << 1
                                  << QStringList{"Slow loan payment", "Slow loan balance", "Total balance"};
    // Card 12 has the highest APR, so it comes first.
    QTest::newRow("twelve debts") << twelveDebtsPlan() << 0 << 0 << QStringList{"Card 12 payment", "Card 12 balance"};
}

void PlanPrintTest::scheduleHasEveryMonthAndItsColumnNamesOnEveryPage()
{
    QFETCH(DebtPlan, plan);
    QFETCH(int, months);
    QFETCH(int, parts);
    QFETCH(QStringList, columnNames);
    const PlanOutcome outcome = RunPlan(plan);
    if (months == 0)
        months = outcome.Months;

    RecordingPrinter printer;
    const int pages = PrintPlan(printer, QStringLiteral("Plan"), plan);
    QCOMPARE(pages, int(printer.pages.size()));

    // Each part of the table lists every month once, in order.
    QList<QList<int>> partMonths;
    int firstSchedulePage = -1;
    for (int page = 0; page < pages; ++page) {
        const QStringList& runs = printer.pages[page];
        const QList<int> rows = monthRows(runs);
        if (rows.isEmpty())
            continue;
        if (firstSchedulePage < 0)
            firstSchedulePage = page;
        if (rows.first() == 1)
            partMonths.append(QList<int>());
        partMonths.last() << rows;
        // The column names head every page the table is on, before its first row.
        const QString beforeRows = pageText(runs.mid(0, runs.indexOf(QString::number(rows.first()))));
        QVERIFY2(beforeRows.contains(QStringLiteral("Month Date")), qPrintable(QStringLiteral("page %1").arg(page + 1)));
        if (partMonths.size() == 1)
            for (const QString& name : columnNames)
                QVERIFY2(beforeRows.contains(name), qPrintable(QStringLiteral("%1 on page %2").arg(name).arg(page + 1)));
    }
    QList<int> everyMonth;
    for (int month = 1; month <= months; ++month)
        everyMonth << month;
    if (parts > 0)
        QCOMPARE(partMonths.size(), parts);
    else
        QVERIFY(partMonths.size() > 1);
    for (const QList<int>& part : partMonths)
        QCOMPARE(part, everyMonth);

    // A page full of rows holds the same number as the next: the page count is what the rows
    // need, with no pages left half empty.
    if (months == 1200) {
        const int perPage = int(monthRows(printer.pages[firstSchedulePage + 1]).size());
        QVERIFY2(perPage >= 45, qPrintable(QString::number(perPage)));
        const int onFirst = int(monthRows(printer.pages[firstSchedulePage]).size());
        QCOMPARE(pages, firstSchedulePage + 1 + (1200 - onFirst + perPage - 1) / perPage);
    }
}

void PlanPrintTest::aPdfHoldsThePagesCounted()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plan.pdf"));
    int pages = 0;
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        pages = PrintPlan(writer, QStringLiteral("Long plan"), longestPlan());
    }
    QVERIFY(pages > 20);
    const QByteArray pdf = fileBytes(path);
    QCOMPARE(int(pdf.count("/Type /Page\n")) + int(pdf.count("/Type /Page\r")) + int(pdf.count("/Type /Page ")), pages);
}

void PlanPrintTest::aPrinterThatCannotOpenPrintsNothing()
{
    QTemporaryDir folder;
    QPdfWriter writer(folder.filePath(QStringLiteral("missing/plan.pdf")));
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QCOMPARE(PrintPlan(writer, QStringLiteral("Plan"), twoCardsPlan()), 0);
}

void PlanPrintTest::printingCancelledPrintsNothing()
{
    ModalAnswerer answerer;
    QString title;
    answerer.expect([&](QWidget* window) {
        title = window->windowTitle();
        QVERIFY(qobject_cast<QPrintDialog*>(window));
        static_cast<QDialog*>(window)->reject();
    });
    QVERIFY(!ChooseAndPrintPlan(nullptr, QStringLiteral("Family plan"), twoCardsPlan()));
    QVERIFY(answerer.allAnswered());
    QVERIFY(answerer.unexpected.isEmpty());
    QCOMPARE(title, QStringLiteral("Print Family plan"));
    QVERIFY(fake().messageBoxes.isEmpty());
}

void PlanPrintTest::printingToTheFileChosen_data()
{
    QTest::addColumn<bool>("folderGoes");  // the folder is removed once the dialog has checked the file
    QTest::newRow("printed") << false;
    QTest::newRow("the file cannot be opened") << true;
}

void PlanPrintTest::printingToTheFileChosen()
{
    QFETCH(bool, folderGoes);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("out")));
    const QString path = folder.filePath(QStringLiteral("out/printed.pdf"));
    ModalAnswerer answerer;
    bool toFile = false;
    answerer.expect([&](QWidget* window) {
        // The dialog's own "print to file" choice, never a real printer.
        auto* printers = window->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = window->findChild<QLineEdit*>(QStringLiteral("filename"));
        const int pdf = printers ? printers->findText(QStringLiteral("PDF"), Qt::MatchContains) : -1;
        if (pdf < 0 || !file) {
            static_cast<QDialog*>(window)->reject();
            return;
        }
        toFile = true;
        printers->setCurrentIndex(pdf);
        file->setText(path);
        static_cast<QDialog*>(window)->accept();
        if (folderGoes)
            QDir(folder.filePath(QStringLiteral("out"))).removeRecursively();
    });
    if (folderGoes)
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    const bool printed = ChooseAndPrintPlan(nullptr, QStringLiteral("Family plan"), twoCardsPlan());
    QVERIFY(answerer.allAnswered());
    if (!toFile)
        QSKIP("this print dialog offers no printing to a file");
    QCOMPARE(printed, !folderGoes);
    if (folderGoes) {
        QCOMPARE(fake().messageBoxes.size(), 1);
        QCOMPARE(fake().messageBoxes[0].kind, MessageBoxKind::Error);
        QCOMPARE(fake().messageBoxes[0].text,
                 QStringLiteral("The plan could not be printed: the printer or the file it prints to could not be opened."));
    } else {
        QVERIFY(fileBytes(path).startsWith("%PDF"));
        QVERIFY(fake().messageBoxes.isEmpty());
    }
}

void PlanPrintTest::exportWritesTheSchedule()
{
    QTemporaryDir folder;
    fake().saveFileAnswer = folder.filePath(QStringLiteral("plan.csv"));
    QVERIFY(ChooseAndExportSchedule(nullptr, QStringLiteral("Q1/Q2: plan"), fileExamplePlan()));
    // Characters some file systems refuse become blanks in the name offered.
    QCOMPARE(fake().saveFileQuestions.size(), 1);
    QVERIFY2(fake().saveFileQuestions[0].endsWith(QStringLiteral("/Q1 Q2 plan schedule.csv")),
             qPrintable(fake().saveFileQuestions[0]));
    QCOMPARE(fileBytes(fake().saveFileAnswer),
             QByteArray("Month,Date,\"Bank, Gold payment\",\"Bank, Gold interest\",\"Bank, Gold balance\","
                        "Shop payment,Shop interest,Shop balance,Total payment,Total interest,Total balance\r\n"
                        "1,2027-11,40.00,1.00,61.00,10.00,0.00,40.00,50.00,1.00,101.00\r\n"
                        "2,2027-12,40.00,0.61,21.61,10.00,0.00,30.00,50.00,0.61,51.61\r\n"
                        "3,2028-01,21.83,0.22,0.00,28.17,0.00,1.83,50.00,0.22,1.83\r\n"
                        "4,2028-02,0.00,0.00,0.00,1.83,0.00,0.00,1.83,0.00,0.00\r\n"));
    QVERIFY(fake().messageBoxes.isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.csv"});
}

void PlanPrintTest::exportFailuresAreSaidAndLeaveNoFile_data()
{
    QTest::addColumn<DebtPlan>("plan");
    QTest::addColumn<QString>("answer");  // the file chosen, in a fresh folder with a folder "taken"; empty: Cancel
    QTest::addColumn<int>("questions");   // "save as" dialogs shown
    QTest::addColumn<int>("kind");        // -1 no message, else MessageBoxKind
    QTest::addColumn<QString>("message"); // how it begins; %1 is the path chosen

    QTest::newRow("cancelled") << fileExamplePlan() << QString() << 1 << -1 << QString();
    QTest::newRow("no debts") << DebtPlan{} << QStringLiteral("plan.csv") << 0 << int(MessageBoxKind::Information)
                              << QStringLiteral("This plan has no debts yet, so it has no schedule to save.");
    QTest::newRow("folder that does not exist")
        << fileExamplePlan() << QStringLiteral("missing/plan.csv") << 1 << int(MessageBoxKind::Error)
        << QStringLiteral("The schedule could not be saved as\n%1\n\n");
    // The temporary file is written, then cannot take the place of a folder.
    QTest::newRow("a folder of that name") << fileExamplePlan() << QStringLiteral("taken") << 1
                                           << int(MessageBoxKind::Error)
                                           << QStringLiteral("The schedule could not be saved as\n%1\n\n");
}

void PlanPrintTest::exportFailuresAreSaidAndLeaveNoFile()
{
    QFETCH(DebtPlan, plan);
    QFETCH(QString, answer);
    QFETCH(int, questions);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken")));
    const QString path = answer.isEmpty() ? QString() : folder.filePath(answer);
    fake().saveFileAnswer = path;

    QVERIFY(!ChooseAndExportSchedule(nullptr, QStringLiteral("Plan"), plan));
    QCOMPARE(fake().saveFileQuestions.size(), questions);
    if (kind < 0) {
        QVERIFY(fake().messageBoxes.isEmpty());
    } else {
        QCOMPARE(fake().messageBoxes.size(), 1);
        QCOMPARE(int(fake().messageBoxes[0].kind), kind);
        const QString expected = message.contains(QStringLiteral("%1")) ? message.arg(path) : message;
        QVERIFY2(fake().messageBoxes[0].text.startsWith(expected), qPrintable(fake().messageBoxes[0].text));
        // The reason follows the path.
        if (kind == int(MessageBoxKind::Error))
            QVERIFY(fake().messageBoxes[0].text.size() > expected.size());
        QCOMPARE(fake().beeps, 1);
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("taken"))).isDir());
}

QTEST_MAIN(PlanPrintTest)
#include "tst_planprint.moc"
