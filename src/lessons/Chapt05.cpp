#include "lessons/Chapt05.h"

#include "lessons/Chapt05Pages.h"
#include "toolkit/CellGrid.h"

#include <QWidget>

namespace quenlow {

namespace {
// The explanations fill the page under the new-purchases table.
constexpr const char* NewPurchasePages[] = { "Page00", "Page01", "page02", "page03" };
constexpr NestedBook Notebook2 { "Notebook2", { 0, 200, 578, 125 }, NewPurchasePages };
constexpr OuterPage Pages[] = { { "Overview" }, { "Page00", &Notebook2 }, { "page01" }, { "page02" } };
} // namespace

NewChargesChapter::NewChargesChapter(QWidget* parent) : ChapterWindow(chapterInfo(5), Pages, parent)
{
    purchases_ = buildPurchaseTables(*page("Page00"));
    skipped_ = buildSkippedPaymentTables(*page("page02"));
    buildChapter5Pages(*this);
    purchases_.Panel4thru6->hide();
}

void NewChargesChapter::activationHook()
{
    purchases_.Panel4thru6->hide();
}

void NewChargesChapter::pageHook(int page, int from)
{
    if (page > from)
        nextPageSteps(page);
    else
        backPageSteps(page);
}

void NewChargesChapter::nextPageSteps(int page)
{
    switch (page) {
    case 3:
        HighlightNewBal01();
        HighlightOriginalBal();
        break;
    case 4:
        PlainNewBal01();
        purchases_.Panel4thru6->show();
        HighlightNewBal02();
        break;
    case 5:
        PlainOriginalBal();
        PlainNewBal02();
        HighlightPurchases();
        break;
    default:
        break;
    }
}

void NewChargesChapter::backPageSteps(int page)
{
    switch (page) {
    case 2:
        PlainOriginalBal();
        PlainNewBal01();
        break;
    case 3:
        PlainNewBal02();
        purchases_.Panel4thru6->hide();
        HighlightNewBal01();
        break;
    case 4:
        PlainPurchases();
        HighlightOriginalBal();
        HighlightNewBal02();
        break;
    default:
        break;
    }
}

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
