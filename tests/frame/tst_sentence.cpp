// A sentence pieced from spans reads as the lesson's sentence: one blank at each seam, none
// before a full stop, a box keeping its own blanks, blanks inside a span kept; an underline
// starts under the first letter; a named span is found by its name, and writing it changes
// what the user and a screen reader read.

#include "lessons/kit/Sentence.h"
#include "support/AccessibilityChecks.h"
#include "support/PageChecks.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace quenlow;

namespace {

// A maroon figure: the third field makes it bold and the fifth leaves the background as it is. A
// name given here becomes the object name of a FigureSpan that aNamedSpanIsFilledIn finds with
// findChild.
constexpr Span figure(const char* words, const char* name = nullptr)
{
    return { words, colors::Maroon, true, false, SameColor, name };
}
// A box is white words on green. Its own leading and trailing blanks belong to it and are kept
// inside the green.
constexpr Span box(const char* words)
{
    return { words, colors::White, false, false, colors::Green };
}

// Each sentence's place in readsAsOneSentence's cases array is the row number its data row passes,
// so add new sentences at the end of both.
constexpr Span FigureAfterWords[] = { { "That's a savings of" }, figure("42.17%") };
constexpr Span FullStopAfterFigure[] = { { "save an additional " }, figure(" $1,368.14 "), { ".  When you" } };
constexpr Span BoxAmongWords[] = { { "already save" }, box(" $5,032.14 "), { "against the declining method." } };
constexpr Span EmptyFigure[] = { { "by adding " }, figure(""), { "to each payment" } };
constexpr Span BoxThenFullStop[] = { box(" Payments are Skipped "), { "." } };
// The fourth field underlines. Two underlined spans in a row check that the blank the seam adds is
// underlined too.
constexpr Span TwoUnderlinedPhrases[] = { { "Keep this in mind as", SameColor, false, true },
    { "you look at these examples", SameColor, false, true }, { "." } };
constexpr Span Fillable[] = { { "That's a savings of" }, figure("", "lblPercent") };

// page is declared before label, so it is built first and can be label's parent. It is destroyed
// after label, so page never deletes label itself. Keep this order.
struct Paragraph {
    explicit Paragraph(std::span<const Span> spans) : label(&page, spans)
    {
        page.setFont(fonts::arial(12, true));
        page.resize(578, 80);
        label.setGeometry(8, 8, 560, 60);
    }
    // Non-breaking spaces are read as plain blanks, so expected sentences can be written with
    // ordinary blanks.
    QString reads() const { return test::shownText(&label).replace(QChar::Nbsp, QLatin1Char(' ')); }
    QWidget page;
    SentenceLabel label;
};

// The runs of an emphasised paragraph, each with whether it is underlined.
QList<QPair<QString, bool>> underlinedRuns(const QString& html)
{
    // Each fragment of a block is a run of one character format. The run boundaries therefore show
    // exactly where an underline starts and stops.
    QTextDocument document;
    document.setHtml(html);
    QList<QPair<QString, bool>> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs << qMakePair(it.fragment().text(), it.fragment().charFormat().fontUnderline());
    return runs;
}

} // namespace

class SentenceTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsAsOneSentence_data();
    void readsAsOneSentence();
    void spansKeepTheirLook();
    void oneLookRunsOverTheSeam();
    void underlineStartsUnderTheFirstLetter_data();
    void underlineStartsUnderTheFirstLetter();
    void aNamedSpanIsFilledIn();
};

void SentenceTest::readsAsOneSentence_data()
{
    QTest::addColumn<int>("sentence");
    QTest::addColumn<QString>("reads");
    QTest::newRow("a figure after words without a blank") << 0 << "That's a savings of 42.17%";
    QTest::newRow("a full stop closes up to its figure, two blanks after it stay")
        << 1 << "save an additional $1,368.14.  When you";
    QTest::newRow("a box keeps its blanks, one ordinary blank each side")
        << 2 << "already save  $5,032.14  against the declining method.";
    QTest::newRow("an empty figure leaves one blank") << 3 << "by adding to each payment";
    QTest::newRow("a full stop after a box") << 4 << " Payments are Skipped .";
}

void SentenceTest::readsAsOneSentence()
{
    QFETCH(int, sentence);
    QFETCH(QString, reads);
    // Indexed by the sentence column: 0 to 4 here match rows 0 to 4 of readsAsOneSentence_data.
    const std::span<const Span> cases[] = { FigureAfterWords, FullStopAfterFigure, BoxAmongWords, EmptyFigure,
        BoxThenFullStop };
    const Paragraph paragraph(cases[sentence]);
    QCOMPARE(paragraph.reads(), reads);
}

void SentenceTest::spansKeepTheirLook()
{
    const Paragraph paragraph(BoxAmongWords);
    // formatOf finds a run by its text. The box's text with both its blanks has the green, which
    // shows the blanks sit inside the box.
    const QTextCharFormat saving = test::formatOf(&paragraph.label, " $5,032.14 ");
    QCOMPARE(saving.background().color(), QColor(0, 0x80, 0));
    QCOMPARE(saving.foreground().color(), QColor(Qt::white));
    // The blanks outside the box are the page's: no green under them.
    const QTextCharFormat after = test::formatOf(&paragraph.label, " against the declining method.");
    QVERIFY(after.isValid());
    QVERIFY(!after.hasProperty(QTextFormat::BackgroundBrush));

    const Paragraph figures(FullStopAfterFigure);
    const QTextCharFormat amount = test::formatOf(&figures.label, "$1,368.14");
    QCOMPARE(amount.foreground().color(), QColor(0x80, 0, 0));
    QCOMPARE(amount.fontWeight(), int(QFont::Bold));
}

// Two underlined phrases in a row read as one underlined phrase, the full stop after it not.
void SentenceTest::oneLookRunsOverTheSeam()
{
    const Paragraph paragraph(TwoUnderlinedPhrases);
    QCOMPARE(paragraph.reads(), "Keep this in mind as you look at these examples.");
    QVERIFY(test::formatOf(&paragraph.label, "Keep this in mind as you look at these examples").fontUnderline());
    QVERIFY(!test::formatOf(&paragraph.label, ".").fontUnderline());
}

void SentenceTest::underlineStartsUnderTheFirstLetter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("underlined");
    // The phrase may be sought with blanks around it, but the underline must begin at its first
    // letter. A trailing full stop that is part of the phrase stays underlined.
    QTest::newRow("blanks both sides") << "After 5 years of payments" << " 5 years " << "5 years";
    QTest::newRow("a leading blank") << "still so after 5 years (60 payments)." << " 5 years (60 payments)"
                                     << "5 years (60 payments)";
    QTest::newRow("a leading blank, a full stop last") << "purchases after 3 months." << " 3 months." << "3 months.";
    QTest::newRow("no blanks") << "an average of $16.23 per month" << "$16.23" << "$16.23";
}

void SentenceTest::underlineStartsUnderTheFirstLetter()
{
    QFETCH(QString, text);
    QFETCH(QString, phrase);
    QFETCH(QString, underlined);
    // The bytes are kept in a local so constData stays valid while the Emphasis, which holds only
    // the pointer, is in use.
    const QByteArray phraseBytes = phrase.toLatin1();
    const Emphasis emphasis[] = { { phraseBytes.constData(), SameColor, false, true } };
    const QByteArray textBytes = text.toLatin1();
    const QList<QPair<QString, bool>> runs = underlinedRuns(emphasisedHtml(textBytes.constData(), emphasis));
    QString read;
    // From here on this local hides the function underlinedRuns; the call above was made before it
    // was declared.
    QStringList underlinedRuns;
    for (const auto& [words, underline] : runs) {
        read += words;
        if (underline)
            underlinedRuns << words;
    }
    // Joining every run gives back the text, so emphasis neither adds nor drops a blank.
    QCOMPARE(read, text); // every blank still there
    // Exactly one underlined run, spelled just as expected.
    QCOMPARE(underlinedRuns, QStringList { underlined });
}

void SentenceTest::aNamedSpanIsFilledIn()
{
    Paragraph paragraph(Fillable);
    paragraph.page.show();
    auto* percent = paragraph.page.findChild<FigureSpan*>(QStringLiteral("lblPercent"));
    QVERIFY(percent);
    QCOMPARE(percent->sentence(), &paragraph.label);
    // An empty figure adds no trailing blank to the sentence.
    QCOMPARE(percent->text(), QString());
    QCOMPARE(paragraph.reads(), "That's a savings of");

    // The figure keeps the text exactly as written, blanks included. The sentence still reads with
    // a single blank at the seam and none at the end.
    percent->setText(QStringLiteral(" 64.67% "));
    QCOMPARE(percent->text(), QStringLiteral(" 64.67% "));
    QCOMPARE(paragraph.reads(), "That's a savings of 64.67%");
    // The screen reader's name follows the new text as well, not only what is shown.
    QCOMPARE(test::accessibleText(&paragraph.label, QAccessible::Name), QStringLiteral("That's a savings of 64.67%"));
    QCOMPARE(test::formatOf(&paragraph.label, "64.67%").foreground().color(), QColor(0x80, 0, 0));
}

QTEST_MAIN(SentenceTest)
#include "tst_sentence.moc"
