// The events file: a plan's changes by month as people and spreadsheets write them (titles of
// their own, any case, semicolons and decimal commas), every bad input with its exact message and
// line, the debts an extra may name, the limit of changes, and the writer's text read back.
#include "EngineTestSupport.h"
#include "support/PlanDebts.h"

#include "engine/EventsCsv.h"

#include <QTest>

#include <string>
#include <vector>

using namespace quenlow;
using namespace quenlow::test;

// Registers the vector of changes with Qt's metatype system, which QTest needs before a data
// column can hold that type.
Q_DECLARE_METATYPE(std::vector<quenlow::PlanChange>)

namespace {

// The debts that Debt cells are checked against. The second name holds a comma, so a
// comma-separated file must quote it.
const std::vector<Debt> Debts{D("Visa", 1980, 154368, 3200), D("Smith, J.", 1790, 210000, 5300)};

// Amounts are in cents, so a file's 500 becomes 50000. An empty debt name is what a row with an
// empty Debt cell reads to.
PlanChange Extra(int year, int month, std::int64_t cents, std::string debt = {})
{
    return {{year, month}, ChangeKind::Extra, cents, std::move(debt)};
}

// Takes no debt name, because the reader refuses a pledge row that names a debt.
PlanChange Pledge(int year, int month, std::int64_t cents)
{
    return {{year, month}, ChangeKind::Pledge, cents, {}};
}

// Turns each change into text so that a failing QCOMPARE shows which change differs. For example,
// Extra(2027, 3, 50000, "Visa") becomes "2027-3 extra 50000 [Visa]", with the month not padded.
QStringList Describe(const std::vector<PlanChange>& changes)
{
    QStringList lines;
    for (const PlanChange& c : changes)
        lines << QStringLiteral("%1-%2 %3 %4 [%5]")
                     .arg(c.Month.Year)
                     .arg(c.Month.Month)
                     .arg(c.Kind == ChangeKind::Extra ? "extra" : "pledge")
                     .arg(c.AmountCents)
                     .arg(Q(c.DebtName));
    return lines;
}

// Gives "line: message", the form the expected lists in refusesBadInput_data are written in, such
// as "2: Kind is empty".
QStringList Describe(const std::vector<CsvProblem>& problems)
{
    QStringList lines;
    for (const CsvProblem& p : problems)
        lines << QStringLiteral("%1: %2").arg(p.Line).arg(Q(p.Message));
    return lines;
}

std::string ManyChanges(int count)
{
    std::string text = "Month,Kind,Amount\n";
    for (int i = 0; i < count; ++i)
        text += "2027-01,extra,1\n";
    return text;
}

const QByteArray Header("Month,Kind,Amount,Debt\n");

}  // namespace

class TestEventsCsv : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsRealWorldForms_data();
    void readsRealWorldForms();
    void refusesBadInput_data();
    void refusesBadInput();
    void namesAreCheckedOnlyAgainstDebtsGiven();
    void roundTrips();
};

// Each row pairs a file's text with the changes it must read to, in file order.
void TestEventsCsv::readsRealWorldForms_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::vector<PlanChange>>("changes");

    QTest::newRow("the program's own columns, CRLF")
        << QByteArray("Month,Kind,Amount,Debt\r\n2027-03,extra,500,Visa\r\n2027-06,pledge,$100.00,\r\n")
        << std::vector{Extra(2027, 3, 50000, "Visa"), Pledge(2027, 6, 10000)};
    QTest::newRow("no Debt column, columns in another order, kinds in capitals")
        << QByteArray("amount,KIND,month\n\"$1,250.50\",Extra,2027-12\n0,PLEDGE,2028-01\n")
        << std::vector{Extra(2027, 12, 125050), Pledge(2028, 1, 0)};
    // The blank line and the row of empty cells yield nothing. Blanks around values are trimmed,
    // inside quotes too, so the name matches "Smith, J.".
    QTest::newRow("a BOM, blank lines, blanks round values, a quoted name with a comma, a column of the user's own")
        << QByteArray("\xEF\xBB\xBFMonth,Kind,Amount,Debt,Why\r\n\r\n 2027-03 , extra ,  25 ,\" Smith, J. \",bonus\r\n,,,,\r\n")
        << std::vector{Extra(2027, 3, 2500, "Smith, J.")};
    // The reader does not check months against a plan's start, so 1999-01 is taken.
    QTest::newRow("several in one month, one before any plan could start")
        << QByteArray(Header + "2027-03,extra,10,\n2027-03,extra,20,Visa\n2027-03,pledge,30,\n1999-01,extra,1,\n")
        << std::vector{Extra(2027, 3, 1000), Extra(2027, 3, 2000, "Visa"), Pledge(2027, 3, 3000), Extra(1999, 1, 100)};
    QTest::newRow("other titles: Date, Type, Debt name")
        << QByteArray("Date,Type,Amount ($),Debt name\n2027-03,extra,500,Visa\n")
        << std::vector{Extra(2027, 3, 50000, "Visa")};
    // With semicolons the comma is the decimal mark and the point groups thousands. "1.250,50"
    // reads as 125050 cents, and "25,5" reads as 2550.
    QTest::newRow("semicolons and decimal commas")
        << QByteArray("Month;Kind;Amount;Debt\r\n2027-03;extra;1.250,50;\"Smith, J.\"\r\n2027-04;pledge;25,5;\r\n")
        << std::vector{Extra(2027, 3, 125050, "Smith, J."), Pledge(2027, 4, 2550)};
    // $10,000,000, which is 1'000'000'000 cents, is the largest amount either kind takes.
    QTest::newRow("the largest amounts")
        << QByteArray(Header + "2027-03,extra,\"10,000,000\",\n2027-04,pledge,10000000.00,\n")
        << std::vector{Extra(2027, 3, 1'000'000'000), Pledge(2027, 4, 1'000'000'000)};
    QTest::newRow("header and no changes") << QByteArray("Month,Kind,Amount\n") << std::vector<PlanChange>{};
    // Exactly 1000 changes are still accepted. One more is refused in refusesBadInput_data.
    QTest::newRow("1000 changes") << QByteArray::fromStdString(ManyChanges(1000))
                                  << std::vector<PlanChange>(1000, Extra(2027, 1, 100));
}

void TestEventsCsv::readsRealWorldForms()
{
    QFETCH(QByteArray, text);
    QFETCH(std::vector<PlanChange>, changes);
    // Problems are compared first, so that a failure prints the reader's messages rather than only
    // a differing list.
    const EventsCsvResult result = ReadEventsCsv(text.toStdString(), std::span<const Debt>(Debts));
    QCOMPARE(Describe(result.Problems), QStringList());
    QCOMPARE(Describe(result.Changes), Describe(changes));
}

void TestEventsCsv::refusesBadInput_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("problems");

    const QString empty = QStringLiteral("1: The file is empty: it needs a header row with the columns Month, Kind and Amount");
    const QString missingTail = QStringLiteral(" is missing (the header row needs Month, Kind and Amount)");
    QTest::newRow("empty file") << QByteArray() << QStringList{empty};
    QTest::newRow("only blank lines") << QByteArray("\r\n ,, \r\n") << QStringList{empty};
    // Each missing column is its own problem, and all of them are on the header's line.
    QTest::newRow("a debts file given by mistake")
        << QByteArray("Name,APR,Balance,Monthly payment\nVisa,19.8,1543.68,32\n")
        << QStringList{"1: The column \"Month\"" + missingTail, "1: The column \"Kind\"" + missingTail,
                       "1: The column \"Amount\"" + missingTail};
    // Date is taken as another title for Month, so the header holds Month twice.
    QTest::newRow("a column twice, another missing")
        << QByteArray("Month,Date,Amount\n2027-01,2027-02,5\n")
        << QStringList{"1: The column \"Month\" appears twice", "1: The column \"Kind\"" + missingTail};
    QTest::newRow("month not YYYY-MM")
        << QByteArray(Header + "2027-3,extra,5,\nMarch 2027,extra,5,\n2027-13,pledge,5,\n2027-03-01,extra,5,\n")
        << QStringList{"2: Month \"2027-3\" is not a month written YYYY-MM, such as 2027-01",
                       "3: Month \"March 2027\" is not a month written YYYY-MM, such as 2027-01",
                       "4: Month \"2027-13\" is not a month written YYYY-MM, such as 2027-01",
                       "5: Month \"2027-03-01\" is not a month written YYYY-MM, such as 2027-01"};
    QTest::newRow("kind unknown")
        << QByteArray(Header + "2027-03,bonus,5,\n2027-03,extra payment,5,\n")
        << QStringList{"2: Kind \"bonus\" is not extra or pledge", "3: Kind \"extra payment\" is not extra or pledge"};
    // All three empty cells of one row are reported, not only the first.
    QTest::newRow("empty cells, every one said")
        << QByteArray(Header + " , , ,Visa\n") << QStringList{"2: Month is empty", "2: Kind is empty", "2: Amount is empty"};
    // A row with too few fields reads its missing cells as empty. Too many fields is a field-count
    // problem instead, as in the unquoted comma case below.
    QTest::newRow("short row") << QByteArray(Header + "2027-03\n") << QStringList{"2: Kind is empty", "2: Amount is empty"};
    // An extra must be more than zero, while a pledge may be zero, so the two kinds state
    // different ranges.
    QTest::newRow("an extra of nothing, or less")
        << QByteArray(Header + "2027-03,extra,0,\n2027-03,extra,-5,\n")
        << QStringList{"2: Amount \"0\" is out of range: more than $0.00, at most $10,000,000.00",
                       "3: Amount \"-5\" is out of range: more than $0.00, at most $10,000,000.00"};
    // A value too large for any integer is still reported as out of range, not as "not an amount".
    QTest::newRow("a pledge below 0, either above the largest")
        << QByteArray(Header + "2027-03,pledge,-0.01,\n2027-03,pledge,10000000.01,\n2027-03,extra,99999999999999999999,\n")
        << QStringList{"2: Amount \"-0.01\" is out of range: $0.00 to $10,000,000.00",
                       "3: Amount \"10000000.01\" is out of range: $0.00 to $10,000,000.00",
                       "4: Amount \"99999999999999999999\" is out of range: more than $0.00, at most $10,000,000.00"};
    // One line can give several problems. Three decimal places make "12.345" not an amount.
    QTest::newRow("amount not an amount, with a kind unknown too")
        << QByteArray(Header + "2027-03,extra,ten,\n2027-03,gift,12.345,\n")
        << QStringList{"2: Amount \"ten\" is not an amount", "3: Kind \"gift\" is not extra or pledge",
                       "3: Amount \"12.345\" is not an amount"};
    QTest::newRow("a debt for a pledge change")
        << QByteArray(Header + "2027-03,pledge,50,Visa\n")
        << QStringList{"2: Debt \"Visa\" goes with an extra payment: leave it empty for a pledge change"};
    // Debt names are matched exactly, including case.
    QTest::newRow("a debt the debts file does not have, names differing by case")
        << QByteArray(Header + "2027-03,extra,50,Vissa\n2027-03,extra,50,visa\n")
        << QStringList{"2: Debt \"Vissa\" is not a debt of the debts file", "3: Debt \"visa\" is not a debt of the debts file"};
    QTest::newRow("an unquoted comma in a name")
        << QByteArray(Header + "2027-03,extra,50,Smith, J.\n")
        << QStringList{"2: The line has 5 fields but the header has 4 (a value with a comma in it needs quotes around it)"};
    // In a semicolon file a decimal point is refused. Messages quote the value exactly as written.
    QTest::newRow("semicolons: decimal points and the value as written")
        << QByteArray("Month;Kind;Amount\n2027-03;extra;12.50\n2027-04;pledge;-1,00\n")
        << QStringList{"2: Amount \"12.50\" is not an amount", "3: Amount \"-1,00\" is out of range: $0.00 to $10,000,000.00"};
    // Only one problem is reported, on the line of the 1001st change, and no change is kept.
    QTest::newRow("more than 1000 changes") << QByteArray::fromStdString(ManyChanges(1003))
                                            << QStringList{"1002: More than 1000 changes: a plan holds at most 1000"};
    QTest::newRow("a quote out of place after a bad line")
        << QByteArray(Header + "2027-03,extra,x,\n2027-03,\"extra\"s,5,\n2027-04,extra,5,\n")
        << QStringList{"2: Amount \"x\" is not an amount",
                       "3: A quote is out of place (a quoted field must start with its quote, end with one, and write each "
                       "quote inside it twice)"};
}

void TestEventsCsv::refusesBadInput()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, problems);
    const EventsCsvResult result = ReadEventsCsv(text.toStdString(), std::span<const Debt>(Debts));
    QCOMPARE(Describe(result.Problems), problems);
    // A refused file yields no changes and no lines, even those from rows that read well.
    QVERIFY(result.Changes.empty() && result.Lines.empty());
}

// With std::nullopt no names are checked. With an empty span there are no debts to match, so any
// name is refused.
void TestEventsCsv::namesAreCheckedOnlyAgainstDebtsGiven()
{
    // When the debts file itself could not be read, the events file's own faults are still said,
    // and its names are taken as written.
    const std::string text = "Month,Kind,Amount,Debt\n2027-03,extra,50,Vissa\n2027-04,extra,5,\n";
    const EventsCsvResult unchecked = ReadEventsCsv(text, std::nullopt);
    QCOMPARE(Describe(unchecked.Problems), QStringList());
    QCOMPARE(Describe(unchecked.Changes), Describe({Extra(2027, 3, 5000, "Vissa"), Extra(2027, 4, 500)}));
    QCOMPARE(unchecked.Lines, (std::vector<int>{2, 3}));
    // No debts at all: every name is unknown.
    QCOMPARE(Describe(ReadEventsCsv(text, std::span<const Debt>()).Problems),
             QStringList{"2: Debt \"Vissa\" is not a debt of the debts file"});
}

void TestEventsCsv::roundTrips()
{
    // Covers the edges: a zero pledge, the smallest extra, the largest amounts, a name holding a
    // comma, and a month before 2000.
    const std::vector changes{Extra(2027, 3, 50000, "Smith, J."), Pledge(2027, 6, 0), Extra(1999, 12, 1),
                              Extra(2030, 1, 1'000'000'000, "Visa"), Pledge(2031, 10, 1'000'000'000)};
    const std::string text = WriteEventsCsv(changes);
    // The writer's exact text uses CRLF and two decimal places, and quotes a name only when it
    // needs quotes, so Visa stays bare.
    QCOMPARE(QByteArray::fromStdString(text),
             QByteArray("Month,Kind,Amount,Debt\r\n2027-03,extra,500.00,\"Smith, J.\"\r\n2027-06,pledge,0.00,\r\n"
                        "1999-12,extra,0.01,\r\n2030-01,extra,10000000.00,Visa\r\n2031-10,pledge,10000000.00,\r\n"));
    const EventsCsvResult result = ReadEventsCsv(text, std::span<const Debt>(Debts));
    QCOMPARE(Describe(result.Problems), QStringList());
    QVERIFY(result.Changes == changes);
}

QTEST_APPLESS_MAIN(TestEventsCsv)
#include "tst_eventscsv.moc"
