// The sessions the monkey drives: a chapter's window on its own, or the shell with the contents
// window as root.

#include "support/Monkey.h"

#include "support/FakePlatform.h"
#include "lessons/Chapters.h"
#include "website/WebsitePage.h"
#include "shell/ContentsWindow.h"
#include "shell/StartUp.h"

namespace quenlow {

MonkeySessionFactory chapterSessions(int chapter)
{
    return [chapter](int) {
        auto window = createChapterWindow(chapter, nullptr);
        QWidget* root = window.get();
        return MonkeySession { std::shared_ptr<void>(std::move(window)), root };
    };
}

MonkeySessionFactory runnerSessions(FakePlatform& fake)
{
    return [&fake](int session) {
        const QDate day = session % 2 ? UpdateNoticeDate : UpdateNoticeDate.addMonths(-1);
        fake.now = QDateTime(day, QTime(9, 0));
        std::shared_ptr<ShellWindows> shell = createShellWindows();
        QWidget* root = shell->contents.get();
        return MonkeySession { std::move(shell), root };
    };
}

} // namespace quenlow
