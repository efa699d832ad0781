#include "lessons/Chapt01Quiz.h"

#include "platform/Platform.h"
#include "toolkit/BoundedSpin.h"
#include "toolkit/Colors.h"
#include "toolkit/Panel.h"
#include "toolkit/SpinButton.h"
#include "toolkit/PlainControls.h"

#include <QLabel>
#include <QPushButton>

namespace quenlow {

namespace {

// Places on the quiz page.
struct QuizLayout {
    QPoint yearsCaption;
    QPoint monthsCaption;
    QRect years;
    QRect yearsSpin;
    QRect months;
    QRect monthsSpin;
    QRect checkAnswer;
    QRect showAnswer;
    QRect answer;
};

constexpr QuizLayout Layout {
    .yearsCaption = { 388, 121 },
    .monthsCaption = { 468, 121 },
    .years = { 388, 138, 41, 22 },
    .yearsSpin = { 432, 138, 20, 22 },
    .months = { 468, 138, 41, 22 },
    .monthsSpin = { 512, 138, 20, 22 },
    .checkAnswer = { 29, 207, 100, 27 },
    .showAnswer = { 29, 239, 100, 27 },
    .answer = { 152, 204, 401, 66 },
};

// The example card pays off in 15 years and 3 months with minimum payments.
constexpr int AnswerYears = 15;
constexpr int AnswerMonths = 3;
constexpr int FewestYears = 1;
constexpr int MostYears = 20;
constexpr int FewestMonths = 1;
constexpr int MostMonths = 12;

const QString CheckAnswerCaption = QStringLiteral("Check Answer");
const QString CheckAgainCaption = QStringLiteral("Check Again");
const QString RightAtFirst = QStringLiteral("Right!!!\nGood job!\n15 Years and 3 Months seems hard to believe doesn't it.");
const QString RightShown = QStringLiteral("\n15 Years and 3 Months.  Seems hard to believe doesn't it.");
const QString Wrong = QStringLiteral("Wrong!!!");
const QString CheckAgainLine = QStringLiteral("\nCheck your answer again or click the \"Next Page\" button.");

QString yearsAdvice(int years)
{
    if (years < AnswerYears)
        return QStringLiteral("\nIncrease the number of years.");
    if (years == AnswerYears)
        return QStringLiteral("\nThe years are correct.");
    return QStringLiteral("\nDecrease the number of years.");
}

QString monthsAdvice(int months)
{
    if (months < AnswerMonths)
        return QStringLiteral("\nIncrease the number of months.") + CheckAgainLine;
    if (months == AnswerMonths)
        return QStringLiteral("\nThe months are correct.") + CheckAgainLine;
    return QStringLiteral("\nDecrease the number of months.") + CheckAgainLine;
}

Panel* makeGuessBox(QWidget* page, const char* name, const QRect& box)
{
    auto* panel = place(new Panel(page, PanelStyle { .color = colors::color(colors::QuizBoxTeal),
                                            .bevelOuter = Bevel::None,
                                            .singleBorder = true,
                                            .textColor = Qt::white }),
        name, box);
    panel->setCaption(QStringLiteral("1"));
    return panel;
}

} // namespace

PayoffQuiz::PayoffQuiz(QWidget* page) : QObject(page)
{
    makeLabel(page, "YearsCaption", QStringLiteral("Years"), Layout.yearsCaption, page->font(),
        colors::color(colors::QuizCaptionBlue));
    makeLabel(page, "MonthsCaption", QStringLiteral("Months"), Layout.monthsCaption, page->font(),
        colors::color(colors::QuizCaptionBlue));

    Page02_Years = makeGuessBox(page, "Page02_Years", Layout.years);
    SpinButton_Years = place(new SpinButton(page), "SpinButton_Years", Layout.yearsSpin);
    SpinButton_Years->setAccessibleName(QStringLiteral("Years"));
    YearsGuess = new BoundedSpin(SpinButton_Years, FewestYears, MostYears);
    connect(YearsGuess, &BoundedSpin::valueChanged, this,
        [this](int years) { Page02_Years->setCaption(QString::number(years)); });

    Page02_Months = makeGuessBox(page, "Page02_Months", Layout.months);
    SpinButton_Months = place(new SpinButton(page), "SpinButton_Months", Layout.monthsSpin);
    SpinButton_Months->setAccessibleName(QStringLiteral("Months"));
    MonthsGuess = new BoundedSpin(SpinButton_Months, FewestMonths, MostMonths);
    connect(MonthsGuess, &BoundedSpin::valueChanged, this,
        [this](int months) { Page02_Months->setCaption(QString::number(months)); });

    BtnCheckAnswer = place(new QPushButton(CheckAnswerCaption, page), "BtnCheckAnswer", Layout.checkAnswer);
    connect(BtnCheckAnswer, &QPushButton::clicked, this, &PayoffQuiz::BtnCheckAnswerClick);
    BtnShowAnswer = place(new QPushButton(QStringLiteral("Show Answer"), page), "BtnShowAnswer", Layout.showAnswer);
    connect(BtnShowAnswer, &QPushButton::clicked, this, &PayoffQuiz::BtnShowAnswerClick);
    BtnShowAnswer->hide();

    // One row per line of advice: the label neither wraps nor grows.
    Page02_Answer = place(new QLabel(page), "Page02_Answer", Layout.answer);
    Page02_Answer->setTextFormat(Qt::PlainText);
    Page02_Answer->setWordWrap(false);
    Page02_Answer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PayoffQuiz::resetForActivation()
{
    BtnShowAnswer->hide();
    YearsGuess->setValue(FewestYears);
    MonthsGuess->setValue(FewestMonths);
}

void PayoffQuiz::BtnCheckAnswerClick()
{
    checkGuess(CheckedBy::CheckAnswerButton);
}

void PayoffQuiz::BtnShowAnswerClick()
{
    YearsGuess->setValue(AnswerYears);
    MonthsGuess->setValue(AnswerMonths);
    checkGuess(CheckedBy::Window);
}

void PayoffQuiz::checkGuess(CheckedBy cause)
{
    const int years = YearsGuess->value();
    const int months = MonthsGuess->value();
    if (years == AnswerYears && months == AnswerMonths) {
        // A right guess after wrong ones keeps "Check Again" and Show Answer as they are.
        Page02_Answer->setText(cause == CheckedBy::CheckAnswerButton ? RightAtFirst : RightShown);
        setTextColor(Page02_Answer, colors::color(colors::DarkBlue));
        return;
    }
    BtnCheckAnswer->setText(CheckAgainCaption);
    BtnShowAnswer->show();
    setTextColor(Page02_Answer, colors::color(colors::Maroon));
    platform().beep();
    Page02_Answer->setText(Wrong + yearsAdvice(years) + monthsAdvice(months));
}

} // namespace quenlow
