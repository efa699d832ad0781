// The program's entry: the command line's --help, --version and --plan first, which need no
// display; then, without a display, it explains how to run; otherwise it starts up and runs the
// message loop until the farewell window has closed, or, started with --planner, opens only the
// planner window and runs until that closes.

#include "shell/ContentsWindow.h"
#include "shell/LessonPages.h"
#include "shell/EarlierSettings.h"
#include "shell/PlanCommand.h"
#include "shell/StartUp.h"
#include "planner/PlannerHost.h"
#include "art/AppIcon.h"
#include "platform/QtPlatform.h"
#include "toolkit/ProgramLook.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

bool hasEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// Qt aborts when it finds no display; a plain message is more help.
bool canOpenWindows(int argc, char* argv[])
{
    if (hasEnvironment("DISPLAY") || hasEnvironment("WAYLAND_DISPLAY") || hasEnvironment("QT_QPA_PLATFORM"))
        return true;
    // "-platform offscreen" and the like name a platform on the command line instead.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform" || argument.starts_with("-platform=")
            || argument.starts_with("--platform="))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    bool startAtPlanner = false;
    if (const std::optional<int> status = quenlow::RunCommandLine(argc, argv, &startAtPlanner))
        return *status;

    if (!canOpenWindows(argc, argv)) {
        std::fputs("quenlow: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Quenlow is a windowed program. Run it in a desktop session, or under a virtual\n"
                   "X server, for example:  xvfb-run -a build/src/shell/quenlow\n",
            stderr);
        return EXIT_FAILURE;
    }

    quenlow::QtPlatform qtPlatform;
    quenlow::setPlatform(&qtPlatform);

    QApplication application(argc, argv);
    // Before anything reads settings or plans: they are kept under the program's names.
    quenlow::NameTheApplication();
    quenlow::TakeOverEarlierSettings();
    quenlow::applyProgramLook(application);
    QApplication::setWindowIcon(quenlow::appIcon());

    // One planner for the run, reached from the lessons and the Details window through the link.
    quenlow::PlannerHost planner;
    const quenlow::ScopedPlannerLink plannerLink(planner.link());
    // And the planner's explanations lead back to the lesson pages that teach them.
    quenlow::LessonPages lessons;
    const quenlow::ScopedLessonOpener lessonOpener(
        [&lessons](QWidget* from, quenlow::LessonPage page) { lessons.open(from, page); });

    std::unique_ptr<quenlow::ShellWindows> windows;
    if (startAtPlanner) {
        QObject::connect(&planner, &quenlow::PlannerHost::windowClosed, &application, &QCoreApplication::quit,
            Qt::QueuedConnection);
        planner.showPlanner();
    } else {
        quenlow::StartUp([&windows] { windows = quenlow::createShellWindows(); });
        lessons.setContentsWindow(windows->contents.get());
        windows->contents->show();
    }
    const int exitCode = QApplication::exec();

    windows.reset();
    quenlow::setPlatform(nullptr);
    return exitCode;
}
