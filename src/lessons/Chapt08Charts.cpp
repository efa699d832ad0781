/*
 * Builds the snowball charts and the rest of their page from constant tables. snowballCharts and
 * pledgePanels return spans over static arrays, so a SnowballChart can keep only a reference to
 * its design and still rely on it for the program's life. The SnowballChart constructor creates a
 * shadow, the chart panel, a background hover area, the title, axes, legend and readout, and then
 * its bars. Later siblings stack above earlier ones, so the bars end up on top and the background
 * ends up under everything. buildSnowballTable and buildPledgePanels fill the same page and make
 * no use of the charts.
 */
#include "lessons/Chapt08Charts.h"

#include "lessons/Chapt08Snowball.h"
#include "lessons/kit/CardTable.h"
#include "toolkit/Fonts.h"
#include "toolkit/HoverBar.h"
#include "toolkit/Panel.h"
#include "toolkit/PlainControls.h"

#include <QLabel>

namespace quenlow {

namespace {

using enum SnowballBarKind;

// Texts of the charts are the tutorial's own words, blanks included; keep them as they are.
constexpr SnowballBar Bars25[] = {
    { "Panel26", 1, PmtPledge, 64, 156, "20", "$44", "$41" },
    { "Panel28", 2, PmtOnly, 64, 156, "20", "$32", "$35" },
    { "Panel30", 2, PmtPledge, 220, 164, "21", "$76", "$56" },
    { "Panel29", 3, PmtOnly, 64, 320, "42", "$17", "$37" },
    { "Panel32", 3, PmtPledge, 384, 60, "7", "$93", "$1" },
    { "Panel31", 4, PmtOnly, 64, 380, "50", "$53", "$145" },
    { "Panel34", 4, PmtPledge, 444, 22, "2", "$146", "$88" },
    { "Panel33", 5, PmtOnly, 64, 402, "53", "$37", "$95" },
    { "Panel35", 5, PmtPledge, 466, 23, "2", "$183", "$73" },
};
// Fields follow SnowballBar: name, row, kind, x, width, count, regular amount, last amount. As in
// the $25 table, each row's dark bar starts where its teal bar ends (row 3 here: 64 + 224 = 288).
// Row 1 has a dark bar only, with the same x and width as row 2's teal bar (64, 97).
constexpr SnowballBar Bars50[] = {
    { "Panel56", 1, PmtPledge, 64, 97, "12", "$69", "$31" },
    { "Panel57", 2, PmtOnly, 64, 97, "12", "$32", "$70" },
    { "Panel59", 2, PmtPledge, 161, 127, "16", "$101", "$2" },
    { "Panel58", 3, PmtOnly, 64, 224, "29", "$17", "$116" },
    { "Panel61", 3, PmtPledge, 288, 44, "5", "$118", "$52" },
    { "Panel60", 4, PmtOnly, 64, 268, "35", "$53", "$119" },
    { "Panel63", 4, PmtPledge, 332, 52, "6", "$171", "$40" },
    { "Panel62", 5, PmtOnly, 64, 320, "42", "$37", "$168" },
    { "Panel64", 5, PmtPledge, 384, 30, "3", "$208", "$79" },
};
// The figure strings go unchanged into the bar texts. For example, Panel85 gives "6 payments of
// $119, 1 payment of $106".
constexpr SnowballBar Bars100[] = {
    { "Panel85", 1, PmtPledge, 64, 52, "6", "$119", "$106" },
    { "Panel86", 2, PmtOnly, 64, 52, "6", "$32", "$45" },
    { "Panel88", 2, PmtPledge, 116, 82, "10", "$151", "$121" },
    { "Panel87", 3, PmtOnly, 64, 134, "17", "$17", "$47" },
    { "Panel90", 3, PmtPledge, 198, 38, "4", "$168", "$97" },
    { "Panel89", 4, PmtOnly, 64, 172, "22", "$53", "$124" },
    { "Panel92", 4, PmtPledge, 236, 52, "6", "$221", "$200" },
    { "Panel91", 5, PmtOnly, 64, 224, "29", "$37", "$58" },
    { "Panel93", 5, PmtPledge, 288, 37, "4", "$258", "$139" },
};

// The readout numbers must differ from chart to chart, because buildReadout derives panel names
// from them. Chart 2 owns Num03, Title03, Pmt03, Num04, Title04 and Pmt04.
constexpr SnowballChartDesign Charts[] = {
    { "Panel1", " $25 Pledge Money ", 1, Bars25 },
    { "Panel36", " $50 Pledge Money ", 2, Bars50 },
    { "Panel65", " $100 Pledge Money ", 3, Bars100 },
};

// Listed in the same page order as Charts. buildPledgePanels stacks all three at one place in this
// order, so unless something raises another one, the $100 panel lies on top.
constexpr PledgePanelDesign Pledges[] = {
    { "Pledge25Panel", colors::Gray, "$25 Pledge Money", "Total Interest Paid  $3,294" },
    { "Pledge50Panel", colors::Teal, "$50 Pledge Money", "Total Interest Paid  $2,620" },
    { "Pledge100Panel", colors::Maroon, "$100 Pledge Money", "Total Interest Paid  $1,884" },
};

// The chart, on its page of Notebook2.
constexpr QRect ChartPlace { 22, 12, 529, 190 };
// The chart and the pledge panels each get a black copy of their rect, moved 3 pixels right and
// down. It is created first so that it lies behind them.
constexpr int ShadowOffset = 3;

// Bars: the dark bar's top for rows 1 to 5; the teal bar's for rows 2 to 5 (row 1 has none).
constexpr std::array<int, 5> DarkBarTop { 69, 84, 101, 118, 135 };
// Entry 0 is a placeholder: row 1 has only a dark bar, so the given tables never read it. Each
// teal bar is 4 pixels lower and 4 shorter than its row's dark bar, so their bottoms meet: row 2
// ends at 84 + 11 = 95 and at 88 + 7 = 95.
constexpr std::array<int, 5> TealBarTop { 0, 88, 105, 122, 139 };
constexpr int DarkBarHeight = 11;
constexpr int TealBarHeight = 7;

// Axes: the row axis, the month axis and their marks and labels.
constexpr QRect RowAxis { 61, 62, 3, 97 };
// The row axis runs from y 62 to 158, so it ends inside the month axis (156 to 158). Both axes
// start at x 61, just left of FirstBarX.
constexpr QRect MonthAxis { 61, 156, 456, 3 };
constexpr int FirstBarX = 64;          // month 0
// A month mark's x is FirstBarX plus months times this, rounded. Month 5 gives 64 + 37 = 101 and
// month 60 gives 64 + 447 = 511, inside the month axis's right end at 516.
constexpr double PixelsPerMonth = 7.45;
constexpr int MonthMarkCount = 12;     // "5" to "60"
constexpr int MonthMarkStep = 5;
constexpr int MarkLength = 4;
constexpr QRect MonthLabel { -10, 161, 20, 12 };  // centred on its mark
constexpr QRect MonthsTitle { 250, 173, 60, 14 };
constexpr QRect RowLabel { 6, -7, 48, 14 };       // right-aligned before the marks, centred on the row
// Indexed by bar row minus one, so row 1 is Card 5. The row labels and the bar descriptions both
// read this array, so reordering it relabels both.
constexpr const char* RowNames[] = { "Card 5", "Card 1", "Card 4", "Card 2", "Card 3" };
constexpr QPoint TitleAt { 6, 6 };

// Legend: a swatch of each bar kind and its meaning.
constexpr QRect DarkSwatch { 396, 10, 18, DarkBarHeight };
constexpr QRect TealSwatch { 396, 32, 18, TealBarHeight };
constexpr QPoint DarkMeaning { 418, 8 };
constexpr QPoint TealMeaning { 418, 28 };

// Readout: two rows of three panels; the captions in the middle never change.
constexpr std::array<int, 3> ReadoutX { 210, 242, 332 };
constexpr std::array<int, 3> ReadoutWidth { 33, 91, 41 };
constexpr std::array<int, 2> ReadoutY { 7, 26 };
constexpr int ReadoutHeight = 20;
// One caption per readout row: the first row covers the regular payments, the second the single
// last one.
constexpr const char* ReadoutCaption[] = { "Payments of", "Payment  of" };
// Name prefixes of the readout panels. buildReadout appends a two-digit number to each.
constexpr const char* ReadoutPrefix[] = { "Num", "Title", "Pmt" };

// The card table in payoff order on the page, balances to the dollar, with the arrow at its left.
constexpr QRect TablePlace { 8, 3, 208, 95 };
constexpr QRect HintPlace { 226, 62, 340, 34 };

// The pledge panels at the top right, over one shadow.
constexpr QRect PledgePlace { 391, 6, 176, 44 };
// Line tops inside the 44-pixel pledge panel. With a height of 14, the last line ends at 28 + 14 =
// 42.
constexpr std::array<int, 3> PledgeLineY { 1, 14, 28 };
constexpr int PledgeLineHeight = 14;

// Makes a one-line label as wide as parent, so Qt::AlignCenter centres the text across parent. It
// uses parent's width at the moment of this call.
QLabel* centredLine(QWidget* parent, const char* text, int y, int height, const QFont& font, QRgb color)
{
    auto* label = makeWrappedLabel(parent, nullptr, QString::fromLatin1(text), QRect(0, y, parent->width(), height),
        font, colors::color(color), Qt::AlignCenter);
    // Wrapping is turned off after makeWrappedLabel so the line stays on one row even when the
    // text is wider than parent.
    label->setWordWrap(false);
    return label;
}

// A borderless black panel at rect. It serves for shadows, axes and marks, and buildLegend
// recolours it for the swatches.
Panel* blackPanel(QWidget* parent, const QRect& rect)
{
    auto* panel = new Panel(parent, PanelStyle { .color = Qt::black, .bevelOuter = Bevel::None });
    panel->setGeometry(rect);
    return panel;
}

} // namespace

// Both functions return spans over static constexpr arrays, so the data outlives every chart and
// panel that refers to it.
std::span<const SnowballChartDesign> snowballCharts()
{
    return Charts;
}

std::span<const PledgePanelDesign> pledgePanels()
{
    return Pledges;
}

// page is the QObject parent of the chart object, and its widgets are built on page or on panel_.
SnowballChart::SnowballChart(QWidget* page, const SnowballChartDesign& design) : QObject(page), design_(design)
{
    // Created before the chart panel so the panel covers all of it except the 3-pixel offset edge.
    blackPanel(page, ChartPlace.translated(ShadowOffset, ShadowOffset))->setProperty("allowsOverlap", true);
    panel_ = place(new Panel(page, PanelStyle { .color = colors::color(colors::ChartGray), .bevelOuter = Bevel::None,
                       .singleBorder = true }),
        design.panelName, ChartPlace);
    // Trimmed, so the accessible name is "$25 Pledge Money" without the title's padding blanks.
    panel_->setAccessibleName(QString::fromLatin1(design.title).trimmed());

    // Under everything else on the chart: moving over the bare chart clears the readout. The
    // labels, axes, legend and readout lie over it and take no part.
    background_ = new HoverBackground(panel_);
    // As the panel's first child it is the bottom-most layer, and it spans the whole panel.
    background_->setGeometry(panel_->rect());
    background_->setProperty("allowsOverlap", true);

    makeLabel(panel_, nullptr, QString::fromLatin1(design.title), TitleAt, fonts::arial(12, true));
    buildAxes();
    buildLegend();
    buildReadout();

    // Top to bottom, row by row, so Tab and the arrow keys go down the card table.
    for (std::size_t i = 0; i < design.bars.size() && i < bars_.size(); ++i) {
        const SnowballBar& bar = design.bars[i];
        const bool dark = bar.kind == PmtPledge;
        // Table rows 1 to 5 become indices 0 to 4 into the bar tops and RowNames.
        const std::size_t row = std::size_t(bar.row - 1);
        const HoverBarPlace barPlace { bar.name,
            QRect(bar.x, dark ? DarkBarTop[row] : TealBarTop[row], bar.width, dark ? DarkBarHeight : TealBarHeight),
            dark ? PmtPledgeColor : PmtOnlyColor };
        // For Panel26 of the $25 chart this gives "20 payments of $44, 1 payment of $41". The
        // second text reads "Card 5, payment and pledge".
        const QString readout = QStringLiteral("%1 payments of %2, 1 payment of %3")
                                    .arg(QLatin1String(bar.count), QLatin1String(bar.regular), QLatin1String(bar.last));
        const QString who = QStringLiteral("%1, %2").arg(QLatin1String(RowNames[row]),
            dark ? QStringLiteral("payment and pledge") : QStringLiteral("payment only"));
        bars_[i] = new HoverBar(panel_, barPlace, readout, who);
    }
}

// Finds the bar by pointer in bars_ and returns the table entry at the same index; this works
// because the constructor fills bars_ in table order. A bar of another chart trips the assertion
// in debug builds; otherwise the first entry is returned.
const SnowballBar& SnowballChart::figures(const HoverBar* bar) const
{
    for (std::size_t i = 0; i < bars_.size(); ++i)
        if (bars_[i] == bar)
            return design_.bars[i];
    Q_ASSERT_X(false, "SnowballChart::figures", "a bar of another chart");
    return design_.bars[0];
}

void SnowballChart::buildAxes()
{
    blackPanel(panel_, RowAxis);
    blackPanel(panel_, MonthAxis);
    for (std::size_t row = 0; row < DarkBarTop.size(); ++row) {
        // middle is the dark bar's vertical centre: row 1 gives 69 + 5 = 74. Its tick then sits at
        // y 74, and its label spans y 67 to 80.
        const int middle = DarkBarTop[row] + DarkBarHeight / 2;
        // The tick lies just left of the row axis, at x 57 to 60.
        blackPanel(panel_, QRect(RowAxis.x() - MarkLength, middle, MarkLength, 1));
        auto* label = makeWrappedLabel(panel_, nullptr, QString::fromLatin1(RowNames[row]),
            RowLabel.translated(0, middle), fonts::arial(11), Qt::black, Qt::AlignRight | Qt::AlignVCenter);
        label->setWordWrap(false);
    }
    for (int mark = 1; mark <= MonthMarkCount; ++mark) {
        const int x = FirstBarX + int(mark * MonthMarkStep * PixelsPerMonth + 0.5);
        // Marks hang below the month axis: its bottom() is 158, so each mark is 2 pixels tall, at
        // y 159 and 160.
        blackPanel(panel_, QRect(x, MonthAxis.bottom() + 1, 1, MarkLength - 2));
        auto* label = makeWrappedLabel(panel_, nullptr, QString::number(mark * MonthMarkStep),
            MonthLabel.translated(x, 0), fonts::arial(10), Qt::black, Qt::AlignCenter);
        label->setWordWrap(false);
    }
    auto* title = makeWrappedLabel(panel_, nullptr, QStringLiteral("Months"), MonthsTitle, fonts::arial(11, true),
        Qt::black, Qt::AlignCenter);
    title->setWordWrap(false);
}

void SnowballChart::buildLegend()
{
    // The swatches use the same colours as the bars they explain.
    blackPanel(panel_, DarkSwatch)->setColor(colors::color(PmtPledgeColor));
    blackPanel(panel_, TealSwatch)->setColor(colors::color(PmtOnlyColor));
    makeLabel(panel_, nullptr, QStringLiteral("= Pmt + Pledge"), DarkMeaning, fonts::arial(11));
    makeLabel(panel_, nullptr, QStringLiteral("= Pmt Only"), TealMeaning, fonts::arial(11));
}

void SnowballChart::buildReadout()
{
    // Readout r owns panel numbers 2r - 1 and 2r. Readout 2 gives first = 3, so the names run
    // Num03, Title03, Pmt03, then Num04, Title04, Pmt04.
    const int first = design_.readout * 2 - 1;
    for (std::size_t row = 0; row < ReadoutY.size(); ++row) {
        for (std::size_t column = 0; column < ReadoutX.size(); ++column) {
            const QByteArray name = ReadoutPrefix[column] + QByteArray::number(first + int(row)).rightJustified(2, '0');
            auto* panel = place(new Panel(panel_, PanelStyle { .color = colors::color(PmtPledgeColor),
                                              .bevelOuter = Bevel::None, .bevelInner = Bevel::Lowered,
                                              .singleBorder = true, .textColor = Qt::white }),
                name.constData(), QRect(ReadoutX[column], ReadoutY[row], ReadoutWidth[column], ReadoutHeight));
            panel->setFont(fonts::arial(11, true));
            if (column == 1)
                panel->setCaption(QString::fromLatin1(ReadoutCaption[row]));
            // Stored row by row, three to a row, in the order the readout() accessor describes.
            readout_[row * 3 + column] = panel;
        }
    }
}

// Builds the card table in snowballOrder, with the Small look and whole-dollar figures, and puts
// the hint to its right. Only the table is returned; the hint stays a child of page.
CardTable* buildSnowballTable(QWidget* page)
{
    auto* table = new CardTable(cardTablePanel(page, "SortedCardTable", TablePlace),
        { .look = CardTableLook::Small, .order = snowballOrder(),
            .figures = { .wholeDollars = true, .shortBalancePad = "   " }, .namePrefix = "Sorted", .arrowName = "Arrow1" });
    auto* hint = makeWrappedLabel(page, "HoverHint",
        QStringLiteral("Move the cursor over the graph bars to see the payment amounts."), HintPlace, fonts::arial(12),
        colors::color(colors::Maroon), Qt::AlignLeft | Qt::AlignVCenter);
    hint->setWordWrap(true);
    return table;
}

void buildPledgePanels(QWidget* page)
{
    // A single shadow serves all three panels, since they share PledgePlace.
    blackPanel(page, PledgePlace.translated(ShadowOffset, ShadowOffset))->setProperty("allowsOverlap", true);
    for (const PledgePanelDesign& design : Pledges) {
        // Each panel gets its own colour. They are created in Pledges order, so later ones cover
        // earlier ones.
        auto* panel = place(new Panel(page, PanelStyle { .color = colors::color(design.color) }), design.name, PledgePlace);
        panel->setProperty("allowsOverlap", true);
        centredLine(panel, "Payment Snowballing With", PledgeLineY[0], PledgeLineHeight, fonts::arial(11, true), colors::White);
        centredLine(panel, design.amount, PledgeLineY[1], PledgeLineHeight, fonts::arial(11, true), colors::White);
        centredLine(panel, design.total, PledgeLineY[2], PledgeLineHeight, fonts::arial(11), colors::Yellow);
    }
}

} // namespace quenlow
