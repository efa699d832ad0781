// Money text: MoneyToStr, IntToCommaStr and StrToMoney, their round trip, and their
// independence from the process locale.
#include "EngineTestSupport.h"

#include "engine/CalculatorInput.h"
#include "engine/MoneyText.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale>
#include <random>
#include <stdexcept>

using namespace quenlow;
using namespace quenlow::test;

namespace {

// Switches the C locale and the global C++ locale to one whose decimal point is ",", and
// restores both (and LOCPATH) when it goes. Uses an installed locale when there is one;
// otherwise compiles de_DE.UTF-8 into a private folder with localedef, if the machine has
// the locale sources.
class CommaLocaleGuard {
public:
    // The member initializers record the current C locale name, whether LOCPATH was set and its
    // value before the body switches anything. savedGlobal_ is default-constructed, which copies
    // the global C++ locale, and it is declared before any switch happens.
    CommaLocaleGuard()
        : savedCLocale_(std::setlocale(LC_ALL, nullptr))
        , hadLocPath_(qEnvironmentVariableIsSet("LOCPATH"))
        , savedLocPath_(qgetenv("LOCPATH"))
    {
        // Candidates are tried in order and the first whose C locale uses "," as its decimal point
        // wins. A name that is installed but uses "." is reverted and skipped.
        for (const char* candidate : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8",
                                      "fr_FR.utf8", "nl_NL.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8"}) {
            if (TrySwitchTo(candidate))
                return;
        }
        // This fallback runs only when no candidate worked. Once LOCPATH points at the compiled
        // folder, the same de_DE.UTF-8 name is looked up there. If that switch also fails, name_
        // stays empty and active() reports false.
        if (GenerateGermanLocale())
            TrySwitchTo("de_DE.UTF-8");
    }

    // The destructor puts back the saved C locale, the saved global C++ locale and LOCPATH.
    // LOCPATH is unset again if it had not been set before, so later tests see the process as it
    // was.
    ~CommaLocaleGuard()
    {
        std::setlocale(LC_ALL, savedCLocale_.c_str());
        std::locale::global(savedGlobal_);
        if (hadLocPath_)
            qputenv("LOCPATH", savedLocPath_);
        else
            qunsetenv("LOCPATH");
    }

    // Copying is deleted so the saved state is restored exactly once.
    CommaLocaleGuard(const CommaLocaleGuard&) = delete;
    CommaLocaleGuard& operator=(const CommaLocaleGuard&) = delete;

    // The guard is active only after a candidate switched the C locale to a decimal comma.
    bool active() const { return !name_.isEmpty(); }
    QString name() const { return name_; }

private:
    // setlocale returns null for a name that is not installed. A locale that loads but keeps "."
    // as its decimal point is undone at once, so a false result leaves the C locale unchanged.
    bool TrySwitchTo(const char* candidate)
    {
        if (std::setlocale(LC_ALL, candidate) == nullptr)
            return false;
        if (std::localeconv()->decimal_point != std::string(",")) {
            std::setlocale(LC_ALL, savedCLocale_.c_str());
            return false;
        }
        // std::locale throws runtime_error for a name the C++ library cannot build. Only the C
        // locale switch is required for the switch to count.
        try {
            std::locale::global(std::locale(candidate));
        } catch (const std::runtime_error&) {
            // The C locale alone is what printf and strtod would follow; keep going.
        }
        name_ = QString::fromLatin1(candidate);
        return true;
    }

    // Three things are needed here: localedef on PATH, the de_DE source file, and a usable
    // temporary folder. The compile is given at most 60 seconds, and LOCPATH is changed only after
    // it finishes.
    bool GenerateGermanLocale()
    {
        const QString localedef = QStandardPaths::findExecutable("localedef");
        if (localedef.isEmpty() || !QFile::exists("/usr/share/i18n/locales/de_DE") || !generated_.isValid())
            return false;
        QProcess process;
        process.start(localedef, {"-i", "de_DE", "-f", "UTF-8", generated_.filePath("de_DE.UTF-8")});
        if (!process.waitForFinished(60000))
            return false;
        qputenv("LOCPATH", QFile::encodeName(generated_.path()));
        return true;
    }

    std::string savedCLocale_;
    std::locale savedGlobal_;
    bool hadLocPath_ = false;
    QByteArray savedLocPath_;
    // The compiled locale lives in this folder, so it exists only as long as the guard does.
    QTemporaryDir generated_;
    QString name_;
};

// The expected text of a whole number of cents, built with integer arithmetic only.
QString ExpectedMoneyText(qint64 cents)
{
    // Commas are added only for 4 to 13 integer digits, the same range the MoneyToStr rows expect.
    // For example, -123456789 cents gives magnitude 123456789 and whole "1234567".
    const qint64 magnitude = cents < 0 ? -cents : cents;
    QString whole = QString::number(magnitude / 100);
    if (whole.size() >= 4 && whole.size() <= 13) {
        // Commas go in from right to left so each insert does not move the positions still to
        // come. For "1234567", the first insert at 4 gives "1234,567", then the insert at 1 gives
        // "1,234,567".
        for (qsizetype comma = whole.size() - 3; comma > 0; comma -= 3)
            whole.insert(comma, u',');
    }
    // The cents are zero-padded to two digits, so 5 becomes "05". Only a negative count gets a
    // sign, so zero prints as "0.00".
    return (cents < 0 ? QStringLiteral("-") : QString()) + whole + u'.'
        + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Each private slot is one test, and each _data slot supplies the rows for the test of the same
// name without the suffix.
class TestMoneyText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void moneyToStr_data();
    void moneyToStr();
    void intToCommaStr_data();
    void intToCommaStr();
    void strToMoney_data();
    void strToMoney();
    void moneyTextReadsBackToTheSameAmount();
    void resultsIgnoreTheProcessLocale();
};

void TestMoneyText::moneyToStr_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << "0.00";
    QTest::newRow("whole dollars") << 5.0 << "5.00";
    QTest::newRow("three integer digits, no comma") << 999.99 << "999.99";
    QTest::newRow("four integer digits get a comma") << 1000.0 << "1,000.00";
    QTest::newRow("six digits") << 123456.78 << "123,456.78";
    QTest::newRow("seven digits") << 1234567.89 << "1,234,567.89";
    QTest::newRow("rounds to the cent") << 1234567.891 << "1,234,567.89";
    // Rounding happens before grouping. 999.999 becomes 100000 cents, which has four integer
    // digits and so takes a comma.
    QTest::newRow("comma placed after rounding up") << 999.999 << "1,000.00";
    QTest::newRow("largest box amount") << 21474836.47 << "21,474,836.47";
    QTest::newRow("thirteen digits still grouped") << 9999999999999.99 << "9,999,999,999,999.99";
    // At fourteen integer digits and beyond, the digits are written without any grouping.
    QTest::newRow("fourteen digits not grouped") << 10000000000000.0 << "10000000000000.00";
    QTest::newRow("fifteen digits not grouped") << 123456789012345.0 << "123456789012345.00";
    QTest::newRow("huge amount, every digit, no comma") << 1e20 << "100000000000000000000.00";

    QTest::newRow("negative, no comma") << -123.45 << "-123.45";
    QTest::newRow("negative, one comma") << -1234.56 << "-1,234.56";
    QTest::newRow("negative, padded cents") << -1234.5 << "-1,234.50";
    QTest::newRow("negative, six digits") << -123456.78 << "-123,456.78";
    // -0.001 rounds to zero cents, and a zero result carries no minus sign.
    QTest::newRow("negative rounding to zero has no sign") << -0.001 << "0.00";
    QTest::newRow("negative zero has no sign") << -0.0 << "0.00";

    // 0.125, 0.625 and 1234567.125 are exact binary ties: away from zero, unlike printf's
    // ties-to-even (which would give 0.12 and 0.62).
    QTest::newRow("exact tie 0.125 goes up") << 0.125 << "0.13";
    QTest::newRow("exact tie 0.375 goes up") << 0.375 << "0.38";
    QTest::newRow("exact tie 0.625 goes up, not to even") << 0.625 << "0.63";
    QTest::newRow("exact tie -0.625 goes away from zero") << -0.625 << "-0.63";
    QTest::newRow("exact tie in a large amount") << 1234567.125 << "1,234,567.13";
    QTest::newRow("negative rounding carries into the dollars") << -9.999 << "-10.00";
    // The double nearest 1.005 is slightly below it, so it rounds down. The double nearest 0.005
    // is slightly above it, so it rounds up.
    QTest::newRow("1.005 lies below the tie") << 1.005 << "1.00";
    QTest::newRow("0.005 lies above the tie") << 0.005 << "0.01";
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << "0.00";
}

void TestMoneyText::moneyToStr()
{
    QFETCH(double, amount);
    QFETCH(QString, expected);
    QCOMPARE(Q(MoneyToStr(amount)), expected);
}

void TestMoneyText::intToCommaStr_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("payment count") << 183 << "183";
    QTest::newRow("three digits") << 999 << "999";
    QTest::newRow("four digits") << 1000 << "1,000";
    QTest::newRow("five digits") << 12345 << "12,345";
    QTest::newRow("seven digits") << 1000000 << "1,000,000";
    QTest::newRow("largest 32-bit") << 2147483647 << "2,147,483,647";
    QTest::newRow("negative, no comma") << -999 << "-999";
    QTest::newRow("negative, comma after the sign") << -1000 << "-1,000";
    // The magnitude of the smallest int does not fit in an int, yet it must still be grouped
    // correctly.
    QTest::newRow("smallest 32-bit") << std::numeric_limits<int>::min() << "-2,147,483,648";
}

void TestMoneyText::intToCommaStr()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    QCOMPARE(Q(IntToCommaStr(value)), expected);
}

void TestMoneyText::strToMoney_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // Amounts too large for a double are expected to clamp to the largest finite value, keeping
    // their sign, rather than becoming infinity.
    const double largest = std::numeric_limits<double>::max();

    QTest::newRow("thousands comma") << "1,234.56" << 1234.56;
    QTest::newRow("blank between digits") << "1 234" << 1234.0;
    // A comma is dropped wherever it appears, so it never acts as a decimal separator.
    QTest::newRow("comma is never a decimal point") << "12,34" << 1234.0;
    QTest::newRow("negative with comma") << "-1,000" << -1000.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("exponent with sign, capital E") << "1E-2" << 0.01;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << "   " << 0.0;
    // Text that does not start like a number reads as zero.
    QTest::newRow("dollar sign first") << "$12" << 0.0;
    QTest::newRow("letter first") << "abc" << 0.0;
    QTest::newRow("no digit before the point") << ".5" << 0.5;
    QTest::newRow("no digit after the point") << "12." << 12.0;
    QTest::newRow("plus sign") << "+5" << 5.0;
    QTest::newRow("blank after the sign") << "- 5" << -5.0;
    QTest::newRow("money text with trailing blanks") << "3,936.39   " << 3936.39;

    // Beginning like a number and then going wrong: the number read up to the bad character.
    QTest::newRow("digits then a letter") << "12a" << 12.0;
    QTest::newRow("decimal then a letter") << "1.5x" << 1.5;
    QTest::newRow("negative then a letter") << "-7q" << -7.0;
    QTest::newRow("exponent mark without digits") << "1e" << 1.0;
    QTest::newRow("second point") << "1.2.3" << 1.2;

    // None of these may produce anything but an ordinary finite amount.
    QTest::newRow("inf is not a number") << "inf" << 0.0;
    QTest::newRow("nan is not a number") << "nan" << 0.0;
    QTest::newRow("negative infinity") << "-infinity" << 0.0;
    QTest::newRow("hexadecimal stops at x") << "0x10" << 0.0;
    QTest::newRow("overflowing exponent") << "1e400" << largest;
    QTest::newRow("overflowing negative") << "-1e400" << -largest;
    QTest::newRow("underflowing exponent") << "1e-400" << 0.0;
    QTest::newRow("exponent beyond any integer") << "1e99999999999999999999999" << largest;
    // Even an overlong run of digits is read as a number and clamps to the largest finite value.
    QTest::newRow("500 nines") << QString(500, u'9') << largest;
    // An amount smaller than any double underflows to zero.
    QTest::newRow("500 digits after the point") << "0." + QString(499, u'0') + "1" << 0.0;
    QTest::newRow("300 digits, still in range") << "1" + QString(299, u'0') << 1e299;
}

void TestMoneyText::strToMoney()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(Exact(StrToMoney(text.toStdString())), Exact(expected));
}

// Every whole number of cents, written by MoneyToStr and followed by blanks, must read back
// as the very same double. The sample spans one to fifteen digits of cents (amounts up to
// 13 integer digits, where commas still apply), with a fixed seed.
void TestMoneyText::moneyTextReadsBackToTheSameAmount()
{
    // The seed is fixed so that any failing amount reproduces on every run.
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> digitCount(1, 15);
    std::bernoulli_distribution negative(0.25);
    for (int i = 0; i < 20000; ++i) {
        qint64 limit = 1;
        // limit is 10 to the power d, so cents lies in [0, limit - 1]. At d = 15 the largest
        // amount is 9,999,999,999,999.99, which still has thirteen grouped integer digits.
        for (int d = digitCount(random); d > 0; --d)
            limit *= 10;
        qint64 cents = std::uniform_int_distribution<qint64>(0, limit - 1)(random);
        if (negative(random))
            cents = -cents;
        // Dividing exact whole cents by 100 gives the double nearest the amount. StrToMoney must
        // return exactly that double.
        const double amount = static_cast<double>(cents) / 100.0;

        const std::string text = MoneyToStr(amount);
        QCOMPARE(Q(text), ExpectedMoneyText(cents == 0 ? 0 : cents));
        // Blanks after the money text must not change the value read back.
        QCOMPARE(Exact(StrToMoney(text + "   ")), Exact(amount));
    }
}

void TestMoneyText::resultsIgnoreTheProcessLocale()
{
    // This reference text is taken before the guard exists, so it reflects the locale the test
    // process started with.
    const std::string before = MoneyToStr(1234567.125);
    CommaLocaleGuard locale;
    if (!locale.active())
        QSKIP("No locale with a decimal comma is installed and none could be generated "
              "(add de_DE.UTF-8 with the locales package to the set-up)");

    // The switch took effect: code that went through the C locale would now write a comma.
    char printed[16] = {};
    // printf follows the C locale, so "1,50" proves the comma locale is really in effect for the
    // calls that follow.
    std::snprintf(printed, sizeof printed, "%.2f", 1.5);
    QCOMPARE(QString::fromLatin1(printed), QStringLiteral("1,50"));

    // Every result below must match what the default locale gives: "." decimals, "," grouping, and
    // ties away from zero.
    QCOMPARE(Q(MoneyToStr(1234567.125)), Q(before));
    QCOMPARE(Q(MoneyToStr(1234.5)), QStringLiteral("1,234.50"));
    QCOMPARE(Q(MoneyToStr(-0.625)), QStringLiteral("-0.63"));
    QCOMPARE(Q(IntToCommaStr(2147483647)), QStringLiteral("2,147,483,647"));
    QCOMPARE(Exact(StrToMoney("1,234.56")), Exact(1234.56));
    QCOMPARE(Exact(StrToMoney("0.5")), Exact(0.5));
    QCOMPARE(Exact(StrToMoney("1.5e3")), Exact(1500.0));
    QCOMPARE(Exact(StrToMoney("12,34")), Exact(1234.0));

    // ReadAmountBox's rounding must also ignore the locale: 17.899 becomes 17.90, or 1790 cents.
    const AmountBoxReading apr = ReadAmountBox("17.899", true);
    QCOMPARE(Q(apr.boxText), QStringLiteral("17.90"));
    QCOMPARE(Cents(apr.amount), 1790);
    // The warning text must show the amount with a "." decimal point and two places.
    const AmountBoxReading tooHigh = ReadAmountBox("45.5", true);
    QVERIFY(tooHigh.message.has_value());
    QVERIFY2(tooHigh.message->text.find("of 45.50% is too high") != std::string::npos,
             tooHigh.message->text.c_str());
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestMoneyText)
#include "tst_moneytext.moc"
