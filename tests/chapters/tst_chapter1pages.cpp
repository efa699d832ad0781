// Chapter 1's pages as the user meets them, paging with Next Page: the headings in their sizes
// and colours, the running text of page 2 with its phrases set apart, the question and
// explanation texts word for word, and the "LENGTH OF PAYOFF" graph, whose bars must be the
// payoff engine's times for the example card.

#include "lessons/Chapt01Payoff.h"
#include "lessons/Chapters.h"
#include "engine/PayoffRun.h"
#include "support/ChapterFixture.h"
#include "support/FakePlatform.h"
#include "support/PageChecks.h"
#include "toolkit/PageBook.h"
#include "toolkit/PictureButton.h"

#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace quenlow;

namespace {

// The colours are plain 0xRRGGBB values with no alpha byte. barHeight masks each pixel to its low
// 24 bits before comparing with them, and the data rows wrap them in QColor to compare against
// palettes and character formats.
constexpr QRgb Maroon = 0x800000;
constexpr QRgb DarkBlue = 0x004080;
constexpr QRgb AlarmRed = 0xC40000;
constexpr QRgb HiddenGray = 0x848484;
constexpr QRgb BarGreen = 0x008000;

// The visible label on the page whose shown text contains `text`.
QLabel* labelWith(const QWidget* page, const QString& text)
{
    // Returns the first visible match in findChildren order, so a text found in two labels picks
    // whichever comes first. It returns null when nothing matches, and callers turn that into a
    // failure that names the text.
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisible() && test::shownText(label).contains(text))
            return label;
    return nullptr;
}

// How a phrase of a label is drawn: the format of its letters, or an invalid colour if they
// differ among themselves.
struct PhraseLook {
    // Default-constructed, colour is an invalid QColor that never equals an expected colour, so a
    // failed lookup makes the caller's comparison fail.
    QColor colour;
    bool bold = false;
    bool underline = false;
};

// Rebuilds the label's rich text in a QTextDocument with the label's font as its default and finds
// the phrase case-sensitively. It then reads the format of every letter in the phrase. A missing
// phrase, or any letter that differs from the first, yields the default invalid look.
PhraseLook lookOf(const QLabel* label, const QString& phrase)
{
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setHtml(label->text());
    // This search is case-sensitive while debtPagePhrases picks its label ignoring case, so
    // wording that differs only in case is found in a label but fails here.
    const QTextCursor found = document.find(phrase, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return {};
    // Letters with no colour of their own show the label's WindowText, so plain running text
    // reports the palette colour, black for the plain rows.
    const QColor base = label->palette().color(QPalette::WindowText);
    PhraseLook look;
    bool first = true;
    // A cursor's charFormat is that of the letter just before its position. Starting at
    // selectionStart() + 1 and running to selectionEnd() inclusive therefore visits exactly the
    // phrase's letters: a 7-letter phrase starting at 10 is read at positions 11 to 17.
    for (int position = found.selectionStart() + 1; position <= found.selectionEnd(); ++position) {
        QTextCursor probe(&document);
        probe.setPosition(position);
        const QTextCharFormat format = probe.charFormat();
        const QColor colour = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : base;
        // An explicit weight counts as bold from QFont::Bold up. Without one, the letter takes the
        // label's own font, which is how text on a page set bold as a whole still reads as bold
        // here.
        const bool bold = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() >= QFont::Bold
                                                                         : label->font().bold();
        const bool underline = format.fontUnderline();
        // Mixed formatting inside the phrase means there is no single look to report, so the
        // invalid default is returned.
        if (!first && (colour != look.colour || bold != look.bold || underline != look.underline))
            return {};
        look = { colour, bold, underline };
        first = false;
    }
    return look;
}

// A bar's height: the longest unbroken run of exactly its colour down any column of the
// picture (letters in the same colour make only short runs).
int barHeight(const QImage& image, QRgb colour)
{
    // Scans every column top to bottom, and any pixel of another colour resets the run, so only an
    // unbroken vertical stretch counts. A bar 120 pixels tall gives 120, while a letter of the
    // same colour beside it gives only its glyph height.
    int longest = 0;
    for (int x = 0; x < image.width(); ++x) {
        int run = 0;
        for (int y = 0; y < image.height(); ++y) {
            // pixel() returns ARGB, so masking with 0xFFFFFF drops the alpha and leaves the bare
            // RGB to compare with the constants.
            run = (image.pixel(x, y) & 0xFFFFFF) == colour ? run + 1 : 0;
            longest = qMax(longest, run);
        }
    }
    return longest;
}

} // namespace

class Chapter1PagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void headings_data();
    void headings();
    void debtPagePhrases_data();
    void debtPagePhrases();
    void textsWordForWord_data();
    void textsWordForWord();
    void graphBarsAreTheEnginesPayoffTimes();
    void graphDrawsTheBarsToScale();
    void payoffLengthText_data();
    void payoffLengthText();

private:
    // One guard lives as long as the test object, so every test function in this class shares the
    // same fake platform.
    FakePlatformGuard guard_;
};

void Chapter1PagesTest::headings_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QColor>("colour");
    // pixels is the font's pixelSize. The caption column is the page name as pageCaption reports
    // it, case included, so page 5's capital P is part of what is checked.
    QTest::newRow("title page") << 1 << "page00" << "Quenlow" << 27 << QColor(DarkBlue);
    QTest::newRow("the example card") << 3 << "page02" << "Let's begin by looking at a typical credit card..." << 17
                                      << QColor(Maroon);
    QTest::newRow("the loan question") << 4 << "page03" << "Now..." << 17 << QColor(Maroon);
    QTest::newRow("why the big difference") << 5 << "Page04" << "Why The Big Difference?" << 27 << QColor(Maroon);
}

void Chapter1PagesTest::headings()
{
    QFETCH(int, page);
    QFETCH(QString, caption);
    QFETCH(QString, heading);
    QFETCH(int, pixels);
    QFETCH(QColor, colour);
    // Each row opens its own chapter 1 window, so no row sees another's paging. goTo returning
    // false fails the row before any label is read.
    const test::ChapterFixture opened(1);
    QVERIFY(opened.goTo(page));
    QCOMPARE(opened.pageCaption(), caption);
    // labelWith matches by containment; the exact comparison below then rejects a label that only
    // has the heading inside longer text.
    QLabel* label = labelWith(opened.page(), heading);
    QVERIFY2(label, qPrintable(heading));
    QCOMPARE(test::shownText(label), heading);
    QCOMPARE(label->font().pixelSize(), pixels);
    QVERIFY(label->font().bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    // The heading is the topmost text of its page.
    for (const QLabel* other : opened.page()->findChildren<QLabel*>())
        if (other != label && other->isVisible())
            QVERIFY2(other->y() > label->y(), qPrintable(test::shownText(other)));
}

void Chapter1PagesTest::debtPagePhrases_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("underline");
    // Bold is not a column because every phrase on this page must be bold; only colour and
    // underline vary between rows.
    QTest::newRow("American Bankers Association") << "American Bankers Association" << QColor(DarkBlue) << true;
    QTest::newRow("30 days") << "30 days" << QColor(DarkBlue) << true;
    QTest::newRow("USA Today") << "USA Today" << QColor(DarkBlue) << true;
    QTest::newRow("Quenlow") << "Quenlow" << QColor(DarkBlue) << true;
    QTest::newRow("all time high") << "all time high" << QColor(AlarmRed) << false;
    QTest::newRow("47% of working women") << "47% of working women" << QColor(AlarmRed) << false;
    QTest::newRow("7 out of every 10") << "7 out of every 10" << QColor(AlarmRed) << false;
    // The phrase includes its full stop, so the stop must share the red underlined look as well.
    QTest::newRow("get out of debt., with its point") << "get out of debt." << QColor(AlarmRed) << true;
    QTest::newRow("true hidden costs") << "true hidden costs" << QColor(HiddenGray) << false;
    // Plain rows expect black with no underline, which catches emphasis spilling past the end of a
    // highlighted phrase into the text around it.
    QTest::newRow("plain: over 3% of consumers") << "over 3% of consumers were delinquent" << QColor(Qt::black) << false;
    QTest::newRow("plain: rules of the game") << "that can be avoided, if you know the rules of the game." << QColor(Qt::black)
                                              << false;
    QTest::newRow("plain: act of congress") << "took an act of congress" << QColor(Qt::black) << false;
}

void Chapter1PagesTest::debtPagePhrases()
{
    QFETCH(QString, phrase);
    QFETCH(QColor, colour);
    QFETCH(bool, underline);
    const test::ChapterFixture opened(1);
    QVERIFY(opened.goTo(2));
    QCOMPARE(opened.pageCaption(), QStringLiteral("page01"));
    // Unlike labelWith, this loop keeps the last visible label whose text contains the phrase,
    // ignoring case. lookOf's case-sensitive search then decides whether the exact wording is
    // there.
    const QLabel* label = nullptr;
    for (const QLabel* candidate : opened.page()->findChildren<QLabel*>())
        if (candidate->isVisible() && test::shownText(candidate).contains(phrase, Qt::CaseInsensitive))
            label = candidate;
    QVERIFY2(label, qPrintable(phrase));
    // Every phrase lives in the 12-pixel, word-wrapped running text.
    QCOMPARE(label->font().pixelSize(), 12);
    QVERIFY(label->wordWrap());
    const PhraseLook look = lookOf(label, phrase);
    QCOMPARE(look.colour, colour);
    QVERIFY(look.bold); // the whole page is bold
    QCOMPARE(look.underline, underline);
}

void Chapter1PagesTest::textsWordForWord_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    const QColor black(Qt::black);
    QTest::newRow("title page: copyright names the maker") << 1 << "Copyright \u00A9 1998 Quenlow Software" << black;
    QTest::newRow("title page: rights") << 1 << "All rights reserved" << black;
    QTest::newRow("card page: the question")
        << 3
        << "How long do you think it would take to pay off this credit card if you only made the minimum payments "
           "shown on the monthly statement?"
        << black;
    QTest::newRow("card page: take a guess") << 3 << "Take a guess..." << QColor(DarkBlue);
    QTest::newRow("loan page: the question")
        << 4
        << "If credit card issuers used the same method for repayment that banks use for automobiles and homes, how "
           "long do you think it would take to pay off?"
        << black;
    QTest::newRow("loan page: remember") << 4 << "Remember..." << QColor(Maroon);
    QTest::newRow("loan page: the debt") << 4 << "We are using $2100.00 at 17.9% APR with a monthly payment of $53.00" << black;
    QTest::newRow("difference page: two methods")
        << 5
        << "Credit cards and loans use two totally different payment methods.  This graph illustrates the time "
           "difference between the two.  It is based on $2100 at 17.9% interest with a monthly payment of $53."
        << black;
    QTest::newRow("difference page: 183 months in blue")
        << 5
        << "As you can see, it will take 183 months to completely pay off this credit card because of the sneaky "
           "tricks used by credit card issuers."
        << QColor(DarkBlue);
}

void Chapter1PagesTest::textsWordForWord()
{
    QFETCH(int, page);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    const test::ChapterFixture opened(1);
    QVERIFY(opened.goTo(page));
    QLabel* label = labelWith(opened.page(), text);
    QVERIFY2(label, qPrintable(text));
    // Containment found the label, and this exact comparison then requires the whole shown text
    // word for word, with nothing before or after it.
    QCOMPARE(test::shownText(label), text);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QVERIFY(test::textFits(label));
}

void Chapter1PagesTest::graphBarsAreTheEnginesPayoffTimes()
{
    // $2,100.00 at 17.9% paying $53.00: 183 declining payments, 61 equal ones.
    const auto bars = lengthOfPayoffBars();
    QCOMPARE(bars[0].caption, QStringLiteral("CREDIT CARD"));
    QCOMPARE(bars[0].months, 183);
    QCOMPARE(bars[0].length, QStringLiteral("15 Yrs 3 Mos"));
    QCOMPARE(bars[0].color, BarGreen);
    QCOMPARE(bars[1].caption, QStringLiteral("LOAN"));
    QCOMPARE(bars[1].months, 61);
    QCOMPARE(bars[1].length, QStringLiteral("5 Yrs 1 Mo"));
    QCOMPARE(bars[1].color, Maroon);
    QCOMPARE(exampleCardBasis(), QStringLiteral("$2100 at 17.9%, Payment $53"));
}

void Chapter1PagesTest::graphDrawsTheBarsToScale()
{
    const test::ChapterFixture opened(1);
    QVERIFY(opened.goTo(5));
    QWidget* graph = opened.page()->findChild<QWidget*>("payoffLengthGraph");
    QVERIFY(graph && graph->isVisible());
    // Converting to RGB32 makes pixel() return values in one fixed format, whatever format the
    // grab came in.
    const QImage image = graph->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Both bars stand on the same axis, so their heights compare as 183 to 61 months.
    const int card = barHeight(image, BarGreen);
    const int loan = barHeight(image, Maroon);
    // These lower bounds come first so two tiny or missing bars cannot pass the ratio check by
    // accident; the message shows both heights.
    QVERIFY2(card > 100 && loan > 20, qPrintable(QStringLiteral("%1 and %2 pixels").arg(card).arg(loan)));
    // 183 / 61 is exactly 3, and 0.06 is allowed either way: 150 and 50 pixels pass at 3.0, while
    // 150 and 49 fail at about 3.061.
    QVERIFY2(qAbs(double(card) / loan - 183.0 / 61.0) < 0.06, qPrintable(QStringLiteral("%1 / %2").arg(card).arg(loan)));
    // The picture stays on the page, clear of the text beside it.
    const QStringList problems = test::layoutProblems(opened.page());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
}

void Chapter1PagesTest::payoffLengthText_data()
{
    QTest::addColumn<int>("payments");
    QTest::addColumn<QString>("text");
    QTest::newRow("183: years and months, both plural") << 183 << "15 Yrs 3 Mos";
    QTest::newRow("61: one month") << 61 << "5 Yrs 1 Mo";
    QTest::newRow("13: one year, one month") << 13 << "1 Yr 1 Mo";
    // Zero months is still written out, and it takes the plural.
    QTest::newRow("24: whole years") << 24 << "2 Yrs 0 Mos";
}

void Chapter1PagesTest::payoffLengthText()
{
    QFETCH(int, payments);
    QFETCH(QString, text);
    // Only the count and its split into 12-month years are filled in, so payoffLengthText is
    // tested purely as formatting: 13 payments gives 1 and 1, written with the singular Yr and Mo.
    PayoffRun run;
    run.PaymentCount = payments;
    run.Years = payments / 12;
    run.Months = payments % 12;
    QCOMPARE(quenlow::payoffLengthText(run), text);
}

QTEST_MAIN(Chapter1PagesTest)
#include "tst_chapter1pages.moc"
