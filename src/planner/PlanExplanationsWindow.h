#pragma once
// "How the plan works" (F1 in the planner): every explanation of the plan's choices together,
// each with the link to the lesson page that teaches it. Not modal, so the planner stays usable
// beside it; a lesson link opens the page beside the planner.
//
//   PlanExplanations        this window
//   ExplanationsText        the explanations (a text browser; Tab walks the lesson links)
//   BtnCloseExplanations    Close

#include <QDialog>

class QTextBrowser;

namespace quenlow {

class PlanExplanationsWindow final : public QDialog {
    Q_OBJECT
public:
    /// `planner` is the window the lessons open beside.
    explicit PlanExplanationsWindow(QWidget* planner);

    /// Shows the explanation titled `title` at the top (a strategy's name, "Pledge money", ...).
    void showTopic(const QString& title);
    QTextBrowser* text() const { return text_; }

private:
    QTextBrowser* text_ = nullptr;
};

}  // namespace quenlow
