/*
 * Builds the pages that go with Chapter 3's payment grid: the overview in the outer notebook and
 * ten explanation texts in Notebook2, all from constant piece tables passed to buildPageContent.
 * Two of the texts carry a step instruction made of named spans. After building,
 * buildExplanationPages finds those two paragraphs again by object name and returns them, so the
 * chapter can hide each one once its table is full. The order of the explanation table gives the
 * Notebook2 indexes that the chapter's page steps and column colours go by.
 */
#include "lessons/Chapt03Pages.h"

#include "lessons/kit/PageContent.h"
#include "toolkit/Colors.h"
#include "toolkit/PageBook.h"

#include <QWidget>

namespace quenlow {

namespace {


// Texts of the pages. Headings, quoted phrases and the step instructions are the words the
// tutorial has always used, blanks included; keep them as they are.

// ---- Page 1: the overview ----------------------------------------------------------------

constexpr int ItemX = 40;
// Worked out: the tag starts at 40 + 164 = 204. The lead words' box is 164 - 6 = 158 wide and ends
// at 198, 6 pixels short of the tag. The tag ends at 204 + 214 = 418.
constexpr int LeadWidth = 164;  // "The effect of making", before its tag
constexpr int TagX = ItemX + LeadWidth;
constexpr int LeadGap = 6;      // keeps the lead words' box off the tag
constexpr int TagWidth = 214;
constexpr int ItemHeight = 18;

// With the default width, an item runs from x 40 to x TextWidth.
constexpr Placement itemAt(int y, int width = TextWidth - ItemX) { return at({ ItemX, y, width, ItemHeight }); }
constexpr Placement tagAt(int y) { return at({ TagX, y, TagWidth, ItemHeight }); }

// The three example figures, each written exactly as it appears in the Note, coloured wherever
// they occur in it.
constexpr Emphasis ExampleWords[] = { { "$2100", colors::DarkBlue }, { "17.9%", colors::DarkBlue },
    { "$53.00", colors::DarkBlue } };

// Items step 30 pixels down (78, 108, 138, 168). The two "effect of making" rows pair a lead-words
// aside with a coloured tag on the same line: maroon for minimum payments, dark blue for constant
// ones.
constexpr Piece OverviewPieces[] = {
    { Look::Overview, at({ 16, 46, TextWidth - 8, 18 }), "In this chapter we will look at:" },
    { Look::Aside, itemAt(78), "A year's worth of credit card payments." },
    { Look::Aside, itemAt(108, LeadWidth - LeadGap), "The effect of making" },
    { Look::Tag, tagAt(108), " Minimum Monthly Payments ", colors::Maroon },
    { Look::Aside, itemAt(138, LeadWidth - LeadGap), "The effect of making" },
    { Look::Tag, tagAt(138), " Constant Monthly Payments ", colors::DarkBlue },
    { Look::Aside, itemAt(168), "The difference between the two." },
    { Look::Note, at({ 16, 214, TextWidth - 8, 40 }),
        "Both ways pay off the same debt: our example card with a balance of $2100 at 17.9% APR "
        "and a first payment of $53.00.", SameColor, ExampleWords },
};

// Only "Summary" gets content here; the grid on "page00" is built by the chapter window itself.
constexpr PageContent OverviewPages[] = { { "Summary", OverviewPieces } };

// ---- Pages 2 to 11: the explanation texts under the grid ---------------------------------

constexpr Emphasis MinimumWords[] = { { "minimum monthly payment", SameColor, false, true } };
// "$53.00" matches the amount written in the LoanStepsPieces paragraph that this list marks.
constexpr Emphasis ConstantWords[] = { { "constant monthly payment", SameColor, false, true },
    { "$53.00", colors::DarkBlue } };
constexpr Emphasis DecliningWords[] = { { "Declining Payment", colors::Green, false, true },
    { "Payment column", colors::Green } };
constexpr Emphasis PrincipalDropsWords[] = { { "Principal column", colors::Green },
    { "decreases", SameColor, false, true } };
constexpr Emphasis RatioWords[] = { { "60% interest", colors::Red }, { "40% principal", colors::Red } };
constexpr Emphasis LoanWords[] = { { "constant payment", SameColor, false, true } };
constexpr Emphasis ConstantPaymentWords[] = { { "Constant Payment", colors::Green, false, true },
    { "Payment column", colors::Green } };
constexpr Emphasis PrincipalRisesWords[] = { { "Principal column", colors::Green },
    { "increases", SameColor, false, true } };
constexpr Emphasis GrowingShareWords[] = { { "40% principal", colors::Red }, { "60% interest", colors::Red },
    { "48% principal", colors::Red }, { "52% interest", colors::Red } };
constexpr Emphasis RememberWords[] = { { "minimum payment", SameColor, false, true },
    { "constant payment", SameColor, false, true }, { "that is calculated one time.", colors::DarkBlue } };

// A page's first paragraph sits 2 below the top of its explanation page, and later ones sit 6
// below the piece before. Both span the full text width.
constexpr Placement FirstParagraph = below(2, PageMargin, TextWidth);
constexpr Placement Paragraph = below(6, PageMargin, TextWidth);

// Shared by both column-comparison pages, each time as a maroon Note.
constexpr const char* CompareNext = "Next, we will compare these two columns.";

constexpr Piece DecliningPieces[] = {
    { Look::Text, FirstParagraph,
        "Look at the Payment column: the minimum payment drops by a dollar every other month or so. "
        "This is called a Declining Payment. It is figured as a percentage of the unpaid balance, "
        "2.5% in this example.", SameColor, DecliningWords },
};
constexpr Piece PrincipalDropsPieces[] = {
    { Look::Text, FirstParagraph,
        "Now look at the Principal column. Instead of increasing from the first payment to the "
        "twelfth, the principal decreases, because the minimum payment declines.", SameColor, PrincipalDropsWords },
    { Look::Note, Paragraph, CompareNext, colors::Maroon },
};
constexpr Piece CardRatioPieces[] = {
    { Look::Text, FirstParagraph,
        "Only about 40% of every payment reduces the balance; the other 60% is interest. This ratio "
        "of 60% interest to 40% principal never changes as long as only the suggested minimum "
        "is paid.", SameColor, RatioWords },
};
constexpr Piece ConstantPieces[] = {
    { Look::Text, FirstParagraph,
        "Look at the Payment column: the payment stays the same every month. This is called a "
        "Constant Payment. Loan and mortgage payments are calculated once, when the loan is "
        "granted.", SameColor, ConstantPaymentWords },
};
constexpr Piece PrincipalRisesPieces[] = {
    { Look::Text, FirstParagraph,
        "Now look at the Principal column. The principal increases from payment #1 to payment #12, "
        "because the payment stays constant, unlike the credit card example.", SameColor, PrincipalRisesWords },
    { Look::Note, Paragraph, CompareNext, colors::Maroon },
};
constexpr Piece GrowingSharePieces[] = {
    { Look::Text, FirstParagraph,
        "Payment #1 is about 40% principal and 60% interest. Payment #12 is about 48% principal "
        "and 52% interest. With a constant payment, the part going to principal increases with "
        "every payment.", SameColor, GrowingShareWords },
};
constexpr int RememberWidth = 86;
// The tag is 86 wide at PageMargin. The paragraph starts 8 pixels after the tag and is 94 narrower
// than TextWidth, so both pieces end at PageMargin + TextWidth.
constexpr Piece RememberPieces[] = {
    { Look::Tag, at({ PageMargin, 4, RememberWidth, 18 }), "REMEMBER:", colors::Red },
    { Look::Text, at({ PageMargin + RememberWidth + 8, 2, TextWidth - RememberWidth - 8, 84 }),
        "Credit cards use a minimum payment that drops by a dollar every other month or so, "
        "because it is recalculated from the unpaid balance. Loans and mortgages use a "
        "constant payment that is calculated one time.", SameColor, RememberWords },
};

// The step instructions and the "Next Page" sentences, each one paragraph: the button names
// stand out like the buttons they name ("Next Pmt", "Show All" on a push button's grey,
// "Next Page" white on black as the frame's button). The six spans of a step instruction keep
// the names code and tests know them by; code hides the instruction once its table is full.
constexpr Span stepButton(const char* words, const char* name)
{
    // Every button span of both instructions is built here in the same way, so they look alike and
    // differ only in words and name.
    return { words, colors::Black, false, false, colors::Silver, name };
}

// The spans of one paragraph, in reading order. The blanks inside " Next Pmt " and " Show All "
// are part of their spans.
constexpr Span CardSteps[] = {
    named("The 1st payment is already filled in for you.  Click the", "vLabel01"),
    stepButton(" Next Pmt ", "VLabel02"),
    named("button to add", "VLabel03"),
    named("the payments one at a time, or click the", "VLabel04"),
    stepButton(" Show All ", "VLabel05"),
    named("button to add them all at once.", "VLabel06"),
};
constexpr Span LoanSteps[] = {
    named("The 1st payment is already filled in for you.  Click on", "VLabel11"),
    stepButton(" Next Pmt ", "VLabel12"),
    named("to add the payments one", "VLabel13"),
    named("at a time, or click the", "VLabel14"),
    stepButton(" Show All ", "VLabel15"),
    named("button to add them all at once.", "VLabel16"),
};
// NextPageButton is one shared span, so all three sentences show the frame's button the same way.
constexpr Span ReadyToContinue[] = { { "When you are ready to continue, click the" }, NextPageButton, { "button." } };
constexpr Span SeeConstantEffect[] = { { "Click" }, NextPageButton,
    { "to see the effect of making a constant payment." } };
constexpr Span LoanContinue[] = { NextPageButton, { "to continue." } };

// Step paragraphs sit 4 below the piece before them, closer than Paragraph's 6.
constexpr Placement StepParagraph = below(4, PageMargin, TextWidth);

// The instruction is named "CardSteps" so buildExplanationPages can find it. The sentence after it
// is a separate, unnamed piece and is not among the widgets returned.
constexpr Piece CardStepsPieces[] = {
    { Look::Text, FirstParagraph,
        "Here is the first year of card payments when only the minimum monthly payment is made.", SameColor,
        MinimumWords },
    sentence(StepParagraph, CardSteps, "CardSteps"),
    sentence(StepParagraph, ReadyToContinue),
};
constexpr Piece LoanIntroPieces[] = {
    { Look::Text, FirstParagraph,
        "Auto and home loans work differently: the payment is calculated once, and that amount "
        "must be paid each month. This is called a constant payment.", SameColor, LoanWords },
    sentence(Paragraph, SeeConstantEffect),
};
constexpr Piece LoanStepsPieces[] = {
    { Look::Text, FirstParagraph,
        "Here is the first year of loan payments, with a constant monthly payment of $53.00.", SameColor,
        ConstantWords },
    sentence(StepParagraph, LoanSteps, "LoanSteps"),
    sentence(StepParagraph, LoanContinue),
};

// Positions are Notebook2 indexes: 0 is the card's steps and 5 the loan's, as Chapt03.cpp's
// CardStepsExplanation and LoanStepsExplanation expect. The ten entries line up with its
// ColoursByExplanation. "Page06" keeps its capital P to match the page list there.
constexpr PageContent ExplanationPages[] = {
    { "page00", CardStepsPieces },
    { "page01", DecliningPieces },
    { "page02", PrincipalDropsPieces },
    { "page03", CardRatioPieces },
    { "page04", LoanIntroPieces },
    { "page05", LoanStepsPieces },
    { "Page06", ConstantPieces },
    { "page07", PrincipalRisesPieces },
    { "page08", GrowingSharePieces },
    { "page09", RememberPieces },
};

} // namespace

void buildOverviewPage(PageBook& notebook1)
{
    buildPageContent(notebook1, OverviewPages);
}

// Builds all ten texts first, then looks up the two step instructions among the widgets just made.
StepInstructions buildExplanationPages(PageBook& notebook2)
{
    buildPageContent(notebook2, ExplanationPages);
    // Qt's findChild searches all of notebook2's descendants by default, matching the object name
    // passed to sentence().
    const auto instruction = [&notebook2](const char* name) {
        auto* paragraph = notebook2.findChild<QWidget*>(QString::fromLatin1(name));
        // A missing instruction ends the program through qFatal. The chapter calls show and hide
        // on both pointers without checking them.
        if (!paragraph)
            qFatal("Notebook2 has no step instruction %s", name);
        return paragraph;
    };
    // Brace order fills StepInstructions' first member with the card instruction and its second
    // with the loan's.
    return { instruction("CardSteps"), instruction("LoanSteps") };
}

} // namespace quenlow
