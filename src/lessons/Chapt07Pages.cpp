#include "lessons/Chapt07Pages.h"

#include "lessons/kit/CardTable.h"
#include "lessons/kit/PageContent.h"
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
constexpr Placement barAt(int column, int row)
{
    return at({ 16 + column * (BarWidth + 6), FirstBarY + row * BarPitch, BarWidth, BarHeight });
}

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

constexpr Emphasis FiveDollarWords[] = { { "as little as $5", colors::Maroon, true } };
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

constexpr PageContent LessonPages[] = {
    { "Overview", OverviewPieces },
    { "page00", CardsPieces },
};

// The sample table on pages 3 and 4. The first four columns are the example cards; the last
// three are figures written by FillBaseColumn and FillExtraColumns, right-aligned with three
// trailing blanks that keep them off the border.
constexpr CellStyle SilverCell { colors::Silver, colors::Black, true };
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
enum SampleColumn { NameColumn, AprColumn, BalanceColumn, PaymentColumn, BaseColumn, ExtraColumn, WithExtraColumn };
constexpr GridColumn SampleColumns[] = {
    { .x = 0, .width = 54, .prefix = "Name", .header = "Name" },
    { .x = 53, .width = 48, .prefix = "Apr", .header = "APR" },
    { .x = 100, .width = 72, .prefix = "Bal", .header = "Balance", .alignment = Right },
    { .x = 171, .width = 58, .prefix = "Pmt", .header = "Payment", .alignment = Right },
    { .x = 228, .width = 78, .prefix = "IntA", .header = "Interest", .alignment = Right },
    { .x = 305, .width = 60, .prefix = "Extra", .header = "Extra $", .alignment = Right },
    { .x = 364, .width = 78, .prefix = "IntB", .header = "Interest", .alignment = Right },
};
constexpr GridRowCell TotalsCells[] = {
    { .column = PaymentColumn, .name = "TotalsLabel", .text = "Totals" },
    { .column = BaseColumn, .name = "IntATotal" },
    { .column = ExtraColumn, .name = "ExtraTotal" },
    { .column = WithExtraColumn, .name = "IntBTotal" },
};
constexpr int SampleGridLeft = 8;
constexpr int SampleGridTop = 34;
constexpr GridExtraRow SampleExtraRows[] = { { .y = 90, .cells = TotalsCells, .style = SilverCell } };
constexpr CellGridLayout SampleGrid { .columns = SampleColumns, .headerY = 0, .firstRowY = 15, .rowPitch = 15,
    .rowCount = 5, .cellHeight = 16, .fontPixelSize = 12, .headerStyle = SilverCell, .extraRows = SampleExtraRows };
constexpr CardFigures SampleCardFigures { .dollarSign = false, .shortBalancePad = "    " };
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

// One piece of a summary line: fixed words, or a label the code fills (a name and a width).
struct SummaryPiece {
    const char* text;
    const char* name = nullptr;
    int width = 0;
};
struct SummaryLine {
    int y;
    std::span<const SummaryPiece> pieces;
};

constexpr SummaryPiece DecliningLine1[] = { { "In this example, by adding " }, { "", "lblExtraPg2", 34 },
    { "to each payment you will save " }, { "", "lblSavingsPg2", 80 }, { "in interest." } };
constexpr SummaryPiece DecliningLine2[] = { { "That's a savings of" }, { "", "lblPercentPg2", 60 } };
constexpr SummaryLine DecliningSummary[] = { { 44, DecliningLine1 }, { 66, DecliningLine2 } };

constexpr SummaryPiece ConstantLine1[] = { { "By adding an extra" }, { "", "lblExtraPg3", 34 },
    { "to each payment you will save an additional " }, { "", "lblSavingsPg3", 80 }, { ".  When you" } };
// The sentence after "When you" is too long for one line: it breaks after "brings".
constexpr SummaryPiece ConstantLine2[] = {
    { "add this to the $5,032.14 that has already been saved by using the constant payment method, it brings" } };
constexpr SummaryPiece ConstantLine3[] = { { "the total savings to " }, { "", "lblTotalSavingsPg3", 80 } };
constexpr SummaryPiece ConstantLine4[] = { { "That's an overall savings of" }, { "", "lblPercentPg3", 64 } };
constexpr SummaryLine ConstantSummary[] = { { 42, ConstantLine1 }, { 60, ConstantLine2 }, { 78, ConstantLine3 },
    { 96, ConstantLine4 } };

constexpr QRect DecliningIntro { PageMargin, 2, TextWidth, 40 };
constexpr QRect ConstantIntro { PageMargin, 2, TextWidth, 36 };
constexpr const char* ConstantIntroText = "Constant payments alone already save $5,032.14 against the declining payment "
                                          "method. Keep this in mind as you look at these examples.";
// The saving stands out white on green; the reminder is underlined.
constexpr Emphasis ConstantIntroEmphasis[] = {
    { " $5,032.14 ", colors::White, true, false, colors::Green },
    { "Keep this in mind as", SameColor, false, true },
    { "you look at these examples", SameColor, false, true },
};

QString cellMoney(double amount)
{
    return amountText(amount) + QStringLiteral("   ");
}

// Lays one summary line out left to right; the labels the code fills are found by name later.
void layoutSummaryLine(QWidget* page, const SummaryLine& line)
{
    int x = PageMargin;
    for (const SummaryPiece& piece : line.pieces) {
        QLabel* label = makeLabel(page, piece.name, QString::fromLatin1(piece.text), { x, line.y },
            fonts::arial(12, piece.name != nullptr), piece.name ? colors::color(colors::Maroon) : QColor(Qt::black));
        if (piece.name)
            label->resize(piece.width, label->height());
        x += label->width();
    }
}

} // namespace

void buildLessonPages(PageBook& notebook1)
{
    buildPageContent(notebook1, LessonPages);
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
    void (SampleTablePage::*clicks[])() = { &SampleTablePage::BtnPlus05Click, &SampleTablePage::BtnPlus10Click,
        &SampleTablePage::BtnPlus20Click };
    for (std::size_t i = 0; i < std::size(LevelButtons); ++i) {
        auto* button = place(new QPushButton(QString::fromLatin1(LevelButtons[i].caption), tablePage),
            LevelButtons[i].name, LevelButtons[i].place);
        button->setToolTip(QString::fromLatin1(LevelButtons[i].hint));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, clicks[i]);
    }

    QWidget* decliningPage = notebook2.page(0);
    makeWrappedLabel(decliningPage, "DecliningIntro",
        QStringLiteral("With declining payments the payment falls with the balance, so every extra dollar goes "
                       "straight to the balance and keeps working month after month."),
        DecliningIntro, fonts::arial(12), Qt::black);
    for (const SummaryLine& line : DecliningSummary)
        layoutSummaryLine(decliningPage, line);
    QWidget* constantPage = notebook2.page(1);
    QLabel* constantIntro = makeWrappedLabel(constantPage, "ConstantIntro",
        emphasisedHtml(ConstantIntroText, ConstantIntroEmphasis), ConstantIntro, fonts::arial(12), Qt::black);
    constantIntro->setTextFormat(Qt::RichText);
    for (const SummaryLine& line : ConstantSummary)
        layoutSummaryLine(constantPage, line);

    lblExtraPg2 = decliningPage->findChild<QLabel*>(QStringLiteral("lblExtraPg2"));
    lblSavingsPg2 = decliningPage->findChild<QLabel*>(QStringLiteral("lblSavingsPg2"));
    lblPercentPg2 = decliningPage->findChild<QLabel*>(QStringLiteral("lblPercentPg2"));
    lblExtraPg3 = constantPage->findChild<QLabel*>(QStringLiteral("lblExtraPg3"));
    lblSavingsPg3 = constantPage->findChild<QLabel*>(QStringLiteral("lblSavingsPg3"));
    lblTotalSavingsPg3 = constantPage->findChild<QLabel*>(QStringLiteral("lblTotalSavingsPg3"));
    lblPercentPg3 = constantPage->findChild<QLabel*>(QStringLiteral("lblPercentPg3"));
}

void SampleTablePage::resetForActivation()
{
    DecliningLevel = ConstantLevel = 1;
    method_ = Method::Declining;
    table_ = LoadSampleTable(DecliningSampleInterest);
    FillBaseColumn();
    FillExtraColumns();
    ShowDecliningSummary();
}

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

void SampleTablePage::chooseLevel(ExtraLevel level)
{
    (method_ == Method::Declining ? DecliningLevel : ConstantLevel) = level;
    FillExtraColumns();
    method_ == Method::Declining ? ShowDecliningSummary() : ShowConstantSummary();
}

void SampleTablePage::FillBaseColumn()
{
    for (int row = 1; row <= 6; ++row)
        grid->setText(BaseColumn, row, cellMoney(table_.base[std::size_t(row - 1)]));
}

void SampleTablePage::FillExtraColumns()
{
    ShownLevel = method_ == Method::Declining ? DecliningLevel : ConstantLevel;
    for (int row = 1; row <= 6; ++row) {
        if (ShownLevel == 0) {
            grid->setText(ExtraColumn, row, QString());
            grid->setText(WithExtraColumn, row, QString());
            continue;
        }
        const double extra = ExtraForLevel[std::size_t(ShownLevel)] * (row == 6 ? 5.0 : 1.0);
        grid->setText(WithExtraColumn, row, cellMoney(table_.withExtra[std::size_t(ShownLevel)][std::size_t(row - 1)]));
        grid->setText(ExtraColumn, row, cellMoney(extra));
    }
}

double SampleTablePage::shownTotal(int column) const
{
    return StrToMoney(grid->text(column, 6).trimmed().toStdString());
}

namespace {
QString extraWords(ExtraLevel level)
{
    return level == 0 ? QStringLiteral("$") : QStringLiteral("$%1").arg(ExtraForLevel[std::size_t(level)]);
}
} // namespace

void SampleTablePage::ShowDecliningSummary()
{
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
    const double decliningBase = base + ConstantMethodSavings;
    lblSavingsPg3->setText(QStringLiteral(" $") + amountText(savings) + QStringLiteral(" "));
    lblTotalSavingsPg3->setText(QStringLiteral(" $") + amountText(savings + ConstantMethodSavings) + QStringLiteral(" "));
    lblPercentPg3->setText(QStringLiteral(" ") + amountText((decliningBase - withExtra) * 100 / decliningBase) + QStringLiteral("% "));
    lblExtraPg3->setText(extraWords(ShownLevel));
}

} // namespace quenlow
