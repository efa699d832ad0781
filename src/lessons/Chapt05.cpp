#include "lessons/Chapt05.h"

#include "lessons/Chapt05Pages.h"
#include "lessons/kit/PageGeometry.h"
#include "lessons/kit/PageSteps.h"
#include "toolkit/CellGrid.h"

#include <QWidget>

namespace quenlow {

namespace {
// The explanations fill the page under the new-purchases table.
constexpr const char* NewPurchasePages[] = { "Page00", "Page01", "page02", "page03" };
constexpr NestedBook Notebook2 { "Notebook2", acrossPage(200, 125), NewPurchasePages };
constexpr OuterPage Pages[] = { { "Overview" }, { "Page00", &Notebook2 }, { "page01" }, { "page02" } };

// What arriving at a page lights and shows, once the page books have turned; each step by Back
// restores what the Next step into that page produced.
using Chapter = NewChargesChapter;
constexpr PageStep<Chapter> PageSteps[] = {
    { 2, StepBy::Back, { &Chapter::PlainOriginalBal, &Chapter::PlainNewBal01 } },
    { 3, StepBy::Next, { &Chapter::HighlightNewBal01, &Chapter::HighlightOriginalBal } },
    { 3, StepBy::Back, { &Chapter::PlainNewBal02, &Chapter::HidePanel4thru6, &Chapter::HighlightNewBal01 } },
    { 4, StepBy::Next, { &Chapter::PlainNewBal01, &Chapter::ShowPanel4thru6, &Chapter::HighlightNewBal02 } },
    { 4, StepBy::Back, { &Chapter::PlainPurchases, &Chapter::HighlightOriginalBal, &Chapter::HighlightNewBal02 } },
    { 5, StepBy::Next, { &Chapter::PlainOriginalBal, &Chapter::PlainNewBal02, &Chapter::HighlightPurchases } },
};
} // namespace

NewChargesChapter::NewChargesChapter(QWidget* parent) : ChapterWindow(chapterInfo(5), Pages, parent)
{
    purchases_ = buildPurchaseTables(*page("Page00"));
    skipped_ = buildSkippedPaymentTables(*page("page02"));
    buildChapter5Pages(*this);
    HidePanel4thru6();
}

void NewChargesChapter::activationHook()
{
    HidePanel4thru6();
}

void NewChargesChapter::pageHook(int page, int from)
{
    runPageSteps(*this, PageSteps, page, from);
}

void NewChargesChapter::ShowPanel4thru6() { purchases_.Panel4thru6->show(); }
void NewChargesChapter::HidePanel4thru6() { purchases_.Panel4thru6->hide(); }
void NewChargesChapter::HighlightOriginalBal() { restyle(purchases_.firstPurchase->cells({ "OriginalBal" }), HighlightedCell); }
void NewChargesChapter::PlainOriginalBal() { restyle(purchases_.firstPurchase->cells({ "OriginalBal" }), PlainCell); }
void NewChargesChapter::HighlightNewBal01() { restyle(purchases_.firstPurchase->cells({ "NewBal01" }), HighlightedCell); }
void NewChargesChapter::PlainNewBal01() { restyle(purchases_.firstPurchase->cells({ "NewBal01" }), PlainCell); }
void NewChargesChapter::HighlightNewBal02() { restyle(purchases_.secondPurchase->cells({ "NewBal02" }), HighlightedCell); }
void NewChargesChapter::PlainNewBal02() { restyle(purchases_.secondPurchase->cells({ "NewBal02" }), PlainCell); }

// Both purchases, tested on the first.
void NewChargesChapter::HighlightPurchases()
{
    restyle(purchases_.firstPurchase->cells({ "Purchase01" }) + purchases_.secondPurchase->cells({ "Purchase02" }),
        HighlightedCell);
}
void NewChargesChapter::PlainPurchases()
{
    restyle(purchases_.firstPurchase->cells({ "Purchase01" }) + purchases_.secondPurchase->cells({ "Purchase02" }),
        PlainCell);
}

} // namespace quenlow
