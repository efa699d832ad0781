#pragma once
// Chapter 1's payoff-time quiz: the user sets a guess in years and months with two spin
// buttons and checks it against the example card's payoff time with minimum payments.
//
// Flow: activation sets the guess to 1 year 1 month -> the arrows step it within 1..20 years
// and 1..12 months (a step past an end only beeps) -> Check Answer gives advice in maroon, or
// the blue answer when the guess is right -> after a wrong guess Show Answer sets the guess
// to the answer and checks it.

#include <QObject>

class QLabel;
class QPushButton;
class QWidget;

namespace quenlow {

class BoundedSpin;
class Panel;
class SpinButton;

class PayoffQuiz final : public QObject {
    Q_OBJECT
public:
    // Builds the quiz's controls on `page`, which it belongs to.
    explicit PayoffQuiz(QWidget* page);

    // The chapter's activation: Show Answer hidden and the guess back to 1 year and 1 month.
    void resetForActivation();

public Q_SLOTS:
    void BtnCheckAnswerClick();
    void BtnShowAnswerClick();

private:
    // Who asked for the check: the answer text differs when the window checks its own answer.
    enum class CheckedBy { CheckAnswerButton, Window };
    void checkGuess(CheckedBy cause);

    BoundedSpin* YearsGuess = nullptr;
    BoundedSpin* MonthsGuess = nullptr;
    Panel* Page02_Years = nullptr;
    Panel* Page02_Months = nullptr;
    SpinButton* SpinButton_Years = nullptr;
    SpinButton* SpinButton_Months = nullptr;
    QPushButton* BtnCheckAnswer = nullptr;
    QPushButton* BtnShowAnswer = nullptr;
    QLabel* Page02_Answer = nullptr;
};

} // namespace quenlow
