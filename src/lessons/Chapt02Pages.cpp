#include "lessons/Chapt02Pages.h"

#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"
#include "toolkit/Widgets.h"

#include <QLabel>
#include <QRect>
#include <span>

namespace quenlow {

namespace {

// What a piece of a page looks like. Bands, titles, tags and example rows are plain text shown
// exactly as written, blanks included; running text and notes are rich text, one label per
// paragraph.
enum class Look {
    Band,  // a heading: white bold letters on a maroon band
    Title, // a page title above the bands: maroon bold letters on the white page
    Text,  // a paragraph of running text
    Note,  // a paragraph set apart from the running text in its own colour
    Tag,   // a short key phrase: white letters on a coloured block
    Aside, // one line of running text beside a tag, centred on it
};

struct Piece {
    Look look;
    QRect box; // on the page; see below() for boxes that follow the piece above
    const char* text;
    QRgb tagColor = colors::Maroon;
};

// A box that starts `gap` pixels under the piece above it and is as tall as its text needs,
// so that paragraphs keep even spacing whatever their length.
constexpr QRect below(int gap, int x = 16, int width = 546, int height = 0)
{
    return { x, -gap, width, height };
}
constexpr bool follows(const QRect& box)
{
    return box.y() < 0;
}

struct ExampleRow {
    const char* description;
    const char* value;
};

// A worked example: a bordered box of rows, the description on the left and the value in a
// second column that starts `valueColumn` pixels into the box. The box's height follows from
// its rows.
struct Example {
    QRect box;
    int valueColumn = 0;
    std::span<const ExampleRow> rows;
};

struct TermsPage {
    const char* caption;
    std::span<const Piece> pieces;
    Example example;
};

constexpr int PageWidth = 578; // Notebook1's pages
constexpr int PageMargin = 8;
constexpr int BandHeight = 24;
constexpr QRect TopBand { PageMargin, PageMargin, PageWidth - 2 * PageMargin, BandHeight };
constexpr int ExampleRowHeight = 20;
constexpr int ExamplePadding = 5;

constexpr QRgb NoteColor = colors::Green;
constexpr QRgb TermColor = colors::DarkBlue;
constexpr QRgb MethodColor = colors::Teal;

// Texts of the pages. Headings, key phrases and example rows are the words the tutorial has
// always used, blanks included; keep them as they are.

// Summary: the chapter at a glance, each key phrase as a coloured tag with a sentence beside it.
constexpr int TagX = 32;
constexpr int TagWidth = 190;
constexpr int TagHeight = 18;
constexpr int SentenceX = 236;
constexpr int SentenceWidth = PageWidth - SentenceX - PageMargin;

constexpr QRect tagAt(int y) { return { TagX, y, TagWidth, TagHeight }; }
constexpr QRect sentenceAt(int y) { return { SentenceX, y, SentenceWidth, TagHeight }; }

constexpr Piece SummaryPieces[] = {
    { Look::Band, TopBand, " Chapter Overview: " },
    { Look::Text, { 16, 40, 546, 18 }, "The terms a credit card statement is figured with:" },
    { Look::Tag, tagAt(62), " Periodic Rate ", TermColor },
    { Look::Aside, sentenceAt(62), "the interest rate charged each month" },
    { Look::Tag, tagAt(84), " Monthly Finance Charge ", TermColor },
    { Look::Aside, sentenceAt(84), "the interest owed for one month" },
    { Look::Tag, tagAt(106), " Minimum Payment Percent ", TermColor },
    { Look::Aside, sentenceAt(106), "the share of the balance you must pay" },
    { Look::Tag, tagAt(128), " Minimum Monthly Payment ", TermColor },
    { Look::Aside, sentenceAt(128), "the least you may pay in a month" },
    { Look::Text, { 16, 160, 546, 18 }, "The finance charge calculation methods:" },
    { Look::Tag, tagAt(182), " Previous Balance Method ", MethodColor },
    { Look::Aside, sentenceAt(182), "charges on the whole balance due" },
    { Look::Tag, tagAt(204), " Average Daily Balance ", MethodColor },
    { Look::Aside, sentenceAt(204), "the method most issuers use" },
    { Look::Tag, tagAt(226), " Adjusted Balance Method ", MethodColor },
    { Look::Aside, sentenceAt(226), "charges on the balance left at period end" },
    { Look::Tag, tagAt(258), "\"Introductory Offer\"", colors::Maroon },
    { Look::Aside, sentenceAt(258), "what a low starting rate turns into" },
    { Look::Tag, { TagX, 290, 93, TagHeight }, " Credit Card ", colors::Green },
    { Look::Tag, { TagX + 97, 290, TagWidth - 97, TagHeight }, " Calculator ", colors::Navy },
    { Look::Aside, sentenceAt(290), "last of all, try it on one of your own cards" },
};

// Pages of the four terms: heading band, the definition, a note, and a worked example.
constexpr int ParagraphGap = 12;
constexpr QRect Paragraph = below(ParagraphGap);

constexpr Piece PeriodicRatePieces[] = {
    { Look::Band, TopBand, "  PERIODIC RATE" },
    { Look::Text, Paragraph,
        "The <u>periodic rate</u> is the interest rate your card charges each month. It is the "
        "<span style='color:#004080'>Annual Percentage Rate (APR)</span> divided by 12, the months of a year." },
    { Look::Text, Paragraph,
        "The periodic rate is carried to at least five decimal places, so that the finance charge "
        "comes out right to the cent." },
    { Look::Note, Paragraph,
        "<u>Note:</u> a rate is written as a percentage, and the percentage must be converted before "
        "it is used in calculations." },
    { Look::Text, Paragraph, "The example card used all through the tutorial has an APR of 17.9%:" },
};
constexpr ExampleRow PeriodicRateRows[] = {
    { " Example  17.9% divided by 12", " = 1.4916666%" },
    { " Rounded", " = 1.49167%" },
    { " Converted to a decimal number", " = 0.0149167" },
};

constexpr Piece FinanceChargePieces[] = {
    { Look::Band, TopBand, "  MONTHLY FINANCE CHARGE" },
    { Look::Text, Paragraph,
        "The <u>monthly finance charge</u> is the interest you owe for one month: the outstanding "
        "balance multiplied by the periodic rate." },
    { Look::Text, Paragraph,
        "Because the balance changes every month, the finance charge changes every month with it." },
    { Look::Note, Paragraph,
        "<u>Note:</u> most card issuers figure the balance with the "
        "<span style='color:#004080'>Average Daily Balance</span>, one of the methods a few pages on." },
    { Look::Text, Paragraph,
        "For the example card, a balance of $2100 and the periodic rate worked out on the page before:" },
};
constexpr ExampleRow FinanceChargeRows[] = {
    { " Example $2100 multiplied by 0.0149167", " = $31.32507" },
    { " Rounded", " = $31.33" },
};

constexpr Piece PaymentPercentPieces[] = {
    { Look::Band, TopBand, "  MINIMUM PAYMENT PERCENTAGE" },
    { Look::Text, Paragraph,
        "The <u>minimum payment percentage</u>, set by your card issuer in the "
        "<span style='color:#800000'>Cardholders Agreement, </span>determines the "
        "\"Minimum Monthly Payment\" you must make." },
    { Look::Text, Paragraph,
        "It ranges from 1/25th to 1/60th of the balance, also expressed as 2%, 2.5% or 3%. "
        "Our example uses a typical 2.5%." },
    { Look::Note, Paragraph,
        "<u>Note:</u> like the periodic rate, the percentage must be converted before it is used in "
        "calculations." },
};
constexpr ExampleRow PaymentPercentRows[] = {
    { " Example Minimum Payment Percentage", " = 2.5%" },
    { " Converted to a whole number (divide by 100)", " = 0.025" },
};

constexpr Piece MonthlyPaymentPieces[] = {
    { Look::Band, TopBand, " MINIMUM MONTHLY PAYMENT" },
    { Look::Text, Paragraph,
        "The <u>minimum monthly payment</u> is the outstanding balance multiplied by the minimum "
        "payment percentage. In our example it is rounded to whole dollars." },
    { Look::Text, Paragraph,
        "As the balance changes from month to month, so does the minimum monthly payment. Paying only "
        "this minimum keeps a balance alive for many years, as the chapters ahead show." },
    { Look::Text, Paragraph,
        "For the example card, a balance of $2100 and the typical 2.5% minimum payment percentage:" },
};
constexpr ExampleRow MonthlyPaymentRows[] = {
    { " Example  $2100 multiplied by 0.025", " = $52.50" },
    { " Rounded", " = $53.00" },
};

constexpr QRect ExampleBox = below(10, 80, 418);

// The three methods, one band and one paragraph each under the page title.
constexpr int MethodBandWidth = 300;
constexpr QRect MethodBand = below(18, PageMargin, MethodBandWidth, 20);
constexpr QRect MethodText = below(6);
constexpr Piece MethodsPieces[] = {
    { Look::Title, { PageMargin, 6, PageWidth - 2 * PageMargin, 22 }, "Finance Charge Calculation Methods" },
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
        "This is <span style='color:#004080'>the most popular method in use today</span>. "
        "The finance charge is figured on the previous balance less the payments received, "
        "so a payment lowers the charge as soon as it arrives." },
};

constexpr Piece IntroductoryOfferPieces[] = {
    { Look::Title, { PageMargin, 6, PageWidth - 2 * PageMargin, 22 }, "Not All Credit Card Offers Are The Same..." },
    { Look::Band, below(10, PageMargin, PageWidth - 2 * PageMargin, BandHeight), " INTRODUCTORY OFFER" },
    { Look::Text, Paragraph,
        "An <u>introductory offer</u> is a low interest rate for a short time, anywhere from 90 days "
        "to one year. When it ends, the rate jumps to a higher one for the life of the card." },
    { Look::Text, Paragraph,
        "Read every offer closely: some apply the low rate only to the "
        "<span style='color:#800000'>\"balance transfer\"</span> amount, while new purchases carry "
        "the higher rate from the start." },
    { Look::Note, Paragraph,
        "<u>Note:</u> before you accept an offer, find out the rate you will pay once it ends and "
        "which amounts the low rate covers." },
};

constexpr TermsPage TermsPages[] = {
    { "Summary", SummaryPieces, {} },
    { "page00", PeriodicRatePieces, { ExampleBox, 250, PeriodicRateRows } },
    { "page01", FinanceChargePieces, { ExampleBox, 290, FinanceChargeRows } },
    { "page02", PaymentPercentPieces, { ExampleBox, 318, PaymentPercentRows } },
    { "page03", MonthlyPaymentPieces, { ExampleBox, 290, MonthlyPaymentRows } },
    { "page04", MethodsPieces, {} },
    { "page05", IntroductoryOfferPieces, {} },
};

// A one-line label that shows its text exactly, leading blanks included.
QLabel* addLine(QWidget* parent, const QString& text, const QRect& box, const QFont& font, const QColor& color,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = makeWrappedLabel(parent, nullptr, text, box, font, color, alignment);
    label->setWordWrap(false);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Bold 12-pixel lines set close together read as a block; a little air between them helps.
QString paragraphHtml(const char* text)
{
    return QStringLiteral("<div style='line-height:118%'>%1</div>").arg(QString::fromLatin1(text));
}

QLabel* addPiece(QWidget* page, const Piece& piece, const QRect& box)
{
    const QString text = QString::fromLatin1(piece.text);
    switch (piece.look) {
    case Look::Band: {
        auto* band = addLine(page, text, box, fonts::arial(box.height() >= BandHeight ? 14 : 13, true), Qt::white);
        setColors(band, Qt::white, colors::color(colors::Maroon));
        return band;
    }
    case Look::Title:
        return addLine(page, text, box, fonts::arial(17, true), colors::color(colors::Maroon), Qt::AlignCenter);
    case Look::Tag: {
        auto* tag = addLine(page, text, box, page->font(), Qt::white);
        tag->setContentsMargins(2, 0, 2, 0);
        setColors(tag, Qt::white, colors::color(piece.tagColor));
        return tag;
    }
    case Look::Aside: {
        auto* aside = makeWrappedLabel(page, nullptr, text, box, page->font(), Qt::black, Qt::AlignLeft | Qt::AlignVCenter);
        aside->setTextFormat(Qt::RichText);
        return aside;
    }
    case Look::Text:
    case Look::Note: {
        const QColor color = colors::color(piece.look == Look::Note ? NoteColor : colors::Black);
        auto* paragraph = makeWrappedLabel(page, nullptr, paragraphHtml(piece.text), box, page->font(), color);
        paragraph->setTextFormat(Qt::RichText);
        return paragraph;
    }
    }
    return nullptr;
}

// The box a piece takes: its own, or for a following piece the place under `above`.
QRect settle(const QRect& box, int above)
{
    return follows(box) ? QRect(box.x(), above - box.y(), box.width(), box.height()) : box;
}

void addExample(QWidget* page, const Example& example, int above)
{
    const int rows = static_cast<int>(example.rows.size());
    QRect box = settle(example.box, above);
    box.setHeight(rows * ExampleRowHeight + 2 * ExamplePadding + 2);
    auto* frame = place(new Panel(page, PanelStyle { .color = Qt::white, .bevelOuter = Bevel::None, .singleBorder = true }),
        "exampleBox", box);
    const QRect inside = frame->clientRect().adjusted(ExamplePadding, ExamplePadding, -ExamplePadding, -ExamplePadding);
    for (int i = 0; i < rows; ++i) {
        const ExampleRow& row = example.rows[static_cast<std::size_t>(i)];
        const int top = inside.top() + i * ExampleRowHeight;
        addLine(frame, QString::fromLatin1(row.description),
            QRect(inside.left(), top, example.valueColumn - inside.left(), ExampleRowHeight), page->font(),
            colors::color(colors::DarkBlue));
        addLine(frame, QString::fromLatin1(row.value),
            QRect(example.valueColumn, top, inside.right() + 1 - example.valueColumn, ExampleRowHeight), page->font(),
            Qt::black);
    }
}

} // namespace

void buildTermsPages(PageBook& notebook)
{
    for (const TermsPage& pageText : TermsPages) {
        QWidget* page = notebook.page(notebook.indexOf(QString::fromLatin1(pageText.caption)));
        Q_ASSERT_X(page, "buildTermsPages", pageText.caption);
        int bottom = 0; // of the piece placed last
        for (const Piece& piece : pageText.pieces) {
            QLabel* label = addPiece(page, piece, settle(piece.box, bottom));
            if (follows(piece.box) && piece.box.height() == 0)
                label->setFixedHeight(label->heightForWidth(label->width()));
            bottom = label->geometry().bottom() + 1;
        }
        if (!pageText.example.rows.empty())
            addExample(page, pageText.example, bottom);
    }
}

} // namespace quenlow
