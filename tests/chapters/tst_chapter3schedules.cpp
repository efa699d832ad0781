// Chapter 3's two tables are the example debt's first year as the payoff engine simulates it:
// $2,100.00 at 17.9% with a first payment of $53.00, paid the credit-card way (Declining) and
// the loan way (Constant). The month log is the engine's own (BuildSchedule), and
// RunPayoff's reports (after month 1 and month 7) are held against the table's running sums.

#include "lessons/Chapt03Schedules.h"
#include "engine/PayoffRun.h"
#include "engine/PayoffSchedule.h"
#include "engine/PayoffSimulation.h"

#include <QTest>

#include <cmath>
#include <vector>

using namespace quenlow;

Q_DECLARE_METATYPE(quenlow::PaymentMode)

namespace {

const PayoffInputs exampleDebt(PaymentMode mode)
{
    return PayoffInputs { .Apr = 17.9, .Balance = 2100.00, .FirstPayment = 53.00, .Mode = mode, .Extra = 0 };
}

const StoredSchedule& storedFor(PaymentMode mode)
{
    return mode == PaymentMode::Declining ? MinimumPaymentMonths : ConstantPaymentMonths;
}

qint64 cents(double amount)
{
    return qRound64(amount * 100.0);
}

} // namespace

class Chapter3SchedulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tablesAreTheEnginesFirstYear_data();
    void tablesAreTheEnginesFirstYear();
    void runPayoffReportsAgreeWithTheTables_data();
    void runPayoffReportsAgreeWithTheTables();
    void rowsFollowTheLessonsRule_data();
    void rowsFollowTheLessonsRule();
    void firstYearEndsOnTheLessonsPrintedTotals_data();
    void firstYearEndsOnTheLessonsPrintedTotals();
};

void Chapter3SchedulesTest::tablesAreTheEnginesFirstYear_data()
{
    QTest::addColumn<PaymentMode>("mode");
    QTest::newRow("credit card, minimum payments") << PaymentMode::Declining;
    QTest::newRow("loan, constant payments") << PaymentMode::Constant;
}

void Chapter3SchedulesTest::tablesAreTheEnginesFirstYear()
{
    QFETCH(PaymentMode, mode);
    const std::vector<ScheduleMonth> log = BuildSchedule(exampleDebt(mode)).months;
    QVERIFY(log.size() >= std::size_t(ScheduleMonths));
    const PaymentSchedule table = loadSchedule(storedFor(mode));
    for (int i = 0; i < ScheduleMonths; ++i) {
        const ScheduleMonth& engine = log[std::size_t(i)];
        const PaymentRow& lesson = table[std::size_t(i)];
        const QByteArray where = "month " + QByteArray::number(i + 1);
        QCOMPARE(lesson.number, i + 1);
        QCOMPARE(engine.number, i + 1);
        QVERIFY2(cents(lesson.balance) == cents(engine.balance), where + " balance");
        QVERIFY2(cents(lesson.payment) == cents(engine.payment), where + " payment");
        QVERIFY2(cents(lesson.interest) == cents(engine.interest), where + " interest");
        QVERIFY2(cents(lesson.principal) == cents(engine.principal), where + " principal");
        QVERIFY2(cents(lesson.newBalance) == cents(engine.newBalance), where + " new balance");
        // Each month starts from the balance the month before left.
        if (i > 0)
            QVERIFY2(cents(lesson.balance) == cents(table[std::size_t(i - 1)].newBalance), where + " carried balance");
    }
}

void Chapter3SchedulesTest::runPayoffReportsAgreeWithTheTables_data()
{
    tablesAreTheEnginesFirstYear_data();
}

void Chapter3SchedulesTest::runPayoffReportsAgreeWithTheTables()
{
    QFETCH(PaymentMode, mode);
    std::vector<PayoffRun> reports;
    const bool neverStop = false;
    RunPayoff(exampleDebt(mode), [&](const PayoffRun& run) { reports.push_back(run); }, [] { }, neverStop);
    QVERIFY(reports.size() >= 2);

    const PaymentSchedule table = loadSchedule(storedFor(mode));
    // RunPayoff reports after month 1 and then after every seventh month.
    for (const PayoffRun& report : { reports[0], reports[1] }) {
        const int months = report.PaymentCount;
        QVERIFY(months == 1 || months == 7);
        double paid = 0, interest = 0, principal = 0;
        for (int i = 0; i < months; ++i) {
            paid += table[std::size_t(i)].payment;
            interest += table[std::size_t(i)].interest;
            principal += table[std::size_t(i)].principal;
        }
        const PaymentRow& last = table[std::size_t(months - 1)];
        const QByteArray where = "after month " + QByteArray::number(months);
        QVERIFY2(cents(report.Balance) == cents(last.newBalance), where + " balance");
        QVERIFY2(cents(report.Payment) == cents(last.payment), where + " payment");
        QVERIFY2(cents(report.Interest) == cents(last.interest), where + " interest");
        QVERIFY2(cents(report.TotalPaid) == cents(paid), where + " total paid");
        QVERIFY2(cents(report.TotalInterest) == cents(interest), where + " total interest");
        QVERIFY2(cents(report.PrincipalPaid) == cents(principal), where + " principal paid");
    }
}

void Chapter3SchedulesTest::rowsFollowTheLessonsRule_data()
{
    tablesAreTheEnginesFirstYear_data();
}

void Chapter3SchedulesTest::rowsFollowTheLessonsRule()
{
    // Interest is the balance times the periodic rate 0.0149167, rounded half up to the cent;
    // the card pays 2.5% of the balance rounded up to whole dollars, the loan always $53.00.
    QFETCH(PaymentMode, mode);
    for (const StoredPayment& month : storedFor(mode)) {
        const qint64 balanceCents = cents(month.balance);
        const qint64 interestCents = (balanceCents * 149167 + 5000000) / 10000000;
        QCOMPARE(cents(month.interest), interestCents);
        const qint64 payment = mode == PaymentMode::Declining ? (balanceCents * 25 + 99999) / 100000 * 100 : 5300;
        QCOMPARE(cents(month.payment), payment);
    }
}

void Chapter3SchedulesTest::firstYearEndsOnTheLessonsPrintedTotals_data()
{
    // The totals row and the twelfth new balance the lesson prints under each table, in cents.
    QTest::addColumn<PaymentMode>("mode");
    QTest::addColumn<qint64>("paid");
    QTest::addColumn<qint64>("interest");
    QTest::addColumn<qint64>("principal");
    QTest::addColumn<qint64>("owedAfterAYear");
    QTest::newRow("credit card: $600.00, $355.41, $244.59, $1855.41 left")
        << PaymentMode::Declining << qint64(60000) << qint64(35541) << qint64(24459) << qint64(185541);
    QTest::newRow("loan: $636.00, $353.47, $282.53, $1817.47 left")
        << PaymentMode::Constant << qint64(63600) << qint64(35347) << qint64(28253) << qint64(181747);
}

void Chapter3SchedulesTest::firstYearEndsOnTheLessonsPrintedTotals()
{
    QFETCH(PaymentMode, mode);
    QFETCH(qint64, paid);
    QFETCH(qint64, interest);
    QFETCH(qint64, principal);
    QFETCH(qint64, owedAfterAYear);

    // The stored table, as the grid sums it.
    const PaymentSchedule table = loadSchedule(storedFor(mode));
    qint64 tablePaid = 0, tableInterest = 0, tablePrincipal = 0;
    for (const PaymentRow& row : table) {
        tablePaid += cents(row.payment);
        tableInterest += cents(row.interest);
        tablePrincipal += cents(row.principal);
    }
    QCOMPARE(tablePaid, paid);
    QCOMPARE(tableInterest, interest);
    QCOMPARE(tablePrincipal, principal);
    QCOMPARE(cents(table.back().newBalance), owedAfterAYear);

    // The engine's first twelve months end on the same figures.
    const std::vector<ScheduleMonth> log = BuildSchedule(exampleDebt(mode)).months;
    QVERIFY(log.size() >= std::size_t(ScheduleMonths));
    const ScheduleMonth& twelfth = log[std::size_t(ScheduleMonths - 1)];
    QCOMPARE(cents(twelfth.interestSoFar), interest);
    QCOMPARE(cents(twelfth.newBalance), owedAfterAYear);
}

QTEST_GUILESS_MAIN(Chapter3SchedulesTest)
#include "tst_chapter3schedules.moc"
