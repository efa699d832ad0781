// The chapter runner of the contents window.
//
// Flow of one pass: loading notice up (Quit and Start grey, the contents window deaf) -> chapter
// window created -> at least 1000 ms after the pass began, the notice goes -> the chapter window,
// captioned "Quenlow - Chapter n", runs modally over the contents window -> it is released -> its
// outcome (or a lesson page asked for meanwhile) picks the next chapter, the contents window, or
// the end of the program. The event loop runs throughout, so the planner window beside the
// lessons keeps repainting and answering.

#include "shell/ContentsWindow.h"

#include "shell/LoadingNotice.h"
#include "lessons/Chapters.h"
#include "lessons/kit/ChapterWindow.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QScopedValueRollback>

#include <algorithm>
#include <memory>

namespace quenlow {

namespace {
constexpr qint64 LoadingNoticeMs = 1000;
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

// While a chapter loads, the contents window takes no input and cannot be closed: what the user
// does there is dropped, as the modal chapter would drop it, and nothing acts on the half-made
// chapter. Every other window (the planner) goes on as usual.
class ContentsWindowDeaf final : public QObject {
public:
    explicit ContentsWindowDeaf(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~ContentsWindowDeaf() override { qApp->removeEventFilter(this); }
    ContentsWindowDeaf(const ContentsWindowDeaf&) = delete;
    ContentsWindowDeaf& operator=(const ContentsWindowDeaf&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Close:
            event->ignore();
            return true;
        default:
            return false;
        }
    }

private:
    QWidget* window_;
};
} // namespace

bool ContentsWindow::takeRequestedPage(int& page)
{
    if (!requestedPage_)
        return false;
    currentChapter_ = requestedPage_->chapter;
    page = requestedPage_->page;
    requestedPage_.reset();
    return true;
}

void ContentsWindow::showLessonPage(LessonPage page)
{
    if (closing_ || !isVisible())
        return;
    page.chapter = std::clamp(page.chapter, FirstChapter, LastChapter);
    page.page = std::max(page.page, 1);
    if (!runningChapters_) {
        currentChapter_ = page.chapter;
        runChapters(page.page);
        return;
    }
    // The runner is busy: the chapter it shows turns to the page, or makes way for the one asked
    // for (a chapter still loading is replaced before it shows).
    if (openChapter_ && openChapter_->info().number == page.chapter) {
        openChapter_->turnTo(page.page);
        openChapter_->raise();
        openChapter_->activateWindow();
        return;
    }
    requestedPage_ = page;
    if (openChapter_)
        openChapter_->finish(ChapterOutcome::Contents);
}

void ContentsWindow::runChapters(int firstPage)
{
    // The chapter buttons and Start stay enabled while a chapter is open, and the runner lets
    // pending messages through after it closes: a click queued behind the closing chapter (the
    // second click of a double-click on Next Chapter lands on Start) arrives here, inside the
    // runner, and is ignored rather than starting a second runner within this one.
    if (runningChapters_)
        return;
    const QScopedValueRollback<bool> running(runningChapters_, true);

    int page = firstPage;
    for (;;) {
        std::unique_ptr<ChapterWindow> chapter;
        {
            const qint64 loadingStart = platform().clockMs();
            const ContentsWindowDeaf deaf(this);

            auto notice = std::make_unique<LoadingNotice>();
            notice->setChapterNumber(currentChapter_);
            setQuitAndStartEnabled(false);
            notice->showAtOnce();

            // Modal to the contents window only: the planner window, a window of its own, stays
            // usable beside the lessons, while the contents window is blocked as before.
            chapter = createChapterWindow(currentChapter_, this);
            chapter->setWindowModality(Qt::WindowModal);

            waitUntilElapsed(loadingStart, LoadingNoticeMs);
            release(notice);
            setQuitAndStartEnabled(true);
        }
        // A lesson page asked for while this one loaded replaces it.
        if (takeRequestedPage(page)) {
            release(chapter);
            continue;
        }

        chapter->setWindowTitle(windowTitle() + QStringLiteral(" - ") + chapter->windowTitle());
        chapter->startAtPage(page);
        openChapter_ = chapter.get();
        const int result = chapter->exec();
        openChapter_ = nullptr;
        // exec() comes back with no outcome at all (0) only when the application itself is
        // quitting, as when the desktop session ends. Showing the chapter again would then spin
        // forever, since every new modal loop returns at once: take it as Quit.
        const ChapterOutcome outcome = result == 0 ? ChapterOutcome::Quit : static_cast<ChapterOutcome>(result);
        release(chapter);
        processPendingMessages();

        page = 1;
        if (outcome != ChapterOutcome::Quit && takeRequestedPage(page))
            continue;
        requestedPage_.reset();

        if (outcome == ChapterOutcome::NextChapter)
            ++currentChapter_;
        else if (outcome == ChapterOutcome::PreviousChapter)
            --currentChapter_;
        if (currentChapter_ < FirstChapter || currentChapter_ > LastChapter)
            currentChapter_ = FirstChapter;

        if (outcome == ChapterOutcome::Quit) {
            close();
            return;
        }
        if (outcome == ChapterOutcome::Contents)
            return;
    }
}

} // namespace quenlow
