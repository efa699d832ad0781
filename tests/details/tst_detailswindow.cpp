// "Your card in detail" opened from both calculators: the Details button comes with a completed
// run and goes with the results, the window's totals are the calculator's result boxes, the
// three-year box states the lesson card's figures, and Save as CSV writes the schedule's bytes
// or, when it cannot, says so and leaves no file.

#include "details/DetailsWindow.h"
#include "details/ScheduleModel.h"
#include "lessons/Chapt02.h"
#include "lessons/Chapt07.h"
#include "support/FakePlatform.h"
#include "support/CalculatorFixture.h"
#include "support/NamedControls.h"
#include "support/PageChecks.h"
#include "support/RecordingPrinter.h"
#include "toolkit/PictureButton.h"
#include "toolkit/PrintPages.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quenlow;

namespace {

// A calculator page with the creditor's name box and the way to its details window.
template<typename Window>
class DetailsFixture : public test::CalculatorFixture<Window> {
public:
    // Passes the calculator's page number and the object name of its run button on to the base
    // fixture. Chapter2 and Chapter7 below each pick their own pair.
    DetailsFixture(int calculatorPage, const char* calculateName) : test::CalculatorFixture<Window>(calculatorPage, calculateName) { }
    // Fills the creditor's name box first, then hands rate, balance and payment to the base
    // fixture's enter. The tests below find the name again as the details window's title and in
    // the suggested CSV file name.
    void enter(const QString& name, const QString& apr, const QString& balance, const QString& payment)
    {
        this->template get<QLineEdit>("EditName")->setText(name);
        test::CalculatorFixture<Window>::enter(apr, balance, payment);
    }
    QPushButton* details() const { return this->template get<QPushButton>("BtnDetails"); }
    // Clicks Details, then returns the first DetailsWindow found among the page window's children,
    // or null if the click opened none. Every caller checks the result with QVERIFY before using
    // it.
    DetailsWindow* openDetails()
    {
        QTest::mouseClick(details(), Qt::LeftButton);
        return this->window.template findChild<DetailsWindow*>();
    }
};

// Chapter 2's payoff calculator is on page 8 and runs from "BtnGoFigure". Chapter 7's
// extra-payment calculator is on page 5 and runs from "BtnCalculate".
struct Chapter2 : DetailsFixture<TermsChapter> {
    Chapter2() : DetailsFixture(8, "BtnGoFigure") { }
};

struct Chapter7 : DetailsFixture<ExtraPaymentChapter> {
    Chapter7() : DetailsFixture(5, "BtnCalculate") { }
};

// Reads every cell of the model's last row as display text. As the tests below check it, column 1
// holds "N payments", 2 the money paid, 3 the interest and 4 the principal. A two-run model
// repeats that pattern from column 6.
QStringList totalRow(const DetailsWindow& details)
{
    const ScheduleModel& model = *details.scheduleModel();
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(model.rowCount() - 1, column).data().toString();
    return cells;
}

// Returns "(no Name)" when no QLabel child has that object name. A missing label then fails its
// QCOMPARE with a readable value instead of dereferencing null.
QString shown(const QWidget& window, const char* label)
{
    const auto* widget = window.findChild<QLabel*>(QString::fromLatin1(label));
    return widget ? widget->text() : QStringLiteral("(no %1)").arg(QString::fromLatin1(label));
}

// An unopenable or missing file gives an empty array, so the comparison with the expected bytes
// fails instead of erroring.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Problems of the calculator's own pieces that involve the Details button, with every piece
// that can ever show (Stop, the aborted notice, the "why" panel) shown at once.
QStringList detailsButtonProblems(QWidget* calculator)
{
    // Shows every direct widget child, even ones normally hidden, so the layout check sees the
    // crowded case.
    for (QObject* child : calculator->children())
        if (child->isWidgetType())
            static_cast<QWidget*>(child)->show();
    // Keeps only the problems that mention BtnDetails. A clash between two other pieces does not
    // fail this test.
    QStringList problems = test::layoutProblems(calculator);
    problems.removeIf([](const QString& problem) { return !problem.contains(QLatin1String("BtnDetails")); });
    auto* button = calculator->findChild<QPushButton*>("BtnDetails");
    // The caption with a few pixels either side (a button's own size hint also asks for a
    // minimum width the caption does not need).
    constexpr int CaptionMargin = 6;
    // Example: a caption 80 pixels wide needs a button at least 92 pixels wide (80 + 2 × 6).
    if (button->fontMetrics().horizontalAdvance(button->text()) + 2 * CaptionMargin > button->width())
        problems << QStringLiteral("\"Details...\" does not fit its button");
    return problems;
}

} // namespace

// init and cleanup run around every test function. Each test therefore gets its own
// FakePlatformGuard, and what fake() records (dialog questions, message boxes, beeps) comes from
// that test's guard only.
class DetailsWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { guard_ = std::make_unique<FakePlatformGuard>(); }
    void cleanup() { guard_.reset(); }

    void chapter2OffersDetailsAfterACompletedRunOnly();
    void chapter2DetailsTotalsAreTheResultBoxes();
    void chapter2ZeroRateDetailsPayTheSamePaymentEveryMonth();
    void aRunTooLongToListKeepsItsTotals();
    void chapter7DetailsShowBothRunsSideBySide();
    void chapter7HidesDetailsWhenItsResultsAreCleared();
    void theButtonCoversNothingOfEitherPage();
    void threeYearBoxForTheLessonCard();
    void saveAsCsvWritesTheSchedule();
    void aFailedSaveShowsTheErrorAndLeavesNoFile_data();
    void aFailedSaveShowsTheErrorAndLeavesNoFile();
    void printsTheScheduleOnSeveralPages_data();
    void printsTheScheduleOnSeveralPages();
    void renderForALook();

private:
    // Dereferences guard_, so it may be used only between init and cleanup.
    FakePlatform& fake() { return guard_->fake; }
    std::unique_ptr<FakePlatformGuard> guard_;
};

void DetailsWindowTest::chapter2OffersDetailsAfterACompletedRunOnly()
{
    Chapter2 page;
    QVERIFY(!page.details()->isVisible());

    // A run stopped in its first event pump is not a completed run.
    page.enter("Stopped", "17.90", "2100.00", "53.00");
    // A zero-delay timer fires at the first event pump inside calculate and clicks Stop mid-run.
    // Because the timer is tied to page.window, it is dropped if the window goes first.
    QTimer::singleShot(0, &page.window, [&page] { QTest::mouseClick(page.get<QPushButton>("BtnStop"), Qt::LeftButton); });
    page.calculate();
    QVERIFY(page.get("LblAbort")->isVisible());
    QVERIFY(!page.details()->isVisible());

    // With no timer this run completes. 183 is the lesson card's count of minimum payments.
    page.calculate();
    QCOMPARE(page.text("EditStdPayments"), QStringLiteral("183"));
    QVERIFY(page.details()->isVisible());

    // The next run empties the results first: the button goes until that run completes.
    bool shownDuringRun = true;
    // Records the button's state from inside the next run, before stopping it. shownDuringRun
    // starts true, so a timer that never fired also fails the check.
    QTimer::singleShot(0, &page.window, [&] {
        shownDuringRun = page.details()->isVisible();
        QTest::mouseClick(page.get<QPushButton>("BtnStop"), Qt::LeftButton);
    });
    page.calculate();
    QVERIFY(!shownDuringRun);
    QVERIFY(!page.details()->isVisible());
}

void DetailsWindowTest::chapter2DetailsTotalsAreTheResultBoxes()
{
    Chapter2 page;
    page.enter("First Bank Visa", "17.90", "2100.00", "53.00");
    page.calculate();
    DetailsWindow* details = page.openDetails();
    QVERIFY(details);
    QVERIFY(details->isVisible());
    // The title is the text put in EditName.
    QCOMPARE(details->windowTitle(), QStringLiteral("First Bank Visa"));
    const QStringList total = totalRow(*details);
    QCOMPARE(total.at(1), page.text("EditStdPayments") + QStringLiteral(" payments"));
    QCOMPARE(total.at(2), page.text("EditStdMoney"));
    QCOMPARE(total.at(3), page.text("EditStdInterest"));
    // The principal repaid in all equals the $2,100.00 balance entered.
    QCOMPARE(total.at(4), QStringLiteral("$2,100.00"));
    QCOMPARE(page.text("EditStdMoney"), QStringLiteral("$4,587.89"));

    // A second click replaces the open window instead of stacking another.
    QPointer<DetailsWindow> first(details);
    page.openDetails();
    // The replaced window goes by deferred deletion. Flushing those events is what lets the
    // QPointer become null here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QCOMPARE(page.window.findChildren<DetailsWindow*>().size(), 1);
}

void DetailsWindowTest::chapter2ZeroRateDetailsPayTheSamePaymentEveryMonth()
{
    // The calculator's 0% shortcut: $1,000.00 at $300.00 is 4 payments, the last $100.00.
    Chapter2 page;
    page.enter("Store card", "0", "1000", "300");
    page.calculate();
    QCOMPARE(page.text("EditStdPayments"), QStringLiteral("4"));
    DetailsWindow* details = page.openDetails();
    QVERIFY(details);
    const ScheduleModel& model = *details->scheduleModel();
    // Row 3 is month 4, because no year subtotal appears before month 12's row. Column 2 is that
    // month's payment: the $100.00 left after three payments of $300.00.
    QCOMPARE(model.index(3, 2).data().toString(), QStringLiteral("$100.00"));
    QCOMPARE(totalRow(*details).mid(1, 3), (QStringList { "4 payments", page.text("EditStdMoney"), "$0.00" }));
}


void DetailsWindowTest::aRunTooLongToListKeepsItsTotals()
{
    // A cent a month on $21,474,836.47 at 0%: 2,147,483,647 payments, of which the table lists
    // the first 120,000 and totals them all.
    Chapter2 page;
    // $21,474,836.47 / $0.01 = 2,147,483,647 payments, which is the largest signed 32-bit integer.
    page.enter("Cents", "0", "21474836.47", "0.01");
    page.calculate();
    QCOMPARE(page.text("EditStdPayments"), QStringLiteral("2,147,483,647"));
    DetailsWindow* details = page.openDetails();
    QVERIFY(details);
    QVERIFY(details->findChild<QLabel*>("ScheduleSummary")->text().contains(
        QStringLiteral("Only the first 120,000 months are listed; the totals count every month.")));
    QCOMPARE(totalRow(*details).mid(1, 3),
        (QStringList { "2,147,483,647 payments", page.text("EditStdMoney"), page.text("EditStdInterest") }));
    // 120,000 listed months, one subtotal per listed year (120,000 / 12 = 10,000) and the single
    // total row.
    QCOMPARE(details->scheduleModel()->rowCount(), 120000 + 10000 + 1);
}

void DetailsWindowTest::chapter7DetailsShowBothRunsSideBySide()
{
    Chapter7 page;
    page.enter("Loan", "17.90", "2100.00", "53.00");
    page.choose("TreatLike", QStringLiteral(" Loan"));
    page.calculate();
    // The second run pays $5 extra each month (column 6's header says so) and ends after 53
    // payments.
    QCOMPARE(page.text("TotalPayments2"), QStringLiteral("53"));
    DetailsWindow* details = page.openDetails();
    QVERIFY(details);
    QCOMPARE(details->windowTitle(), QStringLiteral("Loan"));
    const QStringList total = totalRow(*details);
    // Each run takes five columns after the shared Month column. The first run's totals are
    // therefore at columns 1 to 3 and the second run's at 6 to 8.
    QCOMPARE(total.mid(1, 3), (QStringList { page.text("TotalPayments1") + " payments", page.text("MoneyPaid1"),
                                  page.text("InterestPaid1") }));
    QCOMPARE(total.mid(6, 3), (QStringList { page.text("TotalPayments2") + " payments", page.text("MoneyPaid2"),
                                  page.text("InterestPaid2") }));
    // Each header carries its run's label on a second line.
    QCOMPARE(details->scheduleModel()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Balance\nwith $5 extra"));
}

void DetailsWindowTest::chapter7HidesDetailsWhenItsResultsAreCleared()
{
    Chapter7 page;
    page.enter("Card", "17.90", "2100.00", "53.00");
    page.calculate();
    QVERIFY(page.details()->isVisible());
    // Another extra amount empties the right-hand panel, and the button goes with it.
    page.choose("ExtraMoney", QStringLiteral("   20"));
    QVERIFY(page.text("MoneyPaid2").isEmpty());
    QVERIFY(!page.details()->isVisible());
    page.calculate();
    QVERIFY(page.details()->isVisible());
    // So does an edited box.
    page.get<QLineEdit>("EditBal")->setText(QStringLiteral("2000.00"));
    // Editing the balance box hides the button at once, before any new run.
    QVERIFY(!page.details()->isVisible());
}

void DetailsWindowTest::theButtonCoversNothingOfEitherPage()
{
    Chapter2 chapter2;
    // An empty list means no layout problem names BtnDetails and the caption fits its button.
    QCOMPARE(detailsButtonProblems(chapter2.get("payoffCalculator")), QStringList());
    Chapter7 chapter7;
    QCOMPARE(detailsButtonProblems(chapter7.get("extraPaymentCalculator")), QStringList());
}

void DetailsWindowTest::threeYearBoxForTheLessonCard()
{
    // 183 minimum payments of $4,587.89 in all; 36 payments of $75.81 cost $2,729.16.
    Chapter2 page;
    page.enter("Lesson card", "17.90", "2100.00", "53.00");
    page.calculate();
    DetailsWindow* details = page.openDetails();
    QVERIFY(details);
    auto* box = details->findChild<QWidget*>("ThreeYearBox");
    QVERIFY(box);
    QCOMPARE(shown(*box, "MinimumPay"), QStringLiteral("Only the minimum payment"));
    QCOMPARE(shown(*box, "MinimumTime"), QStringLiteral("15 years"));
    // Amounts in the box are rounded to whole dollars: $4,587.89 shows as $4,588.
    QCOMPARE(shown(*box, "MinimumTotal"), QStringLiteral("$4,588"));
    QCOMPARE(shown(*box, "ThreeYearPay"), QStringLiteral("$76"));
    QCOMPARE(shown(*box, "ThreeYearTime"), QStringLiteral("3 years"));
    // Savings = $4,588 − $2,729 = $1,859, both taken from the rounded figures.
    QCOMPARE(shown(*box, "ThreeYearTotal"), QStringLiteral("$2,729 (Savings = $1,859)"));
    // 17.90% / 12 = 1.491666…%, shown to five decimals as 1.49167%.
    QVERIFY(shown(*box, "FootnoteText").contains(QStringLiteral("monthly rate of 1.49167%")));
}

void DetailsWindowTest::saveAsCsvWritesTheSchedule()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Chapter2 page;
    page.enter("Store card", "0", "1000", "300");
    page.calculate();
    DetailsWindow* details = page.openDetails();
    QVERIFY(details);
    // The fake's save dialog answers with this path. Its questions list records the file name the
    // window suggested.
    fake().saveFileAnswer = folder.filePath(QStringLiteral("store.csv"));
    QTest::mouseClick(details->findChild<QPushButton*>("BtnSaveCsv"), Qt::LeftButton);
    // The suggestion is the window title followed by " schedule.csv".
    QVERIFY(fake().saveFileQuestions.value(0).endsWith(QStringLiteral("/Store card schedule.csv")));
    // The CSV holds plain two-decimal numbers with no "$" or thousands separators, and ends its
    // lines with CRLF. Only the four month rows appear; no subtotal or total row is written.
    QCOMPARE(fileBytes(fake().saveFileAnswer),
        QByteArray("Month,Balance,Payment,Interest,Principal,New Balance\r\n"
                   "1,1000.00,300.00,0.00,300.00,700.00\r\n"
                   "2,700.00,300.00,0.00,300.00,400.00\r\n"
                   "3,400.00,300.00,0.00,300.00,100.00\r\n"
                   "4,100.00,100.00,0.00,100.00,0.00\r\n"));
    QVERIFY(fake().messageBoxes.isEmpty());
    // Only store.csv exists afterwards, so the save leaves no temporary file behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "store.csv" });

    // Cancelling the dialog writes nothing.
    fake().saveFileAnswer.clear();
    QTest::mouseClick(details->findChild<QPushButton*>("BtnSaveCsv"), Qt::LeftButton);
    // The dialog was still asked a second time, but the folder's contents stay unchanged.
    QCOMPARE(fake().saveFileQuestions.size(), 2);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "store.csv" });
}

void DetailsWindowTest::aFailedSaveShowsTheErrorAndLeavesNoFile_data()
{
    QTest::addColumn<QString>("target");
    // The "missing" parent folder is never created, so the file cannot be opened at all.
    QTest::newRow("folder that does not exist") << QStringLiteral("missing/schedule.csv");
    // The temporary file is written, then cannot take the place of a folder.
    QTest::newRow("a folder of that name") << QStringLiteral("taken");
}

void DetailsWindowTest::aFailedSaveShowsTheErrorAndLeavesNoFile()
{
    QFETCH(QString, target);
    QTemporaryDir folder;
    // The "taken" folder is made for both data rows. For the second row the target path is
    // therefore an existing directory.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken")));
    Chapter2 page;
    page.enter("Card", "17.90", "2100.00", "53.00");
    page.calculate();
    DetailsWindow* details = page.openDetails();
    QVERIFY(details);
    const QString path = folder.filePath(target);
    // Calls saveCsv directly with the path, bypassing the dialog. It reports failure by returning
    // false.
    QVERIFY(!details->saveCsv(path));
    QCOMPARE(fake().messageBoxes.size(), 1);
    QCOMPARE(fake().messageBoxes[0].kind, MessageBoxKind::Error);
    // The error text begins with a fixed sentence, then the full path on the next line.
    QVERIFY(fake().messageBoxes[0].text.startsWith(QStringLiteral("The schedule could not be saved as\n") + path));
    QCOMPARE(fake().beeps, 1);
    // Hidden is included so a leftover dot-named temporary file would be caught too. The "taken"
    // folder is not a file, so it is not listed.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    // The folder that stood in the way survives the failed save.
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("taken"))).isDir());
}

void DetailsWindowTest::printsTheScheduleOnSeveralPages_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("paper");          // QPageSize::PageSizeId
    QTest::addColumn<QByteArray>("mediaBox"); // the paper in points, as the PDF states it
    // At 72 points to the inch, Letter (8.5 × 11 in) is 612 × 792. A4 (210 × 297 mm) comes to
    // about 595 × 842.
    QTest::newRow("Letter") << QLocale(QLocale::English, QLocale::UnitedStates) << int(QPageSize::Letter)
                            << QByteArray("0 0 612.000000 792.000000");
    QTest::newRow("A4") << QLocale(QLocale::German, QLocale::Germany) << int(QPageSize::A4)
                        << QByteArray("0 0 595.000000 842.000000");
}

void DetailsWindowTest::printsTheScheduleOnSeveralPages()
{
    QFETCH(QLocale, locale);
    QFETCH(int, paper);
    QFETCH(QByteArray, mediaBox);
    // 183 months, 16 subtotals and the total are far more rows than one page holds.
    QTemporaryDir folder;
    Chapter2 page;
    page.enter("Card", "17.90", "2100.00", "53.00");
    page.calculate();
    DetailsWindow* details = page.openDetails();
    QVERIFY(details);
    const ScheduleModel& model = *details->scheduleModel();
    // 183 months + 16 year subtotals (183 / 12 rounded up) + 1 total = 200 rows.
    QCOMPARE(model.rowCount(), 200);

    // Every row once and in order, the column names above the rows of each page, the footer at
    // the foot, and never one row alone on a page.
    test::RecordingPrinter printer(test::RecordingPrinter::layout(QPageSize::PageSizeId(paper), HomeMarginPoints));
    // print returns the number of pages it started. RecordingPrinter keeps each page's text runs
    // in order.
    const int recorded = details->print(printer);
    QCOMPARE(recorded, int(printer.pages.size()));
    QVERIFY(recorded > 3);
    // A run counts as a row's first cell when it is a month number, "Year N" or "Total" and the
    // next run starts with "$" or ends in " payments". Example: "1" followed by "$2,100.00" marks
    // month 1.
    static const QRegularExpression firstCell(QStringLiteral("^(\\d+|Year \\d+|Total)$"));
    QStringList rows;
    for (int number = 0; number < recorded; ++number) {
        const QStringList& runs = printer.pages[number];
        QStringList onPage;
        qsizetype firstRow = -1;
        for (qsizetype i = 0; i + 1 < runs.size(); ++i)
            if (firstCell.match(runs[i]).hasMatch()
                && (runs[i + 1].startsWith(QLatin1Char('$')) || runs[i + 1].endsWith(QStringLiteral(" payments")))) {
                onPage << runs[i];
                if (firstRow < 0)
                    firstRow = i;
            }
        // A page holding exactly one row fails the test. Pages with no rows, or with two or more,
        // pass.
        QVERIFY2(onPage.size() != 1, qPrintable(QStringLiteral("page %1").arg(number + 1)));
        if (firstRow >= 0)
            QCOMPARE(runs.mid(firstRow - model.columnCount(), 1), QStringList{QStringLiteral("Month")});
        // The last two runs of every page are the window title and that page's number.
        QCOMPARE(runs.mid(runs.size() - 2), (QStringList{"Card", QStringLiteral("Page %1").arg(number + 1)}));
        rows << onPage;
    }
    QStringList everyRow;
    for (int row = 0; row < model.rowCount(); ++row)
        everyRow << model.index(row, 0).data().toString();
    // Each page's rows, joined together, must equal column 0 of every model row: none missing,
    // repeated or out of order.
    QCOMPARE(rows, everyRow);

    // A PDF on the locale's paper holds as many pages as the printing said it started.
    const QString path = folder.filePath(QStringLiteral("details.pdf"));
    int pages = 0;
    {
        QPdfWriter writer(path);
        // The locale picks the paper: the data rows expect Letter for US English and A4 for
        // Germany.
        SetUpHomePaper(writer, false, locale);
        pages = details->print(writer);
    }
    QVERIFY(pages > 3);
    const QByteArray pdf = fileBytes(path);
    // The trailing newline, CR or space keeps "/Type /Pages" out of the page count.
    QCOMPARE(int(pdf.count("/Type /Page\n")) + int(pdf.count("/Type /Page\r")) + int(pdf.count("/Type /Page ")), pages);
    // Each page must state exactly the chosen paper's size.
    QCOMPARE(int(pdf.count("/MediaBox [" + mediaBox + "]")), pages);
}

void DetailsWindowTest::renderForALook()
{
    // Only when asked: QUENLOW_DETAILS_PNG=<folder> writes each tab of both windows as PNG.
    const QString folder = qEnvironmentVariable("QUENLOW_DETAILS_PNG");
    // Without the variable the test is skipped, so ordinary runs write no pictures.
    if (folder.isEmpty())
        QSKIP("set QUENLOW_DETAILS_PNG to a folder to get the pictures");
    Chapter2 chapter2;
    chapter2.enter("First Bank Visa", "17.90", "2100.00", "53.00");
    chapter2.calculate();
    chapter2.window.grab().save(folder + "/page2.png");
    Chapter7 chapter7;
    chapter7.enter("Gold Card", "17.90", "2100.00", "53.00");
    chapter7.calculate();
    chapter7.window.grab().save(folder + "/page7.png");
    int n = 0;
    // Both details windows are open at once, one per chapter page.
    for (DetailsWindow* details : { chapter2.openDetails(), chapter7.openDetails() }) {
        auto* tabs = details->findChild<QTabWidget*>("DetailsTabs");
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            // Tab 1 holds the balance chart. With focus it starts at month 1, so 39 presses of
            // Right move its marker and readout to month 40.
            if (tab == 1) {
                auto* chart = details->findChild<QWidget*>("BalanceChart");
                chart->setFocus();
                for (int month = 1; month < 40; ++month)
                    QTest::keyClick(chart, Qt::Key_Right);
            }
            // Lets the tab switch and the chart's repaint happen before the grab.
            QCoreApplication::processEvents();
            // Files are named details<window>-<tab>.png. For example, details1-0.png is the
            // Chapter 7 window's first tab.
            details->grab().save(QStringLiteral("%1/details%2-%3.png").arg(folder).arg(n).arg(tab));
        }
        ++n;
    }
}

// Builds the application and runs each private slot as a test, with init and cleanup around each
// one.
QTEST_MAIN(DetailsWindowTest)
#include "tst_detailswindow.moc"
