// quenlow --help, --version and --plan (with --events) as a user runs them: the built program
// started with no display (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM), its output, exit
// status and files.
#include "engine/DebtsCsv.h"
#include "engine/EventsCsv.h"
#include "engine/PlanScheduleCsv.h"
#include "engine/Planner.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlow;

namespace {

// Holds one run of the program. Folder::quenlow returns a default Run when the program does not
// finish in time, so `status` stays -1 and both outputs are empty. It also reports -1 when the
// program crashed, so such a run never matches any expected exit code of 0, 1 or 2.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The five example cards of the lessons.
const QByteArray ExampleCards = "Name,APR,Balance,Monthly payment\r\n"
                                "Card 1,19.8%,\"$1,543.68\",$32.00\r\n"
                                "Card 2,17.9%,\"$2,100.00\",$53.00\r\n"
                                "Card 3,12.9%,\"$1,784.32\",$37.00\r\n"
                                "Card 4,19.8%,$832.91,$17.00\r\n"
                                "Card 5,21%,$765.72,$19.00\r\n";

// Card X (24%, $300, $50) and a 0% sofa ($250, $100): worked out by hand, four months.
const QByteArray SofaAndCard = "Name,APR,Balance,Monthly payment\n\"Sofa, \"\"blue\"\"\",0,250,100\nCard X,24,300,50\n";

// The same two with minimums below their payments: the sofa $50.00, Card X $20.00.
const QByteArray SofaAndCardMinimums =
    "Name,APR,Balance,Monthly payment,Minimum payment\n\"Sofa, \"\"blue\"\"\",0,250,100,50\nCard X,24,300,50,20\n";

// Changes for SofaAndCard from 2027-11: an extra aimed at the sofa, a pledge change, and two
// extras outside the plan's months.
const QByteArray SofaEvents = "Month,Kind,Amount,Debt\n2027-12,extra,100,\"Sofa, \"\"blue\"\"\"\n2028-01,pledge,50,\n"
                              "2020-01,extra,10,\n2040-01,Extra,$5.50,Card X\n";

// Each test makes its own Folder, so runs never see each other's files. QTemporaryDir creates a
// new empty directory and removes it when the Folder is destroyed. The program runs with this
// directory as its working directory, so relative names such as "debts.csv" or "plan.csv" in the
// arguments resolve inside it.
class Folder {
public:
    QString path(const QString& name) const { return dir_.filePath(name); }
    // QVERIFY and QCOMPARE used inside this helper only return from the helper when they fail. The
    // test is still marked failed, but the caller keeps running; its later checks then fail on the
    // file that is missing or short.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // A file that cannot be opened reads as the text "(no file)" rather than as nothing. A
    // QCOMPARE against expected contents, including an empty expectation, then shows that the file
    // was missing instead of passing or failing silently.
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
    // Hidden entries are listed too, and the list is sorted by name. Tests compare it with a fixed
    // QStringList, so any leftover temporary or dot file beside the expected files makes the
    // comparison fail.
    QStringList entries() const { return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name); }

    // Starts the built program from the path in QUENLOW_EXECUTABLE, with the given arguments and
    // this folder as its working directory, and collects its exit status, standard output and
    // standard error.
    Run quenlow(const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removing the three display variables makes the program find no display. Tests rely on
        // this to get the "no display found" message whenever an option would start the windows.
        for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(display));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir_.path());
        process.start(QStringLiteral(QUENLOW_EXECUTABLE), arguments);
        // Waits up to 60 seconds. On a timeout the process is killed, the second wait lets it end
        // before QProcess goes out of scope, and the empty Run with status -1 fails the caller's
        // checks.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        // The exit code is used only after a normal exit; a crash yields -1. Both outputs are read
        // after the process has finished, so they are complete.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

private:
    QTemporaryDir dir_;
};

// Parses standard output as one JSON object. If parsing fails or the top level is not an object,
// it logs the raw output and returns document.object(), which is empty in that case. Every field
// check that follows then fails, and the cause is visible in the log.
QJsonObject jsonOf(const Run& run)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qWarning() << "not a JSON object:" << run.out;
    return document.object();
}

} // namespace

// Each slot starts the program as a separate process and checks only what that process shows from
// outside: its exit status, its outputs and the files it leaves in the folder.
class TestPlanCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void helpListsThePlannersOptions();
    void version();
    void toolkitOptionsPassOn();
    void plannerOption_data();
    void plannerOption();
    void plannerStartOpensThePlans();
    void lessonPlanAsJson();
    void comparedAndDeferred();
    void neverPaysOffAsJson();
    void plainSummary();
    void neverPaysOffSummary();
    void scheduleFile();
    void eventsAsJson();
    void minimumsOnlyAsJson();
    void eventsAndMinimumsSummary();
    void scheduleFileWithExtras();
    void badInput_data();
    void badInput();
    void badEvents_data();
    void badEvents();
    void failedRunKeepsTheOldSchedule();
    void unwritableSchedule_data();
    void unwritableSchedule();
};

// Besides naming every option and strategy, --help must exit 0 with empty standard error and never
// reach the window code, which is why "no display" must not appear.
void TestPlanCommand::helpListsThePlannersOptions()
{
    Folder folder;
    const Run run = folder.quenlow({"--help"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    for (const char* option : {"--plan <debts.csv>", "--events <events.csv>", "--strategy <strategy>", "highest-apr", "quick-elimination",
                               "lowest-payment", "--pledge <amount>", "--deferred", "--start <YYYY-MM>",
                               "--schedule <out.csv>", "--compare", "--json", "--planner", "--version"})
        QVERIFY2(run.out.contains(option), option);
    QVERIFY(!run.out.contains("no display"));
}

// The whole of standard output is compared, trailing newline included.
void TestPlanCommand::version()
{
    Folder folder;
    const Run run = folder.quenlow({"--version"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("quenlow 1.0\n"));
    QCOMPARE(run.err, QByteArray());
}

void TestPlanCommand::toolkitOptionsPassOn()
{
    // Qt's own one-dash options are the windows' business: beside --version they change nothing,
    // and on their own they start the windows (here, with no display, the display message).
    Folder folder;
    // The toolkit options come before --version, and the output still has to match --version given
    // alone byte for byte.
    const Run version = folder.quenlow({"-reverse", "-style", "fusion", "--version"});
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out, QByteArray("quenlow 1.0\n"));
    // Without --version the same options start the windows. With the display variables removed,
    // that start fails with status 1.
    const Run windows = folder.quenlow({"-style", "fusion"});
    QCOMPARE(windows.status, 1);
    QVERIFY2(windows.err.startsWith("quenlow: no display found"), windows.err.constData());
}

void TestPlanCommand::plannerOption_data()
{
    // Status 1 is the failed start of the windows; status 2 is a misuse of the options. The
    // message is checked as a prefix of standard error.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("message");

    // Alone it starts the windows: here, with no display, the display message says so.
    QTest::newRow("alone, no display") << QStringList{"--planner"} << 1 << QByteArray("quenlow: no display found");
    QTest::newRow("with Qt's own options") << QStringList{"--planner", "-style", "fusion"} << 1
                                           << QByteArray("quenlow: no display found");
    // --plan and --planner together are a usage error, status 2, and the message names both
    // options.
    QTest::newRow("with --plan")
        << QStringList{"--planner", "--plan", "debts.csv"} << 2
        << QByteArray("quenlow: --plan works without a window and --planner opens one: give only one of them.\n");
    // A plan-only option such as --json without --plan is refused, and the message points to
    // --help.
    QTest::newRow("with a plan-only option") << QStringList{"--planner", "--json"} << 2
                                             << QByteArray("quenlow: --json goes with --plan <debts.csv>.\nTry 'quenlow --help'.\n");
    QTest::newRow("events without a plan") << QStringList{"--events", "events.csv"} << 2
                                           << QByteArray("quenlow: --events goes with --plan <debts.csv>.\nTry 'quenlow --help'.\n");
    QTest::newRow("with a stray argument") << QStringList{"--planner", "debts.csv"} << 2
                                           << QByteArray("quenlow: unexpected argument \"debts.csv\".\nTry 'quenlow --help'.\n");
}

// Standard output must stay empty in every row, since errors go only to standard error. Because
// the check is a prefix match, the display rows check only their opening words.
void TestPlanCommand::plannerOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, message);
    Folder folder;
    const Run run = folder.quenlow(arguments);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.startsWith(message), run.err.constData());
    QCOMPARE(run.out, QByteArray());
}

void TestPlanCommand::plannerStartOpensThePlans()
{
    // With a display, --planner opens the planner window at once, and with it the user's plans:
    // the plans file and its lock appear in the data folder. (Started without it, the program shows
    // the splash and the contents window and opens no plans until asked.)
    Folder folder;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the window start without a real display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Pointing the XDG data and config folders into the temporary folder keeps the program's data
    // and settings inside it. The plans file is then expected at data/Quenlow/plans.sqlite.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.path(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path(QStringLiteral("config")));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUENLOW_EXECUTABLE), {QStringLiteral("--planner")});
    QVERIFY(process.waitForStarted());
    const QString plans = folder.path(QStringLiteral("data/Quenlow/plans.sqlite"));
    // Polls for up to 20 seconds, processing events in between, until the lock file beside the
    // plans file exists.
    const bool opened = QTest::qWaitFor([&] { return QFile::exists(plans + QStringLiteral(".lock")); }, 20000);
    // The state is sampled before the kill, because afterwards the process is never running.
    const bool stillRunning = process.state() == QProcess::Running;
    process.kill();
    process.waitForFinished();
    // Checked only after the process is killed and has ended, so the standard error shown on
    // failure is complete.
    QVERIFY2(opened, process.readAllStandardError().constData());
    QVERIFY(stillRunning);  // the window stays up until the user closes it
}

// The five lesson cards with a $25 pledge from 2027-01. Month 1 is 2027-01, so month 57 is
// 2031-09, and Card 5's month 21 is 2028-09.
void TestPlanCommand::lessonPlanAsJson()
{
    Folder folder;
    folder.write("debts.csv", ExampleCards);
    const Run run = folder.quenlow({"--plan", "debts.csv", "--pledge", "25", "--start", "2027-01", "--json"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    // The JSON is followed by a single newline.
    QVERIFY(run.out.endsWith("}\n"));
    const QJsonObject plan = jsonOf(run);
    QCOMPARE(plan["strategy"].toString(), QStringLiteral("highest-apr"));
    QCOMPARE(plan["pledge"].toDouble(), 25.0);
    // The default `true` makes a missing key fail the check instead of reading as false.
    QCOMPARE(plan["deferred"].toBool(true), false);
    QCOMPARE(plan["start"].toString(), QStringLiteral("2027-01"));
    QCOMPARE(plan["paysOff"].toBool(), true);
    QCOMPARE(plan["months"].toInt(), 57);
    QCOMPARE(plan["debtFree"].toString(), QStringLiteral("2031-09"));
    // QCOMPARE compares doubles fuzzily, so amounts written to the cent, such as 3294.04, compare
    // equal to the parsed values.
    QCOMPARE(plan["totalInterest"].toDouble(), 3294.04);
    QCOMPARE(plan["totalPaid"].toDouble(), 10320.67);
    // The highest rate comes first: Card 5 at 21%, then the two 19.8% cards as Card 1 and Card 4,
    // then 17.9% and 12.9%.
    QCOMPARE(plan["order"].toArray(), (QJsonArray{"Card 5", "Card 1", "Card 4", "Card 2", "Card 3"}));
    const QJsonArray debts = plan["debts"].toArray();
    QCOMPARE(debts.size(), 5);
    // The debts array follows the order above. Its first entry is Card 5, and its last entry pays
    // off in the plan's debt-free month.
    const QJsonObject card5 = debts[0].toObject();
    QCOMPARE(card5["name"].toString(), QStringLiteral("Card 5"));
    QCOMPARE(card5["payoffMonth"].toInt(), 21);
    QCOMPARE(card5["payoffDate"].toString(), QStringLiteral("2028-09"));
    QCOMPARE(card5["interest"].toDouble(), 155.44);
    QCOMPARE(card5["paid"].toDouble(), 921.16);
    QCOMPARE(debts[4].toObject()["payoffDate"].toString(), QStringLiteral("2031-09"));
    // Without the plan: each card alone at its own payment; Card 4 takes longest, 101 months.
    const QJsonObject baseline = plan["baseline"].toObject();
    QCOMPARE(baseline["paysOff"].toBool(), true);
    QCOMPARE(baseline["months"].toInt(), 101);
    QCOMPARE(baseline["totalInterest"].toDouble(), 4864.86);
    QCOMPARE(baseline["totalPaid"].toDouble(), 11891.49);
    // Savings are the baseline less the plan: 4864.86 - 3294.04 = 1570.82 of interest and 101 - 57
    // = 44 months. Both totals paid less their interest give 7026.63, the sum of the five
    // balances.
    const QJsonObject saved = plan["saved"].toObject();
    QCOMPARE(saved["interest"].toDouble(), 1570.82);
    QCOMPARE(saved["months"].toInt(), 44);
    // Every payment covers its interest and the plan pays off: nothing to suggest.
    QVERIFY(plan["shortfalls"].isArray());
    QVERIFY(plan["shortfalls"].toArray().isEmpty());
    // isNull holds only for an explicit JSON null, not for a missing key. The output must
    // therefore contain "suggestion" set to null.
    QVERIFY(plan["suggestion"].isNull());
    // Without --compare the key is absent altogether.
    QVERIFY(!plan.contains("compare"));
    // Each card's minimum is its payment, so paying only the minimums is the baseline again.
    QCOMPARE(plan["events"].toArray(), QJsonArray());
    const QJsonObject minimums = plan["minimumsOnly"].toObject();
    QCOMPARE(minimums["paysOff"].toBool(), true);
    QCOMPARE(minimums["months"].toInt(), 101);
    QCOMPARE(minimums["totalInterest"].toDouble(), 4864.86);
    QCOMPARE(minimums["totalPaid"].toDouble(), 11891.49);
    // Because the minimums run equals the baseline, these savings match `saved` exactly.
    QCOMPARE(plan["savedVsMinimums"].toObject()["interest"].toDouble(), 1570.82);
    QCOMPARE(plan["savedVsMinimums"].toObject()["months"].toInt(), 44);
}

// The pledge is given as "$25.00" and is accepted. Deferring the pledge money raises interest from
// 3294.04 to 3331.53 and moves Card 5 from month 21 to month 22, while the plan still takes 57
// months.
void TestPlanCommand::comparedAndDeferred()
{
    Folder folder;
    folder.write("debts.csv", ExampleCards);
    const Run run = folder.quenlow({"--plan", "debts.csv", "--pledge", "$25.00", "--deferred", "--strategy", "highest-apr",
                                    "--start", "2027-01", "--compare", "--json"});
    QCOMPARE(run.status, 0);
    const QJsonObject plan = jsonOf(run);
    QCOMPARE(plan["deferred"].toBool(), true);
    QCOMPARE(plan["totalInterest"].toDouble(), 3331.53);
    QCOMPARE(plan["debts"].toArray()[0].toObject()["payoffMonth"].toInt(), 22);
    // The compare list holds all seven strategies in a fixed order. Its first entry is the plan's
    // own strategy, so its figures repeat the plan's.
    const QJsonArray compare = plan["compare"].toArray();
    QCOMPARE(compare.size(), 7);
    QStringList strategies;
    for (const QJsonValue& entry : compare)
        strategies << entry.toObject()["strategy"].toString();
    QCOMPARE(strategies, (QStringList{"highest-apr", "quick-elimination", "custom", "lowest-balance", "highest-balance",
                                      "lowest-payment", "highest-payment"}));
    QCOMPARE(compare[0].toObject()["totalInterest"].toDouble(), 3331.53);
    QCOMPARE(compare[0].toObject()["months"].toInt(), 57);
    QCOMPARE(compare[0].toObject()["paysOff"].toBool(), true);
}

// A $10 payment on $1,000 at 24% never pays off. Every figure that depends on a payoff must then
// be an explicit null rather than a number or a missing key.
void TestPlanCommand::neverPaysOffAsJson()
{
    Folder folder;
    folder.write("debts.csv", "Name,APR,Balance,Monthly payment\nHopeless,24,1000,10\n");
    const Run run = folder.quenlow({"--plan", "debts.csv", "--start", "2027-01", "--json"});
    QCOMPARE(run.status, 0);
    const QJsonObject plan = jsonOf(run);
    QCOMPARE(plan["paysOff"].toBool(true), false);
    for (const char* key : {"months", "debtFree", "totalInterest", "totalPaid"})
        QVERIFY2(plan[key].isNull(), key);
    const QJsonObject debt = plan["debts"].toArray()[0].toObject();
    for (const char* key : {"payoffMonth", "payoffDate", "interest", "paid"})
        QVERIFY2(debt[key].isNull(), key);
    QCOMPARE(plan["baseline"].toObject()["paysOff"].toBool(true), false);
    QVERIFY(plan["baseline"].toObject()["months"].isNull());
    QVERIFY(plan["saved"].toObject()["interest"].isNull());
    QVERIFY(plan["saved"].toObject()["months"].isNull());
    // 24% on $1,000 is $20.00 a month against its $10.00; $11.00 more pays it off in 154 months
    // (as tests/engine/tst_neverpaysoff works out): October 2039.
    const QJsonArray shortfalls = plan["shortfalls"].toArray();
    QCOMPARE(shortfalls.size(), 1);
    QCOMPARE(shortfalls[0].toObject()["name"].toString(), QStringLiteral("Hopeless"));
    QCOMPARE(shortfalls[0].toObject()["payment"].toDouble(), 10.0);
    QCOMPARE(shortfalls[0].toObject()["interest"].toDouble(), 20.0);
    const QJsonObject suggestion = plan["suggestion"].toObject();
    // The suggested extra is 11, a total payment of 21. The 154 months from 2027-01 end 153 months
    // later, in 2039-10.
    QCOMPARE(suggestion["extra"].toDouble(), 11.0);
    QCOMPARE(suggestion["pledge"].toDouble(), 11.0);
    QCOMPARE(suggestion["months"].toInt(), 154);
    QCOMPARE(suggestion["debtFree"].toString(), QStringLiteral("2039-10"));
}

// Summary lines are matched whole after splitting on '\n', so each expected sentence must be an
// entire output line. With no --pledge the plan reports $0.00 of pledge money. Total paid is 550 +
// 17.65 = 567.65.
void TestPlanCommand::plainSummary()
{
    Folder folder;
    folder.write("debts.csv", SofaAndCard);
    const Run run = folder.quenlow({"--plan", "debts.csv", "--start", "2027-11"});
    QCOMPARE(run.status, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    QVERIFY(lines.contains("Plan: Annual Percentage Rate, $0.00 of pledge money a month from month 1, starting 2027-11."));
    // The planner window's headline.
    QVERIFY(lines.contains("Debt free in February 2028, in 4 months"));
    QVERIFY(lines.contains("Total interest $17.65, total paid $567.65"));
    // Alone, Card X pays $50.00 for 7 months: 6.00 + 5.12 + 4.22 + 3.31 + 2.37 + 1.42 + 0.45 =
    // $22.89 of interest (2% a month on 300, 256, 211.12, 165.34, 118.65, 71.02, 22.44), the
    // sofa 3 months: $5.24 more and 3 months longer than the plan.
    QVERIFY(lines.contains("Against paying each debt on its own: $5.24 less interest, debt free 3 months sooner."));
    // Card X at 24% comes before the 0% sofa. Its month 4 from 2027-11 is 2028-02.
    QVERIFY(lines.contains("1. Card X: paid off in month 4 (2028-02), $17.65 of interest, $317.65 paid."));
    QVERIFY(lines.contains("2. Sofa, \"blue\": paid off in month 3 (2028-01), $0.00 of interest, $250.00 paid."));
    QVERIFY(lines.contains("Without the plan (each debt alone at its own payment): debt free in 7 months, $22.89 of interest."));
}

void TestPlanCommand::neverPaysOffSummary()
{
    Folder folder;
    folder.write("debts.csv", "Name,APR,Balance,Monthly payment\nHopeless,24,1000,10\n");
    const Run run = folder.quenlow({"--plan", "debts.csv", "--start", "2027-01"});
    QCOMPARE(run.status, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    QVERIFY(lines.contains("This plan never pays off: the payments do not keep up with the interest."));
    QVERIFY(lines.contains("Monthly payment that does not cover its interest: Hopeless, $10.00 a month against $20.00 of interest."));
    // $10.00 + $11.00 = $21.00, and 154 months is 12 years 10 months, the same figures as the JSON
    // suggestion.
    QVERIFY(lines.contains("Paying $21.00 a month in all, $11.00 more than now, would pay it off: debt free in October 2039, in "
                           "12 years 10 months."));
    QVERIFY(lines.contains("1. Hopeless: never paid off."));
}

// The engine builds the same plan from the same CSV with start 2027-11. Strategy and pledge keep
// their defaults, as the command does without those options. The file must match that text byte
// for byte.
void TestPlanCommand::scheduleFile()
{
    Folder folder;
    folder.write("debts.csv", SofaAndCard);
    const Run run = folder.quenlow({"--plan", "debts.csv", "--start", "2027-11", "--schedule", "plan.csv"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    // The engine's writer on the same plan (its figures are tests/engine/tst_planner's): the
    // command line reads the file and the options into that plan and writes the text whole.
    DebtPlan plan;
    plan.Debts = ReadDebtsCsv(SofaAndCard.toStdString()).Debts;
    plan.Start = {2027, 11};
    QCOMPARE(folder.read("plan.csv"), QByteArray::fromStdString(PlanScheduleCsv(plan, RunPlan(plan))));
    // Only the input and the schedule remain in the folder, with no temporary file beside them.
    QCOMPARE(folder.entries(), (QStringList{"debts.csv", "plan.csv"}));
}

void TestPlanCommand::eventsAsJson()
{
    Folder folder;
    folder.write("debts.csv", SofaAndCard);
    folder.write("events.csv", SofaEvents);
    // The events file uses "Extra" with a capital letter, the amount "$5.50" and the quoted sofa
    // name with its comma. The checks below show all three read back as "extra", 5.5 and the
    // sofa's name.
    const Run run = folder.quenlow({"--plan", "debts.csv", "--events", "events.csv", "--start", "2027-11", "--json"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    const QJsonObject plan = jsonOf(run);
    // The changes as read, in file order.
    const QJsonArray events = plan["events"].toArray();
    QCOMPARE(events.size(), 4);
    const auto event = [](const char* month, const char* kind, double amount, const QJsonValue& debt, bool applied) {
        return QJsonObject{{"month", month}, {"kind", kind}, {"amount", amount}, {"debt", debt}, {"applied", applied}};
    };
    // An empty Debt column comes back as JSON null. `applied` tells whether the change falls
    // inside the plan's months.
    QCOMPARE(events[0].toObject(), event("2027-12", "extra", 100.0, "Sofa, \"blue\"", true));
    QCOMPARE(events[1].toObject(), event("2028-01", "pledge", 50.0, QJsonValue(), true));
    // Before the start and after the plan ends: read, kept, and changing nothing.
    QCOMPARE(events[2].toObject(), event("2020-01", "extra", 10.0, QJsonValue(), false));
    QCOMPARE(events[3].toObject(), event("2040-01", "extra", 5.5, "Card X", false));
    // Worked out by hand, a budget of $150.00 a month with Card X (2% a month) the target:
    //   2027-11: sofa 100 -> 150; Card X 300 + 6.00 - 50 = 256.00
    //   2027-12: sofa 100 and 50 of the extra aimed at it -> paid off; the extra's other 50 and
    //            the budget's 50 to Card X: 256 + 5.12 - 100 = 161.12
    //   2028-01: the pledge of 50 joins, $200.00 in all: Card X 161.12 + 3.22 = 164.34 paid off.
    QCOMPARE(plan["months"].toInt(), 3);
    QCOMPARE(plan["debtFree"].toString(), QStringLiteral("2028-01"));
    // Interest is 6.00 + 5.12 + 3.22 = 14.34, and total paid is 550 + 14.34 = 564.34.
    QCOMPARE(plan["totalInterest"].toDouble(), 14.34);
    QCOMPARE(plan["totalPaid"].toDouble(), 564.34);
    // The second debt in the payoff order is the sofa, paid off in month 2.
    QCOMPARE(plan["debts"].toArray()[1].toObject()["payoffDate"].toString(), QStringLiteral("2027-12"));
}

void TestPlanCommand::minimumsOnlyAsJson()
{
    Folder folder;
    folder.write("debts.csv", SofaAndCardMinimums);
    const Run run = folder.quenlow({"--plan", "debts.csv", "--start", "2027-11", "--json"});
    QCOMPARE(run.status, 0);
    const QJsonObject plan = jsonOf(run);
    // The plan: $150.00 a month, the sofa paid its $50.00 minimum while Card X takes the rest:
    // Card X 300 + 6.00 - 100 = 206.00, + 4.12 - 100 = 110.12, + 2.20 - 100 = 12.32, then
    // + 0.25 = 12.57 paid in month 4, the sofa's last 100.00 with it. $12.57 of interest.
    QCOMPARE(plan["months"].toInt(), 4);
    // 6.00 + 4.12 + 2.20 + 0.25 = 12.57.
    QCOMPARE(plan["totalInterest"].toDouble(), 12.57);
    // Paying only the minimums: the sofa $50.00 for 5 months; Card X $20.00 a month at 2%,
    // interest rounded half to even to the cent each month (a short script's working):
    // 6.00 5.72 5.43 5.14 4.85 4.54 4.23 3.92 3.60 3.27 2.93 2.59 2.24 1.89 1.53 1.16 0.78 0.40
    // 0.00, 19 months and $60.22.
    const QJsonObject minimums = plan["minimumsOnly"].toObject();
    QCOMPARE(minimums["paysOff"].toBool(), true);
    QCOMPARE(minimums["months"].toInt(), 19);
    QCOMPARE(minimums["totalInterest"].toDouble(), 60.22);
    // Totals paid are the balances plus interest: 550 + 60.22 = 610.22. The savings are 60.22 -
    // 12.57 = 47.65 and 19 - 4 = 15 months.
    QCOMPARE(minimums["totalPaid"].toDouble(), 610.22);
    const QJsonObject saved = plan["savedVsMinimums"].toObject();
    QCOMPARE(saved["interest"].toDouble(), 47.65);
    QCOMPARE(saved["months"].toInt(), 15);

    // Nothing pays off: both comparisons unknown.
    folder.write("hopeless.csv", "Name,APR,Balance,Monthly payment\nHopeless,24,1000,10\n");
    // A second run in the same folder reads a different debts file.
    const QJsonObject never = jsonOf(folder.quenlow({"--plan", "hopeless.csv", "--start", "2027-01", "--json"}));
    QCOMPARE(never["minimumsOnly"].toObject()["paysOff"].toBool(true), false);
    for (const char* key : {"months", "totalInterest", "totalPaid"})
        QVERIFY2(never["minimumsOnly"].toObject()[key].isNull(), key);
    QVERIFY(never["savedVsMinimums"].toObject()["interest"].isNull());
    QVERIFY(never["savedVsMinimums"].toObject()["months"].isNull());
}

void TestPlanCommand::eventsAndMinimumsSummary()
{
    Folder folder;
    folder.write("debts.csv", SofaAndCardMinimums);
    folder.write("events.csv", "Month,Kind,Amount,Debt\n2028-02,extra,25.50,Card X\n2020-01,pledge,0,\n");
    // The run has no --json, so the plain summary is checked.
    const Run run = folder.quenlow({"--plan", "debts.csv", "--events", "events.csv", "--start", "2027-11"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    // The figures of minimumsOnlyAsJson: 19 months from November 2027 end in May 2029. The extra
    // of 2028-02 comes in the plan's last month, when Card X owes only $12.57: it changes no
    // figure of the plan.
    QVERIFY2(lines.contains("Paying only the minimums: debt free in May 2029, $60.22 interest; this plan saves $47.65 and "
                            "1 year 3 months"),
             run.out.constData());
    QVERIFY2(lines.contains("Changes by month:"), run.out.constData());
    // Each change in the planner window's words, and why one changes nothing.
    QVERIFY(lines.contains("  February 2028: $25.50 extra to Card X"));
    // A pledge change before the start is still listed, together with the reason it has no effect.
    QVERIFY(lines.contains("  From January 2020: pledge $0 a month (before the plan starts: changes nothing)"));
}

void TestPlanCommand::scheduleFileWithExtras()
{
    Folder folder;
    folder.write("debts.csv", SofaAndCard);
    folder.write("events.csv", SofaEvents);
    const Run run = folder.quenlow({"--plan", "debts.csv", "--events", "events.csv", "--start", "2027-11", "--schedule", "plan.csv"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    // The engine's writer on the same plan, its changes read from the same file.
    DebtPlan plan;
    plan.Debts = ReadDebtsCsv(SofaAndCard.toStdString()).Debts;
    // The events are read against the debts just read, so debt names such as Card X resolve to the
    // same debts the command uses.
    plan.Changes = ReadEventsCsv(SofaEvents.toStdString(), std::span<const Debt>(plan.Debts)).Changes;
    // All four changes are kept, including the two outside the plan's months.
    QCOMPARE(plan.Changes.size(), std::size_t(4));
    plan.Start = {2027, 11};
    const QByteArray written = folder.read("plan.csv");
    QCOMPARE(written, QByteArray::fromStdString(PlanScheduleCsv(plan, RunPlan(plan))));
    // December 2027 (eventsAsJson's working): the $100.00 extra, Card X paid $100.00, the sofa
    // its $100.00 and $50.00 of the extra, $250.00 in all.
    QVERIFY2(written.contains("\r\n2,2027-12,100.00,100.00,5.12,161.12,150.00,0.00,0.00,250.00,5.12,161.12\r\n"),
             written.constData());
}

void TestPlanCommand::badInput_data()
{
    // Each row is a debts file content and extra options. The full standard error is compared
    // exactly against `message`.
    QTest::addColumn<QByteArray>("debts");  // "(none)": no debts file at all
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("message");

    const QByteArray header = "Name,APR,Balance,Monthly payment\n";
    const QByteArray good = header + "Card 1,19.8,1543.68,32\n";
    QTest::newRow("missing file") << QByteArray("(none)") << QStringList()
                                  << QByteArray("quenlow: cannot read the debts file debts.csv: No such file or directory\n");
    QTest::newRow("empty file") << QByteArray() << QStringList()
                                << QByteArray("debts.csv line 1: The file is empty: it needs a header row with the columns "
                                              "Name, APR, Balance and Monthly payment\n");
    QTest::newRow("header and no debts") << header << QStringList()
                                         << QByteArray("debts.csv: there are no debts under the header row, so there is nothing to plan\n");
    QTest::newRow("missing column") << QByteArray("Name,APR,Balance\nCard 1,19.8,100\n") << QStringList()
                                    << QByteArray("debts.csv line 1: The column \"Monthly payment\" is missing (the header row "
                                                  "needs Name, APR, Balance and Monthly payment)\n");
    QTest::newRow("not an amount") << QByteArray(good + "Card 2,17.9,abc,53\n") << QStringList()
                                   << QByteArray("debts.csv line 3: Balance \"abc\" is not an amount\n");
    // Both bad lines are reported, one message per line, in file order.
    QTest::newRow("out of range, two lines")
        << QByteArray(header + "Card 1,1001,1543.68,32\nCard 2,17.9,20000000,53\n") << QStringList()
        << QByteArray("debts.csv line 2: APR \"1001\" is out of range: 0% to 999.99%\n"
                      "debts.csv line 3: Balance \"20000000\" is out of range: more than $0.00, at most $10,000,000.00\n");
    QTest::newRow("minimum above the monthly payment")
        << QByteArray("Name,APR,Balance,Monthly payment,Minimum payment\nCard 1,19.8,1543.68,32,40\n") << QStringList()
        << QByteArray("debts.csv line 2: Minimum payment \"$40.00\" is more than the monthly payment \"$32.00\"\n");
    QTest::newRow("two debts, one name") << QByteArray(good + "Card 1,10,1,1\n") << QStringList()
                                         << QByteArray("debts.csv line 3: Name \"Card 1\" is already used on line 2\n");
    QByteArray many = header;
    for (int i = 1; i <= 101; ++i)
        many += "Card " + QByteArray::number(i) + ",10,100,10\n";
    QTest::newRow("101 debts") << many << QStringList()
                               << QByteArray("debts.csv line 102: More than 100 debts: a plan holds at most 100\n");
    QTest::newRow("unknown strategy")
        << good << QStringList{"--strategy", "snowball"}
        << QByteArray("quenlow: --strategy \"snowball\" is not a strategy; choose one of highest-apr, quick-elimination, "
                      "custom, lowest-balance, highest-balance, lowest-payment, highest-payment\n");
    QTest::newRow("negative pledge") << good << QStringList{"--pledge", "-5"}
                                     << QByteArray("quenlow: --pledge \"-5\" is negative: pledge money is 0 or more\n");
    QTest::newRow("pledge in words") << good << QStringList{"--pledge", "ten"}
                                     << QByteArray("quenlow: --pledge \"ten\" is not an amount\n");
    QTest::newRow("start not YYYY-MM") << good << QStringList{"--start", "2027-1"}
                                       << QByteArray("quenlow: --start \"2027-1\" is not a month written YYYY-MM, such as 2027-01\n");
    QTest::newRow("month 13") << good << QStringList{"--start", "2027-13"}
                              << QByteArray("quenlow: --start \"2027-13\" is not a month written YYYY-MM, such as 2027-01\n");
    // The option error is printed before the file's error, and both are printed in one run.
    QTest::newRow("bad option and bad file, both said")
        << QByteArray(good + "Card 2,x,1,1\n") << QStringList{"--pledge", "-1"}
        << QByteArray("quenlow: --pledge \"-1\" is negative: pledge money is 0 or more\n"
                      "debts.csv line 3: APR \"x\" is not a percentage\n");
    QTest::newRow("a promotion out of range, a rule unknown")
        << QByteArray("Name,APR,Balance,Monthly payment,Promo APR,Promo until,Minimum rule\nCard 1,19.8,1543.68,32,120,2027-06,\n"
                      "Card 2,19.8,100,10,,,min\n")
        << QStringList()
        << QByteArray("debts.csv line 2: Promo APR \"120\" is out of range: 0% to 100%\n"
                      "debts.csv line 3: Minimum rule \"min\" is not fixed, percent or percent+interest\n");
    QTest::newRow("a percent rule without its percent")
        << QByteArray("Name,APR,Balance,Monthly payment,Minimum rule,Minimum floor\nCard 1,19.8,1543.68,32,percent,25\n")
        << QStringList()
        << QByteArray("debts.csv line 2: Minimum percent is empty: a percent minimum rule needs it\n");
    QTest::newRow("unknown option") << good << QStringList{"--colour"}
                                    << QByteArray("quenlow: Unknown option 'colour'.\nTry 'quenlow --help'.\n");
}

void TestPlanCommand::badInput()
{
    QFETCH(QByteArray, debts);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, message);
    Folder folder;
    if (debts != "(none)")
        folder.write("debts.csv", debts);
    // --schedule and --json are always given, and each row's options come after them. Any error
    // must stop the program before it prints JSON or writes plan.csv.
    const Run run = folder.quenlow(QStringList{"--plan", "debts.csv", "--schedule", "plan.csv", "--json"} + options);
    // Every bad input is a usage error with status 2, with nothing printed on standard output and
    // no schedule file created.
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, message);
    QCOMPARE(run.out, QByteArray());
    QVERIFY(!QFile::exists(folder.path("plan.csv")));
}

void TestPlanCommand::badEvents_data()
{
    QTest::addColumn<QByteArray>("debts");
    QTest::addColumn<QByteArray>("events");  // "(none)": no events file at all
    QTest::addColumn<QByteArray>("message");

    const QByteArray debts = SofaAndCard;
    const QByteArray header = "Month,Kind,Amount,Debt\n";
    QTest::newRow("missing file") << debts << QByteArray("(none)")
                                  << QByteArray("quenlow: cannot read the events file events.csv: No such file or directory\n");
    QTest::newRow("empty file") << debts << QByteArray()
                                << QByteArray("events.csv line 1: The file is empty: it needs a header row with the columns "
                                              "Month, Kind and Amount\n");
    // Given the debts file, all three missing columns are reported, each on its own message line.
    QTest::newRow("the debts file given as events")
        << debts << debts
        << QByteArray("events.csv line 1: The column \"Month\" is missing (the header row needs Month, Kind and Amount)\n"
                      "events.csv line 1: The column \"Kind\" is missing (the header row needs Month, Kind and Amount)\n"
                      "events.csv line 1: The column \"Amount\" is missing (the header row needs Month, Kind and Amount)\n");
    QTest::newRow("every bad line, the column named")
        << debts << QByteArray(header + "2027-12,extra,100,\n2027-13,extra,100,\n2028-01,bonus,0,\n2028-02,extra,0,\n"
                                        "2028-03,pledge,-5,\n2028-04,extra,5,Sofa\n2028-05,pledge,5,Card X\n")
        << QByteArray("events.csv line 3: Month \"2027-13\" is not a month written YYYY-MM, such as 2027-01\n"
                      "events.csv line 4: Kind \"bonus\" is not extra or pledge\n"
                      "events.csv line 5: Amount \"0\" is out of range: more than $0.00, at most $10,000,000.00\n"
                      "events.csv line 6: Amount \"-5\" is out of range: $0.00 to $10,000,000.00\n"
                      "events.csv line 7: Debt \"Sofa\" is not a debt of the debts file\n"
                      "events.csv line 8: Debt \"Card X\" goes with an extra payment: leave it empty for a pledge change\n");
    QByteArray many = header;
    for (int i = 0; i < 1001; ++i)
        many += "2028-01,extra,1,\n";
    QTest::newRow("1001 changes") << debts << many
                                  << QByteArray("events.csv line 1002: More than 1000 changes: a plan holds at most 1000\n");
    // The debts file's error comes first, then the events file's.
    QTest::newRow("a bad debts file and a bad events file, both said")
        << QByteArray("Name,APR,Balance,Monthly payment\nCard 1,x,1,1\n") << QByteArray(header + "2028-01,extra,,Anything\n")
        << QByteArray("debts.csv line 2: APR \"x\" is not a percentage\nevents.csv line 2: Amount is empty\n");
}

void TestPlanCommand::badEvents()
{
    QFETCH(QByteArray, debts);
    QFETCH(QByteArray, events);
    QFETCH(QByteArray, message);
    Folder folder;
    folder.write("debts.csv", debts);
    if (events != "(none)")
        folder.write("events.csv", events);
    // The same options every time, so each bad events file must stop the run before any output or
    // schedule.
    const Run run = folder.quenlow({"--plan", "debts.csv", "--events", "events.csv", "--start", "2027-11", "--schedule", "plan.csv",
                                    "--json"});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, message);
    QCOMPARE(run.out, QByteArray());
    QVERIFY(!QFile::exists(folder.path("plan.csv")));
}

void TestPlanCommand::failedRunKeepsTheOldSchedule()
{
    Folder folder;
    folder.write("debts.csv", "Name,APR,Balance,Monthly payment\nCard 1,19.8,abc,32\n");
    folder.write("plan.csv", "last month's plan\n");
    // The run fails with status 2 on the bad balance. The existing plan.csv must be left byte for
    // byte as it was.
    const Run run = folder.quenlow({"--plan", "debts.csv", "--schedule", "plan.csv"});
    QCOMPARE(run.status, 2);
    QCOMPARE(folder.read("plan.csv"), QByteArray("last month's plan\n"));
}

void TestPlanCommand::unwritableSchedule_data()
{
    QTest::addColumn<QString>("schedule");
    QTest::newRow("folder that does not exist") << "no/such/folder/plan.csv";
    QTest::newRow("a folder, not a file") << "folder";
}

void TestPlanCommand::unwritableSchedule()
{
    QFETCH(QString, schedule);
    Folder folder;
    folder.write("debts.csv", SofaAndCard);
    // Each row creates "folder". The second row's schedule target is therefore a directory, and
    // the entries check expects it in both rows.
    QVERIFY(QDir(folder.path({})).mkdir("folder"));
    const Run run = folder.quenlow({"--plan", "debts.csv", "--schedule", schedule});
    // A schedule that cannot be written gives status 1, not the usage status 2. Standard error
    // names the path as given, followed by ": " and a reason that is not checked.
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith("quenlow: cannot write the schedule " + schedule.toUtf8() + ": "), run.err.constData());
    QCOMPARE(run.out, QByteArray());
    // Nothing left behind: no file, no half file, no temporary file beside it.
    QCOMPARE(folder.entries(), (QStringList{"debts.csv", "folder"}));
    QVERIFY(QDir(folder.path("folder")).isEmpty());
}

// The test itself runs without a GUI application and needs no display. Only the child processes
// are started with or without one.
QTEST_GUILESS_MAIN(TestPlanCommand)
#include "tst_plancommand.moc"
