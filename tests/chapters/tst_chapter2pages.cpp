// Chapter 2's reading pages as the user meets them, paging with Next Page: the headings with
// their blanks, every worked-example row in its box, the key phrases and their colours, the
// overview's tags, and text that fits its place without running into its neighbours.

#include "lessons/Chapters.h"
#include "support/ChapterFixture.h"
#include "support/FakePlatform.h"
#include "support/PageChecks.h"
#include "lessons/kit/ChapterWindow.h"
#include "toolkit/PageBook.h"
#include "toolkit/PictureButton.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <map>

using namespace quenlow;

namespace {

constexpr QRgb Maroon = 0x800000;
constexpr QRgb DarkBlue = 0x004080;
constexpr QRgb NoteGreen = 0x008000;

using Rows = QList<QStringList>; // each row: description, value

// Mirrors the rule QLabel itself uses to pick markup: explicit RichText, or AutoText whose text
// Qt::mightBeRichText judges to be markup. Callers use it to require plain text where leading
// blanks must survive.
bool isRich(const QLabel* label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

using test::shownText;
using test::textFits;

// findChildren searches recursively by default, so labels nested inside example boxes are included
// as well as those placed directly on the page; exampleRows and keyPhrases depend on that.
QList<QLabel*> labelsOn(const QWidget* page)
{
    return page->findChildren<QLabel*>();
}

// Returns the first visible label whose shown text equals `text` exactly, or nullptr when none
// does. Leading and trailing blanks count, so " Rounded" and "Rounded" are different labels.
QLabel* labelReading(const QWidget* page, const QString& text)
{
    for (QLabel* label : labelsOn(page))
        if (label->isVisible() && shownText(label) == text)
            return label;
    return nullptr;
}

// The colour the phrase is drawn in, or an invalid colour if its letters differ in colour.
QColor colourOfPhrase(const QLabel* label, const QString& phrase)
{
    // The palette's text colour answers for plain labels, and for any character in a rich label
    // that sets no foreground of its own.
    const QColor base = label->palette().color(QPalette::WindowText);
    if (!isRich(label))
        return base;
    QTextDocument document;
    document.setHtml(label->text());
    // A null cursor means the phrase is not in the markup; the invalid colour returned then fails
    // any QCOMPARE against a real colour.
    const QTextCursor found = document.find(phrase, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return {};
    QColor colour;
    // A cursor's charFormat describes the character just before its position, so probing from
    // start+1 to end inclusive reads exactly the phrase's characters: for a phrase at 10..15,
    // positions 11 to 15 read characters 10 to 14.
    for (int position = found.selectionStart() + 1; position <= found.selectionEnd(); ++position) {
        QTextCursor probe(&document);
        probe.setPosition(position);
        const QTextCharFormat format = probe.charFormat();
        const QColor here = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : base;
        // Two characters in different colours give an invalid colour, so a phrase only half
        // recoloured cannot pass as one colour.
        if (colour.isValid() && here != colour)
            return {};
        colour = here;
    }
    return colour;
}

QImage picture(QWidget* widget)
{
    // Converting to RGB32 makes pixel() return opaque 0xFFRRGGBB values, which compare equal to
    // qRgb(...) and to QColor built from the plain colour constants.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool hasWhiteLetters(const QImage& image)
{
    // Exact pure white is required, but one such pixel anywhere is enough; anti-aliased letter
    // edges do not matter.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                return true;
    return false;
}

// The darkest pixel of a picture: the core of its letters.
QColor darkest(const QImage& image)
{
    // Starting from white means a picture with nothing darker than white reports white, which then
    // fails the red-ink check in headings().
    QRgb best = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(best))
                best = image.pixel(x, y);
    return QColor(best);
}

// The worked example as the user reads it: the labels inside boxes on the page, row by row from
// the top, each row left to right.
Rows exampleRows(const QWidget* page)
{
    // Keying by (box top, row top) makes the map iterate boxes from the top, and within a box its
    // lines from the top; labels sharing both values form one row.
    std::map<std::pair<int, int>, std::vector<const QLabel*>> lines; // (box top, row top) -> labels
    for (const QLabel* label : labelsOn(page)) {
        const QWidget* box = label->parentWidget();
        // Labels whose parent is the page itself are running text, not example rows, and hidden
        // labels are not what the user reads.
        if (box == page || !label->isVisible())
            continue;
        // The row top is taken in page coordinates so labels in one line of a box share it
        // regardless of their own nesting.
        const QPoint at = label->mapTo(page, QPoint());
        lines[{ box->y(), at.y() }].push_back(label);
    }
    Rows rows;
    for (auto& [where, labels] : lines) {
        // Within a row, ordering by x gives left to right, so each row reads description then
        // value.
        std::sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
        QStringList row;
        for (const QLabel* label : labels)
            row << shownText(label);
        rows << row;
    }
    return rows;
}

} // namespace

class Chapter2PagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void headings_data();
    void headings();
    void workedExamples_data();
    void workedExamples();
    void keyPhrases_data();
    void keyPhrases();
    void overviewTags_data();
    void overviewTags();
    void textFitsAndNothingOverlaps_data();
    void textFitsAndNothingOverlaps();

private:
    // Held for the test object's whole life, so it spans every test function; each test still
    // opens its own fresh chapter window.
    FakePlatformGuard guard_;
};

void Chapter2PagesTest::headings_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");
    // Top to bottom; a leading "=" marks a title in maroon letters, the rest are maroon bands.
    QTest::addColumn<QStringList>("headings");
    // Page numbers count from 1 as the counter shows them; page 1's caption is "Summary" and page
    // n after it is "page0" followed by n-2, so page 2 is page00 and page 7 is page05.
    QTest::newRow("overview") << 1 << "Summary" << QStringList { " Chapter Overview: " };
    QTest::newRow("periodic rate, two blanks") << 2 << "page00" << QStringList { "  PERIODIC RATE" };
    QTest::newRow("monthly finance charge, two blanks") << 3 << "page01" << QStringList { "  MONTHLY FINANCE CHARGE" };
    QTest::newRow("minimum payment percentage, two blanks") << 4 << "page02" << QStringList { "  MINIMUM PAYMENT PERCENTAGE" };
    QTest::newRow("minimum monthly payment, one blank") << 5 << "page03" << QStringList { " MINIMUM MONTHLY PAYMENT" };
    QTest::newRow("methods: title and three methods in order")
        << 6 << "page04"
        << QStringList { "=Finance Charge Calculation Methods", " PREVIOUS BALANCE METHOD", " ADJUSTED BALANCE METHOD",
               " AVERAGE DAILY BALANCE METHOD" };
    QTest::newRow("introductory offer: title, then heading")
        << 7 << "page05" << QStringList { "=Not All Credit Card Offers Are The Same...", " INTRODUCTORY OFFER" };
}

void Chapter2PagesTest::headings()
{
    QFETCH(int, page);
    QFETCH(QString, caption);
    QFETCH(QStringList, headings);
    const test::ChapterFixture opened(2);
    QVERIFY(opened.goTo(page));
    QCOMPARE(opened.pageCaption(), caption);

    // Starting below any real top lets the first heading pass the order check at any y.
    int previousBottom = -1;
    for (QString heading : headings) {
        // The "=" marker belongs to the table, not the label, so it is stripped before searching
        // for the text.
        const bool title = heading.startsWith('=');
        if (title)
            heading.remove(0, 1);
        QLabel* label = labelReading(opened.page(), heading);
        QVERIFY2(label, qPrintable(QStringLiteral("no label reads \"%1\"").arg(heading)));
        // Markup would swallow the leading blanks.
        QVERIFY(!isRich(label));
        // geometry().bottom() is the last pixel row, so the next heading must start strictly below
        // it; touching or overlapping headings fail.
        QVERIFY2(label->y() > previousBottom, qPrintable(heading + " is out of order"));
        previousBottom = label->geometry().bottom();

        const QImage image = picture(label);
        if (title) {
            // A title sits on white; its darkest pixel must be red-dominated with green and blue
            // close, e.g. maroon 0x80,0,0 gives 128 > 0 + 60 and |0 - 0| < 30.
            QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::white));
            const QColor ink = darkest(image);
            QVERIFY2(ink.red() > ink.green() + 60 && qAbs(ink.green() - ink.blue()) < 30, qPrintable(ink.name()));
        } else {
            // A band is filled maroon from its corner and carries white letters.
            QCOMPARE(QColor(image.pixel(0, 0)), QColor(Maroon));
            QVERIFY(hasWhiteLetters(image));
        }
    }
}

void Chapter2PagesTest::workedExamples_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Rows>("rows");
    QTest::newRow("overview has none") << 1 << Rows {};
    // The figures follow each other: 17.9 / 12 = 1.4916666..., rounded to five places 1.49167,
    // divided by 100 0.0149167; page 3 then takes 2100 x 0.0149167 = 31.32507.
    QTest::newRow("periodic rate: divide, round, convert")
        << 2
        << Rows { { " Example  17.9% divided by 12", " = 1.4916666%" }, { " Rounded", " = 1.49167%" },
               { " Converted to a decimal number", " = 0.0149167" } };
    QTest::newRow("finance charge: multiply, round")
        << 3 << Rows { { " Example $2100 multiplied by 0.0149167", " = $31.32507" }, { " Rounded", " = $31.33" } };
    QTest::newRow("payment percentage: the rate and its conversion")
        << 4
        << Rows { { " Example Minimum Payment Percentage", " = 2.5%" },
               { " Converted to a whole number (divide by 100)", " = 0.025" } };
    QTest::newRow("minimum payment: multiply, round up to dollars")
        << 5 << Rows { { " Example  $2100 multiplied by 0.025", " = $52.50" }, { " Rounded", " = $53.00" } };
    QTest::newRow("methods have none") << 6 << Rows {};
    QTest::newRow("introductory offer has none") << 7 << Rows {};
}

void Chapter2PagesTest::workedExamples()
{
    QFETCH(int, page);
    QFETCH(Rows, rows);
    const test::ChapterFixture opened(2);
    QVERIFY(opened.goTo(page));
    // Checks both the order the user reads the boxes in and each row's exact wording before
    // looking at individual labels.
    QCOMPARE(exampleRows(opened.page()), rows);

    for (const QStringList& row : rows) {
        const QLabel* description = labelReading(opened.page(), row[0]);
        const QLabel* value = labelReading(opened.page(), row[1]);
        QVERIFY(description && value);
        // The palette colours checked below decide the drawn colour only for plain labels; markup
        // could override them.
        QVERIFY(!isRich(description) && !isRich(value));
        QCOMPARE(description->palette().color(QPalette::WindowText), QColor(DarkBlue));
        QCOMPARE(value->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY2(textFits(description), qPrintable(row[0]));
        QVERIFY2(textFits(value), qPrintable(row[1]));
        // The description must end before the value begins, so the two never touch on screen.
        QVERIFY2(description->geometry().right() < value->x(), qPrintable(row[0]));
    }
}

void Chapter2PagesTest::keyPhrases_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("phrase");
    // Rows with an invalid colour check only that the phrase is on the page.
    QTest::addColumn<QColor>("colour"); // invalid: any colour
    const QColor any;
    QTest::newRow("overview: the calculator at the end") << 1 << "one of your own" << any;
    QTest::newRow("periodic rate: APR") << 2 << "Annual Percentage Rate (APR)" << any;
    QTest::newRow("periodic rate: divided by 12") << 2 << "divided by 12" << QColor(Qt::black);
    QTest::newRow("periodic rate: five decimal places") << 2 << "at least five decimal places" << QColor(Qt::black);
    QTest::newRow("periodic rate: the note stands apart")
        << 2 << "the percentage must be converted before it is used in calculations" << QColor(NoteGreen);
    QTest::newRow("finance charge: balance times rate")
        << 3 << "balance multiplied by the periodic rate" << QColor(Qt::black);
    QTest::newRow("finance charge: changes every month") << 3 << "changes every month" << QColor(Qt::black);
    QTest::newRow("finance charge: note on the average daily balance") << 3 << "Average Daily Balance" << any;
    QTest::newRow("finance charge: that note stands apart") << 3 << "most card issuers" << QColor(NoteGreen);
    QTest::newRow("payment percentage: the agreement in dark red") << 4 << "Cardholders Agreement, " << QColor(Maroon);
    QTest::newRow("payment percentage: what it determines") << 4 << "\"Minimum Monthly Payment\"" << QColor(Qt::black);
    QTest::newRow("payment percentage: the range") << 4 << "1/25th to 1/60th" << QColor(Qt::black);
    QTest::newRow("payment percentage: as percentages") << 4 << "2%, 2.5% or 3%" << QColor(Qt::black);
    QTest::newRow("payment percentage: the note stands apart") << 4 << "must be converted before" << QColor(NoteGreen);
    QTest::newRow("minimum payment: balance times percentage")
        << 5 << "balance multiplied by the minimum payment percentage" << QColor(Qt::black);
    QTest::newRow("minimum payment: whole dollars") << 5 << "rounded to whole dollars" << QColor(Qt::black);
    QTest::newRow("minimum payment: month to month") << 5 << "from month to month" << QColor(Qt::black);
    QTest::newRow("previous balance: payments wait") << 6 << "until the following month" << any;
    QTest::newRow("adjusted balance: end of the period") << 6 << "left at the end of the billing" << any;
    QTest::newRow("average daily balance: most popular")
        << 6 << "the most popular method in use today" << QColor(DarkBlue);
    QTest::newRow("average daily balance: less payments") << 6 << "previous balance less the payments received" << any;
    QTest::newRow("introductory offer: how long") << 7 << "90 days to one year" << any;
    QTest::newRow("introductory offer: then the rate jumps") << 7 << "for the life of the card" << any;
    QTest::newRow("introductory offer: balance transfers") << 7 << "\"balance transfer\"" << QColor(Maroon);
    QTest::newRow("introductory offer: new purchases") << 7 << "new purchases carry" << any;
}

void Chapter2PagesTest::keyPhrases()
{
    QFETCH(int, page);
    QFETCH(QString, phrase);
    QFETCH(QColor, colour);
    const test::ChapterFixture opened(2);
    QVERIFY(opened.goTo(page));

    // Running text first: a phrase may also turn up in a worked example further down.
    const QLabel* holder = nullptr;
    // The first matching label is kept, and a later match replaces it only if it sits directly on
    // the page; running text therefore beats boxed example labels, and among several running-text
    // matches the last one wins.
    for (const QLabel* label : labelsOn(opened.page()))
        if (label->isVisible() && shownText(label).contains(phrase) && (!holder || label->parentWidget() == opened.page()))
            holder = label;
    QVERIFY2(holder, qPrintable(QStringLiteral("\"%1\" is not on the page").arg(phrase)));
    if (colour.isValid())
        QCOMPARE(colourOfPhrase(holder, phrase), colour);
}

void Chapter2PagesTest::overviewTags_data()
{
    QTest::addColumn<QString>("tag");
    // Rows with an invalid colour accept any background whose grey level is below 128.
    QTest::addColumn<QColor>("background"); // invalid: any dark colour
    const QColor dark;
    QTest::newRow("periodic rate") << " Periodic Rate " << dark;
    QTest::newRow("monthly finance charge") << " Monthly Finance Charge " << dark;
    QTest::newRow("minimum payment percent") << " Minimum Payment Percent " << dark;
    QTest::newRow("minimum monthly payment") << " Minimum Monthly Payment " << dark;
    QTest::newRow("previous balance method") << " Previous Balance Method " << dark;
    QTest::newRow("average daily balance") << " Average Daily Balance " << dark;
    QTest::newRow("adjusted balance method") << " Adjusted Balance Method " << dark;
    QTest::newRow("introductory offer, in quotes on maroon") << "\"Introductory Offer\"" << QColor(Maroon);
    QTest::newRow("credit card") << " Credit Card " << dark;
    QTest::newRow("calculator") << " Calculator " << dark;
}

void Chapter2PagesTest::overviewTags()
{
    QFETCH(QString, tag);
    QFETCH(QColor, background);
    const test::ChapterFixture opened(2);
    QVERIFY(opened.goTo(1));
    QLabel* label = labelReading(opened.page(), tag);
    QVERIFY2(label, qPrintable(QStringLiteral("no tag reads \"%1\"").arg(tag)));
    QVERIFY(!isRich(label));
    QVERIFY(textFits(label));

    const QImage image = picture(label);
    // The label's top-left pixel is taken as its background, since the tag's text is padded with
    // blanks.
    const QColor shown(image.pixel(0, 0));
    if (background.isValid())
        QCOMPARE(shown, background);
    else
        QVERIFY2(qGray(shown.rgb()) < 128, qPrintable(shown.name()));
    QVERIFY(hasWhiteLetters(image));

    // Every tag has a sentence beside it, on its line and to its right.
    bool explained = false;
    for (const QLabel* other : labelsOn(opened.page())) {
        // Labels whose tops lie within 2 pixels of each other count as one line, allowing for
        // small vertical offsets between tag and sentence.
        const bool sameLine = other->y() <= label->y() + 2 && other->y() >= label->y() - 2;
        // The explanation must be a rich-text label starting right of the tag with some non-blank
        // text.
        if (other != label && sameLine && other->x() > label->geometry().right() && isRich(other)
            && !shownText(other).trimmed().isEmpty())
            explained = true;
    }
    QVERIFY2(explained, qPrintable(tag));
}

void Chapter2PagesTest::textFitsAndNothingOverlaps_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("page 1, overview") << 1;
    QTest::newRow("page 2, periodic rate") << 2;
    QTest::newRow("page 3, monthly finance charge") << 3;
    QTest::newRow("page 4, minimum payment percentage") << 4;
    QTest::newRow("page 5, minimum monthly payment") << 5;
    QTest::newRow("page 6, calculation methods") << 6;
    QTest::newRow("page 7, introductory offer") << 7;
}

void Chapter2PagesTest::textFitsAndNothingOverlaps()
{
    QFETCH(int, page);
    const test::ChapterFixture opened(2);
    QVERIFY(opened.goTo(page));
    // An empty page would pass the layout check vacuously, so it must have labels first.
    QVERIFY(!labelsOn(opened.page()).isEmpty());
    // Each entry describes one text that does not fit or one overlap; all of them are joined into
    // the failure message.
    const QStringList problems = test::layoutProblems(opened.page());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
}

QTEST_MAIN(Chapter2PagesTest)
#include "tst_chapter2pages.moc"
