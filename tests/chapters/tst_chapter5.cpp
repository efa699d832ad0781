// Chapter 5 as the user pages through it: the new-purchases table growing by payments 4 to 6
// on page 4, its cells lit to go with each explanation whichever way the page is reached, the
// skipped payment's row always green, the lesson's printed figures (blanks included), the
// counter and buttons, and nothing repainted when a cell already has its colours.

#include "lessons/Chapt05.h"
#include "lessons/Chapters.h"
#include "support/ChapterFixture.h"
#include "support/FakePlatform.h"
#include "support/NamedControls.h"
#include "support/PaintCounter.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"
#include "toolkit/TableCell.h"

#include <QTest>

using namespace quenlow;

namespace {

// The colour constants carry no alpha byte because coloursOf masks the alpha off every colour it
// reads. Green here is 0x008000, not 0x00FF00.
constexpr QRgb White = 0xFFFFFF, Black = 0x000000, Green = 0x008000;

// A cell's background and text colour as a pair. The defaulted equality compares both fields, so
// one QVERIFY2 checks a cell's whole look.
struct Colours {
    QRgb background;
    QRgb text;
    friend bool operator==(const Colours&, const Colours&) = default;
};

// These are the five cells walkForwardAndBack checks after every route. Each one must be either
// green with white text or white with black text, depending on the page reached.
const QStringList Restyled { "OriginalBal", "NewBal01", "NewBal02", "Purchase01", "Purchase02" };

// A Chapter 5 window as the runner shows it, with the table's cells read as the user sees them.
struct Chapter5 : test::ChapterFixture {
    Chapter5() : ChapterFixture(5) { }
    // The cell's background and text colour are both read with the alpha byte dropped through
    // RGB_MASK. A colour set with any alpha therefore still equals the plain constants above.
    Colours coloursOf(const QString& name) const
    {
        const auto* cell = find<TableCell>(name);
        return { cell->color().rgb() & RGB_MASK, cell->style().textColor.rgb() & RGB_MASK };
    }
    QString text(const QString& name) const { return find<Panel>(name)->caption(); }
    bool shown(const char* name) const { return find(QString::fromLatin1(name))->isVisible(); }
    // Reads the captions in the order the names are given. The result lines up with an expected
    // list position by position, and the failure message shows both lists.
    QStringList row(const QStringList& names) const
    {
        QStringList texts;
        for (const QString& name : names)
            texts << text(name);
        return texts;
    }
};

// Builds the six cell names of one table row: prefix, then column, then the row zero-padded to two
// digits. For example, names("Skip", 12) gives SkipNum12, SkipBal12, SkipPmt12, SkipInt12,
// SkipPrin12 and SkipNBal12, and row 0 gives the header cells Num00 to NBal00.
QStringList names(const QString& prefix, int row)
{
    QStringList n;
    for (const char* column : { "Num", "Bal", "Pmt", "Int", "Prin", "NBal" })
        n << prefix + QString::fromLatin1(column) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
    return n;
}

} // namespace

class Chapter5Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tablesShowThePrintedFigures_data();
    void tablesShowThePrintedFigures();
    void walkForwardAndBack_data();
    void walkForwardAndBack();
    void skippedPaymentRowIsAlwaysGreen();
    void restylingACellThatHasItsColoursRepaintsNothing();

private:
    FakePlatformGuard guard_;
};

void Chapter5Test::tablesShowThePrintedFigures_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("header") << names("", 0) << QStringList { "Pmt", "Balance", "Payment", "Interest", "Principal", "New Balance" };
    QStringList first = names("", 1);
    // The first row's balance cell is named OriginalBal instead of Bal01, so that one name is
    // swapped in at index 1.
    first[1] = "OriginalBal";
    // Each row's figures agree with each other: interest 31.33 plus principal 21.67 makes the
    // 53.00 payment, and 2,100.00 minus 21.67 leaves 2,078.33, the next row's balance.
    QTest::newRow("payment 1, starting balance") << first << QStringList { "1", "$2,100.00", "$53.00", "$31.33", "$21.67", "$2,078.33" };
    QTest::newRow("payment 2") << names("", 2) << QStringList { "2", "$2,078.33", "$52.00", "$31.00", "$21.00", "$2,057.33" };
    QTest::newRow("payment 3") << names("", 3) << QStringList { "3", "$2,057.33", "$52.00", "$30.69", "$21.31", "$2,036.02" };
    // The purchase lands after payment 3: 2,036.02 plus 60.00 gives 2,096.02, which is the balance
    // payment 4 starts from.
    QTest::newRow("first purchase") << QStringList { "Purchase01", "NewBal01" } << QStringList { "+   $60.00", "$2,096.02" };
    QTest::newRow("payment 4") << names("", 4) << QStringList { "4", "$2,096.02", "$52.00", "$31.27", "$20.73", "$2,075.29" };
    QTest::newRow("payment 5") << names("", 5) << QStringList { "5", "$2,075.29", "$52.00", "$30.96", "$21.04", "$2,054.25" };
    QTest::newRow("payment 6") << names("", 6) << QStringList { "6", "$2,054.25", "$51.00", "$30.64", "$20.36", "$2,033.89" };
    // Likewise after payment 6: 2,033.89 plus 60.00 gives 2,093.89.
    QTest::newRow("second purchase") << QStringList { "Purchase02", "NewBal02" } << QStringList { "+   $60.00", "$2,093.89" };
    QTest::newRow("no skip, payment 10") << names("NoSkip", 10) << QStringList { "10", "$1,913.64", "$48.00", "$28.55", "$19.45", "$1,894.19" };
    QTest::newRow("no skip, payment 11") << names("NoSkip", 11) << QStringList { "11", "$1,894.19", "$48.00", "$28.26", "$19.74", "$1,874.45" };
    QTest::newRow("no skip, payment 12") << names("NoSkip", 12) << QStringList { "12", "$1,874.45", "$47.00", "$27.96", "$19.04", "$1,855.41" };
    QTest::newRow("skipped, payment 10") << names("Skip", 10) << QStringList { "10", "$1,913.64", "$48.00", "$28.55", "$19.45", "$1,894.19" };
    QTest::newRow("skipped, payment 11") << names("Skip", 11) << QStringList { "11", "$1,894.19", "$48.00", "$28.26", "$19.74", "$1,874.45" };
    // In the skipped payment, payment and principal are zero, so the interest is added on:
    // 1,874.45 plus 27.96 gives 1,902.41. The two leading spaces are compared exactly, so the
    // padding is part of what is checked.
    QTest::newRow("skipped payment 12: blanks before the zeros")
        << names("Skip", 12) << QStringList { "12", "$1,874.45", "  $0.00", "$27.96", "  $0.00", "$1,902.41" };
}

void Chapter5Test::tablesShowThePrintedFigures()
{
    QFETCH(QStringList, cells);
    QFETCH(QStringList, texts);
    // A fresh window on page 1 with no paging. Every figure, including those in rows 4 to 6, must
    // already be in its cell from the start.
    const Chapter5 chapter;
    QCOMPARE(chapter.row(cells), texts);
}

void Chapter5Test::walkForwardAndBack_data()
{
    // route lists the pages visited, starting with the page the window opens on. green names which
    // Restyled cells must be green; the rest must be plain.
    QTest::addColumn<QList<int>>("route");
    QTest::addColumn<QStringList>("green"); // of the five restyled cells
    QTest::addColumn<bool>("rows4to6");
    QTest::addColumn<QString>("outer");
    QTest::addColumn<QString>("inner");

    const QList<int> forward { 1, 2, 3, 4, 5, 6, 7 };
    // to(3) gives {1, 2, 3}. backTo(5) walks all seven pages and then comes back, giving {1, …, 7,
    // 6, 5}.
    const auto to = [&](int page) { return forward.mid(0, page); };
    const auto backTo = [&](int page) { QList<int> r = forward; for (int p = 6; p >= page; --p) r << p; return r; };
    const QStringList none;
    const QStringList balances01 { "OriginalBal", "NewBal01" }, balances02 { "OriginalBal", "NewBal02" };
    const QStringList purchases { "Purchase01", "Purchase02" };

    QTest::newRow("forward 1") << to(1) << none << false << "Overview" << "";
    QTest::newRow("forward 2") << to(2) << none << false << "Page00" << "Page00";
    QTest::newRow("forward 3") << to(3) << balances01 << false << "Page00" << "Page01";
    QTest::newRow("forward 4: rows 4 to 6 appear") << to(4) << balances02 << true << "Page00" << "page02";
    QTest::newRow("forward 5: purchases green in one step") << to(5) << purchases << true << "Page00" << "page03";
    QTest::newRow("forward 6") << to(6) << purchases << true << "page01" << "";
    QTest::newRow("forward 7") << to(7) << purchases << true << "page02" << "";
    QTest::newRow("back 6") << backTo(6) << purchases << true << "page01" << "";
    QTest::newRow("back 5: purchases still green") << backTo(5) << purchases << true << "Page00" << "page03";
    QTest::newRow("back 4") << backTo(4) << balances02 << true << "Page00" << "page02";
    QTest::newRow("back 3: rows 4 to 6 gone") << backTo(3) << balances01 << false << "Page00" << "Page01";
    QTest::newRow("back 2: nothing green") << backTo(2) << none << false << "Page00" << "Page00";
    QTest::newRow("back 1") << backTo(1) << none << false << "Overview" << "";
    QTest::newRow("2, 3, 4, back to 3") << QList<int> { 1, 2, 3, 4, 3 } << balances01 << false << "Page00" << "Page01";
    QTest::newRow("5, 6, back to 5") << QList<int> { 1, 2, 3, 4, 5, 6, 5 } << purchases << true << "Page00" << "page03";
}

void Chapter5Test::walkForwardAndBack()
{
    QFETCH(QList<int>, route);
    QFETCH(QStringList, green);
    QFETCH(bool, rows4to6);
    QFETCH(QString, outer);
    QFETCH(QString, inner);

    const Chapter5 chapter;
    // Starts at index 1 because the fixture already shows route[0]. The direction comes from
    // comparing neighbours, and the page check after each click means consecutive pages in a route
    // must differ by exactly one.
    for (int i = 1; i < route.size(); ++i) {
        chapter.click(route[i] > route[i - 1] ? "BtnNext" : "BtnBack");
        QCOMPARE(chapter.window->pageShown(), route[i]);
    }
    const int page = route.last();
    for (const QString& name : Restyled) {
        // Any Restyled cell not named in green must have a white background and black text.
        const Colours expected = green.contains(name) ? Colours { Green, White } : Colours { White, Black };
        QVERIFY2(chapter.coloursOf(name) == expected, qPrintable(name));
    }
    // isHidden reads the panel's own hidden flag. The rows' presence is therefore checked even
    // when the notebook page holding them is not the current one.
    QCOMPARE(!chapter.find("Panel4thru6")->isHidden(), rows4to6);
    QCOMPARE(chapter.find<PageBook>("Notebook1")->activePageCaption(), outer);
    if (!inner.isEmpty())
        QCOMPARE(chapter.find<PageBook>("Notebook2")->activePageCaption(), inner);

    QCOMPARE(chapter.text("PageNumberPanel"), QString::number(page));
    QCOMPARE(chapter.text("TotalPages"), "7");
    // Exactly one of each pair of buttons shows: the previous-chapter button only on page 1, Back
    // from page 2 on, Next up to page 6, and the next-chapter button only on page 7.
    QCOMPARE(chapter.shown("BtnPrevChapt"), page == 1);
    QCOMPARE(chapter.shown("BtnBack"), page > 1);
    QCOMPARE(chapter.shown("BtnNext"), page < 7);
    QCOMPARE(chapter.shown("BtnNextChapt"), page == 7);
}

void Chapter5Test::skippedPaymentRowIsAlwaysGreen()
{
    const Chapter5 chapter;
    // The skipped payment's row must be green with white text. The row above it, and payment 12 in
    // the no-skip table, must stay plain, so the green stays on that one row.
    const auto check = [&] {
        for (const QString& name : names("Skip", 12))
            QVERIFY2(chapter.coloursOf(name) == (Colours { Green, White }), qPrintable(name));
        for (const QString& name : names("Skip", 11) + names("NoSkip", 12))
            QVERIFY2(chapter.coloursOf(name) == (Colours { White, Black }), qPrintable(name));
    };
    check();
    QVERIFY(chapter.goTo(7));
    check();
    // Next on the last page must leave the page at 7, and the colours must survive the attempt.
    chapter.click("BtnNext"); // nothing on the last page
    QCOMPARE(chapter.window->pageShown(), 7);
    check();
}

void Chapter5Test::restylingACellThatHasItsColoursRepaintsNothing()
{
    const Chapter5 chapter;
    // The window is cast to NewChargesChapter to reach its styling methods, so this test needs
    // chapter 5 to open as that type.
    auto& window = static_cast<NewChargesChapter&>(*chapter.window);
    // On page 5 the purchases are already green and the balances plain (see walkForwardAndBack),
    // so each call below asks for colours the cells already have.
    QVERIFY(chapter.goTo(5));
    // Flushes the paints from opening and paging first, so the counter sees only what the
    // restyling calls queue.
    QCoreApplication::processEvents();
    test::PaintCounter counter;
    counter.watchAll<TableCell>(*chapter.window);
    window.HighlightPurchases();
    window.PlainOriginalBal();
    window.PlainNewBal01();
    window.PlainNewBal02();
    // Delivers any paint the calls queued before the count is read. Without this, a queued repaint
    // would go uncounted.
    QCoreApplication::processEvents();
    QCOMPARE(counter.total(), 0);
}

QTEST_MAIN(Chapter5Test)
#include "tst_chapter5.moc"
