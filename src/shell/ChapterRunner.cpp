// The chapter runner of the contents window.
//
// Flow of one pass: loading notice up (Quit and Start grey) -> chapter window created -> at
// least 1000 ms after the pass began, the notice goes -> the chapter window, captioned
// "Quenlow - Chapter n", runs modally over the contents window -> it is released -> its outcome
// picks the next chapter, the contents window, or the end of the program.

#include "shell/ContentsWindow.h"

#include "shell/LoadingNotice.h"
#include "lessons/Chapters.h"
#include "lessons/kit/ChapterWindow.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QScopedValueRollback>

#include <memory>

namespace quenlow {

namespace {
constexpr std::uint32_t LoadingNoticeMs = 1000;
constexpr int FirstChapter = 1;
constexpr int LastChapter = 9;

// Hands a window to the event loop for deletion once its pending events are handled.
template<typename W>
void release(std::unique_ptr<W>& window)
{
    window->hide();
    window.release()->deleteLater();
}

// Deletes the released windows now: a handler's own processEvents() does not do that.
void processPendingMessages()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

void ContentsWindow::RunChapters()
{
    // The chapter buttons and Start stay enabled while a chapter is open, and the runner lets
    // pending messages through after it closes: a click queued behind the closing chapter (the
    // second click of a double-click on Next Chapter lands on Start) arrives here, inside the
    // runner, and is ignored rather than starting a second runner within this one.
    if (runningChapters_)
        return;
    const QScopedValueRollback<bool> running(runningChapters_, true);

    for (;;) {
        const std::uint32_t loadingStart = platform().tickCount();

        auto notice = std::make_unique<LoadingNotice>();
        notice->setChapterNumber(CurrentChapter);
        setQuitAndStartEnabled(false);
        notice->showAtOnce();

        // Modal to the contents window only: the planner window, a window of its own, stays
        // usable beside the lessons, while the contents window is blocked as before.
        std::unique_ptr<ChapterWindow> chapter = createChapterWindow(CurrentChapter, this);
        chapter->setWindowModality(Qt::WindowModal);

        // No messages are processed here: clicks made meanwhile wait, and Quit and Start are
        // grey so that none of them can act on a half-made chapter.
        waitUntilElapsed(loadingStart, LoadingNoticeMs);
        release(notice);
        setQuitAndStartEnabled(true);

        chapter->setWindowTitle(windowTitle() + QStringLiteral(" - ") + chapter->windowTitle());
        const int result = chapter->exec();
        // exec() comes back with no outcome at all (0) only when the application itself is
        // quitting, as when the desktop session ends. Showing the chapter again would then spin
        // forever, since every new modal loop returns at once: take it as Quit.
        const ChapterOutcome outcome = result == 0 ? ChapterOutcome::Quit : static_cast<ChapterOutcome>(result);
        release(chapter);
        processPendingMessages();

        if (outcome == ChapterOutcome::NextChapter)
            ++CurrentChapter;
        else if (outcome == ChapterOutcome::PreviousChapter)
            --CurrentChapter;
        if (CurrentChapter < FirstChapter || CurrentChapter > LastChapter)
            CurrentChapter = FirstChapter;

        if (outcome == ChapterOutcome::Quit) {
            close();
            return;
        }
        if (outcome == ChapterOutcome::Contents)
            return;
    }
}

} // namespace quenlow
