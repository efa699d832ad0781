#pragma once
// Chapter 9: a showcase of the maker's debt repayment planner, Vantrel: an overview with its
// price, its main screen whose parts describe themselves under the mouse, and what its users
// say. "Order Online" under every page opens the website page.
//
// Flow: activation applies the date rule (from 1 July 1999 the phone line gives way to "We have
// moved!" and every order shows the update notice first) -> Next/Back page through the three
// pages -> on page 2 the mouse over a part of the screen turns the description book to that
// part, and the white band under the pages turns it back to the introduction.

#include "lessons/kit/ChapterWindow.h"

class QLabel;
class QPushButton;

namespace quenlow {

namespace test {
struct LessonAccess;
}


class DebtProgramChapter final : public ChapterWindow {
    Q_OBJECT
public:
    explicit DebtProgramChapter(QWidget* parent = nullptr);


public Q_SLOTS:
    void Button1Click();
    // The mouse over region n of the main screen (PaintBox1 .. PaintBox8).
    void PaintBoxMouseMove(int region);
    // The mouse over the white band under the pages.
    void Notebook1MouseMove();

protected:
    void activationHook() override;

private:
    friend struct test::LessonAccess;

    void buildOrderingStrip();
    void buildDownloadStrip();
    void buildHoverRegions();
    // "Plan your own debts...", where the program has a planner to open.
    void buildPlanButton();
    void showDescription(int index);

    // Fixed at activation: from 1 July 1999 the maker has moved.
    bool MovedNoticeDue = false;

    Panel* Panel1 = nullptr;
    PageBook* Notebook2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BtnPlan = nullptr;
    Panel* Panel3 = nullptr;
};

} // namespace quenlow
