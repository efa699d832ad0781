/*
 * Lays out Chapter 4's reading pages as constant piece tables and hands them to buildPageContent:
 * the outer Notebook1 pages, the three texts under the monthly tables in Notebook2 and the five
 * under the yearly tables in Notebook3. Each PageContent entry pairs a page name with its pieces,
 * so the names must match the page books' page names, including their mixed case. After the texts
 * exist, buildChapter4Pages finds the empty "Image1" picture on the bottom-line page and paints
 * the interest-cost chart into it, with bar values from the payoff engine.
 */
#include "lessons/Chapt04Pages.h"

#include "art/InterestCostChart.h"
#include "art/PaintedPicture.h"
#include "lessons/Chapt04Figures.h"
#include "lessons/kit/ChapterWindow.h"
#include "lessons/kit/PageContent.h"
#include "toolkit/Colors.h"
#include "toolkit/PageBook.h"

#include <QPainter>
#include <array>

namespace quenlow {

namespace {


// ---- Page 1: the overview ----------------------------------------------------------------

constexpr int ItemX = 40;
constexpr int ItemHeight = 18;

// Every overview item starts at ItemX and runs to the text's right edge, so its width is TextWidth
// less that indent; only y differs between items.
constexpr Placement itemAt(int y) { return at({ ItemX, y, TextWidth - ItemX, ItemHeight }); }

// Each topic is one sentence, its key phrase on a coloured block in the run of the words.
constexpr Span TotalsTopic[] = { { "Look at the" }, { " year to date totals ", colors::White, false, false, colors::DarkBlue },
    { "for 5 years of payments." } };
// Each key phrase carries its own leading and trailing spaces, so the coloured block is padded and
// the spans on either side need no extra space.
constexpr Span MinimumTopic[] = { { "See the effect of making" },
    { " Minimum Monthly Payments ", colors::White, false, false, colors::Maroon }, { "over 5 years." } };
constexpr Span ConstantTopic[] = { { "See the effect of making" },
    { " Constant Monthly Payments ", colors::White, false, false, colors::Green }, { "over 5 years." } };
constexpr Span DifferenceTopic[] = { { "Look at the difference between the two." } }; // set as the lines above

// The lead line sits at y 46 and the four topics at 78 to 168, a step of 30; with 18-pixel items
// that leaves a 12-pixel gap between them.
constexpr Piece SummaryPieces[] = {
    { Look::Overview, at({ 16, 46, TextWidth - 8, 18 }), "In this chapter we will:" },
    sentence(itemAt(78), TotalsTopic),
    sentence(itemAt(108), MinimumTopic),
    sentence(itemAt(138), ConstantTopic),
    sentence(itemAt(168), DifferenceTopic),
};

// ---- The captions left of the tables -----------------------------------------------------

constexpr int CaptionX = 6;
// The caption widths keep each caption clear of its table: 6 + 150 = 156 ends before the monthly
// tables at x 162, and 6 + 134 = 140 ends before the yearly tables at x 146.
constexpr int MonthlyCaptionWidth = 150;
constexpr int YearlyCaptionWidth = 134;

// Titles get 18-pixel boxes and two-line method names get 38. The y values set each pair beside
// its table: 22 to 80 beside the card table at y 6, and 120 to 178 beside the loan table at y 104.
constexpr Piece MonthlyCaptions[] = {
    { Look::Note, at({ CaptionX, 22, MonthlyCaptionWidth, 18 }), "Credit Cards", colors::Maroon },
    { Look::Note, at({ CaptionX, 42, MonthlyCaptionWidth, 38 }), "Declining Payment Method", colors::Maroon },
    { Look::Note, at({ CaptionX, 120, MonthlyCaptionWidth, 18 }), "Loans", colors::Green },
    { Look::Note, at({ CaptionX, 140, MonthlyCaptionWidth, 38 }), "Straight Amortization Method", colors::Green },
};
// A third caption, "Yearly Totals", follows each pair, so these groups start higher (at 8 and 106)
// to fit beside tables of the same 91-pixel height.
constexpr Piece YearlyCaptions[] = {
    { Look::Note, at({ CaptionX, 8, YearlyCaptionWidth, 18 }), "Credit Cards", colors::Maroon },
    { Look::Note, at({ CaptionX, 28, YearlyCaptionWidth, 38 }), "Declining Payment Method", colors::Maroon },
    { Look::Note, at({ CaptionX, 70, YearlyCaptionWidth, 18 }), "Yearly Totals", colors::Maroon },
    { Look::Note, at({ CaptionX, 106, YearlyCaptionWidth, 18 }), "Loans", colors::Green },
    { Look::Note, at({ CaptionX, 126, YearlyCaptionWidth, 38 }), "Straight Amortization Method", colors::Green },
    { Look::Note, at({ CaptionX, 168, YearlyCaptionWidth, 18 }), "Yearly Totals", colors::Green },
};

// ---- Page 10: the bottom line -------------------------------------------------------------

constexpr QRect ChartPlace { 352, 14, 214, 296 };
// The text column stops two margins plus 6 pixels short of the chart's left edge at x 352, so the
// bottom-line text stays clear of the picture.
constexpr int BottomLineWidth = ChartPlace.x() - 2 * PageMargin - 6;

// Each emphasised phrase is copied word for word from the text of the piece it is attached to.
constexpr Emphasis BottomLineWords[] = { { "low, declining monthly payments", colors::Maroon } };
constexpr Emphasis RememberWords[] = { { "only a suggestion", SameColor, false, true } };

// The picture piece has no text and carries the name "Image1". buildChapter4Pages looks that name
// up to paint the chart, so both places must use the same name.
constexpr Piece BottomLinePieces[] = {
    { Look::Band, at({ PageMargin, PageMargin, BottomLineWidth, 24 }), "The Bottom Line . . ." },
    { Look::Text, below(12, 16, BottomLineWidth - 8),
        "Credit card issuers make their money by offering low, declining monthly payments. The lower "
        "the payment, the longer you pay and the more interest they collect.", SameColor, BottomLineWords },
    { Look::Band, below(16, PageMargin, BottomLineWidth, 24), "Remember . . .", colors::Green },
    { Look::Text, below(12, 16, BottomLineWidth - 8),
        "The minimum payment on your statement is only a suggestion. You may pay any amount that is at "
        "least equal to it.", SameColor, RememberWords },
    { Look::Picture, at(ChartPlace), "", SameColor, {}, "Image1" },
};

// One entry per Notebook1 page, in the chapter's page order. page00 and page01 carry only
// captions, because their tables and nested explanation books are built elsewhere.
constexpr PageContent OuterPages[] = {
    { "Summary", SummaryPieces },
    { "page00", MonthlyCaptions },
    { "page01", YearlyCaptions },
    { "Page02", BottomLinePieces },
};

// ---- Pages 2 to 4: under the monthly tables -----------------------------------------------

constexpr Placement FirstParagraph = below(4, PageMargin, TextWidth);
// Paragraph uses the larger gap of 6 and serves a page's second text, as in WhySoLongPieces.
constexpr Placement Paragraph = below(6, PageMargin, TextWidth);

constexpr Emphasis DecemberWords[] = { { "December", colors::Maroon, true } };
// The first emphasis is the whole opening sentence of Payment24Pieces' text, so that sentence is
// set in green.
constexpr Emphasis Payment24Words[] = { { "Look at payment 24 in both examples.", colors::Green },
    { "less", SameColor, false, true }, { "greater", SameColor, false, true } };
constexpr Emphasis YearToDateWords[] = { { "Year to Date", colors::Maroon } };

constexpr Piece DecemberPieces[] = {
    { Look::Text, FirstParagraph,
        "The tables compare paying only the minimum payment suggested by card issuers with the constant "
        "payment banks set for auto and home loans. Assuming the first payment falls in January, they show "
        "the December payments of the first 5 years for both methods.", SameColor, DecemberWords },
};
constexpr Piece Payment24Pieces[] = {
    { Look::Text, FirstParagraph,
        "Look at payment 24 in both examples. In the loan the interest is now less than the principal. The "
        "change happens at payment 15 (not shown); after it the interest is always less, and it falls "
        "quickly. With the credit card's method the interest is always greater than the principal.",
        SameColor, Payment24Words },
};
constexpr Piece WhySoLongPieces[] = {
    { Look::Text, FirstParagraph,
        "This is why paying only the suggested minimum takes so long: most of every payment goes to "
        "interest, year after year.", SameColor },
    { Look::Note, Paragraph, "Next, we will look at the \"Year to Date\" totals.", colors::Maroon,
        YearToDateWords },
};

// The order follows Notebook2's pages Page00, page01 and page02, which the chapter shows as its
// pages 2 to 4.
constexpr PageContent MonthlyExplanations[] = {
    { "Page00", DecemberPieces },
    { "page01", Payment24Pieces },
    { "page02", WhySoLongPieces },
};

// ---- Pages 5 to 9: under the yearly tables ------------------------------------------------

constexpr Emphasis ConsiderationWords[] = { { "total amount paid in interest penalties", colors::Maroon },
    { "total amount paid", colors::Maroon }, { "toward principal", colors::Maroon },
    { "Declining Payment", colors::Maroon, true }, { "Method", colors::Maroon, true },
    { "(credit cards)", colors::Maroon } };
// These dollar figures repeat the year-5 principal cells and their monthly averages: $973.95 / 60
// ≈ $16.23 and $2079.67 / 60 ≈ $34.66. A change to the yearly tables must be carried into these
// texts.
constexpr Emphasis CardPrincipalWords[] = { { " 5 years ", SameColor, false, true }, { "$973.95", colors::Green },
    { "$16.23", colors::Green } };
constexpr Emphasis LoanPrincipalWords[] = { { "5 years", SameColor, false, true }, { "$2079.67", colors::Green },
    { "$34.66", colors::Green } };
// " 60% " and " 40%" round the card's year-5 Pmt % cells, 59.09% and 40.91%.
constexpr Emphasis CardPercentWords[] = { { "Payment Percentage (Pmt %)", colors::Green }, { " 60% ", colors::Red },
    { " 40%", colors::Red }, { " 5 years (60 payments)", SameColor, false, true } };
// " 2%" rounds the loan's payment-60 interest share: $1.08 of $53.00 is 2.04% in LoanPayment60.
constexpr Emphasis LoanPercentWords[] = { { "always increases", SameColor, false, true },
    { "always decreases", SameColor, false, true }, { " 5 years (60 payments)", SameColor, false, true },
    { " 2%", colors::Red } };

constexpr Piece ConsiderationPieces[] = {
    { Look::Text, FirstParagraph,
        "Another consideration is the total amount paid in interest penalties, and the total amount paid "
        "toward principal. The tables show yearly totals for 5 years for the Declining Payment Method "
        "(credit cards) and for the straight amortization method (auto and home loans).",
        SameColor, ConsiderationWords },
};
constexpr Piece CardPrincipalPieces[] = {
    { Look::Text, FirstParagraph,
        "After 5 years of credit card payments, only $973.95 has gone to reduce the balance: "
        "an average of $16.23 per month.", SameColor, CardPrincipalWords },
};
constexpr Piece LoanPrincipalPieces[] = {
    { Look::Text, FirstParagraph,
        "After 5 years of loan payments, $2079.67 has gone to reduce the balance: an average of $34.66 "
        "per month.", SameColor, LoanPrincipalWords },
};
// Both percentage pages share this label place, because each payment-60 table stands in the same
// place on its own page.
constexpr Placement HeresPayment60 = at({ PageMargin, 94, 108, 18 });
constexpr Piece CardPercentPieces[] = {
    { Look::Text, FirstParagraph,
        "Look at the Payment Percentage (Pmt %) columns: almost 60% of every payment is interest and only "
        "40% reduces the balance, and it is still so after 5 years (60 payments).", SameColor,
        CardPercentWords },
    { Look::Note, HeresPayment60, "Here's Payment 60", colors::Maroon },
};
constexpr Piece LoanPercentPieces[] = {
    { Look::Text, FirstParagraph,
        "In the loan's columns the share going to principal always increases and the interest share "
        "always decreases. After 5 years (60 payments) the interest is only 2% of the payment.", SameColor,
        LoanPercentWords },
    { Look::Note, HeresPayment60, "Here's Payment 60", colors::Green },
};

// Five entries for Notebook3's page00 to page04, the chapter's pages 5 to 9. page03 and page04
// also hold the payment-60 tables that the chapter constructor builds.
constexpr PageContent YearlyExplanations[] = {
    { "page00", ConsiderationPieces },
    { "page01", CardPrincipalPieces },
    { "page02", LoanPrincipalPieces },
    { "page03", CardPercentPieces },
    { "page04", LoanPercentPieces },
};

// Wraps interestCostText for Qt, giving the "$2,487.89" form used as each bar's label.
QString dollarsText(double amount)
{
    return QString::fromStdString(interestCostText(amount));
}

} // namespace

// Needs the chapter window's notebooks to exist already. The chart step runs last because it needs
// the "Image1" piece that buildPageContent creates on the bottom-line page.
void buildChapter4Pages(ChapterWindow& window)
{
    buildPageContent(*window.notebook("Notebook1"), OuterPages);
    buildPageContent(*window.notebook("Notebook2"), MonthlyExplanations);
    buildPageContent(*window.notebook("Notebook3"), YearlyExplanations);

    // findChild returns null when no child is named "Image1", and chartSlot is used below without
    // a check, so BottomLinePieces must keep that picture name.
    auto* chartSlot = window.notebook("Notebook1")->findChild<QWidget*>(QStringLiteral("Image1"));
    // Runs the payoff engine to the end once per payment mode each time the chapter is built.
    const InterestCost cost = exampleInterestCost();
    // Each bar holds its raw amount beside its formatted text. The lambda captures bars and basis
    // by value, so painting does not depend on this function's locals.
    const std::array<CostBar, 2> bars { {
        { QStringLiteral("CREDIT CARD"), cost.creditCard, dollarsText(cost.creditCard), colors::Maroon },
        { QStringLiteral("LOAN"), cost.loan, dollarsText(cost.loan), colors::Green },
    } };
    const QString basis = QStringLiteral("Based on $2100 at 17.9% with a $53 payment");
    // The PaintedPicture is created with chartSlot as its first argument and fills chartSlot's
    // whole rect. The same basis line is passed both to the painter and to
    // describeInterestCostChart.
    new PaintedPicture(chartSlot, "InterestCostChart", chartSlot->rect(),
        [bars, basis](QPainter& painter, const QRect& rect) { paintInterestCostChart(painter, rect, basis, bars); },
        describeInterestCostChart(basis, bars));
}

} // namespace quenlow
