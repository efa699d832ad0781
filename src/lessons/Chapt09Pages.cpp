/*
 * Fills chapter 9's three showcase pages and its nine-page description book from constant tables
 * of pieces. It then adds what the tables cannot hold: the painted logo and main screen, the price
 * labels beside the logo, and the hint under the screen. buildShowcasePages drives it in order: it
 * sets each book's font, buildPageContent lays out the pieces, and only then does
 * addScreenPictures look up the slots named VantrelLogo and VantrelScreen. showcaseScreen turns
 * the lessons' example cards into the rows and totals that the painted screen shows.
 */
#include "lessons/Chapt09Pages.h"

#include "art/PaintedPicture.h"
#include "art/VantrelLogo.h"
#include "engine/ExampleCards.h"
#include "lessons/kit/PageContent.h"
#include "engine/MoneyText.h"
#include "toolkit/MoneyDisplay.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/PageBook.h"
#include "toolkit/PlainControls.h"

#include <QLabel>

namespace quenlow {

namespace {

constexpr int PanelPageWidth = 581;  // Notebook1 spans the white panel
constexpr int PanelPageMargin = 16;
// 549 pixels: the panel's 581 less a 16-pixel margin on each side. The overview text and the
// quotes' title share it.
constexpr int PanelTextWidth = PanelPageWidth - 2 * PanelPageMargin;

// ---- Page 1: overview, logo and price ----

constexpr Emphasis OverviewWords[] = { { "Vantrel", colors::Maroon }, { "Quenlow", colors::Maroon } };
// Repeats, word for word, the first sentence of the third overview piece, which is the piece this
// emphasis is given to.
constexpr Emphasis BreakthroughWords[] = { { "Vantrel is a breakthrough in personal finance software.", colors::DarkBlue } };

// The price tags are placed from where the logo ends up. With x 50 and width 330, its top-right
// pixel has x 379.
constexpr int LogoWidth = 330;
constexpr int LogoHeight = 120;
constexpr int LogoX = 50;

// The Picture piece has no text and carries the name VantrelLogo, by which addScreenPictures and
// addPriceTags find its slot.
constexpr Piece OverviewPieces[] = {
    { Look::Text, below(6, PanelPageMargin, PanelTextWidth),
        "Quenlow has given you all the information you need to get out of debt quickly and "
        "efficiently. If you would rather have your computer do the work for you, the author "
        "recommends Vantrel. Since 1990 Vantrel has helped thousands of people get out of debt, using "
        "everything described in Quenlow.",
        colors::DarkBlue, OverviewWords },
    { Look::Picture, below(18, LogoX, LogoWidth, LogoHeight), "", SameColor, {}, "VantrelLogo" },
    { Look::Text, below(20, PanelPageMargin, PanelTextWidth),
        "Vantrel is a breakthrough in personal finance software. Now you can use the trade "
        "secrets of expert financial counselors in your own home, at a fraction of the cost.",
        SameColor, BreakthroughWords },
};

// The badge and the price stand to the right of the logo, at these offsets from its top right.
struct PriceTag {
    const char* name;
    const char* text;
    // Added to QRect::topRight, which is the logo's last pixel column. With the logo from x 50 to
    // 379, the badge's offset of 48 starts it at x 427.
    QPoint offset;
    bool italic;
    QRgb ink;
    QRgb background;  // SameColor: the page's white
};
// Pixel size of both tags' bold Arial. addPriceTags sets it on a fresh font for each tag.
constexpr int PriceTagPixels = 19;
// The badge keeps its leading and trailing blanks, so its dark blue background shows a margin
// around the yellow word. The price has SameColor and sits straight on the page's white.
constexpr PriceTag PriceTags[] = {
    { "LabelOnly", " Only! ", { 48, 30 }, true, colors::BadgeYellow, colors::DarkBlue },
    { "LabelPrice", "$25.00", { 52, 62 }, false, colors::DarkBlue, SameColor },
};

// ---- Page 2: the main screen and the description book ----

constexpr QRect ScreenHeading { ScreenshotPlace.left(), 0, ScreenshotPlace.width(), 21 };
// Starts four rows past ScreenshotPlace.bottom(), which is the screenshot's last row, so three
// blank rows separate picture and hint. It spans the screenshot's width and is 28 pixels high for
// the wrapped sentence.
constexpr QRect ScreenHint { ScreenshotPlace.left(), ScreenshotPlace.bottom() + 4, ScreenshotPlace.width(), 28 };
constexpr int ScreenHintPixels = 11;

// Only the heading and the picture slot come from this table. addScreenPictures adds the hint
// label and paints the screen into the slot named VantrelScreen.
constexpr Piece ScreenPieces[] = {
    { Look::Title, at(ScreenHeading), "Vantrel Main Screen" },
    { Look::Picture, at(ScreenshotPlace), "", SameColor, {}, "VantrelScreen" },
};

// ---- Page 3: what people say ----

constexpr int QuoteIndent = 28;
// 525 pixels: the panel width less a 28-pixel indent on each side, so each quote runs from x 28 to
// x 553.
constexpr int QuoteWidth = PanelPageWidth - 2 * QuoteIndent;
constexpr int SignatureX = 320;
// 233 pixels, from x 320 to x 553, so each signature ends at the same right edge as the quote
// above it.
constexpr int SignatureWidth = PanelPageWidth - SignatureX - QuoteIndent;
constexpr Emphasis MindBogglingWord[] = { { "mind-bogglingly", SameColor, false, true } };

constexpr Piece QuotePieces[] = {
    { Look::Title, at({ PanelPageMargin, 6, PanelTextWidth, 24 }), "What People Say About Vantrel" },
    { Look::Text, below(10, QuoteIndent, QuoteWidth),
        "\"Four credit cards, paid off in 26 months instead of the 20 years the card companies "
        "had planned for me. Vantrel showed me exactly which card to pay first.\"" },
    { Look::Note, below(2, SignatureX, SignatureWidth), "- Delia R., Marrowfield", colors::DarkBlue },
    { Look::Text, below(8, QuoteIndent, QuoteWidth),
        "\"I had tried budgets for years. Seeing the day I will be out of debt is what finally "
        "kept me going.\"" },
    { Look::Note, below(2, SignatureX, SignatureWidth), "- Howard P., Tenbury Crossing", colors::DarkBlue },
    { Look::Text, below(8, QuoteIndent, QuoteWidth),
        "\"The pledge money idea alone saved us over $3,000 in interest. Worth every penny.\"" },
    { Look::Note, below(2, SignatureX, SignatureWidth), "- Anneke S., Calloway Springs", colors::DarkBlue },
    { Look::Text, below(8, QuoteIndent, QuoteWidth),
        "\"A mind-bogglingly simple program: type in your debts, pick a strategy, and Vantrel "
        "hands you a plan that works.\"",
        SameColor, MindBogglingWord },
    { Look::Note, below(2, SignatureX, SignatureWidth), "- Rufus M., Lindenhaven", colors::DarkBlue },
};

// These names repeat the outer pages declared in Chapt09.cpp (Overview, page02 and page03).
// addScreenPictures also finds pages by the same names.
constexpr PageContent ShowcasePages[] = {
    { "Overview", OverviewPieces },
    { "page02", ScreenPieces },
    { "page03", QuotePieces },
};

// ---- Notebook2: what each part of the main screen does ----

constexpr int DescriptionMargin = 6;
// 263 is Notebook2's width as placed in Chapt09.cpp. Less a 6-pixel margin on each side, this
// gives 251, from x 6 to x 257.
constexpr int DescriptionWidth = 263 - 2 * DescriptionMargin;
constexpr int ListIndent = 18;
// 239 pixels: from the 18-pixel indent to x 257, the same right edge as paragraphs (18 + 239 = 6 +
// 251).
constexpr int ListWidth = DescriptionWidth - ListIndent + DescriptionMargin;
constexpr Placement Heading = below(DescriptionMargin, DescriptionMargin, DescriptionWidth);
constexpr Placement Paragraph = below(6, DescriptionMargin, DescriptionWidth);
constexpr Placement ListItem = below(0, ListIndent, ListWidth);
// Differs from ListItem only in its first number, 3 against 0, so a list's first item stands a
// little apart from the paragraph that introduces it.
constexpr Placement FirstListItem = below(3, ListIndent, ListWidth);

// A heading is one line in the book's own 13-pixel bold, dark blue.
constexpr Piece heading(const char* text)
{
    // Uses the Heading placement, so every description after the introduction opens at the same
    // spot as the introduction's first paragraph.
    return { Look::Aside, Heading, text, colors::DarkBlue };
}

// Page 0, the page Chapt09.cpp's Notebook1MouseMove turns back to. Its last line, in maroon,
// invites the mouse over the screen.
constexpr Piece IntroductionPieces[] = {
    { Look::Text, Heading,
        "Vantrel is an easy to use program that shows you how to get out of debt fast. Anyone "
        "can create a rapid debt repayment plan in just minutes." },
    { Look::Text, Paragraph,
        "It takes any combination of credit cards, loans and mortgages. For each debt you enter "
        "the name, the annual percentage rate, the balance and the monthly payment." },
    { Look::Note, Paragraph, "Move the mouse over the screen to see what each part does.", colors::Maroon },
};

constexpr Piece StartMonthPieces[] = {
    heading("Start Month"),
    { Look::Text, Paragraph,
        "Choose the month and the year your plan starts from the two drop-down boxes." },
    { Look::Text, Paragraph,
        "The first time you use Vantrel, or whenever you start a new plan, the current month "
        "and year are taken from your computer's date." },
};

// The words the strategy paragraph stresses in maroon. The seven list items under it are what that
// phrase counts.
constexpr Emphasis StrategyCount[] = { { "7 different payoff strategies", colors::Maroon } };
constexpr Piece StrategyPieces[] = {
    heading("Payoff Strategy"),
    { Look::Text, Paragraph, "Vantrel offers 7 different payoff strategies in a drop-down box:", SameColor,
        StrategyCount },
    { Look::Text, FirstListItem, "Annual Percentage Rate" },
    { Look::Text, ListItem, "Quick Ellimination" },
    { Look::Text, ListItem, "Custom Arrangement" },
    { Look::Text, ListItem, "Lowest Balance First" },
    { Look::Text, ListItem, "Highest Balance First" },
    { Look::Text, ListItem, "Lowest Payment First" },
    { Look::Text, ListItem, "Highest Payment First" },
};

constexpr Piece PledgePieces[] = {
    heading("Pledge Money"),
    { Look::Text, Paragraph,
        "Pledge money is the extra amount you can apply to your plan every month." },
    { Look::Text, Paragraph,
        "The more pledge money you use, the faster your debts are paid off and the more money "
        "you save." },
    { Look::Text, Paragraph, "You change it at any time with the Pledge Money button." },
};

// Both plan paragraphs are given the whole table, and each one contains only one of the two names.
constexpr Emphasis PlanNames[] = { { "Immediate", colors::Maroon }, { "Deferred", colors::Maroon } };
constexpr Piece PlanPieces[] = {
    heading("Repayment Plan"),
    { Look::Text, Paragraph, "Choose one of two plans:" },
    { Look::Text, Paragraph, "Immediate - Pledge money is used in the same month as the start month.", SameColor,
        PlanNames },
    { Look::Text, Paragraph,
        "Deferred - The use of pledge money is delayed 1 month so you can plan for it in your budget.",
        SameColor, PlanNames },
    { Look::Text, Paragraph,
        "Deferring gives you a month to find the extra money, so the plan starts on a budget "
        "you can keep." },
};

constexpr Piece CreditorPieces[] = {
    heading("Creditor Information Panel"),
    { Look::Text, Paragraph, "All your debts are listed here, up to 30 credit cards, loans or mortgages, each with its:" },
    { Look::Text, FirstListItem, "Creditor Name" },
    { Look::Text, ListItem, "Annual Percentage Rate" },
    { Look::Text, ListItem, "Current Balance" },
    { Look::Text, ListItem, "Monthly Payment" },
    { Look::Text, ListItem, "Minimum Payment" },
    { Look::Text, Paragraph, "Totals below the list:" },
    { Look::Text, FirstListItem, "Current Balance" },
    { Look::Text, ListItem, "Monthly Payment" },
    { Look::Text, ListItem, "Number of Creditors" },
};

// Shared by the three button paragraphs, each of which contains only some of these names.
constexpr Emphasis EntryButtonNames[] = { { "Sort", colors::Maroon }, { "Add", colors::Maroon },
    { "Edit", colors::Maroon }, { "Delete", colors::Maroon }, { "Move Up", colors::Maroon },
    { "Move Dn", colors::Maroon } };
constexpr Piece EntryButtonPieces[] = {
    heading("Data Entry Buttons"),
    { Look::Text, Paragraph, "Six buttons keep your list of debts in order:" },
    { Look::Text, Paragraph, "Sort arranges your entries by the payoff strategy.", SameColor, EntryButtonNames },
    { Look::Text, Paragraph, "Add, Edit and Delete a debt.", SameColor, EntryButtonNames },
    { Look::Text, Paragraph, "Move Up and Move Dn give a debt a higher or a lower priority.", SameColor,
        EntryButtonNames },
};

constexpr Piece AnalysisPieces[] = {
    heading("Debt Analysis Button"),
    { Look::Text, Paragraph,
        "A detailed analysis of any single debt, with what-if scenarios:" },
    { Look::Text, FirstListItem, "How long will this card take to pay off?" },
    { Look::Text, ListItem, "What does an extra $5, $10 or $20 a month save?" },
    { Look::Text, ListItem, "What does $100 extra on the mortgage save?" },
};

constexpr Piece ReductionPieces[] = {
    heading("Debt Reduction Button"),
    { Look::Text, Paragraph, "Your overall repayment program, over all your debts:" },
    { Look::Text, FirstListItem, "when you will be out of debt," },
    { Look::Text, ListItem, "the time and the money you save," },
    { Look::Text, ListItem, "the actual payments to make each month." },
};

// The order is the index Chapt09.cpp turns Notebook2 to: 0 is the introduction, then 1 to 8 follow
// its HoverParts in order. For example, the debt grid's description 5 opens page05,
// CreditorPieces. The names, with their lower-case p from page05 on, repeat those of Chapt09.cpp's
// DescriptionPages.
constexpr PageContent DescriptionPages[] = {
    { "Page00", IntroductionPieces },
    { "Page01", StartMonthPieces },
    { "Page02", StrategyPieces },
    { "Page03", PledgePieces },
    { "Page04", PlanPieces },
    { "page05", CreditorPieces },
    { "page06", EntryButtonPieces },
    { "page07", AnalysisPieces },
    { "page08", ReductionPieces },
};

// Sizes the label to its text after the font is set. Callers can then place it by its top left
// alone, and its background covers just the text.
QLabel* plainLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, QRgb ink)
{
    QLabel* label = makeLabel(parent, name, text, QPoint(), font, colors::color(ink));
    label->setTextFormat(Qt::PlainText);  // the badge's blanks are part of it
    label->adjustSize();
    return label;
}

// Each tag gets its own font copy, so the badge's italic does not carry over to the price. The
// labels are positioned from the logo slot's geometry, so they follow the logo if LogoX or its
// size changes.
void addPriceTags(QWidget* overview)
{
    const QWidget* logo = overview->findChild<QWidget*>(QStringLiteral("VantrelLogo"));
    for (const PriceTag& tag : PriceTags) {
        QFont font = fonts::arial(PriceTagPixels, true);
        font.setItalic(tag.italic);
        QLabel* label = plainLabel(overview, tag.name, QString::fromLatin1(tag.text), font, tag.ink);
        if (tag.background != SameColor)
            setColors(label, colors::color(tag.ink), colors::color(tag.background));
        label->move(logo->geometry().topRight() + tag.offset);
    }
}

// Finds the Overview and page02 pages by name, and the picture slots by the object names the
// Picture pieces gave them.
void addScreenPictures(PageBook& notebook1)
{
    QWidget* overview = notebook1.page(notebook1.indexOf(QStringLiteral("Overview")));
    QWidget* logoSlot = overview->findChild<QWidget*>(QStringLiteral("VantrelLogo"));
    const QString name = QStringLiteral("Vantrel");
    const QString slogan = QStringLiteral("The Rapid Debt Repayment Planner");
    // name and slogan are captured by value, so the painter still has them on every repaint after
    // this function returns. The same strings also feed the picture's description.
    new PaintedPicture(logoSlot, nullptr, logoSlot->rect(),
        [name, slogan](QPainter& painter, const QRect& rect) { paintVantrelLogo(painter, rect, name, slogan); },
        describeVantrelLogo(name, slogan));
    addPriceTags(overview);

    QWidget* screenPage = notebook1.page(notebook1.indexOf(QStringLiteral("page02")));
    QWidget* screenSlot = screenPage->findChild<QWidget*>(QStringLiteral("VantrelScreen"));
    // Built once here and copied into the painting lambda, so every repaint shows the same rows.
    const VantrelScreenContent content = showcaseScreen();
    new PaintedPicture(screenSlot, nullptr, screenSlot->rect(),
        [content](QPainter& painter, const QRect& rect) { paintVantrelScreen(painter, rect, content); },
        describeVantrelScreen(content));
    QLabel* hint = makeWrappedLabel(screenPage, "LabelMoveMouse",
        QStringLiteral("Move the mouse pointer over the screen for a detailed description"), ScreenHint,
        fonts::arial(ScreenHintPixels, true), colors::color(colors::Maroon), Qt::AlignHCenter | Qt::AlignTop);
    hint->setTextFormat(Qt::PlainText);
}

} // namespace

// One row per ExampleCards entry, in table order, plus a totals row computed in the same loop.
// Adding a card therefore changes both the grid and its totals.
VantrelScreenContent showcaseScreen()
{
    // The lessons' five example cards, each paying its minimum payment.
    VantrelScreenContent screen { .startMonth = QStringLiteral("Jan"),
        .startYear = QStringLiteral("1999"),
        .strategy = QStringLiteral("Quick Ellimination"),
        .plan = QStringLiteral("Immediate"),
        .debts = {},
        .totals = {} };
    double balance = 0;
    double payments = 0;
    for (const ExampleCard& card : ExampleCards) {
        // Name is copied with its explicit length, so it need not end in a terminator. The APR
        // keeps one decimal: 19.8 gives 19.8% and 18 gives 18.0%. Payment fills both the monthly
        // and the minimum column.
        screen.debts.append({ QString::fromUtf8(card.Name.data(), qsizetype(card.Name.size())),
            QString::number(card.Apr, 'f', 1) + QLatin1Char('%'), amountText(card.Balance), amountText(card.Payment),
            amountText(card.Payment) });
        // The sums are kept as doubles and formatted once each for the totals row, rather than
        // added up from the formatted text.
        balance += card.Balance;
        payments += card.Payment;
    }
    // The creditor count comes from the rows just added, so five cards give "5 Creditors". The
    // totals row leaves the APR column empty.
    screen.totals = { QStringLiteral("%1 Creditors").arg(screen.debts.size()), QString(), amountText(balance), amountText(payments),
        amountText(payments) };
    return screen;
}

void buildShowcasePages(PageBook& notebook1, PageBook& notebook2)
{
    // The overview reads in 13-pixel letters; the other pages keep the book's 12.
    notebook1.page(notebook1.indexOf(QStringLiteral("Overview")))->setFont(fonts::arial(13, true));
    // The overview's font is set before its pieces are built, so by Qt's font propagation they
    // take it up unless a piece sets its own.
    buildPageContent(notebook1, ShowcasePages);
    // Must follow buildPageContent, because it looks up the picture slots that the Picture pieces
    // create.
    addScreenPictures(notebook1);
    // Set on the whole book before its nine pages are filled, so every description piece can take
    // it up.
    notebook2.setFont(fonts::arial(13, true));
    buildPageContent(notebook2, DescriptionPages);
}

} // namespace quenlow
