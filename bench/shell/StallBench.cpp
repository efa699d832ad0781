// How long the window goes without answering while a chapter opens beside an open planner: a
// zero-interval timer runs throughout, and the longest gap between two of its ticks is the
// longest the program could not repaint or take a click. From the click on a chapter button to
// the chapter shown (the loading notice's second included) and 100 ms of the chapter on screen.
// Aim: under 50 ms. Run it from a Release build.

#include "shell/ContentsWindow.h"
#include "shell/StartUp.h"
#include "lessons/kit/ChapterWindow.h"
#include "planner/PlannerHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using namespace quenlow;

constexpr int ChapterShownMs = 100;

// The longest gap between two ticks of a zero-interval timer while it lives.
class StallMeter final : public QObject {
public:
    StallMeter()
    {
        clock_.start();
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longestNs_ = std::max(longestNs_, now - lastNs_);
            lastNs_ = now;
        });
        timer_.start();
    }
    double longestMs() const { return double(longestNs_) / 1e6; }

private:
    QElapsedTimer clock_;
    QTimer timer_;
    qint64 lastNs_ = 0;
    qint64 longestNs_ = 0;
};

// Ends each chapter the runner shows, by Table of Contents, once it has been up a while.
class ChapterCloser final : public QObject {
public:
    ChapterCloser() { qApp->installEventFilter(this); }
    ~ChapterCloser() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* chapter = qobject_cast<ChapterWindow*>(watched))
                QTimer::singleShot(ChapterShownMs, chapter, [chapter] { chapter->finish(ChapterOutcome::Contents); });
        return false;
    }
};

// The program as a user has it: the planner window open on an empty plans file of its own, and
// the contents window beside it.
struct Program {
    QTemporaryDir folder;
    PlannerHost planner { StoreOptions { .DatabasePath = folder.filePath(QStringLiteral("plans.sqlite")) } };
    ScopedPlannerLink link { planner.link() };
    std::unique_ptr<ShellWindows> windows = createShellWindows();

    Program()
    {
        windows->contents->setUpdateNotice(nullptr);
        windows->contents->show();
        QTest::qWaitForWindowExposed(windows->contents.get());
        QWidget* plannerWindow = planner.showPlanner();
        QTest::qWaitForWindowExposed(plannerWindow);
    }
};

const char* const ChapterButtons[] = { "SBtn01", "SBtn02", "SBtn03", "SBtn04", "SBtn05", "SBtn06", "SBtn07",
    "SBtn08", "SBtn10" };

void ChapterOpensBesidePlanner(benchmark::State& state)
{
    static Program program;
    const int number = int(state.range(0));
    auto* button = program.windows->contents->findChild<QPushButton*>(QString::fromLatin1(ChapterButtons[number - 1]));
    const ChapterCloser closer;
    double longest = 0;
    for (auto _ : state) {
        const StallMeter meter;
        QEventLoop loop;
        // Clicked from the event loop, as a user's click arrives; the runner returns once the
        // chapter has been closed.
        QTimer::singleShot(0, button, [&] {
            button->click();
            loop.quit();
        });
        loop.exec();
        longest = std::max(longest, meter.longestMs());
    }
    state.counters["longest_stall_ms"] = longest;
}
BENCHMARK(ChapterOpensBesidePlanner)->DenseRange(1, 9)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
