// The three-year box: the 36-month payment against figures worked out apart from the code (a
// 50-digit decimal evaluation of B x r / (1 - (1 + r)^-36), rounded to the cent by hand), and
// the box's rounding and three cases for a table of cards.
#include "EngineTestSupport.h"

#include "engine/ThreeYearEstimate.h"

#include <QTest>

using namespace quenlow;
using namespace quenlow::test;

Q_DECLARE_METATYPE(quenlow::MinimumRunOutcome)
Q_DECLARE_METATYPE(quenlow::ThreeYearCase)

class TestThreeYearEstimate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void thirtySixMonthPayment_data();
    void thirtySixMonthPayment();
    void box_data();
    void box();
};

void TestThreeYearEstimate::thirtySixMonthPayment_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("apr");
    QTest::addColumn<qint64>("cents");
    // 2100 x 0.0149167 / (1 - 1.0149167^-36) = 75.81476796...
    QTest::newRow("worked example, 17.9%") << 2100.00 << 17.9 << qint64(7581);
    // 1543.68 x 0.0165 / (1 - 1.0165^-36) = 57.21149219...
    QTest::newRow("card 1, 19.8%") << 1543.68 << 19.8 << qint64(5721);
    // 99999.99 x 0.025 / (1 - 1.025^-36) = 4245.15724983...
    QTest::newRow("largest lesson balance, 30%") << 99999.99 << 30.0 << qint64(424516);
    // 1000 x 0.0125 / (1 - 1.0125^-36) = 34.66532850...
    QTest::newRow("15%") << 1000.00 << 15.0 << qint64(3467);
    // No interest: the balance in 36 equal parts, 27.777... to the cent.
    QTest::newRow("0%") << 1000.00 << 0.0 << qint64(2778);
}

void TestThreeYearEstimate::thirtySixMonthPayment()
{
    QFETCH(double, balance);
    QFETCH(double, apr);
    QFETCH(qint64, cents);
    QCOMPARE(Cents(ThirtySixMonthPayment(balance, apr)), cents);
}

void TestThreeYearEstimate::box_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("apr");
    QTest::addColumn<MinimumRunOutcome>("minimum");
    QTest::addColumn<ThreeYearCase>("kind");
    QTest::addColumn<bool>("inMonths");
    QTest::addColumn<int>("time");
    QTest::addColumn<qint64>("minimumTotal");
    QTest::addColumn<qint64>("payment36");
    QTest::addColumn<qint64>("total36");
    QTest::addColumn<qint64>("savings");

    // 183 months is 15.25 years; $4,587.89 is $4,588; 36 x $75.81 = $2,729.16 is $2,729.
    QTest::newRow("worked example: both lines") << 2100.00 << 17.9 << MinimumRunOutcome { true, 183, 4587.89 }
                                                << ThreeYearCase::BothLines << false << 15 << qint64(4588)
                                                << qint64(76) << qint64(2729) << qint64(1859);
    // 277 months is 23.08 years; 36 x $57.21 = $2,059.56 is $2,060.
    QTest::newRow("card 1: both lines") << 1543.68 << 19.8 << MinimumRunOutcome { true, 277, 5480.07 }
                                        << ThreeYearCase::BothLines << false << 23 << qint64(5480) << qint64(57)
                                        << qint64(2060) << qint64(3420);
    // $1,000.00 at 0% paying $1.00, then the $15 floor: 1 + 67 months; 36 x $27.78 = $1,000.08.
    QTest::newRow("0%: both lines, nothing saved") << 1000.00 << 0.0 << MinimumRunOutcome { true, 68, 1000.00 }
                                                   << ThreeYearCase::BothLines << false << 6 << qint64(1000)
                                                   << qint64(28) << qint64(1000) << qint64(0);
    // 42 months is 3.5 years, told as 4: more than three years.
    QTest::newRow("3.5 years rounds up to 4") << 1000.00 << 15.0 << MinimumRunOutcome { true, 42, 1301.50 }
                                              << ThreeYearCase::BothLines << false << 4 << qint64(1302) << qint64(35)
                                              << qint64(1248) << qint64(54);
    // 41 months is told as 3 years: three years or less, so the minimum line alone.
    QTest::newRow("41 months is told as 3 years") << 1000.00 << 15.0 << MinimumRunOutcome { true, 41, 1290.49 }
                                                  << ThreeYearCase::MinimumOnly << false << 3 << qint64(1290)
                                                  << qint64(0) << qint64(0) << qint64(0);
    // From two years on the time is in years: 24 months is 2 years.
    QTest::newRow("two years") << 1000.00 << 15.0 << MinimumRunOutcome { true, 24, 1163.75 }
                               << ThreeYearCase::MinimumOnly << false << 2 << qint64(1164) << qint64(0) << qint64(0)
                               << qint64(0);
    // Chapter 7's $1,000.00 at 0% paying $300.00 the card way: 12 payments, under two years.
    QTest::newRow("0%: a year, told in months") << 1000.00 << 0.0 << MinimumRunOutcome { true, 12, 1000.00 }
                                                << ThreeYearCase::MinimumOnly << true << 12 << qint64(1000)
                                                << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("never pays off") << 2100.00 << 17.9 << MinimumRunOutcome { false, 1, 30.00 }
                                    << ThreeYearCase::NeverPaysOff << false << 0 << qint64(0) << qint64(0)
                                    << qint64(0) << qint64(0);
}

void TestThreeYearEstimate::box()
{
    QFETCH(double, balance);
    QFETCH(double, apr);
    QFETCH(MinimumRunOutcome, minimum);
    const ThreeYearBox box = ThreeYearEstimate(balance, apr, minimum);
    QTEST(box.kind, "kind");
    QTEST(box.timeInMonths, "inMonths");
    QTEST(int(box.minimumTime), "time");
    QTEST(qint64(box.minimumTotal), "minimumTotal");
    QTEST(qint64(box.payment36), "payment36");
    QTEST(qint64(box.total36), "total36");
    QTEST(qint64(box.savings), "savings");
}

QTEST_GUILESS_MAIN(TestThreeYearEstimate)
#include "tst_threeyearestimate.moc"
