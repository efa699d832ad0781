// The cell grid the lesson tables are built from: every cell under its table name and in its
// place, neighbours sharing one border line, a written cell repainted at once, and group
// restyling that does nothing at all when the group's lead cell already has the style.

#include "support/PaintCounter.h"
#include "toolkit/CellGrid.h"
#include "toolkit/TableCell.h"

#include <QHash>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace quenlow;

namespace quenlow {
// Readable failures: "#008000 on #FFFFFF bold".
char* toString(const CellStyle& style)
{
    return QTest::toString(QStringLiteral("#%1 on #%2%3")
            .arg(style.text, 6, 16, QLatin1Char('0'))
            .arg(style.background, 6, 16, QLatin1Char('0'))
            .arg(style.bold ? QStringLiteral(" bold") : QString()));
}
} // namespace quenlow

namespace {

QString dollars(double amount)
{
    return QStringLiteral("$%1").arg(amount, 0, 'f', 2);
}

constexpr CellStyle ColumnHeader { colors::White, colors::Maroon, true };
constexpr CellStyle LitHeader { colors::Green, colors::Yellow, true };

// The payment grid: six columns, header, twelve rows, totals under Balance..Principal.
enum PaymentColumn { Num, Bal, Pmt, Int, Prin, NBal };
constexpr int TotalsRow = 13;

constexpr GridColumn PaymentColumns[] = {
    { .x = 2, .width = 40, .prefix = "Num", .header = "Pmt" },
    { .x = 41, .width = 80, .prefix = "Bal", .header = "Balance", .format = dollars },
    { .x = 120, .width = 80, .prefix = "Pmt", .header = "Payment", .format = dollars },
    { .x = 199, .width = 80, .prefix = "Int", .header = "Interest", .format = dollars },
    { .x = 278, .width = 80, .prefix = "Prin", .header = "Principal", .format = dollars },
    { .x = 357, .width = 80, .prefix = "NBal", .header = "New Balance", .format = dollars },
};
constexpr GridRowCell PaymentTotals[] = {
    { .column = 1, .name = "Total00", .text = "Totals" },
    { .column = 2, .name = "Total01" },
    { .column = 3, .name = "Total02" },
    { .column = 4, .name = "Total03" },
};
constexpr GridExtraRow PaymentExtraRows[] = { { .y = 215, .cells = PaymentTotals, .style = ColumnHeader } };
constexpr CellGridLayout PaymentGrid {
    .columns = PaymentColumns,
    .headerY = 20,
    .firstRowY = 35,
    .rowCount = 12,
    .headerStyle = ColumnHeader,
    .extraRows = PaymentExtraRows,
};

// Yearly totals: rows numbered from 30, four header cells with names of their own.
constexpr GridColumn YearlyColumns[] = {
    { .x = 2, .width = 30, .prefix = "Yr", .header = "Yr" },
    { .x = 31, .width = 70, .prefix = "Total", .header = "Total Paid" },
    { .x = 100, .width = 70, .prefix = "Int", .header = "Interest" },
    { .x = 169, .width = 50, .prefix = "IPct", .header = "Pmt %" },
    { .x = 218, .width = 70, .prefix = "Prin", .header = "Principal" },
    { .x = 287, .width = 50, .prefix = "PPct", .header = "Pmt %" },
    { .x = 336, .width = 70, .prefix = "Unpaid", .header = "Unpaid Bal" },
};
constexpr GridCellName YearlyHeaderNames[] = {
    { 0, 0, "Panel1" }, { 1, 0, "Panel2" }, { 2, 0, "Panel3" }, { 6, 0, "Panel8" } };
constexpr CellGridLayout YearlyTotals {
    .columns = YearlyColumns,
    .firstNumber = 30,
    .headerY = 2,
    .firstRowY = 17,
    .rowCount = 5,
    .renamed = YearlyHeaderNames,
};

// Three payment rows at uneven places, a renamed first balance and two one-cell purchase lines.
constexpr GridColumn PurchaseColumns[] = {
    { .x = 2, .width = 30, .prefix = "Num", .header = "Pmt" },
    { .x = 31, .width = 70, .prefix = "Bal", .header = "Balance" },
    { .x = 100, .width = 60, .prefix = "Pmt", .header = "Payment" },
    { .x = 159, .width = 60, .prefix = "Int", .header = "Interest" },
    { .x = 218, .width = 60, .prefix = "Prin", .header = "Principal" },
    { .x = 277, .width = 70, .prefix = "NBal", .header = "New Balance" },
};
constexpr int PurchaseRowYs[] = { 20, 40, 60 };
constexpr GridRowCell PurchaseLine[] = { { .column = 5, .name = "Purchase01", .text = "+   $60.00" } };
constexpr GridRowCell NewBalanceLine[] = { { .column = 5, .name = "NewBal01", .text = "$2,096.02" } };
constexpr GridExtraRow PurchaseExtraRows[] = { { .y = 80, .cells = PurchaseLine }, { .y = 95, .cells = NewBalanceLine } };
constexpr GridCellName PurchaseNames[] = { { 1, 1, "OriginalBal" } };
constexpr CellGridLayout PurchaseRows {
    .columns = PurchaseColumns,
    .headerY = 2,
    .rowYs = PurchaseRowYs,
    .rowCount = 3,
    .extraRows = PurchaseExtraRows,
    .renamed = PurchaseNames,
};

// Rows 4 to 6 of the same table in a panel of their own: no header, numbered on from 3.
constexpr CellGridLayout LaterRows {
    .columns = PurchaseColumns,
    .firstNumber = 3,
    .firstRowY = 0,
    .rowCount = 3,
};

// The same columns again as a second table whose cells the grid's prefix tells apart, numbered
// from 9; a renamed cell and an extra-row cell keep the names they are given.
constexpr GridCellName SkippedNames[] = { { 2, 3, "SkippedPmt" } };
constexpr GridRowCell SkippedTotalLine[] = { { .column = 5, .name = "SkipTotal" } };
constexpr GridExtraRow SkippedExtraRows[] = { { .y = 60, .cells = SkippedTotalLine } };
constexpr CellGridLayout SkippedRows {
    .columns = PurchaseColumns,
    .namePrefix = "Skip",
    .firstNumber = 9,
    .headerY = 0,
    .firstRowY = 15,
    .rowCount = 3,
    .extraRows = SkippedExtraRows,
    .renamed = SkippedNames,
};

// A totals label that covers two columns.
constexpr GridColumn ShortColumns[] = {
    { .x = 0, .width = 50, .prefix = "A" }, { .x = 49, .width = 50, .prefix = "B" }, { .x = 98, .width = 50, .prefix = "C" } };
constexpr GridRowCell SpanningCells[] = {
    { .column = 0, .name = "TotalLabel", .text = "Totals", .span = 2 }, { .column = 2, .name = "CTotal" } };
constexpr GridExtraRow SpanningRows[] = { { .y = 15, .cells = SpanningCells } };
constexpr CellGridLayout SpanningTotals {
    .columns = ShortColumns,
    .rowCount = 1,
    .extraRows = SpanningRows,
};

enum LayoutId { Payment, Yearly, Purchases, Later, Skipped, Spanning };
const CellGridLayout* const Layouts[] = { &PaymentGrid, &YearlyTotals, &PurchaseRows, &LaterRows, &SkippedRows,
    &SpanningTotals };

// A grid on a window of its own, shown, with its cells' paint events counted.
struct GridWindow {
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    CellGrid* grid = nullptr;
    test::PaintCounter counter;

    explicit GridWindow(const CellGridLayout& layout)
    {
        host->resize(450, 240);
        grid = new CellGrid(host.get(), layout);
        for (TableCell* cell : host->findChildren<TableCell*>())
            counter.watch(cell);
    }

    // Shown and settled: everything painted, counts back to zero.
    bool show()
    {
        host->show();
        if (!QTest::qWaitForWindowExposed(host.get()))
            return false;
        QCoreApplication::processEvents();
        counter.reset();
        return true;
    }

    QImage picture() const { return host->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

QStringList namesOf(const CellGroup& group)
{
    QStringList names;
    for (const TableCell* cell : group)
        names << cell->objectName();
    return names;
}

QStringList numbered(const QString& prefix, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << prefix + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return names;
}

QRgb pixel(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & RGB_MASK;
}

QRgb backgroundOf(const QImage& image, const TableCell* cell)
{
    return pixel(image, cell->x() + 3, cell->y() + 3);
}

} // namespace

class CellGridTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cellsAreNamedAndPlaced_data();
    void cellsAreNamedAndPlaced();
    void cellsOutsideTheTableDoNotExist_data();
    void cellsOutsideTheTableDoNotExist();
    void paymentGridHasExactlyItsCells();
    void neighboursShareOneBorderLine();
    void headerAndTotalsStartAsDesigned();
    void writingACellRepaintsItAtOnce_data();
    void writingACellRepaintsItAtOnce();
    void fixedCaptionsFillRowsInOrder();
    void groupsListTheirCells_data();
    void groupsListTheirCells();
    void restylePaintsTheGroupAtOnce();
    void restyleDoesNothingWhenTheLeadHasTheStyle_data();
    void restyleDoesNothingWhenTheLeadHasTheStyle();
    void onlyTheLeadCellIsTested();
    void eachPartOfAGroupGetsItsOwnStyle();
    void oneGroupAcrossTwoGrids();
    void figuresKeepOffTheBorder_data();
    void figuresKeepOffTheBorder();
};

void CellGridTest::cellsAreNamedAndPlaced_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("payment: first header cell") << int(Payment) << "Num00" << 0 << 0 << QRect(2, 20, 40, 16);
    QTest::newRow("payment: last header cell") << int(Payment) << "NBal00" << 5 << 0 << QRect(357, 20, 80, 16);
    QTest::newRow("payment: row 1 number") << int(Payment) << "Num01" << 0 << 1 << QRect(2, 35, 40, 16);
    QTest::newRow("payment: row 1 balance") << int(Payment) << "Bal01" << 1 << 1 << QRect(41, 35, 80, 16);
    QTest::newRow("payment: row 7 payment") << int(Payment) << "Pmt07" << 2 << 7 << QRect(120, 125, 80, 16);
    QTest::newRow("payment: row 12 interest") << int(Payment) << "Int12" << 3 << 12 << QRect(199, 200, 80, 16);
    QTest::newRow("payment: row 12 new balance") << int(Payment) << "NBal12" << 5 << 12 << QRect(357, 200, 80, 16);
    QTest::newRow("payment: totals label under Balance") << int(Payment) << "Total00" << 1 << 13 << QRect(41, 215, 80, 16);
    QTest::newRow("payment: total under Payment") << int(Payment) << "Total01" << 2 << 13 << QRect(120, 215, 80, 16);
    QTest::newRow("payment: total under Principal") << int(Payment) << "Total03" << 4 << 13 << QRect(278, 215, 80, 16);

    QTest::newRow("yearly: renamed first header") << int(Yearly) << "Panel1" << 0 << 0 << QRect(2, 2, 30, 16);
    QTest::newRow("yearly: renamed last header") << int(Yearly) << "Panel8" << 6 << 0 << QRect(336, 2, 70, 16);
    QTest::newRow("yearly: patterned header") << int(Yearly) << "IPct30" << 3 << 0 << QRect(169, 2, 50, 16);
    QTest::newRow("yearly: first row numbered 31") << int(Yearly) << "Prin31" << 4 << 1 << QRect(218, 17, 70, 16);
    QTest::newRow("yearly: year 5") << int(Yearly) << "Yr35" << 0 << 5 << QRect(2, 77, 30, 16);
    QTest::newRow("yearly: year 5 percent") << int(Yearly) << "IPct35" << 3 << 5 << QRect(169, 77, 50, 16);

    QTest::newRow("purchases: renamed balance") << int(Purchases) << "OriginalBal" << 1 << 1 << QRect(31, 20, 70, 16);
    QTest::newRow("purchases: row 2 from the y list") << int(Purchases) << "Bal02" << 1 << 2 << QRect(31, 40, 70, 16);
    QTest::newRow("purchases: row 3 from the y list") << int(Purchases) << "NBal03" << 5 << 3 << QRect(277, 60, 70, 16);
    QTest::newRow("purchases: purchase line") << int(Purchases) << "Purchase01" << 5 << 4 << QRect(277, 80, 70, 16);
    QTest::newRow("purchases: new balance line") << int(Purchases) << "NewBal01" << 5 << 5 << QRect(277, 95, 70, 16);

    QTest::newRow("later rows: numbered on from 4") << int(Later) << "Num04" << 0 << 1 << QRect(2, 0, 30, 16);
    QTest::newRow("later rows: last cell") << int(Later) << "NBal06" << 5 << 3 << QRect(277, 30, 70, 16);

    QTest::newRow("prefixed: header") << int(Skipped) << "SkipNum09" << 0 << 0 << QRect(2, 0, 30, 16);
    QTest::newRow("prefixed: first row numbered 10") << int(Skipped) << "SkipBal10" << 1 << 1 << QRect(31, 15, 70, 16);
    QTest::newRow("prefixed: last row") << int(Skipped) << "SkipNBal12" << 5 << 3 << QRect(277, 45, 70, 16);
    QTest::newRow("prefixed: renamed cell as named") << int(Skipped) << "SkippedPmt" << 2 << 3 << QRect(100, 45, 60, 16);
    QTest::newRow("prefixed: extra row as named") << int(Skipped) << "SkipTotal" << 5 << 4 << QRect(277, 60, 70, 16);

    QTest::newRow("spanning: label over two columns") << int(Spanning) << "TotalLabel" << 0 << 2 << QRect(0, 15, 99, 16);
    QTest::newRow("spanning: total beside it") << int(Spanning) << "CTotal" << 2 << 2 << QRect(98, 15, 50, 16);
}

void CellGridTest::cellsAreNamedAndPlaced()
{
    QFETCH(int, layout);
    QFETCH(QString, name);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QRect, geometry);

    GridWindow window(*Layouts[layout]);
    auto* found = window.host->findChild<QWidget*>(name);
    QVERIFY(found);
    QCOMPARE(found->geometry(), geometry);
    QCOMPARE(window.grid->cell(name), found);
    QCOMPARE(window.grid->cell(column, row), found);
}

void CellGridTest::cellsOutsideTheTableDoNotExist_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");

    QTest::newRow("payment: no row 13 of a column") << int(Payment) << "Num13" << 0 << 13;
    QTest::newRow("payment: no total under New Balance") << int(Payment) << "NBal13" << 5 << 13;
    QTest::newRow("payment: no fifth total") << int(Payment) << "Total04" << 0 << 14;
    QTest::newRow("yearly: renamed header has no pattern name") << int(Yearly) << "Yr30" << -1 << 0;
    QTest::newRow("purchases: renamed balance has no pattern name") << int(Purchases) << "Bal01" << -1 << 0;
    QTest::newRow("purchases: purchase line only under New Balance") << int(Purchases) << "Int04" << 3 << 4;
    QTest::newRow("later rows: no header") << int(Later) << "Num03" << 0 << 0;
    QTest::newRow("prefixed: no name without the grid's prefix") << int(Skipped) << "Bal10" << -1 << 0;
    QTest::newRow("prefixed: renamed cell has no pattern name") << int(Skipped) << "SkipPmt12" << -1 << 0;
    QTest::newRow("spanning: covered column is the label's") << int(Spanning) << "B02" << 1 << 2;
}

void CellGridTest::cellsOutsideTheTableDoNotExist()
{
    QFETCH(int, layout);
    QFETCH(QString, name);
    QFETCH(int, column);
    QFETCH(int, row);

    GridWindow window(*Layouts[layout]);
    QCOMPARE(window.host->findChild<QWidget*>(name), nullptr);
    QCOMPARE(window.grid->cell(name), nullptr);
    if (column >= 0)
        QCOMPARE(window.grid->cell(column, row), nullptr);
}

void CellGridTest::paymentGridHasExactlyItsCells()
{
    GridWindow window(PaymentGrid);
    QStringList expected;
    for (const char* prefix : { "Num", "Bal", "Pmt", "Int", "Prin", "NBal" })
        expected += numbered(QString::fromLatin1(prefix), 0, 12);
    expected += numbered(QStringLiteral("Total"), 0, 3);

    QStringList actual;
    for (const TableCell* cell : window.host->findChildren<TableCell*>())
        actual << cell->objectName();
    expected.sort();
    actual.sort();
    QCOMPARE(actual, expected); // 6 x 13 + 4 = 82, each name once
    QCOMPARE(window.grid->columnCount(), 6);
    QCOMPARE(window.grid->rowCount(), 12);
    QCOMPARE(window.grid->lastRow(), TotalsRow);
}

void CellGridTest::neighboursShareOneBorderLine()
{
    GridWindow window(PaymentGrid);
    QVERIFY(window.show());
    const QImage image = window.picture();
    const QRgb black = colors::Black;
    const QRgb white = colors::White;

    // Across row 1 (y 35..50), halfway down: one black line between Number and Balance at x 41,
    // with white cell inside on both sides, and likewise between Balance and Payment at x 120.
    const int midRow1 = 42;
    QCOMPARE(pixel(image, 40, midRow1), white);
    QCOMPARE(pixel(image, 41, midRow1), black);
    QCOMPARE(pixel(image, 42, midRow1), white);
    QCOMPARE(pixel(image, 119, midRow1), white);
    QCOMPARE(pixel(image, 120, midRow1), black);
    QCOMPARE(pixel(image, 121, midRow1), white);
    // Down the Payment column: rows 1 and 2 meet on the single line y 50, row 12 and the totals
    // on y 215.
    QCOMPARE(pixel(image, 160, 49), white);
    QCOMPARE(pixel(image, 160, 50), black);
    QCOMPARE(pixel(image, 160, 51), white);
    QCOMPARE(pixel(image, 150, 214), white);
    QCOMPARE(pixel(image, 150, 215), black);
    QCOMPARE(pixel(image, 150, 216), white);
    // The outer frame: the grid's left edge at x 2 and its bottom under the totals at y 230.
    QCOMPARE(pixel(image, 2, midRow1), black);
    QCOMPARE(pixel(image, 3, midRow1), white);
    QCOMPARE(pixel(image, 150, 230), black);
}

void CellGridTest::headerAndTotalsStartAsDesigned()
{
    GridWindow window(PaymentGrid);
    const QStringList headers { "Pmt", "Balance", "Payment", "Interest", "Principal", "New Balance" };
    for (int column = 0; column < 6; ++column) {
        QCOMPARE(window.grid->text(column, 0), headers[column]);
        QCOMPARE(styleOf(*window.grid->cell(column, 0)), ColumnHeader);
        QCOMPARE(window.grid->text(column, 1), QString());
        QCOMPARE(styleOf(*window.grid->cell(column, 7)), PlainCell);
    }
    QCOMPARE(window.grid->cell("Total00")->caption(), QStringLiteral("Totals"));
    QCOMPARE(window.grid->cell("Total02")->caption(), QString());
    QCOMPARE(styleOf(*window.grid->cell("Total03")), ColumnHeader);

    GridWindow purchases(PurchaseRows);
    QCOMPARE(purchases.grid->cell("Purchase01")->caption(), QStringLiteral("+   $60.00"));
    QCOMPARE(purchases.grid->cell("NewBal01")->caption(), QStringLiteral("$2,096.02"));
    QCOMPARE(styleOf(*purchases.grid->cell("NewBal01")), PlainCell);
}

void CellGridTest::writingACellRepaintsItAtOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("cellName");
    QTest::addColumn<QString>("expected");

    QTest::newRow("text at column and row") << "text" << "Pmt07" << "$50.00";
    QTest::newRow("text by name") << "name" << "Total01" << "$600.00";
    QTest::newRow("value in the column's format") << "value" << "Bal01" << "$2100.00";
    QTest::newRow("value in a total takes its column's format") << "total" << "Total02" << "$355.41";
    QTest::newRow("value in a column without a format") << "number" << "Num12" << "12";
    QTest::newRow("emptying a cell repaints it too") << "clear" << "Int03" << "";
}

void CellGridTest::writingACellRepaintsItAtOnce()
{
    QFETCH(QString, how);
    QFETCH(QString, cellName);
    QFETCH(QString, expected);

    GridWindow window(PaymentGrid);
    CellGrid& grid = *window.grid;
    if (how == "clear") {
        grid.setText(Int, 3, QStringLiteral("$30.69"));
        QCoreApplication::processEvents();
    }
    QVERIFY(window.show());

    if (how == "text")
        grid.setText(Pmt, 7, QStringLiteral("$50.00"));
    else if (how == "name")
        grid.setText(QStringLiteral("Total01"), QStringLiteral("$600.00"));
    else if (how == "value")
        grid.setValue(Bal, 1, 2100.0);
    else if (how == "total")
        grid.setValue(Int, TotalsRow, 355.41);
    else if (how == "number")
        grid.setValue(Num, 12, 12);
    else if (how == "clear")
        grid.setText(Int, 3, QString());

    // Painted before the event loop has had a chance to run.
    const TableCell* cell = grid.cell(cellName);
    QCOMPARE(window.counter.paints(cell), 1);
    QCOMPARE(cell->caption(), expected);
}

void CellGridTest::fixedCaptionsFillRowsInOrder()
{
    static constexpr const char* Figures[2][7] = {
        { "4", "$1,289.95", "$33.00", "$19.24", "$13.76", "$1,276.19", "x" },
        { "5", "$1,138.07", "$29.00", "$16.98", "$12.02", "$1,126.05", "y" },
    };
    GridWindow window(YearlyTotals);
    window.grid->setTexts(Figures, 4);

    QCOMPARE(window.grid->cell("Yr34")->caption(), QStringLiteral("4"));
    QCOMPARE(window.grid->cell("Prin34")->caption(), QStringLiteral("$13.76"));
    QCOMPARE(window.grid->cell("Unpaid35")->caption(), QStringLiteral("y"));
    QCOMPARE(window.grid->cell("Total35")->caption(), QStringLiteral("$1,138.07"));
    QCOMPARE(window.grid->cell("Total33")->caption(), QString());
}

void CellGridTest::groupsListTheirCells_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("a column's numbered rows") << "column" << numbered("Pmt", 1, 12);
    QTest::newRow("a column with header and total")
        << "whole column" << QStringList { "Pmt00" } + numbered("Pmt", 1, 12) + QStringList { "Total01" };
    QTest::newRow("a column without a total") << "new balance column" << numbered("NBal", 0, 12);
    QTest::newRow("a row") << "row" << QStringList { "Num02", "Bal02", "Pmt02", "Int02", "Prin02", "NBal02" };
    QTest::newRow("the totals row") << "totals" << numbered("Total", 0, 3);
    QTest::newRow("a rectangle, row by row") << "rectangle" << QStringList { "Pmt01", "Int01", "Pmt02", "Int02" };
    QTest::newRow("a list in its own order") << "list" << QStringList { "Prin00", "Total03", "Pmt05" };
    QTest::newRow("two groups joined") << "joined" << QStringList { "Num01", "Total00" };
}

void CellGridTest::groupsListTheirCells()
{
    QFETCH(QString, group);
    QFETCH(QStringList, expected);

    GridWindow window(PaymentGrid);
    const CellGrid& grid = *window.grid;
    CellGroup cells;
    if (group == "column")
        cells = grid.column(Pmt);
    else if (group == "whole column")
        cells = grid.column(Pmt, 0, TotalsRow);
    else if (group == "new balance column")
        cells = grid.column(NBal, 0, TotalsRow);
    else if (group == "row")
        cells = grid.row(2);
    else if (group == "totals")
        cells = grid.row(TotalsRow);
    else if (group == "rectangle")
        cells = grid.rect(Pmt, 1, Int, 2);
    else if (group == "list")
        cells = grid.cells({ "Prin00", "Total03", "Pmt05" });
    else if (group == "joined")
        cells = grid.cells({ "Num01" }) + grid.cells({ "Total00" });
    QCOMPARE(namesOf(cells), expected);
}

void CellGridTest::restylePaintsTheGroupAtOnce()
{
    GridWindow window(PaymentGrid);
    CellGrid& grid = *window.grid;
    grid.setText(Pmt, 1, QStringLiteral("$53.00"));
    QVERIFY(window.show());

    const CellGroup figures = grid.column(Pmt);
    const CellGroup ends = grid.cells({ "Pmt00", "Total01" });
    QVERIFY(restyle({ { figures, HighlightedCell }, { ends, LitHeader } }));

    for (const TableCell* cell : figures + ends)
        QVERIFY2(window.counter.paints(cell) >= 1, qPrintable(cell->objectName() + " not repainted at once"));
    for (const TableCell* cell : figures)
        QCOMPARE(styleOf(*cell), HighlightedCell);
    for (const TableCell* cell : ends)
        QCOMPARE(styleOf(*cell), LitHeader);
    QCOMPARE(styleOf(*grid.cell(Int, 1)), PlainCell);
    QCOMPARE(styleOf(*grid.cell("Total02")), ColumnHeader);

    // What the user sees: the Payment column green from header to total, its neighbours white.
    const QImage image = window.picture();
    for (const char* name : { "Pmt00", "Pmt01", "Pmt12", "Total01" })
        QCOMPARE(backgroundOf(image, grid.cell(QString::fromLatin1(name))), QRgb(colors::Green));
    for (const char* name : { "Bal01", "Int01", "Total02" })
        QCOMPARE(backgroundOf(image, grid.cell(QString::fromLatin1(name))), QRgb(colors::White));

    // And back to plain.
    QVERIFY(restyle({ { figures, PlainCell }, { ends, ColumnHeader } }));
    QCOMPARE(styleOf(*grid.cell(Pmt, 12)), PlainCell);
    QCOMPARE(styleOf(*grid.cell("Pmt00")), ColumnHeader);
    QCOMPARE(backgroundOf(window.picture(), grid.cell("Pmt07")), QRgb(colors::White));
}

void CellGridTest::restyleDoesNothingWhenTheLeadHasTheStyle_data()
{
    QTest::addColumn<bool>("highlightFirst");
    QTest::addColumn<bool>("target");

    QTest::newRow("plain on a fresh grid") << false << false;
    QTest::newRow("highlight on a highlighted column") << true << true;
}

void CellGridTest::restyleDoesNothingWhenTheLeadHasTheStyle()
{
    QFETCH(bool, highlightFirst);
    QFETCH(bool, target);

    GridWindow window(PaymentGrid);
    CellGrid& grid = *window.grid;
    const CellGroup figures = grid.column(Pmt);
    const CellGroup ends = grid.cells({ "Pmt00", "Total01" });
    if (highlightFirst)
        QVERIFY(restyle({ { figures, HighlightedCell }, { ends, LitHeader } }));
    QVERIFY(window.show());

    // As on every mouse move: asked again and again for the look the column already has.
    for (int move = 0; move < 3; ++move) {
        const bool restyled = target ? restyle({ { figures, HighlightedCell }, { ends, LitHeader } })
                                     : restyle({ { figures, PlainCell }, { ends, ColumnHeader } });
        QVERIFY(!restyled);
        QCoreApplication::processEvents();
    }
    QCOMPARE(window.counter.total(), 0);
    QCOMPARE(styleOf(*grid.cell(Pmt, 6)), target ? HighlightedCell : PlainCell);
    QCOMPARE(styleOf(*grid.cell("Total01")), target ? LitHeader : ColumnHeader);

    // The counter does see a real change.
    QVERIFY(target ? restyle(figures, PlainCell) : restyle(figures, HighlightedCell));
    QVERIFY(window.counter.paints(grid.cell(Pmt, 6)) >= 1);
}

void CellGridTest::onlyTheLeadCellIsTested()
{
    GridWindow window(PaymentGrid);
    CellGrid& grid = *window.grid;

    // The lead is already plain: the stray green cell further down is left as it is.
    QVERIFY(restyle(grid.cells({ "Pmt05" }), HighlightedCell));
    QVERIFY(!restyle(grid.column(Pmt), PlainCell));
    QCOMPARE(styleOf(*grid.cell("Pmt05")), HighlightedCell);

    // The lead differs: every cell gets the style, also those that already had it.
    QVERIFY(restyle(grid.cells({ "Pmt01" }), HighlightedCell));
    QVERIFY(restyle(grid.column(Pmt), PlainCell));
    for (const TableCell* cell : grid.column(Pmt))
        QCOMPARE(styleOf(*cell), PlainCell);

    // Bold is part of the look.
    QVERIFY(restyle(grid.row(3), CellStyle { colors::Green, colors::White, true }));
    QVERIFY(grid.cell(NBal, 3)->font().bold());
    QVERIFY(restyle(grid.row(3), HighlightedCell));
    QVERIFY(!grid.cell(NBal, 3)->font().bold());
}

void CellGridTest::eachPartOfAGroupGetsItsOwnStyle()
{
    // A principal column with its header and the year-5 line: header and two key figures in
    // yellow, the rest in white, the header's plain text maroon.
    constexpr CellStyle YellowFigure { colors::Green, colors::Yellow };
    GridWindow window(YearlyTotals);
    CellGrid& grid = *window.grid;
    const CellGroup header = grid.cells({ "Prin30" });
    const CellGroup column = grid.cells({ "Prin31", "Prin32", "Prin33", "Prin34" });
    const CellGroup keyPrincipal = grid.cells({ "Prin35" });
    const CellGroup yearFive = grid.cells({ "IPct35", "Int35", "Total35" });
    const CellGroup year = grid.cells({ "Yr35" });
    const auto highlight = [&] {
        return restyle({ { header, LitHeader }, { column, HighlightedCell }, { keyPrincipal, YellowFigure },
            { yearFive, HighlightedCell }, { year, YellowFigure } });
    };
    const auto plain = [&] {
        return restyle({ { header, ColumnHeader }, { column + keyPrincipal + yearFive + year, PlainCell } });
    };

    QVERIFY(highlight());
    QCOMPARE(styleOf(*grid.cell("Prin30")), LitHeader);
    QCOMPARE(styleOf(*grid.cell("Prin33")), HighlightedCell);
    QCOMPARE(styleOf(*grid.cell("Prin35")), YellowFigure);
    QCOMPARE(styleOf(*grid.cell("Total35")), HighlightedCell);
    QCOMPARE(styleOf(*grid.cell("Yr35")), YellowFigure);
    QCOMPARE(styleOf(*grid.cell("PPct35")), PlainCell);
    QCOMPARE(styleOf(*grid.cell("Yr34")), PlainCell);
    QVERIFY(!highlight());

    QVERIFY(plain());
    QCOMPARE(styleOf(*grid.cell("Prin30")), ColumnHeader);
    QCOMPARE(styleOf(*grid.cell("Prin35")), PlainCell);
    QCOMPARE(styleOf(*grid.cell("Yr35")), PlainCell);
    QVERIFY(!plain());
}

void CellGridTest::oneGroupAcrossTwoGrids()
{
    // Two tables on one page, the second numbered from 10: row 2 of each is one group.
    static constexpr CellGridLayout LoanTable {
        .columns = PurchaseColumns, .firstNumber = 10, .headerY = 120, .firstRowY = 135, .rowCount = 5 };
    static constexpr CellGridLayout CardTable {
        .columns = PurchaseColumns, .headerY = 2, .firstRowY = 17, .rowCount = 5 };
    QWidget page;
    page.resize(400, 240);
    CellGrid card(&page, CardTable);
    CellGrid loan(&page, LoanTable);
    const CellGroup row24 = card.row(2) + loan.row(2);

    QCOMPARE(namesOf(row24),
        QStringList({ "Num02", "Bal02", "Pmt02", "Int02", "Prin02", "NBal02", "Num12", "Bal12", "Pmt12", "Int12",
            "Prin12", "NBal12" }));
    QCOMPARE(loan.cell("Num12")->geometry(), QRect(2, 150, 30, 16));
    QVERIFY(restyle(row24, HighlightedCell));
    QCOMPARE(styleOf(*loan.cell("NBal12")), HighlightedCell);
    QCOMPARE(styleOf(*loan.cell("NBal13")), PlainCell);
    QVERIFY(!restyle(row24, HighlightedCell));
}

// A card table of the lessons: names on the left of their cells, amounts on the right.
constexpr GridColumn AlignedColumns[] = {
    { .x = 0, .width = 60, .prefix = "Name", .header = "Name", .alignment = Qt::AlignLeft | Qt::AlignVCenter },
    { .x = 59, .width = 80, .prefix = "Bal", .header = "Balance", .alignment = Qt::AlignRight | Qt::AlignVCenter },
};
constexpr CellGridLayout AlignedGrid { .columns = AlignedColumns, .headerY = 0, .firstRowY = 15, .rowCount = 1,
    .fontPixelSize = 12 };

void CellGridTest::figuresKeepOffTheBorder_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("onTheLeft");

    QTest::newRow("a name, left-aligned") << 0 << QStringLiteral("Card 1") << true;
    QTest::newRow("an amount, right-aligned") << 1 << QStringLiteral("1,543.68") << false;
    QTest::newRow("a dollar amount, right-aligned") << 1 << QStringLiteral("$2,100.00") << false;
}

// Every grid keeps four clear pixels between its border line and a left- or right-aligned
// figure, and the figure stands right after them, not pushed into the middle.
void CellGridTest::figuresKeepOffTheBorder()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, onTheLeft);
    constexpr int Margin = 4;

    GridWindow window(AlignedGrid);
    window.grid->setText(column, 1, text);
    QVERIFY(window.show());
    const TableCell* cell = window.grid->cell(column, 1);
    const QImage image = window.picture();
    const QRgb white = colors::White;

    auto inkIn = [&](int firstX, int lastX) {
        int ink = 0;
        for (int x = firstX; x <= lastX; ++x)
            for (int y = cell->y() + 1; y < cell->y() + cell->height() - 1; ++y)
                ink += pixel(image, x, y) != white ? 1 : 0;
        return ink;
    };
    const int left = cell->x() + 1;                      // first pixel inside the border line
    const int right = cell->x() + cell->width() - 2;     // last pixel inside it
    if (onTheLeft) {
        QCOMPARE(inkIn(left, left + Margin - 1), 0);
        QVERIFY2(inkIn(left + Margin, left + Margin + 2) > 0, "the name starts right after the margin");
    } else {
        QCOMPARE(inkIn(right - Margin + 1, right), 0);
        QVERIFY2(inkIn(right - Margin - 2, right - Margin) > 0, "the amount ends right before the margin");
    }
}

QTEST_MAIN(CellGridTest)
#include "tst_cellgrid.moc"
