#include "lessons/Chapt03.h"

#include "lessons/kit/PageGeometry.h"
#include "toolkit/CellGrid.h"
#include "toolkit/Colors.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"
#include "toolkit/PictureButton.h"
#include "toolkit/TableCell.h"
#include "toolkit/PlainControls.h"

#include <QLabel>
#include <QPushButton>

#include <iterator>

namespace quenlow {

namespace {

// ---- Pages --------------------------------------------------------------------------------

constexpr const char* ExplanationPages[] = { "page00", "page01", "page02", "page03", "page04", "page05", "Page06",
    "page07", "page08", "page09" };
// Under the payment grid, to the bottom of the page.
constexpr NestedBook ExplanationBook { "Notebook2", acrossPage(236, 89), ExplanationPages };
constexpr OuterPage Pages[] = { { "Summary" }, { "page00", &ExplanationBook } };

constexpr int FirstGridPage = 2;         // the chapter page that shows Notebook2's first page
constexpr int CardStepsExplanation = 0;  // Notebook2 index of the card's step-through page
constexpr int LoanStepsExplanation = 5;  // and of the loan's

constexpr int explanationOf(int page) { return page - FirstGridPage; }

// ---- The payment grid -------------------------------------------------------------------

struct GridPageLayout {
    QRect panel;     // the white panel the cells stand on, on page "page00"
    QRect title;     // GridTitle, on the panel
    QRect nextPmt;   // the step buttons, right of the grid, on "page00"
    QRect showAll;
};

constexpr GridPageLayout GridPage {
    .panel = { 28, 0, 440, 233 },
    .title = { 2, 2, 436, 17 },
    .nextPmt = { 484, 35, 65, 20 },
    .showAll = { 484, 65, 65, 20 },
};

constexpr const char* CardTitle = "Minimum Payments on a Credit Card";
constexpr const char* LoanTitle = "Constant Payments from a Loan";

// "$2100.00": two decimals, no thousands separator, no blanks.
QString dollars(double amount)
{
    return QStringLiteral("$") + QString::number(amount, 'f', 2);
}

enum Column { NumberColumn, BalanceColumn, PaymentColumn, InterestColumn, PrincipalColumn, NewBalanceColumn };

constexpr CellStyle HeaderStyle { colors::White, colors::Maroon, true };
constexpr CellStyle HighlightedHeaderStyle { colors::Green, colors::Yellow, true };

constexpr GridColumn PaymentColumns[] = {
    { .x = 2, .width = 40, .prefix = "Num", .header = "Pmt" },
    { .x = 41, .width = 80, .prefix = "Bal", .header = "Balance", .format = dollars },
    { .x = 120, .width = 80, .prefix = "Pmt", .header = "Payment", .format = dollars },
    { .x = 199, .width = 80, .prefix = "Int", .header = "Interest", .format = dollars },
    { .x = 278, .width = 80, .prefix = "Prin", .header = "Principal", .format = dollars },
    { .x = 357, .width = 80, .prefix = "NBal", .header = "New Balance", .format = dollars },
};
constexpr GridRowCell TotalsCells[] = {
    { .column = BalanceColumn, .name = "Total00", .text = "Totals" },
    { .column = PaymentColumn, .name = "Total01" },
    { .column = InterestColumn, .name = "Total02" },
    { .column = PrincipalColumn, .name = "Total03" },
};
constexpr GridExtraRow PaymentExtraRows[] = { { .y = 215, .cells = TotalsCells, .style = HeaderStyle } };
constexpr CellGridLayout PaymentGrid {
    .columns = PaymentColumns,
    .headerY = 20,
    .firstRowY = 35,
    .rowCount = ScheduleMonths,
    .headerStyle = HeaderStyle,
    .extraRows = PaymentExtraRows,
};

// Which columns each explanation text talks about, by Notebook2 page.
struct ColumnColours {
    bool payment;
    bool principal;
};
constexpr ColumnColours ColoursByExplanation[] = {
    { false, false }, // card table being filled
    { true, false },  // the declining payment
    { false, true },  // the principal shrinks
    { true, true },   // 60% interest, 40% principal
    { true, true },   // loans pay a constant amount
    { false, false }, // loan table being filled
    { true, false },  // the constant payment
    { false, true },  // the principal grows
    { true, true },   // 40% to 48% principal
    { true, true },   // remember
};

} // namespace

MinimumVsConstantChapter::MinimumVsConstantChapter(QWidget* parent) : ChapterWindow(chapterInfo(3), Pages, parent)
{
    buildOverviewPage(*pageBook);

    QWidget* gridPage = page("page00");
    auto* gridPanel = place(new Panel(gridPage, PanelStyle { .color = Qt::white, .bevelOuter = Bevel::None }),
        "GridPanel", GridPage.panel);
    GridTitle = place(new QLabel(gridPanel), "GridTitle", GridPage.title);
    GridTitle->setTextFormat(Qt::PlainText);
    GridCells = new CellGrid(gridPanel, PaymentGrid);

    NextPmt = place(new QPushButton(QStringLiteral("Next Pmt"), gridPage), "NextPmt", GridPage.nextPmt);
    ShowAll = place(new QPushButton(QStringLiteral("Show All"), gridPage), "ShowAll", GridPage.showAll);
    connect(NextPmt, &QPushButton::clicked, this, &MinimumVsConstantChapter::NextPmtClick);
    connect(ShowAll, &QPushButton::clicked, this, &MinimumVsConstantChapter::ShowAllClick);

    Notebook2 = notebook("Notebook2");
    steps_ = buildExplanationPages(*Notebook2);
}

void MinimumVsConstantChapter::activationHook()
{
    GridTitle->setText(QString::fromLatin1(CardTitle));
    LoadMinimumPayments();
    RowsShown = 0;
    TotalPaid = TotalInterest = TotalPrincipal = 0.0;
}

void MinimumVsConstantChapter::pageHook(int page, int from)
{
    if (page > from)
        nextPageSteps(page, from);
    else
        backPageSteps(page, from);
}

void MinimumVsConstantChapter::nextPageSteps(int page, int from)
{
    if (page == FirstGridPage) {
        // The first payment is already filled in; coming back to an unfinished table keeps it.
        if (RowsShown == 0)
            AddPaymentRow();
        if (RowsShown < ScheduleMonths)
            setStepButtonsVisible(true);
        return;
    }
    // Leaving a step-through page finishes its table.
    setStepButtonsVisible(false);
    if (RowsShown < ScheduleMonths)
        completeTable(explanationOf(from));

    if (Notebook2->pageIndex() == LoanStepsExplanation) {
        steps_.loan->show();
        restartTable(LoanTitle);
        LoadConstantPayments();
        AddPaymentRow();
        setStepButtonsVisible(true);
    }
    ColourColumns();
}

void MinimumVsConstantChapter::backPageSteps(int page, int from)
{
    if (page < FirstGridPage)
        return;
    if (page > FirstGridPage && explanationOf(from) == LoanStepsExplanation) {
        // Back from the loan table to the last card page: the whole card year again.
        setStepButtonsVisible(false);
        restartTable(CardTitle);
        LoadMinimumPayments();
        while (RowsShown < ScheduleMonths)
            AddPaymentRow();
        return;
    }
    ColourColumns();
}

void MinimumVsConstantChapter::NextPmtClick()
{
    if (RowsShown < ScheduleMonths)
        AddPaymentRow();
    if (RowsShown == ScheduleMonths) {
        setStepButtonsVisible(false);
        hideStepInstructions(Notebook2->pageIndex());
    }
}

void MinimumVsConstantChapter::ShowAllClick()
{
    completeTable(Notebook2->pageIndex());
    setStepButtonsVisible(false);
}

void MinimumVsConstantChapter::LoadMinimumPayments()
{
    Schedule = loadSchedule(MinimumPaymentMonths);
}

void MinimumVsConstantChapter::LoadConstantPayments()
{
    Schedule = loadSchedule(ConstantPaymentMonths);
}

void MinimumVsConstantChapter::AddPaymentRow()
{
    Q_ASSERT(RowsShown < ScheduleMonths);
    const int k = ++RowsShown;
    const int totals = GridCells->extraRow(0);
    const PaymentRow& row = Schedule[std::size_t(k - 1)];
    // Cell by cell, each repainted as it is written, the totals running along.
    GridCells->setText(NumberColumn, k, QString::number(row.number));
    GridCells->setValue(BalanceColumn, k, row.balance);
    GridCells->setValue(PaymentColumn, k, row.payment);
    TotalPaid += row.payment;
    GridCells->setValue(PaymentColumn, totals, TotalPaid);
    GridCells->setValue(InterestColumn, k, row.interest);
    TotalInterest += row.interest;
    GridCells->setValue(InterestColumn, totals, TotalInterest);
    GridCells->setValue(PrincipalColumn, k, row.principal);
    TotalPrincipal += row.principal;
    GridCells->setValue(PrincipalColumn, totals, TotalPrincipal);
    GridCells->setValue(NewBalanceColumn, k, row.newBalance);
}

void MinimumVsConstantChapter::ClearGrid()
{
    for (int row = 1; row <= ScheduleMonths; ++row)
        for (int column = 0; column < GridCells->columnCount(); ++column)
            GridCells->setText(column, row, {});
    const int totals = GridCells->extraRow(0);
    for (int column : { PrincipalColumn, InterestColumn, PaymentColumn })
        GridCells->setText(column, totals, {}); // "Totals" stays
}

void MinimumVsConstantChapter::ColourColumns()
{
    const int index = Notebook2->pageIndex();
    Q_ASSERT(index >= 0 && index < int(std::size(ColoursByExplanation)));
    const ColumnColours wanted = ColoursByExplanation[index];
    const int totals = GridCells->extraRow(0);
    // Each column keeps its colours when its first payment cell already shows them.
    const auto colourColumn = [&](int column, bool highlighted) {
        restyle({ { GridCells->column(column), highlighted ? HighlightedCell : PlainCell },
            { CellGroup { GridCells->cell(column, 0), GridCells->cell(column, totals) },
                highlighted ? HighlightedHeaderStyle : HeaderStyle } });
    };
    colourColumn(PaymentColumn, wanted.payment);
    colourColumn(PrincipalColumn, wanted.principal);
}

void MinimumVsConstantChapter::restartTable(const char* title)
{
    GridTitle->setText(QString::fromLatin1(title));
    GridTitle->repaint();
    ColourColumns();
    ClearGrid();
    RowsShown = 0;
    TotalPaid = TotalInterest = TotalPrincipal = 0.0;
}

void MinimumVsConstantChapter::completeTable(int explanationIndex)
{
    while (RowsShown < ScheduleMonths)
        AddPaymentRow();
    hideStepInstructions(explanationIndex);
}

void MinimumVsConstantChapter::hideStepInstructions(int explanationIndex)
{
    if (explanationIndex == CardStepsExplanation)
        steps_.card->hide();
    else if (explanationIndex == LoanStepsExplanation)
        steps_.loan->hide();
}

void MinimumVsConstantChapter::setStepButtonsVisible(bool visible)
{
    // A step button that vanishes with the keyboard focus would hand it to whichever button
    // comes next, and Enter would then press that one (Quit, say). Give it to Next Page, which
    // Enter is meant for.
    const QWidget* focused = focusWidget();
    if (!visible && (focused == NextPmt || focused == ShowAll)) {
        if (nextButton->isVisible())
            nextButton->setFocus(Qt::OtherFocusReason);
        else
            setFocus(Qt::OtherFocusReason);
    }
    NextPmt->setVisible(visible);
    ShowAll->setVisible(visible);
}

} // namespace quenlow
