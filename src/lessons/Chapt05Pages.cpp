#include "lessons/Chapt05Pages.h"

#include "lessons/kit/ChapterWindow.h"
#include "lessons/kit/PageContent.h"
#include "toolkit/Colors.h"
#include "toolkit/PageBook.h"

namespace quenlow {

namespace {


// ---- Page 1: the overview ----------------------------------------------------------------

constexpr int ItemX = 40;
constexpr int ItemHeight = 20;
constexpr Placement itemAt(int y) { return at({ ItemX, y, TextWidth - ItemX, ItemHeight }); }

// The two key phrases white on their blocks, each opening its line so that the blocks stand
// one under the other; the full stop closes up to the second.
constexpr Span PurchasesTopic[] = { { " New Purchases ", colors::White, false, false, colors::Maroon },
    { "are added to a credit card balance, and when" } };
constexpr Span SkippedTopic[] = { { " Payments are Skipped ", colors::White, false, false, colors::Green }, { "." } };
constexpr Piece OverviewPieces[] = {
    { Look::Overview, at({ 16, 46, TextWidth - 8, 18 }), "In this chapter we will look at what happens when" },
    sentence(itemAt(80), PurchasesTopic),
    sentence(itemAt(116), SkippedTopic),
};

// ---- Page 2 to 5: the heading over the table ------------------------------------------------

constexpr Piece PurchaseHeading[] = {
    { Look::Title, at({ PageMargin, 4, TextWidth, 22 }), "The Effect of Adding New Purchases" },
};

// ---- Page 6: skipping payments ---------------------------------------------------------------

constexpr Emphasis ZeroDueWords[] = { { "$0.00", colors::Maroon, true },
    { "calculated move", SameColor, false, true } };
constexpr Piece SkippingPieces[] = {
    { Look::Title, at({ PageMargin, 8, TextWidth, 22 }), "The Effect of Skipping Payments" },
    { Look::Text, below(16, 16, TextWidth - 16),
        "Sometimes a statement shows a minimum payment due of $0.00, around the Christmas season or after "
        "a large payment has been made. Skipping a payment may look like a gift, but it is a calculated "
        "move by the card issuers: the balance keeps earning interest while nothing is paid off.",
        SameColor, ZeroDueWords },
    { Look::Note, below(14, 16, TextWidth - 16), "On the next page we skip payment 12 of our example card.",
        colors::Maroon },
};

// ---- Page 7: the two skipped-payment tables ----------------------------------------------------

constexpr int CaptionX = 8;
constexpr int CaptionWidth = 148;
constexpr Emphasis SkippedBalanceWords[] = { { "$1,902.41", colors::Green, true } };
constexpr Piece SkippedTablePieces[] = {
    { Look::Note, at({ CaptionX, 48, CaptionWidth, 18 }), "Credit Card", colors::Maroon },
    { Look::Aside, at({ CaptionX, 68, CaptionWidth, 18 }), "No Skipped Payments" },
    { Look::Note, at({ CaptionX, 138, CaptionWidth, 18 }), "Credit Card", colors::Maroon },
    { Look::Aside, at({ CaptionX, 158, CaptionWidth, 18 }), "Skipped Payment No. 12" },
    { Look::Text, at({ 16, 212, TextWidth - 16, 80 }),
        "Skipping payment 12 adds the finance charge and pays no principal, which sets the balance back "
        "about 2 months. The new balance of $1,902.41 falls in between month 10 and month 11.",
        SameColor, SkippedBalanceWords },
};

constexpr PageContent OuterPages[] = {
    { "Overview", OverviewPieces },
    { "Page00", PurchaseHeading },
    { "page01", SkippingPieces },
    { "page02", SkippedTablePieces },
};

// ---- The explanations under the table -------------------------------------------------------

constexpr Placement FirstParagraph = below(4, PageMargin, TextWidth);

constexpr Emphasis SixtyWords[] = { { "$60.00", colors::Green, true }, { " 3 months.", SameColor, false, true } };
constexpr Emphasis WipedOutWords[] = { { "$60", colors::Green, true }, { "$3.98", colors::Green, true },
    { "$2100", colors::Maroon, true }, { "wiped out", SameColor, false, true } };
constexpr Emphasis SecondPurchaseWords[] = { { "$6.11", colors::Green, true }, { "$2100", colors::Maroon, true },
    { "$312", colors::Maroon, true } };
constexpr Emphasis TreadmillWords[] = { { "debt", colors::Red, true }, { "treadmill.", colors::Red, true },
    { "Next, we'll look at the effect of skipping payments.", colors::Maroon } };

constexpr int ContinueY = 62;
constexpr Span ReadyToContinue[] = { { "When you are ready to continue, click the" }, NextPageButton, { "button." } };
constexpr Piece FirstPurchasePieces[] = {
    { Look::Text, FirstParagraph,
        "Here are the first payments on our example card, and the effect of adding $60.00 in new purchases "
        "after 3 months.", SameColor, SixtyWords },
    sentence(at({ PageMargin, ContinueY, TextWidth, 18 }), ReadyToContinue),
};
constexpr Piece WipedOutPieces[] = {
    { Look::Text, FirstParagraph,
        "Compare the balance after the $60 of purchases with the balance we started with: the gain of three "
        "payments has almost been wiped out. The new balance is only $3.98 lower than the starting $2100.",
        SameColor, WipedOutWords },
};
constexpr Piece SecondPurchasePieces[] = {
    { Look::Text, FirstParagraph,
        "After a second $60 of purchases the new balance is only $6.11 lower than the $2100 of six months "
        "ago, although $312 in payments were made.", SameColor, SecondPurchaseWords },
};
constexpr Piece TreadmillPieces[] = {
    { Look::Text, FirstParagraph,
        "Paying and charging like this is a vicious cycle, called the debt treadmill. To get off it, the "
        "new purchases must stop. Next, we'll look at the effect of skipping payments.", SameColor,
        TreadmillWords },
};

constexpr PageContent Explanations[] = {
    { "Page00", FirstPurchasePieces },
    { "Page01", WipedOutPieces },
    { "page02", SecondPurchasePieces },
    { "page03", TreadmillPieces },
};

} // namespace

void buildChapter5Pages(ChapterWindow& window)
{
    buildPageContent(*window.notebook("Notebook1"), OuterPages);
    buildPageContent(*window.notebook("Notebook2"), Explanations);
}

} // namespace quenlow
