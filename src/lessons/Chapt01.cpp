#include "lessons/Chapt01.h"

#include "lessons/Chapt01Pages.h"
#include "lessons/Chapt01Quiz.h"
#include "toolkit/Colors.h"
#include "toolkit/Panel.h"
#include "toolkit/PlainControls.h"

#include <QLabel>
#include <QPushButton>

namespace quenlow {

namespace {

constexpr OuterPage Pages[] = { { "page00" }, { "page01" }, { "page02" }, { "page03" }, { "Page04" } };

// Page 4's answer, on the page.
struct LoanAnswerLayout {
    QRect button;
    QPoint answer;
    QRect legalPanel;
    QRect question;  // on the legal panel
    QRect reply;     // on the legal panel
};

constexpr LoanAnswerLayout Layout {
    .button = { 75, 234, 78, 23 },
    .answer = { 206, 237 },
    .legalPanel = { 60, 266, 469, 47 },
    .question = { 0, 0, 469, 16 },
    .reply = { 0, 16, 469, 31 },
};

} // namespace

IntroductionChapter::IntroductionChapter(QWidget* parent) : ChapterWindow(chapterInfo(1), Pages, parent)
{
    buildIntroductionPages(*pageBook);
    quiz_ = new PayoffQuiz(page("page02"));

    QWidget* loanPage = page("page03");
    Button3 = place(new QPushButton(QStringLiteral("Answer"), loanPage), "Button3", Layout.button);
    connect(Button3, &QPushButton::clicked, this, &IntroductionChapter::Button3Click);
    Page03_Answer = makeLabel(loanPage, "Page03_Answer", QStringLiteral("5 years and 1 month."), Layout.answer,
        loanPage->font());
    Page03_Answer->hide();

    Page03_LegalPanel = place(new Panel(loanPage, PanelStyle { .color = Qt::white, .bevelOuter = Bevel::None }),
        "Page03_LegalPanel", Layout.legalPanel);
    auto* question = makeWrappedLabel(Page03_LegalPanel, "Page03_LegalQuestion",
        QStringLiteral("This should raise a few questions.   Is this legal?   How do they do that?"), Layout.question,
        loanPage->font(), colors::color(colors::Maroon));
    question->setWordWrap(false);
    makeWrappedLabel(Page03_LegalPanel, "Page03_LegalReply",
        QStringLiteral("Yes it is legal.  They do it every day.  To understand how they do this is rather "
                       "complicated.  Just follow along and I will explain how this is done."),
        Layout.reply, loanPage->font());
    Page03_LegalPanel->hide();
}

void IntroductionChapter::activationHook()
{
    Page03_Answer->hide();
    Page03_LegalPanel->hide();
    quiz_->resetForActivation();
}

void IntroductionChapter::Button3Click()
{
    Page03_Answer->show();
    Page03_LegalPanel->show();
}

} // namespace quenlow
