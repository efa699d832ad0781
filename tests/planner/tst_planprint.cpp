// The plan on paper and the schedule as a file, both from the results the window shows. Printing:
// the front page states the plan, its debts, its results and each debt's payoff; the
// month-by-month table follows with its column names at the top of every page, every month once,
// each debt's payment, interest and balance and the month's totals on the page of their month
// (bands of debts across pages when they are too many for one page's width), and never one
// month alone on a page; the count returned is the pages printed, on the locale's paper with
// half-inch margins. Exporting: the schedule's CSV bytes, and every way it can fail (cancelled,
// no debts, a folder that does not exist, a folder in the way) said to the user and leaving no
// file. Figures from a separate script (see PlanChartCases.h) or worked out in the comments.

#include "ChangedPlanResults.h"
#include "PlanChartCases.h"
#include "engine/ExampleDebts.h"
#include "engine/Planner.h"
#include "planner/print/PlanPrint.h"
#include "planner/results/PlanResults.h"
#include "support/FakePlatform.h"
#include "support/ModalAnswerer.h"
#include "support/RecordingPrinter.h"
#include "toolkit/PrintPages.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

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

// In tables of page counts: `First - n` is n fewer rows than the first page of a schedule holds,
// `Full - n` n fewer than a whole page.
constexpr int First = 10'000;
constexpr int Full = 20'000;

// The plan worked out as the window does; a plan without debts has nothing worked out.
PlanResults resultsOf(const DebtPlan& plan)
{
    if (plan.Debts.empty())
        return PlanResults{plan, {}, {}, {}, {}, {}};
    return *WorkOutResults(plan);
}

// The month numbers on each page of the schedule, pages without any left out.
QList<QList<int>> schedulePages(const RecordingPrinter& printer)
{
    QList<QList<int>> pages;
    for (const QStringList& runs : printer.pages)
        if (const QList<int> months = monthRows(runs); !months.isEmpty())
            pages << months;
    return pages;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// At 0% `months` dollars owed are paid off at $1.00 a month in that many months.
DebtPlan monthsPlan(int months)
{
    DebtPlan plan;
    plan.Debts = {{"Slow loan", 0, months * 100, 100, 100, {}}};
    plan.Start = {2027, 1};
    return plan;
}

DebtPlan longestPlan()
{
    return monthsPlan(1200);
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
    void changesAndTheMinimumsOnPaper();
    void aPlanWithoutDebtsIsOnePage();
    void scheduleHasEveryMonthAndItsColumnNamesOnEveryPage_data();
    void scheduleHasEveryMonthAndItsColumnNamesOnEveryPage();
    void noMonthIsAloneOnAPage_data();
    void noMonthIsAloneOnAPage();
    void aWidePlanPrintsInBandsWithTheMonthAndTotals();
    void aPdfHoldsThePagesCounted_data();
    void aPdfHoldsThePagesCounted();
    void aPrinterThatCannotOpenPrintsNothing();
    void printingCancelledPrintsNothing();
    void printingToTheFileChosen_data();
    void printingToTheFileChosen();
    void exportWritesTheSchedule();
    void exportedScheduleHasTheExtras();
    void exportFailuresAreSaidAndLeaveNoFile_data();
    void exportFailuresAreSaidAndLeaveNoFile();
    void renderForALook();

private:
    FakePlatform& fake() { return guard_->fake; }
    std::unique_ptr<FakePlatformGuard> guard_;
};

void PlanPrintTest::frontPageStatesThePlan()
{
    RecordingPrinter printer;
    const int pages = PrintPlan(printer, QStringLiteral("Family plan"), resultsOf(twoCardsPlan()));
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
    // The schedule, in plan order under each debt's name, the totals last.
    QVERIFY(hasRow(front, {"Visa", "Store card", "Total"}));
    QVERIFY(hasRow(front, {"Month", "Date", "Payment", "Interest", "Balance", "Payment", "Interest", "Balance",
                           "Payment", "Interest", "Balance"}));
    // Visa is paid off in month 15 and its cells are empty after. In month 16 the store card's
    // interest is the month's ($3.33: $309.94 x 12.90% / 12 = $3.3318). In month 15 it is charged
    // on $309.94 + $90.78 - i, so i = $400.72 x 1.075% / 1.01075 = $4.26, and Visa's is the rest of
    // the month's $4.41, $0.15 (on $9.07: $9.07 + $0.15 = the $9.22 paid).
    QVERIFY(hasRow(front, {"15", "May 2028", "$9.22", "$0.15", "$0.00", "$90.78", "$4.26", "$309.94", "$100.00",
                           "$4.41", "$309.94"}));
    QVERIFY(hasRow(front, {"16", "Jun 2028", "$100.00", "$3.33", "$213.27", "$100.00", "$3.33", "$213.27"}));
    // The footer names the plan and the page.
    QVERIFY(hasRow(front, {"Family plan", "Page 1"}));
}

void PlanPrintTest::aPlanThatNeverPaysOffSaysSo()
{
    RecordingPrinter printer;
    PrintPlan(printer, QStringLiteral("Growing"), resultsOf(neverPaysPlan()));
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
    for (const QList<int>& page : schedulePages(printer))
        months << page;
    QCOMPARE(months.size(), 190);
    QCOMPARE(months.last(), 190);
}

void PlanPrintTest::changesAndTheMinimumsOnPaper()
{
    // ChangedPlanResults.h, worked out by hand there.
    RecordingPrinter printer;
    PrintPlan(printer, QStringLiteral("Changes"), changedPlanResults());
    const QStringList& front = printer.pages.first();
    const QString text = pageText(front);
    // The promotions, and the store card's minimum as its rule sets it.
    QVERIFY2(text.contains(QStringLiteral("Store card 12.9%, 3.5% to May 2027 $600.00 $30.00 2% of the balance, at least "
                                          "$20.00 Visa 19.8%, 0% to Apr 2027 $1,500.00 $50.00 $25.00")),
             qPrintable(text));
    // The changes in the order added, the one before the plan said to change nothing.
    QVERIFY2(text.contains(QStringLiteral("Changes April 2027: $1,200 extra to Visa May 2027: pledge money becomes $50 a "
                                          "month January 2026: $100 extra (changes nothing: outside the plan's months) "
                                          "June 2027: $250.50 extra Results")),
             qPrintable(text));
    // Paying only the minimums: 60 months from March 2027 ends in February 2032; $200.00 less
    // $6.39 saved, and 56 months.
    QVERIFY(text.contains(QStringLiteral("Paying only the minimums: debt free in February 2032, $200.00 interest; this plan "
                                         "saves $193.61 and 4 years 8 months")));
    // The month's extra beside its date.
    QVERIFY(hasRow(front, {"Month", "Date", "Extra", "Payment", "Interest", "Balance", "Payment", "Interest", "Balance",
                           "Payment", "Interest", "Balance"}));
    // Blank cells print nothing: March has no extra, Visa nothing after May.
    QVERIFY(hasRow(front, {"1", "Mar 2027", "$100.00", "$0.00", "$1,400.00", "$20.00", "$1.75", "$581.75", "$120.00",
                           "$1.75", "$1,981.75"}));
    QVERIFY(hasRow(front, {"2", "Apr 2027", "$1,200.00", "$1,300.00", "$0.00", "$100.00", "$20.00", "$1.70", "$563.45",
                           "$1,320.00", "$1.70", "$663.45"}));
    QVERIFY(hasRow(front, {"4", "Jun 2027", "$250.50", "$446.39", "$1.30", "$0.00", "$446.39", "$1.30", "$0.00"}));
}

void PlanPrintTest::aPlanWithoutDebtsIsOnePage()
{
    RecordingPrinter printer;
    QCOMPARE(PrintPlan(printer, QString(), resultsOf(DebtPlan{})), 1);
    QCOMPARE(printer.pages.size(), 1);
    const QString text = pageText(printer.pages.first());
    QVERIFY(text.startsWith(QStringLiteral("My Debt Plan Starts January 2000.")));
    QVERIFY(text.contains(QStringLiteral("No pledge money. This plan has no debts yet.")));
}

void PlanPrintTest::scheduleHasEveryMonthAndItsColumnNamesOnEveryPage_data()
{
    QTest::addColumn<DebtPlan>("plan");
    QTest::addColumn<int>("months");
    QTest::addColumn<QStringList>("names");  // over the columns of the first band
    QTest::newRow("two cards") << twoCardsPlan() << 19 << QStringList{"Visa", "Store card", "Total"};
    QTest::newRow("1,200 months") << longestPlan() << 1200 << QStringList{"Slow loan", "Total"};
}

void PlanPrintTest::scheduleHasEveryMonthAndItsColumnNamesOnEveryPage()
{
    QFETCH(DebtPlan, plan);
    QFETCH(int, months);
    QFETCH(QStringList, names);

    RecordingPrinter printer;
    const int pages = PrintPlan(printer, QStringLiteral("Plan"), resultsOf(plan));
    QCOMPARE(pages, int(printer.pages.size()));

    QList<int> printed;
    for (int page = 0; page < pages; ++page) {
        const QStringList& runs = printer.pages[page];
        const QList<int> rows = monthRows(runs);
        if (rows.isEmpty())
            continue;
        printed << rows;
        // The column names head every page the table is on, right before its first row.
        QStringList header = names + QStringList{"Month", "Date"};
        for (qsizetype i = 0; i < names.size(); ++i)
            header << QStringList{"Payment", "Interest", "Balance"};
        const qsizetype first = runs.indexOf(QString::number(rows.first()));
        QCOMPARE(runs.mid(first - header.size(), header.size()), header);
    }
    QList<int> everyMonth;
    for (int month = 1; month <= months; ++month)
        everyMonth << month;
    QCOMPARE(printed, everyMonth);
}

void PlanPrintTest::noMonthIsAloneOnAPage_data()
{
    // A Letter page less its margins and footer holds, under two rows of column names, as many
    // months as fit in its height (`perPage`); the first page of the schedule holds what the
    // front page leaves (`first`). Plans of so many months that one would be alone: the page
    // before gives it one of its own.
    QTest::addColumn<int>("firstPages");  // months: this many `first` pages ...
    QTest::addColumn<int>("fullPages");   // ... this many `perPage` pages ...
    QTest::addColumn<int>("more");        // ... and this many more
    QTest::addColumn<QList<int>>("expected");  // the months on each page
    QTest::newRow("the first page and one") << 1 << 0 << 1 << QList<int>{First - 1, 2};
    QTest::newRow("the first page and two") << 1 << 0 << 2 << QList<int>{First, 2};
    QTest::newRow("a full page after it and one") << 1 << 1 << 1 << QList<int>{First, Full - 1, 2};
    QTest::newRow("two full pages after it and one") << 1 << 2 << 1 << QList<int>{First, Full, Full - 1, 2};
}

void PlanPrintTest::noMonthIsAloneOnAPage()
{
    QFETCH(int, firstPages);
    QFETCH(int, fullPages);
    QFETCH(int, more);
    QFETCH(QList<int>, expected);

    qreal pageHeight = 0, row = 0, names = 0;
    {
        RecordingPrinter ruler;
        PrintPages page(ruler, QString());
        pageHeight = page.pageHeight();
        row = std::max(page.plainRowHeight(page.font(8)), page.plainRowHeight(page.font(8, true)));
        names = 2 * page.plainRowHeight(page.font(8, true));  // the debt's name, then the columns'
    }
    const int perPage = int((pageHeight - names) / row);
    // What the front page leaves does not depend on the plan's length.
    RecordingPrinter longest;
    PrintPlan(longest, QStringLiteral("Plan"), resultsOf(longestPlan()));
    const QList<QList<int>> longPages = schedulePages(longest);
    const int first = int(longPages.first().size());
    QCOMPARE(int(longPages[1].size()), perPage);

    const int months = firstPages * first + fullPages * perPage + more;
    RecordingPrinter printer;
    PrintPlan(printer, QStringLiteral("Plan"), resultsOf(monthsPlan(months)));
    QList<int> counts;
    for (const QList<int>& page : schedulePages(printer))
        counts << int(page.size());
    for (int& count : expected)
        count = count >= Full - 100 ? perPage - (Full - count) : count >= First - 100 ? first - (First - count) : count;
    QCOMPARE(counts, expected);
}

void PlanPrintTest::aWidePlanPrintsInBandsWithTheMonthAndTotals()
{
    RecordingPrinter printer;
    const PlanResults results = resultsOf(twelveDebtsPlan());
    const int pages = PrintPlan(printer, QStringLiteral("Plan"), results);
    QCOMPARE(pages, int(printer.pages.size()));

    // Month 1 of twelve cards of $1,000 at 11% to 22%, $50 a month each: $600 in all. Each is
    // charged $1,000 x APR / 12, $9.17 + $10.00 + $10.83 + $11.67 + $12.50 + $13.33 + $14.17 +
    // $15.00 + $15.83 + $16.67 + $17.50 + $18.33 = $165.00; eleven are paid their $25 minimum and
    // Card 12 (22%, first in the plan) the other $325: it owes $1,018.33 - $325 = $693.33, Card 11
    // $1,017.50 - $25 = $992.50, and all of them $12,165 - $600 = $11,565.00.
    const QStringList totals{"$600.00", "$165.00", "$11,565.00"};
    QStringList cardsInOrder;
    int bands = 0;
    static const QRegularExpression part(QStringLiteral("^Month by month \\(part \\d+ of \\d+\\)$"));
    for (const QStringList& runs : printer.pages)
        for (qsizetype month1 = runs.indexOf(QStringLiteral("Jan 2027")); month1 > 0;
             month1 = runs.indexOf(QStringLiteral("Jan 2027"), month1 + 1)) {
            if (runs[month1 - 1] != QStringLiteral("1"))
                continue;
            ++bands;
            // The band's cards over their columns, then "Total"; each card's three figures and
            // the totals on the month's row.
            const qsizetype caption = runs.lastIndexOf(part, month1);
            QVERIFY(caption >= 0);
            const qsizetype total = runs.indexOf(QStringLiteral("Total"), caption);
            const QStringList cards = runs.mid(caption + 1, total - caption - 1);
            QVERIFY(!cards.isEmpty());
            cardsInOrder << cards;
            QCOMPARE(runs.mid(month1 + 1 + 3 * cards.size(), 3), totals);
            QCOMPARE(runs.mid(total + 1, 2), (QStringList{"Month", "Date"}));
            if (cards.first() == QStringLiteral("Card 12"))
                QCOMPARE(runs.mid(month1 + 1, 3), (QStringList{"$325.00", "$18.33", "$693.33"}));
            if (cards.contains(QStringLiteral("Card 11")))
                QCOMPARE(runs.mid(month1 + 1 + 3 * cards.indexOf(QStringLiteral("Card 11")), 3),
                         (QStringList{"$25.00", "$17.50", "$992.50"}));
        }
    QVERIFY(bands > 1);
    QStringList planOrder;
    for (int card = 12; card >= 1; --card)
        planOrder << QStringLiteral("Card %1").arg(card);
    QCOMPARE(cardsInOrder, planOrder);
    // Every band names itself and lists every month once.
    const int months = results.Outcome.Months;
    QStringList captions;
    for (const QStringList& runs : printer.pages)
        for (const QString& run : runs)
            if (run.startsWith(QStringLiteral("Month by month")))
                captions << run;
    QStringList expectedCaptions;
    for (int band = 1; band <= bands; ++band)
        expectedCaptions << QStringLiteral("Month by month (part %1 of %2)").arg(band).arg(bands);
    QCOMPARE(captions, expectedCaptions);
    QList<int> printed, expected;
    for (const QList<int>& page : schedulePages(printer))
        printed << page;
    for (int band = 0; band < bands; ++band)
        for (int month = 1; month <= months; ++month)
            expected << month;
    QCOMPARE(printed, expected);
}

void PlanPrintTest::aPdfHoldsThePagesCounted_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("mediaBox");  // the paper in points
    QTest::newRow("Letter") << QLocale(QLocale::English, QLocale::UnitedStates) << QByteArray("0 0 612.000000 792.000000");
    QTest::newRow("A4") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QByteArray("0 0 595.000000 842.000000");
}

void PlanPrintTest::aPdfHoldsThePagesCounted()
{
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, mediaBox);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plan.pdf"));
    int pages = 0;
    {
        QPdfWriter writer(path);
        SetUpHomePaper(writer, false, locale);
        pages = PrintPlan(writer, QStringLiteral("Long plan"), resultsOf(longestPlan()));
    }
    QVERIFY(pages > 20);
    const QByteArray pdf = fileBytes(path);
    QCOMPARE(int(pdf.count("/Type /Page\n")) + int(pdf.count("/Type /Page\r")) + int(pdf.count("/Type /Page ")), pages);
    QCOMPARE(int(pdf.count("/MediaBox [" + mediaBox + "]")), pages);
}

void PlanPrintTest::aPrinterThatCannotOpenPrintsNothing()
{
    QTemporaryDir folder;
    QPdfWriter writer(folder.filePath(QStringLiteral("missing/plan.pdf")));
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QCOMPARE(PrintPlan(writer, QStringLiteral("Plan"), resultsOf(twoCardsPlan())), 0);
}

void PlanPrintTest::printingCancelledPrintsNothing()
{
    // In the United States the dialog offers Letter, unless a printer has paper of its own.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ModalAnswerer answerer;
    QString title;
    std::optional<QPageLayout> offered;
    answerer.expect([&](QWidget* window) {
        title = window->windowTitle();
        auto* dialog = qobject_cast<QPrintDialog*>(window);
        QVERIFY(dialog);
        if (dialog->printer()->outputFormat() == QPrinter::PdfFormat)
            offered = dialog->printer()->pageLayout();
        dialog->reject();
    });
    const bool printed = ChooseAndPrintPlan(nullptr, QStringLiteral("Family plan"), resultsOf(twoCardsPlan()));
    QLocale::setDefault(before);
    QVERIFY(!printed);
    QVERIFY(answerer.allAnswered());
    QVERIFY(answerer.unexpected.isEmpty());
    QCOMPARE(title, QStringLiteral("Print Family plan"));
    QVERIFY(fake().messageBoxes.isEmpty());
    if (!offered)
        QSKIP("a printer here chooses its own paper");
    QCOMPARE(offered->pageSize().id(), QPageSize::Letter);
    QCOMPARE(offered->margins(QPageLayout::Point), QMarginsF(36, 36, 36, 36));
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
    const bool printed = ChooseAndPrintPlan(nullptr, QStringLiteral("Family plan"), resultsOf(twoCardsPlan()));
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
    QVERIFY(ChooseAndExportSchedule(nullptr, QStringLiteral("Q1/Q2: plan"), resultsOf(fileExamplePlan())));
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

void PlanPrintTest::exportedScheduleHasTheExtras()
{
    // ChangedPlanResults.h: the extras in a column of their own after the date, 0.00 in the
    // months without, as a spreadsheet sums them.
    QTemporaryDir folder;
    fake().saveFileAnswer = folder.filePath(QStringLiteral("plan.csv"));
    QVERIFY(ChooseAndExportSchedule(nullptr, QStringLiteral("Changes"), changedPlanResults()));
    QCOMPARE(fileBytes(fake().saveFileAnswer),
             QByteArray("Month,Date,Extra payment,Visa payment,Visa interest,Visa balance,Store card payment,"
                        "Store card interest,Store card balance,Total payment,Total interest,Total balance\r\n"
                        "1,2027-03,0.00,100.00,0.00,1400.00,20.00,1.75,581.75,120.00,1.75,1981.75\r\n"
                        "2,2027-04,1200.00,1300.00,0.00,100.00,20.00,1.70,563.45,1320.00,1.70,663.45\r\n"
                        "3,2027-05,0.00,100.00,0.00,0.00,120.00,1.64,445.09,220.00,1.64,445.09\r\n"
                        "4,2027-06,250.50,0.00,0.00,0.00,446.39,1.30,0.00,446.39,1.30,0.00\r\n"));
    QVERIFY(fake().messageBoxes.isEmpty());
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

    QVERIFY(!ChooseAndExportSchedule(nullptr, QStringLiteral("Plan"), resultsOf(plan)));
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

void PlanPrintTest::renderForALook()
{
    // Only when asked: QUENLOW_PLAN_PDF=<folder> prints three plans on Letter and on A4, and a
    // plan with changes on Letter.
    const QString folder = qEnvironmentVariable("QUENLOW_PLAN_PDF");
    if (folder.isEmpty())
        QSKIP("set QUENLOW_PLAN_PDF to a folder to get the PDF files");
    DebtPlan cards;
    cards.Debts = ExampleCardDebts();
    cards.Start = {2027, 1};
    const QList<std::pair<QString, DebtPlan>> plans{
        {QStringLiteral("twocards"), twoCardsPlan()}, {QStringLiteral("cards"), cards},
        {QStringLiteral("twelve"), twelveDebtsPlan()}};
    const QList<std::pair<QString, QLocale>> papers{
        {QStringLiteral("letter"), QLocale(QLocale::English, QLocale::UnitedStates)},
        {QStringLiteral("a4"), QLocale(QLocale::German, QLocale::Germany)}};
    for (const auto& [name, plan] : plans)
        for (const auto& [paper, locale] : papers) {
            QPdfWriter writer(QStringLiteral("%1/%2-%3.pdf").arg(folder, name, paper));
            SetUpHomePaper(writer, false, locale);
            QVERIFY(PrintPlan(writer, name, resultsOf(plan)) > 0);
        }
    // The changes, promotions and extras of ChangedPlanResults.h.
    QPdfWriter writer(QStringLiteral("%1/changes-letter.pdf").arg(folder));
    SetUpHomePaper(writer, false, papers.first().second);
    QVERIFY(PrintPlan(writer, QStringLiteral("changes"), changedPlanResults()) > 0);
}

QTEST_MAIN(PlanPrintTest)
#include "tst_planprint.moc"
