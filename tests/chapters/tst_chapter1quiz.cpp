// Chapter 1's payoff-time quiz and loan answer, driven through their real controls: the spin
// arrows, Check Answer, Show Answer and Answer, and what the user then reads: the guess in the
// number boxes, the advice rows and their colour, the button captions, and the beeps.

#include "lessons/Chapters.h"
#include "support/ChapterFixture.h"
#include "support/FakePlatform.h"
#include "support/NamedControls.h"
#include "support/PageChecks.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"
#include "toolkit/PictureButton.h"
#include "toolkit/SpinButton.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace quenlow;

namespace {

// The quiz page is the third and the loan page the fourth in Next Page order; AnswerBlue has the
// same value as the pages test's DarkBlue.
constexpr QRgb Maroon = 0x800000;
constexpr QRgb AnswerBlue = 0x004080;
constexpr int QuizPage = 3;
constexpr int LoanPage = 4;

// This is the last advice row after every wrong check, compared as a whole row with its quotes.
const QString CheckAgainRow = QStringLiteral("Check your answer again or click the \"Next Page\" button.");

// A fresh Chapter 1 window, shown, with helpers to work the quiz.
class QuizFixture : public test::ChapterFixture {
public:
    QuizFixture() : ChapterFixture(1) { }

    // Clicks the centre of the spin button's up half `times` times; with zero it clicks nothing.
    void up(const char* spin, int times = 1)
    {
        auto* button = find<SpinButton>(spin);
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(button, Qt::LeftButton, {}, button->upRect().center());
    }
    void down(const char* spin, int times = 1)
    {
        auto* button = find<SpinButton>(spin);
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(button, Qt::LeftButton, {}, button->downRect().center());
    }
    // Sets the guess with the arrows, starting from whatever the boxes show.
    void guess(int years, int months)
    {
        // Reads the boxes rather than remembering the last guess, so it works after Show Answer or
        // a page change. From 1 and 1, guess(15, 3) clicks years up 14 times and months up twice.
        // An equal value takes the down branch with zero clicks.
        const int shownYears = shown("Page02_Years").toInt();
        const int shownMonths = shown("Page02_Months").toInt();
        years > shownYears ? up("SpinButton_Years", years - shownYears) : down("SpinButton_Years", shownYears - years);
        months > shownMonths ? up("SpinButton_Months", months - shownMonths)
                             : down("SpinButton_Months", shownMonths - months);
    }

    // The number boxes are Panels, so their value is read from the caption as text, not from a
    // spin box value.
    QString shown(const char* box) const { return find<Panel>(box)->caption(); }
    // Gives one string per row. A text starting with a newline yields an empty first row, which is
    // what the Show Answer row expects.
    QStringList answerRows() const { return find<QLabel>("Page02_Answer")->text().split(QLatin1Char('\n')); }
    QColor answerColour() const { return find<QLabel>("Page02_Answer")->palette().color(QPalette::WindowText); }
    QString checkCaption() const { return find<QPushButton>("BtnCheckAnswer")->text(); }
    // An untyped find, so it checks only whether the named widget is visible and works for
    // buttons, labels and panels alike.
    bool visible(const char* name) const { return find(name)->isVisible(); }
};

} // namespace

class Chapter1QuizTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A fresh fake platform before every test function, destroyed after it, so beep counts and
    // recorded message boxes start from zero each time.
    void init() { guard_ = std::make_unique<FakePlatformGuard>(); }
    void cleanup() { guard_.reset(); }

    void freshQuizShowsItsDesignState();
    void checking_data();
    void checking();
    void spinStopsAtItsEnds_data();
    void spinStopsAtItsEnds();
    void pagingAwayAndBackKeepsTheQuiz();
    void aFreshWindowResetsTheQuiz();
    void answerRowsFitTheirLabel();
    void loanAnswerAppearsOnlyAfterAnswer();

private:
    FakePlatform& fake() { return guard_->fake; }
    std::unique_ptr<FakePlatformGuard> guard_;
};

void Chapter1QuizTest::freshQuizShowsItsDesignState()
{
    QuizFixture quiz;
    QVERIFY(quiz.goTo(QuizPage));
    // The design state is both boxes at 1, an empty advice label, Check Answer alone with Show
    // Answer hidden, and no beeps.
    QCOMPARE(quiz.shown("Page02_Years"), QStringLiteral("1"));
    QCOMPARE(quiz.shown("Page02_Months"), QStringLiteral("1"));
    QCOMPARE(quiz.find<QLabel>("Page02_Answer")->text(), QString());
    QCOMPARE(quiz.checkCaption(), QStringLiteral("Check Answer"));
    QVERIFY(quiz.visible("BtnCheckAnswer"));
    QVERIFY(!quiz.visible("BtnShowAnswer"));
    QCOMPARE(quiz.find<QLabel>("YearsCaption")->text(), QStringLiteral("Years"));
    QCOMPARE(quiz.find<QLabel>("MonthsCaption")->text(), QStringLiteral("Months"));
    QCOMPARE(fake().beeps, 0);
}

void Chapter1QuizTest::checking_data()
{
    // Each step is "y m" (set the guess with the arrows), "check" or "show".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("years");  // the number boxes afterwards
    QTest::addColumn<QString>("months");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("showAnswer");
    QTest::addColumn<int>("beeps");

    // The right answer is 15 years and 3 months. A wrong check gives maroon rows, one beep, the
    // Check Again caption and a visible Show Answer, while Right rows are blue.
    const QColor maroon(Maroon);
    const QColor blue(AnswerBlue);
    QTest::newRow("1 y 1 m: both too few")
        << QStringList { "1 1", "check" } << "1" << "1"
        << QStringList { "Wrong!!!", "Increase the number of years.", "Increase the number of months.", CheckAgainRow }
        << maroon << "Check Again" << true << 1;
    QTest::newRow("15 y 5 m: years right, months too many")
        << QStringList { "15 5", "check" } << "15" << "5"
        << QStringList { "Wrong!!!", "The years are correct.", "Decrease the number of months.", CheckAgainRow }
        << maroon << "Check Again" << true << 1;
    QTest::newRow("14 y 3 m: one year short, months right")
        << QStringList { "14 3", "check" } << "14" << "3"
        << QStringList { "Wrong!!!", "Increase the number of years.", "The months are correct.", CheckAgainRow }
        << maroon << "Check Again" << true << 1;
    QTest::newRow("16 y 2 m: a year over, a month short")
        << QStringList { "16 2", "check" } << "16" << "2"
        << QStringList { "Wrong!!!", "Decrease the number of years.", "Increase the number of months.", CheckAgainRow }
        << maroon << "Check Again" << true << 1;
    QTest::newRow("20 y 12 m: both at their top")
        << QStringList { "20 12", "check" } << "20" << "12"
        << QStringList { "Wrong!!!", "Decrease the number of years.", "Decrease the number of months.", CheckAgainRow }
        << maroon << "Check Again" << true << 1;
    QTest::newRow("15 y 4 m: one month over")
        << QStringList { "15 4", "check" } << "15" << "4"
        << QStringList { "Wrong!!!", "The years are correct.", "Decrease the number of months.", CheckAgainRow }
        << maroon << "Check Again" << true << 1;
    // Right on the first check: there is no beep, the caption stays Check Answer and Show Answer
    // stays hidden.
    QTest::newRow("15 y 3 m at the first try")
        << QStringList { "15 3", "check" } << "15" << "3"
        << QStringList { "Right!!!", "Good job!", "15 Years and 3 Months seems hard to believe doesn't it." } << blue
        << "Check Answer" << false << 0;
    // Once a wrong check has changed the caption and shown Show Answer, a later right check leaves
    // both as they are. The single beep is the wrong check's.
    QTest::newRow("15 y 3 m after a wrong guess keeps Check Again and Show Answer")
        << QStringList { "2 7", "check", "15 3", "check" } << "15" << "3"
        << QStringList { "Right!!!", "Good job!", "15 Years and 3 Months seems hard to believe doesn't it." } << blue
        << "Check Again" << true << 1;
    QTest::newRow("a second wrong guess beeps again")
        << QStringList { "2 7", "check", "17 3", "check" } << "17" << "3"
        << QStringList { "Wrong!!!", "Decrease the number of years.", "The months are correct.", CheckAgainRow }
        << maroon << "Check Again" << true << 2;
    // Show Answer moves the boxes to 15 and 3 itself and adds no beep. Its text begins with a
    // newline, hence the empty first row.
    QTest::newRow("Show Answer sets 15 and 3, the answer starts with an empty row")
        << QStringList { "1 1", "check", "show" } << "15" << "3"
        << QStringList { "", "15 Years and 3 Months.  Seems hard to believe doesn't it." } << blue << "Check Again"
        << true << 1;
    // After Show Answer the boxes hold the answer, so checking again says Right, and the one beep
    // is still the first wrong check's.
    QTest::newRow("checking again after Show Answer says Right")
        << QStringList { "9 9", "check", "show", "check" } << "15" << "3"
        << QStringList { "Right!!!", "Good job!", "15 Years and 3 Months seems hard to believe doesn't it." } << blue
        << "Check Again" << true << 1;
}

void Chapter1QuizTest::checking()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, years);
    QFETCH(QString, months);
    QFETCH(QStringList, rows);
    QFETCH(QColor, colour);
    QFETCH(QString, caption);
    QFETCH(bool, showAnswer);
    QFETCH(int, beeps);

    QuizFixture quiz;
    QVERIFY(quiz.goTo(QuizPage));
    // Steps run in order, and anything other than check or show is read as a guess of two numbers
    // separated by a single space.
    for (const QString& step : steps) {
        if (step == QLatin1String("check")) {
            quiz.click("BtnCheckAnswer");
        } else if (step == QLatin1String("show")) {
            // Show Answer must already be visible, so a row that clicks it too early fails here
            // instead of clicking a hidden button.
            QVERIFY(quiz.visible("BtnShowAnswer"));
            quiz.click("BtnShowAnswer");
        } else {
            const QStringList guess = step.split(QLatin1Char(' '));
            quiz.guess(guess[0].toInt(), guess[1].toInt());
        }
    }
    QCOMPARE(quiz.shown("Page02_Years"), years);
    QCOMPARE(quiz.shown("Page02_Months"), months);
    QCOMPARE(quiz.answerRows(), rows);
    QCOMPARE(quiz.answerColour(), colour);
    QCOMPARE(quiz.checkCaption(), caption);
    QCOMPARE(quiz.visible("BtnShowAnswer"), showAnswer);
    QCOMPARE(fake().beeps, beeps);
}

void Chapter1QuizTest::spinStopsAtItsEnds_data()
{
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("stepsToEnd"); // up from 1 to the top; 0 for the bottom
    QTest::addColumn<bool>("pastTheTop");
    QTest::addColumn<QString>("end");
    // Bottom rows start already at their end (0 steps) and push down. Top rows climb from 1, where
    // 19 steps reach 20 years and 11 reach 12 months.
    QTest::newRow("years down at 1") << "SpinButton_Years" << "Page02_Years" << 0 << false << "1";
    QTest::newRow("years up at 20") << "SpinButton_Years" << "Page02_Years" << 19 << true << "20";
    QTest::newRow("months down at 1") << "SpinButton_Months" << "Page02_Months" << 0 << false << "1";
    QTest::newRow("months up at 12") << "SpinButton_Months" << "Page02_Months" << 11 << true << "12";
}

void Chapter1QuizTest::spinStopsAtItsEnds()
{
    QFETCH(QString, spin);
    QFETCH(QString, box);
    QFETCH(int, stepsToEnd);
    QFETCH(bool, pastTheTop);
    QFETCH(QString, end);

    QuizFixture quiz;
    QVERIFY(quiz.goTo(QuizPage));
    const QByteArray spinName = spin.toLatin1();
    const QByteArray boxName = box.toLatin1();
    // With stepsToEnd 0 this clicks nothing, and the box keeps its starting 1.
    quiz.up(spinName.constData(), stepsToEnd);
    QCOMPARE(quiz.shown(boxName.constData()), end);
    QCOMPARE(fake().beeps, 0);

    // Each push past the end beeps once and leaves the value unchanged; two pushes show the beeps
    // add up rather than being set once.
    for (int beep = 1; beep <= 2; ++beep) {
        pastTheTop ? quiz.up(spinName.constData()) : quiz.down(spinName.constData());
        QCOMPARE(quiz.shown(boxName.constData()), end);
        QCOMPARE(fake().beeps, beep);
    }
    // The way back from the end steps again, silently.
    pastTheTop ? quiz.down(spinName.constData()) : quiz.up(spinName.constData());
    // From 20 years one step down shows 19, and from 1 month one step up shows 2; the beep count
    // stays at 2 because these steps are silent.
    QCOMPARE(quiz.shown(boxName.constData()), QString::number(end.toInt() + (pastTheTop ? -1 : 1)));
    QCOMPARE(fake().beeps, 2);
}

void Chapter1QuizTest::pagingAwayAndBackKeepsTheQuiz()
{
    QuizFixture quiz;
    QVERIFY(quiz.goTo(QuizPage));
    // 6 years is below the answer's 15, so the second row asks for more years.
    quiz.guess(6, 9);
    quiz.click("BtnCheckAnswer");
    const QStringList rows = quiz.answerRows();
    QCOMPARE(rows.value(1), QStringLiteral("Increase the number of years."));

    // The test pages away to page 5 and then to the first page before returning, so the quiz page
    // is hidden and shown again.
    QVERIFY(quiz.goTo(5));
    QVERIFY(quiz.goTo(1));
    QVERIFY(quiz.goTo(QuizPage));
    QCOMPARE(quiz.shown("Page02_Years"), QStringLiteral("6"));
    QCOMPARE(quiz.shown("Page02_Months"), QStringLiteral("9"));
    QCOMPARE(quiz.answerRows(), rows);
    QCOMPARE(quiz.answerColour(), QColor(Maroon));
    QCOMPARE(quiz.checkCaption(), QStringLiteral("Check Again"));
    QVERIFY(quiz.visible("BtnShowAnswer"));

    // The guess itself is kept, not only its display: one step up from 9 months is 10.
    quiz.up("SpinButton_Months");
    QCOMPARE(quiz.shown("Page02_Months"), QStringLiteral("10"));
}

void Chapter1QuizTest::aFreshWindowResetsTheQuiz()
{
    {
        QuizFixture first;
        QVERIFY(first.goTo(QuizPage));
        first.guess(12, 8);
        first.click("BtnCheckAnswer");
        first.click("BtnShowAnswer");
        QVERIFY(first.goTo(LoanPage));
        first.click("Button3");
    }
    QuizFixture again;
    // A new window opens on page 1.
    QCOMPARE(again.window->pageShown(), 1);
    QVERIFY(again.goTo(QuizPage));
    QCOMPARE(again.shown("Page02_Years"), QStringLiteral("1"));
    QCOMPARE(again.shown("Page02_Months"), QStringLiteral("1"));
    QCOMPARE(again.find<QLabel>("Page02_Answer")->text(), QString());
    QCOMPARE(again.checkCaption(), QStringLiteral("Check Answer"));
    QVERIFY(!again.visible("BtnShowAnswer"));
    // The guess is 1 year and 1 month again: checking it says so.
    again.click("BtnCheckAnswer");
    // mid(1, 2) skips the Wrong!!! row and the last row, leaving just the advice about years and
    // months.
    QCOMPARE(again.answerRows().mid(1, 2),
        (QStringList { "Increase the number of years.", "Increase the number of months." }));
    QVERIFY(again.goTo(LoanPage));
    // The loan answer shown in the first window is hidden again in the new one.
    QVERIFY(!again.visible("Page03_Answer"));
    QVERIFY(!again.visible("Page03_LegalPanel"));
}

void Chapter1QuizTest::answerRowsFitTheirLabel()
{
    // Four rows of advice are the most the label shows; Show Answer sits under Check Again.
    QuizFixture quiz;
    QVERIFY(quiz.goTo(QuizPage));
    // 15 years and 12 months gives the fullest advice: the verdict, a row each for years and
    // months, and the closing row, four in all.
    quiz.guess(15, 12);
    quiz.click("BtnCheckAnswer");
    QCOMPARE(quiz.answerRows().size(), 4);
    // The layout is checked on the page Notebook1 shows now, which is the quiz page with its rows
    // filled.
    const QStringList problems = test::layoutProblems(quiz.window->notebook("Notebook1")->currentWidget());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
}

void Chapter1QuizTest::loanAnswerAppearsOnlyAfterAnswer()
{
    QuizFixture quiz;
    QVERIFY(quiz.goTo(LoanPage));
    // Button3 is the loan page's Answer button; before it is clicked, the answer and the legal
    // panel are both hidden.
    QCOMPARE(quiz.find<QPushButton>("Button3")->text(), QStringLiteral("Answer"));
    QVERIFY(quiz.visible("Button3"));
    QVERIFY(!quiz.visible("Page03_Answer"));
    QVERIFY(!quiz.visible("Page03_LegalPanel"));

    quiz.click("Button3");
    auto* answer = quiz.find<QLabel>("Page03_Answer");
    QVERIFY(answer->isVisible());
    // The loan answer is the LOAN bar's 61 months, said in years and a month.
    QCOMPARE(answer->text(), QStringLiteral("5 years and 1 month."));
    QCOMPARE(answer->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(answer->font().bold());
    QVERIFY(quiz.visible("Page03_LegalPanel"));
    auto* question = quiz.find<QLabel>("Page03_LegalQuestion");
    QCOMPARE(test::shownText(question),
        QStringLiteral("This should raise a few questions.   Is this legal?   How do they do that?"));
    QCOMPARE(question->palette().color(QPalette::WindowText), QColor(Maroon));
    auto* reply = quiz.find<QLabel>("Page03_LegalReply");
    QCOMPARE(test::shownText(reply),
        QStringLiteral("Yes it is legal.  They do it every day.  To understand how they do this is rather complicated.  "
                       "Just follow along and I will explain how this is done."));
    QCOMPARE(reply->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(question->font().bold() && reply->font().bold());
    // Showing the loan answer never beeps.
    QCOMPARE(fake().beeps, 0);

    const QStringList problems = test::layoutProblems(quiz.window->notebook("Notebook1")->currentWidget());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));

    // Shown once, it stays for the rest of the visit.
    QVERIFY(quiz.goTo(5));
    QVERIFY(quiz.goTo(LoanPage));
    QVERIFY(quiz.visible("Page03_Answer"));
    QVERIFY(quiz.visible("Page03_LegalPanel"));
}

QTEST_MAIN(Chapter1QuizTest)
#include "tst_chapter1quiz.moc"
