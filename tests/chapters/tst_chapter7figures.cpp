// The sample table's figures: every interest figure the lesson prints is what the payoff
// simulation gives for that example card, method and extra amount, to the cent; the totals are
// the lesson's printed totals.

#include "lessons/Chapt07Figures.h"
#include "engine/ExampleCards.h"
#include "engine/PayoffSimulation.h"

#include <QTest>
#include <cmath>

using namespace quenlow;

// Registers PaymentMode with Qt's metatype system, which QTest::addColumn<PaymentMode> and QFETCH
// need before the enum can be a data column.
Q_DECLARE_METATYPE(PaymentMode)

namespace {
// Compares money as whole cents, so floating-point noise below half a cent cannot fail a
// comparison; for example 5723.2899999 and 5723.29 both round to 572329.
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
};

void Chapter7FiguresTest::simulationReproducesEveryFigure_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<PaymentMode>("mode");
    QTest::addColumn<int>("level");
    QTest::addColumn<double>("printed");
    // Makes one row per example card, extra level and method: 5 cards × ExtraLevelCount levels × 2
    // methods. Each row name joins the card's name and the extra amount with the method, so a
    // failure names the exact figure.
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
    // The last argument says no stop was asked, and the two empty lambdas ignore the progress
    // callbacks; the run must therefore finish, which the check on result.stopped confirms before
    // the interest is compared.
    const bool noStop = false;
    const PayoffResult result = RunPayoff(InputsFor(ExampleCards[card], mode, ExtraForLevel[level]),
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
    // The table is rebuilt from the printed figures of one method. Index 5 is the slot after the
    // five cards, and it is checked against the lesson's printed totals.
    const SampleTable table = LoadSampleTable(declining ? DecliningSampleInterest : ConstantSampleInterest);
    QCOMPARE(cents(table.withExtra[level][5]), cents(total));
    // Level 0 is the no-extra amount, so the table's base column must carry the same total as
    // withExtra[0].
    if (level == 0)
        QCOMPARE(cents(table.base[5]), cents(total));
}

void Chapter7FiguresTest::constantMethodSavingsIsTheDifferenceOfTheBaseTotals()
{
    const SampleTable declining = LoadSampleTable(DecliningSampleInterest);
    const SampleTable constant = LoadSampleTable(ConstantSampleInterest);
    // Ties the savings figure to both tables and to a fixed value: 9,897.00 − 4,864.86 = 5,032.14,
    // which is 503214 cents.
    QCOMPARE(cents(declining.base[5] - constant.base[5]), cents(ConstantMethodSavings));
    QCOMPARE(cents(ConstantMethodSavings), 503214LL);
}

QTEST_MAIN(Chapter7FiguresTest)
#include "tst_chapter7figures.moc"
