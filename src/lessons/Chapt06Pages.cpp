/*
 * Fills the chapter's three notebooks from constant page tables, then adds what the tables cannot
 * hold: it shrinks each graph's hover hint to one line, puts the large card table into its slot on
 * the cards page, and paints the green arrow beside the savings figure. Each Piece gives a look, a
 * place, its text and, where needed, a colour, the phrases to emphasize and an object name; the
 * object names are how buildMultipleCardsPages finds the empty slots afterwards. Each page table
 * pairs a page name with its pieces.
 */
#include "lessons/Chapt06Pages.h"

#include "art/PaintedPicture.h"
#include "art/PointerArrow.h"
#include "lessons/kit/CardTable.h"
#include "lessons/kit/ChapterWindow.h"
#include "lessons/kit/PageContent.h"
#include "toolkit/Colors.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"

#include <QFontMetrics>
#include <QLabel>

namespace quenlow {

namespace {

// Texts of the pages: the headings, figures and key phrases are the tutorial's own words,
// blanks included; keep them as they are.

// Overview: five topics, each key phrase on a coloured block with a line beside it.
constexpr TopicRows Topics { .tagX = 32, .tagWidth = 170, .lineX = 214, .firstY = 78, .pitch = 30 };

// Phrases coloured inside the aside lines; each takes its topic tag's colour, maroon for the
// minimum-payment topics and green for the constant-payment ones, and must match the line's words
// exactly.
constexpr Emphasis MinimumWords[] = { { "minimum payments", colors::Maroon } };
constexpr Emphasis ConstantWords[] = { { "constant payments", colors::Green } };

// For each topic a coloured tag and then its line, both placed by Topics row index; the closing
// text sits at row index 5, below the fifth topic.
constexpr Piece OverviewPieces[] = {
    { Look::Overview, at({ 16, 44, 546, 18 }), "In this chapter we will see:" },
    { Look::Tag, Topics.tag(0), " Multiple Credit Cards ", colors::DarkBlue },
    { Look::Aside, Topics.line(0), "the effect of outstanding balances on several cards" },
    { Look::Tag, Topics.tag(1), " Interest Cost ", colors::Maroon },
    { Look::Aside, Topics.line(1), "what it costs to make only minimum payments", SameColor, MinimumWords },
    { Look::Tag, Topics.tag(2), " Interest Savings ", colors::Green },
    { Look::Aside, Topics.line(2), "what is saved by making constant payments", SameColor, ConstantWords },
    { Look::Tag, Topics.tag(3), " Pay Off Time ", colors::Maroon },
    { Look::Aside, Topics.line(3), "the time required with minimum payments", SameColor, MinimumWords },
    { Look::Tag, Topics.tag(4), " Time Saved ", colors::Green },
    { Look::Aside, Topics.line(4), "the time saved with constant payments", SameColor, ConstantWords },
    { Look::Text, at({ 16, Topics.rowTop(5) + 12, 546, 40 }),
        "Each card is followed twice: paid the credit-card way, with the minimum payment of every "
        "statement, and paid the loan way, with the first payment kept the same every month." },
};

// The example cards.
constexpr QRect CardTableBox { (PageWidth - 298) / 2, 0, 298, 115 };
// The quote marks are part of each phrase, so they match only the quoted words in the text.
constexpr Emphasis TreadmillWords[] = { { "\"debt treadmill\"", colors::Maroon, true },
    { "\"low monthly payments\"", colors::Maroon, true } };
// The empty Picture piece named "CardTableSlot" reserves the centred CardTableBox area;
// buildMultipleCardsPages fills it with the card table.
constexpr Piece CardsPieces[] = {
    { Look::Title, at({ PageMargin, 6, TextWidth, 22 }), "The Effect Of Multiple Credit Cards" },
    { Look::Text, below(10),
        "So far we have followed one credit card. Most people carry a balance on more than one, so "
        "from here on we follow five example cards:" },
    { Look::Picture, below(10, CardTableBox.x(), CardTableBox.width(), CardTableBox.height()), "", SameColor, {},
        "CardTableSlot" },
    { Look::Text, below(12),
        "Every extra balance makes the \"debt treadmill\" run faster: more interest every month and "
        "more months of payments. The card companies count on \"low monthly payments\" to keep "
        "those balances alive as long as possible.", SameColor, TreadmillWords },
};

// The graph pages: a heading over the graph and a line under it.
constexpr QRect GraphHeading { 4, 3, 289, 22 };
// Two lines tall, though the hint is fitted to one line in buildMultipleCardsPages.
constexpr QRect GraphHint { 4, 287, 293, 38 };
// Shared by both graph pages and by the fitting loop, which measures this same text.
constexpr const char* HoverHint = "Move cursor arrow over a bar to see the actual value";
// The fitting loop stops here even if the hint still overflows.
constexpr int SmallestHintPixels = 10;
// Both graph pages name their hint "GraphHint", so one findChildren call reaches both.
constexpr Piece InterestGraphPieces[] = {
    { Look::Title, at(GraphHeading), "Interest Cost" },
    { Look::Note, at(GraphHint), HoverHint, colors::Navy, {}, "GraphHint" },
};
constexpr Piece TimeGraphPieces[] = {
    { Look::Title, at(GraphHeading), "Pay Off Time In Months" },
    { Look::Note, at(GraphHint), HoverHint, colors::Navy, {}, "GraphHint" },
};

// Beside the graphs.
constexpr int SideMargin = 8;
// 274 − 2 × 8 = 258 pixels, the side column's width within GraphTextBox.
constexpr int SideWidth = GraphTextBox.width() - 2 * SideMargin;
constexpr Placement SideFirst = below(6, SideMargin, SideWidth); // the first piece: under the top edge
constexpr Placement SideNext = below(10, SideMargin, SideWidth);
constexpr const char* BarHint =
    "To see the actual cost for each individual credit card move the cursor over one of the bars in the graph.";

constexpr Emphasis MinimumTotalWords[] = { { "$9,897.00", colors::Maroon } };
constexpr Emphasis ConstantTotalWords[] = { { "$4,864.86", colors::Green } };

constexpr Piece InterestMinimumPieces[] = {
    { Look::Text, SideFirst,
        "When only the minimum payment shown on each monthly statement is paid, the interest on five "
        "cards adds up quickly." },
    { Look::Text, SideNext, "The total interest paid on these 5 credit cards would be $9,897.00.", SameColor,
        MinimumTotalWords },
    { Look::Note, SideNext, BarHint, colors::Maroon },
};
constexpr Piece InterestConstantPieces[] = {
    { Look::Text, SideFirst,
        "Now ignore the minimum payment and keep every payment at the amount of the first one." },
    { Look::Text, SideNext, "The total interest paid on these 5 credit cards would be $4,864.86.", SameColor,
        ConstantTotalWords },
    { Look::Note, SideNext, BarHint, colors::Maroon },
};

constexpr int FigureX = 133; // where "$9,897.00" starts on the line above; the words before it end
                             // a blank earlier, their box clear of the figure's
constexpr Emphasis UnderlinedTotal[] = { { "$4,864.86", SameColor, false, true } };
// The second line is split so the figure can be underlined alone: "Constant Payments -" is 133 − 8
// − 4 = 121 wide, ending 4 pixels before FigureX, and the figure's box runs from 133 to 8 + 258 =
// 266, the column's right edge.
constexpr Piece InterestBothPieces[] = {
    { Look::Aside, at({ SideMargin, 8, SideWidth, 18 }), "Minimum Payments - $9,897.00" },
    { Look::Aside, at({ SideMargin, 30, FigureX - SideMargin - 4, 18 }), "Constant Payments -" },
    { Look::Aside, at({ FigureX, 30, SideWidth + SideMargin - FigureX, 18 }), "$4,864.86", SameColor, UnderlinedTotal },
    { Look::Picture, at({ SideMargin, 58, 22, 14 }), "", SameColor, {}, "SavingsArrow" },
    { Look::Aside, at({ SideMargin + 28, 56, SideWidth - 28, 18 }), "SAVINGS - $5,032.14", colors::Green },
    { Look::Text, below(14, SideMargin, SideWidth),
        "You would save over $5,000 in interest just by keeping the payments constant." },
};

constexpr Piece TimeMinimumPieces[] = {
    { Look::Text, SideFirst, "Paying only the minimum payments, every one of the cards takes years to pay off." },
    { Look::Text, SideNext, "The longest is Card 1 (277 Months) and the shortest is Card 5 (103 Months)." },
    { Look::Note, SideNext, BarHint, colors::Maroon },
};
constexpr Piece TimeConstantPieces[] = {
    { Look::Text, SideFirst, "With constant payments every card is paid off in far fewer months." },
    { Look::Text, SideNext, "The longest is Card 4 (101 Months) and the shortest is Card 2 (61 Months)." },
    { Look::Note, SideNext, BarHint, colors::Maroon },
};
constexpr Emphasis SoonerWords[] = { { "a lot sooner", colors::Green, true } };
constexpr Emphasis NextChapterWords[] = { { "just $5 extra", colors::Maroon, true } };
constexpr Piece TimeBothPieces[] = {
    { Look::Text, SideFirst,
        "Side by side, the graph shows it plainly: keep the payments constant and you are debt free "
        "a lot sooner, on every one of the cards.", SameColor, SoonerWords },
    { Look::Text, SideNext,
        "In the next chapter we will see what happens when just $5 extra is added to the monthly payments.",
        SameColor, NextChapterWords },
};

// Page names must match Notebook1's pages exactly, case included: "Page01" beside "page00" and
// "page02".
constexpr PageContent OuterPages[] = {
    { "Overview", OverviewPieces },
    { "page00", CardsPieces },
    { "Page01", InterestGraphPieces },
    { "page02", TimeGraphPieces },
};
// The three pages of Notebook2, beside the interest graph: minimum, constant, then both.
constexpr PageContent InterestTexts[] = {
    { "page00", InterestMinimumPieces },
    { "page01", InterestConstantPieces },
    { "page02", InterestBothPieces },
};
constexpr PageContent TimeTexts[] = {
    { "page00", TimeMinimumPieces },
    { "page01", TimeConstantPieces },
    { "page02", TimeBothPieces },
};

} // namespace

void buildMultipleCardsPages(const ChapterWindow& window)
{
    // Kept as a reference because Notebook1 is searched again for the hints and the card table
    // slot.
    PageBook& notebook1 = *window.notebook("Notebook1");
    buildPageContent(notebook1, OuterPages);
    buildPageContent(*window.notebook("Notebook2"), InterestTexts);
    buildPageContent(*window.notebook("Notebook3"), TimeTexts);

    // The hint under each graph reads as one line: wrapped, its last words would sit on the
    // page's bottom edge. It takes the largest size at which it fits the graph's width.
    const QString hint = QString::fromLatin1(HoverHint);
    // Each hint loses one pixel of size at a time until its width fits the label's contents or
    // SmallestHintPixels is reached; the loop only runs for a font sized in pixels, since
    // QFont::pixelSize() is -1 for one sized in points.
    for (QLabel* label : notebook1.findChildren<QLabel*>(QStringLiteral("GraphHint"))) {
        QFont font = label->font();
        while (font.pixelSize() > SmallestHintPixels
            && QFontMetrics(font).horizontalAdvance(hint) > label->contentsRect().width())
            font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }

    // Found by the object name its Picture piece gave it in CardsPieces; the white panel fills the
    // slot and the large card table is built inside it.
    auto* tableSlot = notebook1.findChild<QWidget*>(QStringLiteral("CardTableSlot"));
    auto* table = new Panel(tableSlot, PanelStyle { .color = Qt::white, .bevelOuter = Bevel::None });
    table->setObjectName(QStringLiteral("CardTable"));
    table->setGeometry(tableSlot->rect());
    new CardTable(table, { .look = CardTableLook::Large, .figures = { .shortBalancePad = "   " } });

    // The slot is the 22 × 14 Picture piece of Notebook2's third page, beside the "SAVINGS" line;
    // the arrow is painted green like that line.
    auto* arrowSlot = window.notebook("Notebook2")->findChild<QWidget*>(QStringLiteral("SavingsArrow"));
    new PaintedPicture(arrowSlot, nullptr, arrowSlot->rect(),
        [](QPainter& painter, const QRect& rect) { paintPointerArrow(painter, rect, colors::color(colors::Green)); },
        describePointerArrow(QStringLiteral("the savings")));
}

} // namespace quenlow
