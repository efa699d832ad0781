// Chapter 4 as the user pages through it: the four tables with the lesson's printed figures
// (leading blanks included), the rows and columns lit up for each explanation whichever way the
// page is reached, the counter and buttons, nothing repainted when a group already has its
// colours, the card's figures proven against the payoff engine, and the interest-cost chart.

#include "lessons/Chapt04.h"
#include "lessons/Chapt04Figures.h"
#include "lessons/Chapters.h"
#include "engine/PayoffSchedule.h"
#include "engine/MoneyText.h"
#include "support/ChapterFixture.h"
#include "support/FakePlatform.h"
#include "support/NamedControls.h"
#include "support/PaintCounter.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"
#include "toolkit/PictureButton.h"
#include "toolkit/TableCell.h"

#include <QImage>

#include <algorithm>
#include <QTest>

using namespace quenlow;

namespace {

// Colours are plain 24-bit RGB values with no alpha byte. Every colour read from a cell or pixel
// is masked with RGB_MASK before it is compared with these.
constexpr QRgb White = 0xFFFFFF, Black = 0x000000, Maroon = 0x800000, Green = 0x008000, Yellow = 0xFFFF00;

// The two colours a table cell shows. The defaulted equality needs both background and text to
// match, so a cell with the right fill but the wrong text colour still fails.
struct Colours {
    QRgb background;
    QRgb text;
    friend bool operator==(const Colours&, const Colours&) = default;
};

// Formats text colour first, then background, each as six hex digits, so {Green, Yellow} reads
// "ffff00 on 008000" in a failure message.
QString describe(const Colours& c)
{
    return QStringLiteral("%1 on %2").arg(c.text, 6, 16, QLatin1Char('0')).arg(c.background, 6, 16, QLatin1Char('0'));
}

// Pads the number to at least two digits: ("Prin", 5) gives "Prin05" and ("NBal", 12) gives
// "NBal12". The monthly tables use 00–15 and the yearly ones 30–45, so every name has exactly two
// digits.
QString cellName(const char* prefix, int number)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// ---- What each table looks like when nothing is lit ----------------------------------------

const char* const MonthlyPrefixes[] = { "Num", "Bal", "Pmt", "Int", "Prin", "NBal" };
// Seven yearly columns, in the same order as the yearly header names and the yearly texts in the
// data rows.
const char* const YearlyPrefixes[] = { "Yr", "Total", "Int", "IPct", "Prin", "PPct", "Unpaid" };

// One name per monthly column, all with the same number: 0 gives the card table's header row
// Num00…NBal00, and 10 gives the loan table's.
QStringList monthlyHeaders(int first) { QStringList n; for (auto* p : MonthlyPrefixes) n << cellName(p, first); return n; }
// The yearly headers mix window-given names with numbered ones, listed in column order. Here the
// numbered three sit in row 30, and in the next line in row 40.
QStringList cardYearlyHeaders() { return { "Panel1", "Panel2", "Panel3", "IPct30", "Prin30", "PPct30", "Panel8" }; }
QStringList loanYearlyHeaders() { return { "Panel133", "Panel134", "Panel135", "IPct40", "Prin40", "PPct40", "Panel139" }; }
// Five body rows numbered first+1 to first+5, each across every column prefix. With first 30 and
// the yearly prefixes this gives Yr31 through Unpaid35, 35 names.
QStringList bodyCells(const char* const* prefixes, int columns, int first)
{
    QStringList names;
    for (int row = 1; row <= 5; ++row)
        for (int c = 0; c < columns; ++c)
            names << cellName(prefixes[c], first + row);
    return names;
}

// The design colours of every cell of the four tables.
QHash<QString, Colours> designColours()
{
    // The "Int" and "Prin" prefixes appear in both table kinds, but monthly rows use 00–15 and
    // yearly rows 30–45, so the four tables never overwrite each other's keys.
    QHash<QString, Colours> colours;
    // Card headers are maroon on white and loan headers green on white. This is the only place the
    // two tables differ when nothing is lit.
    for (const QString& name : monthlyHeaders(0) + cardYearlyHeaders())
        colours[name] = { White, Maroon };
    for (const QString& name : monthlyHeaders(10) + loanYearlyHeaders())
        colours[name] = { White, Green };
    // Every body cell of both monthly tables is black on white by design.
    for (int first : { 0, 10 })
        for (const QString& name : bodyCells(MonthlyPrefixes, 6, first))
            colours[name] = { White, Black };
    // Every body cell of both yearly tables is black on white as well.
    for (int first : { 30, 40 })
        for (const QString& name : bodyCells(YearlyPrefixes, 7, first))
            colours[name] = { White, Black };
    return colours;
}

// ---- The lit groups, typed out from the lesson -----------------------------------------------

enum Group { Row24 = 1, CardPrincipal = 2, LoanPrincipal = 4, CardPercent = 8, LoanPercent = 16 };

// Returns only the cells one group changes. "figure" is white on green and "keyFigure" is yellow
// on green. A group missing from the switch yields an empty map.
QHash<QString, Colours> litColours(int group)
{
    QHash<QString, Colours> lit;
    const Colours figure { Green, White }, keyFigure { Green, Yellow };
    switch (group) {
    case Row24:
        // Rows 2 and 12 hold payment 24 in the card and loan monthly tables, and every column of
        // both rows is lit.
        for (int first : { 2, 12 })
            for (auto* prefix : MonthlyPrefixes)
                lit[cellName(prefix, first)] = figure;
        break;
    case CardPrincipal:
    case LoanPrincipal: {
        // The card's yearly table is rows 30–35 and the loan's 40–45. The Prin header and the
        // year-5 Prin and Yr cells get the key look; years 1–4 Prin and year-5 IPct, Int and Total
        // get the plain lit look.
        const int t = group == CardPrincipal ? 30 : 40;
        lit[cellName("Prin", t)] = keyFigure;
        for (int r = 1; r <= 4; ++r)
            lit[cellName("Prin", t + r)] = figure;
        lit[cellName("Prin", t + 5)] = keyFigure;
        // IPct of year 5 is also lit by the matching percent group below. This overlap is the
        // shared cell that sharedCellIsGreenOnlyOnPages6And8 follows.
        lit[cellName("IPct", t + 5)] = figure;
        lit[cellName("Int", t + 5)] = figure;
        lit[cellName("Total", t + 5)] = figure;
        lit[cellName("Yr", t + 5)] = keyFigure;
        break;
    }
    case CardPercent:
    case LoanPercent: {
        // Both percent headers get the key look, and every percent figure in all five rows gets
        // the plain lit look.
        const int t = group == CardPercent ? 30 : 40;
        lit[cellName("IPct", t)] = keyFigure;
        lit[cellName("PPct", t)] = keyFigure;
        for (int r = 1; r <= 5; ++r) {
            lit[cellName("IPct", t + r)] = figure;
            lit[cellName("PPct", t + r)] = figure;
        }
        break;
    }
    }
    return lit;
}

// Starts from the design colours and lays each flagged group over them in a fixed order. For lit =
// Row24 + CardPrincipal (3), only those two groups' cells change. The only overlap is IPct35,
// which gets the same look from either group, so the order does not change the result.
QHash<QString, Colours> expectedColours(int litGroups)
{
    QHash<QString, Colours> colours = designColours();
    for (int group : { Row24, CardPrincipal, LoanPrincipal, CardPercent, LoanPercent })
        if (litGroups & group)
            for (auto [name, look] : litColours(group).asKeyValueRange())
                colours[name] = look;
    return colours;
}

// A Chapter 4 window as the runner shows it, with the tables' cells read as the user sees them.
struct Chapter4 : test::ChapterFixture {
    // Builds the fixture for chapter number 4.
    Chapter4() : ChapterFixture(4) { }
    Colours coloursOf(const QString& name) const
    {
        const auto* cell = find<TableCell>(name);
        // Alpha is stripped from both colours so they compare equal to the 24-bit constants above.
        return { cell->color().rgb() & RGB_MASK, cell->style().textColor.rgb() & RGB_MASK };
    }
    // Returns the caption exactly as shown, leading blanks included. Tests that check against the
    // engine trim it first, while tablesShowThePrintedFigures checks the blanks themselves.
    QString text(const QString& name) const { return find<Panel>(name)->caption(); }
    bool shown(const char* name) const { return find(QString::fromLatin1(name))->isVisible(); }
    // Unchecked downcast of the fixture's window. It lets the repaint tests call the highlight
    // routines directly instead of paging.
    YearToDateChapter& chapter() const { return static_cast<YearToDateChapter&>(*window); }
};

// The example debt's month log as the engine keeps it: $2,100.00 at 17.9%, first payment $53.00.
std::vector<ScheduleMonth> monthLog(PaymentMode mode)
{
    // The same debt as the Chapter 3 tests. Extra is left out, so it takes the default from its
    // declaration.
    return BuildSchedule(PayoffInputs { .Apr = 17.9, .Balance = 2100.00, .FirstPayment = 53.00, .Mode = mode }).months;
}

QString money(double amount)
{
    // Engine figures are rendered through the same DollarsToStr formatting, so a match means equal
    // to the cent as text, not only as a number.
    return QString::fromStdString(DollarsToStr(amount));
}

} // namespace

// Registers the enum so it can be used as a QTest data column.
Q_DECLARE_METATYPE(quenlow::PaymentMode)

class Chapter4Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tablesShowThePrintedFigures_data();
    void tablesShowThePrintedFigures();
    void headers();
    void walkForwardAndBack_data();
    void walkForwardAndBack();
    void sharedCellIsGreenOnlyOnPages6And8();
    void restylingAGroupThatHasItsColoursRepaintsNothing();
    void steppingThroughPage4RepaintsNoRow24Cell();
    void monthlyRowsAreTheEnginesMonths_data();
    void monthlyRowsAreTheEnginesMonths();
    void yearlyTotalsAreTheEnginesSums_data();
    void yearlyTotalsAreTheEnginesSums();
    void interestCostChart();

private:
    FakePlatformGuard guard_;
};

// Each data row pairs a list of cell names with the captions expected in them, compared as one
// list. Monthly rows 1–5 are the card's payments 12–60 and rows 11–15 the loan's; yearly rows
// 31–35 and 41–45 are years 1–5.
void Chapter4Test::tablesShowThePrintedFigures_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("texts");
    const auto monthly = [](int number) { QStringList n; for (auto* p : MonthlyPrefixes) n << cellName(p, number); return n; };
    const auto yearly = [](int number) { QStringList n; for (auto* p : YearlyPrefixes) n << cellName(p, number); return n; };

    QTest::newRow("card, payment 12") << monthly(1) << QStringList { "12", "$1,874.45", "$47.00", "$27.96", "$19.04", "$1,855.41" };
    QTest::newRow("card, payment 24") << monthly(2) << QStringList { "24", "$1,655.68", "$42.00", "$24.70", "$17.30", "$1,638.38" };
    QTest::newRow("card, payment 36") << monthly(3) << QStringList { "36", "$1,461.74", "$37.00", "$21.80", "$15.20", "$1,446.54" };
    QTest::newRow("card, payment 48") << monthly(4) << QStringList { "48", "$1,289.95", "$33.00", "$19.24", "$13.76", "$1,276.19" };
    QTest::newRow("card, payment 60") << monthly(5) << QStringList { "60", "$1,138.07", "$29.00", "$16.98", "$12.02", "$1,126.05" };
    QTest::newRow("loan, payment 12") << monthly(11) << QStringList { "12", "$1,842.98", "$53.00", "$27.49", "$25.51", "$1,817.47" };
    QTest::newRow("loan, payment 24") << monthly(12) << QStringList { "24", "$1,510.45", "$53.00", "$22.53", "$30.47", "$1,479.98" };
    QTest::newRow("loan, payment 36") << monthly(13) << QStringList { "36", "$1,113.29", "$53.00", "$16.61", "$36.39", "$1,076.90" };
    // Small figures keep blanks in front of them ("   $638.90" has three, "  $9.53" two), and
    // these must be reproduced exactly.
    QTest::newRow("loan, payment 48: blanks before the small figures")
        << monthly(14) << QStringList { "48", "   $638.90", "$53.00", "  $9.53", "$43.47", "   $595.43" };
    QTest::newRow("loan, payment 60: five blanks before $72.25 and $20.33")
        << monthly(15) << QStringList { "60", "     $72.25", "$53.00", "  $1.08", "$51.92", "     $20.33" };

    QTest::newRow("card, year 1") << yearly(31) << QStringList { "1", "   $600.00", "   $355.41", "59.24%", "   $244.59", "40.76%", "$1,855.41" };
    QTest::newRow("card, year 2") << yearly(32) << QStringList { "2", "$1,131.00", "   $669.38", "59.18%", "   $461.62", "40.82%", "$1,638.38" };
    QTest::newRow("card, year 3") << yearly(33) << QStringList { "3", "$1,600.00", "   $946.54", "59.16%", "   $653.46", "40.84%", "$1,446.54" };
    QTest::newRow("card, year 4") << yearly(34) << QStringList { "4", "$2,015.00", "$1,191.19", "59.12%", "   $823.81", "40.88%", "$1,276.19" };
    QTest::newRow("card, year 5") << yearly(35) << QStringList { "5", "$2,381.00", "$1,407.05", "59.09%", "   $973.95", "40.91%", "$1,126.05" };
    QTest::newRow("loan, year 1") << yearly(41) << QStringList { "1", "   $636.00", "   $353.47", "55.57%", "   $282.53", "44.43%", "$1,817.47" };
    QTest::newRow("loan, year 2") << yearly(42) << QStringList { "2", "$1,272.00", "   $651.98", "51.25%", "   $620.02", "48.75%", "$1,479.98" };
    QTest::newRow("loan, year 3") << yearly(43) << QStringList { "3", "$1,908.00", "   $884.90", "46.37%", "$1,023.10", "53.63%", "$1,076.90" };
    QTest::newRow("loan, year 4") << yearly(44) << QStringList { "4", "$2,544.00", "$1,039.43", "40.85%", "$1,504.57", "59.15%", "   $595.43" };
    QTest::newRow("loan, year 5") << yearly(45) << QStringList { "5", "$3,180.00", "$1,100.33", "34.60%", "$2,079.67", "65.40%", "     $20.33" };
    // The single-row tables for payment 60 on pages 8 and 9 carry their own percent columns,
    // suffixed 01.
    QTest::newRow("card's payment 60 on page 8")
        << QStringList { "CardP60Num01", "CardP60Pmt01", "CardP60Int01", "CardP60IPct01", "CardP60Prin01", "CardP60PPct01" }
        << QStringList { "60", "$29.00", "$16.98", "58.55%", "$12.02", "41.45%" };
    QTest::newRow("loan's payment 60 on page 9")
        << QStringList { "LoanP60Num01", "LoanP60Pmt01", "LoanP60Int01", "LoanP60IPct01", "LoanP60Prin01", "LoanP60PPct01" }
        << QStringList { "60", "$53.00", "$1.08", "2.04%", "$51.92", "97.96%" };
}

void Chapter4Test::tablesShowThePrintedFigures()
{
    QFETCH(QStringList, cells);
    QFETCH(QStringList, texts);
    const Chapter4 chapter;
    QStringList shown;
    for (const QString& name : cells)
        shown << chapter.text(name);
    // Comparing whole lists reports every cell of a failing row at once rather than stopping at
    // the first.
    QCOMPARE(shown, texts);
}

void Chapter4Test::headers()
{
    const Chapter4 chapter;
    // Both monthly tables share these captions. The yearly captions repeat "Pmt %" for the
    // interest and principal shares.
    const QStringList monthly { "Pmt", "Balance", "Payment", "Interest", "Principal", "New Balance" };
    const QStringList yearly { "Yr", "Total Paid", "Interest", "Pmt %", "Principal", "Pmt %", "Unpaid Bal" };
    const auto texts = [&](const QStringList& names) { QStringList t; for (auto& n : names) t << chapter.text(n); return t; };
    QCOMPARE(texts(monthlyHeaders(0)), monthly);
    QCOMPARE(texts(monthlyHeaders(10)), monthly);
    QCOMPARE(texts(cardYearlyHeaders()), yearly);
    QCOMPARE(texts(loanYearlyHeaders()), yearly);
    // Headers are bold, figures are not.
    QVERIFY(chapter.find<TableCell>("Panel8")->font().bold());
    QVERIFY(chapter.find<TableCell>("NBal10")->font().bold());
    QVERIFY(!chapter.find<TableCell>("NBal11")->font().bold());
}

void Chapter4Test::walkForwardAndBack_data()
{
    QTest::addColumn<QList<int>>("route");  // pages visited from page 1, one step at a time
    QTest::addColumn<int>("lit");           // groups lit afterwards, shown or on a hidden page
    QTest::addColumn<QString>("outer");     // Notebook1's page
    QTest::addColumn<QString>("inner");     // the nested book's page, if the page has one

    // to(3) is {1, 2, 3}, a straight walk forward. backTo(8) is 1 through 10, then 9 and 8, so it
    // reaches page 8 from above after passing every page.
    const QList<int> forward { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
    const auto to = [&](int page) { return forward.mid(0, page); };
    const auto backTo = [&](int page) { QList<int> r = forward; for (int p = 9; p >= page; --p) r << p; return r; };

    QTest::newRow("forward 1: overview") << to(1) << 0 << "Summary" << "";
    QTest::newRow("forward 2: monthly tables, nothing lit") << to(2) << 0 << "page00" << "Page00";
    QTest::newRow("forward 3: payment 24") << to(3) << int(Row24) << "page00" << "page01";
    QTest::newRow("forward 4: payment 24 still") << to(4) << int(Row24) << "page00" << "page02";
    QTest::newRow("forward 5: yearly tables plain") << to(5) << int(Row24) << "page01" << "page00";
    QTest::newRow("forward 6: card principal") << to(6) << Row24 + CardPrincipal << "page01" << "page01";
    QTest::newRow("forward 7: loan principal") << to(7) << Row24 + LoanPrincipal << "page01" << "page02";
    QTest::newRow("forward 8: card percentages") << to(8) << Row24 + CardPercent << "page01" << "page03";
    QTest::newRow("forward 9: loan percentages") << to(9) << Row24 + LoanPercent << "page01" << "page04";
    // Page 10 shows neither yearly page, yet the loan percent group stays lit on the hidden page.
    QTest::newRow("forward 10: bottom line") << to(10) << Row24 + LoanPercent << "Page02" << "";
    QTest::newRow("back 9: loan percentages again") << backTo(9) << Row24 + LoanPercent << "page01" << "page04";
    // Stepping back from page 9 unlights the loan percent group and relights the card's. The lit
    // set depends only on the page reached, not on the path taken.
    QTest::newRow("back 8: loan Pmt % headers plain again") << backTo(8) << Row24 + CardPercent << "page01" << "page03";
    QTest::newRow("back 7: loan principal lit again") << backTo(7) << Row24 + LoanPrincipal << "page01" << "page02";
    QTest::newRow("back 6: card principal again") << backTo(6) << Row24 + CardPrincipal << "page01" << "page01";
    QTest::newRow("back 5: plain yearly tables") << backTo(5) << int(Row24) << "page01" << "page00";
    QTest::newRow("back 4: payment 24 lit") << backTo(4) << int(Row24) << "page00" << "page02";
    QTest::newRow("back 3: payment 24 lit") << backTo(3) << int(Row24) << "page00" << "page01";
    QTest::newRow("back 2: payment 24 plain again") << backTo(2) << 0 << "page00" << "Page00";
    QTest::newRow("back 1: overview") << backTo(1) << 0 << "Summary" << "";
    QTest::newRow("3, back to 2, forward 3") << QList<int> { 1, 2, 3, 2, 3 } << int(Row24) << "page00" << "page01";
    QTest::newRow("8, back to 7: loan principal header lit again")
        << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 7 } << Row24 + LoanPrincipal << "page01" << "page02";
    QTest::newRow("5, back to 4: payment 24 lit") << to(5) + QList<int> { 4 } << int(Row24) << "page00" << "page02";
}

void Chapter4Test::walkForwardAndBack()
{
    QFETCH(QList<int>, route);
    QFETCH(int, lit);
    QFETCH(QString, outer);
    QFETCH(QString, inner);

    const Chapter4 chapter;
    for (int i = 1; i < route.size(); ++i) {
        // The button is chosen by comparing with the previous page, so each route entry must be
        // one page away from the one before. Each step is confirmed before the next click.
        chapter.click(route[i] > route[i - 1] ? "BtnNext" : "BtnBack");
        QCOMPARE(chapter.window->pageShown(), route[i]);
    }
    const int page = route.last();

    const QHash<QString, Colours> expected = expectedColours(lit);
    // Every cell of all four tables is checked, not only the lit ones, so a stray or leftover
    // highlight also fails.
    for (auto [name, look] : expected.asKeyValueRange())
        QVERIFY2(chapter.coloursOf(name) == look,
            qPrintable(QStringLiteral("%1 is %2, not %3").arg(name, describe(chapter.coloursOf(name)), describe(look))));

    QCOMPARE(chapter.find<PageBook>("Notebook1")->activePageCaption(), outer);
    // Notebook2 sits on the outer page00 and Notebook3 on page01. The inner caption is only
    // checked there; for Summary and Page02 it is "" and ignored.
    if (outer == QLatin1String("page00"))
        QCOMPARE(chapter.find<PageBook>("Notebook2")->activePageCaption(), inner);
    if (outer == QLatin1String("page01"))
        QCOMPARE(chapter.find<PageBook>("Notebook3")->activePageCaption(), inner);

    QCOMPARE(chapter.text("PageNumberPanel"), QString::number(page));
    QCOMPARE(chapter.text("TotalPages"), "10");
    // Page 1 swaps Back for the previous-chapter button, and page 10 swaps Next for the
    // next-chapter button.
    QCOMPARE(chapter.shown("BtnPrevChapt"), page == 1);
    QCOMPARE(chapter.shown("BtnBack"), page > 1);
    QCOMPARE(chapter.shown("BtnNext"), page < 10);
    QCOMPARE(chapter.shown("BtnNextChapt"), page == 10);
}

void Chapter4Test::sharedCellIsGreenOnlyOnPages6And8()
{
    const Chapter4 chapter;
    QList<int> greenOn;
    for (int page = 1; page <= 10; ++page) {
        QVERIFY(chapter.goTo(page));
        if (chapter.coloursOf("IPct35").background == Green)
            greenOn << page;
    }
    // The walk back starts at 9, since page 10 was the last page shown. IPct35 must turn green on
    // pages 6 and 8 in both directions, giving 6, 8, 8, 6.
    for (int page = 9; page >= 1; --page) {
        QVERIFY(chapter.goTo(page));
        if (chapter.coloursOf("IPct35").background == Green)
            greenOn << page;
    }
    QCOMPARE(greenOn, QList<int>({ 6, 8, 8, 6 }));
}

void Chapter4Test::restylingAGroupThatHasItsColoursRepaintsNothing()
{
    const Chapter4 chapter;
    YearToDateChapter& window = chapter.chapter();
    // On page 6 Row24 and CardPrincipal are lit and the other groups are plain. Each call below
    // asks for the state a group already has.
    QVERIFY(chapter.goTo(6));
    // Pending paints from paging are flushed before counting, so they are not charged to the calls
    // under test.
    QCoreApplication::processEvents();
    test::PaintCounter counter;
    counter.watchAll<TableCell>(*chapter.window);
    window.HighlightCardPrincipal();
    window.PlainLoanPrincipal();
    window.PlainCardPercent();
    window.PlainLoanPercent();
    window.HighlightRow24();
    QCoreApplication::processEvents();
    // Zero paints means each routine leaves a cell alone when it already has the wanted colours.
    QCOMPARE(counter.total(), 0);

    // A routine that does change colours repaints its cells at once.
    window.HighlightLoanPrincipal();
    // Paints are counted here without processing events, so the changed cells must repaint during
    // the call itself.
    QVERIFY(counter.paints("Prin40") >= 1);
    QVERIFY(counter.paints("Yr45") >= 1);
    QCOMPARE(chapter.coloursOf("Yr45"), (Colours { Green, Yellow }));
}

void Chapter4Test::steppingThroughPage4RepaintsNoRow24Cell()
{
    const Chapter4 chapter;
    QVERIFY(chapter.goTo(3));
    QCoreApplication::processEvents();
    test::PaintCounter counter;
    counter.watchAll<TableCell>(*chapter.window);
    // Page 3 already lit row 24, and page 4 keeps it lit, so rows 2 and 12 must not be repainted.
    chapter.click("BtnNext");  // page 4 highlights the row that page 3 already lit
    QCoreApplication::processEvents();
    for (auto* prefix : MonthlyPrefixes) {
        QCOMPARE(counter.paints(cellName(prefix, 2)), 0);
        QCOMPARE(counter.paints(cellName(prefix, 12)), 0);
    }
}

void Chapter4Test::monthlyRowsAreTheEnginesMonths_data()
{
    QTest::addColumn<PaymentMode>("mode");
    QTest::addColumn<int>("firstRow");
    // Rows 1–5 hold the card's yearly sample payments and rows 11–15 the loan's.
    QTest::newRow("credit card, Declining") << PaymentMode::Declining << 1;
    QTest::newRow("loan, Constant") << PaymentMode::Constant << 11;
}

void Chapter4Test::monthlyRowsAreTheEnginesMonths()
{
    QFETCH(PaymentMode, mode);
    QFETCH(int, firstRow);
    const Chapter4 chapter;
    const std::vector<ScheduleMonth> log = monthLog(mode);
    QVERIFY(log.size() >= 60);
    for (int year = 1; year <= 5; ++year) {
        // Month 12·year sits at index 12·year−1. For the loan's year 3, log[35] fills row 13,
        // whose Num cell must read "36".
        const ScheduleMonth& m = log[std::size_t(12 * year - 1)];
        const int row = firstRow + year - 1;
        // Num is compared untrimmed. The other cells are trimmed because their padding is checked
        // elsewhere.
        QCOMPARE(chapter.text(cellName("Num", row)), QString::number(12 * year));
        QCOMPARE(chapter.text(cellName("Bal", row)).trimmed(), money(m.balance));
        QCOMPARE(chapter.text(cellName("Pmt", row)).trimmed(), money(m.payment));
        QCOMPARE(chapter.text(cellName("Int", row)).trimmed(), money(m.interest));
        QCOMPARE(chapter.text(cellName("Prin", row)).trimmed(), money(m.principal));
        QCOMPARE(chapter.text(cellName("NBal", row)).trimmed(), money(m.newBalance));
    }
}

void Chapter4Test::yearlyTotalsAreTheEnginesSums_data()
{
    QTest::addColumn<PaymentMode>("mode");
    QTest::addColumn<int>("firstRow");
    QTest::newRow("credit card, Declining") << PaymentMode::Declining << 31;
    QTest::newRow("loan, Constant") << PaymentMode::Constant << 41;
}

void Chapter4Test::yearlyTotalsAreTheEnginesSums()
{
    QFETCH(PaymentMode, mode);
    QFETCH(int, firstRow);
    const Chapter4 chapter;
    const std::vector<ScheduleMonth> log = monthLog(mode);
    QVERIFY(log.size() >= 60);
    double paid = 0.0, interest = 0.0;
    // Payments and interest are summed month by month in double, and a row is checked at each
    // twelfth month. Month 24 checks row firstRow+1 against the sums of months 1–24.
    for (int month = 1; month <= 60; ++month) {
        paid += log[std::size_t(month - 1)].payment;
        interest += log[std::size_t(month - 1)].interest;
        if (month % 12 != 0)
            continue;
        const int row = firstRow + month / 12 - 1;
        QCOMPARE(chapter.text(cellName("Total", row)).trimmed(), money(paid));
        QCOMPARE(chapter.text(cellName("Int", row)).trimmed(), money(interest));
        // Principal paid is derived as total paid minus interest rather than summed from the log's
        // principal column.
        QCOMPARE(chapter.text(cellName("Prin", row)).trimmed(), money(paid - interest));
        QCOMPARE(chapter.text(cellName("Unpaid", row)).trimmed(), money(log[std::size_t(month - 1)].newBalance));
    }
}

void Chapter4Test::interestCostChart()
{
    // The whole payoff, as RunPayoff works it out, is the chart's pair of figures.
    const InterestCost cost = exampleInterestCost();
    // Both figures come from the full payoff as worked out, not only the five years shown in the
    // tables.
    QCOMPARE(interestCostText(cost.creditCard), std::string("$2,487.89"));
    QCOMPARE(interestCostText(cost.loan), std::string("$1,100.63"));

    const Chapter4 chapter;
    QVERIFY(chapter.goTo(10));
    QWidget* chart = chapter.find("InterestCostChart");
    QVERIFY(chart->isVisible());
    // Converting to RGB32 gives pixel() a fixed 32-bit layout. The mask below then leaves only the
    // colour.
    const QImage image = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Tallest run of each bar's colour in one column: the card's bar is the taller one, in
    // proportion to the two figures.
    const auto barHeight = [&](QRgb colour) {
        // Longest unbroken vertical run of exactly this colour in any single column. Anti-aliased
        // edges or text inside a bar would shorten the run.
        int best = 0;
        for (int x = 0; x < image.width(); ++x) {
            int run = 0;
            for (int y = 0; y < image.height(); ++y) {
                run = (image.pixel(x, y) & RGB_MASK) == colour ? run + 1 : 0;
                best = std::max(best, run);
            }
        }
        return best;
    };
    const int card = barHeight(Maroon), loan = barHeight(Green);
    // Requiring more than 20 green pixels keeps one pixel of rounding in either bar small against
    // the ratio.
    QVERIFY2(loan > 20, "no green bar");
    // The expected ratio is 2487.89 / 1100.63, about 2.26, and measured bar heights must come
    // within 0.06 of it.
    QVERIFY(qAbs(double(card) / loan - 2487.89 / 1100.63) < 0.06);
}

// A full application object is started because the tests build, page through and grab real
// widgets.
QTEST_MAIN(Chapter4Test)
#include "tst_chapter4.moc"
