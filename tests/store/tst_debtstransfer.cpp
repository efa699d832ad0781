// A plan's debts out to a spreadsheet and back in: the bytes written, the round trip of odd names
// and notes, and a file with errors that imports nothing and names every bad line.

#include "StoreTestSupport.h"

#include "store/DebtsTransfer.h"

#include <QtTest>

using namespace quenlow;
using namespace quenlow::test;

// Registers the debt list as a metatype so it can be a test-data column and be fetched by QFETCH.
Q_DECLARE_METATYPE(std::vector<quenlow::Debt>)

namespace {

// The two debts an import target starts with: a good import must replace them, and a refused one
// must leave them as they are.
std::vector<Debt> StartingDebts()
{
    return { MakeDebt("Visa", 1980, 300000, 9000, 6000), MakeDebt("Store card", 2400, 150000, 4500, 3000) };
}

}  // namespace

class DebtsTransferTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // init runs before every test function and every data row, so each gets an empty scratch
        // folder and no file carries over.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }
    void exportWritesTheSpreadsheetText();
    void debtsRoundTripThroughExportAndImport_data();
    void debtsRoundTripThroughExportAndImport();
    void fileWithErrorsImportsNothingAndListsEveryBadLine();
    void importIntoAnUnknownPlanOrReadOnlyStoreIsRefused();

private:
    QString path(const char* name) const { return dir_->filePath(QString::fromLatin1(name)); }
    std::unique_ptr<QTemporaryDir> dir_;
};

// One expected export. APR hundredths 1980 prints as "19.8" and 675 as "6.75". Cents 300000 print
// as "3000.00" and 1 as "0.01". A comma in a field forces quotes, an inner quote is doubled, each
// row ends in CRLF, and an empty note leaves a trailing comma.
void DebtsTransferTest::exportWritesTheSpreadsheetText()
{
    PlanStore store(OptionsFor(path("plans.sqlite")));
    DebtPlan plan;
    plan.Debts = { MakeDebt("Smith, J.", 1980, 300000, 9000, 6000, "the \"big\" one"), MakeDebt("Car", 675, 1, 1, 1) };
    const PlanId id = store.createPlan(QStringLiteral("Today"), plan);
    // value_or turns an empty result into readable text in the failure message.
    QCOMPARE(ExportDebtsCsv(store, id).value_or("(nothing)"),
        std::string("Name,APR,Balance,Monthly payment,Minimum payment,Note\r\n"
                    "\"Smith, J.\",19.8,3000.00,90.00,60.00,\"the \"\"big\"\" one\"\r\n"
                    "Car,6.75,0.01,0.01,0.01,\r\n"));
    // An id no plan has gives an empty result rather than a header-only text.
    QVERIFY(!ExportDebtsCsv(store, id + 1));
}

void DebtsTransferTest::debtsRoundTripThroughExportAndImport_data()
{
    QTest::addColumn<std::vector<Debt>>("debts");
    QTest::newRow("plain") << StartingDebts();
    QTest::newRow("commas, quotes, line breaks, accents, emoji")
        << std::vector<Debt>{ MakeDebt("Smith, J. \"the big one\"", 2999, 100, 100, 1, "line one\r\nline two, \"quoted\""),
               MakeDebt("Crédit Agricole — ½ off", 0, 7, 7, 7, "émoji 😀"), MakeDebt("💳🏠🚗", 10000, 99, 99, 99) };
    QTest::newRow("60 characters, the largest balance")
        << std::vector<Debt>{ MakeDebt("Ünïcødé 💳 card with a rather long name for a debt, okay! 🙂🙂🙂", 1234,
            1'000'000'000, 1'000'000'000, 1) };
    std::vector<Debt> hundred;
    for (int i = 0; i < 100; ++i)
        hundred.push_back(MakeDebt("Debt " + std::to_string(i), i * 37 % 10001, 1000 + i, 50 + i, 25 + i));
    QTest::newRow("a hundred debts") << hundred;
    // With no debts, the import is still accepted and leaves the target plan with none: the
    // starting debts are replaced, not kept.
    QTest::newRow("none") << std::vector<Debt>{};
}

void DebtsTransferTest::debtsRoundTripThroughExportAndImport()
{
    QFETCH(std::vector<Debt>, debts);
    std::string text;
    {
        PlanStore from(OptionsFor(path("from.sqlite")));
        DebtPlan plan;
        plan.Debts = debts;
        // The source store lives only in this scope, so it has closed before the target is
        // written.
        text = ExportDebtsCsv(from, from.createPlan(QStringLiteral("Out"), plan)).value_or("");
    }
    PlanId id = 0;
    {
        PlanStore into(OptionsFor(path("into.sqlite")));
        DebtPlan plan;
        plan.Debts = StartingDebts();
        id = into.createPlan(QStringLiteral("In"), plan);
        const DebtsImport imported = ImportDebtsCsv(into, id, text);
        QVERIFY(imported.Imported);
        QVERIFY(imported.Problems.empty());
    }
    // A fresh store on the target file shows what reached the disk, not what the writing store
    // held in memory.
    PlanStore again(OptionsFor(path("into.sqlite")));
    QVERIFY(again.plan(id)->Plan.Debts == debts);
}

void DebtsTransferTest::fileWithErrorsImportsNothingAndListsEveryBadLine()
{
    PlanId id = 0;
    {
        PlanStore store(OptionsFor(path("plans.sqlite")));
        DebtPlan plan;
        plan.Debts = StartingDebts();
        id = store.createPlan(QStringLiteral("Today"), plan);
        const DebtsImport imported = ImportDebtsCsv(store, id,
            "Name,APR,Balance,Monthly payment\r\n"
            "Good one,10,100,10\r\n"
            "Card 2,17.9,abc,53\r\n"
            "Also good,5,5,5\r\n"
            "Card 4,1200,1,1\r\n"
            "Card 5,1,1,$\r\n");
        QVERIFY(!imported.Imported);
        QCOMPARE(imported.Problems.size(), 3u);
        QCOMPARE(imported.Problems[0], (CsvProblem{ 3, "Balance \"abc\" is not an amount" }));
        // 1200 is outside the allowed APR range, given as 0% to 999.99%.
        QCOMPARE(imported.Problems[1], (CsvProblem{ 5, "APR \"1200\" is out of range: 0% to 999.99%" }));
        QCOMPARE(imported.Problems[2], (CsvProblem{ 6, "Monthly payment \"$\" is not an amount" }));
        // The refused file leaves the debts unchanged in memory and, after reopening, on disk.
        QVERIFY(store.plan(id)->Plan.Debts == StartingDebts());
    }
    PlanStore again(OptionsFor(path("plans.sqlite")));
    QVERIFY(again.plan(id)->Plan.Debts == StartingDebts());
}

void DebtsTransferTest::importIntoAnUnknownPlanOrReadOnlyStoreIsRefused()
{
    const std::string text = "Name,APR,Balance,Monthly payment\r\nNew,1,1,1\r\n";
    PlanStore writer(OptionsFor(path("plans.sqlite")));
    DebtPlan plan;
    plan.Debts = StartingDebts();
    const PlanId id = writer.createPlan(QStringLiteral("Today"), plan);
    // An unknown plan is refused with no problems listed, since no line was at fault.
    const DebtsImport unknown = ImportDebtsCsv(writer, id + 1, text);
    QVERIFY(!unknown.Imported);
    QVERIFY(unknown.Problems.empty());

    // A second store opened on a file another store is writing reports ReadOnly, and its import is
    // refused.
    PlanStore reader(OptionsFor(path("plans.sqlite")));
    QCOMPARE(reader.saveState(), SaveState::ReadOnly);
    QVERIFY(!ImportDebtsCsv(reader, id, text).Imported);
    QVERIFY(reader.plan(id)->Plan.Debts == StartingDebts());
}

QTEST_GUILESS_MAIN(DebtsTransferTest)
#include "tst_debtstransfer.moc"
