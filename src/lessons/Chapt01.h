#pragma once
// Chapter 1: the introduction and the payoff-time quiz.
//
// Flow: activation hides page 4's answer and resets the quiz -> page 3's quiz checks the
// user's guess of the example card's payoff time -> page 4's Answer shows the loan-style time
// -> page 5 graphs the two times side by side.

#include "lessons/kit/ChapterWindow.h"

class QLabel;
class QPushButton;

namespace quenlow {

class Panel;
class PayoffQuiz;

class IntroductionChapter final : public ChapterWindow {
    Q_OBJECT
public:
    explicit IntroductionChapter(QWidget* parent = nullptr);

    PayoffQuiz* quiz() const { return quiz_; }

public Q_SLOTS:
    void Button3Click();

protected:
    void activationHook() override;

private:
    PayoffQuiz* quiz_ = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* Page03_Answer = nullptr;
    Panel* Page03_LegalPanel = nullptr;
};

} // namespace quenlow
