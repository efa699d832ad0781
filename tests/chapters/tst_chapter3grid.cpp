// Chapter 3 as the user drives it: the payment grid filled with "Next Pmt" and "Show All",
// completed when the user pages on, restarted with the loan on page 7 and rebuilt for the card
// when the user steps back from it; the Payment and Principal columns lit up as the texts
// talk about them; and the frame's buttons and counter on every page.

#include "lessons/Chapters.h"
#include "lessons/kit/ChapterWindow.h"
#include "lessons/kit/Sentence.h"
#include "support/ChapterFixture.h"
#include "support/FakePlatform.h"
#include "support/NamedControls.h"
#include "support/PaintCounter.h"
#include "support/PageChecks.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"
#include "toolkit/PictureButton.h"
#include "toolkit/TableCell.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace quenlow;

namespace {

// The lesson's printed tables, typed out.
const QStringList CardRows[] = {
    { "1", "$2100.00", "$53.00", "$31.33", "$21.67", "$2078.33" },
    { "2", "$2078.33", "$52.00", "$31.00", "$21.00", "$2057.33" },
    { "3", "$2057.33", "$52.00", "$30.69", "$21.31", "$2036.02" },
    { "4", "$2036.02", "$51.00", "$30.37", "$20.63", "$2015.39" },
    { "5", "$2015.39", "$51.00", "$30.06", "$20.94", "$1994.45" },
    { "6", "$1994.45", "$50.00", "$29.75", "$20.25", "$1974.20" },
    { "7", "$1974.20", "$50.00", "$29.45", "$20.55", "$1953.65" },
    { "8", "$1953.65", "$49.00", "$29.14", "$19.86", "$1933.79" },
    { "9", "$1933.79", "$49.00", "$28.85", "$20.15", "$1913.64" },
    { "10", "$1913.64", "$48.00", "$28.55", "$19.45", "$1894.19" },
    { "11", "$1894.19", "$48.00", "$28.26", "$19.74", "$1874.45" },
    { "12", "$1874.45", "$47.00", "$27.96", "$19.04", "$1855.41" },
};
// Sums of CardRows' Payment, Interest and Principal columns: 53+52+52+51+51+50+50+49+49+48+48+47 =
// 600.00; each later payment is 2.5% of the balance rounded, e.g. 2078.33 x 0.025 = 51.96, shown
// as 52.00.
const QStringList CardTotals { "$600.00", "$355.41", "$244.59" };

// Row 1 matches the card's row 1; after that the payment stays at $53.00, so more of each payment
// goes to principal than on the card.
const QStringList LoanRows[] = {
    { "1", "$2100.00", "$53.00", "$31.33", "$21.67", "$2078.33" },
    { "2", "$2078.33", "$53.00", "$31.00", "$22.00", "$2056.33" },
    { "3", "$2056.33", "$53.00", "$30.67", "$22.33", "$2034.00" },
    { "4", "$2034.00", "$53.00", "$30.34", "$22.66", "$2011.34" },
    { "5", "$2011.34", "$53.00", "$30.00", "$23.00", "$1988.34" },
    { "6", "$1988.34", "$53.00", "$29.66", "$23.34", "$1965.00" },
    { "7", "$1965.00", "$53.00", "$29.31", "$23.69", "$1941.31" },
    { "8", "$1941.31", "$53.00", "$28.96", "$24.04", "$1917.27" },
    { "9", "$1917.27", "$53.00", "$28.60", "$24.40", "$1892.87" },
    { "10", "$1892.87", "$53.00", "$28.24", "$24.76", "$1868.11" },
    { "11", "$1868.11", "$53.00", "$27.87", "$25.13", "$1842.98" },
    { "12", "$1842.98", "$53.00", "$27.49", "$25.51", "$1817.47" },
};
// Twelve constant payments: 12 x 53.00 = 636.00, split into 353.47 interest and 282.53 principal.
const QStringList LoanTotals { "$636.00", "$353.47", "$282.53" };

// Row 1 is the same for card and loan, so both tables show these totals on arrival.
const QStringList FirstRowTotals { "$53.00", "$31.33", "$21.67" };
const QString CardTitle = QStringLiteral("Minimum Payments on a Credit Card");
const QString LoanTitle = QStringLiteral("Constant Payments from a Loan");

// Object names of the six FigureSpan pieces of each step instruction, in reading order; the first
// card name starts with a lower-case "v" and is used as it stands.
const QStringList CardSteps { "vLabel01", "VLabel02", "VLabel03", "VLabel04", "VLabel05", "VLabel06" };
const QStringList LoanSteps { "VLabel11", "VLabel12", "VLabel13", "VLabel14", "VLabel15", "VLabel16" };

// Column prefixes in grid order, matching the order of the six strings in each table row.
const char* const Prefixes[] = { "Num", "Bal", "Pmt", "Int", "Prin", "NBal" };

// Row numbers are zero-padded to two digits: cellName("Pmt", 3) is "Pmt03", and row 0 gives the
// header cell "Pmt00".
QString cellName(const char* prefix, int row)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

// A Chapter 3 window as the runner shows it, with its payment grid read as the user sees it.
struct Chapter3 : test::ChapterFixture {
    Chapter3() : ChapterFixture(3) { }

    // Every grid cell and total is read through its Panel caption, the text the user sees.
    QString text(const QString& cell) const { return find<Panel>(cell)->caption(); }
    QStringList row(int row) const
    {
        QStringList texts;
        for (const char* prefix : Prefixes)
            texts << text(cellName(prefix, row));
        return texts;
    }
    QStringList totals() const { return { text("Total01"), text("Total02"), text("Total03") }; }
    // Returns the highest row whose number cell has text, or 0 for an empty grid; a gap below that
    // row would not lower the count.
    int rowsFilled() const
    {
        int rows = 0;
        for (int r = 1; r <= 12; ++r)
            if (!text(cellName("Num", r)).isEmpty())
                rows = r;
        return rows;
    }
    // A control, or a span of a step instruction: shown while its paragraph is.
    bool shown(const QString& name) const
    {
        // Spans are tried first because a span has no visibility of its own that matters: it shows
        // and hides with the sentence label holding it.
        if (const auto* span = window->findChild<FigureSpan*>(name))
            return span->sentence()->isVisible();
        return find(name)->isVisible();
    }
    // The step instruction whose first span is `name`, as the user reads it.
    QString instruction(const QString& name) const
    {
        // Non-breaking spaces are turned into ordinary blanks so expected sentences can be written
        // with plain spaces.
        return test::shownText(find<FigureSpan>(name)->sentence()).replace(QChar::Nbsp, QLatin1Char(' '));
    }
    bool allShown(const QStringList& names) const
    {
        return std::all_of(names.begin(), names.end(), [this](const QString& name) { return shown(name); });
    }
    bool noneShown(const QStringList& names) const
    {
        return std::none_of(names.begin(), names.end(), [this](const QString& name) { return shown(name); });
    }
    QString title() const { return find<QLabel>("GridTitle")->text(); }
};

// The first `count` rows of `table` and empty rows after them.
bool showsRows(const Chapter3& chapter, const QStringList (&table)[12], int count)
{
    // All twelve rows are checked, so a table that fills too many rows fails as well as one that
    // fills too few.
    for (int r = 1; r <= 12; ++r) {
        // Rows past `count` must be six empty strings; table rows are 1-based, hence r - 1.
        const QStringList expected = r <= count ? table[r - 1] : QStringList { "", "", "", "", "", "" };
        if (chapter.row(r) != expected) {
            // The first mismatch is logged before returning false, so the failing QVERIFY shows
            // which row differed.
            qWarning() << "row" << r << "shows" << chapter.row(r) << "instead of" << expected;
            return false;
        }
    }
    return true;
}

// What a cell looks like on screen: its background and the colour of its figures (the pixel
// furthest from the background inside the border).
struct Look {
    // Opaque colour with its alpha bits cleared, matching the plain constants below.
    QRgb background;
    QRgb ink;
};

int distance(QRgb a, QRgb b)
{
    // Sum of channel differences, from 0 for equal colours to 765 for black against white.
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

Look lookOf(QWidget* cell)
{
    const QImage image = cell->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Pixel (2,2) lies inside the cell's border, so it is background; masking off alpha lets it
    // equal constants such as 0xFFFFFF.
    const QRgb background = image.pixel(2, 2) & RGB_MASK;
    QRgb ink = background;
    // The outer one-pixel ring is skipped as border. The ink starts at the background, so a cell
    // with no figures reports ink equal to its background.
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            if (distance(image.pixel(x, y), background) > distance(ink, background))
                ink = image.pixel(x, y) & RGB_MASK;
    return { background, ink };
}

// The colour of the grid's palette nearest to `seen`.
QRgb nearest(QRgb seen)
{
    // Anti-aliased figures rarely hit an exact colour, so the found ink is snapped to the grid's
    // colours; on a tie std::min_element keeps the earlier entry.
    constexpr QRgb Palette[] = { 0x000000, 0xFFFFFF, 0x800000, 0xFFFF00, 0x008000 };
    return *std::min_element(std::begin(Palette), std::end(Palette),
        [seen](QRgb a, QRgb b) { return distance(seen, a) < distance(seen, b); });
}

constexpr QRgb White = 0xFFFFFF, Black = 0x000000, Maroon = 0x800000, Green = 0x008000, Yellow = 0xFFFF00;

} // namespace

class Chapter3GridTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gridStaysEmptyUntilPage2();
    void firstArrivalOnPage2();
    void steppingThroughTheCardYear_data();
    void steppingThroughTheCardYear();
    void leavingAStepPageCompletesItsTable_data();
    void leavingAStepPageCompletesItsTable();
    void returningToAnUnfinishedTableKeepsIt();
    void page7RestartsWithTheLoan();
    void backFromPage7RebuildsTheCardYear_data();
    void backFromPage7RebuildsTheCardYear();
    void columnColours_data();
    void columnColours();
    void sameColouringRepaintsNothing();
    void aNewRowIsPaintedAtOnce();
    void enterAfterTheLastRowPagesOn();
    void buttonsAndCounter_data();
    void buttonsAndCounter();
    void textFitsOnEveryPage_data();
    void textFitsOnEveryPage();

private:
    FakePlatformGuard guard_;
};

void Chapter3GridTest::gridStaysEmptyUntilPage2()
{
    const Chapter3 chapter;
    // A new window opens on page 1, where the grid shows the card title but no figures.
    QCOMPARE(chapter.window->pageShown(), 1);
    QCOMPARE(chapter.find<PageBook>("Notebook1")->activePageCaption(), "Summary");
    QCOMPARE(chapter.title(), CardTitle);
    // Count 0 requires all twelve rows to be empty.
    QVERIFY(showsRows(chapter, CardRows, 0));
    QCOMPARE(chapter.totals(), QStringList({ "", "", "" }));
    QCOMPARE(chapter.text("Total00"), "Totals");
    // The header, in the design's words.
    QStringList header;
    for (const char* prefix : Prefixes)
        header << chapter.text(cellName(prefix, 0));
    QCOMPARE(header, QStringList({ "Pmt", "Balance", "Payment", "Interest", "Principal", "New Balance" }));
}

void Chapter3GridTest::firstArrivalOnPage2()
{
    const Chapter3 chapter;
    QVERIFY(chapter.goTo(2));
    QCOMPARE(chapter.find<PageBook>("Notebook1")->activePageCaption(), "page00");
    QCOMPARE(chapter.find<PageBook>("Notebook2")->activePageCaption(), "page00");
    QCOMPARE(chapter.title(), CardTitle);
    // Arriving on page 2 fills row 1 only, so the totals equal that one row.
    QVERIFY(showsRows(chapter, CardRows, 1));
    QCOMPARE(chapter.totals(), FirstRowTotals);
    QVERIFY(chapter.shown("NextPmt") && chapter.shown("ShowAll"));
    QCOMPARE(chapter.find<QPushButton>("NextPmt")->text(), "Next Pmt");
    QCOMPARE(chapter.find<QPushButton>("ShowAll")->text(), "Show All");

    // The step instruction, its six pieces read in order, and read as one sentence: one
    // blank on each side of a button name, whose own blanks stay on its silver.
    QVERIFY(chapter.allShown(CardSteps));
    QStringList words;
    for (const QString& name : CardSteps)
        words << chapter.find<FigureSpan>(name)->text();
    QCOMPARE(words,
        QStringList({ "The 1st payment is already filled in for you.  Click the", " Next Pmt ", "button to add",
            "the payments one at a time, or click the", " Show All ", "button to add them all at once." }));
    // Each button name carries one blank of its own and gets one more where it joins its
    // neighbour, hence two blanks on each side in the joined sentence.
    QCOMPARE(chapter.instruction("vLabel01"),
        "The 1st payment is already filled in for you.  Click the  Next Pmt  button to add the payments one at a "
        "time, or click the  Show All  button to add them all at once.");
    const QLabel* sentence = chapter.find<FigureSpan>("VLabel02")->sentence();
    // Only the button names get the silver C0C0C0 background; the text between them has no
    // background property at all.
    QCOMPARE(test::formatOf(sentence, " Next Pmt ").background().color(), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(test::formatOf(sentence, " Show All ").background().color(), QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(!test::formatOf(sentence, " button to add the payments one at a time, or click the ").hasProperty(
        QTextFormat::BackgroundBrush));
}

void Chapter3GridTest::steppingThroughTheCardYear_data()
{
    QTest::addColumn<int>("nextPmtClicks");
    QTest::addColumn<bool>("showAll");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<bool>("complete");

    // Row 1 is already filled on arrival, so four clicks give five rows; totals 259.00 =
    // 53+52+52+51+51.
    QTest::newRow("four Next Pmt clicks: five rows, still stepping")
        << 4 << false << 5 << QStringList { "$259.00", "$153.45", "$105.55" } << false;
    QTest::newRow("eleven Next Pmt clicks: the whole year") << 11 << false << 12 << CardTotals << true;
    // The twelfth click is skipped by the loop below, leaving the result of eleven.
    QTest::newRow("a twelfth click adds nothing") << 12 << false << 12 << CardTotals << true;
    // Two clicks plus the prefilled row give three rows before Show All.
    QTest::newRow("Show All after three rows") << 2 << true << 12 << CardTotals << true;
    QTest::newRow("Show All straight away") << 0 << true << 12 << CardTotals << true;
}

void Chapter3GridTest::steppingThroughTheCardYear()
{
    QFETCH(int, nextPmtClicks);
    QFETCH(bool, showAll);
    QFETCH(int, rows);
    QFETCH(QStringList, totals);
    QFETCH(bool, complete);

    const Chapter3 chapter;
    QVERIFY(chapter.goTo(2));
    for (int i = 0; i < nextPmtClicks; ++i) {
        // A twelfth click cannot reach the button: it is gone with the last row.
        if (!chapter.shown("NextPmt"))
            break;
        chapter.click("NextPmt");
    }
    if (showAll)
        chapter.click("ShowAll");

    QVERIFY(showsRows(chapter, CardRows, rows));
    QCOMPARE(chapter.totals(), totals);
    // A complete table hides both buttons and the whole instruction; an incomplete one keeps them
    // all.
    QCOMPARE(chapter.shown("NextPmt"), !complete);
    QCOMPARE(chapter.shown("ShowAll"), !complete);
    QVERIFY(complete ? chapter.noneShown(CardSteps) : chapter.allShown(CardSteps));
    // Filling the table never turns the page.
    QCOMPARE(chapter.window->pageShown(), 2);
}

void Chapter3GridTest::leavingAStepPageCompletesItsTable_data()
{
    QTest::addColumn<int>("stepPage");
    QTest::addColumn<int>("nextPmtClicks");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("Next from page 2 with five rows") << 2 << 4 << CardTitle << CardSteps;
    QTest::newRow("Next from page 2 with row 1 only") << 2 << 0 << CardTitle << CardSteps;
    QTest::newRow("Next from page 7 with three loan rows") << 7 << 2 << LoanTitle << LoanSteps;
}

void Chapter3GridTest::leavingAStepPageCompletesItsTable()
{
    QFETCH(int, stepPage);
    QFETCH(int, nextPmtClicks);
    QFETCH(QString, title);
    QFETCH(QStringList, steps);

    const Chapter3 chapter;
    QVERIFY(chapter.goTo(stepPage));
    // Clicks NextPmt the given number of times; 0 leaves only row 1.
    chapter.click("NextPmt", nextPmtClicks);
    chapter.click("BtnNext");

    // Leaving the step page completes its table, whatever row it had reached.
    QCOMPARE(chapter.window->pageShown(), stepPage + 1);
    QCOMPARE(chapter.title(), title);
    const bool card = title == CardTitle;
    QVERIFY(showsRows(chapter, card ? CardRows : LoanRows, 12));
    QCOMPARE(chapter.totals(), card ? CardTotals : LoanTotals);
    QVERIFY(!chapter.shown("NextPmt") && !chapter.shown("ShowAll"));

    // Back on the step page the table is complete and the instruction is gone.
    chapter.click("BtnBack");
    QCOMPARE(chapter.window->pageShown(), stepPage);
    QVERIFY(chapter.noneShown(steps));
    QVERIFY(!chapter.shown("NextPmt") && !chapter.shown("ShowAll"));
    QVERIFY(showsRows(chapter, card ? CardRows : LoanRows, 12));
}

void Chapter3GridTest::returningToAnUnfinishedTableKeepsIt()
{
    const Chapter3 chapter;
    QVERIFY(chapter.goTo(2));
    chapter.click("NextPmt", 2);
    chapter.click("BtnBack");
    // Back from page 2 lands on page 1, the "Summary" page.
    QCOMPARE(chapter.find<PageBook>("Notebook1")->activePageCaption(), "Summary");
    chapter.click("BtnNext");
    // Returning keeps the three rows (row 1 plus two clicks): 53+52+52 = 157.00 and
    // 31.33+31.00+30.69 = 93.02.
    QVERIFY(showsRows(chapter, CardRows, 3));
    QCOMPARE(chapter.totals(), QStringList({ "$157.00", "$93.02", "$63.98" }));
    QVERIFY(chapter.shown("NextPmt") && chapter.shown("ShowAll"));
    QVERIFY(chapter.allShown(CardSteps));
}

void Chapter3GridTest::page7RestartsWithTheLoan()
{
    const Chapter3 chapter;
    // Going straight to page 7 swaps the grid to the loan table even though the card table was
    // never stepped through.
    QVERIFY(chapter.goTo(7));
    QCOMPARE(chapter.find<PageBook>("Notebook2")->activePageCaption(), "page05");
    QCOMPARE(chapter.title(), LoanTitle);
    QVERIFY(showsRows(chapter, LoanRows, 1));
    QCOMPARE(chapter.totals(), FirstRowTotals);
    QVERIFY(chapter.shown("NextPmt") && chapter.shown("ShowAll"));
    QVERIFY(chapter.allShown(LoanSteps));
    QStringList words;
    for (const QString& name : LoanSteps)
        words << chapter.find<FigureSpan>(name)->text();
    QCOMPARE(words,
        QStringList({ "The 1st payment is already filled in for you.  Click on", " Next Pmt ", "to add the payments one",
            "at a time, or click the", " Show All ", "button to add them all at once." }));
    QCOMPARE(chapter.instruction("VLabel11"),
        "The 1st payment is already filled in for you.  Click on  Next Pmt  to add the payments one at a time, or "
        "click the  Show All  button to add them all at once.");

    // Three clicks after the prefilled row give four rows: 4 x 53.00 = 212.00.
    chapter.click("NextPmt", 3);
    QVERIFY(showsRows(chapter, LoanRows, 4));
    QCOMPARE(chapter.totals(), QStringList({ "$212.00", "$123.34", "$88.66" }));
    chapter.click("ShowAll");
    QVERIFY(showsRows(chapter, LoanRows, 12));
    QCOMPARE(chapter.totals(), LoanTotals);
    QVERIFY(chapter.noneShown(LoanSteps));
    QVERIFY(!chapter.shown("NextPmt") && !chapter.shown("ShowAll"));
}

void Chapter3GridTest::backFromPage7RebuildsTheCardYear_data()
{
    QTest::addColumn<int>("nextPmtClicks");
    QTest::addColumn<bool>("thenAgain");
    QTest::newRow("loan table at row 1") << 0 << false;
    QTest::newRow("loan table at row 6") << 5 << false;
    QTest::newRow("loan table complete") << 11 << false;
    QTest::newRow("and forward again restarts the loan") << 5 << true;
}

void Chapter3GridTest::backFromPage7RebuildsTheCardYear()
{
    QFETCH(int, nextPmtClicks);
    QFETCH(bool, thenAgain);

    const Chapter3 chapter;
    QVERIFY(chapter.goTo(7));
    chapter.click("NextPmt", nextPmtClicks);
    chapter.click("BtnBack");
    // Back from page 7 lands on page 6, whose Notebook2 caption is page04, with the card year
    // rebuilt and complete however far the loan got.
    QCOMPARE(chapter.window->pageShown(), 6);
    QCOMPARE(chapter.find<PageBook>("Notebook2")->activePageCaption(), "page04");
    QCOMPARE(chapter.title(), CardTitle);
    QVERIFY(showsRows(chapter, CardRows, 12));
    QCOMPARE(chapter.totals(), CardTotals);
    QVERIFY(!chapter.shown("NextPmt") && !chapter.shown("ShowAll"));

    if (thenAgain) {
        // Coming forward again starts the loan over at row 1 instead of resuming where it was
        // left.
        chapter.click("BtnNext");
        QCOMPARE(chapter.title(), LoanTitle);
        QVERIFY(showsRows(chapter, LoanRows, 1));
        QCOMPARE(chapter.totals(), FirstRowTotals);
        QVERIFY(chapter.shown("NextPmt") && chapter.shown("ShowAll"));
        QVERIFY(chapter.allShown(LoanSteps));
    }
}

void Chapter3GridTest::columnColours_data()
{
    QTest::addColumn<int>("forwardTo");
    // 0 means the test stays on `forwardTo`; otherwise it moves back to this page after reaching
    // it.
    QTest::addColumn<int>("backTo"); // 0: stay
    QTest::addColumn<bool>("payment");
    QTest::addColumn<bool>("principal");

    QTest::newRow("page 2, card table being filled: plain") << 2 << 0 << false << false;
    QTest::newRow("page 3, declining payment: Payment") << 3 << 0 << true << false;
    QTest::newRow("page 4, principal shrinks: Principal") << 4 << 0 << false << true;
    QTest::newRow("page 5, the ratio: both") << 5 << 0 << true << true;
    QTest::newRow("page 6, loans: both") << 6 << 0 << true << true;
    QTest::newRow("page 7, loan table being filled: plain") << 7 << 0 << false << false;
    QTest::newRow("page 8, constant payment: Payment") << 8 << 0 << true << false;
    QTest::newRow("page 9, principal grows: Principal") << 9 << 0 << false << true;
    QTest::newRow("page 10, growing share: both") << 10 << 0 << true << true;
    QTest::newRow("page 11, remember: both") << 11 << 0 << true << true;
    QTest::newRow("back from 6 to 2: plain again") << 6 << 2 << false << false;
    QTest::newRow("back from 5 to 4: Principal only") << 5 << 4 << false << true;
    QTest::newRow("back from 7 to 6: card year with both") << 7 << 6 << true << true;
    QTest::newRow("back from 10 to 8: Payment only") << 10 << 8 << true << false;
}

void Chapter3GridTest::columnColours()
{
    QFETCH(int, forwardTo);
    QFETCH(int, backTo);
    QFETCH(bool, payment);
    QFETCH(bool, principal);

    const Chapter3 chapter;
    QVERIFY(chapter.goTo(forwardTo));
    if (backTo)
        QVERIFY(chapter.goTo(backTo));
    // Only the stepping pages still show Show All; clicking it puts figures in every cell so their
    // colour can be read.
    if (chapter.shown("ShowAll"))
        chapter.click("ShowAll"); // figures in every cell, to see their colour

    // Backgrounds must match exactly; figure colour is checked only when the cell has a caption,
    // since an empty cell's ink is its background.
    const auto check = [&](const QString& name, QRgb background, QRgb ink) {
        TableCell* cell = chapter.find<TableCell>(name);
        const auto look = lookOf(cell);
        QVERIFY2(look.background == background,
            qPrintable(QStringLiteral("%1 background %2").arg(name, QColor(look.background).name())));
        if (!cell->caption().isEmpty())
            QVERIFY2(nearest(look.ink) == ink, qPrintable(QStringLiteral("%1 figures %2").arg(name, QColor(look.ink).name())));
    };
    // A lit column is green with white figures and yellow header and total; an unlit one is white
    // with black figures and maroon header and total.
    const auto checkColumn = [&](const char* prefix, const char* total, bool highlighted) {
        for (int row = 1; row <= 12; ++row)
            check(cellName(prefix, row), highlighted ? Green : White, highlighted ? White : Black);
        check(cellName(prefix, 0), highlighted ? Green : White, highlighted ? Yellow : Maroon);
        check(QString::fromLatin1(total), highlighted ? Green : White, highlighted ? Yellow : Maroon);
    };
    checkColumn("Pmt", "Total01", payment);
    checkColumn("Prin", "Total03", principal);
    // The other columns keep the design's colours.
    for (const char* prefix : { "Num", "Bal", "Int", "NBal" }) {
        check(cellName(prefix, 0), White, Maroon);
        for (int row = 1; row <= 12; ++row)
            check(cellName(prefix, row), White, Black);
    }
    // Total00 is the "Totals" caption and Total02 the interest total, neither of which is ever
    // lit.
    check("Total00", White, Maroon);
    check("Total02", White, Maroon);
}

void Chapter3GridTest::sameColouringRepaintsNothing()
{
    const Chapter3 chapter;
    // Paints only happen once the window is on screen, so the counts below would be meaningless
    // before exposure.
    QVERIFY(QTest::qWaitForWindowExposed(chapter.window.get()));
    QVERIFY(chapter.goTo(4));
    // Pending paints from opening and page turns are flushed so they are not counted as caused by
    // the next click.
    QCoreApplication::processEvents();
    test::PaintCounter counter;
    counter.watchAll<TableCell>(*chapter.window);

    // Page 4 to 5 lights up the Payment column as well.
    chapter.click("BtnNext");
    // Page 4 lights only Principal and page 5 lights both, so the Payment cells and their total
    // must repaint.
    QVERIFY(counter.paints("Pmt01") >= 1);
    QVERIFY(counter.paints("Pmt12") >= 1);
    QVERIFY(counter.paints("Total01") >= 1);
    QCoreApplication::processEvents();
    // The repaint from the 4-to-5 change is flushed and forgotten before the 5-to-6 turn is
    // measured.
    counter.reset();

    // Page 5 to 6 keeps both columns lit: the grid is left alone.
    chapter.click("BtnNext");
    QCoreApplication::processEvents();
    QCOMPARE(chapter.window->pageShown(), 6);
    // No TableCell may repaint when the colouring stays the same.
    QCOMPARE(counter.total(), 0);
}

void Chapter3GridTest::aNewRowIsPaintedAtOnce()
{
    const Chapter3 chapter;
    QVERIFY(QTest::qWaitForWindowExposed(chapter.window.get()));
    QVERIFY(chapter.goTo(2));
    QCoreApplication::processEvents();
    test::PaintCounter counter;
    counter.watchAll<TableCell>(*chapter.window);

    // Straight through the handler, before the event loop has had a chance to run.
    QMetaObject::invokeMethod(chapter.window.get(), "NextPmtClick", Qt::DirectConnection);
    for (const char* prefix : Prefixes)
        QVERIFY2(counter.paints(cellName(prefix, 2)) >= 1, prefix);
    for (const char* total : { "Total01", "Total02", "Total03" })
        QVERIFY2(counter.paints(QString::fromLatin1(total)) >= 1, total);
}

void Chapter3GridTest::enterAfterTheLastRowPagesOn()
{
    // The last "Next Pmt" click hides the button that has the keyboard; Enter must still mean
    // Next Page, not whichever button the focus would drift to.
    const Chapter3 chapter;
    // An active window is needed for a focus widget to exist for the key press.
    QVERIFY(QTest::qWaitForWindowActive(chapter.window.get()));
    QVERIFY(chapter.goTo(2));
    // Eleven clicks fill the last row, which hides NextPmt while it has the keyboard focus.
    chapter.click("NextPmt", 11);
    QVERIFY(!chapter.shown("NextPmt"));
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_Return);
    // The window must still be open and on page 3: Enter paged on instead of closing the window or
    // triggering another button.
    QVERIFY(chapter.window->isVisible());
    QCOMPARE(chapter.window->pageShown(), 3);
}

void Chapter3GridTest::buttonsAndCounter_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("prevChapter");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("nextChapter");
    QTest::addColumn<bool>("next");
    // Page 1 offers the previous chapter instead of Back; pages 2 to 10 offer Back and Next; page
    // 11 offers Back and the next chapter instead of Next.
    QTest::newRow("page 1") << 1 << true << false << false << true;
    for (int page = 2; page <= 10; ++page)
        QTest::addRow("page %d", page) << page << false << true << false << true;
    QTest::newRow("page 11") << 11 << false << true << true << false;
}

void Chapter3GridTest::buttonsAndCounter()
{
    QFETCH(int, page);
    QFETCH(bool, prevChapter);
    QFETCH(bool, back);
    QFETCH(bool, nextChapter);
    QFETCH(bool, next);

    // The counter shows the page number and a total of 11 pages.
    const auto expectAt = [&](const Chapter3& chapter) {
        QCOMPARE(chapter.find<Panel>("PageNumberPanel")->caption(), QString::number(page));
        QCOMPARE(chapter.find<Panel>("TotalPages")->caption(), "11");
        QCOMPARE(chapter.shown("BtnPrevChapt"), prevChapter);
        QCOMPARE(chapter.shown("BtnBack"), back);
        QCOMPARE(chapter.shown("BtnNextChapt"), nextChapter);
        QCOMPARE(chapter.shown("BtnNext"), next);
    };
    // Reached forward from page 1, and backward from page 11.
    const Chapter3 forward;
    QVERIFY(forward.goTo(page));
    expectAt(forward);

    const Chapter3 backward;
    QVERIFY(backward.goTo(11));
    QVERIFY(backward.goTo(page));
    expectAt(backward);
}

void Chapter3GridTest::textFitsOnEveryPage_data()
{
    QTest::addColumn<int>("page");
    // Every page as Next Page first shows it is checked by the shared layout suite; here the
    // two stepping pages once their table is complete and the instructions are gone.
    QTest::newRow("page 2 after Show All") << 2;
    QTest::newRow("page 7 after Show All") << 7;
}

void Chapter3GridTest::textFitsOnEveryPage()
{
    QFETCH(int, page);
    const Chapter3 chapter;
    QVERIFY(chapter.goTo(page));
    // Completing the table hides the instruction and both buttons, which changes what the page
    // shows.
    chapter.click("ShowAll");
    // Checks the page currently shown in Notebook1.
    const QStringList problems = test::layoutProblems(chapter.find<PageBook>("Notebook1")->currentWidget());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
}

QTEST_MAIN(Chapter3GridTest)
#include "tst_chapter3grid.moc"
