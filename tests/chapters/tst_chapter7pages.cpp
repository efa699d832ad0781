// Chapter 7's sample-table pages through the real buttons: the figures each method shows, the
// summary sentences, the colours of the method, and each method remembering its extra amount.

#include "lessons/Chapt07.h"
#include "lessons/kit/Sentence.h"
#include "support/PageChecks.h"
#include "support/ChapterFixture.h"
#include "support/FakePlatform.h"
#include "toolkit/CellGrid.h"
#include "toolkit/PictureButton.h"
#include "toolkit/TableCell.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace quenlow;

namespace {

// Chapter 7's window with its tables read as the user sees them.
class PagesFixture : public test::ChapterFixture {
public:
    // Every fixture builds a fresh Chapter 7 window, so no page state carries over from an earlier
    // test.
    PagesFixture() : ChapterFixture(std::make_unique<ExtraPaymentChapter>()) { }
    // Returns the caption exactly as drawn, so padding blanks are part of every expected cell
    // string.
    QString cell(const QString& name) const { return find<TableCell>(name)->caption(); }
    QString label(const char* name) const { return find<QLabel>(QString::fromLatin1(name))->text(); }
    // A figure of a summary sentence, as the code wrote it.
    QString figure(const char* name) const { return find<FigureSpan>(QString::fromLatin1(name))->text(); }
    // A paragraph as the user reads it (a box's no-break blanks read as blanks).
    QString reads(const char* name) const
    {
        // shownText gives the label's visible text. The no-break blanks around a boxed figure are
        // turned into ordinary blanks, so a sentence can be compared as plain text.
        return test::shownText(find<QLabel>(QString::fromLatin1(name))).replace(QChar::Nbsp, QLatin1Char(' '));
    }
    QStringList column(const char* prefix) const
    {
        QStringList texts;
        // Builds names with a two-digit, zero-padded row number ("IntA" and 3 give "IntA03"),
        // reads rows 01 to 05 in order, and ends with the prefix's Total cell.
        for (int row = 1; row <= 5; ++row)
            texts << cell(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(row, 2, 10, QLatin1Char('0')));
        texts << cell(QLatin1String(prefix) + QStringLiteral("Total"));
        return texts;
    }
};

} // namespace

class Chapter7PagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A new FakePlatformGuard is made before each test function (and each data row) and destroyed
    // in cleanup, so each case starts from the same faked platform.
    void init() { guard_ = std::make_unique<FakePlatformGuard>(); }
    void cleanup() { guard_.reset(); }

    void decliningPageAsFirstShown();
    void constantPageAsFirstShown();
    void twentyExtraOnTheDecliningPage();
    void eachMethodRemembersItsLevel();
    void theSixSavingsRows_data();
    void theSixSavingsRows();
    void theFixedColumnsKeepTheirPadding();
    void bodyTextIsBold_data();
    void bodyTextIsBold();

private:
    std::unique_ptr<FakePlatformGuard> guard_;
};

// Page 3 shows the declining method at its first extra amount. Savings are 9,897.00 − 5,723.29 =
// 4,173.71, and 4,173.71 / 9,897.00 gives 42.17%. The extra column is 5 × 5.00 = 25.00. Money
// cells carry three trailing blanks.
void Chapter7PagesTest::decliningPageAsFirstShown()
{
    PagesFixture page;
    QVERIFY(page.goTo(3));
    QCOMPARE(page.label("Title01"), QStringLiteral("Declining Payment Method"));
    // The declining title is maroon, where the constant page's title is green.
    QCOMPARE(page.find<QLabel>("Title01")->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
    QCOMPARE(page.column("IntA"), (QStringList { "3,936.39   ", "2,487.89   ", "1,444.01   ", "1,192.51   ", "836.20   ",
                                      "9,897.00   " }));
    QCOMPARE(page.column("Extra"), (QStringList { "5.00   ", "5.00   ", "5.00   ", "5.00   ", "5.00   ", "25.00   " }));
    QCOMPARE(page.column("IntB"), (QStringList { "1,935.27   ", "1,763.36   ", "1,004.89   ", "561.98   ", "457.79   ",
                                      "5,723.29   " }));
    QCOMPARE(page.figure("lblExtraPg2"), QStringLiteral("$5"));
    // The savings figure has a blank on each side inside its span, but this page's percent figure
    // does not.
    QCOMPARE(page.figure("lblSavingsPg2"), QStringLiteral(" $4,173.71 "));
    QCOMPARE(page.figure("lblPercentPg2"), QStringLiteral("42.17%"));
    // The declining page's total cell is grey with black text, while the constant page's is green
    // with white text.
    const CellStyle total = styleOf(*page.find<TableCell>("IntATotal"));
    QCOMPARE(QColor(total.background), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(QColor(total.text), QColor(Qt::black));
}

void Chapter7PagesTest::constantPageAsFirstShown()
{
    PagesFixture page;
    // Page 4 shows the constant method. Its no-extra total, 4,864.86, is the base that its savings
    // are measured from.
    QVERIFY(page.goTo(4));
    QCOMPARE(page.label("Title01"), QStringLiteral("Constant Payment Method"));
    QCOMPARE(page.find<QLabel>("Title01")->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
    QCOMPARE(page.cell("IntATotal"), QStringLiteral("4,864.86   "));
    const CellStyle total = styleOf(*page.find<TableCell>("IntATotal"));
    QCOMPARE(QColor(total.background), QColor(0, 0x80, 0));
    QCOMPARE(QColor(total.text), QColor(Qt::white));
    // Savings are 4,864.86 − 3,496.72 = 1,368.14. Adding the 5,032.14 the method already saves
    // gives 6,400.28, and 6,400.28 / 9,897.00 gives 64.67%.
    QCOMPARE(page.figure("lblSavingsPg3"), QStringLiteral(" $1,368.14 "));
    QCOMPARE(page.figure("lblTotalSavingsPg3"), QStringLiteral(" $6,400.28 "));
    QCOMPARE(page.figure("lblPercentPg3"), QStringLiteral(" 64.67% "));

    // The reminder: the saving white on green with its own blanks on the green and one ordinary
    // blank on each side, the request to keep it in mind underlined, from its first letter.
    QCOMPARE(page.reads("ConstantIntro"),
        QStringLiteral("Constant payments alone already save  $5,032.14  against the declining payment method. Keep "
                       "this in mind as you look at these examples."));
    const auto* intro = page.find<QLabel>("ConstantIntro");
    // formatOf returns the character format of the run holding the given text, so the boxed figure
    // is looked up with its own blanks included.
    const QTextCharFormat saving = test::formatOf(intro, " $5,032.14 ");
    QCOMPARE(saving.background().color(), QColor(0, 0x80, 0));
    QCOMPARE(saving.foreground().color(), QColor(Qt::white));
    QVERIFY(test::formatOf(intro, "Keep this in mind as you look at these examples").fontUnderline());
    // Checks validity first, so the two negative checks below cannot pass just because the text
    // was not found.
    QVERIFY(test::formatOf(intro, " against the declining payment method. ").isValid());
    QVERIFY(!test::formatOf(intro, " against the declining payment method. ").fontUnderline());
    QVERIFY(!test::formatOf(intro, " against the declining payment method. ").hasProperty(QTextFormat::BackgroundBrush));
    // Renders the label and counts pixels of exactly the box green. A count above 200 shows a
    // filled box was drawn, not only a coloured line.
    const QImage shown = page.find<QLabel>("ConstantIntro")->grab().toImage();
    int green = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            green += shown.pixelColor(x, y) == QColor(0, 0x80, 0);
    QVERIFY2(green > 200, qPrintable(QString::number(green))); // a block, not a stray line
}

void Chapter7PagesTest::twentyExtraOnTheDecliningPage()
{
    PagesFixture page;
    QVERIFY(page.goTo(3));
    // Clicking the +$20 button on the declining page changes that page's extra amount to $20.
    page.click("BtnPlus20");
    // 20.00 × 5 cards gives the 100.00 total. Savings are 9,897.00 − 2,727.58 = 7,169.42, which is
    // 72.44% of 9,897.00.
    QCOMPARE(page.column("Extra"), (QStringList { "20.00   ", "20.00   ", "20.00   ", "20.00   ", "20.00   ", "100.00   " }));
    QCOMPARE(page.cell("IntBTotal"), QStringLiteral("2,727.58   "));
    QCOMPARE(page.figure("lblExtraPg2"), QStringLiteral("$20"));
    QCOMPARE(page.figure("lblSavingsPg2"), QStringLiteral(" $7,169.42 "));
    QCOMPARE(page.figure("lblPercentPg2"), QStringLiteral("72.44%"));
    QCOMPARE(page.find<QPushButton>("BtnPlus20")->toolTip(), QStringLiteral("Changes extra amount to $20"));
}

// Each method keeps its own extra amount. The constant page still opens at $5 (25.00) after $20
// was chosen on the declining page. Back returns $20 (100.00) with the no-extra column unchanged,
// and the constant page still holds the $10 chosen there (50.00, 2,807.75).
void Chapter7PagesTest::eachMethodRemembersItsLevel()
{
    PagesFixture page;
    QVERIFY(page.goTo(3));
    page.click("BtnPlus20");
    page.click("BtnNext");
    QCOMPARE(page.cell("ExtraTotal"), QStringLiteral("25.00   "));
    page.click("BtnPlus10");
    page.click("BtnBack");
    QCOMPARE(page.cell("ExtraTotal"), QStringLiteral("100.00   "));
    QCOMPARE(page.cell("IntATotal"), QStringLiteral("9,897.00   "));
    page.click("BtnNext");
    QCOMPARE(page.cell("ExtraTotal"), QStringLiteral("50.00   "));
    QCOMPARE(page.cell("IntBTotal"), QStringLiteral("2,807.75   "));
}

void Chapter7PagesTest::theSixSavingsRows_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("sentences");
    // In the declining sentences the figures appear without the padding blanks that their labels
    // carry, and the percent sentence has no full stop.
    const auto declining = [](const char* extra, const char* savings, const char* percent) {
        return QStringList { QStringLiteral("In this example, by adding %1 to each payment you will save %2 in interest.")
                                 .arg(QLatin1String(extra), QLatin1String(savings)),
            QStringLiteral("That's a savings of %1").arg(QLatin1String(percent)) };
    };
    // The constant sentence keeps two blanks after the first full stop and has no final full stop,
    // so the expected text must match that spacing exactly.
    const auto constant = [](const char* extra, const char* savings, const char* total, const char* percent) {
        return QStringList {
            QStringLiteral("By adding an extra %1 to each payment you will save an additional %2.  When you add this to "
                           "the $5,032.14 that has already been saved by using the constant payment method, it brings "
                           "the total savings to %3")
                .arg(QLatin1String(extra), QLatin1String(savings), QLatin1String(total)),
            QStringLiteral("That's an overall savings of %1").arg(QLatin1String(percent)) };
    };
    QTest::newRow("declining $5") << 3 << "BtnPlus05" << QStringList { "$5", " $4,173.71 ", "42.17%" }
                                  << declining("$5", "$4,173.71", "42.17%");
    QTest::newRow("declining $10") << 3 << "BtnPlus10" << QStringList { "$10", " $5,745.01 ", "58.05%" }
                                   << declining("$10", "$5,745.01", "58.05%");
    QTest::newRow("declining $20") << 3 << "BtnPlus20" << QStringList { "$20", " $7,169.42 ", "72.44%" }
                                   << declining("$20", "$7,169.42", "72.44%");
    // Each constant row follows one pattern: the savings figure is 4,864.86 minus that level's
    // total, and the overall figure adds 5,032.14. For example, at $10, 4,864.86 − 2,807.75 =
    // 2,057.11, and 2,057.11 + 5,032.14 = 7,089.25, which is 71.63% of 9,897.00.
    QTest::newRow("constant $5") << 4 << "BtnPlus05" << QStringList { "$5", " $1,368.14 ", " $6,400.28 ", " 64.67% " }
                                 << constant("$5", "$1,368.14", "$6,400.28", "64.67%");
    QTest::newRow("constant $10") << 4 << "BtnPlus10" << QStringList { "$10", " $2,057.11 ", " $7,089.25 ", " 71.63% " }
                                  << constant("$10", "$2,057.11", "$7,089.25", "71.63%");
    QTest::newRow("constant $20") << 4 << "BtnPlus20" << QStringList { "$20", " $2,806.12 ", " $7,838.26 ", " 79.20% " }
                                  << constant("$20", "$2,806.12", "$7,838.26", "79.20%");
}

void Chapter7PagesTest::theSixSavingsRows()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, sentences);
    PagesFixture pages;
    QVERIFY(pages.goTo(page));
    pages.click(button);
    // Page 3 has three figures, and page 4 adds the overall total for four. The label names end in
    // Pg2 and Pg3 even though they are on pages 3 and 4.
    const QStringList shown = page == 3
        ? QStringList { pages.figure("lblExtraPg2"), pages.figure("lblSavingsPg2"), pages.figure("lblPercentPg2") }
        : QStringList { pages.figure("lblExtraPg3"), pages.figure("lblSavingsPg3"), pages.figure("lblTotalSavingsPg3"),
              pages.figure("lblPercentPg3") };
    QCOMPARE(shown, labels);
    // Each summary reads as one sentence, one blank around every figure and none before the
    // full stop, its figures maroon.
    const QStringList paragraphs = page == 3 ? QStringList { "DecliningSavings", "DecliningPercent" }
                                             : QStringList { "ConstantSavings", "ConstantPercent" };
    QCOMPARE((QStringList { pages.reads(qPrintable(paragraphs[0])), pages.reads(qPrintable(paragraphs[1])) }), sentences);
    // The padded label text is trimmed because the figure inside the sentence has no padding
    // blanks of its own.
    const QString savings = labels[1].trimmed();
    const QTextCharFormat figure = test::formatOf(pages.find<QLabel>(paragraphs[0]), savings);
    QCOMPARE(figure.foreground().color(), QColor(0x80, 0, 0));
    // layoutProblems must report nothing for the page after the figures change length.
    QVERIFY(test::layoutProblems(pages.page()).isEmpty());
}

void Chapter7PagesTest::theFixedColumnsKeepTheirPadding()
{
    PagesFixture page;
    QVERIFY(page.goTo(3));
    // The balance cells are padded with leading blanks, unlike the money cells, which have
    // trailing blanks; the rate and the Totals label have no padding.
    QCOMPARE(page.cell("Bal04"), QStringLiteral("    832.91"));
    QCOMPARE(page.cell("Bal05"), QStringLiteral("    765.72"));
    QCOMPARE(page.cell("Apr01"), QStringLiteral("19.8%"));
    QCOMPARE(page.cell("TotalsLabel"), QStringLiteral("Totals"));
}

// The sample-table pages read in the page book's bold, as every other lesson page does.
void Chapter7PagesTest::bodyTextIsBold_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("paragraphs");
    QTest::newRow("declining method") << 3 << QStringList { "DecliningIntro", "DecliningSavings", "DecliningPercent" };
    QTest::newRow("constant method") << 4 << QStringList { "ConstantIntro", "ConstantSavings", "ConstantPercent" };
}

void Chapter7PagesTest::bodyTextIsBold()
{
    QFETCH(int, page);
    QFETCH(QStringList, paragraphs);
    PagesFixture pages;
    QVERIFY(pages.goTo(page));
    for (const QString& name : paragraphs) {
        const auto* paragraph = pages.find<QLabel>(name);
        QVERIFY2(paragraph->isVisible(), qPrintable(name));
        QVERIFY2(paragraph->font().bold(), qPrintable(name));
        // Besides being bold, each paragraph must be visible on its page and use a 12-pixel font.
        QCOMPARE(paragraph->font().pixelSize(), 12);
    }
}

QTEST_MAIN(Chapter7PagesTest)
#include "tst_chapter7pages.moc"
