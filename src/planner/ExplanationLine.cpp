/*
 * Shows one explanation as a rich-text label: the escaped title in bold, the escaped words and,
 * while lessonsLinked() holds, a link whose href LessonFromHref turns back into a lesson page for
 * openLesson. The plain-text accessible name and the focus policy are set again with each
 * explanation shown.
 */
#include "planner/ExplanationLine.h"

#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"

#include <QFocusEvent>

namespace quenlow {

ExplanationLine::ExplanationLine(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("PlanExplanation"));
    setFont(fonts::arial(12));
    setWordWrap(true);
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Keeps Qt from opening the href itself, so the lambda below receives it through
    // linkActivated.
    setOpenExternalLinks(false);
    QPalette look = palette();
    look.setColor(QPalette::Link, colors::color(colors::Navy));
    setPalette(look);
    connect(this, &QLabel::linkActivated, this, [this](const QString& href) {
        const LessonPage page = LessonFromHref(href);
        // Pages whose chapter is not above 0, including negative numbers parsed from the href, are
        // not opened.
        if (page.chapter > 0)
            openLesson(window(), page);
    });
}

void ExplanationLine::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    // Tab onto the line lands on its link, so Enter follows it at once.
    if (hasLink_ && (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason))
        QLabel::focusNextPrevChild(event->reason() == Qt::TabFocusReason);
}

void ExplanationLine::showExplanation(const Explanation& explanation)
{
    // Shown again unchanged, it tells a screen reader nothing new.
    if (explanation.Title == explanation_.Title && explanation.Words == explanation_.Words && hasLink_ == lessonsLinked()
        && !text().isEmpty())
        return;
    explanation_ = explanation;
    QString html = QStringLiteral("<b>%1:</b> %2").arg(explanation.Title.toHtmlEscaped(), explanation.Words.toHtmlEscaped());
    QString spoken = QStringLiteral("%1: %2").arg(explanation.Title, explanation.Words);
    hasLink_ = lessonsLinked();
    // The keyboard stops here only for the link.
    setFocusPolicy(hasLink_ ? Qt::StrongFocus : Qt::NoFocus);
    if (hasLink_) {
        html += QStringLiteral(" <a href=\"%1\">%2</a>")
                    .arg(LessonHref(explanation.Lesson), LessonLinkText(explanation).toHtmlEscaped());
        spoken += QStringLiteral(" Lesson: %1").arg(LessonLinkText(explanation));
    }
    setText(html);
    setAccessibleName(spoken);
}

}  // namespace quenlow
