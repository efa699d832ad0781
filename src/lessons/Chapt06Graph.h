#pragma once
// One of Chapter 6's two bar graphs: a raised panel with its shadow, a scale of eleven marks,
// the five card names, a title, a value label and ten hover bars (each card's minimum-method
// bar and, 10 pixels to its right, its constant-method bar), and beside it the small card table
// whose arrow points at the card of the bar last hovered.
//
// Mouse: a bar shows its value in the value label, in the bar's colour, and points the arrow
// at its card; the panel and its scale and card labels clear both. The title and the value
// label take no part. Keyboard: a bar reached by Tab or an arrow key shows the same readout.

#include "toolkit/Colors.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <array>
#include <span>

class QLabel;

namespace quenlow {

class CardTable;
class HoverBar;
class HoverBackground;
class Panel;

// The two sets of bars: paid with minimum payments, or with constant payments.
enum class BarSet { Card, Loan };

inline constexpr int CardsShown = 5;

struct GraphDesign {
    const char* panelName;              // "PanelGraph"
    QRgb panelColor;
    std::array<const char*, 11> scale;  // top to bottom
    double unitsPerPixel;               // $20 or 1.5 months
    const char* cardPrefix;             // bar names: prefix + card number, "Card1" or "Card01"
    const char* loanPrefix;
    QRgb cardColor;
    QRgb loanColor;
    const char* titleName;
    const char* valueName;
    int valueWidth;
    const char* arrowName;
    const char* tableName;
    const char* description;            // what assistive tools call the graph: "Interest cost"
};

// A bar's figure: the value its height is taken from and the text the value label shows.
struct BarFigure {
    double value;
    QString text;
};
using SetFigures = std::array<BarFigure, CardsShown>;

// Where the graph panel and the card table beside it stand on their page.
struct GraphPlace {
    QPoint panel;
    QRect table;
};

class CardGraph final : public QObject {
    Q_OBJECT
public:
    CardGraph(QWidget* page, const GraphPlace& where, const GraphDesign& design, const SetFigures& cards,
        const SetFigures& loans);

    std::span<HoverBar* const> bars(BarSet set) const;
    Panel* panel() const { return panel_; }
    QLabel* title() const { return title_; }
    QLabel* value() const { return value_; }
    QWidget* arrow() const;

    // Shows or hides one set of bars; nothing happens when the set's first bar is already so.
    void showBars(BarSet set, bool visible);
    // Sets the title and centres it on the panel again.
    void setTitle(const QString& text);

    // The hover routines: a bar's readout, and the panel background clearing it.
    void BarMouseMove(HoverBar* bar);
    void PanelMouseMove();

private:
    void buildScale(const GraphDesign& design);
    void buildTable(QWidget* page, const GraphPlace& where, const GraphDesign& design);
    void describe();

    Panel* panel_ = nullptr;
    HoverBackground* background_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* value_ = nullptr;
    CardTable* table_ = nullptr;
    std::array<HoverBar*, CardsShown> cardBars_ {};
    std::array<HoverBar*, CardsShown> loanBars_ {};
    QString description_;
};

} // namespace quenlow
