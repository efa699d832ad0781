#pragma once
// Chapter 8's pages 7 to 9: the card table in payoff order with its arrow, the three pledge panels
// lying on top of one another, and the three snowball charts ($25, $50 and $100 of pledge money).
// A chart is a panel with row labels, a month axis, a legend, nine hover bars and a readout of two
// rows of three panels. The bars and readout figures are the lesson's fixed figures.

#include "toolkit/Colors.h"

#include <QObject>
#include <array>
#include <span>

class QWidget;

namespace quenlow {

class CardTable;
class HoverBackground;
class HoverBar;
class Panel;

// A bar's kind: the months a card gets only its own payment (teal), or the months it is being
// paid off with the pledge and the freed payments (dark).
enum class SnowballBarKind { PmtOnly, PmtPledge };

inline constexpr QRgb PmtOnlyColor = colors::Teal;
inline constexpr QRgb PmtPledgeColor = colors::Midnight;

// One bar as the lesson prints it: name, row of the card table (1 = Card 5 .. 5 = Card 3), kind,
// place on the chart, and its readout: the months at the regular amount, that amount, and the
// amount of the bar's last month.
struct SnowballBar {
    const char* name;
    int row;
    SnowballBarKind kind;
    int x;
    int width;
    const char* count;
    const char* regular;
    const char* last;
};

struct SnowballChartDesign {
    const char* panelName;     // "Panel1"
    const char* title;         // " $25 Pledge Money "
    int readout;               // 1 to 3: its panels are Num/Title/Pmt 2r-1 and 2r
    std::span<const SnowballBar> bars;
};

// The three charts, in page order.
std::span<const SnowballChartDesign> snowballCharts();

// The pledge panels' names and totals, in page order.
struct PledgePanelDesign {
    const char* name;   // "Pledge25Panel"
    QRgb color;
    const char* amount; // "$25 Pledge Money"
    const char* total;  // "Total Interest Paid  $3,294"
};
std::span<const PledgePanelDesign> pledgePanels();

class SnowballChart final : public QObject {
    Q_OBJECT
public:
    SnowballChart(QWidget* page, const SnowballChartDesign& design);

    const SnowballChartDesign& design() const { return design_; }
    Panel* panel() const { return panel_; }
    HoverBackground* background() const { return background_; }
    std::span<HoverBar* const> bars() const { return bars_; }
    // The six panels of the readout: first row count, caption, amount, then the second row.
    std::span<Panel* const> readout() const { return readout_; }
    // The lesson figures of a bar of this chart.
    const SnowballBar& figures(const HoverBar* bar) const;

private:
    void buildAxes();
    void buildLegend();
    void buildReadout();

    const SnowballChartDesign& design_;
    Panel* panel_ = nullptr;
    HoverBackground* background_ = nullptr;
    std::array<HoverBar*, 9> bars_ {};
    std::array<Panel*, 6> readout_ {};
};

// The "page01" page's fixed parts: the card table in payoff order with its arrow `Arrow1`
// (returned), the hint and the pledge panels with their shadow.
CardTable* buildSnowballTable(QWidget* page);
void buildPledgePanels(QWidget* page);

} // namespace quenlow
