// The month log of a payoff run: its ends agree with RunPayoff, months chain into each other,
// 0% runs are exact in cents, a payment that never beats the interest is caught, and the CSV
// text is the log as typed out.
#include "EngineTestSupport.h"

#include "engine/PayoffSchedule.h"
#include "engine/ScheduleCsv.h"
#include "engine/PayoffSimulation.h"

#include <QTest>

using namespace quenlow;
using namespace quenlow::test;

// Registering PayoffInputs as a metatype lets QTest::addColumn and QFETCH carry a whole input set
// as one data column.
Q_DECLARE_METATYPE(quenlow::PayoffInputs)

namespace {

// A reader of comma-separated text written apart from the writer: fields split at commas, a
// quoted field runs to its closing quote with "" standing for one quote, records end in CR LF.
QList<QStringList> ReadCsv(const QString& text)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote adds one quote to the field and the second is skipped,
            // so a title written as The ""big"" one reads back as The "big" one.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                // A lone quote only ends the quoted stretch; characters up to the next comma or CR
                // LF still join the same field.
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            record << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            record << field;
            field.clear();
            records << record;
            record.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Text after the last CR LF is never appended, so a record only counts if the writer ends it
    // with CR LF, the last one included.
    return records;
}

// The month loop run to completion is the reference that the schedule's last month and totals must
// agree with.
PayoffRun plainRun(const PayoffInputs& inputs)
{
    return RunToTheEnd(inputs);
}

}  // namespace

// Each private slot is one test; a slot ending in _data fills the rows that QFETCH reads in the
// slot of the same name.
class TestPayoffSchedule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void endsWhereRunPayoffEnds_data();
    void endsWhereRunPayoffEnds();
    void monthsChainAndAddUpToTheTotals_data();
    void monthsChainAndAddUpToTheTotals();
    void zeroRateRunsInWholeCents_data();
    void zeroRateRunsInWholeCents();
    void aCardPaidOneCentAtZeroPercentIsCutButKeepsItsTotals();
    void aPaymentBelowTheInterestNeverPaysOff();
    void csvOfAShortRun();
    void csvOfTwoRunsSideBySide();
    void csvTitlesWithCommasAndQuotesReadBack();
    void plainMoney_data();
    void plainMoney();
};

void TestPayoffSchedule::endsWhereRunPayoffEnds_data()
{
    QTest::addColumn<PayoffInputs>("inputs");
    // The rows mix card (Declining) and loan (Constant) payments and an extra amount, and the last
    // row has a $500.00 first payment that clears a $100.00 balance in one month.
    QTest::newRow("worked example, card") << PayoffInputs { 17.9, 2100.00, 53.00, PaymentMode::Declining, 0 };
    QTest::newRow("worked example, loan") << PayoffInputs { 17.9, 2100.00, 53.00, PaymentMode::Constant, 0 };
    QTest::newRow("worked example, card, extra 5") << PayoffInputs { 17.9, 2100.00, 53.00, PaymentMode::Declining, 5 };
    QTest::newRow("card 1") << PayoffInputs { 19.8, 1543.68, 32.00, PaymentMode::Declining, 0 };
    QTest::newRow("30% at the smallest first payment") << PayoffInputs { 30.0, 99999.99, 2600.00, PaymentMode::Declining, 0 };
    QTest::newRow("first payment clears it") << PayoffInputs { 12.9, 100.00, 500.00, PaymentMode::Declining, 0 };
}

void TestPayoffSchedule::endsWhereRunPayoffEnds()
{
    QFETCH(PayoffInputs, inputs);
    const PayoffRun run = plainRun(inputs);
    const PayoffSchedule schedule = BuildSchedule(inputs);
    // A schedule that reaches zero must be marked as paying off and, at these lengths, must not be
    // cut short.
    QVERIFY(schedule.paysOff);
    QVERIFY(!schedule.cut);
    QCOMPARE(schedule.totals.PaymentCount, run.PaymentCount);
    // There is one logged month for each payment made.
    QCOMPARE(qsizetype(schedule.months.size()), qsizetype(run.PaymentCount));
    QCOMPARE(Exact(schedule.totals.TotalPaid), Exact(run.TotalPaid));
    QCOMPARE(Exact(schedule.totals.TotalInterest), Exact(run.TotalInterest));
    QCOMPARE(Exact(schedule.months.back().payment), Exact(run.Payment));
    // The closing balance must be exactly 0.0, not merely under half a cent.
    QCOMPARE(schedule.months.back().newBalance, 0.0);
}

void TestPayoffSchedule::monthsChainAndAddUpToTheTotals_data()
{
    QTest::addColumn<PayoffInputs>("inputs");
    QTest::addColumn<int>("months");
    QTest::addColumn<qint64>("paidCents");
    QTest::addColumn<qint64>("interestCents");
    // The figures the lessons print for these cards.
    QTest::newRow("worked example, card") << PayoffInputs { 17.9, 2100.00, 53.00, PaymentMode::Declining, 0 } << 183
                                          << qint64(458789) << qint64(248789);
    // In every row, paid minus interest is the opening balance in cents, e.g. 320063 − 110063 =
    // 210000 for $2,100.00.
    QTest::newRow("worked example, loan") << PayoffInputs { 17.9, 2100.00, 53.00, PaymentMode::Constant, 0 } << 61
                                          << qint64(320063) << qint64(110063);
    QTest::newRow("loan with extra 5") << PayoffInputs { 17.9, 2100.00, 53.00, PaymentMode::Constant, 5 } << 53
                                       << qint64(304266) << qint64(94266);
    QTest::newRow("card 1") << PayoffInputs { 19.8, 1543.68, 32.00, PaymentMode::Declining, 0 } << 277
                            << qint64(548007) << qint64(393639);
}

void TestPayoffSchedule::monthsChainAndAddUpToTheTotals()
{
    QFETCH(PayoffInputs, inputs);
    QFETCH(int, months);
    QFETCH(qint64, paidCents);
    QFETCH(qint64, interestCents);
    const PayoffSchedule schedule = BuildSchedule(inputs);
    QCOMPARE(int(schedule.months.size()), months);
    qint64 paid = 0, interest = 0;
    // Starting from the opening balance checks month 1 against the inputs; each new balance is
    // then carried into the next month's check.
    qint64 carried = Cents(inputs.Balance);
    for (const ScheduleMonth& month : schedule.months) {
        const QByteArray where = "month " + QByteArray::number(month.number);
        QVERIFY2(Cents(month.balance) == carried, where);
        // Principal and new balance are checked in whole cents, so any rounding slip in one field
        // shows as a one-cent gap.
        QVERIFY2(Cents(month.principal) == Cents(month.payment) - Cents(month.interest), where);
        QVERIFY2(Cents(month.newBalance) == Cents(month.balance) - Cents(month.principal), where);
        paid += Cents(month.payment);
        interest += Cents(month.interest);
        // interestSoFar must be the running sum through this month, not the run's total.
        QVERIFY2(Cents(month.interestSoFar) == interest, where);
        carried = Cents(month.newBalance);
    }
    // After the last month nothing is carried, and the sums must match both the printed figures
    // and the schedule's own totals.
    QCOMPARE(carried, qint64(0));
    QCOMPARE(paid, paidCents);
    QCOMPARE(interest, interestCents);
    QCOMPARE(Cents(schedule.totals.TotalPaid), paidCents);
}

void TestPayoffSchedule::zeroRateRunsInWholeCents_data()
{
    QTest::addColumn<PayoffInputs>("inputs");
    QTest::addColumn<QList<qint64>>("payments");
    // A card's payments fall with the balance to the $15 floor, then the rest; a loan pays the
    // first payment until the last one clears what is left.
    QTest::newRow("card, $1,000.00 paying $300.00")
        << PayoffInputs { 0.0, 1000.00, 300.00, PaymentMode::Declining, 0 }
        << QList<qint64> { 30000, 21000, 14700, 10300, 7200, 5000, 3500, 2500, 1700, 1500, 1500, 1100 };
    // The card row above traces as 700 × 0.3 = 210, 490 × 0.3 = 147, 343 × 0.3 = 102.9 → 103, down
    // to 41 × 0.3 = 12.3, which the floor lifts to 15. This loan pays $300.00 three times, then
    // $100.00.
    QTest::newRow("loan, $1,000.00 paying $300.00")
        << PayoffInputs { 0.0, 1000.00, 300.00, PaymentMode::Constant, 0 } << QList<qint64> { 30000, 30000, 30000, 10000 };
    // Ten cents three times: in doubles 0.30 − 0.10 is 0.19999999999999998, yet the count must be
    // exactly three.
    QTest::newRow("loan, $0.30 paying $0.10") << PayoffInputs { 0.0, 0.30, 0.10, PaymentMode::Constant, 0 }
                                             << QList<qint64> { 10, 10, 10 };
    // The $5 extra lifts each $1.00 payment to $6.00: 600 × 3 + 200 = 2000 cents.
    QTest::newRow("loan with extra 5, $20.00 paying $1.00")
        << PayoffInputs { 0.0, 20.00, 1.00, PaymentMode::Constant, 5 } << QList<qint64> { 600, 600, 600, 200 };
}

void TestPayoffSchedule::zeroRateRunsInWholeCents()
{
    QFETCH(PayoffInputs, inputs);
    QFETCH(QList<qint64>, payments);
    const PayoffSchedule schedule = BuildSchedule(inputs);
    QList<qint64> logged;
    for (const ScheduleMonth& month : schedule.months) {
        logged << Cents(month.payment);
        // At 0% every month's interest is exactly zero, not a rounded near-zero.
        QCOMPARE(month.interest, 0.0);
    }
    QCOMPARE(logged, payments);
    QCOMPARE(schedule.totals.PaymentCount, int(payments.size()));
    // With no interest, the total paid is the opening balance.
    QCOMPARE(Cents(schedule.totals.TotalPaid), Cents(inputs.Balance));
    QCOMPARE(schedule.months.back().newBalance, 0.0);
}

void TestPayoffSchedule::aCardPaidOneCentAtZeroPercentIsCutButKeepsItsTotals()
{
    // $21,474,836.47 at a cent a month takes 2,147,483,647 months: far too many to list.
    const PayoffSchedule schedule = BuildSchedule({ 0.0, 21474836.47, 0.01, PaymentMode::Constant, 0 });
    // The cut flag marks a log that stops listing months before the run ends.
    QVERIFY(schedule.cut);
    // The log holds exactly MaxScheduleMonths months, while the totals below still cover all
    // 2,147,483,647 payments, the largest 32-bit int.
    QCOMPARE(int(schedule.months.size()), MaxScheduleMonths);
    QCOMPARE(schedule.totals.PaymentCount, 2147483647);
    QCOMPARE(Cents(schedule.totals.TotalPaid), qint64(2147483647));
    const ScheduleMonth& last = schedule.months.back();
    // Each listed month pays one cent, so after MaxScheduleMonths months the balance is that many
    // cents below the start.
    QCOMPARE(Cents(last.newBalance), qint64(2147483647) - MaxScheduleMonths);
}

void TestPayoffSchedule::aPaymentBelowTheInterestNeverPaysOff()
{
    // $2,100.00 at 17.9% costs $31.33 in the first month; $30.00 a month never catches up.
    const PayoffSchedule schedule = BuildSchedule({ 17.9, 2100.00, 30.00, PaymentMode::Constant, 0 });
    QVERIFY(!schedule.paysOff);
    // Only one month is logged: 2,100.00 + 31.33 − 30.00 leaves 2,101.33, more than the month
    // began with.
    QCOMPARE(int(schedule.months.size()), 1);
    QCOMPARE(Cents(schedule.months[0].newBalance), qint64(210133));
    // The gauge stays short of 100 for a run that does not pay off.
    QVERIFY(schedule.totals.Progress < 100);
}

void TestPayoffSchedule::csvOfAShortRun()
{
    // $1,000.00 at 0% paid $300.00 a month the loan way.
    const PayoffSchedule schedule = BuildSchedule({ 0.0, 1000.00, 300.00, PaymentMode::Constant, 0 });
    // An empty title gives the plain column headings with no bracketed suffix.
    const CsvRun runs[] = { { &schedule, "" } };
    // Money prints with two decimals and no separators, and every record ends in CR LF, the last
    // one included.
    QCOMPARE(Q(ScheduleCsv(runs)),
        QStringLiteral("Month,Balance,Payment,Interest,Principal,New Balance\r\n"
                       "1,1000.00,300.00,0.00,300.00,700.00\r\n"
                       "2,700.00,300.00,0.00,300.00,400.00\r\n"
                       "3,400.00,300.00,0.00,300.00,100.00\r\n"
                       "4,100.00,100.00,0.00,100.00,0.00\r\n"));
}

void TestPayoffSchedule::csvOfTwoRunsSideBySide()
{
    // $100.00 at 12% (1% a month) paying $40.00, without and with $30 extra.
    const PayoffSchedule without = BuildSchedule({ 12.0, 100.00, 40.00, PaymentMode::Constant, 0 });
    const PayoffSchedule with = BuildSchedule({ 12.0, 100.00, 40.00, PaymentMode::Constant, 30 });
    const CsvRun runs[] = { { &without, "without extra" }, { &with, "with $30 extra" } };
    // Each run gets its own five columns after Month, and once the $30 extra run ends in month 2,
    // month 3 leaves its five cells empty. The first run traces as 61.00 × 1% = 0.61, then 21.61 ×
    // 1% = 0.2161 → 0.22, so its last payment is 21.61 + 0.22 = 21.83.
    QCOMPARE(Q(ScheduleCsv(runs)),
        QStringLiteral("Month,Balance (without extra),Payment (without extra),Interest (without extra),"
                       "Principal (without extra),New Balance (without extra),Balance (with $30 extra),"
                       "Payment (with $30 extra),Interest (with $30 extra),Principal (with $30 extra),"
                       "New Balance (with $30 extra)\r\n"
                       "1,100.00,40.00,1.00,39.00,61.00,100.00,70.00,1.00,69.00,31.00\r\n"
                       "2,61.00,40.00,0.61,39.39,21.61,31.00,31.31,0.31,31.00,0.00\r\n"
                       "3,21.61,21.83,0.22,21.61,0.00,,,,,\r\n"));
}

void TestPayoffSchedule::csvTitlesWithCommasAndQuotesReadBack()
{
    // $100.00 at 12% paying $40.00 the loan way, under two titles a spreadsheet must not split.
    const PayoffSchedule schedule = BuildSchedule({ 12.0, 100.00, 40.00, PaymentMode::Constant, 0 });
    const CsvRun runs[] = { { &schedule, "Smith, J." }, { &schedule, "The \"big\" one" } };
    // Reading the output back with ReadCsv checks the quoting itself: neither the comma nor the
    // quotes in the titles may split a field.
    const QList<QStringList> records = ReadCsv(Q(ScheduleCsv(runs)));
    // The four records are the header and this run's three months.
    QCOMPARE(records.size(), 4);
    QCOMPARE(records[0],
        (QStringList { "Month", "Balance (Smith, J.)", "Payment (Smith, J.)", "Interest (Smith, J.)",
            "Principal (Smith, J.)", "New Balance (Smith, J.)", "Balance (The \"big\" one)",
            "Payment (The \"big\" one)", "Interest (The \"big\" one)", "Principal (The \"big\" one)",
            "New Balance (The \"big\" one)" }));
    // Both titles point at the same schedule, so its five figures appear twice in each row.
    QCOMPARE(records[1], (QStringList { "1", "100.00", "40.00", "1.00", "39.00", "61.00", "100.00", "40.00", "1.00",
                             "39.00", "61.00" }));
    // The last record is month 3, the month the balance is paid off.
    QCOMPARE(records[3].first(), QStringLiteral("3"));
}

void TestPayoffSchedule::plainMoney_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole dollars") << 2100.0 << "2100.00";
    // Amounts round to cents: 1234567.891 gives 1234567.89.
    QTest::newRow("no thousands separators") << 1234567.891 << "1234567.89";
    QTest::newRow("cents below ten") << 0.05 << "0.05";
    QTest::newRow("zero") << 0.0 << "0.00";
    // A negative amount keeps its minus sign before the digits.
    QTest::newRow("negative") << -5.0 << "-5.00";
    // The largest box amount, 2,147,483,647 cents, still prints every digit.
    QTest::newRow("largest box amount") << 21474836.47 << "21474836.47";
}

void TestPayoffSchedule::plainMoney()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(Q(PlainMoney(amount)), text);
}

// QTEST_GUILESS_MAIN builds main() around a QCoreApplication, and the moc include supplies the
// meta-object code for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestPayoffSchedule)
#include "tst_payoffschedule.moc"
