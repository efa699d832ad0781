/*
 * Builds the F1 window: every explanation from AllExplanations is rendered as one HTML page in a
 * text browser, under three headings, each topic with an anchor named after its position in that
 * list. The same positions let showTopic find and scroll to a topic, so the page and the lookup
 * must both come from AllExplanations in one order. Lesson links appear only while lessonsLinked()
 * is true; the browser does not follow links itself, and the constructor's anchorClicked handler
 * turns a lesson href back into a page and opens it beside the planner.
 */
#include "planner/PlanExplanationsWindow.h"

#include "planner/PlanExplanations.h"
#include "planner/PlannerFit.h"
#include "planner/PlannerLook.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <vector>

namespace quenlow {

namespace {

constexpr QSize OpeningSize { 600, 520 };
// The first StrategyCount entries of AllExplanations are the strategies; explanationsHtml starts
// the later headings by counting from here.
constexpr std::size_t StrategyCount = AllStrategies.size();

// Anchor names follow the list position, e.g. index 7 gives "topic7"; showTopic scrolls to the
// same name.
QString anchorOf(std::size_t index)
{
    return QStringLiteral("topic%1").arg(index);
}

QString topicHtml(const Explanation& explanation, std::size_t index)
{
    // The empty named anchor sits before the bold title so scrolling to it brings the title to the
    // top; title and words are HTML-escaped because they are plain text.
    QString html = QStringLiteral("<p><a name=\"%1\"></a><b>%2</b><br>%3")
                       .arg(anchorOf(index), explanation.Title.toHtmlEscaped(), explanation.Words.toHtmlEscaped());
    // Only the link text is escaped; the href is the "lesson:chapter:page" form made by
    // LessonHref.
    if (lessonsLinked())
        html += QStringLiteral("<br>Lesson: <a href=\"%1\">%2</a>")
                    .arg(LessonHref(explanation.Lesson), LessonLinkText(explanation).toHtmlEscaped());
    return html + QStringLiteral("</p>");
}

// The explanations under three headings: the strategies, the payments, the pledge money.
QString explanationsHtml()
{
    const std::vector<Explanation> all = AllExplanations();
    // The colour fills %1 now, so each later heading.arg(...) fills the remaining %2 with the
    // heading's words.
    const QString heading = QStringLiteral("<h3 style=\"color:%1\">%2</h3>").arg(colors::color(colors::DarkBlue).name());
    QString html = heading.arg(QStringLiteral("The strategies"));
    // The paragraph on what every strategy shares comes under the strategies heading, before the
    // first strategy.
    html += QStringLiteral("<p>%1</p>").arg(HowEveryPlanPays().toHtmlEscaped());
    for (std::size_t i = 0; i < all.size(); ++i) {
        // With seven strategies, index 7 (monthly payment) and 8 (minimum payment) fall under "The
        // payments", and index 9 on (pledge money, immediate, deferred) under "The pledge money".
        if (i == StrategyCount)
            html += heading.arg(QStringLiteral("The payments"));
        if (i == StrategyCount + 2)
            html += heading.arg(QStringLiteral("The pledge money"));
        html += topicHtml(all[i], i);
    }
    return html;
}

}  // namespace

PlanExplanationsWindow::PlanExplanationsWindow(QWidget* planner)
    : QDialog(planner)
{
    setObjectName(QStringLiteral("PlanExplanations"));
    setWindowTitle(QStringLiteral("How the plan works"));
    setAccessibleName(windowTitle());
    ApplyPlannerLook(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(PlannerSpacing, PlannerSpacing, PlannerSpacing, PlannerSpacing);
    layout->setSpacing(PlannerSpacing);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("ExplanationsText"));
    text_->setAccessibleName(QStringLiteral("How the plan works"));
    text_->setFont(fonts::arial(12));
    // Links are not followed by the browser; the anchorClicked handler below decides what a click
    // does.
    text_->setOpenLinks(false);
    QPalette look = text_->palette();
    look.setColor(QPalette::Link, colors::color(colors::Navy));
    text_->setPalette(look);
    text_->setHtml(explanationsHtml());
    layout->addWidget(text_, 1);

    auto* close = PlannerButton(QStringLiteral("&Close"), "BtnCloseExplanations", QStringLiteral("Closes the explanations"), this);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(close);
    layout->addLayout(row);

    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Hrefs that are not lesson pages come back from LessonFromHref as chapter 0 and are ignored.
    connect(text_, &QTextBrowser::anchorClicked, this, [planner](const QUrl& url) {
        const LessonPage page = LessonFromHref(url.toString());
        if (page.chapter > 0)
            openLesson(planner, page);
    });
    // Beside the planner on its screen, never larger than the screen.
    const QRect room = planner->screen()->availableGeometry();
    // Starts at OpeningSize, shrunk to the screen's free area less the frame allowance, then grown
    // back to the minimum size hint, so the hint wins on a screen too small for it.
    resize(OpeningSize.boundedTo(room.size() - PlannerFrameAllowance).expandedTo(minimumSizeHint()));
}

// Matches `title` against the explanations' titles exactly; an unknown title just puts the cursor
// at the document start.
void PlanExplanationsWindow::showTopic(const QString& title)
{
    const std::vector<Explanation> all = AllExplanations();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].Title == title) {
            // The cursor at the topic, so Tab goes on to its lesson link; the topic at the top.
            QTextCursor at = text_->document()->find(title, 0, QTextDocument::FindCaseSensitively);
            at.movePosition(QTextCursor::StartOfBlock);
            text_->setTextCursor(at);
            // Scrolling to the first topic's anchor would hide the strategies heading and the
            // shared paragraph above it, so the page goes to its top instead.
            if (i == 0)
                text_->verticalScrollBar()->setValue(0);  // the first under its heading and the rule
            else
                text_->scrollToAnchor(anchorOf(i));
            return;
        }
    text_->moveCursor(QTextCursor::Start);
}

}  // namespace quenlow
