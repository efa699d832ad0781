// The debts file: the forms spreadsheets and people write it in (column titles of their own,
// semicolons and decimal commas, promotions, minimum rules and fixed payments), every bad input
// with its exact message and line, the import's reading of rows against columns a user chose, and
// the writer's text (its optional columns only when used) read back to the same debts.
#include "EngineTestSupport.h"
#include "support/PlanDebts.h"

#include "engine/DebtFields.h"
#include "engine/DebtsCsv.h"

#include <QTest>

#include <string>
#include <vector>

using namespace quenlow;
using namespace quenlow::test;

// Drives the debts CSV reader and writer through Qt Test's data-driven tests. Each _data slot
// builds named rows of input text with the debts, problems or titles expected, and its partner
// slot fetches one row, calls the engine and compares. Debts and problems are compared through the
// Describe helpers as text, so a failure prints which debt, field or message differs. The stepwise
// tests follow the import's order: ReadDebtsCsvTable, then MatchDebtColumns on its header, then
// ReadDebtRows with matched or chosen columns. ReadDebtsCsv is checked as the whole-file reader
// that keeps no debt once any problem is found. The metatype declared here lets std::vector<Debt>
// be a QTest column.
Q_DECLARE_METATYPE(std::vector<quenlow::Debt>)

namespace {

// Renders each debt as one line of text so that QCOMPARE on two strings shows the debt and field
// that differ; an empty list gives an empty string.
QString Describe(const std::vector<Debt>& debts)
{
    QStringList lines;
    for (const Debt& d : debts) {
        // Name and note sit in brackets so that leading or trailing blanks left in them show up in
        // a failed comparison; the numbers are the raw stored integers, not formatted amounts.
        QString line = QStringLiteral("[%1] %2 %3 %4 %5 [%6]")
                           .arg(Q(d.Name))
                           .arg(d.AprHundredths)
                           .arg(d.BalanceCents)
                           .arg(d.MonthlyPaymentCents)
                           .arg(d.MinimumPaymentCents)
                           .arg(Q(d.Note));
        // The promotion part is added only when a promo month or a nonzero promo APR is set, so
        // plain debts keep the short form; a promo APR without a month prints the month as 0-0 and
        // still differs from a debt with both.
        if (d.PromoUntil || d.PromoAprHundredths)
            line += QStringLiteral(" promo %1 until %2-%3")
                        .arg(d.PromoAprHundredths)
                        .arg(d.PromoUntil ? d.PromoUntil->Year : 0)
                        .arg(d.PromoUntil ? d.PromoUntil->Month : 0);
        // A Fixed rule with zero percent and zero floor prints nothing, so only debts that differ
        // from that shape get the suffix; the rule is printed as its enum's integer value.
        if (d.Minimum != MinimumRule::Fixed || d.MinimumPercentHundredths || d.MinimumFloorCents)
            line += QStringLiteral(" rule %1 %2 floor %3").arg(int(d.Minimum)).arg(d.MinimumPercentHundredths).arg(d.MinimumFloorCents);
        // Marks debts whose payment is fixed; the writer spells this flag yes or no.
        if (d.FixedPayment)
            line += QStringLiteral(" fixed payment");
        lines << line;
    }
    // One debt per line, so the joined text of two lists compares equal only when every debt
    // matches in the same order.
    return lines.join('\n');
}

// A debt with a promotion: `promoApr` in hundredths until `until`.
Debt Promo(Debt debt, std::int32_t promoApr, YearMonth until)
{
    debt.PromoAprHundredths = promoApr;
    // Setting the optional month is what makes Describe print the promotion, even when the promo
    // APR is 0, as in the 0% card rows.
    debt.PromoUntil = until;
    return debt;
}

// A debt whose minimum follows `rule`: `percent` in hundredths with a floor of `floor` cents.
Debt Rule(Debt debt, MinimumRule rule, std::int32_t percent, std::int64_t floor)
{
    debt.Minimum = rule;
    // A percent-rule row leaves Minimum payment empty (refusesBadInput shows that a filled one is
    // refused), so the expected debt carries no fixed minimum in cents.
    debt.MinimumPaymentCents = 0;
    debt.MinimumPercentHundredths = percent;
    debt.MinimumFloorCents = floor;
    return debt;
}

// Marks a debt as having a fixed payment, the state a Fixed payment cell of yes is expected to
// produce.
Debt FixedPayment(Debt debt)
{
    debt.FixedPayment = true;
    return debt;
}

// Each problem becomes "line: message", kept in the reader's order, so the expected lists also
// check that problems come in file order.
QStringList Describe(const std::vector<CsvProblem>& problems)
{
    QStringList lines;
    for (const CsvProblem& p : problems)
        lines << QStringLiteral("%1: %2").arg(p.Line).arg(Q(p.Message));
    return lines;
}

const QByteArray Header("Name,APR,Balance,Monthly payment\n");
// The shared ending of each missing-column message; each full message is "The column \"X\""
// followed by this text.
const QString MissingTail = QStringLiteral(" is missing (the header row needs Name, APR, Balance and Monthly payment)");

std::string ManyDebts(int count)
{
    std::string text = Header.toStdString();
    for (int i = 1; i <= count; ++i)
        text += "Card " + std::to_string(i) + ",10,100,10\n";
    return text;
}

}  // namespace

// QTest runs the private slots in declaration order, and each slot with a _data partner gets one
// run per row that partner adds.
class TestDebtsCsv : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matchesColumnTitles_data();
    void matchesColumnTitles();
    void readsRealWorldForms_data();
    void readsRealWorldForms();
    void toldApartByTheHeaderLine_data();
    void toldApartByTheHeaderLine();
    void refusesBadInput_data();
    void refusesBadInput();
    void readsRowsAgainstChosenColumns();
    void keepsTheGoodLinesOfAFileWithBadOnes();
    void readsAHeaderOfManyColumnsInOnePass();
    void writesTheColumnsAndQuotes();
    void writesTheNewColumnsOnlyWhenUsed();
    void roundTrips_data();
    void roundTrips();
    void checksOneCell_data();
    void checksOneCell();
};

// Each row pairs a column title with the title of the field it should map to; an empty expected
// field means the title must match nothing.
void TestDebtsCsv::matchesColumnTitles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("field");  // the field's own title, or empty when not used

    // Rows are plain C strings so each fits on one line; the titles are turned into QStrings as
    // UTF-8 below.
    const struct {
        const char* row;
        const char* title;
        const char* field;
    } rows[] = {
        // The titles the program writes, as typed by hand.
        {"own name", "Name", "Name"},
        {"own APR in capitals", "APR", "APR"},
        {"own balance with blanks", "  balance ", "Balance"},
        {"own monthly payment in capitals", "MONTHLY PAYMENT", "Monthly payment"},
        {"own minimum payment", "Minimum payment", "Minimum payment"},
        {"own note", "Note", "Note"},
        // Budgeting spreadsheets and debt templates.
        {"template creditor", "Creditor", "Name"},
        {"template debt name", "Debt Name", "Name"},
        {"template interest rate", "Interest rate", "APR"},
        {"template interest rate with APR in brackets", "Interest Rate (APR)", "APR"},
        {"template APR with a percent in brackets", "APR (%)", "APR"},
        {"template rate with a percent", "Rate %", "APR"},
        {"template balance in dollars", "Balance ($)", "Balance"},
        {"template amount owed", "Amount Owed", "Balance"},
        {"template payment", "Payment", "Monthly payment"},
        {"template monthly payment in dollars", "Monthly Payment ($)", "Monthly payment"},
        {"template min payment", "Min Payment", "Minimum payment"},
        {"template min. payment", "Min. Payment", "Minimum payment"},
        {"template minimum", "Minimum", "Minimum payment"},
        {"template notes", "Notes", "Note"},
        // Banks' and card issuers' account exports.
        {"bank account name", "Account Name", "Name"},
        {"bank current balance", "Current Balance", "Balance"},
        {"bank statement balance", "Statement Balance", "Balance"},
        {"bank purchase APR", "Purchase APR", "APR"},
        {"bank minimum payment due", "Minimum Payment Due", "Minimum payment"},
        {"bank minimum amount due", "Minimum amount due", "Minimum payment"},
        {"bank memo", "Memo", "Note"},
        // Database and script exports.
        {"snake case creditor name", "creditor_name", "Name"},
        {"snake case interest rate", "interest_rate", "APR"},
        {"snake case monthly payment", "monthly_payment", "Monthly payment"},
        {"snake case min pmt", "MIN_PMT", "Minimum payment"},
        {"a balance with more words is not guessed", "Balance - current", ""},
        // Columns of the user's own: not used.
        {"due date", "Due date", ""},
        {"payment date", "Payment Date", ""},
        {"last payment", "Last payment", ""},
        {"credit limit", "Credit limit", ""},
        {"interest charged", "Interest charged", ""},
        {"account number", "Account number", ""},
        {"blank title", "", ""},
        {"a title of brackets only", "(%)", ""},
        {"a title in another script", "Zinssatz \xC3\xBC", ""},
        // What a debt may carry besides.
        {"own promo APR", "Promo APR", "Promo APR"},
        {"card issuer's intro APR", "Intro APR (%)", "Promo APR"},
        {"promotional rate", "Promotional rate", "Promo APR"},
        {"own promo until", "promo_until", "Promo until"},
        {"promo ends", "Promo ends", "Promo until"},
        {"intro APR until", "Intro APR until", "Promo until"},
        {"own minimum rule", "MINIMUM RULE", "Minimum rule"},
        {"own minimum percent", "Minimum percent (%)", "Minimum percent"},
        {"min pct", "Min. pct", "Minimum percent"},
        {"own minimum floor", "Minimum floor", "Minimum floor"},
        {"minimum at least", "Minimum: at least ($)", "Minimum floor"},
        {"own fixed payment", "Fixed payment", "Fixed payment"},
        {"installment", "Installment", "Fixed payment"},
    };
    // fromUtf8 keeps the bytes of the non-ASCII title as the characters they encode rather than as
    // Latin-1.
    for (const auto& row : rows)
        QTest::newRow(row.row) << QString::fromUtf8(row.title) << QString::fromUtf8(row.field);
}

// Maps the title to a field and back to that field's own title, so one comparison checks both
// DebtFieldOfTitle and DebtFieldTitle; no match becomes an empty string to meet the empty expected
// field.
void TestDebtsCsv::matchesColumnTitles()
{
    QFETCH(QString, title);
    QFETCH(QString, field);
    // toStdString passes the title on as UTF-8, so the other-script title reaches the matcher as
    // multibyte text.
    const std::optional<DebtField> matched = DebtFieldOfTitle(title.toStdString());
    QCOMPARE(matched ? Q(std::string(DebtFieldTitle(*matched))) : QString(), field);
}

void TestDebtsCsv::readsRealWorldForms_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::vector<Debt>>("debts");

    // Several rows write this same debt in different spellings; the text 19.8 is expected as 1980
    // and 1543.68 as 154368, whole hundredths.
    const Debt card1 = D("Card 1", 1980, 154368, 3200, 3200);
    QTest::newRow("plain, LF") << QByteArray("Name,APR,Balance,Monthly payment\nCard 1,19.8,1543.68,32\n")
                               << std::vector{card1};
    // A file whose last row has no line end must still yield that row.
    QTest::newRow("no line end after the last row")
        << QByteArray("Name,APR,Balance,Monthly payment\nCard 1,19.8,1543.68,32") << std::vector{card1};
    // The UTF-8 byte order mark is passed over before the header; the car loan's blank minimum is
    // expected to take its monthly payment, 250.5 read as 25050 for both, and the trailing empty
    // lines add nothing.
    QTest::newRow("BOM, CRLF, dollars, percent, thousands, blank lines at the end")
        << QByteArray("\xEF\xBB\xBFName,APR,Balance,Monthly payment,Minimum payment\r\n"
                      "\"Smith, J.\",19.8%,\"$1,543.68\",$32.00,$15\r\n"
                      "Car loan,0%,\"12,000\",$250.5,\r\n\r\n\r\n")
        << std::vector{D("Smith, J.", 1980, 154368, 3200, 1500), D("Car loan", 0, 1200000, 25050, 25050)};
    // Columns are matched by title, not position, and regardless of case; the Due day column is
    // read past, and the minimum 20 is expected as 2000.
    QTest::newRow("columns in any order and case, an extra column passed over")
        << QByteArray("monthly PAYMENT,Due day,balance,NAME,apr,MINIMUM Payment\n32,15,1543.68,Card 1,19.80,20\n")
        << std::vector{D("Card 1", 1980, 154368, 3200, 2000)};
    // A doubled quote inside quotes yields one quote, and a CRLF inside a quoted name stays part
    // of the name instead of ending the row.
    QTest::newRow("quotes and a line break inside a name")
        << QByteArray("Name,APR,Balance,Monthly payment\n\"The \"\"big\"\" one\",21,765.72,19\n\"Home\r\nloan\",3.25,\"200,000.00\",\"1,100\"\n")
        << std::vector{D("The \"big\" one", 2100, 76572, 1900, 1900), D("Home\r\nloan", 325, 20000000, 110000, 110000)};
    // Blanks around titles and values are trimmed, including between the dollar sign and the
    // number; 32.000 is expected here as 3200, while refusesBadInput expects 12.345 to be refused.
    QTest::newRow("blanks around values and a blank dollar sign")
        << QByteArray("  Name ,APR,Balance,Monthly payment\n  Card 1 , 19.8 % ,\" $ 1,543.68 \",32.000\n")
        << std::vector{card1};
    // Rows made only of separators or blanks, as spreadsheets save them, are skipped; the quoted
    // note keeps its comma and percent sign as text.
    QTest::newRow("spreadsheet's empty rows and a Note column")
        << QByteArray("Name,APR,Balance,Monthly payment,Note\r\nCard 1,19.8,1543.68,32,\"call them, ask for 15%\"\r\n,,,,\r\n  \r\n,,,,\r\n")
        << std::vector{D("Card 1", 1980, 154368, 3200, 3200, "call them, ask for 15%")};
    // Min Payment goes to the minimum and Payment to the monthly payment, so Visa is expected with
    // 9500 monthly and 6400 minimum rather than the other way round.
    QTest::newRow("a debt template's titles, Min Payment apart from Payment")
        << QByteArray("Creditor,Balance,Interest Rate,Min Payment,Payment,Due Date\r\n"
                      "Visa,\"$3,200.00\",22.9%,$64.00,$95.00,15th\r\nStore card,850,26.99,25,35,2nd\r\n")
        << std::vector{D("Visa", 2290, 320000, 9500, 6400), D("Store card", 2699, 85000, 3500, 2500)};
    // Account number matches no field and is ignored; its masked value is never read as an amount.
    QTest::newRow("a bank export's titles")
        << QByteArray("Account Name,Account number,Current Balance,APR (%),Minimum Payment Due,Monthly payment,Notes\n"
                      "Rewards Card,****1234,1543.68,19.80,25.00,32.00,autopay\n")
        << std::vector{D("Rewards Card", 1980, 154368, 3200, 2500, "autopay")};
    // With both Payment and Monthly payment present, the program's own title wins: 32 is expected,
    // not 40, and no both-match problem is reported.
    QTest::newRow("the program's own title outranks another of the same field")
        << QByteArray("Payment,Name,APR,Balance,Monthly payment\n40,Card 1,19.8,1543.68,32\n")
        << std::vector{card1};
    // A semicolon header brings decimal commas with a dot as the thousands mark: 19,8 is 1980 and
    // 1.543,68 is 154368.
    QTest::newRow("semicolons and decimal commas")
        << QByteArray("Name;APR;Balance;Monthly payment\r\nVisa;19,8;1.543,68;32\r\n")
        << std::vector{D("Visa", 1980, 154368, 3200, 3200)};
    // In the semicolon form a comma is plain text, so Car loan, blue needs no quotes; 12.000 is
    // twelve thousand (1200000) and 250,5 is 25050.
    QTest::newRow("semicolons: a BOM, quoted fields, percent, dollars, a comma in a name")
        << QByteArray("\xEF\xBB\xBF"
                      "Creditor;Interest rate;Balance;Payment;Minimum;Note\r\n"
                      "\"Smith; J.\";19,8 %;\" $1.543,68 \";32,00;15;\"call them; ask for 15,5%\"\r\n"
                      "Car loan, blue;0;12.000;250,5;;\r\n;;;;;\r\n")
        << std::vector{D("Smith; J.", 1980, 154368, 3200, 1500, "call them; ask for 15,5%"),
                       D("Car loan, blue", 0, 1200000, 25050, 25050)};
    // A header with no rows gives no debts and, unlike an empty file, no problem.
    QTest::newRow("header and no debts") << QByteArray("Name,APR,Balance,Monthly payment\r\n") << std::vector<Debt>{};
    // The 0% promotion still counts because its month is given; a capital Yes marks the car loan
    // as a fixed payment, and the card's blank cell leaves it unmarked.
    QTest::newRow("a 0% transfer card and a car loan of fixed payments")
        << QByteArray("Name,APR,Balance,Monthly payment,Promo APR,Promo until,Fixed payment\r\n"
                      "Visa,24.99%,\"$3,000\",$150,0%,2027-06,\r\nCar loan,6.5,\"$12,000\",$350,,,Yes\r\n")
        << std::vector{Promo(D("Visa", 2499, 300000, 15000), 0, {2027, 6}), FixedPayment(D("Car loan", 650, 1200000, 35000))};
    // Rule names are read regardless of case; 1% is 100 and $25 is 2500; a floor of 0 is accepted
    // under a percent rule; a blank rule with a minimum payment, or the word fixed, keeps the
    // fixed minimum.
    QTest::newRow("a percent rule beside a fixed minimum, rules in any case")
        << QByteArray("Name,APR,Balance,Monthly payment,Minimum payment,Minimum rule,Minimum percent,Minimum floor\n"
                      "Visa,19.8,1000,60,,Percent+Interest,1%,$25\nStore,21,500,30,25,,,\nGas,15,300,40,,PERCENT,3,0\n"
                      "Old,10,100,10,,fixed,,\n")
        << std::vector{Rule(D("Visa", 1980, 100000, 6000), MinimumRule::PercentPlusInterest, 100, 2500),
                       D("Store", 2100, 50000, 3000, 2500), Rule(D("Gas", 1500, 30000, 4000), MinimumRule::Percent, 300, 0),
                       D("Old", 1000, 10000, 1000)};
    // Bank titles map to the new fields: Intro APR 3.99 to 399 with its month from Intro APR ends,
    // and Installment's no leaves the payment unfixed.
    QTest::newRow("a bank's titles for the new columns")
        << QByteArray("Account Name,Current Balance,Purchase APR,Intro APR,Intro APR ends,Payment,Installment\n"
                      "Rewards,1543.68,19.8,3.99,2028-01,32,no\n")
        << std::vector{Promo(D("Rewards", 1980, 154368, 3200), 399, {2028, 1})};
    // Decimal commas apply to the new numbers too: 3,99 % is 399, 2,5 is 250 and 25,50 is 2550.
    QTest::newRow("semicolons: a promotion and a percent rule with decimal commas")
        << QByteArray("Name;APR;Balance;Monthly payment;Promo APR;Promo until;Minimum rule;Minimum percent;Minimum floor;Fixed payment\r\n"
                      "Visa;19,8;1.000,00;60;3,99 %;2027-06;percent;2,5;25,50;no\r\n")
        << std::vector{Promo(Rule(D("Visa", 1980, 100000, 6000), MinimumRule::Percent, 250, 2550), 399, {2027, 6})};
    // Every optional column present but empty yields the same debt as the four-column file.
    QTest::newRow("a file of today with the new columns left empty")
        << QByteArray("Name,APR,Balance,Monthly payment,Minimum payment,Note,Promo APR,Promo until,Minimum rule,Minimum percent,"
                      "Minimum floor,Fixed payment\r\nCard 1,19.8,1543.68,32,,,,,,,,\r\n")
        << std::vector{card1};
    // The accepted limits: APR 100 is 10000, $10,000,000.00 is the top balance and payment, and
    // 0.01 is the smallest amount at 1 cent.
    QTest::newRow("the limits") << QByteArray("Name,APR,Balance,Monthly payment,Minimum payment\n"
                                              "A,100,\"$10,000,000.00\",10000000,0.01\nB,0,0.01,0.01,0.01\n")
                                << std::vector{D("A", 10000, 1000000000, 1000000000, 1), D("B", 0, 1, 1, 1)};
    // Sixty é characters are 120 UTF-8 bytes and are accepted, while 61 plain x's are refused
    // below, so the 60 limit is not counted in bytes.
    QTest::newRow("a 60-character name in another script")
        << QByteArray("Name,APR,Balance,Monthly payment\n" + QString(60, QChar(0x00E9)).toUtf8() + ",1,1,1\n")
        << std::vector{D(QString(60, QChar(0x00E9)).toStdString(), 100, 100, 100, 100)};
    // Exactly 100 debts are accepted; the lambda builds the expected list with the values every
    // ManyDebts row carries.
    QTest::newRow("100 debts") << QByteArray::fromStdString(ManyDebts(100)) << [] {
        std::vector<Debt> debts;
        for (int i = 1; i <= 100; ++i)
            debts.push_back(D("Card " + std::to_string(i), 1000, 10000, 1000, 1000));
        return debts;
    }();
}

// Problems are compared first, so a wrongly refused file shows its messages instead of only a
// difference in debts.
void TestDebtsCsv::readsRealWorldForms()
{
    QFETCH(QByteArray, text);
    QFETCH(std::vector<Debt>, debts);
    const DebtsCsvResult result = ReadDebtsCsv(text.toStdString());
    QCOMPARE(Describe(result.Problems), QStringList());
    QCOMPARE(Describe(result.Debts), Describe(debts));
}

// The separator is decided by the header line alone: a data row using the other mark does not
// change it.
void TestDebtsCsv::toldApartByTheHeaderLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("semicolons");
    QTest::addColumn<QStringList>("header");

    QTest::newRow("commas") << QByteArray("Name,APR,Balance,Monthly payment\nA;B,1,1,1\n") << false
                            << QStringList{"Name", "APR", "Balance", "Monthly payment"};
    QTest::newRow("semicolons") << QByteArray("Name;APR;Balance;Monthly payment\nA,B;1;1;1\n") << true
                                << QStringList{"Name", "APR", "Balance", "Monthly payment"};
    // Separators inside quotes do not count: the two quoted commas lose to the three semicolons
    // outside quotes, and the quotes are removed from the titles.
    QTest::newRow("semicolons, a comma in a quoted title")
        << QByteArray("\"Balance, today\";Name;APR;\"Payment, monthly\"\n") << true
        << QStringList{"Balance, today", "Name", "APR", "Payment, monthly"};
    // Three semicolons inside quotes, one comma outside: the file is read with commas.
    QTest::newRow("commas, semicolons in quoted titles")
        << QByteArray("\"A;B;C\",Name\n") << false << QStringList{"A;B;C", "Name"};
    // Rows of bare semicolons and blanks above the header are skipped, and the first line with
    // titles decides the form.
    QTest::newRow("a spreadsheet's empty rows above a semicolon header")
        << QByteArray(";;;\r\n  \r\nName;APR\r\n") << true << QStringList{"Name", "APR"};
    // A header with no separator at all falls back to commas.
    QTest::newRow("one column") << QByteArray("Name\nA\n") << false << QStringList{"Name"};
}

// Checks only the table's form and its header fields, not its data rows.
void TestDebtsCsv::toldApartByTheHeaderLine()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, semicolons);
    QFETCH(QStringList, header);
    const DebtsCsvTable table = ReadDebtsCsvTable(text.toStdString());
    QCOMPARE(table.Form == DebtsCsvForm::Semicolon, semicolons);
    QStringList titles;
    for (const std::string& title : table.Header.Fields)
        titles << Q(title);
    QCOMPARE(titles, header);
}

void TestDebtsCsv::refusesBadInput_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("problems");

    const QString empty = QStringLiteral(
        "1: The file is empty: it needs a header row with the columns Name, APR, Balance and Monthly payment");
    QTest::newRow("empty file") << QByteArray() << QStringList{empty};
    // A BOM and blank lines alone count as empty too.
    QTest::newRow("only blank lines and a BOM") << QByteArray("\xEF\xBB\xBF\r\n  \r\n") << QStringList{empty};
    QTest::newRow("missing column")
        << QByteArray("Name,APR,Balance\nCard 1,19.8,100\n") << QStringList{"1: The column \"Monthly payment\"" + MissingTail};
    QTest::newRow("two missing columns, a header with a blank line above")
        << QByteArray("\nName,Balance\n") << QStringList{"2: The column \"APR\"" + MissingTail, "2: The column \"Monthly payment\"" + MissingTail};
    // A second title for the same field in another case is a duplicate; the message names the
    // field by its own title.
    QTest::newRow("column twice")
        << QByteArray("Name,APR,Balance,balance,Monthly payment\n") << QStringList{"1: The column \"Balance\" appears twice"};
    // Two titles of other forms matching one field are both named; a lone Payment beside them is
    // not in conflict.
    QTest::newRow("two titles of another form for one field")
        << QByteArray("Creditor,Account name,APR,Balance,Payment,Min Payment,Minimum\n")
        << QStringList{"1: The columns \"Creditor\" and \"Account name\" both match \"Name\"",
                       "1: The columns \"Min Payment\" and \"Minimum\" both match \"Minimum payment\""};
    // Header problems stop the rows from being read: the data line, whose Card 2 would fill the
    // balance, adds no message.
    QTest::newRow("column twice and one missing")
        << QByteArray("Name,name,APR,Monthly payment\nCard 1,Card 2,1,1\n")
        << QStringList{"1: The column \"Name\" appears twice", "1: The column \"Balance\"" + MissingTail};
    QTest::newRow("balance is not an amount")
        << QByteArray(Header + "Card 1,19.8,1543.68,32\nCard 2,17.9,abc,53\n") << QStringList{"3: Balance \"abc\" is not an amount"};
    // Every bad cell of a line is reported, not only the first: 12.345 has too many decimals and
    // 1,54.3 a comma out of place.
    QTest::newRow("more than two decimals, misplaced comma")
        << QByteArray(Header + "Card 1,19.8,12.345,\"1,54.3\"\n")
        << QStringList{"2: Balance \"12.345\" is not an amount", "2: Monthly payment \"1,54.3\" is not an amount"};
    QTest::newRow("every bad line is listed")
        << QByteArray(Header + "Card 1,19.8,0,32\nCard 2,17.9,2100,53\nCard 3,1200,-5,$\n")
        << QStringList{"2: Balance \"0\" is out of range: more than $0.00, at most $10,000,000.00",
                       "4: APR \"1200\" is out of range: 0% to 999.99%",
                       "4: Balance \"-5\" is out of range: more than $0.00, at most $10,000,000.00",
                       "4: Monthly payment \"$\" is not an amount"};
    // A twenty-digit payment is reported as out of range rather than as not an amount.
    QTest::newRow("balance above ten million, a huge payment")
        << QByteArray(Header + "Card 1,19.8,\"10,000,000.01\",99999999999999999999\n")
        << QStringList{"2: Balance \"10,000,000.01\" is out of range: more than $0.00, at most $10,000,000.00",
                       "2: Monthly payment \"99999999999999999999\" is out of range: more than $0.00, at most $10,000,000.00"};
    // 19.875 has more decimals than hundredths hold and is not a percentage; -1% reads as a number
    // but falls below 0%.
    QTest::newRow("APR not a percentage, too precise, negative")
        << QByteArray(Header + "A,abc,1,1\nB,19.875,1,1\nC,-1%,1,1\n")
        << QStringList{"2: APR \"abc\" is not a percentage", "3: APR \"19.875\" is not a percentage",
                       "4: APR \"-1%\" is out of range: 0% to 999.99%"};
    // A name of only blanks is empty; a filled minimum does not quiet the four empty required
    // cells.
    QTest::newRow("empty cells")
        << QByteArray("Name,APR,Balance,Monthly payment,Minimum payment\n ,,,,5\n") << QStringList{"2: Name is empty", "2: APR is empty", "2: Balance is empty", "2: Monthly payment is empty"};
    // Missing trailing cells read as empty cells, not as a field-count problem; only extra fields
    // are refused, as in the unquoted comma row.
    QTest::newRow("short row")
        << QByteArray(Header + "Card 1,19.8\n") << QStringList{"2: Balance is empty", "2: Monthly payment is empty"};
    // This message shows both amounts formatted as dollars, not as written.
    QTest::newRow("minimum above the monthly payment")
        << QByteArray("Name,APR,Balance,Monthly payment,Minimum payment\nCard 1,19.8,1543.68,40,50\n")
        << QStringList{"2: Minimum payment \"$50.00\" is more than the monthly payment \"$40.00\""};
    // A minimum of 0 is a value out of range, not a blank that falls back to the monthly payment.
    QTest::newRow("minimum of zero")
        << QByteArray("Name,APR,Balance,Monthly payment,Minimum payment\nCard 1,19.8,1543.68,40,0\n")
        << QStringList{"2: Minimum payment \"0\" is out of range: more than $0.00, at most $10,000,000.00"};
    QTest::newRow("two debts with one name")
        << QByteArray(Header + "Card 1,19.8,100,10\nCard 2,19.8,100,10\n\" Card 1\",1,1,1\n")
        << QStringList{"4: Name \"Card 1\" is already used on line 2"};
    // The long name in the message is cut short with three dots, as the long balance below is.
    QTest::newRow("name of 61 characters")
        << QByteArray(Header + QByteArray(61, 'x') + ",1,1,1\n")
        << QStringList{"2: Name \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is longer than 60 characters"};
    // Bytes that are not valid UTF-8 are refused in the name without quoting them back.
    QTest::newRow("name not UTF-8") << QByteArray(Header + "Card \xC0\xAF,1,1,1\n") << QStringList{"2: Name is not valid UTF-8 text"};
    // The count of fields, five against four, is what reveals the unquoted comma, and the hint
    // names the comma for this form.
    QTest::newRow("unquoted comma in a name")
        << QByteArray(Header + "Smith, J.,19.8,100,10\n")
        << QStringList{"2: The line has 5 fields but the header has 4 (a value with a comma in it needs quotes around it)"};
    // In the semicolon form a decimal point and a comma as thousands mark are refused, 0,00 reads
    // as zero and is out of range, and messages quote each value exactly as written.
    QTest::newRow("semicolons: decimal points, a thousands comma, the value as written")
        << QByteArray("Name;APR;Balance;Monthly payment\nCard 1;19.8;1.543,68;32\nCard 2;19,8;1,543.68;0,00\n"
                      "Card 3;19,8;1.54,3;32,500\n")
        << QStringList{"2: APR \"19.8\" is not a percentage", "3: Balance \"1,543.68\" is not an amount",
                       "3: Monthly payment \"0,00\" is out of range: more than $0.00, at most $10,000,000.00",
                       "4: Balance \"1.54,3\" is not an amount"};
    // The hint for extra fields names the semicolon in this form; 50,5 is formatted back as
    // $50.50.
    QTest::newRow("semicolons: a minimum above the payment, an unquoted semicolon in a name")
        << QByteArray("Name;APR;Balance;Monthly payment;Minimum payment\r\nCard 1;19,8;100;40;50,5\r\nSmith; J.;1;1;1;1\r\n")
        << QStringList{"2: Minimum payment \"$50.50\" is more than the monthly payment \"$40.00\"",
                       "3: The line has 6 fields but the header has 5 (a value with a semicolon in it needs quotes around it)"};
    // Values in messages are cut after 40 characters, here the 40 characters up to 90, then three
    // dots.
    QTest::newRow("semicolons: a long value cut short in the message")
        << QByteArray("Name;APR;Balance;Monthly payment\nCard 1;19,8;1.234.567.890.123.456.789.012.345.678.90,5;32\n")
        << QStringList{"2: Balance \"1.234.567.890.123.456.789.012.345.678.90...\" is not an amount"};
    // What a debt may carry besides, refused in its own words.
    const QByteArray promoHeader("Name,APR,Balance,Monthly payment,Promo APR,Promo until\n");
    // Shared ending for a promotion that has only one of its two cells.
    const QString pair = QStringLiteral(" is empty: a promotion needs its APR and the last month it applies in");
    // Promo APR allows 0% to 100%, a narrower range than APR; the month must be YYYY-MM with a
    // real month, so 00 is refused.
    QTest::newRow("promo APR out of range, promo until not a month")
        << QByteArray(promoHeader + "A,20,100,10,120,2027-06\nB,20,100,10,3.99,June 2027\nC,20,100,10,abc,2027-00\n")
        << QStringList{"2: Promo APR \"120\" is out of range: 0% to 100%",
                       "3: Promo until \"June 2027\" is not a month written YYYY-MM, such as 2027-01",
                       "4: Promo APR \"abc\" is not a percentage",
                       "4: Promo until \"2027-00\" is not a month written YYYY-MM, such as 2027-01"};
    // Each half of a promotion needs the other, and the message names the empty one.
    QTest::newRow("a promotion's APR without its month, and its month without the APR")
        << QByteArray(promoHeader + "A,20,100,10,0,\nB,20,100,10,,2027-06\n")
        << QStringList{"2: Promo until" + pair, "3: Promo APR" + pair};
    // An unreadable promo APR still counts as given, so both its own problem and the missing month
    // are reported.
    QTest::newRow("a promo APR not a percentage and no month: both said")
        << QByteArray(promoHeader + "A,20,100,10,zero,\n")
        << QStringList{"2: Promo APR \"zero\" is not a percentage", "2: Promo until" + pair};
    const QByteArray ruleHeader("Name,APR,Balance,Monthly payment,Minimum payment,Minimum rule,Minimum percent,Minimum floor\n");
    // Only fixed, percent and percent+interest are known rules.
    QTest::newRow("an unknown minimum rule")
        << QByteArray(ruleHeader + "A,20,100,10,,2% of the balance,2,25\n")
        << QStringList{"2: Minimum rule \"2% of the balance\" is not fixed, percent or percent+interest"};
    // Under a percent rule the minimum payment must be empty while percent and floor are both
    // needed; a floor of 0 is how to say none.
    QTest::newRow("a percent rule with a minimum payment and neither percent nor floor")
        << QByteArray(ruleHeader + "A,20,100,10,25,percent,,\n")
        << QStringList{"2: Minimum payment \"25\" goes with a fixed minimum rule: leave it empty under a percent rule",
                       "2: Minimum percent is empty: a percent minimum rule needs it",
                       "2: Minimum floor is empty: a percent minimum rule needs it (0 for none)"};
    // A blank rule behaves as fixed, so row B's percent is refused as well; B's empty floor raises
    // nothing.
    QTest::newRow("a fixed rule, written or blank, with a percent and a floor")
        << QByteArray(ruleHeader + "A,20,100,10,5,fixed,2,$25\nB,20,100,10,,,1.5,\n")
        << QStringList{"2: Minimum percent \"2\" goes with a percent minimum rule: leave it empty under a fixed rule",
                       "2: Minimum floor \"$25\" goes with a percent minimum rule: leave it empty under a fixed rule",
                       "3: Minimum percent \"1.5\" goes with a percent minimum rule: leave it empty under a fixed rule"};
    // Percent must be above 0 and at most 100, while the floor's range starts at $0.00, so 0
    // passes as a floor but not as a percent.
    QTest::newRow("a percent of 0 and above 100, a floor in words and below 0")
        << QByteArray(ruleHeader + "A,20,100,10,,percent,0,none\nB,20,100,10,,percent+interest,101%,-1\n")
        << QStringList{"2: Minimum percent \"0\" is out of range: more than 0%, at most 100%",
                       "2: Minimum floor \"none\" is not an amount",
                       "3: Minimum percent \"101%\" is out of range: more than 0%, at most 100%",
                       "3: Minimum floor \"-1\" is out of range: $0.00 to $10,000,000.00"};
    // Fixed payment takes only yes or no.
    QTest::newRow("fixed payment neither yes nor no")
        << QByteArray("Name,APR,Balance,Monthly payment,Fixed payment\nCar,6.5,9400,280,sometimes\n")
        << QStringList{"2: Fixed payment \"sometimes\" is not yes or no"};
    // The new numbers follow the file's decimal comma too: 100,5 is just above 100%, and 2.5 with
    // a point is refused.
    QTest::newRow("semicolons: the new numbers as written")
        << QByteArray("Name;APR;Balance;Monthly payment;Promo APR;Promo until;Minimum rule;Minimum percent;Minimum floor\n"
                      "A;20;100;10;100,5;2027-06;percent;2.5;-3,50\n")
        << QStringList{"2: Promo APR \"100,5\" is out of range: 0% to 100%", "2: Minimum percent \"2.5\" is not a percentage",
                       "2: Minimum floor \"-3,50\" is out of range: $0.00 to $10,000,000.00"};
    // $1,000.00 at 12% owes $1,010.00 after its first month's $10.00 of interest: 2% is $20.20.
    QTest::newRow("a monthly payment below a percent rule's first minimum")
        << QByteArray(ruleHeader + "A,12,1000,20.19,,percent,2,0\n")
        << QStringList{"2: Monthly payment \"$20.19\" is less than the first month's minimum of $20.20"};
    QTest::newRow("more than 100 debts") << QByteArray::fromStdString(ManyDebts(103))
                                         << QStringList{"102: More than 100 debts: a plan holds at most 100"};
    // The message shared by every misplaced quote, prefixed with its line.
    const QString quoteFault = QStringLiteral(
        ": A quote is out of place (a quoted field must start with its quote, end with one, and write each quote inside it twice)");
    // A quote in the middle of an unquoted field refuses its line.
    QTest::newRow("quote inside an unquoted field")
        << QByteArray(Header + "Card 1,19.8,100,10\nThe \"big\" one,1,1,1\n") << QStringList{"3" + quoteFault};
    QTest::newRow("text after a closing quote, a bad line before it")
        << QByteArray(Header + "Card 1,x,100,10\n\"Card\" 2,1,1,1\nCard 3,1,1,1\n")
        << QStringList{"2: APR \"x\" is not a percentage", "3" + quoteFault};
    // An unclosed quote is reported on the line where it opens, since the rest of the file was
    // taken into that field.
    QTest::newRow("quote never closed")
        << QByteArray(Header + "Card 1,19.8,100,10\r\n\"Card 2,1,1,1\r\nCard 3,1,1,1\r\n")
        << QStringList{"3: A quoted field is never closed (its closing quote is missing)"};
    QTest::newRow("quote out of place in the header") << QByteArray("Na\"me,APR\n") << QStringList{"1" + quoteFault};
}

// Every bad-input row also expects no debts: ReadDebtsCsv returns none when any problem is found.
void TestDebtsCsv::refusesBadInput()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, problems);
    const DebtsCsvResult result = ReadDebtsCsv(text.toStdString());
    QCOMPARE(Describe(result.Problems), problems);
    QVERIFY(result.Debts.empty());
}

void TestDebtsCsv::readsRowsAgainstChosenColumns()
{
    // Titles nobody could guess: nothing is matched, and the header line says what is missing.
    const DebtsCsvTable table = ReadDebtsCsvTable("Who;Yearly %;Owed now;Pay;Due\nVisa;22,9;3.200;95;15\n");
    // One entry per header column, none matched for these titles.
    const DebtColumns found = MatchDebtColumns(table.Header);
    QCOMPARE(found, (DebtColumns{std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
    const DebtsCsvResult unmatched = ReadDebtRows(table, found);
    QCOMPARE(Describe(unmatched.Problems),
             (QStringList{"1: The column \"Name\"" + MissingTail, "1: The column \"APR\"" + MissingTail,
                          "1: The column \"Balance\"" + MissingTail, "1: The column \"Monthly payment\"" + MissingTail}));
    QVERIFY(unmatched.Debts.empty());

    // The user's choice: the due day is left out, and the payment read as the minimum too.
    const DebtsCsvResult chosen = ReadDebtRows(
        table, {DebtField::Name, DebtField::Apr, DebtField::Balance, DebtField::MonthlyPayment, std::nullopt});
    // With the columns the user chose, the row reads cleanly: 22,9 is 2290, 3.200 is 320000, and
    // the missing minimum takes the 9500 payment.
    QCOMPARE(Describe(chosen.Problems), QStringList());
    QCOMPARE(Describe(chosen.Debts), Describe({D("Visa", 2290, 320000, 9500, 9500)}));
    QCOMPARE(chosen.Lines, std::vector<int>{2});

    // A column chosen for the minimum payment, and one matched by its title set aside.
    const DebtsCsvTable titled = ReadDebtsCsvTable("Name,APR,Balance,Monthly payment,Note,Due\nCard 1,19.8,1543.68,32,x,20\n");
    // Note matches by title and Due matches nothing.
    QCOMPARE(MatchDebtColumns(titled.Header), (DebtColumns{DebtField::Name, DebtField::Apr, DebtField::Balance,
                                                          DebtField::MonthlyPayment, DebtField::Note, std::nullopt}));
    // The choice overrides the match: Note is dropped and Due's 20 is read as the minimum, 2000.
    const DebtsCsvResult rematched = ReadDebtRows(titled, {DebtField::Name, DebtField::Apr, DebtField::Balance,
                                                           DebtField::MonthlyPayment, std::nullopt, DebtField::MinimumPayment});
    QCOMPARE(Describe(rematched.Debts), Describe({D("Card 1", 1980, 154368, 3200, 2000)}));

    // One field chosen for two columns: which is meant is the user's to say, so no row is read.
    const DebtsCsvResult twice = ReadDebtRows(titled, {DebtField::Name, DebtField::Apr, DebtField::Balance,
                                                       DebtField::MonthlyPayment, DebtField::Apr, DebtField::Apr});
    // Each extra column is named against the first column given that field, and with a field
    // chosen twice no row is read.
    QCOMPARE(Describe(twice.Problems),
             (QStringList{"1: APR is chosen for two columns, \"APR\" and \"Note\"", "1: APR is chosen for two columns, \"APR\" and \"Due\""}));
    QVERIFY(twice.Debts.empty());

    // The decimal mark as the user says: semicolons with decimal points, as a few programs save.
    DebtsCsvTable points = ReadDebtsCsvTable("Name;APR;Balance;Monthly payment\nVisa;19.8;1543.68;32.50\n");
    // The semicolon header set the table to decimal commas, so decimal points are refused.
    QVERIFY(points.DecimalComma);
    QCOMPARE(Describe(ReadDebtRows(points, MatchDebtColumns(points.Header)).Problems),
             (QStringList{"2: APR \"19.8\" is not a percentage", "2: Balance \"1543.68\" is not an amount",
                          "2: Monthly payment \"32.50\" is not an amount"}));
    // ReadDebtRows takes the decimal mark from the table, so changing the flag reads the same rows
    // with points, 32.50 as 3250, without reading the text again.
    points.DecimalComma = false;
    QCOMPARE(Describe(ReadDebtRows(points, MatchDebtColumns(points.Header)).Debts), Describe({D("Visa", 1980, 154368, 3250, 3250)}));
}

void TestDebtsCsv::keepsTheGoodLinesOfAFileWithBadOnes()
{
    // The import shows every refused line and takes the others; the command line takes none.
    const std::string text = "Name,APR,Balance,Monthly payment\nVisa,19.8,1000,40\n\nStore,abc,500,20\nVisa,10,100,10\n"
                             "Car loan,6.5,9400,280\n\"Bad\" one,1,1,1\nNever read,1,1,1\n";
    const DebtsCsvTable table = ReadDebtsCsvTable(text);
    const DebtsCsvResult rows = ReadDebtRows(table, MatchDebtColumns(table.Header));
    const QStringList problems{"4: APR \"abc\" is not a percentage", "5: Name \"Visa\" is already used on line 2",
                               "7: A quote is out of place (a quoted field must start with its quote, end with one, and "
                               "write each quote inside it twice)"};
    QCOMPARE(Describe(rows.Problems), problems);
    QCOMPARE(Describe(rows.Debts), Describe({D("Visa", 1980, 100000, 4000, 4000), D("Car loan", 650, 940000, 28000, 28000)}));
    QCOMPARE(rows.Lines, (std::vector<int>{2, 6}));

    // The whole-file reader reports the same problems but keeps no debts and no lines.
    const DebtsCsvResult whole = ReadDebtsCsv(text);
    QCOMPARE(Describe(whole.Problems), problems);
    QVERIFY(whole.Debts.empty() && whole.Lines.empty());
}

void TestDebtsCsv::readsAHeaderOfManyColumnsInOnePass()
{
    // A file picked by mistake may have a first line of a hundred thousand fields; each column is
    // looked at once, not once for every other column.
    std::string text = "Name,APR,Balance,Monthly payment";
    // After the four required titles, 100000 Memo columns follow.
    for (int i = 0; i < 100000; ++i)
        text += ",Memo";
    text += "\nCard 1,19.8,1543.68,32\n";
    const DebtsCsvResult result = ReadDebtsCsv(text);
    // The first Memo is taken as Note and each of the other 99999 is reported as appearing twice.
    QCOMPARE(result.Problems.size(), std::size_t(99999));
    QCOMPARE(Q(result.Problems.back().Message), QStringLiteral("The column \"Memo\" appears twice"));
    const DebtsCsvTable table = ReadDebtsCsvTable(text);
    const DebtColumns columns = MatchDebtColumns(table.Header);
    // Column 4, the first Memo, is the one matched to Note.
    QCOMPARE(columns[4], std::optional(DebtField::Note));
    // No "chosen for two columns" problem arises, so the match gave Note to only the first Memo.
    QCOMPARE(Describe(ReadDebtRows(table, columns).Problems), QStringList());
}

void TestDebtsCsv::writesTheColumnsAndQuotes()
{
    // These debts are written as APR 0.05, balance 1000000.00, payment 0.05 and minimum 0.01.
    const std::vector debts{D("Card 1", 1980, 154368, 3200, 3200), D("Smith, \"J\"", 5, 100000000, 5, 1, "line one\nline two")};
    // The writer always includes Minimum payment and Note, ends rows with CRLF, writes amounts
    // with two decimals and no thousands mark, trims the APR's trailing zeros, and quotes a field
    // with a comma, quote or line break, doubling its quotes.
    QCOMPARE(QByteArray::fromStdString(WriteDebtsCsv(debts)),
             QByteArray("Name,APR,Balance,Monthly payment,Minimum payment,Note\r\n"
                        "Card 1,19.8,1543.68,32.00,32.00,\r\n"
                        "\"Smith, \"\"J\"\"\",0.05,1000000.00,0.05,0.01,\"line one\nline two\"\r\n"));
}

void TestDebtsCsv::writesTheNewColumnsOnlyWhenUsed()
{
    // Each group of columns only when a debt uses it; the other debts leave theirs empty.
    const std::vector promo{D("Card 1", 1980, 154368, 3200), Promo(D("Visa", 2499, 300000, 15000), 0, {2027, 6})};
    // The promotion columns appear for the Visa, whose 0% is written as 0; the card without one
    // leaves them empty, and a minimum equal to the payment is still written out.
    QCOMPARE(QByteArray::fromStdString(WriteDebtsCsv(promo)),
             QByteArray("Name,APR,Balance,Monthly payment,Minimum payment,Note,Promo APR,Promo until\r\n"
                        "Card 1,19.8,1543.68,32.00,32.00,,,\r\n"
                        "Visa,24.99,3000.00,150.00,150.00,,0,2027-06\r\n"));
    const std::vector rules{Rule(D("Visa", 1980, 100000, 6000), MinimumRule::PercentPlusInterest, 150, 2500),
                            FixedPayment(D("Car loan", 650, 1200000, 35000))};
    // Under the percent rule the minimum payment is left empty, percent 150 is written 1.5 and the
    // floor 2500 as 25.00; the car loan gets fixed, empty percent and floor, and yes.
    QCOMPARE(QByteArray::fromStdString(WriteDebtsCsv(rules)),
             QByteArray("Name,APR,Balance,Monthly payment,Minimum payment,Note,Minimum rule,Minimum percent,Minimum floor,"
                        "Fixed payment\r\n"
                        "Visa,19.8,1000.00,60.00,,,percent+interest,1.5,25.00,no\r\n"
                        "Car loan,6.5,12000.00,350.00,350.00,,fixed,,,yes\r\n"));
}

void TestDebtsCsv::roundTrips_data()
{
    QTest::addColumn<std::vector<Debt>>("debts");
    // An empty list writes just a header, which reads back as no debts and no problems.
    QTest::newRow("none") << std::vector<Debt>{};
    QTest::newRow("example cards") << std::vector{D("Card 1", 1980, 154368, 3200, 3200), D("Card 5", 2100, 76572, 1900, 1500)};
    // Mixed line breaks, a lone quote and commas must come back unchanged in names and notes.
    QTest::newRow("commas, quotes and line breaks")
        << std::vector{D("a,b", 1, 1, 1, 1), D("\"", 2, 2, 2, 2), D("x\r\ny", 3, 3, 3, 3), D("x\ny\rz", 4, 4, 4, 4, "n\"o,t\re")};
    // A name equal to a title, one starting with = and one with % are all kept as text through
    // writing and reading.
    QTest::newRow("a name like a header, a formula, a percent")
        << std::vector{D("Name", 0, 1, 1, 1), D("=1+2", 10000, 1000000000, 1000000000, 1000000000), D("15%", 1, 99, 99, 1)};
    // Promo APR 10000 is the top of its range and APR 99999 the top of APR's, 999.99%.
    QTest::newRow("promotions at their limits, a payday loan")
        << std::vector{Promo(D("Visa", 2499, 300000, 15000), 0, {2027, 6}), Promo(D("Store", 2999, 50000, 5000), 10000, {1999, 12}),
                       D("Payday", 99999, 50000, 50000)};
    // Percent 1 and 10000 span 0.01% to 100%, the floor 1 is one cent, and the last debt combines
    // a promotion, a percent rule and a fixed payment.
    QTest::newRow("every minimum rule and a fixed payment")
        << std::vector{Rule(D("Visa", 1980, 100000, 6000), MinimumRule::PercentPlusInterest, 1, 0),
                       Rule(D("Gas", 1500, 30000, 31000), MinimumRule::Percent, 10000, 1), D("Store", 2100, 50000, 3000, 2500),
                       FixedPayment(D("Car loan", 650, 1200000, 35000)),
                       FixedPayment(Promo(Rule(D("All of it", 1200, 100000, 100000), MinimumRule::Percent, 250, 2550), 399, {2027, 6}))};
}

// Writing then reading must give back every field Describe prints, with no problem raised.
void TestDebtsCsv::roundTrips()
{
    QFETCH(std::vector<Debt>, debts);
    const DebtsCsvResult result = ReadDebtsCsv(WriteDebtsCsv(debts));
    QCOMPARE(Describe(result.Problems), QStringList());
    QCOMPARE(Describe(result.Debts), Describe(debts));
}

void TestDebtsCsv::checksOneCell_data()
{
    // The field travels as an int and is cast back to DebtField when checked.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    // An empty reason means the cell is accepted.
    QTest::newRow("good balance") << int(DebtField::Balance) << "$1,543.68" << "";
    // A blank minimum is accepted because it takes the monthly payment; a blank balance below is
    // not.
    QTest::newRow("blank minimum means the monthly payment") << int(DebtField::MinimumPayment) << "  " << "";
    QTest::newRow("blank note") << int(DebtField::Note) << "" << "";
    QTest::newRow("blank balance") << int(DebtField::Balance) << " " << "Balance is empty";
    QTest::newRow("payment words") << int(DebtField::MonthlyPayment) << " fifty " << "Monthly payment \"fifty\" is not an amount";
    QTest::newRow("APR 1000.01") << int(DebtField::Apr) << "1000.01%" << "APR \"1000.01%\" is out of range: 0% to 999.99%";
    // A huge whole part is out of range rather than not a percentage.
    QTest::newRow("APR with a huge whole part") << int(DebtField::Apr) << "123456789" << "APR \"123456789\" is out of range: 0% to 999.99%";
}

void TestDebtsCsv::checksOneCell()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    // CheckDebtField gives the message without a line number, and an empty string for a good cell.
    QCOMPARE(Q(CheckDebtField(static_cast<DebtField>(field), text.toStdString())), reason);
}

// Builds main without a QApplication and runs every slot of the class.
QTEST_APPLESS_MAIN(TestDebtsCsv)
#include "tst_debtscsv.moc"
