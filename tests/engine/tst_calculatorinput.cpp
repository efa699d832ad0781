// The calculators' box rule and first-payment check: amounts, box texts and exact messages.
#include "EngineTestSupport.h"

#include "engine/CalculatorInput.h"

#include <QTest>

#include <string>

using namespace quenlow;
using namespace quenlow::test;

namespace {

// Expected message for the APR row "45": the typed figure is quoted with two decimals as 45.00,
// and the cap appears as 30.00.
const QString aprTooHigh45 = QStringLiteral(
    "The Annual Percentage Rate you entered of 45.00% is too high.\n\n"
    "The Annual Percentage Rate will automatically be adjusted to 30.00%.\n");

// Builds the exact error text that CheckFirstPayment must return. The typed text is quoted as it
// stands and the raised text with two decimals. There are two blanks before "It will", so the
// helper has to match them.
QString PaymentTooLow(const QString& typed, const QString& raised)
{
    return "There's a problem with the payment you entered.\n\n$" + typed
        + " is too low and will never pay off this debt.  It will automatically be adjusted to $"
        + raised + ".";
}

}  // namespace

// Each case is data-driven. A _data slot adds named columns and rows, and the slot with the same
// name fetches them by those names, so a column name changed in one place must be changed in both.
class TestCalculatorInput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readAmountBox_data();
    void readAmountBox();
    void minimumFirstPayment_data();
    void minimumFirstPayment();
    void checkFirstPayment_data();
    void checkFirstPayment();
};

void TestCalculatorInput::readAmountBox_data()
{
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<bool>("isAprBox");
    QTest::addColumn<qint64>("expectedCents");
    QTest::addColumn<QString>("expectedBoxText");
    QTest::addColumn<QString>("expectedMessage");  // empty: no message

    // A default QString is empty, and the test function reads an empty expectedMessage as "no
    // message expected".
    const QString none;
    // Five hundred nines is far beyond the largest amount the box allows, so rows 118 and 121
    // expect it to be capped.
    const QString hugeNumber(500, u'9');

    QTest::newRow("APR 30.00 passes") << "30.00" << true << 3000LL << "30.00" << none;
    // The value is rounded to the cent before it is compared with the cap: 30.004 becomes 30.00,
    // which is not above 30.00, so no message is given.
    QTest::newRow("APR 30.004 rounds to 30.00 and passes") << "30.004" << true << 3000LL << "30.00" << none;
    QTest::newRow("APR 30.01 is capped with the message") << "30.01" << true << 3000LL << "30.00"
        << "The Annual Percentage Rate you entered of 30.01% is too high.\n\n"
           "The Annual Percentage Rate will automatically be adjusted to 30.00%.\n";
    QTest::newRow("APR 45 is capped with the message") << "45" << true << 3000LL << "30.00" << aprTooHigh45;
    QTest::newRow("45 in a balance box is no APR") << "45" << false << 4500LL << "45.00" << none;
    // 0.125 and 0.375 are exact in binary (1/8 and 3/8), so they are true ties, and ties round to
    // the even cent: 12 rather than 13, and 38 rather than 37.
    QTest::newRow("tie 0.125 goes to even 0.12") << "0.125" << true << 12LL << "0.12" << none;
    QTest::newRow("tie 0.375 goes to even 0.38") << "0.375" << true << 38LL << "0.38" << none;
    // The nearest double to 1.005 lies just under it, so it rounds down to 1.00 even though the
    // decimal text reads as a tie.
    QTest::newRow("1.005 is below the tie as a double") << "1.005" << false << 100LL << "1.00" << none;
    // An empty box reads as zero and shows "0.00", with no message even when it is the APR box.
    QTest::newRow("empty box") << "" << false << 0LL << "0.00" << none;
    QTest::newRow("empty APR box") << "" << true << 0LL << "0.00" << none;
    QTest::newRow("whole number gets two decimals") << "1500" << false << 150000LL << "1500.00" << none;
    QTest::newRow("rounded to the cent") << "17.899" << true << 1790LL << "17.90" << none;
    QTest::newRow("negative becomes zero") << "-5" << false << 0LL << "0.00" << none;
    // -0.001 would round to a negative zero, and the expected "0.00" checks that no minus sign is
    // shown.
    QTest::newRow("tiny negative becomes plain zero") << "-0.001" << false << 0LL << "0.00" << none;
    QTest::newRow("leading blanks and sign") << "  +12.5" << false << 1250LL << "12.50" << none;
    // Decimal exponent notation is accepted, but hexadecimal, "inf" and "nan" below all read as
    // zero.
    QTest::newRow("exponent") << "1.5e3" << false << 150000LL << "1500.00" << none;

    // Read the way a person means it.
    QTest::newRow("thousands comma") << "1,500" << false << 150000LL << "1500.00" << none;
    QTest::newRow("dollar sign and comma") << "$1,500.50" << false << 150050LL << "1500.50" << none;
    QTest::newRow("blanks around and inside") << " 2 100 " << false << 210000LL << "2100.00" << none;
    QTest::newRow("dollar sign after blanks") << "  $ 53" << false << 5300LL << "53.00" << none;
    // Only one dollar sign is accepted, in front of the figure, so a doubled sign makes the whole
    // text unreadable and it reads as zero.
    QTest::newRow("two dollar signs are not a number") << "$$5" << false << 0LL << "0.00" << none;
    QTest::newRow("trailing letter is not a number") << "12a" << false << 0LL << "0.00" << none;
    QTest::newRow("words are not a number") << "fifty" << false << 0LL << "0.00" << none;
    // The amount box refuses a percent sign even when it is the APR box, unlike the Promo APR
    // field read in tst_debtfields, which accepts "3.99%".
    QTest::newRow("percent sign is not a number") << "17.9%" << true << 0LL << "0.00" << none;

    // Nothing may come out but an ordinary amount within 32 bits of cents.
    QTest::newRow("inf") << "inf" << false << 0LL << "0.00" << none;
    QTest::newRow("nan") << "nan" << false << 0LL << "0.00" << none;
    QTest::newRow("hexadecimal") << "0x10" << false << 0LL << "0.00" << none;
    // 2147483647 cents is the largest signed 32-bit integer, so $21,474,836.47 is the top amount
    // and anything above it is clamped to it.
    QTest::newRow("largest amount passes") << "21474836.47" << false << 2147483647LL << "21474836.47" << none;
    QTest::newRow("one cent more is capped") << "21474836.48" << false << 2147483647LL << "21474836.47" << none;
    QTest::newRow("eleven digits are capped") << "99,999,999,999" << false << 2147483647LL << "21474836.47" << none;
    // 1e400 overflows a double: the positive case is clamped to the cap, the negative one to zero,
    // and 1e-400 underflows to zero.
    QTest::newRow("overflowing exponent is capped") << "1e400" << false << 2147483647LL << "21474836.47" << none;
    QTest::newRow("500 digits are capped") << hugeNumber << false << 2147483647LL << "21474836.47" << none;
    QTest::newRow("overflowing negative becomes zero") << "-1e400" << false << 0LL << "0.00" << none;
    QTest::newRow("underflowing exponent is zero") << "1e-400" << false << 0LL << "0.00" << none;
    // The 32-bit cap is applied before the APR cap, so the message quotes 21474836.47 and not the
    // 500 digits that were typed.
    QTest::newRow("capped APR names the cap in its message") << hugeNumber << true << 3000LL << "30.00"
        << "The Annual Percentage Rate you entered of 21474836.47% is too high.\n\n"
           "The Annual Percentage Rate will automatically be adjusted to 30.00%.\n";
}

// Amounts are compared as whole cents through Cents, so a double such as 17.9 need not match bit
// for bit. Message presence must match the row, and every message from this reader is Information.
void TestCalculatorInput::readAmountBox()
{
    QFETCH(QString, boxText);
    QFETCH(bool, isAprBox);
    QFETCH(qint64, expectedCents);
    QFETCH(QString, expectedBoxText);
    QFETCH(QString, expectedMessage);

    const AmountBoxReading reading = ReadAmountBox(boxText.toStdString(), isAprBox);
    QCOMPARE(Cents(reading.amount), expectedCents);
    QCOMPARE(Q(reading.boxText), expectedBoxText);
    QCOMPARE(reading.message.has_value(), !expectedMessage.isEmpty());
    if (reading.message) {
        QCOMPARE(reading.message->kind, MessageKind::Information);
        QCOMPARE(Q(reading.message->text), expectedMessage);
    }
}

void TestCalculatorInput::minimumFirstPayment_data()
{
    QTest::addColumn<double>("apr");
    QTest::addColumn<double>("balance");
    QTest::addColumn<qint64>("expectedCents");

    QTest::newRow("17.9% on $2,100.00") << 17.9 << 2100.0 << 3400LL;
    QTest::newRow("19.8% on $1,543.68") << 19.8 << 1543.68 << 2800LL;
    // Exactly 2.00 in decimals, just below it in doubles: truncated to 1, plus a dollar.
    QTest::newRow("0.80% on $1,200.00 in doubles") << 0.8 << 1200.0 << 200LL;
    // Uses the largest balance the amount box can yield at the highest APR it allows.
    QTest::newRow("30% on the largest balance") << 30.0 << 21474836.47 << 55834600LL;
    QTest::newRow("positive APR, zero balance") << 17.9 << 0.0 << 100LL;
    QTest::newRow("zero APR") << 0.0 << 1000.0 << 100LL;
}

void TestCalculatorInput::minimumFirstPayment()
{
    QFETCH(double, apr);
    QFETCH(double, balance);
    QFETCH(qint64, expectedCents);
    QCOMPARE(Cents(MinimumFirstPayment(apr, balance)), expectedCents);
}

void TestCalculatorInput::checkFirstPayment_data()
{
    QTest::addColumn<double>("apr");
    QTest::addColumn<double>("balance");
    // payment and paymentBoxText are separate columns, so a row can show that the message quotes
    // the box text and not a value rebuilt from the amount.
    QTest::addColumn<double>("payment");
    QTest::addColumn<QString>("paymentBoxText");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<qint64>("expectedCents");
    QTest::addColumn<QString>("expectedBoxText");
    QTest::addColumn<QString>("expectedMessage");  // empty: no message

    const QString none;

    // 17.9% on $2,100.00 has a $34.00 minimum, matching the row at 150, so one cent short is
    // raised to it.
    QTest::newRow("$33.99 is raised to the $34.00 minimum") << 17.9 << 2100.0 << 33.99 << "33.99"
        << false << 3400LL << "34.00" << PaymentTooLow("33.99", "34.00");
    QTest::newRow("the minimum itself passes") << 17.9 << 2100.0 << 34.0 << "34.00"
        << true << 3400LL << "34.00" << none;
    QTest::newRow("$30.00 is raised to $34.00") << 17.9 << 2100.0 << 30.0 << "30.00"
        << false << 3400LL << "34.00" << PaymentTooLow("30.00", "34.00");
    QTest::newRow("the box text is quoted as it stands") << 17.9 << 2100.0 << 0.0 << "0.00"
        << false << 3400LL << "34.00" << PaymentTooLow("0.00", "34.00");
    // A zero balance at a positive APR gives the $1.00 minimum seen in minimumFirstPayment.
    QTest::newRow("positive APR, zero balance: under $1.00 is raised") << 17.9 << 0.0 << 0.99 << "0.99"
        << false << 100LL << "1.00" << PaymentTooLow("0.99", "1.00");
    QTest::newRow("positive APR, zero balance: $1.00 passes") << 17.9 << 0.0 << 1.0 << "1.00"
        << true << 100LL << "1.00" << none;
    // At 0% a payment of zero is raised to the balance over 36 months, with at least one cent. For
    // example, $1,000.00 / 36 = $27.777…, which is expected as $27.78, and $0.18 / 36 = $0.005,
    // which is raised to $0.01.
    QTest::newRow("0% and no payment: 36 months of $1,000.00") << 0.0 << 1000.0 << 0.0 << "0.00"
        << false << 2778LL << "27.78" << PaymentTooLow("0.00", "27.78");
    QTest::newRow("0% and no payment: 36 months of $900.00") << 0.0 << 900.0 << 0.0 << "0.00"
        << false << 2500LL << "25.00" << PaymentTooLow("0.00", "25.00");
    QTest::newRow("0% and no payment on 18 cents: at least one cent") << 0.0 << 0.18 << 0.0 << "0.00"
        << false << 1LL << "0.01" << PaymentTooLow("0.00", "0.01");
    QTest::newRow("0% and no payment on 1 cent: at least one cent") << 0.0 << 0.01 << 0.0 << "0.00"
        << false << 1LL << "0.01" << PaymentTooLow("0.00", "0.01");
    // At 0% a positive payment is kept, however small, and firstPayment then equals it.
    QTest::newRow("0% takes any positive payment") << 0.0 << 1000.0 << 0.01 << "0.01"
        << true << 1LL << "0.01" << none;
    // Nothing owed at 0% is accepted with zero, leaving any further check to the caller.
    QTest::newRow("0% with nothing owed is left to the page") << 0.0 << 0.0 << 0.0 << "0.00"
        << true << 0LL << "0.00" << none;
}

void TestCalculatorInput::checkFirstPayment()
{
    QFETCH(double, apr);
    QFETCH(double, balance);
    QFETCH(double, payment);
    QFETCH(QString, paymentBoxText);
    QFETCH(bool, accepted);
    QFETCH(qint64, expectedCents);
    QFETCH(QString, expectedBoxText);
    QFETCH(QString, expectedMessage);

    const FirstPaymentCheck check = CheckFirstPayment(apr, balance, payment, paymentBoxText.toStdString());
    QCOMPARE(check.accepted, accepted);
    QCOMPARE(Cents(check.firstPayment), expectedCents);
    QCOMPARE(Q(check.boxText), expectedBoxText);
    QCOMPARE(check.message.has_value(), !expectedMessage.isEmpty());
    if (check.message) {
        // Unlike ReadAmountBox's messages, a refused first payment carries an Error message.
        QCOMPARE(check.message->kind, MessageKind::Error);
        QCOMPARE(Q(check.message->text), expectedMessage);
    }
}

// QTEST_GUILESS_MAIN creates a QCoreApplication without a GUI before it runs the slots.
QTEST_GUILESS_MAIN(TestCalculatorInput)
#include "tst_calculatorinput.moc"
