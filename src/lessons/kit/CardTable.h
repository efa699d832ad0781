#pragma once
// The five example cards as a lesson table (Name, APR, Balance, Payment, a card a row), written
// from the engine's ExampleCards so that every chapter shows the same cards. A chapter picks the
// table's look, the order of the cards, how the figures are written, the prefix of its cell
// names and, for a table that stands beside a graph or a chart, a pointer arrow at its left edge.
//
//     CardTable table(panel, { .look = CardTableLook::Small, .order = { 5, 1, 4, 2, 3 },
//         .figures = { .wholeDollars = true, .shortBalancePad = "   " }, .namePrefix = "Sorted",
//         .arrowName = "Arrow1" });
//     table.pointAt(2);  // the arrow beside the second row, "Card 1"

#include <QObject>
#include <QRect>
#include <array>

class QWidget;

namespace quenlow {

class CellGrid;
class Panel;

enum class CardTableLook {
    Small,  // beside a graph: 10-pixel figures in 14-pixel rows, room for the arrow on the left
    Large,  // on a page: 12-pixel figures in 19-pixel rows
    Ruled,  // on a page: 12-pixel figures in 15-pixel rows, names centred, amounts on the right
};

// The card numbers (1 to 5) the rows show, top to bottom.
using CardOrder = std::array<int, 5>;
inline constexpr CardOrder ByNumber { 1, 2, 3, 4, 5 };

// How a row's figures are written.
struct CardFigures {
    bool aprPercent = true;            // "19.8%", or "19.8" under a heading that says it
    bool dollarSign = true;            // "$1,543.68", or "1,543.68"
    bool wholeDollars = false;         // balances rounded to the dollar: "$1,544.00"
    const char* shortBalancePad = "";  // before a balance under $1,000, so that the figures line up
    const char* amountTail = "";       // after a balance and a payment, keeping them off a right border
};

struct CardTableOptions {
    CardTableLook look = CardTableLook::Large;
    CardOrder order = ByNumber;
    CardFigures figures {};
    const char* namePrefix = "";      // "Card" names the cells CardName00 .. CardPmt05
    const char* arrowName = nullptr;  // a pointer arrow, built beside row 1; Small tables only
};

// Writes the five cards into columns 0 to 3, rows 1 to 5, of `grid`, a table of the chapter's
// own that starts with the card columns.
void writeCards(CellGrid& grid, CardOrder order, const CardFigures& figures);

class CardTable final : public QObject {
    Q_OBJECT
public:
    // Lays the table on `host`, which also owns it.
    CardTable(QWidget* host, const CardTableOptions& options);

    CellGrid* grid() const { return grid_; }
    QWidget* arrow() const { return arrow_; }

    // Shows the arrow beside row 1 to 5; any other row hides it. Changes only what differs, so
    // that it costs nothing when called on every mouse move.
    void pointAt(int row);

private:
    CellGrid* grid_ = nullptr;
    QWidget* arrow_ = nullptr;
};

// The white panel with a one-pixel border that a small card table stands on beside a graph.
Panel* cardTablePanel(QWidget* page, const char* name, const QRect& place);

} // namespace quenlow
