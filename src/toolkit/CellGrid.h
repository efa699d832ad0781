#pragma once
// A lesson table of bordered cells, laid out from a constexpr description: columns, rows,
// header, totals and any irregular cells. Every cell is a TableCell whose Qt objectName is its
// table name, so "Pmt07" is both grid.cell("Pmt07") and findChild<QWidget*>("Pmt07").
//
// Example: the payment grid, six columns, a header row, twelve payment rows and four totals.
//
//     QString dollars(double amount);  // "$2100.00"
//     constexpr CellStyle HeaderStyle { colors::White, colors::Maroon, true };
//     constexpr GridColumn PaymentColumns[] = {
//         { .x = 2, .width = 40, .prefix = "Num", .header = "Pmt" },
//         { .x = 41, .width = 80, .prefix = "Bal", .header = "Balance", .format = dollars },
//         { .x = 120, .width = 80, .prefix = "Pmt", .header = "Payment", .format = dollars },
//         { .x = 199, .width = 80, .prefix = "Int", .header = "Interest", .format = dollars },
//         { .x = 278, .width = 80, .prefix = "Prin", .header = "Principal", .format = dollars },
//         { .x = 357, .width = 80, .prefix = "NBal", .header = "New Balance", .format = dollars },
//     };
//     constexpr GridRowCell TotalsCells[] = {
//         { .column = 1, .name = "Total00", .text = "Totals" },
//         { .column = 2, .name = "Total01" }, { .column = 3, .name = "Total02" }, { .column = 4, .name = "Total03" },
//     };
//     constexpr GridExtraRow PaymentExtraRows[] = { { .y = 215, .cells = TotalsCells, .style = HeaderStyle } };
//     constexpr CellGridLayout PaymentGrid {
//         .columns = PaymentColumns, .headerY = 20, .firstRowY = 35, .rowCount = 12,
//         .headerStyle = HeaderStyle, .extraRows = PaymentExtraRows };
//
// gives Num00..NBal00 at y 20, Num01..NBal12 at y 35, 50, .. 200 (rows 1 to 12) and
// Total00..Total03 at y 215 (row 13). Each column starts on the last pixel of the one before
// and each row on the last pixel of the row above, so neighbouring cells share one border line.

#include "toolkit/Colors.h"

#include <QHash>
#include <QObject>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

class QWidget;

namespace quenlow {

class TableCell;

// What a cell looks like: background, figures and whether they are bold.
struct CellStyle {
    QRgb background = colors::White;
    QRgb text = colors::Black;
    bool bold = false;

    friend constexpr bool operator==(const CellStyle&, const CellStyle&) = default;
};

// The two looks of a figure cell: plain white with black figures, highlighted green with white.
inline constexpr CellStyle PlainCell { colors::White, colors::Black };
inline constexpr CellStyle HighlightedCell { colors::Green, colors::White };

// Writes a number the way a column shows it ("$2100.00").
using CellFormat = QString (*)(double value);

struct GridColumn {
    int x = 0;
    int width = 0;
    const char* prefix = nullptr; // cell names: the grid's prefix, this one and a two-digit row number
    const char* header = nullptr; // caption of the header cell
    Qt::Alignment alignment = Qt::AlignCenter; // of the figures; header captions are centred
    CellFormat format = nullptr;  // for setValue(); plain decimal when none
};

// A cell of a row that does not follow the column names: a total, a purchase line.
struct GridRowCell {
    int column = 0;
    const char* name = nullptr;
    const char* text = nullptr; // fixed caption, if any
    int span = 1;               // columns it covers, from `column` on
};

// A row after the numbered rows, with only the cells it lists.
struct GridExtraRow {
    int y = 0;
    std::span<const GridRowCell> cells {};
    CellStyle style = PlainCell;
};

// A cell whose name breaks the column pattern ("OriginalBal" for the first balance).
struct GridCellName {
    int column = 0;
    int row = 0;
    const char* name = nullptr;
};

// The whole table. Row 0 is the header, rows 1 to rowCount the numbered rows, and the extra
// rows follow as rowCount + 1, rowCount + 2, ...; row r of a column is named namePrefix +
// the column's prefix + two digits of (firstNumber + r), so a table numbered from 30 has header
// "IPct30" and rows "IPct31".., and two tables of the same columns tell their cells apart by
// the grid's prefix alone ("NoSkipNum10", "SkipNum10"). Extra-row cells and renamed cells keep
// the names they are given. Designated initializers name the fields in this order.
struct CellGridLayout {
    std::span<const GridColumn> columns {};
    const char* namePrefix = "";
    int firstNumber = 0;
    std::optional<int> headerY {}; // no header row when unset
    int firstRowY = 0;
    int rowPitch = 15;
    std::span<const int> rowYs {}; // instead of firstRowY and rowPitch: the top of each numbered row
    int rowCount = 0;
    int cellHeight = 16;           // one more than the pitch: rows share their border line
    int fontPixelSize = 11;        // Arial
    CellStyle headerStyle { colors::White, colors::Maroon, true };
    CellStyle bodyStyle = PlainCell;
    std::span<const GridExtraRow> extraRows {};
    std::span<const GridCellName> renamed {};
};

// An ordered set of cells to restyle together, from one grid or from several.
class CellGroup {
public:
    CellGroup() = default;
    CellGroup(std::initializer_list<TableCell*> cells) : cells_(cells) { }

    void append(TableCell* cell) { cells_.push_back(cell); }
    CellGroup& operator+=(const CellGroup& other);
    friend CellGroup operator+(CellGroup left, const CellGroup& right) { return left += right; }

    TableCell* lead() const { return cells_.empty() ? nullptr : cells_.front(); }
    bool isEmpty() const { return cells_.empty(); }
    int size() const { return int(cells_.size()); }
    TableCell* operator[](int index) const { return cells_[std::size_t(index)]; }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

private:
    std::vector<TableCell*> cells_;
};

// Cells of a group and the style they get.
struct StyledCells {
    CellGroup cells;
    CellStyle style;
};

// Gives every part's cells that part's style, in order, and then repaints each of them at once;
// unless the lead cell (the first cell of the first part) already looks as its part says, in
// which case nothing is set and nothing repaints, so that routines called on every mouse move
// cost nothing. Returns whether it restyled.
bool restyle(std::initializer_list<StyledCells> parts);
bool restyle(const CellGroup& cells, const CellStyle& style);
// How a cell looks now.
CellStyle styleOf(const TableCell& cell);

class CellGrid final : public QObject {
    Q_OBJECT
public:
    // Lays the cells on `host`, which also owns the grid.
    CellGrid(QWidget* host, const CellGridLayout& layout);

    int columnCount() const { return int(columns_.size()); }
    int rowCount() const { return rowCount_; }        // the numbered rows
    int extraRow(int index) const { return rowCount_ + 1 + index; }
    int lastRow() const { return rowCount_ + extraRowCount_; }

    // Null where the table has no cell; a cell covering several columns is at its first column.
    TableCell* cell(int column, int row) const;
    TableCell* cell(const QString& name) const;

    // Writing a cell repaints it at once, so rows visibly appear one by one while code runs.
    void setText(int column, int row, const QString& text);
    void setText(const QString& name, const QString& text);
    // The number in the column's format.
    void setValue(int column, int row, double value);
    QString text(int column, int row) const;

    // Fixed captions of numbered rows, one line of the table per row, from `firstRow` on.
    template<std::size_t Rows, std::size_t Columns>
    void setTexts(const char* const (&rows)[Rows][Columns], int firstRow = 1)
    {
        for (std::size_t r = 0; r < Rows; ++r)
            for (std::size_t c = 0; c < Columns; ++c)
                setText(int(c), firstRow + int(r), QString::fromUtf8(rows[r][c]));
    }

    // Groups, row by row and left to right within a row.
    CellGroup column(int column) const { return this->column(column, 1, rowCount_); }
    CellGroup column(int column, int firstRow, int lastRow) const;
    CellGroup row(int row) const;
    CellGroup rect(int firstColumn, int firstRow, int lastColumn, int lastRow) const;
    CellGroup cells(std::initializer_list<const char*> names) const;

private:
    void addCell(QWidget* host, int column, int row, const QString& name, const QRect& geometry,
        Qt::Alignment alignment, const CellStyle& style, int fontPixelSize);

    std::vector<GridColumn> columns_;
    int rowCount_ = 0;
    int extraRowCount_ = 0;
    std::vector<TableCell*> cells_; // (lastRow + 1) x columnCount, row by row
    QHash<QString, TableCell*> byName_;
};

} // namespace quenlow
