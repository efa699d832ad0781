/*
 * Builds chapter 7's lesson texts and its sample-table page from constant tables of pieces, spans
 * and grid cells. buildLessonPages lays out the overview and card pages, then puts a CardTable on
 * the empty slot piece, which it finds by name. SampleTablePage lays out the grid and three level
 * buttons, builds both summary pages and keeps pointers to their named figure spans. Every change
 * runs the same chain: load the method's fixed figures into table_, write the base and extra
 * columns, then work out the summary from the totals row as the grid shows it. The grid must
 * therefore be filled before any summary is shown.
 */
#include "lessons/Chapt07Pages.h"

#include "lessons/kit/CardTable.h"
#include "lessons/kit/PageContent.h"
#include "lessons/kit/Sentence.h"
#include "engine/MoneyText.h"
#include "toolkit/MoneyDisplay.h"
#include "toolkit/CellGrid.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/PageBook.h"
#include "toolkit/TableCell.h"
#include "toolkit/PlainControls.h"

#include <QLabel>
#include <QPushButton>

namespace quenlow {

namespace {

// Overview: the six amounts on coloured bars, in two columns.
constexpr int BarWidth = 270;
constexpr int BarHeight = 20;
constexpr int FirstBarY = 76;
constexpr int BarPitch = 28;
// Bars sit 276 pixels apart across and 28 down, so barAt(1, 2) gives {292, 132, 270, 20}, the
// right column's third bar.
constexpr Placement barAt(int column, int row)
{
    return at({ 16 + column * (BarWidth + 6), FirstBarY + row * BarPitch, BarWidth, BarHeight });
}

// The line and the two tags under the bars are placed from FirstBarY and BarPitch past the third
// row, the text at y 172 and the tags at 198, so moving the bars moves them too.
constexpr Piece OverviewPieces[] = {
    { Look::Overview, at({ 16, 44, 546, 20 }), "In this chapter we will look at the effect of adding" },
    { Look::Tag, barAt(0, 0), " $5  to the Minimum Monthly Payment ", colors::Maroon },
    { Look::Tag, barAt(0, 1), " $10  to the Minimum Monthly Payment ", colors::Maroon },
    { Look::Tag, barAt(0, 2), " $20  to the Minimum Monthly Payment ", colors::Maroon },
    { Look::Tag, barAt(1, 0), " $5  to the Constant Monthly Payment ", colors::Green },
    { Look::Tag, barAt(1, 1), " $10  to the Constant Monthly Payment ", colors::Green },
    { Look::Tag, barAt(1, 2), " $20  to the Constant Monthly Payment ", colors::Green },
    { Look::Text, at({ 16, FirstBarY + 3 * BarPitch + 12, 546, 20 }),
        "At the end of the chapter you can try it on one of your own cards with the" },
    { Look::Tag, at({ 16, FirstBarY + 3 * BarPitch + 38, 120, BarHeight }), " Credit Card ", colors::DarkBlue },
    { Look::Tag, at({ 142, FirstBarY + 3 * BarPitch + 38, 100, BarHeight }), " Calculator ", colors::DarkBlue },
};

// Marks the words "as little as $5" in maroon inside the paragraph that is given this list.
constexpr Emphasis FiveDollarWords[] = { { "as little as $5", colors::Maroon, true } };
// The Picture piece holds no picture: buildLessonPages finds the widget through its object name
// CardTableSlot and hangs the card table on it, so both names must match.
constexpr Piece CardsPieces[] = {
    { Look::Title, at({ PageMargin, PageMargin, TextWidth, 26 }), "The Effect of Adding $5 to Each Payment" },
    { Look::Text, below(10),
        "Adding as little as $5 to each monthly payment makes a significant difference in what a debt "
        "costs. We will use the same five sample cards as in the previous chapter.",
        SameColor, FiveDollarWords },
    { Look::Picture, below(10, 140, 298, 96), "", SameColor, {}, "CardTableSlot" },
    { Look::Text, below(10),
        "First they are paid with the Declining Payment Method, then with the Constant Payment Method. At the "
        "end you can enter one of your own cards." },
};

// Each entry pairs a page name of notebook1 with the pieces buildPageContent places on it.
constexpr PageContent LessonPages[] = {
    { "Overview", OverviewPieces },
    { "page00", CardsPieces },
};

// The sample table on pages 3 and 4. The first four columns are the example cards; the last
// three are figures written by FillBaseColumn and FillExtraColumns, right-aligned with three
// trailing blanks that keep them off the border.
constexpr CellStyle SilverCell { colors::Silver, colors::Black, true };
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
// The enumerators double as indexes into SampleColumns and as the column argument of the grid's
// setText and text, so their order must match that array.
enum SampleColumn { NameColumn, AprColumn, BalanceColumn, PaymentColumn, BaseColumn, ExtraColumn, WithExtraColumn };
// Each column starts one pixel before the previous one ends (0 + 54, next at 53), so neighbouring
// cells share a border; the last column ends at 442, inside the 443-wide host.
constexpr GridColumn SampleColumns[] = {
    { .x = 0, .width = 54, .prefix = "Name", .header = "Name" },
    { .x = 53, .width = 48, .prefix = "Apr", .header = "APR" },
    { .x = 100, .width = 72, .prefix = "Bal", .header = "Balance", .alignment = Right },
    { .x = 171, .width = 58, .prefix = "Pmt", .header = "Payment", .alignment = Right },
    { .x = 228, .width = 78, .prefix = "IntA", .header = "Interest", .alignment = Right },
    { .x = 305, .width = 60, .prefix = "Extra", .header = "Extra $", .alignment = Right },
    { .x = 364, .width = 78, .prefix = "IntB", .header = "Interest", .alignment = Right },
};
// showMethod looks up IntATotal by this name to recolour the base total for each method.
constexpr GridRowCell TotalsCells[] = {
    { .column = PaymentColumn, .name = "TotalsLabel", .text = "Totals" },
    { .column = BaseColumn, .name = "IntATotal" },
    { .column = ExtraColumn, .name = "ExtraTotal" },
    { .column = WithExtraColumn, .name = "IntBTotal" },
};
constexpr int SampleGridLeft = 8;
constexpr int SampleGridTop = 34;
// Card rows start at 15 and step 15, so five rows end at 90, where the totals row begins; setText
// and text reach it as row 6.
constexpr GridExtraRow SampleExtraRows[] = { { .y = 90, .cells = TotalsCells, .style = SilverCell } };
constexpr CellGridLayout SampleGrid { .columns = SampleColumns, .headerY = 0, .firstRowY = 15, .rowPitch = 15,
    .rowCount = 5, .cellHeight = 16, .fontPixelSize = 12, .headerStyle = SilverCell, .extraRows = SampleExtraRows };
constexpr CardFigures SampleCardFigures { .dollarSign = false, .shortBalancePad = "    " };
// The base total cell is silver for declining and green with white text for constant; showMethod
// switches between the two.
constexpr CellStyle DecliningTotalStyle { colors::Silver, colors::Black, true };
constexpr CellStyle ConstantTotalStyle { colors::Green, colors::White, true };

constexpr QRect TitlePlace { 8, 4, 442, 26 };
constexpr QRect HelpPlace { 460, 34, 110, 66 };
struct LevelButton {
    const char* name;
    const char* caption;
    const char* hint;
    QRect place;
};
constexpr LevelButton LevelButtons[] = {
    { "BtnPlus05", "$5 Extra", "Changes extra amount to $5", { 470, 104, 90, 25 } },
    { "BtnPlus10", "$10 Extra", "Changes extra amount to $10", { 470, 134, 90, 25 } },
    { "BtnPlus20", "$20 Extra", "Changes extra amount to $20", { 470, 164, 90, 25 } },
};

// The summaries under the table, one paragraph each however many figures they hold: the
// figures FillBaseColumn and the level buttons change are named spans, maroon as the labels
// they stand for always were.
constexpr Span figure(const char* name)
{
    // A figure starts empty. The constructor finds it by its object name, and the Show…Summary
    // methods write its text.
    return { "", colors::Maroon, true, false, SameColor, name };
}
constexpr Span DecliningSavings[] = { { "In this example, by adding " }, figure("lblExtraPg2"),
    { "to each payment you will save " }, figure("lblSavingsPg2"), { "in interest." } };
constexpr Span DecliningPercent[] = { { "That's a savings of" }, figure("lblPercentPg2") };
// The saving stands out white on green; the reminder is underlined.
constexpr Span ConstantReminder[] = {
    { "Constant payments alone already save" },
    { " $5,032.14 ", colors::White, true, false, colors::Green },
    { "against the declining payment method." },
    { "Keep this in mind as", SameColor, false, true },
    { "you look at these examples", SameColor, false, true },
    { "." },
};
// The $5,032.14 written here is the same amount as ConstantMethodSavings, which
// ShowConstantSummary adds to the saving from the extra amount.
constexpr Span ConstantSavings[] = { { "By adding an extra" }, figure("lblExtraPg3"),
    { "to each payment you will save an additional " }, figure("lblSavingsPg3"), { ".  When you" },
    { "add this to the " }, { "$5,032.14", colors::Green, true },
    { " that has already been saved by using the constant payment method, it brings the total savings to " },
    figure("lblTotalSavingsPg3") };
constexpr Span OverallPercent[] = { { "That's an overall savings of" }, figure("lblPercentPg3") };

constexpr Piece DecliningSummary[] = {
    { Look::Text, below(2, PageMargin, TextWidth),
        "With declining payments the payment falls with the balance, so every extra dollar goes straight to "
        "the balance and keeps working month after month.", SameColor, {}, "DecliningIntro" },
    sentence(below(8, PageMargin, TextWidth, 18), DecliningSavings, "DecliningSavings"),
    sentence(below(6, PageMargin, TextWidth, 18), DecliningPercent, "DecliningPercent"),
};
constexpr Piece ConstantSummary[] = {
    sentence(below(2, PageMargin, TextWidth), ConstantReminder, "ConstantIntro"),
    sentence(below(8, PageMargin, TextWidth, 52), ConstantSavings, "ConstantSavings"),
    sentence(below(6, PageMargin, TextWidth, 18), OverallPercent, "ConstantPercent"),
};
constexpr PageContent SummaryPages[] = { { "Page01", DecliningSummary }, { "Page02", ConstantSummary } };

// The three trailing blanks keep right-aligned figures off the cell border; shownTotal trims them
// again before parsing.
QString cellMoney(double amount)
{
    return amountText(amount) + QStringLiteral("   ");
}

} // namespace

void buildLessonPages(PageBook& notebook1)
{
    buildPageContent(notebook1, LessonPages);
    // The slot widget comes from CardsPieces through the buildPageContent call above, so the
    // lookup must follow that call.
    QWidget* slot = notebook1.findChild<QWidget*>(QStringLiteral("CardTableSlot"));
    Q_ASSERT(slot);
    new CardTable(slot, { .look = CardTableLook::Ruled, .figures = { .aprPercent = false, .amountTail = " " },
        .namePrefix = "Card" });
}

SampleTablePage::SampleTablePage(QWidget* tablePage, PageBook& notebook2) : QObject(tablePage)
{
    Title01 = makeWrappedLabel(tablePage, "Title01", QString(), TitlePlace, fonts::arial(19, true),
        colors::color(colors::Maroon), Qt::AlignCenter);

    auto* host = place(new QWidget(tablePage), "SampleTable", { SampleGridLeft, SampleGridTop, 443, 107 });
    grid = new CellGrid(host, SampleGrid);
    writeCards(*grid, ByNumber, SampleCardFigures);

    makeWrappedLabel(tablePage, "Label43", QStringLiteral("Click each button to see the effect of adding different amounts."),
        HelpPlace, fonts::arial(12, true), colors::color(colors::DarkBlue), Qt::AlignCenter);
    // Member-function pointers parallel to LevelButtons: button i calls clicks[i], so both lists
    // must stay in $5, $10, $20 order.
    void (SampleTablePage::*clicks[])() = { &SampleTablePage::BtnPlus05Click, &SampleTablePage::BtnPlus10Click,
        &SampleTablePage::BtnPlus20Click };
    for (std::size_t i = 0; i < std::size(LevelButtons); ++i) {
        auto* button = place(new QPushButton(QString::fromLatin1(LevelButtons[i].caption), tablePage),
            LevelButtons[i].name, LevelButtons[i].place);
        button->setToolTip(QString::fromLatin1(LevelButtons[i].hint));
        // Keeps the button from becoming an auto-default button that Enter would press.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, clicks[i]);
    }

    buildPageContent(notebook2, SummaryPages);
    // A missing span stops the program here, before a null pointer can be used when a summary is
    // written; the names must match the figure() calls above.
    const auto figureSpan = [&notebook2](const char* name) {
        auto* span = notebook2.findChild<FigureSpan*>(QString::fromLatin1(name));
        if (!span)
            qFatal("Notebook2 has no figure %s", name);
        return span;
    };
    lblExtraPg2 = figureSpan("lblExtraPg2");
    lblSavingsPg2 = figureSpan("lblSavingsPg2");
    lblPercentPg2 = figureSpan("lblPercentPg2");
    lblExtraPg3 = figureSpan("lblExtraPg3");
    lblSavingsPg3 = figureSpan("lblSavingsPg3");
    lblTotalSavingsPg3 = figureSpan("lblTotalSavingsPg3");
    lblPercentPg3 = figureSpan("lblPercentPg3");
}

// Both levels go back to 1 ($5) and the declining figures are loaded. The title and the base-total
// style are left for showMethod to set. FillExtraColumns sets ShownLevel before
// ShowDecliningSummary reads it.
void SampleTablePage::resetForActivation()
{
    DecliningLevel = ConstantLevel = 1;
    method_ = Method::Declining;
    table_ = LoadSampleTable(DecliningSampleInterest);
    FillBaseColumn();
    FillExtraColumns();
    ShowDecliningSummary();
}

// table_ is reloaded from the constant figures on every call. ShownLevel comes from the method's
// own stored level, so switching back brings back the amount last chosen on that method.
void SampleTablePage::showMethod(Method method)
{
    method_ = method;
    const bool declining = method == Method::Declining;
    ShownLevel = declining ? DecliningLevel : ConstantLevel;
    restyle(grid->cells({ "IntATotal" }), declining ? DecliningTotalStyle : ConstantTotalStyle);
    Title01->setText(declining ? QStringLiteral("Declining Payment Method") : QStringLiteral("Constant Payment Method"));
    setTextColor(Title01, colors::color(declining ? colors::Maroon : colors::Green));
    table_ = LoadSampleTable(declining ? DecliningSampleInterest : ConstantSampleInterest);
    FillBaseColumn();
    FillExtraColumns();
    declining ? ShowDecliningSummary() : ShowConstantSummary();
}

// Stores the level on the shown method only. The base column does not depend on the level, so only
// the extra columns and the summary are redone.
void SampleTablePage::chooseLevel(ExtraLevel level)
{
    (method_ == Method::Declining ? DecliningLevel : ConstantLevel) = level;
    FillExtraColumns();
    method_ == Method::Declining ? ShowDecliningSummary() : ShowConstantSummary();
}

void SampleTablePage::FillBaseColumn()
{
    // Rows 1 to 5 are the cards and row 6 the total, from table_.base[0] to table_.base[5].
    for (int row = 1; row <= 6; ++row)
        grid->setText(BaseColumn, row, cellMoney(table_.base[std::size_t(row - 1)]));
}

void SampleTablePage::FillExtraColumns()
{
    ShownLevel = method_ == Method::Declining ? DecliningLevel : ConstantLevel;
    for (int row = 1; row <= 6; ++row) {
        // Level 0 empties both extra columns and leaves only the base figures.
        if (ShownLevel == 0) {
            grid->setText(ExtraColumn, row, QString());
            grid->setText(WithExtraColumn, row, QString());
            continue;
        }
        // The totals row shows the extra across all five cards: at level 2 each card row shows
        // 10.00 and the totals row 50.00.
        const double extra = ExtraForLevel[std::size_t(ShownLevel)] * (row == 6 ? 5.0 : 1.0);
        grid->setText(WithExtraColumn, row, cellMoney(table_.withExtra[std::size_t(ShownLevel)][std::size_t(row - 1)]));
        grid->setText(ExtraColumn, row, cellMoney(extra));
    }
}

// Reads the total back from the grid text rather than table_, so the summaries work from the
// figure exactly as displayed.
double SampleTablePage::shownTotal(int column) const
{
    return StrToMoney(grid->text(column, 6).trimmed().toStdString());
}

namespace {
QString extraWords(ExtraLevel level)
{
    // Level 0 gives a bare "$" with no amount.
    return level == 0 ? QStringLiteral("$") : QStringLiteral("$%1").arg(ExtraForLevel[std::size_t(level)]);
}
} // namespace

void SampleTablePage::ShowDecliningSummary()
{
    // With the declining figures at level 1 the totals are 9897.00 and 5723.29, so the saving is
    // 4173.71 and the percent is 4173.71 × 100 / 9897.00, about 42.17.
    const double base = shownTotal(BaseColumn);
    const double withExtra = shownTotal(WithExtraColumn);
    const double savings = base - withExtra;
    lblSavingsPg2->setText(QStringLiteral(" $") + amountText(savings) + QStringLiteral(" "));
    lblExtraPg2->setText(extraWords(ShownLevel));
    lblPercentPg2->setText(amountText(savings * 100 / base) + QStringLiteral("%"));
}

void SampleTablePage::ShowConstantSummary()
{
    const double base = shownTotal(BaseColumn);
    const double withExtra = shownTotal(WithExtraColumn);
    const double savings = base - withExtra;
    // The constant base total plus ConstantMethodSavings gives back the declining base total:
    // 4864.86 + 5032.14 = 9897.00. At level 1 the with-extra total is 3496.72, so the extra saves
    // 1368.14, the total saving is 6400.28 and the overall percent is 6400.28 × 100 / 9897.00,
    // about 64.67.
    const double decliningBase = base + ConstantMethodSavings;
    lblSavingsPg3->setText(QStringLiteral(" $") + amountText(savings) + QStringLiteral(" "));
    lblTotalSavingsPg3->setText(QStringLiteral(" $") + amountText(savings + ConstantMethodSavings) + QStringLiteral(" "));
    lblPercentPg3->setText(QStringLiteral(" ") + amountText((decliningBase - withExtra) * 100 / decliningBase) + QStringLiteral("% "));
    lblExtraPg3->setText(extraWords(ShownLevel));
}

} // namespace quenlow
