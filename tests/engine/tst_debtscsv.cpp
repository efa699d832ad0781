// The debts file: the forms spreadsheets and people write it in, every bad input with its exact
// message and line, and the writer's text read back to the same debts.
#include "EngineTestSupport.h"
#include "support/PlanDebts.h"

#include "engine/DebtFields.h"
#include "engine/DebtsCsv.h"

#include <QTest>

#include <string>
#include <vector>

using namespace quenlow;
using namespace quenlow::test;

Q_DECLARE_METATYPE(std::vector<quenlow::Debt>)

namespace {

QString Describe(const std::vector<Debt>& debts)
{
    QStringList lines;
    for (const Debt& d : debts)
        lines << QStringLiteral("[%1] %2 %3 %4 %5 [%6]")
                     .arg(Q(d.Name))
                     .arg(d.AprHundredths)
                     .arg(d.BalanceCents)
                     .arg(d.MonthlyPaymentCents)
                     .arg(d.MinimumPaymentCents)
                     .arg(Q(d.Note));
    return lines.join('\n');
}

QStringList Describe(const std::vector<CsvProblem>& problems)
{
    QStringList lines;
    for (const CsvProblem& p : problems)
        lines << QStringLiteral("%1: %2").arg(p.Line).arg(Q(p.Message));
    return lines;
}

const QByteArray Header("Name,APR,Balance,Monthly payment\n");
const QString MissingTail = QStringLiteral(" is missing (the header row needs Name, APR, Balance and Monthly payment)");

std::string ManyDebts(int count)
{
    std::string text = Header.toStdString();
    for (int i = 1; i <= count; ++i)
        text += "Card " + std::to_string(i) + ",10,100,10\n";
    return text;
}

}  // namespace

class TestDebtsCsv : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsRealWorldForms_data();
    void readsRealWorldForms();
    void refusesBadInput_data();
    void refusesBadInput();
    void writesTheColumnsAndQuotes();
    void roundTrips_data();
    void roundTrips();
    void checksOneCell_data();
    void checksOneCell();
};

void TestDebtsCsv::readsRealWorldForms_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::vector<Debt>>("debts");

    const Debt card1 = D("Card 1", 1980, 154368, 3200, 3200);
    QTest::newRow("plain, LF") << QByteArray("Name,APR,Balance,Monthly payment\nCard 1,19.8,1543.68,32\n")
                               << std::vector{card1};
    QTest::newRow("no line end after the last row")
        << QByteArray("Name,APR,Balance,Monthly payment\nCard 1,19.8,1543.68,32") << std::vector{card1};
    QTest::newRow("BOM, CRLF, dollars, percent, thousands, blank lines at the end")
        << QByteArray("\xEF\xBB\xBFName,APR,Balance,Monthly payment,Minimum payment\r\n"
                      "\"Smith, J.\",19.8%,\"$1,543.68\",$32.00,$15\r\n"
                      "Car loan,0%,\"12,000\",$250.5,\r\n\r\n\r\n")
        << std::vector{D("Smith, J.", 1980, 154368, 3200, 1500), D("Car loan", 0, 1200000, 25050, 25050)};
    QTest::newRow("columns in any order and case, an extra column passed over")
        << QByteArray("monthly PAYMENT,Due day,balance,NAME,apr,MINIMUM Payment\n32,15,1543.68,Card 1,19.80,20\n")
        << std::vector{D("Card 1", 1980, 154368, 3200, 2000)};
    QTest::newRow("quotes and a line break inside a name")
        << QByteArray("Name,APR,Balance,Monthly payment\n\"The \"\"big\"\" one\",21,765.72,19\n\"Home\r\nloan\",3.25,\"200,000.00\",\"1,100\"\n")
        << std::vector{D("The \"big\" one", 2100, 76572, 1900, 1900), D("Home\r\nloan", 325, 20000000, 110000, 110000)};
    QTest::newRow("blanks around values and a blank dollar sign")
        << QByteArray("  Name ,APR,Balance,Monthly payment\n  Card 1 , 19.8 % ,\" $ 1,543.68 \",32.000\n")
        << std::vector{card1};
    QTest::newRow("spreadsheet's empty rows and a Note column")
        << QByteArray("Name,APR,Balance,Monthly payment,Note\r\nCard 1,19.8,1543.68,32,\"call them, ask for 15%\"\r\n,,,,\r\n  \r\n,,,,\r\n")
        << std::vector{D("Card 1", 1980, 154368, 3200, 3200, "call them, ask for 15%")};
    QTest::newRow("header and no debts") << QByteArray("Name,APR,Balance,Monthly payment\r\n") << std::vector<Debt>{};
    QTest::newRow("the limits") << QByteArray("Name,APR,Balance,Monthly payment,Minimum payment\n"
                                              "A,100,\"$10,000,000.00\",10000000,0.01\nB,0,0.01,0.01,0.01\n")
                                << std::vector{D("A", 10000, 1000000000, 1000000000, 1), D("B", 0, 1, 1, 1)};
    QTest::newRow("a 60-character name in another script")
        << QByteArray("Name,APR,Balance,Monthly payment\n" + QString(60, QChar(0x00E9)).toUtf8() + ",1,1,1\n")
        << std::vector{D(QString(60, QChar(0x00E9)).toStdString(), 100, 100, 100, 100)};
    QTest::newRow("100 debts") << QByteArray::fromStdString(ManyDebts(100)) << [] {
        std::vector<Debt> debts;
        for (int i = 1; i <= 100; ++i)
            debts.push_back(D("Card " + std::to_string(i), 1000, 10000, 1000, 1000));
        return debts;
    }();
}

void TestDebtsCsv::readsRealWorldForms()
{
    QFETCH(QByteArray, text);
    QFETCH(std::vector<Debt>, debts);
    const DebtsCsvResult result = ReadDebtsCsv(text.toStdString());
    QCOMPARE(Describe(result.Problems), QStringList());
    QCOMPARE(Describe(result.Debts), Describe(debts));
}

void TestDebtsCsv::refusesBadInput_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("problems");

    const QString empty = QStringLiteral(
        "1: The file is empty: it needs a header row with the columns Name, APR, Balance and Monthly payment");
    QTest::newRow("empty file") << QByteArray() << QStringList{empty};
    QTest::newRow("only blank lines and a BOM") << QByteArray("\xEF\xBB\xBF\r\n  \r\n") << QStringList{empty};
    QTest::newRow("missing column")
        << QByteArray("Name,APR,Balance\nCard 1,19.8,100\n") << QStringList{"1: The column \"Monthly payment\"" + MissingTail};
    QTest::newRow("two missing columns, a header with a blank line above")
        << QByteArray("\nName,Balance\n") << QStringList{"2: The column \"APR\"" + MissingTail, "2: The column \"Monthly payment\"" + MissingTail};
    QTest::newRow("column twice")
        << QByteArray("Name,APR,Balance,balance,Monthly payment\n") << QStringList{"1: The column \"Balance\" appears twice"};
    QTest::newRow("balance is not an amount")
        << QByteArray(Header + "Card 1,19.8,1543.68,32\nCard 2,17.9,abc,53\n") << QStringList{"3: Balance \"abc\" is not an amount"};
    QTest::newRow("more than two decimals, misplaced comma")
        << QByteArray(Header + "Card 1,19.8,12.345,\"1,54.3\"\n")
        << QStringList{"2: Balance \"12.345\" is not an amount", "2: Monthly payment \"1,54.3\" is not an amount"};
    QTest::newRow("every bad line is listed")
        << QByteArray(Header + "Card 1,19.8,0,32\nCard 2,17.9,2100,53\nCard 3,120,-5,$\n")
        << QStringList{"2: Balance \"0\" is out of range: more than $0.00, at most $10,000,000.00",
                       "4: APR \"120\" is out of range: 0% to 100%",
                       "4: Balance \"-5\" is out of range: more than $0.00, at most $10,000,000.00",
                       "4: Monthly payment \"$\" is not an amount"};
    QTest::newRow("balance above ten million, a huge payment")
        << QByteArray(Header + "Card 1,19.8,\"10,000,000.01\",99999999999999999999\n")
        << QStringList{"2: Balance \"10,000,000.01\" is out of range: more than $0.00, at most $10,000,000.00",
                       "2: Monthly payment \"99999999999999999999\" is out of range: more than $0.00, at most $10,000,000.00"};
    QTest::newRow("APR not a percentage, too precise, negative")
        << QByteArray(Header + "A,abc,1,1\nB,19.875,1,1\nC,-1%,1,1\n")
        << QStringList{"2: APR \"abc\" is not a percentage", "3: APR \"19.875\" is not a percentage",
                       "4: APR \"-1%\" is out of range: 0% to 100%"};
    QTest::newRow("empty cells")
        << QByteArray("Name,APR,Balance,Monthly payment,Minimum payment\n ,,,,5\n") << QStringList{"2: Name is empty", "2: APR is empty", "2: Balance is empty", "2: Monthly payment is empty"};
    QTest::newRow("short row")
        << QByteArray(Header + "Card 1,19.8\n") << QStringList{"2: Balance is empty", "2: Monthly payment is empty"};
    QTest::newRow("minimum above the monthly payment")
        << QByteArray("Name,APR,Balance,Monthly payment,Minimum payment\nCard 1,19.8,1543.68,40,50\n")
        << QStringList{"2: Minimum payment \"$50.00\" is more than the monthly payment \"$40.00\""};
    QTest::newRow("minimum of zero")
        << QByteArray("Name,APR,Balance,Monthly payment,Minimum payment\nCard 1,19.8,1543.68,40,0\n")
        << QStringList{"2: Minimum payment \"0\" is out of range: more than $0.00, at most $10,000,000.00"};
    QTest::newRow("two debts with one name")
        << QByteArray(Header + "Card 1,19.8,100,10\nCard 2,19.8,100,10\n\" Card 1\",1,1,1\n")
        << QStringList{"4: Name \"Card 1\" is already used on line 2"};
    QTest::newRow("name of 61 characters")
        << QByteArray(Header + QByteArray(61, 'x') + ",1,1,1\n")
        << QStringList{"2: Name \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is longer than 60 characters"};
    QTest::newRow("name not UTF-8") << QByteArray(Header + "Card \xC0\xAF,1,1,1\n") << QStringList{"2: Name is not valid UTF-8 text"};
    QTest::newRow("unquoted comma in a name")
        << QByteArray(Header + "Smith, J.,19.8,100,10\n")
        << QStringList{"2: The line has 5 fields but the header has 4 (a value with a comma in it needs quotes around it)"};
    QTest::newRow("more than 100 debts") << QByteArray::fromStdString(ManyDebts(103))
                                         << QStringList{"102: More than 100 debts: a plan holds at most 100"};
    const QString quoteFault = QStringLiteral(
        ": A quote is out of place (a quoted field must start with its quote, end with one, and write each quote inside it twice)");
    QTest::newRow("quote inside an unquoted field")
        << QByteArray(Header + "Card 1,19.8,100,10\nThe \"big\" one,1,1,1\n") << QStringList{"3" + quoteFault};
    QTest::newRow("text after a closing quote, a bad line before it")
        << QByteArray(Header + "Card 1,x,100,10\n\"Card\" 2,1,1,1\nCard 3,1,1,1\n")
        << QStringList{"2: APR \"x\" is not a percentage", "3" + quoteFault};
    QTest::newRow("quote never closed")
        << QByteArray(Header + "Card 1,19.8,100,10\r\n\"Card 2,1,1,1\r\nCard 3,1,1,1\r\n")
        << QStringList{"3: A quoted field is never closed (its closing quote is missing)"};
    QTest::newRow("quote out of place in the header") << QByteArray("Na\"me,APR\n") << QStringList{"1" + quoteFault};
}

void TestDebtsCsv::refusesBadInput()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, problems);
    const DebtsCsvResult result = ReadDebtsCsv(text.toStdString());
    QCOMPARE(Describe(result.Problems), problems);
    QVERIFY(result.Debts.empty());
}

void TestDebtsCsv::writesTheColumnsAndQuotes()
{
    const std::vector debts{D("Card 1", 1980, 154368, 3200, 3200), D("Smith, \"J\"", 5, 100000000, 5, 1, "line one\nline two")};
    QCOMPARE(QByteArray::fromStdString(WriteDebtsCsv(debts)),
             QByteArray("Name,APR,Balance,Monthly payment,Minimum payment,Note\r\n"
                        "Card 1,19.8,1543.68,32.00,32.00,\r\n"
                        "\"Smith, \"\"J\"\"\",0.05,1000000.00,0.05,0.01,\"line one\nline two\"\r\n"));
}

void TestDebtsCsv::roundTrips_data()
{
    QTest::addColumn<std::vector<Debt>>("debts");
    QTest::newRow("none") << std::vector<Debt>{};
    QTest::newRow("example cards") << std::vector{D("Card 1", 1980, 154368, 3200, 3200), D("Card 5", 2100, 76572, 1900, 1500)};
    QTest::newRow("commas, quotes and line breaks")
        << std::vector{D("a,b", 1, 1, 1, 1), D("\"", 2, 2, 2, 2), D("x\r\ny", 3, 3, 3, 3), D("x\ny\rz", 4, 4, 4, 4, "n\"o,t\re")};
    QTest::newRow("a name like a header, a formula, a percent")
        << std::vector{D("Name", 0, 1, 1, 1), D("=1+2", 10000, 1000000000, 1000000000, 1000000000), D("15%", 1, 99, 99, 1)};
}

void TestDebtsCsv::roundTrips()
{
    QFETCH(std::vector<Debt>, debts);
    const DebtsCsvResult result = ReadDebtsCsv(WriteDebtsCsv(debts));
    QCOMPARE(Describe(result.Problems), QStringList());
    QCOMPARE(Describe(result.Debts), Describe(debts));
}

void TestDebtsCsv::checksOneCell_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("good balance") << int(DebtField::Balance) << "$1,543.68" << "";
    QTest::newRow("blank minimum means the monthly payment") << int(DebtField::MinimumPayment) << "  " << "";
    QTest::newRow("blank note") << int(DebtField::Note) << "" << "";
    QTest::newRow("blank balance") << int(DebtField::Balance) << " " << "Balance is empty";
    QTest::newRow("payment words") << int(DebtField::MonthlyPayment) << " fifty " << "Monthly payment \"fifty\" is not an amount";
    QTest::newRow("APR 100.01") << int(DebtField::Apr) << "100.01%" << "APR \"100.01%\" is out of range: 0% to 100%";
    QTest::newRow("APR with a huge whole part") << int(DebtField::Apr) << "123456789" << "APR \"123456789\" is out of range: 0% to 100%";
}

void TestDebtsCsv::checksOneCell()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QCOMPARE(Q(CheckDebtField(static_cast<DebtField>(field), text.toStdString())), reason);
}

QTEST_APPLESS_MAIN(TestDebtsCsv)
#include "tst_debtscsv.moc"
