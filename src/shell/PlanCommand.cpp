// quenlow --plan: the debts file read, the plan worked out and printed, the schedule written
// atomically, all on a QCoreApplication so that no display is needed.
#include "shell/PlanCommand.h"

#include "engine/DebtFields.h"
#include "engine/DebtsCsv.h"
#include "engine/PlanScheduleCsv.h"
#include "engine/PlanStrategyNames.h"
#include "engine/YearMonthText.h"
#include "platform/AtomicFile.h"
#include "shell/PlanReport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QFile>

#include <cstdio>

namespace quenlow {
namespace {

// A debts file holds at most a hundred rows; anything near this is not one. Reading stops here,
// so that a device or a runaway file cannot make the program wait or swallow the memory.
constexpr qint64 MaxDebtsFileBytes = 16 * 1024 * 1024;

void print(FILE* stream, const QByteArray& text)
{
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stream);
    std::fflush(stream);
}

void complain(const QString& message)
{
    print(stderr, "quenlow: " + message.toUtf8() + '\n');
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString strategyKeys()
{
    QStringList keys;
    for (PlanStrategy strategy : AllStrategies)
        keys << QString::fromUtf8(StrategyKey(strategy).data(), qsizetype(StrategyKey(strategy).size()));
    return keys.join(QStringLiteral(", "));
}

struct Options {
    QCommandLineOption plan{QStringLiteral("plan"), QStringLiteral("Work out a plan for the debts in <debts.csv> (columns Name, APR, "
                                                                   "Balance, Monthly payment and optionally Minimum payment) and print it."),
                            QStringLiteral("debts.csv")};
    QCommandLineOption strategy{QStringLiteral("strategy"), QStringLiteral("The order the debts are paid off in: %1. Default highest-apr.")
                                                                .arg(strategyKeys()),
                                QStringLiteral("strategy"), QStringLiteral("highest-apr")};
    QCommandLineOption pledge{QStringLiteral("pledge"), QStringLiteral("Pledge money added to the payments each month, in dollars. Default 0."),
                              QStringLiteral("amount"), QStringLiteral("0")};
    QCommandLineOption deferred{QStringLiteral("deferred"), QStringLiteral("Start the pledge money in month 2 instead of month 1.")};
    QCommandLineOption start{QStringLiteral("start"), QStringLiteral("The plan's first month, YYYY-MM. Default this month."),
                             QStringLiteral("YYYY-MM")};
    QCommandLineOption schedule{QStringLiteral("schedule"), QStringLiteral("Also write the plan month by month to <out.csv>."),
                                QStringLiteral("out.csv")};
    QCommandLineOption compare{QStringLiteral("compare"), QStringLiteral("Also show all seven strategies side by side.")};
    QCommandLineOption json{QStringLiteral("json"), QStringLiteral("Print the plan as one JSON object.")};
    QCommandLineOption planner{QStringLiteral("planner"), QStringLiteral("Start straight at My Debt Plan, the planner window, without the "
                                                                         "lessons; the program ends when it is closed.")};
};

// The plan the options ask for, less its debts, or nothing after saying what is wrong.
std::optional<DebtPlan> planSettings(const QCommandLineParser& parser, const Options& options)
{
    DebtPlan plan;
    bool good = true;
    const QString key = parser.value(options.strategy);
    if (const auto strategy = StrategyFromKey(utf8(key))) {
        plan.Strategy = *strategy;
    } else {
        complain(QStringLiteral("--strategy \"%1\" is not a strategy; choose one of %2").arg(key, strategyKeys()));
        good = false;
    }
    const QString pledge = parser.value(options.pledge);
    const std::optional<std::int64_t> cents = ReadAmountCents(utf8(pledge));
    if (!cents) {
        complain(QStringLiteral("--pledge \"%1\" is not an amount").arg(pledge));
        good = false;
    } else if (*cents < 0) {
        complain(QStringLiteral("--pledge \"%1\" is negative: pledge money is 0 or more").arg(pledge));
        good = false;
    } else if (*cents > MaxMonthlyCents) {
        complain(QStringLiteral("--pledge \"%1\" is out of range: at most %2")
                     .arg(pledge, QString::fromStdString(DollarsText(MaxMonthlyCents))));
        good = false;
    } else {
        plan.PledgeCents = *cents;
    }
    plan.Deferred = parser.isSet(options.deferred);
    if (parser.isSet(options.start)) {
        const QString start = parser.value(options.start);
        if (const auto month = ReadYearMonth(utf8(start))) {
            plan.Start = *month;
        } else {
            complain(QStringLiteral("--start \"%1\" is not a month written YYYY-MM, such as 2027-01").arg(start));
            good = false;
        }
    } else {
        const QDate today = QDate::currentDate();
        plan.Start = {today.year(), today.month()};
    }
    return good ? std::optional(plan) : std::nullopt;
}

// The debts of `path`, or nothing after naming each problem with the file and line.
std::optional<std::vector<Debt>> readDebts(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("cannot read the debts file %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    const QByteArray text = file.read(MaxDebtsFileBytes + 1);
    if (text.size() > MaxDebtsFileBytes) {
        print(stderr, path.toUtf8() + ": the file is larger than 16 MB, far more than a debts file of up to 100 debts\n");
        return std::nullopt;
    }
    const DebtsCsvResult result = ReadDebtsCsv(std::string_view(text.constData(), std::size_t(text.size())));
    for (const CsvProblem& problem : result.Problems)
        print(stderr, path.toUtf8() + " line " + QByteArray::number(problem.Line) + ": "
                          + QByteArray::fromStdString(problem.Message) + '\n');
    if (!result.Problems.empty())
        return std::nullopt;
    if (result.Debts.empty()) {
        print(stderr, path.toUtf8() + ": there are no debts under the header row, so there is nothing to plan\n");
        return std::nullopt;
    }
    return result.Debts;
}

bool writeAtomically(const QString& path, const QByteArray& bytes)
{
    QString error;
    if (WriteFileAtomically(path, bytes, &error))
        return true;
    complain(QStringLiteral("cannot write the schedule %1: %2").arg(path, error));
    return false;
}

int runPlan(const QCommandLineParser& parser, const Options& options)
{
    const std::optional<DebtPlan> settings = planSettings(parser, options);
    const std::optional<std::vector<Debt>> debts = readDebts(parser.value(options.plan));
    if (!settings || !debts)
        return ExitBadInput;

    PlanFigures figures{*settings, {}, {}, {}};
    figures.plan.Debts = *debts;
    const bool wantsSchedule = parser.isSet(options.schedule);
    figures.outcome = RunPlan(figures.plan, wantsSchedule ? KeepSchedule::Yes : KeepSchedule::No);
    figures.baseline = RunBaseline(figures.plan.Debts);
    if (parser.isSet(options.compare))
        figures.compare = CompareStrategies(figures.plan);

    // The file first: a run that cannot write it prints no plan as if all went well.
    if (wantsSchedule
        && !writeAtomically(parser.value(options.schedule), QByteArray::fromStdString(PlanScheduleCsv(figures.plan, figures.outcome))))
        return ExitCannotWrite;
    print(stdout, parser.isSet(options.json) ? PlanJson(figures) : PlanSummary(figures));
    return EXIT_SUCCESS;
}

} // namespace

// The command-line options QApplication itself understands.
QList<QCommandLineOption> ToolkitOptions()
{
    QList<QCommandLineOption> list;
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
                             "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet"})
        list.append(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
        list.append(QCommandLineOption(QString::fromLatin1(name)));
    return list;
}

std::optional<int> RunCommandLine(int argc, char* argv[], bool* startAtPlanner)
{
    if (argc <= 1)
        return std::nullopt;
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quenlow"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUENLOW_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Quenlow teaches how credit-card debt works and plans paying off your own debts.\n"
        "Without options it opens its windows; with --planner it opens only the planner window. With --plan it\n"
        "works out a plan for your debts and prints it, without a window or a display."));
    // Qt's own options (-platform, -style, -reverse ...) are written with one dash and are the
    // windows' business: they are accepted here, left out of the help, and passed on untouched.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const Options options;
    parser.addOptions({options.plan, options.strategy, options.pledge, options.deferred, options.start, options.schedule,
                       options.compare, options.json, options.planner});
    for (QCommandLineOption toolkitOption : ToolkitOptions()) {
        toolkitOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(toolkitOption);
    }

    if (!parser.parse(QCoreApplication::arguments())) {
        complain(parser.errorText() + QStringLiteral("\nTry 'quenlow --help'."));
        return ExitBadInput;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser.helpText().toUtf8());
        return EXIT_SUCCESS;
    }
    if (parser.isSet(version)) {
        print(stdout, "quenlow " + QCoreApplication::applicationVersion().toUtf8() + '\n');
        return EXIT_SUCCESS;
    }
    if (!parser.positionalArguments().isEmpty()) {
        complain(QStringLiteral("unexpected argument \"%1\".\nTry 'quenlow --help'.").arg(parser.positionalArguments().constFirst()));
        return ExitBadInput;
    }
    if (parser.isSet(options.plan)) {
        if (parser.isSet(options.planner)) {
            complain(QStringLiteral("--plan works without a window and --planner opens one: give only one of them."));
            return ExitBadInput;
        }
        return runPlan(parser, options);
    }
    for (const QCommandLineOption* planOnly : {&options.strategy, &options.pledge, &options.deferred, &options.start,
                                               &options.schedule, &options.compare, &options.json}) {
        if (parser.isSet(*planOnly)) {
            complain(QStringLiteral("--%1 goes with --plan <debts.csv>.\nTry 'quenlow --help'.").arg(planOnly->names().constFirst()));
            return ExitBadInput;
        }
    }
    if (startAtPlanner)
        *startAtPlanner = parser.isSet(options.planner);
    return std::nullopt;  // the windows start
}

} // namespace quenlow
