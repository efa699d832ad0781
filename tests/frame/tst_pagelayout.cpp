// Every page of every chapter, reached with Next Page as a user reaches it, passes the shared
// layout check: all text shows in full, no piece runs into another or off its page, and no
// sentence is pieced together from labels that touch or whose words meet. A small page of
// labels shows that the check catches a sentence laid out that way.

#include "lessons/kit/Sentence.h"
#include "support/ChapterFixture.h"
#include "support/FakePlatform.h"
#include "support/PageChecks.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/PlainControls.h"

#include <QTest>

using namespace quenlow;

namespace {

// How the second label stands after the first on its line.
enum class Seam {
    Touching,       // its box starts where the first one's ends
    OnePixelApart,  // a pixel between the boxes, the words still run together
    ABlankApart,    // a blank's width and more between the words
};

// A white page with a sentence laid out as two labels side by side, the way the pages were
// once built: the first label as wide as its words, the second after it.
struct TwoLabelPage {
    TwoLabelPage(const QString& first, const QString& second, Seam seam)
    {
        page.resize(578, 60);
        page.setFont(fonts::arial(12, true));
        QLabel* before = makeLabel(&page, "First", first, { 8, 10 }, page.font());
        const int blank = QFontMetrics(page.font()).horizontalAdvance(QLatin1Char(' '));
        const int gap = seam == Seam::Touching ? 0 : seam == Seam::OnePixelApart ? 1 : blank + 2;
        QLabel* after = makeLabel(&page, "Second", second, { before->geometry().right() + 1 + gap, 10 }, page.font());
        if (second.startsWith(QLatin1Char(' ')))
            setColors(after, Qt::black, colors::color(colors::Silver));
        page.show();
    }
    QWidget page;
};

constexpr Span SavingsSentence[] = { { "That's a savings of" }, { "42.17%", colors::Maroon, true, false, SameColor, "Percent" } };
constexpr Span StepSentence[] = { { "Click the" }, { " Next Pmt ", colors::Black, false, false, colors::Silver },
    { "button to add" } };

} // namespace

class PageLayoutTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPageFits_data();
    void everyPageFits();
    void labelsSideBySide_data();
    void labelsSideBySide();
    void oneSentencePasses_data();
    void oneSentencePasses();

private:
    FakePlatformGuard guard_;
};

void PageLayoutTest::everyPageFits_data()
{
    QTest::addColumn<int>("chapter");
    for (int chapter = 1; chapter <= 9; ++chapter)
        QTest::addRow("chapter %d", chapter) << chapter;
}

void PageLayoutTest::everyPageFits()
{
    QFETCH(int, chapter);
    const test::ChapterFixture opened(chapter);
    QVERIFY(opened.window->pageCount() > 0);
    for (int page = 1; page <= opened.window->pageCount(); ++page) {
        QVERIFY(opened.goTo(page));
        const QStringList problems = test::layoutProblems(opened.page());
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("page %1: %2").arg(page).arg(problems.join("; "))));
    }
}

void PageLayoutTest::labelsSideBySide_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<Seam>("seam");
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("figure touching its words") << "That's a savings of" << "42.17%" << Seam::Touching
        << QStringList { "\"That's a savings of\" touches \"42.17%\"",
               "\"That's a savings of\" meets \"42.17%\" without a blank" };
    QTest::newRow("button name touching its words") << "click the" << " Next Pmt " << Seam::Touching
        << QStringList { "\"click the\" touches \"Next Pmt\"" };
    QTest::newRow("words a pixel apart") << "By adding an extra" << "$5" << Seam::OnePixelApart
        << QStringList { "\"By adding an extra\" meets \"$5\" without a blank" };
    QTest::newRow("words a blank apart") << "By adding an extra" << "$5" << Seam::ABlankApart << QStringList {};
}

void PageLayoutTest::labelsSideBySide()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(Seam, seam);
    QFETCH(QStringList, problems);
    const TwoLabelPage laidOut(first, second, seam);
    QCOMPARE(test::layoutProblems(&laidOut.page), problems);
}

void PageLayoutTest::oneSentencePasses_data()
{
    QTest::addColumn<int>("sentence");
    QTest::addColumn<QString>("reads");
    QTest::newRow("a figure after its words") << 0 << "That's a savings of 42.17%";
    QTest::newRow("a button name among words") << 1 << "Click the  Next Pmt  button to add";
}

// The same words as one paragraph read as one sentence and pass the check.
void PageLayoutTest::oneSentencePasses()
{
    QFETCH(int, sentence);
    QFETCH(QString, reads);
    QWidget page;
    page.resize(578, 60);
    page.setFont(fonts::arial(12, true));
    auto* paragraph = new SentenceLabel(&page, sentence == 0 ? std::span<const Span>(SavingsSentence) : StepSentence);
    paragraph->setGeometry(8, 10, 400, 20);
    page.show();
    QCOMPARE(test::shownText(paragraph).replace(QChar::Nbsp, QLatin1Char(' ')), reads);
    QCOMPARE(test::layoutProblems(&page), QStringList {});
}

QTEST_MAIN(PageLayoutTest)
#include "tst_pagelayout.moc"
