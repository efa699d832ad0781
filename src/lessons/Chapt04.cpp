#include "lessons/Chapt04.h"

#include "lessons/Chapt04Pages.h"
#include "lessons/kit/PageGeometry.h"
#include "lessons/kit/PageSteps.h"
#include "toolkit/CellGrid.h"
#include "toolkit/PageBook.h"

namespace quenlow {

namespace {

// ---- Pages --------------------------------------------------------------------------------

// The explanations fill the page under the two tables.
constexpr QRect ExplanationPlace = acrossPage(200, 125);
constexpr const char* MonthlyTablePages[] = { "Page00", "page01", "page02" };
constexpr NestedBook Notebook2 { "Notebook2", ExplanationPlace, MonthlyTablePages };
constexpr const char* YearlyTotalPages[] = { "page00", "page01", "page02", "page03", "page04" };
constexpr NestedBook Notebook3 { "Notebook3", ExplanationPlace, YearlyTotalPages };
constexpr OuterPage Pages[] = { { "Summary" }, { "page00", &Notebook2 }, { "page01", &Notebook3 }, { "Page02" } };

// ---- Styles -------------------------------------------------------------------------------

// The header cells keep their table's colour when plain and turn yellow on green when lit.
constexpr CellStyle CardHeader { colors::White, colors::Maroon, true };
constexpr CellStyle LoanHeader { colors::White, colors::Green, true };
constexpr CellStyle LitHeader { colors::Green, colors::Yellow, true };
// Figures the text names ("$973.95", year "5") stand out in yellow among the white ones.
constexpr CellStyle LitKeyFigure { colors::Green, colors::Yellow };

enum YearlyColumn { YearColumn, TotalColumn, InterestColumn, InterestPctColumn, PrincipalColumn, PrincipalPctColumn };
constexpr int PaymentRow24 = 2;
constexpr int Year5 = 5;

// ---- Page steps ---------------------------------------------------------------------------

// What arriving at a page restyles, once the page books have turned. A step by Next plains what
// the page before lit; a step by Back restores what the Next step into the page produced.
using Chapter = YearToDateChapter;
constexpr PageStep<Chapter> PageSteps[] = {
    { 2, StepBy::Back, { &Chapter::PlainRow24 } },
    { 3, StepBy::Either, { &Chapter::HighlightRow24 } },
    { 4, StepBy::Either, { &Chapter::HighlightRow24 } },
    { 5, StepBy::Either, { &Chapter::PlainCardPrincipal, &Chapter::PlainLoanPrincipal } },
    { 6, StepBy::Next, { &Chapter::HighlightCardPrincipal } },
    { 6, StepBy::Back, { &Chapter::PlainLoanPrincipal, &Chapter::HighlightCardPrincipal } },
    { 7, StepBy::Next, { &Chapter::PlainCardPrincipal, &Chapter::HighlightLoanPrincipal } },
    { 7, StepBy::Back, { &Chapter::PlainCardPercent, &Chapter::HighlightLoanPrincipal } },
    { 8, StepBy::Next, { &Chapter::PlainLoanPrincipal, &Chapter::HighlightCardPercent } },
    { 8, StepBy::Back, { &Chapter::PlainLoanPercent, &Chapter::HighlightCardPercent } },
    { 9, StepBy::Next, { &Chapter::PlainCardPercent, &Chapter::HighlightLoanPercent } },
};

} // namespace

YearToDateChapter::YearToDateChapter(QWidget* parent) : ChapterWindow(chapterInfo(4), Pages, parent)
{
    monthly_ = buildMonthlyTables(*page("page00"));
    yearly_ = buildYearlyTables(*page("page01"));
    PageBook* yearlyTexts = notebook("Notebook3");
    buildCardPayment60(*yearlyTexts->page(3));
    buildLoanPayment60(*yearlyTexts->page(4));
    buildChapter4Pages(*this);
}

void YearToDateChapter::pageHook(int page, int from)
{
    runPageSteps(*this, PageSteps, page, from);
}

void YearToDateChapter::HighlightRow24()
{
    restyle(monthly_.card->row(PaymentRow24) + monthly_.loan->row(PaymentRow24), HighlightedCell);
}

void YearToDateChapter::PlainRow24()
{
    restyle(monthly_.card->row(PaymentRow24) + monthly_.loan->row(PaymentRow24), PlainCell);
}

// Header, principal of years 1 to 4, principal of year 5, then year 5's interest percentage,
// interest, total paid and year, in that order.
void YearToDateChapter::restylePrincipal(const CellGrid& table, bool highlighted)
{
    const CellStyle header = highlighted ? LitHeader : (&table == yearly_.card ? CardHeader : LoanHeader);
    const CellStyle figure = highlighted ? HighlightedCell : PlainCell;
    const CellStyle keyFigure = highlighted ? LitKeyFigure : PlainCell;
    restyle({
        { { table.cell(PrincipalColumn, 0) }, header },
        { table.column(PrincipalColumn, 1, Year5 - 1), figure },
        { { table.cell(PrincipalColumn, Year5) }, keyFigure },
        { { table.cell(InterestPctColumn, Year5), table.cell(InterestColumn, Year5), table.cell(TotalColumn, Year5) },
            figure },
        { { table.cell(YearColumn, Year5) }, keyFigure },
    });
}

// The two "Pmt %" headers, then the interest and principal percentages of every year.
void YearToDateChapter::restylePercent(const CellGrid& table, bool highlighted)
{
    const CellStyle header = highlighted ? LitHeader : (&table == yearly_.card ? CardHeader : LoanHeader);
    restyle({
        { { table.cell(InterestPctColumn, 0), table.cell(PrincipalPctColumn, 0) }, header },
        { table.column(InterestPctColumn) + table.column(PrincipalPctColumn), highlighted ? HighlightedCell : PlainCell },
    });
}

void YearToDateChapter::HighlightCardPrincipal() { restylePrincipal(*yearly_.card, true); }
void YearToDateChapter::PlainCardPrincipal() { restylePrincipal(*yearly_.card, false); }
void YearToDateChapter::HighlightLoanPrincipal() { restylePrincipal(*yearly_.loan, true); }
void YearToDateChapter::PlainLoanPrincipal() { restylePrincipal(*yearly_.loan, false); }
void YearToDateChapter::HighlightCardPercent() { restylePercent(*yearly_.card, true); }
void YearToDateChapter::PlainCardPercent() { restylePercent(*yearly_.card, false); }
void YearToDateChapter::HighlightLoanPercent() { restylePercent(*yearly_.loan, true); }
void YearToDateChapter::PlainLoanPercent() { restylePercent(*yearly_.loan, false); }

} // namespace quenlow
