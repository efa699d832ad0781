/*
 * Sends a lesson page the planner asks for either to the contents window's runner, while that
 * window is visible, or to a chapter window of its own. That own window is turned to the page when
 * it already shows the chapter, and otherwise replaced by a new one; its finished signal decides
 * whether a neighbouring chapter opens next.
 */
#include "shell/LessonPages.h"

#include "shell/ContentsWindow.h"
#include "shell/MakerNames.h"
#include "lessons/Chapters.h"
#include "lessons/kit/ChapterOutcome.h"

#include <algorithm>

namespace quenlow {

namespace {
constexpr int FirstChapter = 1;
constexpr int LastChapter = 9;
} // namespace

LessonPages::LessonPages() = default;

LessonPages::~LessonPages()
{
    // The own window has no parent, so it is deleted here; a window already gone leaves the
    // pointer null.
    delete alone_.data();
}

void LessonPages::open(QWidget*, LessonPage page)
{
    if (contents_ && contents_->isVisible())
        contents_->openLessonPage(page);
    else
        openAlone(page);
}

void LessonPages::openAlone(LessonPage page)
{
    // Clamped to 1 to 9: a page in chapter 12 opens chapter 9, and Next Chapter from 9 reopens 9.
    const int chapter = std::clamp(page.chapter, FirstChapter, LastChapter);
    if (alone_ && alone_->isVisible() && alone_->info().number == chapter) {
        alone_->turnTo(page.page);
    } else {
        if (alone_) {
            alone_->hide();
            alone_->deleteLater();
        }
        alone_ = createChapterWindow(chapter).release();
        alone_->setWindowTitle(maker::ProgramTitle + QStringLiteral(" - ") + alone_->windowTitle());
        alone_->startAtPage(page.page);
        ChapterWindow* window = alone_;
        connect(window, &QDialog::finished, this,
            [this, window, chapter](int result) { lessonAloneFinished(window, chapter, result); });
        alone_->show();
    }
    alone_->raise();
    alone_->activateWindow();
}

void LessonPages::lessonAloneFinished(ChapterWindow* window, int chapter, int result)
{
    window->deleteLater();
    // A window already replaced must not clear or replace the current one.
    if (window != alone_)
        return;
    alone_ = nullptr;
    // There is no contents window to go back to: Quit and Table of Contents close the lesson,
    // and the planner stays as it was.
    if (result == int(ChapterOutcome::NextChapter))
        openAlone({ chapter + 1, 1 });
    else if (result == int(ChapterOutcome::PreviousChapter))
        openAlone({ chapter - 1, 1 });
}

} // namespace quenlow
