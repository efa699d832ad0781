#include "lessons/Chapt05Tables.h"

#include "toolkit/CellGrid.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/Panel.h"
#include "toolkit/TableCell.h"
#include "toolkit/PlainControls.h"

#include <QLabel>

namespace quenlow {

namespace {

constexpr CellStyle HeaderStyle { colors::White, colors::Maroon, true };

// ---- The new-purchases table ----------------------------------------------------------------

constexpr int RowPitch = 15;
constexpr GridColumn PurchaseColumns[] = {
    { .x = 0, .width = 36, .prefix = "Num", .header = "Pmt" },
    { .x = 35, .width = 80, .prefix = "Bal", .header = "Balance" },
    { .x = 114, .width = 72, .prefix = "Pmt", .header = "Payment" },
    { .x = 185, .width = 72, .prefix = "Int", .header = "Interest" },
    { .x = 256, .width = 72, .prefix = "Prin", .header = "Principal" },
    { .x = 327, .width = 84, .prefix = "NBal", .header = "New Balance" },
};
enum Column { NumberColumn, BalanceColumn, PaymentColumn, InterestColumn, PrincipalColumn, NewBalanceColumn };

// Where the tables stand on their pages.
struct TablePlaces {
    QRect firstPurchase;  // rows 1 to 3, header included, and the first purchase
    QRect Panel4thru6;    // rows 4 to 6 and the second purchase, right under the first
    QRect noSkip;
    QRect skipped;
};
constexpr TablePlaces Places {
    .firstPurchase = { 82, 30, 412, 91 },
    .Panel4thru6 = { 82, 120, 412, 76 },
    .noSkip = { 162, 40, 412, 61 },
    .skipped = { 162, 130, 412, 61 },
};

constexpr GridRowCell Purchase01Cells[] = { { .column = NewBalanceColumn, .name = "Purchase01", .text = "+   $60.00" } };
constexpr GridRowCell NewBal01Cells[] = { { .column = NewBalanceColumn, .name = "NewBal01", .text = "$2,096.02" } };
constexpr GridExtraRow FirstPurchaseRows[] = { { .y = 60, .cells = Purchase01Cells }, { .y = 75, .cells = NewBal01Cells } };
constexpr GridCellName OriginalBal[] = { { BalanceColumn, 1, "OriginalBal" } };
constexpr CellGridLayout FirstPurchaseGrid { .columns = PurchaseColumns, .firstNumber = 0, .headerY = 0,
    .firstRowY = RowPitch, .rowCount = 3, .headerStyle = HeaderStyle, .extraRows = FirstPurchaseRows,
    .renamed = OriginalBal };

constexpr GridRowCell Purchase02Cells[] = { { .column = NewBalanceColumn, .name = "Purchase02", .text = "+   $60.00" } };
constexpr GridRowCell NewBal02Cells[] = { { .column = NewBalanceColumn, .name = "NewBal02", .text = "$2,093.89" } };
constexpr GridExtraRow SecondPurchaseRows[] = { { .y = 45, .cells = Purchase02Cells }, { .y = 60, .cells = NewBal02Cells } };
constexpr CellGridLayout SecondPurchaseGrid { .columns = PurchaseColumns, .firstNumber = 3, .firstRowY = 0,
    .rowCount = 3, .extraRows = SecondPurchaseRows };

constexpr const char* FirstPurchaseTexts[3][6] = {
    { "1", "$2,100.00", "$53.00", "$31.33", "$21.67", "$2,078.33" },
    { "2", "$2,078.33", "$52.00", "$31.00", "$21.00", "$2,057.33" },
    { "3", "$2,057.33", "$52.00", "$30.69", "$21.31", "$2,036.02" },
};
constexpr const char* SecondPurchaseTexts[3][6] = {
    { "4", "$2,096.02", "$52.00", "$31.27", "$20.73", "$2,075.29" },
    { "5", "$2,075.29", "$52.00", "$30.96", "$21.04", "$2,054.25" },
    { "6", "$2,054.25", "$51.00", "$30.64", "$20.36", "$2,033.89" },
};

// The words left of a purchase's two cells, under the Interest and Principal columns.
constexpr const char* AddNewPurchases = "add new purchases";
constexpr const char* NewBalanceDots = "New Balance \xB7 \xB7 \xB7 \xB7 \xB7 \xB7 \xB7";

// ---- The skipped-payment tables --------------------------------------------------------------

// The new-purchases table's columns, the two tables told apart by the prefix of their cell
// names. Rows are numbered by payment: the header is 09, payments 10 to 12 follow.
constexpr CellGridLayout NoSkipGrid { .columns = PurchaseColumns, .namePrefix = "NoSkip", .firstNumber = 9,
    .headerY = 0, .firstRowY = RowPitch, .rowCount = 3, .headerStyle = HeaderStyle };
constexpr CellGridLayout SkipGrid { .columns = PurchaseColumns, .namePrefix = "Skip", .firstNumber = 9,
    .headerY = 0, .firstRowY = RowPitch, .rowCount = 3, .headerStyle = HeaderStyle };
constexpr int SkippedRow = 3;  // payment 12

constexpr const char* NoSkipTexts[3][6] = {
    { "10", "$1,913.64", "$48.00", "$28.55", "$19.45", "$1,894.19" },
    { "11", "$1,894.19", "$48.00", "$28.26", "$19.74", "$1,874.45" },
    { "12", "$1,874.45", "$47.00", "$27.96", "$19.04", "$1,855.41" },
};
constexpr const char* SkipTexts[3][6] = {
    { "10", "$1,913.64", "$48.00", "$28.55", "$19.45", "$1,894.19" },
    { "11", "$1,894.19", "$48.00", "$28.26", "$19.74", "$1,874.45" },
    { "12", "$1,874.45", "  $0.00", "$27.96", "  $0.00", "$1,902.41" },
};

QWidget* tableHost(QWidget& parent, const char* name, const QRect& place)
{
    return quenlow::place(new Panel(&parent, PanelStyle { .color = Qt::white, .bevelOuter = Bevel::None }), name, place);
}

CellGrid* filledGrid(QWidget* host, const CellGridLayout& layout, const char* const (&rows)[3][6])
{
    auto* grid = new CellGrid(host, layout);
    grid->setTexts(rows);
    return grid;
}

// "add new purchases" and "New Balance · · ·" beside the purchase's cells of `grid`.
void addPurchaseWords(QWidget* host, const CellGrid& grid)
{
    const QRect purchase = grid.cell(NewBalanceColumn, grid.extraRow(0))->geometry();
    const QRect total = grid.cell(NewBalanceColumn, grid.extraRow(1))->geometry();
    const int left = PurchaseColumns[InterestColumn].x;
    const auto words = [&](const char* text, const QRect& beside, QRgb color) {
        auto* label = new QLabel(QString::fromLatin1(text), host);
        label->setTextFormat(Qt::PlainText);
        label->setFont(fonts::arial(11, color != colors::Black));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colors::color(color));
        label->setPalette(palette);
        label->setGeometry(left, beside.top(), beside.left() - 4 - left, beside.height());
    };
    words(AddNewPurchases, purchase, colors::Black);
    words(NewBalanceDots, total, colors::Maroon);
}

} // namespace

PurchaseTables buildPurchaseTables(QWidget& page)
{
    QWidget* firstHost = tableHost(page, "FirstPurchaseTable", Places.firstPurchase);
    CellGrid* first = filledGrid(firstHost, FirstPurchaseGrid, FirstPurchaseTexts);
    addPurchaseWords(firstHost, *first);
    QWidget* secondHost = tableHost(page, "Panel4thru6", Places.Panel4thru6);
    // Its first row shares the border line under the first purchase.
    secondHost->setProperty("allowsOverlap", true);
    CellGrid* second = filledGrid(secondHost, SecondPurchaseGrid, SecondPurchaseTexts);
    addPurchaseWords(secondHost, *second);
    return { first, second, secondHost };
}

SkippedPaymentTables buildSkippedPaymentTables(QWidget& page)
{
    CellGrid* noSkip = filledGrid(tableHost(page, "NoSkipTable", Places.noSkip), NoSkipGrid, NoSkipTexts);
    CellGrid* skipped = filledGrid(tableHost(page, "SkipTable", Places.skipped), SkipGrid, SkipTexts);
    // The skipped payment stands out on every visit.
    restyle(skipped->row(SkippedRow), HighlightedCell);
    return { noSkip, skipped };
}

} // namespace quenlow
