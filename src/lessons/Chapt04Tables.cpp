/*
 * Holds the figure texts of Chapter 4's tables and builds each table as a CellGrid inside its own
 * white Panel. The row arrays are plain strings set into the grids as given, so their spacing and
 * rounding are exactly what is shown; nothing here computes them. Each build function creates the
 * host panel on the given page, then the grid from a layout constant, then sets its texts. It
 * returns the grid pointer for the chapter's restyling code.
 */
#include "lessons/Chapt04Tables.h"

#include "toolkit/CellGrid.h"
#include "toolkit/Colors.h"
#include "toolkit/Panel.h"
#include "toolkit/PlainControls.h"

namespace quenlow {

// ---- Figures ------------------------------------------------------------------------------

MonthlyTexts CardMonthlyRows = {
    { "12", "$1,874.45", "$47.00", "$27.96", "$19.04", "$1,855.41" },
    { "24", "$1,655.68", "$42.00", "$24.70", "$17.30", "$1,638.38" },
    { "36", "$1,461.74", "$37.00", "$21.80", "$15.20", "$1,446.54" },
    { "48", "$1,289.95", "$33.00", "$19.24", "$13.76", "$1,276.19" },
    { "60", "$1,138.07", "$29.00", "$16.98", "$12.02", "$1,126.05" },
};

// The leading spaces in figures such as "   $638.90" pad shorter amounts against the four-digit
// ones; keep them when editing a value.
MonthlyTexts LoanMonthlyRows = {
    { "12", "$1,842.98", "$53.00", "$27.49", "$25.51", "$1,817.47" },
    { "24", "$1,510.45", "$53.00", "$22.53", "$30.47", "$1,479.98" },
    { "36", "$1,113.29", "$53.00", "$16.61", "$36.39", "$1,076.90" },
    { "48", "   $638.90", "$53.00", "  $9.53", "$43.47", "   $595.43" },
    { "60", "     $72.25", "$53.00", "  $1.08", "$51.92", "     $20.33" },
};

// Columns follow YearlyColumnTable, and interest plus principal equals total paid. In year 1,
// 355.41 + 244.59 = 600.00, 355.41 / 600.00 = 59.24%, and the unpaid balance is 2100.00 − 244.59 =
// 1855.41.
YearlyTexts CardYearlyRows = {
    { "1", "   $600.00", "   $355.41", "59.24%", "   $244.59", "40.76%", "$1,855.41" },
    { "2", "$1,131.00", "   $669.38", "59.18%", "   $461.62", "40.82%", "$1,638.38" },
    { "3", "$1,600.00", "   $946.54", "59.16%", "   $653.46", "40.84%", "$1,446.54" },
    { "4", "$2,015.00", "$1,191.19", "59.12%", "   $823.81", "40.88%", "$1,276.19" },
    { "5", "$2,381.00", "$1,407.05", "59.09%", "   $973.95", "40.91%", "$1,126.05" },
};

// Total paid grows by 12 × $53.00 = $636.00 each year. In year 5, 1100.33 + 2079.67 = 3180.00 and
// 2100.00 − 2079.67 = 20.33.
YearlyTexts LoanYearlyRows = {
    { "1", "   $636.00", "   $353.47", "55.57%", "   $282.53", "44.43%", "$1,817.47" },
    { "2", "$1,272.00", "   $651.98", "51.25%", "   $620.02", "48.75%", "$1,479.98" },
    { "3", "$1,908.00", "   $884.90", "46.37%", "$1,023.10", "53.63%", "$1,076.90" },
    { "4", "$2,544.00", "$1,039.43", "40.85%", "$1,504.57", "59.15%", "   $595.43" },
    { "5", "$3,180.00", "$1,100.33", "34.60%", "$2,079.67", "65.40%", "     $20.33" },
};

namespace {

// Chapt04.cpp defines the same header styles to plain headers back. The two pairs must stay equal,
// or a plained header would differ from its starting look.
constexpr CellStyle CardHeader { colors::White, colors::Maroon, true };
constexpr CellStyle LoanHeader { colors::White, colors::Green, true };

// Where the tables stand on their pages; the captions on their left are page texts.
struct TablePlaces {
    QRect cardMonthly, loanMonthly, cardYearly, loanYearly, payment60;
};
// The monthly tables start at x 162 and the yearly ones at 146, leaving room for the captions on
// their left; card and loan tables stack at y 6 and 104.
constexpr TablePlaces Places {
    .cardMonthly = { 162, 6, 402, 91 },
    .loanMonthly = { 162, 104, 402, 91 },
    .cardYearly = { 146, 6, 425, 91 },
    .loanYearly = { 146, 104, 425, 91 },
    .payment60 = { 120, 88, 338, 31 },
};

// Each column starts one pixel before the previous one ends, so neighbouring cells overlap by one
// pixel. The last ends at 317 + 85 = 402, the monthly tables' width in Places.
constexpr GridColumn MonthlyColumnTable[] = {
    { .x = 0, .width = 32, .prefix = "Num", .header = "Pmt" },
    { .x = 31, .width = 80, .prefix = "Bal", .header = "Balance" },
    { .x = 110, .width = 70, .prefix = "Pmt", .header = "Payment" },
    { .x = 179, .width = 70, .prefix = "Int", .header = "Interest" },
    { .x = 248, .width = 70, .prefix = "Prin", .header = "Principal" },
    { .x = 317, .width = 85, .prefix = "NBal", .header = "New Balance" },
};
// The card and loan grids share one column table and differ only in firstNumber and header style.
constexpr CellGridLayout CardMonthlyGrid { .columns = MonthlyColumnTable, .firstNumber = 0, .headerY = 0,
    .firstRowY = 15, .rowCount = int(YearRows), .headerStyle = CardHeader };
constexpr CellGridLayout LoanMonthlyGrid { .columns = MonthlyColumnTable, .firstNumber = 10, .headerY = 0,
    .firstRowY = 15, .rowCount = int(YearRows), .headerStyle = LoanHeader };

// The last column ends at 348 + 77 = 425, the yearly tables' width in Places.
constexpr GridColumn YearlyColumnTable[] = {
    { .x = 0, .width = 28, .prefix = "Yr", .header = "Yr" },
    { .x = 27, .width = 74, .prefix = "Total", .header = "Total Paid" },
    { .x = 100, .width = 72, .prefix = "Int", .header = "Interest" },
    { .x = 171, .width = 54, .prefix = "IPct", .header = "Pmt %" },
    { .x = 224, .width = 72, .prefix = "Prin", .header = "Principal" },
    { .x = 295, .width = 54, .prefix = "PPct", .header = "Pmt %" },
    { .x = 348, .width = 77, .prefix = "Unpaid", .header = "Unpaid Bal" },
};
// UnpaidColumn is set to 6 to match its index in YearlyColumnTable. The other indices agree with
// the YearlyColumn enum in Chapt04.cpp.
enum YearlyColumn { YearColumn, TotalColumn, InterestColumn, UnpaidColumn = 6 };
// Gives four header cells of each yearly grid the names listed here.
constexpr GridCellName CardYearlyHeaders[] = { { YearColumn, 0, "Panel1" }, { TotalColumn, 0, "Panel2" },
    { InterestColumn, 0, "Panel3" }, { UnpaidColumn, 0, "Panel8" } };
constexpr GridCellName LoanYearlyHeaders[] = { { YearColumn, 0, "Panel133" }, { TotalColumn, 0, "Panel134" },
    { InterestColumn, 0, "Panel135" }, { UnpaidColumn, 0, "Panel139" } };
constexpr CellGridLayout CardYearlyGrid { .columns = YearlyColumnTable, .firstNumber = 30, .headerY = 0,
    .firstRowY = 15, .rowCount = int(YearRows), .headerStyle = CardHeader, .renamed = CardYearlyHeaders };
constexpr CellGridLayout LoanYearlyGrid { .columns = YearlyColumnTable, .firstNumber = 40, .headerY = 0,
    .firstRowY = 15, .rowCount = int(YearRows), .headerStyle = LoanHeader, .renamed = LoanYearlyHeaders };

// "Here's Payment 60": headers white on the table's colour.
constexpr GridColumn Payment60Columns[] = {
    { .x = 0, .width = 34, .prefix = "P60Num", .header = "Pmt" },
    { .x = 33, .width = 72, .prefix = "P60Pmt", .header = "Monthly Pmt" },
    { .x = 104, .width = 60, .prefix = "P60Int", .header = "Interest" },
    { .x = 163, .width = 56, .prefix = "P60IPct", .header = "Pmt %" },
    { .x = 218, .width = 66, .prefix = "P60Prin", .header = "Principal" },
    { .x = 283, .width = 55, .prefix = "P60PPct", .header = "Pmt %" },
};
// The payment-60 grids take a namePrefix in place of a firstNumber and hold a single row.
constexpr CellGridLayout CardPayment60Grid { .columns = Payment60Columns, .namePrefix = "Card", .headerY = 0,
    .firstRowY = 15, .rowCount = 1, .headerStyle = { colors::Maroon, colors::White, true } };
constexpr CellGridLayout LoanPayment60Grid { .columns = Payment60Columns, .namePrefix = "Loan", .headerY = 0,
    .firstRowY = 15, .rowCount = 1, .headerStyle = { colors::Green, colors::White, true } };
// Each holds one row of six texts in Payment60Columns' order. The percentages follow from the
// amounts: $16.98 / $29.00 = 58.55% and $1.08 / $53.00 = 2.04%.
constexpr const char* CardPayment60[1][6] = { { "60", "$29.00", "$16.98", "58.55%", "$12.02", "41.45%" } };
constexpr const char* LoanPayment60[1][6] = { { "60", "$53.00", "$1.08", "2.04%", "$51.92", "97.96%" } };

// A white panel that holds one table's cells, so the table is one piece of its page.
QWidget* tableHost(QWidget& page, const char* name, const QRect& place)
{
    // The panel is parented to the page, named and set to its place. The grid is then created
    // inside it, so grid positions count from the panel's corner.
    return quenlow::place(new Panel(&page, PanelStyle { .color = Qt::white, .bevelOuter = Bevel::None }), name, place);
}

// rows is taken as auto, so one helper serves the five-row MonthlyTexts and YearlyTexts and the
// one-row payment-60 arrays.
CellGrid* filledGrid(QWidget* host, const CellGridLayout& layout, const auto& rows)
{
    auto* grid = new CellGrid(host, layout);
    grid->setTexts(rows);
    return grid;
}

} // namespace

// Returns the card grid first, then the loan grid. The chapter keeps both to restyle payment 24 by
// grid row.
MonthlyTables buildMonthlyTables(QWidget& page)
{
    return {
        filledGrid(tableHost(page, "CardMonthlyTable", Places.cardMonthly), CardMonthlyGrid, CardMonthlyRows),
        filledGrid(tableHost(page, "LoanMonthlyTable", Places.loanMonthly), LoanMonthlyGrid, LoanMonthlyRows),
    };
}

YearlyTables buildYearlyTables(QWidget& page)
{
    return {
        filledGrid(tableHost(page, "CardYearlyTable", Places.cardYearly), CardYearlyGrid, CardYearlyRows),
        filledGrid(tableHost(page, "LoanYearlyTable", Places.loanYearly), LoanYearlyGrid, LoanYearlyRows),
    };
}

// Both payment-60 tables use the same place, each on its own Notebook3 page. The chapter
// constructor does not keep the returned grid.
CellGrid* buildCardPayment60(QWidget& page)
{
    return filledGrid(tableHost(page, "CardPayment60", Places.payment60), CardPayment60Grid, CardPayment60);
}

CellGrid* buildLoanPayment60(QWidget& page)
{
    return filledGrid(tableHost(page, "LoanPayment60", Places.payment60), LoanPayment60Grid, LoanPayment60);
}

} // namespace quenlow
