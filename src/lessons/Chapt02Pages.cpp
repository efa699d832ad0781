/*
 * Builds Chapter 2's reading pages from constant tables. Each page is a list of pieces (look,
 * placement, text, colour and emphasised phrases), and the four term pages also carry a table of
 * example rows. buildTermsPages passes the whole TermsPages table to buildPageContent in one call,
 * so changing a page means editing its table, not code. The example figures form one chain: the
 * 17.9% APR gives the periodic rate, the $2100 balance times that rate gives the finance charge,
 * and 2.5% of the same balance gives the minimum payment.
 */
#include "lessons/Chapt02Pages.h"

#include "lessons/kit/PageContent.h"
#include "toolkit/Colors.h"

namespace quenlow {

namespace {

// Tag colour shared by the four term names in the summary, so they read as one group apart from
// the three methods.
constexpr QRgb TermColor = colors::DarkBlue;  // the four terms' tags
constexpr QRgb MethodColor = colors::Teal;    // the three methods' tags

// Texts of the pages. Headings, key phrases and example rows are the words the tutorial has
// always used, blanks included; keep them as they are.

// Phrases the paragraphs set apart: the term being defined underlined, names of other things
// in their colours.
constexpr bool Underline = true;
// Each emphasis is written exactly as the phrase appears in its paragraph, "Note:" with its colon.
// SameColor keeps the paragraph's own colour for the underlined word.
constexpr Emphasis NoteWord[] = { { "Note:", SameColor, false, Underline } };
// Two phrases from the same paragraph: the term is underlined, and the APR is named in dark blue,
// the same colour TermColor gives the term tags.
constexpr Emphasis PeriodicRateWords[] = { { "periodic rate", SameColor, false, Underline },
    { "Annual Percentage Rate (APR)", colors::DarkBlue } };
constexpr Emphasis FinanceChargeWords[] = { { "monthly finance charge", SameColor, false, Underline } };
// The note underlines its "Note:" and names, in dark blue, the method described on the methods
// page.
constexpr Emphasis AverageDailyNoteWords[] = { { "Note:", SameColor, false, Underline },
    { "Average Daily Balance", colors::DarkBlue } };
// The trailing comma and blank belong to the phrase, because the paragraph reads "Cardholders
// Agreement, determines".
constexpr Emphasis PaymentPercentWords[] = { { "minimum payment percentage", SameColor, false, Underline },
    { "Cardholders Agreement, ", colors::Maroon } };
constexpr Emphasis MonthlyPaymentWords[] = { { "minimum monthly payment", SameColor, false, Underline } };
constexpr Emphasis PopularMethodWords[] = { { "the most popular method in use today", colors::DarkBlue } };
constexpr Emphasis IntroductoryOfferWords[] = { { "introductory offer", SameColor, false, Underline } };
// The escaped quotes are part of the phrase, because the paragraph quotes those words.
constexpr Emphasis BalanceTransferWords[] = { { "\"balance transfer\"", colors::Maroon } };

// Summary: the chapter at a glance, each key phrase as a coloured tag with a sentence beside it.
constexpr int TagX = 32;
// A tag is 190 wide from x 32 and ends at 222. Sentences start at 236, which leaves 14 pixels
// between a tag and its sentence, and they run to the right margin.
constexpr int TagWidth = 190;
// Tag rows step 22 pixels (62, 84, 106, 128), so each 18-high tag has 4 pixels clear below it.
constexpr int TagHeight = 18;
constexpr int SentenceX = 236;
constexpr int SentenceWidth = PageWidth - SentenceX - PageMargin;

constexpr Placement tagAt(int y) { return at({ TagX, y, TagWidth, TagHeight }); }
constexpr Placement sentenceAt(int y) { return at({ SentenceX, y, SentenceWidth, TagHeight }); }

// The gaps between groups are wider than the usual 22-pixel step: 128 to 160 before the methods'
// line, then 226 to 258 and 258 to 290, are 32 each. The last row splits one tag slot in two: "
// Credit Card " is 93 wide from 32 and ends at 125, and " Calculator " starts 4 pixels later at
// 129, also 93 wide, ending at 222 like every other tag.
constexpr Piece SummaryPieces[] = {
    { Look::Overview, at({ 16, 40, 546, 18 }), "The terms a credit card statement is figured with:" },
    { Look::Tag, tagAt(62), " Periodic Rate ", TermColor },
    { Look::Aside, sentenceAt(62), "the interest rate charged each month" },
    { Look::Tag, tagAt(84), " Monthly Finance Charge ", TermColor },
    { Look::Aside, sentenceAt(84), "the interest owed for one month" },
    { Look::Tag, tagAt(106), " Minimum Payment Percent ", TermColor },
    { Look::Aside, sentenceAt(106), "the share of the balance you must pay" },
    { Look::Tag, tagAt(128), " Minimum Monthly Payment ", TermColor },
    { Look::Aside, sentenceAt(128), "the least you may pay in a month" },
    { Look::Text, at({ 16, 160, 546, 18 }), "The finance charge calculation methods:" },
    { Look::Tag, tagAt(182), " Previous Balance Method ", MethodColor },
    { Look::Aside, sentenceAt(182), "charges on the whole balance due" },
    { Look::Tag, tagAt(204), " Average Daily Balance ", MethodColor },
    { Look::Aside, sentenceAt(204), "the method most issuers use" },
    { Look::Tag, tagAt(226), " Adjusted Balance Method ", MethodColor },
    { Look::Aside, sentenceAt(226), "charges on the balance left at period end" },
    { Look::Tag, tagAt(258), "\"Introductory Offer\"", colors::Maroon },
    { Look::Aside, sentenceAt(258), "what a low starting rate turns into" },
    { Look::Tag, at({ TagX, 290, 93, TagHeight }), " Credit Card ", colors::Green },
    { Look::Tag, at({ TagX + 97, 290, TagWidth - 97, TagHeight }), " Calculator ", colors::Navy },
    { Look::Aside, sentenceAt(290), "last of all, try it on one of your own cards" },
};

// Pages of the four terms: heading band, the definition, a note, and a worked example.
constexpr int ParagraphGap = 12;
// One Placement shared by every paragraph and note on the term pages, each set ParagraphGap (12)
// below the piece before it.
constexpr Placement Paragraph = below(ParagraphGap);

// A term page is its heading band followed by its paragraphs in order. The example rows are
// attached to the page in TermsPages, not here.
constexpr Piece PeriodicRatePieces[] = {
    { Look::Band, at(TopBand), "  PERIODIC RATE" },
    { Look::Text, Paragraph,
        "The periodic rate is the interest rate your card charges each month. It is the "
        "Annual Percentage Rate (APR) divided by 12, the months of a year.", SameColor, PeriodicRateWords },
    { Look::Text, Paragraph,
        "The periodic rate is carried to at least five decimal places, so that the finance charge "
        "comes out right to the cent." },
    { Look::Note, Paragraph,
        "Note: a rate is written as a percentage, and the percentage must be converted before "
        "it is used in calculations.", SameColor, NoteWord },
    { Look::Text, Paragraph, "The example card used all through the tutorial has an APR of 17.9%:" },
};
// Worked through: 17.9 / 12 = 1.4916666. Rounded to the five places the second paragraph asks for,
// that is 1.49167, and divided by 100 it gives 0.0149167, the rate the finance charge page
// multiplies by.
constexpr ExampleRow PeriodicRateRows[] = {
    { " Example  17.9% divided by 12", " = 1.4916666%" },
    { " Rounded", " = 1.49167%" },
    { " Converted to a decimal number", " = 0.0149167" },
};

constexpr Piece FinanceChargePieces[] = {
    { Look::Band, at(TopBand), "  MONTHLY FINANCE CHARGE" },
    { Look::Text, Paragraph,
        "The monthly finance charge is the interest you owe for one month: the outstanding "
        "balance multiplied by the periodic rate.", SameColor, FinanceChargeWords },
    { Look::Text, Paragraph,
        "Because the balance changes every month, the finance charge changes every month with it." },
    { Look::Note, Paragraph,
        "Note: most card issuers figure the balance with the "
        "Average Daily Balance, one of the methods a few pages on.", SameColor, AverageDailyNoteWords },
    { Look::Text, Paragraph,
        "For the example card, a balance of $2100 and the periodic rate worked out on the page before:" },
};
// $2100 × 0.0149167 = 31.32507, rounded to the cent as 31.33. This uses the rounded rate from
// PeriodicRateRows, so a change to one table must be carried into the other.
constexpr ExampleRow FinanceChargeRows[] = {
    { " Example $2100 multiplied by 0.0149167", " = $31.32507" },
    { " Rounded", " = $31.33" },
};

constexpr Piece PaymentPercentPieces[] = {
    { Look::Band, at(TopBand), "  MINIMUM PAYMENT PERCENTAGE" },
    { Look::Text, Paragraph,
        "The minimum payment percentage, set by your card issuer in the "
        "Cardholders Agreement, determines the "
        "\"Minimum Monthly Payment\" you must make.", SameColor, PaymentPercentWords },
    { Look::Text, Paragraph,
        "It ranges from 1/25th to 1/60th of the balance, also expressed as 2%, 2.5% or 3%. "
        "Our example uses a typical 2.5%." },
    { Look::Note, Paragraph,
        "Note: like the periodic rate, the percentage must be converted before it is used in "
        "calculations.", SameColor, NoteWord },
};
// 2.5 / 100 = 0.025, the factor MonthlyPaymentRows multiplies the balance by.
constexpr ExampleRow PaymentPercentRows[] = {
    { " Example Minimum Payment Percentage", " = 2.5%" },
    { " Converted to a whole number (divide by 100)", " = 0.025" },
};

constexpr Piece MonthlyPaymentPieces[] = {
    { Look::Band, at(TopBand), " MINIMUM MONTHLY PAYMENT" },
    { Look::Text, Paragraph,
        "The minimum monthly payment is the outstanding balance multiplied by the minimum "
        "payment percentage. In our example it is rounded to whole dollars.", SameColor, MonthlyPaymentWords },
    { Look::Text, Paragraph,
        "As the balance changes from month to month, so does the minimum monthly payment. Paying only "
        "this minimum keeps a balance alive for many years, as the chapters ahead show." },
    { Look::Text, Paragraph,
        "For the example card, a balance of $2100 and the typical 2.5% minimum payment percentage:" },
};
// $2100 × 0.025 = 52.50, rounded to whole dollars as 53.00, as the page's first paragraph says.
constexpr ExampleRow MonthlyPaymentRows[] = {
    { " Example  $2100 multiplied by 0.025", " = $52.50" },
    { " Rounded", " = $53.00" },
};

// Shared by the four term pages that have example rows. The summary, methods and offer pages pass
// none.
constexpr Placement ExampleBox = below(10, 64, 450);

// The three methods, one band and one paragraph each under the page title.
constexpr int MethodBandWidth = 300;
// Bands after the first sit 18 below the paragraph above them. The first band is given 10 instead
// because it sits under the title.
constexpr Placement MethodBand = below(18, PageMargin, MethodBandWidth, 20);
constexpr Placement MethodText = below(6);
constexpr Piece MethodsPieces[] = {
    { Look::Title, at({ PageMargin, 6, TextWidth, 22 }), "Finance Charge Calculation Methods" },
    { Look::Band, below(10, PageMargin, MethodBandWidth, 20), " PREVIOUS BALANCE METHOD" },
    { Look::Text, MethodText,
        "The finance charge is figured on the whole balance due at the start of the billing period. "
        "Payments you make during the month are ignored until the following month." },
    { Look::Band, MethodBand, " ADJUSTED BALANCE METHOD" },
    { Look::Text, MethodText,
        "The finance charge is figured on the balance that is left at the end of the billing "
        "period, after the payments of the period have been taken off." },
    { Look::Band, MethodBand, " AVERAGE DAILY BALANCE METHOD" },
    { Look::Text, MethodText,
        "This is the most popular method in use today. "
        "The finance charge is figured on the previous balance less the payments received, "
        "so a payment lowers the charge as soon as it arrives.", SameColor, PopularMethodWords },
};

// This band spans the full text width at BandHeight, unlike the 300-wide, 20-high method bands.
constexpr Piece IntroductoryOfferPieces[] = {
    { Look::Title, at({ PageMargin, 6, TextWidth, 22 }), "Not All Credit Card Offers Are The Same..." },
    { Look::Band, below(10, PageMargin, TextWidth, BandHeight), " INTRODUCTORY OFFER" },
    { Look::Text, Paragraph,
        "An introductory offer is a low interest rate for a short time, anywhere from 90 days "
        "to one year. When it ends, the rate jumps to a higher one for the life of the card.", SameColor, IntroductoryOfferWords },
    { Look::Text, Paragraph,
        "Read every offer closely: some apply the low rate only to the "
        "\"balance transfer\" amount, while new purchases carry "
        "the higher rate from the start.", SameColor, BalanceTransferWords },
    { Look::Note, Paragraph,
        "Note: before you accept an offer, find out the rate you will pay once it ends and "
        "which amounts the low rate covers.", SameColor, NoteWord },
};

// Each name pairs a piece table with its notebook page, and the list follows the reading order.
// Only the four term pages pass an ExampleBox with their rows.
constexpr PageContent TermsPages[] = {
    { "Summary", SummaryPieces },
    { "page00", PeriodicRatePieces, { ExampleBox, PeriodicRateRows } },
    { "page01", FinanceChargePieces, { ExampleBox, FinanceChargeRows } },
    { "page02", PaymentPercentPieces, { ExampleBox, PaymentPercentRows } },
    { "page03", MonthlyPaymentPieces, { ExampleBox, MonthlyPaymentRows } },
    { "page04", MethodsPieces },
    { "page05", IntroductoryOfferPieces },
};

} // namespace

// Every widget on these pages comes from the TermsPages table; this function builds nothing of its
// own.
void buildTermsPages(PageBook& notebook)
{
    buildPageContent(notebook, TermsPages);
}

} // namespace quenlow
