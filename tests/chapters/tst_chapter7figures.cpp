// The sample table's figures: every interest figure the lesson prints is what the payoff
// simulation gives for that example card, method and extra amount, to the cent; the totals are
// the lesson's printed totals.

#include "lessons/Chapt07Figures.h"
#include "lessons/Chapt07ZeroRate.h"
#include "lessons/common/ExampleCards.h"
#include "lessons/common/PayoffSimulation.h"

#include <QTest>
#include <cmath>

using namespace quenlow;

Q_DECLARE_METATYPE(PaymentMode)

namespace {
long long cents(double amount)
{
    return std::llround(amount * 100.0);
}
} // namespace

class Chapter7FiguresTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void simulationReproducesEveryFigure_data();
    void simulationReproducesEveryFigure();
    void totalsAreTheLessonsTotals_data();
    void totalsAreTheLessonsTotals();
    void constantMethodSavingsIsTheDifferenceOfTheBaseTotals();
    void zeroRateInCentsEqualsTheMonthLoop_data();
    void zeroRateInCentsEqualsTheMonthLoop();
    void zeroRateInCentsEndsHugeRunsExactly_data();
    void zeroRateInCentsEndsHugeRunsExactly();
};

void Chapter7FiguresTest::simulationReproducesEveryFigure_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<PaymentMode>("mode");
    QTest::addColumn<int>("level");
    QTest::addColumn<double>("printed");
    for (int card = 0; card < 5; ++card) {
        for (int level = 0; level < ExtraLevelCount; ++level) {
            const QByteArray name = QByteArray(ExampleCards[card].Name.data(), ExampleCards[card].Name.size())
                + " +$" + QByteArray::number(ExtraForLevel[level]);
            QTest::newRow((name + " declining").constData())
                << card << PaymentMode::Declining << level << DecliningSampleInterest[card][level];
            QTest::newRow((name + " constant").constData())
                << card << PaymentMode::Constant << level << ConstantSampleInterest[card][level];
        }
    }
}

void Chapter7FiguresTest::simulationReproducesEveryFigure()
{
    QFETCH(int, card);
    QFETCH(PaymentMode, mode);
    QFETCH(int, level);
    QFETCH(double, printed);
    const ExampleCard& example = ExampleCards[card];
    const bool noStop = false;
    const PayoffResult result = RunPayoff(
        PayoffInputs { .Apr = example.Apr, .Balance = example.Balance, .FirstPayment = example.Payment, .Mode = mode,
            .Extra = ExtraForLevel[level] },
        [](const PayoffRun&) { }, [] { }, noStop);
    QVERIFY(!result.stopped);
    QCOMPARE(cents(result.run.TotalInterest), cents(printed));
}

void Chapter7FiguresTest::totalsAreTheLessonsTotals_data()
{
    QTest::addColumn<bool>("declining");
    QTest::addColumn<int>("level");
    QTest::addColumn<double>("total");
    QTest::newRow("declining, no extra") << true << 0 << 9897.00;
    QTest::newRow("declining, $5") << true << 1 << 5723.29;
    QTest::newRow("declining, $10") << true << 2 << 4151.99;
    QTest::newRow("declining, $20") << true << 3 << 2727.58;
    QTest::newRow("constant, no extra") << false << 0 << 4864.86;
    QTest::newRow("constant, $5") << false << 1 << 3496.72;
    QTest::newRow("constant, $10") << false << 2 << 2807.75;
    QTest::newRow("constant, $20") << false << 3 << 2058.74;
}

void Chapter7FiguresTest::totalsAreTheLessonsTotals()
{
    QFETCH(bool, declining);
    QFETCH(int, level);
    QFETCH(double, total);
    const SampleTable table = LoadSampleTable(declining ? DecliningSampleInterest : ConstantSampleInterest);
    QCOMPARE(cents(table.withExtra[level][5]), cents(total));
    if (level == 0)
        QCOMPARE(cents(table.base[5]), cents(total));
}

void Chapter7FiguresTest::constantMethodSavingsIsTheDifferenceOfTheBaseTotals()
{
    const SampleTable declining = LoadSampleTable(DecliningSampleInterest);
    const SampleTable constant = LoadSampleTable(ConstantSampleInterest);
    QCOMPARE(cents(declining.base[5] - constant.base[5]), cents(ConstantMethodSavings));
    QCOMPARE(cents(ConstantMethodSavings), 503214LL);
}

void Chapter7FiguresTest::zeroRateInCentsEqualsTheMonthLoop_data()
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

void Chapter7FiguresTest::zeroRateInCentsEqualsTheMonthLoop()
{
    QFETCH(double, balance);
    QFETCH(double, payment);
    QFETCH(PaymentMode, mode);
    QFETCH(int, extra);
    const PayoffInputs inputs { .Apr = 0, .Balance = balance, .FirstPayment = payment, .Mode = mode, .Extra = extra };
    const bool noStop = false;
    const PayoffRun loop = RunPayoff(inputs, [](const PayoffRun&) { }, [] { }, noStop).run;
    QVERIFY(loop.PaymentCount <= 12000);
    const PayoffRun cents = ZeroRateRunInCents(inputs);
    QCOMPARE(cents.PaymentCount, loop.PaymentCount);
    QCOMPARE(cents.Years, loop.Years);
    QCOMPARE(cents.Months, loop.Months);
    QCOMPARE(::cents(cents.TotalPaid), ::cents(loop.TotalPaid));
    QCOMPARE(::cents(cents.TotalInterest), 0LL);
    QCOMPARE(::cents(cents.Payment), ::cents(loop.Payment));
    QCOMPARE(cents.Progress, 100);
}

void Chapter7FiguresTest::zeroRateInCentsEndsHugeRunsExactly_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("payment");
    QTest::addColumn<PaymentMode>("mode");
    QTest::addColumn<int>("payments");
    QTest::addColumn<double>("lastPayment");
    // 21,474,836.47 in cents is 2,147,483,647 payments of one cent.
    QTest::newRow("a cent a month on the largest loan") << 21474836.47 << 0.01 << PaymentMode::Constant << 2147483647 << 0.01;
    QTest::newRow("a dollar a month on a loan") << 21000000.50 << 1.00 << PaymentMode::Constant << 21000001 << 0.50;
    // The first cent, then $15 a month: 21,474,836.46 / 15 = 1,431,655.764, so 1,431,656 more.
    QTest::newRow("a cent first on a card, then the floor") << 21474836.47 << 0.01 << PaymentMode::Declining << 1431657 << 11.46;
}

void Chapter7FiguresTest::zeroRateInCentsEndsHugeRunsExactly()
{
    QFETCH(double, balance);
    QFETCH(double, payment);
    QFETCH(PaymentMode, mode);
    QFETCH(int, payments);
    QFETCH(double, lastPayment);
    const PayoffRun run = ZeroRateRunInCents({ .Apr = 0, .Balance = balance, .FirstPayment = payment, .Mode = mode });
    QCOMPARE(run.PaymentCount, payments);
    QCOMPARE(cents(run.TotalPaid), cents(balance));
    QCOMPARE(cents(run.Payment), cents(lastPayment));
    QCOMPARE(run.Progress, 100);
}

QTEST_MAIN(Chapter7FiguresTest)
#include "tst_chapter7figures.moc"
