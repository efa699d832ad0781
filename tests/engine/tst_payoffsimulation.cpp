// The month-by-month payoff run: reference runs in whole cents, the payment rules, the
// progress gauge, the report cadence and stopping from inside the event pump.
#include "EngineTestSupport.h"

#include "engine/PayoffSchedule.h"
#include "engine/PayoffSimulation.h"

#include <QTest>

#include <vector>

using namespace quenlow;
using namespace quenlow::test;

// Both types are registered so they can serve as QTest data columns.
Q_DECLARE_METATYPE(quenlow::PaymentMode)
Q_DECLARE_METATYPE(quenlow::PayoffInputs)

namespace {

// Everything a run tells its caller, with an optional stop set during the n-th pump.
struct RecordedRun {
    // These are the reports handed to the report callback, in the order they arrived.
    std::vector<PayoffRun> reports;
    // This counts how many times the pump callback ran.
    int pumps = 0;
    // This holds what RunPayoff returned: the final run and whether it was stopped.
    PayoffResult result;
};

// A stopAtPump of 0 never matches, because the count is at least 1 when it is compared, so such a
// run goes to the end.
RecordedRun Record(const PayoffInputs& inputs, int stopAtPump = 0)
{
    RecordedRun recorded;
    bool stopRequested = false;
    // The stopRequested set inside the pump lambda is the same variable handed to RunPayoff, so a
    // stop raised during the n-th pump is what the run sees next.
    recorded.result = RunPayoff(
        inputs, [&](const PayoffRun& run) { recorded.reports.push_back(run); },
        [&] {
            ++recorded.pumps;
            if (recorded.pumps == stopAtPump)
                stopRequested = true;
        },
        stopRequested);
    return recorded;
}

// This is the $2,100.00 card at 17.9% from the lessons, which takes 183 payments.
const PayoffInputs workedExample{17.9, 2100.00, 53.00, PaymentMode::Declining, 0};
// Card 1 takes 277 payments, so its run passes through many pumps.
const PayoffInputs card1{19.8, 1543.68, 32.00, PaymentMode::Declining, 0};

}  // namespace

class TestPayoffSimulation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void referenceRuns_data();
    void referenceRuns();
    void firstTwoMonthsOfTheWorkedExample();
    void decliningPaymentsFallToTheFloorAndTheLastClearsTheBalance();
    void scheduledPayment_data();
    void scheduledPayment();
    void monthlyRate_data();
    void monthlyRate();
    void progressStaysBelow100UntilTheRunCompletes_data();
    void progressStaysBelow100UntilTheRunCompletes();
    void reportsAfterMonthOneThenEverySeventhMonthFollowedByAPump();
    void stopRequestedDuringAPump_data();
    void stopRequestedDuringAPump();
    void runWorksOnItsOwnCopyOfTheInputs();
    void zeroRateShortcut_data();
    void zeroRateShortcut();
    void zeroRateMonthKeepsWholeCents_data();
    void zeroRateMonthKeepsWholeCents();
    void zeroRateRunEqualsTheMonthLoop_data();
    void zeroRateRunEqualsTheMonthLoop();
    void zeroRateRunEndsHugeRunsExactly_data();
    void zeroRateRunEndsHugeRunsExactly();
};

void TestPayoffSimulation::referenceRuns_data()
{
    QTest::addColumn<double>("apr");
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("firstPayment");
    QTest::addColumn<PaymentMode>("mode");
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("payments");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    QTest::addColumn<qint64>("interestCents");
    QTest::addColumn<qint64>("paidCents");
    QTest::addColumn<qint64>("averageCents");  // -1 where no figure is printed

    const auto declining = PaymentMode::Declining;
    const auto constant = PaymentMode::Constant;

    // Years and months split the count, e.g. 183 = 15 × 12 + 3. The average is total paid over
    // count: 458789 / 183 ≈ 2507.04 → 2507 cents.
    QTest::newRow("17.9% $2,100.00 $53.00 credit card")
        << 17.9 << 2100.0 << 53.0 << declining << 0 << 183 << 15 << 3 << 248789LL << 458789LL << 2507LL;
    QTest::newRow("17.9% $2,100.00 $53.00 loan")
        << 17.9 << 2100.0 << 53.0 << constant << 0 << 61 << 5 << 1 << 110063LL << 320063LL << -1LL;
    QTest::newRow("17.9% $2,100.00 $53.00 credit card, $5 extra")
        << 17.9 << 2100.0 << 53.0 << declining << 5 << 124 << 10 << 4 << 176336LL << 386336LL << -1LL;
    QTest::newRow("17.9% $2,100.00 $53.00 loan, $5 extra")
        << 17.9 << 2100.0 << 53.0 << constant << 5 << 53 << 4 << 5 << 94266LL << 304266LL << -1LL;
    // $1,053.00 a month clears $2,100.00 in three payments, with $48.43 of interest.
    QTest::newRow("17.9% $2,100.00 $53.00 credit card, $1000 extra")
        << 17.9 << 2100.0 << 53.0 << declining << 1000 << 3 << 0 << 3 << 4843LL << 214843LL << -1LL;
    // Card 1 passes through a month whose balance is $730.00 plus float error: its interest
    // 12.045 rounds up. Exact decimal arithmetic would give $3,936.34.
    QTest::newRow("19.8% $1,543.68 $32.00 credit card")
        << 19.8 << 1543.68 << 32.0 << declining << 0 << 277 << 23 << 1 << 393639LL << 548007LL << 1978LL;
    // In the 0% rows, the loan makes three $300.00 payments and a $100.00 one, while the card
    // steps down to $15 and ends after 12 payments, one year and no months.
    QTest::newRow("0% $1,000.00 $300.00 loan")
        << 0.0 << 1000.0 << 300.0 << constant << 0 << 4 << 0 << 4 << 0LL << 100000LL << 25000LL;
    QTest::newRow("0% $1,000.00 $300.00 credit card")
        << 0.0 << 1000.0 << 300.0 << declining << 0 << 12 << 1 << 0 << 0LL << 100000LL << -1LL;
}

void TestPayoffSimulation::referenceRuns()
{
    QFETCH(double, apr);
    QFETCH(double, balance);
    QFETCH(double, firstPayment);
    QFETCH(PaymentMode, mode);
    QFETCH(int, extra);
    QFETCH(int, payments);
    QFETCH(int, years);
    QFETCH(int, months);
    QFETCH(qint64, interestCents);
    QFETCH(qint64, paidCents);
    QFETCH(qint64, averageCents);

    const RecordedRun recorded = Record({apr, balance, firstPayment, mode, extra});
    const PayoffRun& run = recorded.result.run;

    // A run left alone must finish rather than report itself stopped.
    QVERIFY(!recorded.result.stopped);
    QCOMPARE(run.PaymentCount, payments);
    QCOMPARE(run.Years, years);
    QCOMPARE(run.Months, months);
    QCOMPARE(Cents(run.TotalInterest), interestCents);
    QCOMPARE(Cents(run.TotalPaid), paidCents);
    if (averageCents >= 0)
        QCOMPARE(Cents(run.AveragePayment), averageCents);

    // The last payment is exactly what was owed: nothing left, nothing overpaid.
    QCOMPARE(run.Balance, 0.0);
    // Total paid is the opening balance plus interest to the cent, so the last payment neither
    // overpays nor leaves a remainder.
    QCOMPARE(Cents(run.TotalPaid), Cents(balance) + Cents(run.TotalInterest));
    QCOMPARE(run.Progress, 100);
}

void TestPayoffSimulation::firstTwoMonthsOfTheWorkedExample()
{
    const RecordedRun recorded = Record(workedExample);
    QVERIFY(!recorded.reports.empty());
    const PayoffRun& month1 = recorded.reports.front();
    QCOMPARE(month1.PaymentCount, 1);
    // Month 1: 2,100.00 × 17.9% / 12 = 31.325, taken as 31.33 interest, and 2,100.00 + 31.33 −
    // 53.00 = 2,078.33.
    QCOMPARE(Cents(month1.Payment), 5300);
    QCOMPARE(Cents(month1.Interest), 3133);
    QCOMPARE(Cents(month1.Balance), 207833);
    // The ratio kept for later months is the first payment over the opening balance.
    QCOMPARE(Exact(month1.PaymentRatio), Exact(53.0 / 2100.0));

    // Month 2 is not reported; step it with the run's own month arithmetic.
    PayoffRun month2 = month1;
    // Month 2's payment comes from that ratio, 2,078.33 × 53 / 2,100 ≈ 52.45, cut to 52 whole
    // dollars, and it is set on the copy before SimulateMonth steps the month.
    month2.Payment = ScheduledPayment(month2, workedExample);
    SimulateMonth(month2);
    QCOMPARE(Cents(month2.Payment), 5200);
    QCOMPARE(Cents(month2.Interest), 3100);
    // Interest is 2,078.33 × 0.0149167 ≈ 31.00, which leaves 2,078.33 + 31.00 − 52.00 = 2,057.33.
    QCOMPARE(Cents(month2.Balance), 205733);
}

// 0%, $1,000.00, first payment $300.00, credit card: the payments 210, 147, 103, 72, 50,
// 35, 25, 17 follow the 30% ratio, then the $15 floor holds twice, and the last payment
// of $11 only clears what is left.
void TestPayoffSimulation::decliningPaymentsFallToTheFloorAndTheLastClearsTheBalance()
{
    const PayoffInputs inputs{0.0, 1000.0, 300.0, PaymentMode::Declining, 0};
    const std::vector<qint64> expected{30000, 21000, 14700, 10300, 7200, 5000,
                                       3500,  2500,  1700,  1500,  1500, 1100};

    // The run reports months 1 and 7: their payments, and what the payments so far leave.
    const RecordedRun recorded = Record(inputs);
    // A 12-month run is reported only after month 1 and month 7.
    QCOMPARE(recorded.reports.size(), std::size_t(2));
    for (const PayoffRun& report : recorded.reports) {
        const std::size_t month = std::size_t(report.PaymentCount);
        QVERIFY(month == 1 || month == 7);
        QCOMPARE(Cents(report.Payment), expected[month - 1]);
        // The balance each report should show is 1,000.00 minus the payments through its month,
        // e.g. 1000 − 300 = 700 after month 1.
        qint64 left = 100000;
        for (std::size_t i = 0; i < month; ++i)
            left -= expected[i];
        QCOMPARE(Cents(report.Balance), left);
    }
    const PayoffRun& run = recorded.result.run;
    QCOMPARE(run.PaymentCount, static_cast<int>(expected.size()));
    QCOMPARE(Cents(run.Payment), 1100);
    QCOMPARE(run.Balance, 0.0);
    QCOMPARE(Cents(run.TotalPaid), 100000);

    // Every month of it, as the month log lists them.
    std::vector<qint64> paymentCents;
    // The month log must list the same payments the run made.
    for (const ScheduleMonth& month : BuildSchedule(inputs).months)
        paymentCents.push_back(Cents(month.payment));
    QCOMPARE(paymentCents, expected);
}

void TestPayoffSimulation::scheduledPayment_data()
{
    QTest::addColumn<PaymentMode>("mode");
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("firstPayment");
    QTest::addColumn<double>("expected");

    const auto declining = PaymentMode::Declining;
    // 2,078.33 × 53 / 2,100 ≈ 52.45, which drops to 52 whole dollars.
    QTest::newRow("whole dollars of the ratio") << declining << 2078.33 << 53.0 / 2100.0 << 53.0 << 52.0;
    // 144 × 0.1 = 14.4 gives 14, and the $15 floor then lifts it.
    QTest::newRow("below $15 is raised to the floor") << declining << 144.0 << 0.1 << 30.0 << 15.0;
    // The ties show round-half-to-even before the floor: 14.5 → 14 → 15, 15.5 → 16 and 16.5 → 16.
    QTest::newRow("tie 14.5 rounds to even 14, then the floor") << declining << 29.0 << 0.5 << 30.0 << 15.0;
    QTest::newRow("tie 15.5 rounds to even 16") << declining << 31.0 << 0.5 << 30.0 << 16.0;
    QTest::newRow("tie 16.5 rounds to even 16") << declining << 33.0 << 0.5 << 30.0 << 16.0;
    // A loan keeps the first payment, here $10.00, although the ratio would give $5.00 and the
    // payment is under $15.
    QTest::newRow("loan payments have no floor") << PaymentMode::Constant << 500.0 << 0.01 << 10.0 << 10.0;
}

void TestPayoffSimulation::scheduledPayment()
{
    QFETCH(PaymentMode, mode);
    QFETCH(double, balance);
    QFETCH(double, ratio);
    QFETCH(double, firstPayment);
    QFETCH(double, expected);

    // Only Balance and PaymentRatio are set; the rest of the run keeps its defaults.
    PayoffRun run;
    run.Balance = balance;
    run.PaymentRatio = ratio;
    const PayoffInputs inputs{17.9, 1000.0, firstPayment, mode, 0};
    QCOMPARE(Exact(ScheduledPayment(run, inputs)), Exact(expected));
}

void TestPayoffSimulation::monthlyRate_data()
{
    QTest::addColumn<double>("apr");
    QTest::addColumn<double>("expected");

    // Rates are compared to seven places: 17.9 / 1200 = 0.0149166…, which matches 0.0149167.
    QTest::newRow("17.9%") << 17.9 << 0.0149167;
    QTest::newRow("19.8%") << 19.8 << 0.0165;
    QTest::newRow("12.9%") << 12.9 << 0.01075;
    QTest::newRow("0%") << 0.0 << 0.0;
}

void TestPayoffSimulation::monthlyRate()
{
    QFETCH(double, apr);
    QFETCH(double, expected);
    // k x 0.0000001 need not be the double nearest the decimal, so compare in units of 1e-7.
    QCOMPARE(std::llround(MonthlyRateFor(apr) * 1e7), std::llround(expected * 1e7));
}

void TestPayoffSimulation::progressStaysBelow100UntilTheRunCompletes_data()
{
    QTest::addColumn<double>("apr");
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("firstPayment");
    QTest::addColumn<PaymentMode>("mode");

    QTest::newRow("worked example") << 17.9 << 2100.0 << 53.0 << PaymentMode::Declining;
    // 99.9% repaid in month 1 rounds to 100 although $1.00 is still owed.
    QTest::newRow("first payment of 99.9% of the balance") << 0.0 << 1000.0 << 999.0 << PaymentMode::Constant;
    // This row puts the largest balance at 30% with MinimumFirstPayment's amount, giving a long
    // run with many reports.
    QTest::newRow("longest run: 30% on the largest balance at the minimum")
        << 30.0 << 21474836.47 << MinimumFirstPayment(30.0, 21474836.47) << PaymentMode::Declining;
}

void TestPayoffSimulation::progressStaysBelow100UntilTheRunCompletes()
{
    QFETCH(double, apr);
    QFETCH(double, balance);
    QFETCH(double, firstPayment);
    QFETCH(PaymentMode, mode);

    const RecordedRun recorded = Record({apr, balance, firstPayment, mode, 0});
    int previous = 0;
    for (const PayoffRun& report : recorded.reports) {
        // Every report made before the end stays below 100 and never goes backwards.
        QVERIFY2(report.Progress < 100, qPrintable(QString("month %1").arg(report.PaymentCount)));
        QVERIFY(report.Progress >= previous);
        previous = report.Progress;
    }
    QVERIFY(!recorded.result.stopped);
    QCOMPARE(recorded.result.run.Balance, 0.0);
    // Only the finished run reaches 100, and its balance must be exactly zero.
    QCOMPARE(recorded.result.run.Progress, 100);
}

void TestPayoffSimulation::reportsAfterMonthOneThenEverySeventhMonthFollowedByAPump()
{
    const RecordedRun recorded = Record(workedExample);  // 183 months
    std::vector<int> reportedMonths;
    for (const PayoffRun& report : recorded.reports)
        reportedMonths.push_back(report.PaymentCount);

    // The run reports after month 1, then after months 7, 14, … 182, the last multiple of seven
    // not past 183, which makes 27 reports.
    std::vector<int> expected{1};
    for (int month = 7; month <= 183; month += 7)
        expected.push_back(month);
    QCOMPARE(reportedMonths, expected);
    // A pump follows each seventh-month report but not the month-1 one, which makes 26 pumps.
    QCOMPARE(recorded.pumps, static_cast<int>(expected.size()) - 1);
}

void TestPayoffSimulation::stopRequestedDuringAPump_data()
{
    QTest::addColumn<PayoffInputs>("inputs");
    QTest::addColumn<int>("stopAtPump");

    QTest::newRow("first pump of Card 1") << card1 << 1;
    QTest::newRow("tenth pump of Card 1") << card1 << 10;
    // Month 182 of 183: the run is one month short of done when the stop is seen.
    QTest::newRow("last pump of the worked example") << workedExample << 26;
}

void TestPayoffSimulation::stopRequestedDuringAPump()
{
    QFETCH(PayoffInputs, inputs);
    QFETCH(int, stopAtPump);

    const RecordedRun recorded = Record(inputs, stopAtPump);
    const PayoffRun& run = recorded.result.run;

    QVERIFY(recorded.result.stopped);
    QCOMPARE(recorded.pumps, stopAtPump);
    // The loop test right after the pump ends the run: no month is simulated past it.
    QCOMPARE(run.PaymentCount, 7 * stopAtPump);
    QCOMPARE(run.PaymentCount, recorded.reports.back().PaymentCount);
    // The stopped result must match the totals in that last report.
    QCOMPARE(Exact(run.TotalPaid), Exact(recorded.reports.back().TotalPaid));
    // A run stopped early still owes something, and its gauge is short of 100.
    QVERIFY(run.Balance > 0.0);
    QVERIFY(run.Progress < 100);
}

void TestPayoffSimulation::runWorksOnItsOwnCopyOfTheInputs()
{
    PayoffInputs inputs = workedExample;
    bool stopRequested = false;
    // The report callback changes the caller's inputs after month 1, yet the results equal the
    // untouched worked example: 183 payments and $2,487.89 of interest.
    const PayoffResult result = RunPayoff(
        inputs,
        [&](const PayoffRun&) {
            inputs.FirstPayment = 500.0;  // the user edits the boxes during the run
            inputs.Mode = PaymentMode::Constant;
            inputs.Extra = 100;
        },
        [] {}, stopRequested);

    QCOMPARE(result.run.PaymentCount, 183);
    QCOMPARE(Cents(result.run.TotalInterest), 248789);
}

void TestPayoffSimulation::zeroRateShortcut_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("payment");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    QTest::addColumn<qint64>("averageHundredthsOfACent");  // Balance / count, not truncated

    // $1,000.00 / $300.00 = 3.33…, so there are four payments, the last one $100.00.
    QTest::newRow("$1,000.00 at $300.00: three full and one short") << 1000.0 << 300.0 << 4 << 0 << 4 << qint64(2500000);
    QTest::newRow("$1,000.00 at $250.00 divides exactly") << 1000.0 << 250.0 << 4 << 0 << 4 << qint64(2500000);
    // 2,000.00 / 3 = 666.6666…, which is expected as 6,666,667 hundredths of a cent rather than
    // cut to 666.66.
    QTest::newRow("$2,000.00 at $700.00: the average is not truncated")
        << 2000.0 << 700.0 << 3 << 0 << 3 << qint64(6666667);
    // Rounding that quotient up would give 8 payments, but the expected count is 7.
    QTest::newRow("$0.07 at $0.01: the double quotient is 7.000000000000001")
        << 0.07 << 0.01 << 7 << 0 << 7 << qint64(100);
    QTest::newRow("$900.00 at $25.00: exactly three years") << 900.0 << 25.0 << 36 << 3 << 0 << qint64(250000);
    // 1,543.68 / 32 = 48.24, so there are 49 payments, 4 years 1 month, averaging 31.5037.
    QTest::newRow("$1,543.68 at $32.00") << 1543.68 << 32.0 << 49 << 4 << 1 << qint64(315037);
    QTest::newRow("one cent at one cent") << 0.01 << 0.01 << 1 << 0 << 1 << qint64(100);
}

void TestPayoffSimulation::zeroRateShortcut()
{
    QFETCH(double, balance);
    QFETCH(double, payment);
    QFETCH(int, count);
    QFETCH(int, years);
    QFETCH(int, months);
    QFETCH(qint64, averageHundredthsOfACent);

    const PayoffRun shortcut = ZeroRatePayoff(balance, payment);
    QCOMPARE(shortcut.PaymentCount, count);
    QCOMPARE(shortcut.Years, years);
    QCOMPARE(shortcut.Months, months);
    QCOMPARE(Cents(shortcut.TotalInterest), 0);
    QCOMPARE(Cents(shortcut.TotalPaid), Cents(balance));
    // The average is compared to a hundredth of a cent.
    QCOMPARE(std::llround(shortcut.AveragePayment * 10000.0), averageHundredthsOfACent);
    QCOMPARE(shortcut.Progress, 100);

    // Paid month by month at 0%, equal payments come to the same count and totals.
    const RecordedRun loop = Record({0.0, balance, payment, PaymentMode::Constant, 0});
    QCOMPARE(shortcut.PaymentCount, loop.result.run.PaymentCount);
    QCOMPARE(shortcut.Years, loop.result.run.Years);
    QCOMPARE(shortcut.Months, loop.result.run.Months);
    QCOMPARE(Cents(shortcut.TotalInterest), Cents(loop.result.run.TotalInterest));
    QCOMPARE(Cents(shortcut.TotalPaid), Cents(loop.result.run.TotalPaid));
}

void TestPayoffSimulation::zeroRateMonthKeepsWholeCents_data()
{
    QTest::addColumn<qint64>("balanceCents");
    QTest::addColumn<qint64>("paymentCents");
    QTest::addColumn<qint64>("paidCents");
    QTest::addColumn<double>("balanceLeft");
    // In dollars 0.30 - 0.10 is 0.19999999999999998; the month leaves exactly 20 cents.
    QTest::newRow("$0.30 paying $0.10") << qint64(30) << qint64(10) << qint64(10) << 0.20;
    QTest::newRow("$1,000.00 paying $300.00") << qint64(100000) << qint64(30000) << qint64(30000) << 700.00;
    // $11.00 owed against a $15.00 payment: only $11.00 is paid and nothing is left.
    QTest::newRow("a payment above the balance pays only what is owed")
        << qint64(1100) << qint64(1500) << qint64(1100) << 0.0;
    QTest::newRow("a payment of exactly the balance") << qint64(1500) << qint64(1500) << qint64(1500) << 0.0;
    // 2,147,483,647 cents less one cent leaves 21,474,836.46.
    QTest::newRow("the largest balance, a cent off") << qint64(2147483647) << qint64(1) << qint64(1) << 21474836.46;
}

void TestPayoffSimulation::zeroRateMonthKeepsWholeCents()
{
    QFETCH(qint64, balanceCents);
    QFETCH(qint64, paymentCents);
    QFETCH(qint64, paidCents);
    QFETCH(double, balanceLeft);
    // StepZeroRateMonth lowers the integer cent balance in place and returns the month's figures
    // as doubles.
    std::int64_t balance = balanceCents;
    const MonthStep step = StepZeroRateMonth(balance, paymentCents);
    QCOMPARE(balance, std::int64_t(balanceCents - paidCents));
    QCOMPARE(Exact(step.Interest), Exact(0.0));
    QCOMPARE(Cents(step.Payment), paidCents);
    // The double nearest the cents, not the sum of two doubles' errors.
    QCOMPARE(Exact(step.Balance), Exact(balanceLeft));
}

void TestPayoffSimulation::zeroRateRunEqualsTheMonthLoop_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("payment");
    QTest::addColumn<PaymentMode>("mode");
    QTest::addColumn<int>("extra");
    QTest::newRow("loan 1000 / 300") << 1000.0 << 300.0 << PaymentMode::Constant << 0;
    QTest::newRow("loan 1000 / 300 + 5") << 1000.0 << 300.0 << PaymentMode::Constant << 5;
    QTest::newRow("card 1000 / 300, down to the floor") << 1000.0 << 300.0 << PaymentMode::Declining << 0;
    QTest::newRow("card 1000 / 300 + 5") << 1000.0 << 300.0 << PaymentMode::Declining << 5;
    QTest::newRow("loan 900 / 25, exact division") << 900.0 << 25.0 << PaymentMode::Constant << 0;
    QTest::newRow("card 2100 / 53 + 1000") << 2100.0 << 53.0 << PaymentMode::Declining << 1000;
    QTest::newRow("loan 1543.68 / 1.00") << 1543.68 << 1.00 << PaymentMode::Constant << 0;
    QTest::newRow("card 99999.99 / 2000") << 99999.99 << 2000.0 << PaymentMode::Declining << 0;
    QTest::newRow("card 150000 / 15.01 + 5") << 150000.0 << 15.01 << PaymentMode::Declining << 5;
    QTest::newRow("loan 765.72 / 0.07") << 765.72 << 0.07 << PaymentMode::Constant << 0;
}

void TestPayoffSimulation::zeroRateRunEqualsTheMonthLoop()
{
    QFETCH(double, balance);
    QFETCH(double, payment);
    QFETCH(PaymentMode, mode);
    QFETCH(int, extra);
    const PayoffInputs inputs { .Apr = 0, .Balance = balance, .FirstPayment = payment, .Mode = mode, .Extra = extra };
    const PayoffRun loop = RunToTheEnd(inputs);
    // Each row is one the month loop finishes within 12,000 payments; the slowest, 765.72 / 0.07,
    // takes 10,939.
    QVERIFY(loop.PaymentCount <= 12000);
    // ZeroRateRun must land on the loop's count, split into years and months, totals and last
    // payment.
    const PayoffRun direct = ZeroRateRun(inputs);
    QCOMPARE(direct.PaymentCount, loop.PaymentCount);
    QCOMPARE(direct.Years, loop.Years);
    QCOMPARE(direct.Months, loop.Months);
    QCOMPARE(Cents(direct.TotalPaid), Cents(loop.TotalPaid));
    QCOMPARE(Cents(direct.TotalInterest), qint64(0));
    QCOMPARE(Cents(direct.Payment), Cents(loop.Payment));
    QCOMPARE(direct.Progress, 100);
}

void TestPayoffSimulation::zeroRateRunEndsHugeRunsExactly_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("payment");
    QTest::addColumn<PaymentMode>("mode");
    QTest::addColumn<int>("payments");
    QTest::addColumn<double>("lastPayment");
    // A 0% card worked out by hand: 1000 x 0.3 sets the share; later payments 210, 147, 103, 72,
    // 50, 35, 25, 17, then the $15 floor twice and 11.00 to end it: 12 payments.
    QTest::newRow("card 1000 / 300 at 0%: twelve payments") << 1000.0 << 300.0 << PaymentMode::Declining << 12 << 11.00;
    QTest::newRow("loan 1000 / 300 at 0%: four payments") << 1000.0 << 300.0 << PaymentMode::Constant << 4 << 100.00;
    // 21,474,836.47 in cents is 2,147,483,647 payments of one cent.
    QTest::newRow("a cent a month on the largest loan") << 21474836.47 << 0.01 << PaymentMode::Constant << 2147483647 << 0.01;
    // The loan takes 21,000,000 full dollars and then the 50 cents left, for 21,000,001 payments.
    QTest::newRow("a dollar a month on a loan") << 21000000.50 << 1.00 << PaymentMode::Constant << 21000001 << 0.50;
    // The first cent, then $15 a month: 21,474,836.46 / 15 = 1,431,655.764, so 1,431,656 more.
    QTest::newRow("a cent first on a card, then the floor") << 21474836.47 << 0.01 << PaymentMode::Declining << 1431657 << 11.46;
}

void TestPayoffSimulation::zeroRateRunEndsHugeRunsExactly()
{
    QFETCH(double, balance);
    QFETCH(double, payment);
    QFETCH(PaymentMode, mode);
    QFETCH(int, payments);
    QFETCH(double, lastPayment);
    // Extra is left out of the designated initializer, so it takes PayoffInputs' default. These
    // rows are checked against the counts worked out in the data, not against the month loop.
    const PayoffRun run = ZeroRateRun({ .Apr = 0, .Balance = balance, .FirstPayment = payment, .Mode = mode });
    QCOMPARE(run.PaymentCount, payments);
    QCOMPARE(Cents(run.TotalPaid), Cents(balance));
    QCOMPARE(Cents(run.Payment), Cents(lastPayment));
    QCOMPARE(run.Progress, 100);
}

// QTEST_GUILESS_MAIN supplies main() with a QCoreApplication, and the moc include provides the
// meta-object code for this file's Q_OBJECT class.
QTEST_GUILESS_MAIN(TestPayoffSimulation)
#include "tst_payoffsimulation.moc"
