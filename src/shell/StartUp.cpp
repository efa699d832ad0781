#include "shell/StartUp.h"

#include "shell/ContentsWindow.h"
#include "shell/MakerNames.h"
#include "shell/SplashWindow.h"
#include "shell/UpdateNotice.h"
#include "shell/FarewellWindow.h"
#include "website/WebsitePage.h"
#include "platform/Platform.h"

#include <QApplication>

namespace quenlow {

ShellWindows::ShellWindows()
{
    contents = std::make_unique<ContentsWindow>();
    goodbye = std::make_unique<FarewellWindow>();
    staleDate = std::make_unique<UpdateNotice>();
    contents->setFarewellWindow(goodbye.get());
    contents->setUpdateNotice(staleDate.get());
    // Chapter 9's ordering button shows this same notice.
    setUpdateNoticeHandler([notice = staleDate.get()](QWidget*) { notice->exec(); });
}

ShellWindows::~ShellWindows()
{
    setUpdateNoticeHandler(nullptr);
}

std::unique_ptr<ShellWindows> createShellWindows()
{
    return std::make_unique<ShellWindows>();
}

void NameTheApplication()
{
    // The application name only: a display name would make X11 captions end in " - Quenlow"
    // ("Quenlow - Chapter 3 - Quenlow"), while the name alone already titles the task bar entry.
    QGuiApplication::setApplicationName(maker::ProgramTitle);
    // QSettings files settings under the organisation; without one, under "Unknown Organization".
    QGuiApplication::setOrganizationName(maker::Company);
    // Ties the windows to the installed menu entry, whose icon the desktop then shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quenlow.Quenlow"));
}

void StartUp(const std::function<void()>& createLongLivedWindows)
{
    // The count starts before the splash exists, so the splash shows for 3000 ms minus the time
    // it takes to appear.
    const qint64 start = platform().clockMs();

    auto splash = std::make_unique<SplashWindow>();
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();

    NameTheApplication();

    createLongLivedWindows();

    // If creating the windows took longer than the minimum, this returns at once. The splash
    // repaints meanwhile; what is typed or clicked waits, and reaches no window of the run.
    waitUntilElapsed(start, SplashMinimumMs, QEventLoop::ExcludeUserInputEvents);

    splash->hide();
    splash.reset();
    QCoreApplication::processEvents();
}

} // namespace quenlow
