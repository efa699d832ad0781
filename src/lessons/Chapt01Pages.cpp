#include "lessons/Chapt01Pages.h"

#include "art/AppIcon.h"
#include "art/CreditCardPicture.h"
#include "art/LoanPictures.h"
#include "art/PaintedPicture.h"
#include "art/PayoffLengthGraph.h"
#include "lessons/Chapt01Payoff.h"
#include "lessons/kit/PageContent.h"
#include "toolkit/Colors.h"
#include "toolkit/PageBook.h"

#include <QPainter>

namespace quenlow {

namespace {

constexpr QRect FullWidth(int top, int height) { return { PageMargin, top, TextWidth, height }; }

// Texts of the pages: the tutorial's own words, blanks included; keep them as they are.

// Page 1: the title page.
constexpr QRect TitleIcon { 257, 36, 64, 64 };
constexpr Piece TitlePieces[] = {
    { Look::Headline, at(FullWidth(112, 40)), "Quenlow", colors::DarkBlue },
    { Look::Title, at(FullWidth(172, 24)), "Copyright \xA9 1998 Quenlow Software", colors::Black },
    { Look::Title, at(FullWidth(200, 24)), "All rights reserved", colors::Black },
};

// Page 2: where consumer debt stood, in five paragraphs with the telling phrases set apart.
constexpr bool Bold = true;
constexpr bool Underline = true;
constexpr Emphasis DebtWords[] = {
    { "American Bankers Association", colors::DarkBlue, Bold, Underline },
    { "30 days", colors::DarkBlue, Bold, Underline },
    { "USA Today", colors::DarkBlue, Bold, Underline },
    { "Quenlow", colors::DarkBlue, Bold, Underline },
    { "all time high", colors::AlarmRed, Bold },
    { "47% of working women", colors::AlarmRed, Bold },
    { "7 out of every 10", colors::AlarmRed, Bold },
    { "get out of debt.", colors::AlarmRed, Bold, Underline },
    { "true hidden costs", colors::HiddenCostGray, Bold },
};
constexpr Placement FirstParagraph = below(14);
constexpr Placement Paragraph = below(12);
constexpr Piece DebtPieces[] = {
    { Look::Text, FirstParagraph,
        "In September of 1996 the American Bankers Association reported that credit card debt was at an "
        "all time high, and that over 3% of consumers were delinquent, at least 30 days behind in their "
        "payments.", SameColor, DebtWords },
    { Look::Text, Paragraph,
        "A survey in the spring of 1996 by USA Today found that 47% of working women state that their main "
        "goal for working is to get out of debt.", SameColor, DebtWords },
    { Look::Text, Paragraph,
        "Approximately 7 out of every 10 Americans have balances on their credit cards. This is a problem "
        "that can be avoided, if you know the rules of the game. Quenlow will teach you these rules.",
        SameColor, DebtWords },
    { Look::Text, Paragraph,
        "Credit card issuers disguise the actual costs of their cards. It took an act of congress to force "
        "them to print certain information on the monthly statements.", SameColor, DebtWords },
    { Look::Text, Paragraph,
        "This program explains the true hidden costs of credit card debt, and gives you the tools you need "
        "to get out of debt and stay out.", SameColor, DebtWords },
};

// Page 3: the example card and the question; the quiz's controls are added by the window.
constexpr QRect CardPicture { 24, 46, 214, 135 };
constexpr int QuestionX = 256;
constexpr int QuestionWidth = 306;
constexpr Piece CardPieces[] = {
    { Look::Title, at(FullWidth(8, 24)), "Let's begin by looking at a typical credit card..." },
    { Look::Text, at({ QuestionX, 46, QuestionWidth, 70 }),
        "How long do you think it would take to pay off this credit card if you only made the minimum "
        "payments shown on the monthly statement?" },
    { Look::Text, at({ QuestionX, 140, 112, 18 }), "Take a guess...", colors::DarkBlue },
};

// Page 4: the same debt repaid like a car or home loan; the answer is added by the window.
constexpr QRect CarsPicture { 40, 82, 236, 92 };
constexpr QRect HousesPicture { 302, 82, 236, 92 };
constexpr Piece LoanPieces[] = {
    { Look::Title, at(FullWidth(8, 24)), "Now..." },
    { Look::Text, at({ 16, 38, 546, 36 }),
        "If credit card issuers used the same method for repayment that banks use for automobiles and homes, "
        "how long do you think it would take to pay off?" },
    { Look::Text, at({ 40, 184, 120, 18 }), "Remember...", colors::Maroon },
    { Look::Text, at({ 40, 202, 498, 18 }), "We are using $2100.00 at 17.9% APR with a monthly payment of $53.00" },
};

// Page 5: why the two times differ, beside the graph of them.
constexpr int ColumnX = 14;
constexpr int ColumnWidth = 276;
constexpr QRect GraphPicture { 298, 44, 272, 276 };
constexpr Piece DifferencePieces[] = {
    { Look::Headline, at(FullWidth(4, 36)), "Why The Big Difference?" },
    { Look::Text, below(8, ColumnX, ColumnWidth),
        "Credit cards and loans use two totally different payment methods.  This graph illustrates the time "
        "difference between the two.  It is based on $2100 at 17.9% interest with a monthly payment of $53." },
    { Look::Text, below(12, ColumnX, ColumnWidth),
        "As you can see, it will take 183 months to completely pay off this credit card because of the sneaky "
        "tricks used by credit card issuers.", colors::DarkBlue },
    { Look::Text, below(12, ColumnX, ColumnWidth),
        "How they do it is explained in the chapters ahead, once we have defined a few terms." },
};

constexpr PageContent IntroductionPages[] = {
    { "page00", TitlePieces },
    { "page01", DebtPieces },
    { "page02", CardPieces },
    { "page03", LoanPieces },
    { "Page04", DifferencePieces },
};

QWidget* pageOf(PageBook& notebook, const char* caption)
{
    return notebook.page(notebook.indexOf(QString::fromLatin1(caption)));
}

} // namespace

void buildIntroductionPages(PageBook& notebook)
{
    buildPageContent(notebook, IntroductionPages);

    new PaintedPicture(pageOf(notebook, "page00"), "titleIcon", TitleIcon, &paintAppIcon, describeAppIcon());

    const CreditCardFace card { QStringLiteral("APR 17.9%"), QStringLiteral("Balance $2100"),
        QStringLiteral("Payment $53"), QStringLiteral("JOHN Q. CARDHOLDER"), QStringLiteral("Expires 7/99") };
    new PaintedPicture(pageOf(notebook, "page02"), "creditCardPicture", CardPicture,
        [card](QPainter& painter, const QRect& rect) { paintCreditCard(painter, rect, card); }, describeCreditCard(card));

    new PaintedPicture(pageOf(notebook, "page03"), "carsPicture", CarsPicture, &paintCarLot, describeCarLot());
    new PaintedPicture(pageOf(notebook, "page03"), "housesPicture", HousesPicture, &paintHouses, describeHouses());

    const auto bars = lengthOfPayoffBars();
    const QString basis = exampleCardBasis();
    new PaintedPicture(pageOf(notebook, "Page04"), "payoffLengthGraph", GraphPicture,
        [bars, basis](QPainter& painter, const QRect& rect) { paintPayoffLengthGraph(painter, rect, basis, bars); },
        describePayoffLengthGraph(basis, bars));
}

} // namespace quenlow
