// Start-up and chapter-window costs of the real program, offscreen: milliseconds from process
// start to the splash being painted, the time to create each chapter window (first and median
// of several), and the peak resident memory. Prints the figures beside their aims.

#include "shell/StartUp.h"
#include "lessons/Chapters.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDialog>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double SplashAimMs = 150;
constexpr double ChapterAimMs = 100;
constexpr double PeakAimMb = 80;
constexpr int CreationsPerChapter = 7;

const Clock::time_point mainEntered = Clock::now();

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The kernel keeps the process start in clock ticks since boot (field 22 of /proc/self/stat);
// CLOCK_BOOTTIME counts from the same boot.
double msSinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')'); // the command name may hold blanks
    if (close == std::string::npos)
        return -1;
    std::vector<std::string> fields;
    std::string field;
    for (char c : text.substr(close + 2)) {
        if (c == ' ') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    // Fields after the name start at field 3, so field 22 is index 19.
    if (fields.size() < 20)
        return -1;
    const double startMs = std::stod(fields[19]) * 1000.0 / double(sysconf(_SC_CLK_TCK));
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6 - startMs;
}

const char* verdict(double value, double aim)
{
    return value <= aim ? "ok" : "OVER";
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    quenlow::QtPlatform qtPlatform;
    quenlow::setPlatform(&qtPlatform);
    QApplication application(argc, argv);

    double splashFromProcessStart = 0;
    double splashFromMain = 0;
    std::unique_ptr<quenlow::ShellWindows> windows;
    quenlow::StartUp([&] {
        // StartUp calls this right after the splash has been shown, repainted and flushed.
        splashFromProcessStart = msSinceProcessStart();
        splashFromMain = msSince(mainEntered);
        windows = quenlow::createShellWindows();
    });

    std::printf("splash painted: %.1f ms after process start (%.1f ms after main), aim %.0f ms: %s\n",
        splashFromProcessStart, splashFromMain, SplashAimMs, verdict(splashFromProcessStart, SplashAimMs));

    double slowest = 0;
    for (int number = 1; number <= 9; ++number) {
        std::vector<double> times;
        for (int i = 0; i < CreationsPerChapter; ++i) {
            const auto start = Clock::now();
            std::unique_ptr<quenlow::ChapterWindow> chapter = quenlow::createChapterWindow(number, nullptr);
            times.push_back(msSince(start));
            chapter.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const double first = times.front();
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        slowest = std::max(slowest, first);
        std::printf("chapter %d window: first %.1f ms, median %.1f ms, aim < %.0f ms: %s\n",
            number, first, median, ChapterAimMs, verdict(first, ChapterAimMs));
    }

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const double peakMb = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    std::printf("peak memory: %.1f MB, aim < %.0f MB: %s\n", peakMb, PeakAimMb, verdict(peakMb, PeakAimMb));

    windows.reset();
    quenlow::setPlatform(nullptr);
    return 0;
}
