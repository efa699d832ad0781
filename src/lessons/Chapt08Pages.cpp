/*
 * Fills the chapter's two text notebooks from constant page tables, then puts two tables into
 * slots that those pages create. Each PageContent pairs a page name with its pieces.
 * buildSnowballPages gives OuterPages to Notebook1 and StageTexts to Notebook3, and only
 * afterwards looks up the slot widgets by name, so the picture pieces must already be built. The
 * emphasis arrays colour phrases taken word for word from the texts they belong to.
 */
#include "lessons/Chapt08Pages.h"

#include "lessons/kit/CardTable.h"
#include "lessons/kit/ChapterWindow.h"
#include "lessons/kit/PageContent.h"
#include "toolkit/CellGrid.h"
#include "toolkit/Colors.h"
#include "toolkit/PageBook.h"

#include <QWidget>

namespace quenlow {

namespace {

// The shared heading box of the titled pages. Its left edge and width are PageMargin and
// TextWidth, the same values the band on the pledge-money page uses.
constexpr QRect TitleBox { PageMargin, 6, TextWidth, 22 };

// Texts of the pages: headings, figures and key phrases are the tutorial's own words, blanks
// included; keep them as they are.

// Overview: four topics, each a tag with a line beside it.
constexpr TopicRows Topics { .tagX = 32, .tagWidth = 150, .lineX = 194, .firstY = 84, .pitch = 34 };

// A lead line, then four topic rows, each a coloured tag with its line from Topics. The fourth
// line uses Look::Text instead of Look::Aside, and its Topics.line call gets a second argument of
// 2.
constexpr Piece OverviewPieces[] = {
    { Look::Overview, at({ 16, 46, 546, 18 }), "In this chapter we will look at how to maximize the use of your money." },
    { Look::Tag, Topics.tag(0), " Introduce ", colors::DarkBlue },
    { Look::Aside, Topics.line(0), "We will introduce Payment Snowballing" },
    { Look::Tag, Topics.tag(1), " Explain ", colors::DarkBlue },
    { Look::Aside, Topics.line(1), "We will explain how Payment Snowballing works" },
    { Look::Tag, Topics.tag(2), " Introduce ", colors::Maroon },
    { Look::Aside, Topics.line(2), "We will introduce Pledge Money" },
    { Look::Tag, Topics.tag(3), " Combine ", colors::Green },
    { Look::Text, Topics.line(3, 2),
        "We will show you how effective the combination of Pledge Money and Payment Snowballing really is" },
};

// Each phrase is copied verbatim from the paragraph it marks; for example, "(Pledge Money)" ends
// the third paragraph.
constexpr Emphasis TechniqueWords[] = { { "(Payment Snowballing)", colors::DarkBlue, true },
    { "(Pledge Money)", colors::Maroon, true } };
constexpr Emphasis ExtraWords[] = { { "$5", colors::Green, true }, { "$10", colors::Green, true },
    { "$20", colors::Green, true } };
constexpr Emphasis FirstWords[] = { { "Payment Snowballing", colors::DarkBlue, true } };
constexpr Piece MaximizingPieces[] = {
    { Look::Title, at(TitleBox), "Maximizing the Use of Your Money" },
    { Look::Text, below(14),
        "In the last chapter we added an extra $5, $10 and $20 to each monthly payment and watched the "
        "interest and the months fall.", SameColor, ExtraWords },
    { Look::Text, below(10),
        "While this does save money, it is not the most effective way to maximize the use of your money." },
    { Look::Text, below(10),
        "Two techniques make every dollar work harder: paying the cards off one after another in a fixed "
        "order, each freed payment going on to the next card (Payment Snowballing), and pooling your extra "
        "money into one amount you pledge every month (Pledge Money).", SameColor, TechniqueWords },
    { Look::Text, below(10), "We will look at Payment Snowballing first.", SameColor, FirstWords },
};

// Lower-case, as in "money you pledge"; the paragraph's opening word "Pledge" is capitalised.
constexpr Emphasis PledgeWords[] = { { "pledge", colors::Maroon, true } };
// The picture piece reserves a box named PledgeTableSlot. Its 340 by 74 matches the CellGrid built
// into it later: the columns end at 170 + 170 = 340, and the last of three rows ends at 54 + 19 =
// 73.
constexpr Piece PledgePieces[] = {
    { Look::Title, at(TitleBox), "What is Pledge Money" },
    { Look::Text, below(14),
        "Pledge money is extra money you pledge to pay toward your credit cards every month. Instead of "
        "adding a little extra to each of your five payments, you pool it into one amount:", SameColor,
        PledgeWords },
    { Look::Picture, below(12, 119, 340, 74), "", SameColor, {}, "PledgeTableSlot" },
    { Look::Text, below(12),
        "The money is the same; what changes is where it goes. All of it goes to the card being paid off." },
};

// The band spans the same margin and width as TitleBox, so it lines up with the title and the body
// text.
constexpr Piece DeterminingPieces[] = {
    { Look::Title, at(TitleBox), "Determining Your Pledge Money" },
    { Look::Text, below(12),
        "Look through a month of your spending: meals out, subscriptions you no longer use, small "
        "purchases that add up. Even $25 a month set aside makes a large difference once it is "
        "pledged every month without fail." },
    { Look::Band, below(14, PageMargin, TextWidth, 22), "What If I Don't Have Any Pledge Money" },
    { Look::Text, below(10),
        "Then payment snowballing on its own still helps: keep paying each card the same amount every "
        "month, and when one is paid off add its payment to the next card's." },
};

constexpr Emphasis SortWords[] = { { "Highest Annual Percentage Rate", colors::Maroon, true } };
// CardTableSlot is the box that buildSnowballPages later fills with the Large card table of the
// five cards.
constexpr Piece CombiningPieces[] = {
    { Look::Title, at(TitleBox), "Combining Payment Snowballing & Pledge Money" },
    { Look::Text, below(12),
        "Now let's combine the two, with as little as $25 of pledge money, on the five example cards:" },
    { Look::Picture, below(10, 140, 298, 115), "", SameColor, {}, "CardTableSlot" },
    { Look::Text, below(12), "First they get sorted by Highest Annual Percentage Rate", SameColor, SortWords },
};

// Beside the pies.
constexpr int SideMargin = 6;
// The side column is 395 pixels less a 6-pixel margin on each side: 383.
constexpr int SideWidth = 395 - 2 * SideMargin;
constexpr Placement SideFirst = below(4, SideMargin, SideWidth);
constexpr Placement SideNext = below(6, SideMargin, SideWidth);
constexpr Placement TagAt = at({ SideMargin, 4, 40, 18 });

constexpr Emphasis StageOneWords[] = { { "Stage 1", colors::Maroon, true } };
constexpr Piece IntroPieces[] = {
    { Look::Text, SideFirst,
        "In this chapter we look at the effect of payment snowballing on the same five example cards." },
    { Look::Text, SideNext, "The concept of payment snowballing can best be explained using a series of pie charts." },
    { Look::Text, SideNext,
        "This explanation is interactive. To begin, move the mouse pointer over the graph labled Stage 1 and "
        "work your way over to Stage 5.", SameColor, StageOneWords },
};
// Tags run from x 6 to 45. The text beside them starts at x 52 with width SideWidth - 46 = 337, so
// it ends at 389, the same right edge as the full-width pieces (6 + 383).
constexpr Piece StageOnePieces[] = {
    { Look::Tag, at({ SideMargin, 4, 40, 18 }), " 1st ", colors::Maroon },
    { Look::Aside, at({ 52, 4, SideWidth - 46, 18 }), "Assign a payoff priority to each credit card." },
    { Look::Tag, at({ SideMargin, 28, 40, 18 }), " 2nd ", colors::Maroon },
    { Look::Text, at({ 52, 28, SideWidth - 46, 36 }),
        "Make a commitment to pay each creditor the same amount each and every month. This is critical." },
    { Look::Text, below(8, SideMargin, SideWidth),
        "The pie is the total paid to your creditors every month; each section is a separate payment." },
};
constexpr Emphasis SnowballWords[] = { { "This is where the payment snowball begins.", colors::Maroon, true } };
constexpr Piece StageTwoPieces[] = {
    { Look::Band, at({ SideMargin, 4, SideWidth, 20 }), " Look what happens when the 1st credit card gets paid off. " },
    { Look::Text, SideNext,
        "The payment you were making on card #1 is added to the payment of card #2. This is where the "
        "payment snowball begins.", SameColor, SnowballWords },
    { Look::Text, SideNext, "Cards #3, #4 and #5 keep getting the payment set in stage 1." },
};
constexpr Piece StageThreePieces[] = {
    { Look::Band, at({ SideMargin, 4, SideWidth, 20 }), " Look what happens when 2 credit cards are paid off. " },
    { Look::Text, SideNext, "The payments of cards #1 and #2 now go to card #3." },
    { Look::Text, SideNext, "Cards #4 and #5 go on receiving the payments they had." },
};
constexpr Emphasis PowerWords[] = { { "tremendous power", colors::Maroon, true } };
constexpr Piece StageFourPieces[] = {
    { Look::Band, at({ SideMargin, 4, SideWidth, 20 }), " Look what happens when 3 credit cards are paid off. " },
    { Look::Text, SideNext, "All the freed payments now go to card #4." },
    { Look::Text, SideNext, "The payment snowball has tremendous power at this point.", SameColor, PowerWords },
};
constexpr Emphasis PledgeNextWords[] = { { "Pledge Money", colors::Maroon, true } };
constexpr Piece StageFivePieces[] = {
    { Look::Text, SideFirst, "This is the final stage.  All money is gowing to pay off the last credit card." },
    { Look::Text, SideNext, "This demonstrates how effective payment snowballing truely is." },
    { Look::Text, SideNext, "Next, we'll take a look at what Pledge Money is.", SameColor, PledgeNextWords },
};

// The Notebook1 page names, in page order, each with its pieces.
constexpr PageContent OuterPages[] = {
    { "Overview", OverviewPieces },
    { "MaximizingYourMoney", MaximizingPieces },
    { "WhatIsPledgeMoney", PledgePieces },
    { "DeterminingPledgeMoney", DeterminingPieces },
    { "CombiningTheTwo", CombiningPieces },
};
// page00 to page05 in order: index 0 is the introduction and index n the text for pie stage n. The
// pie code sets its notebook to index 0 on a reset and to n for stage n.
constexpr PageContent StageTexts[] = {
    { "page00", IntroPieces },
    { "page01", StageOnePieces },
    { "page02", StageTwoPieces },
    { "page03", StageThreePieces },
    { "page04", StageFourPieces },
    { "page05", StageFivePieces },
};

// Instead of adding to each payment, the same money as one pledge.
constexpr GridColumn PledgeColumns[] = {
    { .x = 0, .width = 171, .prefix = "Adding", .header = "Instead of adding..." },
    { .x = 170, .width = 170, .prefix = "Pledge", .header = "You would have..." },
};
// The second column starts at 170, one pixel inside the first column's width of 171. Rows are 18
// apart but 19 tall, so they also overlap by one pixel, with rows at 18, 36 and 54 under an
// 18-pixel header.
constexpr CellGridLayout PledgeTable { .columns = PledgeColumns, .headerY = 0, .firstRowY = 18, .rowPitch = 18,
    .rowCount = 3, .cellHeight = 19, .fontPixelSize = 12 };
// Each row pairs a per-payment extra with the pledge that pools it over the five cards: $5 × 5 =
// $25, $10 × 5 = $50 and $20 × 5 = $100. These are the three pledge amounts of the snowball
// charts.
constexpr const char* PledgeRows[3][2] = {
    { "$5 to each payment", "$25 in Pledge Money" },
    { "$10 to each payment", "$50 in Pledge Money" },
    { "$20 to each payment", "$100 in Pledge Money" },
};

} // namespace

void buildSnowballPages(const ChapterWindow& window)
{
    // Both notebooks are looked up by name and dereferenced, so the window must already hold
    // Notebook1 and Notebook3.
    PageBook& notebook1 = *window.notebook("Notebook1");
    buildPageContent(notebook1, OuterPages);
    buildPageContent(*window.notebook("Notebook3"), StageTexts);

    // findChild searches all of notebook1's descendants, so it finds the slot that
    // buildPageContent made from PledgePieces. The grid then receives 3 rows of 2 texts, matching
    // rowCount and the two columns. The card table is placed the same way, in CardTableSlot, in
    // card order because it has no .order.
    auto* pledgeSlot = notebook1.findChild<QWidget*>(QStringLiteral("PledgeTableSlot"));
    (new CellGrid(pledgeSlot, PledgeTable))->setTexts(PledgeRows);
    // The five example cards in card order, the APR without its percent sign.
    new CardTable(notebook1.findChild<QWidget*>(QStringLiteral("CardTableSlot")),
        { .look = CardTableLook::Large, .figures = { .aprPercent = false, .shortBalancePad = "   " }, .namePrefix = "Card" });
}

} // namespace quenlow
