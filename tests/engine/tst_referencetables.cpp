// The figures the lessons print for the five example cards, reproduced to the cent: the 40
// interest figures of Chapter 7's sample table and the months and interest of Chapter 6's graphs.
#include "EngineTestSupport.h"

#include "engine/ExampleCards.h"
#include "engine/PayoffSimulation.h"
#include "engine/MoneyText.h"

#include <QTest>

#include <array>

using namespace quenlow;
using namespace quenlow::test;

Q_DECLARE_METATYPE(quenlow::PaymentMode)

namespace {

// Builds the simulation inputs for one example card, with the chosen payment mode and extra
// dollars, and runs the payoff to its end. Every caller passes a card index from 0 to 4, the
// positions in ExampleCards and the rows of the tables below.
PayoffRun RunExampleCard(int card, PaymentMode mode, int extra)
{
    return RunToTheEnd(InputsFor(ExampleCards.at(static_cast<std::size_t>(card)), mode, extra));
}

// The four Extra levels, in the same order as the columns of both interest tables. One index,
// level, picks both the extra dollars and the table column, so reordering one without the other
// pairs rows with the wrong figures.
constexpr std::array<int, 4> extras{0, 5, 10, 20};

// Chapter 7's sample table in cents: per card, interest with Extra 0, 5, 10 and 20.
constexpr std::array<std::array<qint64, 4>, 5> decliningInterest{{
    {393639, 193527, 129960, 78972},
    {248789, 176336, 138143, 97110},
    {144401, 100489, 77594, 53640},
    {119251, 56198, 37695, 23002},
    {83620, 45779, 31807, 20034},
}};
// Laid out like decliningInterest but for constant payments. Its column 0 is also the no-extra
// interest that payoffTimeGraph checks.
constexpr std::array<std::array<qint64, 4>, 5> constantInterest{{
    {156417, 109262, 84955, 59476},
    {110063, 94266, 82583, 66375},
    {74409, 61211, 52091, 40265},
    {88371, 48452, 34068, 21689},
    {57226, 36481, 27078, 18069},
}};

// Chapter 6's pay-off-time graph, in months, with no extra.
constexpr std::array<int, 5> decliningMonths{277, 183, 159, 133, 103};
// Cards are in ExampleCards order, as in decliningMonths. Each value must equal the run's
// PaymentCount with no extra.
constexpr std::array<int, 5> constantMonths{98, 61, 69, 101, 71};

}  // namespace

class TestReferenceTables : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sampleTableInterest_data();
    void sampleTableInterest();
    void payoffTimeGraph_data();
    void payoffTimeGraph();
    void sampleTableTotals_data();
    void sampleTableTotals();
};

// Builds 40 rows: 5 cards times 4 extras times 2 modes. Each row pairs one cell of a table with
// the run settings that should reproduce it.
void TestReferenceTables::sampleTableInterest_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<PaymentMode>("mode");
    QTest::addColumn<int>("extra");
    QTest::addColumn<qint64>("interestCents");

    for (int card = 0; card < 5; ++card) {
        for (std::size_t level = 0; level < extras.size(); ++level) {
            // The card name is copied with its length into a QByteArray so that constData hands
            // the %s in addRow a terminated string.
            const QByteArray name = QByteArray(ExampleCards[card].Name.data(), ExampleCards[card].Name.size());
            QTest::addRow("%s, declining, extra %d", name.constData(), extras[level])
                << card << PaymentMode::Declining << extras[level] << decliningInterest[card][level];
            QTest::addRow("%s, constant, extra %d", name.constData(), extras[level])
                << card << PaymentMode::Constant << extras[level] << constantInterest[card][level];
        }
    }
}

void TestReferenceTables::sampleTableInterest()
{
    QFETCH(int, card);
    QFETCH(PaymentMode, mode);
    QFETCH(int, extra);
    QFETCH(qint64, interestCents);

    const PayoffRun run = RunExampleCard(card, mode, extra);
    // An exact comparison in cents, so a one-cent drift anywhere in the simulation fails the row.
    QCOMPARE(Cents(run.TotalInterest), interestCents);
    // Also checks the printed text. For example, 393639 cents becomes 3936.39 before MoneyToStr
    // formats it, and it must match the text of the run's unrounded total.
    QCOMPARE(Q(MoneyToStr(run.TotalInterest)), Q(MoneyToStr(interestCents / 100.0)));
}

// Reuses column 0 of the interest tables, the no-extra figures, so the graph rows and the sample
// table must agree on interest. This gives 10 rows.
void TestReferenceTables::payoffTimeGraph_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<PaymentMode>("mode");
    QTest::addColumn<int>("months");
    QTest::addColumn<qint64>("interestCents");

    for (int card = 0; card < 5; ++card) {
        const QByteArray name = QByteArray(ExampleCards[card].Name.data(), ExampleCards[card].Name.size());
        QTest::addRow("%s, minimum payments", name.constData())
            << card << PaymentMode::Declining << decliningMonths[card] << decliningInterest[card][0];
        QTest::addRow("%s, constant payments", name.constData())
            << card << PaymentMode::Constant << constantMonths[card] << constantInterest[card][0];
    }
}

void TestReferenceTables::payoffTimeGraph()
{
    QFETCH(int, card);
    QFETCH(PaymentMode, mode);
    QFETCH(int, months);
    QFETCH(qint64, interestCents);

    const PayoffRun run = RunExampleCard(card, mode, 0);
    // For example, card 0 paid the declining way must take 277 payments.
    QCOMPARE(run.PaymentCount, months);
    QCOMPARE(Cents(run.TotalInterest), interestCents);
}

// The totals row, as money text of the summed run results.
void TestReferenceTables::sampleTableTotals_data()
{
    QTest::addColumn<PaymentMode>("mode");
    QTest::addColumn<int>("extra");
    QTest::addColumn<QString>("total");

    QTest::newRow("declining, no extra") << PaymentMode::Declining << 0 << "9,897.00";
    QTest::newRow("declining, extra 5") << PaymentMode::Declining << 5 << "5,723.29";
    QTest::newRow("declining, extra 10") << PaymentMode::Declining << 10 << "4,151.99";
    QTest::newRow("declining, extra 20") << PaymentMode::Declining << 20 << "2,727.58";
    QTest::newRow("constant, no extra") << PaymentMode::Constant << 0 << "4,864.86";
    QTest::newRow("constant, extra 5") << PaymentMode::Constant << 5 << "3,496.72";
    QTest::newRow("constant, extra 10") << PaymentMode::Constant << 10 << "2,807.75";
    QTest::newRow("constant, extra 20") << PaymentMode::Constant << 20 << "2,058.74";
}

void TestReferenceTables::sampleTableTotals()
{
    QFETCH(PaymentMode, mode);
    QFETCH(int, extra);
    QFETCH(QString, total);

    // Sums the unrounded interest of all five cards and formats the sum once. For declining with
    // no extra, 393639 + 248789 + 144401 + 119251 + 83620 = 989700 cents, printed as 9,897.00.
    double sum = 0.0;
    for (int card = 0; card < 5; ++card)
        sum += RunExampleCard(card, mode, extra).TotalInterest;
    QCOMPARE(Q(MoneyToStr(sum)), total);
}

QTEST_GUILESS_MAIN(TestReferenceTables)
#include "tst_referencetables.moc"
