// monkey: the test suite's monkey for a long run. Drives every chapter window, the chapter
// runner with its contents window and the planner window (a plan of 30 debts, on a scratch plans
// file) with random user events from a seed, offscreen, on the fake platform (message boxes never
// block, the clock moves only when the program sleeps).
//
//   monkey [--events 100000] [--seed N] [--chapter n|all|runner|planner] [--log 40]
//
// "all" is chapters 1 to 9, then the runner, then the planner. Prints progress and a summary per target; exits 1
// on the first target that fails, after printing its failure (seed, action number, last actions).
// A failure replays with the same --seed and --chapter, and --events at least its action number.

#include "support/FakePlatform.h"
#include "support/Monkey.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <cstdio>
#include <optional>
#include <vector>

using namespace quenlow;

namespace {

constexpr int DefaultEvents = 100'000;
constexpr std::uint32_t DefaultSeed = 1;
constexpr int ProgressEvery = 10'000;
constexpr int Runner = 0;
constexpr int Planner = -1;
constexpr int FirstChapter = 1;
constexpr int LastChapter = 9;

QString targetName(int target)
{
    if (target == Planner)
        return QStringLiteral("planner");
    return target == Runner ? QStringLiteral("runner") : QStringLiteral("chapter %1").arg(target);
}

// The targets named by --chapter, or nothing when the value is not one.
std::optional<std::vector<int>> parseTargets(const QString& value)
{
    if (value == QLatin1String("all")) {
        std::vector<int> all;
        for (int chapter = FirstChapter; chapter <= LastChapter; ++chapter)
            all.push_back(chapter);
        all.push_back(Runner);
        all.push_back(Planner);
        return all;
    }
    if (value == QLatin1String("runner"))
        return std::vector<int> { Runner };
    if (value == QLatin1String("planner"))
        return std::vector<int> { Planner };
    bool ok = false;
    const int chapter = value.toInt(&ok);
    if (ok && chapter >= FirstChapter && chapter <= LastChapter)
        return std::vector<int> { chapter };
    return std::nullopt;
}

void print(const QString& text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    // Offscreen unless the caller asks for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Random user events on every chapter window, the chapter runner and the planner."));
    parser.addHelpOption();
    const QCommandLineOption eventsOption(QStringLiteral("events"), QStringLiteral("Actions per target (default 100000)."),
        QStringLiteral("count"), QString::number(DefaultEvents));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the random stream (default 1)."),
        QStringLiteral("N"), QString::number(DefaultSeed));
    const QCommandLineOption chapterOption(QStringLiteral("chapter"), QStringLiteral("1 to 9, all, runner or planner (default all)."),
        QStringLiteral("n|all|runner|planner"), QStringLiteral("all"));
    const QCommandLineOption logOption(QStringLiteral("log"), QStringLiteral("Actions listed with a failure (default 40)."),
        QStringLiteral("count"), QStringLiteral("40"));
    parser.addOptions({ eventsOption, seedOption, chapterOption, logOption });
    parser.process(app);

    bool eventsOk = false;
    bool seedOk = false;
    bool logOk = false;
    const int events = parser.value(eventsOption).toInt(&eventsOk);
    const std::uint32_t seed = parser.value(seedOption).toUInt(&seedOk);
    const int logSize = parser.value(logOption).toInt(&logOk);
    const std::optional<std::vector<int>> targets = parseTargets(parser.value(chapterOption));
    if (!eventsOk || events <= 0 || !seedOk || !logOk || logSize <= 0 || !targets) {
        std::fprintf(stderr, "monkey: bad arguments\n\n%s", qPrintable(parser.helpText()));
        return 2;
    }

    // The planner's plans are on a scratch file; the plan it remembers must not reach the user's
    // settings either.
    QStandardPaths::setTestModeEnabled(true);
    FakePlatformGuard platform;
    QElapsedTimer total;
    total.start();
    for (const int target : *targets) {
        const QString name = targetName(target);
        print(QStringLiteral("%1: seed %2, %3 actions").arg(name).arg(seed).arg(events));
        QElapsedTimer clock;
        clock.start();
        MonkeyOptions options;
        options.seed = seed;
        options.actions = events;
        options.progressEvery = ProgressEvery;
        options.logSize = logSize;
        options.onProgress = [&](const MonkeyStats& stats) {
            print(QStringLiteral("  %1: %2/%3 actions, %4 sessions, %5 runs started, %6 stopped mid-run (%7 s)")
                      .arg(name)
                      .arg(stats.actions)
                      .arg(events)
                      .arg(stats.sessions)
                      .arg(stats.runsStarted)
                      .arg(stats.runsStopped)
                      .arg(clock.elapsed() / 1000.0, 0, 'f', 1));
        };
        Monkey monkey(options);
        const MonkeyReport report = monkey.run(target == Runner ? runnerSessions(platform.fake)
                : target == Planner                                 ? plannerSessions()
                                                                    : chapterSessions(target));
        print(QStringLiteral("  %1 done in %2 s: %3").arg(name).arg(clock.elapsed() / 1000.0, 0, 'f', 1).arg(report.stats.summary()));
        for (const QString& note : report.stats.notes)
            print(QStringLiteral("  note: %1").arg(note));
        if (!report.ok()) {
            print(QStringLiteral("FAILED %1 (replay: --chapter %2 --seed %3)\n%4")
                      .arg(name, target == Runner ? QStringLiteral("runner") : target == Planner ? QStringLiteral("planner") : QString::number(target))
                      .arg(seed)
                      .arg(report.failures.join(QStringLiteral("\n\n"))));
            return 1;
        }
    }
    print(QStringLiteral("monkey: %1 target(s) passed in %2 s").arg(targets->size()).arg(total.elapsed() / 1000.0, 0, 'f', 1));
    return 0;
}
