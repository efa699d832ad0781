#include "lessons/Chapt03Pages.h"

#include "lessons/kit/PageContent.h"
#include "toolkit/Colors.h"
#include "toolkit/PageBook.h"
#include "toolkit/PlainControls.h"

#include <QLabel>

namespace quenlow {

namespace {


// Texts of the pages. Headings, quoted phrases and the step instructions are the words the
// tutorial has always used, blanks included; keep them as they are.

// ---- Page 1: the overview ----------------------------------------------------------------

constexpr int ItemX = 40;
constexpr int LeadWidth = 164;  // "The effect of making", before its tag
constexpr int TagX = ItemX + LeadWidth;
constexpr int TagWidth = 214;
constexpr int ItemHeight = 18;

constexpr Placement itemAt(int y, int width = TextWidth - ItemX) { return at({ ItemX, y, width, ItemHeight }); }
constexpr Placement tagAt(int y) { return at({ TagX, y, TagWidth, ItemHeight }); }

constexpr Emphasis ExampleWords[] = { { "$2100", colors::DarkBlue }, { "17.9%", colors::DarkBlue },
    { "$53.00", colors::DarkBlue } };

constexpr Piece OverviewPieces[] = {
    { Look::Overview, at({ 16, 46, TextWidth - 8, 18 }), "In this chapter we will look at:" },
    { Look::Aside, itemAt(78), "A year's worth of credit card payments." },
    { Look::Aside, itemAt(108, LeadWidth), "The effect of making" },
    { Look::Tag, tagAt(108), " Minimum Monthly Payments ", colors::Maroon },
    { Look::Aside, itemAt(138, LeadWidth), "The effect of making" },
    { Look::Tag, tagAt(138), " Constant Monthly Payments ", colors::DarkBlue },
    { Look::Aside, itemAt(168), "The difference between the two." },
    { Look::Note, at({ 16, 214, TextWidth - 8, 40 }),
        "Both ways pay off the same debt: our example card with a balance of $2100 at 17.9% APR "
        "and a first payment of $53.00.", SameColor, ExampleWords },
};

constexpr PageContent OverviewPages[] = { { "Summary", OverviewPieces } };

// ---- Pages 2 to 11: the explanation texts under the grid ---------------------------------

constexpr Emphasis MinimumWords[] = { { "minimum monthly payment", SameColor, false, true } };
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

constexpr Placement FirstParagraph = below(2, PageMargin, TextWidth);
constexpr Placement Paragraph = below(6, PageMargin, TextWidth);

constexpr const char* CompareNext = "Next, we will compare these two columns.";

constexpr Piece CardStepsPieces[] = {
    { Look::Text, FirstParagraph,
        "Here is the first year of payments on our $2100 example card when only the "
        "minimum monthly payment is made.", SameColor, MinimumWords },
};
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
constexpr Piece LoanIntroPieces[] = {
    { Look::Text, FirstParagraph,
        "Auto and home loans work differently: the payment is calculated once, and that amount "
        "must be paid each month. This is called a constant payment.", SameColor, LoanWords },
};
constexpr Piece LoanStepsPieces[] = {
    { Look::Text, FirstParagraph,
        "Here is the first year of the same $2100 debt paid like a loan, with a "
        "constant monthly payment of $53.00.", SameColor, ConstantWords },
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
constexpr Piece RememberPieces[] = {
    { Look::Tag, at({ PageMargin, 4, RememberWidth, 18 }), "REMEMBER:", colors::Red },
    { Look::Text, at({ PageMargin + RememberWidth + 8, 2, TextWidth - RememberWidth - 8, 84 }),
        "Credit cards use a minimum payment that drops by a dollar every other month or so, "
        "because it is recalculated from the unpaid balance. Loans and mortgages use a "
        "constant payment that is calculated one time.", SameColor, RememberWords },
};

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

// Lines made of several labels side by side: the button names stand out like the buttons.
enum class RunLook {
    Plain,
    StepButton, // "Next Pmt", "Show All": black on the grey of a push button
    PageButton, // "Next Page": white on black, as the frame's button
};

struct Run {
    const char* text;
    RunLook look = RunLook::Plain;
    const char* name = nullptr; // the labels of a step instruction, which code hides and shows
};

struct RunLine {
    const char* page;
    int y;
    std::span<const Run> runs;
    StepInstruction StepInstructions::*instruction = nullptr; // which one its named labels belong to
    int firstStep = 0;                                        // their place in it
};

constexpr int RunHeight = 16;
constexpr int StepLine1 = 38;
constexpr int StepLine2 = StepLine1 + RunHeight;
constexpr int ContinueLine = StepLine2 + RunHeight + 2;
constexpr int ClickNextLine = 40;

constexpr Run CardStepsLine1[] = {
    { "The 1st payment is already filled in for you.  Click the", RunLook::Plain, "vLabel01" },
    { " Next Pmt ", RunLook::StepButton, "VLabel02" },
    { "button to add", RunLook::Plain, "VLabel03" },
};
constexpr Run CardStepsLine2[] = {
    { "the payments one at a time, or click the", RunLook::Plain, "VLabel04" },
    { " Show All ", RunLook::StepButton, "VLabel05" },
    { "button to add them all at once.", RunLook::Plain, "VLabel06" },
};
constexpr Run LoanStepsLine1[] = {
    { "The 1st payment is already filled in for you.  Click on", RunLook::Plain, "VLabel11" },
    { " Next Pmt ", RunLook::StepButton, "VLabel12" },
    { "to add the payments one", RunLook::Plain, "VLabel13" },
};
constexpr Run LoanStepsLine2[] = {
    { "at a time, or click the", RunLook::Plain, "VLabel14" },
    { " Show All ", RunLook::StepButton, "VLabel15" },
    { "button to add them all at once.", RunLook::Plain, "VLabel16" },
};
constexpr Run ReadyToContinue[] = {
    { "When you are ready to continue, click the" },
    { " Next Page ", RunLook::PageButton },
    { "button." },
};
constexpr Run SeeConstantEffect[] = {
    { "Click" },
    { " Next Page ", RunLook::PageButton },
    { "to see the effect of making a constant payment." },
};
constexpr Run LoanContinue[] = {
    { " Next Page ", RunLook::PageButton },
    { "to continue." },
};

constexpr RunLine RunLines[] = {
    { "page00", StepLine1, CardStepsLine1, &StepInstructions::card, 0 },
    { "page00", StepLine2, CardStepsLine2, &StepInstructions::card, 3 },
    { "page00", ContinueLine, ReadyToContinue },
    { "page04", ClickNextLine, SeeConstantEffect },
    { "page05", StepLine1, LoanStepsLine1, &StepInstructions::loan, 0 },
    { "page05", StepLine2, LoanStepsLine2, &StepInstructions::loan, 3 },
    { "page05", ContinueLine, LoanContinue },
};

// One line of labels from the left margin on, each as wide as its text.
void addRunLine(QWidget* page, const RunLine& line, StepInstructions& steps)
{
    int x = PageMargin;
    int step = line.firstStep;
    for (const Run& run : line.runs) {
        auto* label = new QLabel(QString::fromLatin1(run.text), page);
        label->setTextFormat(Qt::PlainText); // keeps the blanks around the button names
        label->setFont(page->font());
        switch (run.look) {
        case RunLook::Plain:
            setTextColor(label, Qt::black);
            break;
        case RunLook::StepButton:
            setColors(label, Qt::black, colors::color(colors::Silver));
            break;
        case RunLook::PageButton:
            setColors(label, Qt::white, Qt::black);
            break;
        }
        label->adjustSize();
        label->setGeometry(x, line.y, label->width(), RunHeight);
        x += label->width();
        if (run.name)
            label->setObjectName(QString::fromLatin1(run.name));
        if (line.instruction)
            (steps.*line.instruction)[std::size_t(step++)] = label;
    }
}

} // namespace

void buildOverviewPage(PageBook& notebook1)
{
    buildPageContent(notebook1, OverviewPages);
}

StepInstructions buildExplanationPages(PageBook& notebook2)
{
    buildPageContent(notebook2, ExplanationPages);
    StepInstructions steps {};
    for (const RunLine& line : RunLines) {
        const int index = notebook2.indexOf(QString::fromLatin1(line.page));
        Q_ASSERT(index >= 0);
        addRunLine(notebook2.page(index), line, steps);
    }
    return steps;
}

} // namespace quenlow
