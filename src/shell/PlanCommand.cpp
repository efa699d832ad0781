// quenlow --plan: the debts file read, the plan worked out and printed, the schedule written
// atomically, all on a QCoreApplication so that no display is needed.
#include "shell/PlanCommand.h"

#include "engine/DebtFields.h"
#include "engine/DebtsCsv.h"
#include "engine/EventsCsv.h"
#include "engine/PlanScheduleCsv.h"
#include "engine/PlanStrategyNames.h"
#include "engine/YearMonthText.h"
#include "platform/AtomicFile.h"
#include "shell/PlanReport.h"
#include "toolkit/MoneyDisplay.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QFile>

#include <cstdio>

namespace quenlow {
namespace {

// A debts file holds at most a hundred rows and an events file a thousand; anything near this is
// neither. Reading stops here, so that a device or a runaway file cannot make the program wait or
// swallow the memory.
constexpr qint64 MaxInputFileBytes = 16 * 1024 * 1024;

// Flushed at once, so messages on stderr and output on stdout come out in the order written when
// both go to one place.
void print(FILE* stream, const QByteArray& text)
{
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stream);
    std::fflush(stream);
}

// Every message gets the same prefix and its own line.
void complain(const QString& message)
{
    print(stderr, "quenlow: " + message.toUtf8() + '\n');
}

// The engine's readers take std::string, so each option value is passed through this.
std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// Built from AllStrategies, so the help text and the bad-strategy message list the same keys in
// the same order.
QString strategyKeys()
{
    QStringList keys;
    for (PlanStrategy strategy : AllStrategies)
        keys << QString::fromUtf8(StrategyKey(strategy).data(), qsizetype(StrategyKey(strategy).size()));
    return keys.join(QStringLiteral(", "));
}

// One set of options, built once in RunCommandLine and read through the parser there and in
// runPlan.
struct Options {
    QCommandLineOption plan{QStringLiteral("plan"), QStringLiteral("Work out a plan for the debts in <debts.csv> (columns Name, APR, "
                                                                   "Balance, Monthly payment and optionally Minimum payment, Note, Promo "
                                                                   "APR, Promo until, Minimum rule, Minimum percent, Minimum floor and "
                                                                   "Fixed payment) and print it."),
                            QStringLiteral("debts.csv")};
    QCommandLineOption events{QStringLiteral("events"), QStringLiteral("Changes to the plan by month from <events.csv>: columns Month "
                                                                       "(YYYY-MM), Kind (extra or pledge), Amount and, for an extra "
                                                                       "aimed at one debt, Debt."),
                              QStringLiteral("events.csv")};
    QCommandLineOption strategy{QStringLiteral("strategy"), QStringLiteral("The order the debts are paid off in: %1. Default highest-apr.")
                                                                .arg(strategyKeys()),
                                QStringLiteral("strategy"), QStringLiteral("highest-apr")};
    // With a default of "0", the pledge always has a value for planSettings to read.
    QCommandLineOption pledge{QStringLiteral("pledge"), QStringLiteral("Pledge money added to the payments each month, in dollars. Default 0."),
                              QStringLiteral("amount"), QStringLiteral("0")};
    QCommandLineOption deferred{QStringLiteral("deferred"), QStringLiteral("Start the pledge money in month 2 instead of month 1.")};
    // No default: when it is absent, planSettings takes the current month.
    QCommandLineOption start{QStringLiteral("start"), QStringLiteral("The plan's first month, YYYY-MM. Default this month."),
                             QStringLiteral("YYYY-MM")};
    QCommandLineOption schedule{QStringLiteral("schedule"), QStringLiteral("Also write the plan month by month to <out.csv>."),
                                QStringLiteral("out.csv")};
    QCommandLineOption compare{QStringLiteral("compare"), QStringLiteral("Also show all seven strategies side by side.")};
    QCommandLineOption json{QStringLiteral("json"), QStringLiteral("Print the plan as one JSON object.")};
    // Only passed back to the caller through startAtPlanner; it cannot be combined with --plan.
    QCommandLineOption planner{QStringLiteral("planner"), QStringLiteral("Start straight at My Debt Plan, the planner window, without the "
                                                                         "lessons; the program ends when it is closed.")};
};

// The plan the options ask for, less its debts, or nothing after saying what is wrong.
std::optional<DebtPlan> planSettings(const QCommandLineParser& parser, const Options& options)
{
    DebtPlan plan;
    // Every option is checked even after one fails, so one run reports all bad options; good
    // records whether any failed.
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
    // Checked in order: unreadable, then negative, then above MaxMonthlyCents; only a value
    // passing all three becomes PledgeCents.
    if (!cents) {
        complain(QStringLiteral("--pledge \"%1\" is not an amount").arg(pledge));
        good = false;
    } else if (*cents < 0) {
        complain(QStringLiteral("--pledge \"%1\" is negative: pledge money is 0 or more").arg(pledge));
        good = false;
    } else if (*cents > MaxMonthlyCents) {
        complain(QStringLiteral("--pledge \"%1\" is out of range: at most %2")
                     .arg(pledge, dollarsText(MaxMonthlyCents)));
        good = false;
    } else {
        plan.PledgeCents = *cents;
    }
    // A switch: set or not, it cannot be wrong.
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
    // A single failed check discards the whole plan.
    return good ? std::optional(plan) : std::nullopt;
}

// The text of the `what` file at `path`, or nothing after saying why not.
std::optional<QByteArray> readInput(const QString& path, const QString& what, const char* sizeWords)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("cannot read the %1 %2: %3").arg(what, path, file.errorString()));
        return std::nullopt;
    }
    // One byte past the limit tells a file of exactly 16 MB, which is accepted, from a larger one,
    // without reading the rest.
    QByteArray text = file.read(MaxInputFileBytes + 1);
    if (text.size() > MaxInputFileBytes) {
        // Named by its path here rather than with complain's prefix, like the per-line problems.
        print(stderr, path.toUtf8() + ": the file is larger than 16 MB, far more than " + sizeWords + "\n");
        return std::nullopt;
    }
    return text;
}

// Each problem with the file and its line; true when there were none.
bool sayProblems(const QString& path, const std::vector<CsvProblem>& problems)
{
    // Each problem is printed as "path line N: message"; the caller only needs to know whether
    // there were any.
    for (const CsvProblem& problem : problems)
        print(stderr, path.toUtf8() + " line " + QByteArray::number(problem.Line) + ": "
                          + QByteArray::fromStdString(problem.Message) + '\n');
    return problems.empty();
}

// The debts of `path`, or nothing after naming each problem with the file and line.
std::optional<std::vector<Debt>> readDebts(const QString& path)
{
    const std::optional<QByteArray> text = readInput(path, QStringLiteral("debts file"), "a debts file of up to 100 debts");
    if (!text)
        return std::nullopt;
    const DebtsCsvResult result = ReadDebtsCsv(std::string_view(text->constData(), std::size_t(text->size())));
    if (!sayProblems(path, result.Problems))
        return std::nullopt;
    // A file with a header and no rows has no problems but is still refused.
    if (result.Debts.empty()) {
        print(stderr, path.toUtf8() + ": there are no debts under the header row, so there is nothing to plan\n");
        return std::nullopt;
    }
    return result.Debts;
}

// The changes of `path`, or nothing after naming each problem with the file and line. An extra's
// debt is looked for among `debts` when the debts file could be read.
std::optional<std::vector<PlanChange>> readEvents(const QString& path, const std::optional<std::vector<Debt>>& debts)
{
    const std::optional<QByteArray> text = readInput(path, QStringLiteral("events file"), "an events file of up to 1000 changes");
    if (!text)
        return std::nullopt;
    // Left empty when the debts file failed, so the events are still read and checked without a
    // list of debts.
    std::optional<std::span<const Debt>> names;
    if (debts)
        names = std::span<const Debt>(*debts);
    const EventsCsvResult result = ReadEventsCsv(std::string_view(text->constData(), std::size_t(text->size())), names);
    if (!sayProblems(path, result.Problems))
        return std::nullopt;
    return result.Changes;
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
    // The events file is read even when the debts file is not, so that one run names every
    // problem of both.
    std::optional<std::vector<PlanChange>> changes = std::vector<PlanChange>();
    if (parser.isSet(options.events))
        changes = readEvents(parser.value(options.events), debts);
    // Any one failure stops the run with ExitBadInput, after every problem has been printed.
    if (!settings || !debts || !changes)
        return ExitBadInput;

    DebtPlan plan = *settings;
    plan.Debts = *debts;
    plan.Changes = std::move(*changes);
    const bool wantsSchedule = parser.isSet(options.schedule);
    // The schedule and the side-by-side comparison are only asked for when their options are set.
    const PlanFigures figures = WorkOutFigures(plan, wantsSchedule, parser.isSet(options.compare));

    // The file first: a run that cannot write it prints no plan as if all went well.
    if (wantsSchedule
        && !writeAtomically(parser.value(options.schedule), QByteArray::fromStdString(PlanScheduleCsv(figures.plan, figures.outcome))))
        return ExitCannotWrite;
    // Either one JSON object or the readable summary, never both.
    print(stdout, parser.isSet(options.json) ? PlanJson(figures) : PlanSummary(figures));
    return EXIT_SUCCESS;
}

} // namespace

// The command-line options QApplication itself understands.
QList<QCommandLineOption> ToolkitOptions()
{
    // The first names take a value, the second are plain switches; all are accepted so the window
    // start-up receives them untouched.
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
    // With no arguments there is nothing to parse, and the windows start straight away.
    if (argc <= 1)
        return std::nullopt;
    // A local, so it exists only for this call and no display is needed.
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
    // Help and version are handled before any other check, so they work beside otherwise wrong
    // options.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const Options options;
    parser.addOptions({options.plan, options.events, options.strategy, options.pledge, options.deferred, options.start, options.schedule,
                       options.compare, options.json, options.planner});
    for (QCommandLineOption toolkitOption : ToolkitOptions()) {
        toolkitOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(toolkitOption);
    }

    // Unknown options and options missing their value end here.
    if (!parser.parse(QCoreApplication::arguments())) {
        complain(parser.errorText() + QStringLiteral("\nTry 'quenlow --help'."));
        return ExitBadInput;
    }
    // addHelpOption returns only the --help option, so --help-all is looked up by name.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser.helpText().toUtf8());
        return EXIT_SUCCESS;
    }
    if (parser.isSet(version)) {
        print(stdout, "quenlow " + QCoreApplication::applicationVersion().toUtf8() + '\n');
        return EXIT_SUCCESS;
    }
    // Only the first unexpected argument is named.
    if (!parser.positionalArguments().isEmpty()) {
        complain(QStringLiteral("unexpected argument \"%1\".\nTry 'quenlow --help'.").arg(parser.positionalArguments().constFirst()));
        return ExitBadInput;
    }
    // --plan and --planner together are refused before anything is read.
    if (parser.isSet(options.plan)) {
        if (parser.isSet(options.planner)) {
            complain(QStringLiteral("--plan works without a window and --planner opens one: give only one of them."));
            return ExitBadInput;
        }
        return runPlan(parser, options);
    }
    // Each plan-only option given without --plan is an error naming it, such as "--pledge goes
    // with --plan <debts.csv>."; the first one found ends the run.
    for (const QCommandLineOption* planOnly : {&options.events, &options.strategy, &options.pledge, &options.deferred, &options.start,
                                               &options.schedule, &options.compare, &options.json}) {
        if (parser.isSet(*planOnly)) {
            complain(QStringLiteral("--%1 goes with --plan <debts.csv>.\nTry 'quenlow --help'.").arg(planOnly->names().constFirst()));
            return ExitBadInput;
        }
    }
    // The caller may pass null, and the planner flag is then not reported.
    if (startAtPlanner)
        *startAtPlanner = parser.isSet(options.planner);
    return std::nullopt;  // the windows start
}

} // namespace quenlow
