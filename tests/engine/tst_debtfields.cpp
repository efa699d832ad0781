// A whole debt against the rules every debt keeps, wherever it comes from (a file, a cell, the
// form, the Details window, the plans file): the field each broken rule names and its exact
// words, the rules between a promotion's fields and a minimum rule's, the monthly payment against
// the first month's minimum, a name another debt has, the free name a joining debt is given and
// the cutting of a name by whole characters.
#include "EngineTestSupport.h"
#include "support/PlanDebts.h"

#include "engine/DebtFields.h"

#include <QTest>

#include <optional>
#include <string>
#include <vector>

using namespace quenlow;
using namespace quenlow::test;

// Debt and std::vector<std::string> must be registered meta types before they can be QTest
// columns.
Q_DECLARE_METATYPE(quenlow::Debt)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// The base debt for most rows. It keeps every rule (row 322) and has a $53.00 monthly payment, as
// the message at row 344 shows.
const Debt Card = D("Card", 1790, 210000, 5300);

// Takes the debt by value, so the original stays untouched and the altered copy is returned.
// Captureless lambdas convert to this function pointer, which is why no row lambda captures
// anything.
Debt with(Debt debt, void (*change)(Debt&))
{
    change(debt);
    return debt;
}

// Builds debts that differ only in name, for the checks that compare names.
std::vector<Debt> named(const std::vector<std::string>& names)
{
    std::vector<Debt> debts;
    for (const std::string& name : names)
        debts.push_back(D(name, 1790, 210000, 5300));
    return debts;
}

// $1,000.00 at 12%: $10.00 of interest in a month, $1,010.00 owed after it.
Debt percentCard(MinimumRule rule, std::int32_t percent, std::int64_t floor, std::int64_t monthly)
{
    // The minimum payment is cleared because a percent rule refuses one (row 373).
    Debt debt = D("Card", 1200, 100000, monthly);
    debt.MinimumPaymentCents = 0;
    debt.Minimum = rule;
    debt.MinimumPercentHundredths = percent;
    debt.MinimumFloorCents = floor;
    return debt;
}

// Sets both promotion fields together, because one without the other is a fault (rows 360, 459,
// 460).
Debt promoted(Debt debt, std::int32_t promoApr, YearMonth until)
{
    debt.PromoAprHundredths = promoApr;
    debt.PromoUntil = until;
    return debt;
}

// Turns a fault into one "Field title: message" string, or an empty string when there is none, so
// each row compares a single text.
QString describe(const std::optional<DebtFault>& fault)
{
    return fault ? QStringLiteral("%1: %2").arg(Q(std::string(DebtFieldTitle(fault->Field))), Q(fault->Message)) : QString();
}

}  // namespace

class TestDebtFields : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wholeDebt_data();
    void wholeDebt();
    void paymentAgainstTheFirstMonthsMinimum_data();
    void paymentAgainstTheFirstMonthsMinimum();
    void fieldsTogether_data();
    void fieldsTogether();
    void readsTheNewFields_data();
    void readsTheNewFields();
    void nameTakenByAnother();
    void freeNames_data();
    void freeNames();
    void joiningDebtIsTrimmedAndNumbered();
    void firstCharacters_data();
    void firstCharacters();
};

void TestDebtFields::wholeDebt_data()
{
    QTest::addColumn<Debt>("debt");
    QTest::addColumn<QString>("fault");  // "Field: message", empty when none

    // Sixty-one characters is one over the 60-character limit.
    const std::string sixtyOne(61, 'x');
    QTest::newRow("keeps every rule") << Card << "";
    QTest::newRow("no name") << with(Card, [](Debt& d) { d.Name.clear(); }) << "Name: Name is empty";
    // A name made only of blanks and tabs counts as empty.
    QTest::newRow("a name of blanks") << with(Card, [](Debt& d) { d.Name = " \t "; }) << "Name: Name is empty";
    // A long value is quoted by its first 40 bytes.
    QTest::newRow("61 characters") << D(sixtyOne, 1790, 210000, 5300)
                                   << "Name: Name \"" + QString(40, 'x') + "...\" is longer than 60 characters";
    QTest::newRow("not UTF-8") << D("Caf\xE9", 1790, 210000, 5300) << "Name: Name is not valid UTF-8 text";
    // APR is held in hundredths, so -1 is quoted as "-0.01" and 100000 as "1000". Percentages are
    // quoted without trailing zeros, while balances keep two decimals.
    QTest::newRow("APR below 0") << with(Card, [](Debt& d) { d.AprHundredths = -1; })
                                 << "APR: APR \"-0.01\" is out of range: 0% to 999.99%";
    QTest::newRow("APR above 999.99%") << with(Card, [](Debt& d) { d.AprHundredths = 100000; })
                                    << "APR: APR \"1000\" is out of range: 0% to 999.99%";
    QTest::newRow("nothing owed") << with(Card, [](Debt& d) { d.BalanceCents = 0; })
                                  << "Balance: Balance \"0.00\" is out of range: more than $0.00, at most $10,000,000.00";
    // 1'000'000'001 cents is $10,000,000.01, one cent above the largest balance.
    QTest::newRow("a cent above the largest balance")
        << with(Card, [](Debt& d) { d.BalanceCents = 1'000'000'001; })
        << "Balance: Balance \"10000000.01\" is out of range: more than $0.00, at most $10,000,000.00";
    // The minimum is zeroed as well, so the reported fault is the monthly payment's range. Only
    // the first fault in field order is returned (see row 349).
    QTest::newRow("nothing paid") << with(Card, [](Debt& d) { d.MonthlyPaymentCents = d.MinimumPaymentCents = 0; })
                                  << "Monthly payment: Monthly payment \"0.00\" is out of range: more than $0.00, at most "
                                     "$10,000,000.00";
    QTest::newRow("a negative minimum") << with(Card, [](Debt& d) { d.MinimumPaymentCents = -5; })
                                        << "Minimum payment: Minimum payment \"-0.05\" is out of range: more than $0.00, at "
                                           "most $10,000,000.00";
    // Comparing the minimum with the monthly payment quotes both with dollar signs, unlike the
    // range faults.
    QTest::newRow("minimum above the monthly payment")
        << with(Card, [](Debt& d) { d.MinimumPaymentCents = 6000; })
        << "Minimum payment: Minimum payment \"$60.00\" is more than the monthly payment \"$53.00\"";
    QTest::newRow("a note that is not UTF-8") << with(Card, [](Debt& d) { d.Note = "\xC3"; })
                                              << "Note: Note is not valid UTF-8 text";
    // Name, balance and monthly payment are all out of their ranges here, but only the fault on
    // Name, the first field, is reported.
    QTest::newRow("the first in column order") << D("", 1790, 0, 0) << "Name: Name is empty";
    // 999.99%, stored as 99999, is the inclusive top of the APR range.
    QTest::newRow("a payday loan's 999.99%") << with(Card, [](Debt& d) { d.AprHundredths = 99999; }) << "";

    // A promotion: its APR from 0% to 100%, and only with the last month it applies in.
    const Debt promo = promoted(Card, 0, {2027, 6});
    QTest::newRow("a 0% promotion until a month") << promo << "";
    // 100% is the inclusive top of a promotion's range, and one hundredth more is refused.
    QTest::newRow("a promotion at 100%") << promoted(Card, 10000, {2027, 6}) << "";
    QTest::newRow("a promotion above 100%") << promoted(Card, 10001, {2027, 6})
                                            << "Promo APR: Promo APR \"100.01\" is out of range: 0% to 100%";
    QTest::newRow("a promotion below 0%") << promoted(Card, -1, {2027, 6})
                                          << "Promo APR: Promo APR \"-0.01\" is out of range: 0% to 100%";
    // A promotional APR without a month is reported on the Promo until field, not on Promo APR.
    QTest::newRow("a promotional APR without its month")
        << with(Card, [](Debt& d) { d.PromoAprHundredths = 399; })
        << "Promo until: Promo until is empty: a promotion needs its APR and the last month it applies in";

    // The fixed rule has a minimum payment and neither percent nor floor; a percent rule the
    // other way round.
    QTest::newRow("fixed rule with a minimum percent") << with(Card, [](Debt& d) { d.MinimumPercentHundredths = 200; })
                                                       << "Minimum percent: Minimum percent \"2\" goes with a percent minimum "
                                                          "rule: leave it empty under a fixed rule";
    // Card has the fixed rule, so a floor on it is refused just like a percent.
    QTest::newRow("fixed rule with a floor") << with(Card, [](Debt& d) { d.MinimumFloorCents = 2500; })
                                             << "Minimum floor: Minimum floor \"25.00\" goes with a percent minimum rule: "
                                                "leave it empty under a fixed rule";
    // A 2% rule with a $25.00 floor and a $53.00 payment passes: the first month's minimum is
    // $25.00, under the payment.
    QTest::newRow("percent rule keeping every rule") << percentCard(MinimumRule::Percent, 200, 2500, 5300) << "";
    QTest::newRow("percent rule with a minimum payment")
        << with(percentCard(MinimumRule::Percent, 200, 2500, 5300), [](Debt& d) { d.MinimumPaymentCents = 5300; })
        << "Minimum payment: Minimum payment \"53.00\" goes with a fixed minimum rule: leave it empty under a percent rule";
    // A minimum percent must be above 0%, while a floor of 0 is allowed (row 381) and only a
    // negative floor is refused.
    QTest::newRow("percent rule at 0%") << percentCard(MinimumRule::Percent, 0, 2500, 5300)
                                        << "Minimum percent: Minimum percent \"0\" is out of range: more than 0%, at most 100%";
    QTest::newRow("percent rule above 100%") << percentCard(MinimumRule::PercentPlusInterest, 10001, 0, 5300)
                                             << "Minimum percent: Minimum percent \"100.01\" is out of range: more than 0%, at "
                                                "most 100%";
    QTest::newRow("percent rule with no floor") << percentCard(MinimumRule::Percent, 200, 0, 5300) << "";
    QTest::newRow("a negative floor") << percentCard(MinimumRule::Percent, 200, -1, 5300)
                                      << "Minimum floor: Minimum floor \"-0.01\" is out of range: $0.00 to $10,000,000.00";
    QTest::newRow("a floor above the largest payment") << percentCard(MinimumRule::Percent, 200, 1'000'000'001, 5300)
                                                       << "Minimum floor: Minimum floor \"10000000.01\" is out of range: $0.00 "
                                                          "to $10,000,000.00";
    // 7 is outside the three named rules, so it tests the reading of an enum value the program
    // does not know.
    QTest::newRow("a rule the program does not know") << with(Card, [](Debt& d) { d.Minimum = static_cast<MinimumRule>(7); })
                                                      << "Minimum rule: Minimum rule is not fixed, percent or percent+interest";
    // Setting FixedPayment adds no fault of its own.
    QTest::newRow("a fixed payment") << with(Card, [](Debt& d) { d.FixedPayment = true; }) << "";
}

void TestDebtFields::wholeDebt()
{
    QFETCH(Debt, debt);
    QFETCH(QString, fault);
    // Reports the first fault only, as a std::optional.
    const std::optional<DebtFault> found = CheckDebt(debt);
    QCOMPARE(describe(found), fault);
    // Among other debts with other names the rules are the same.
    QCOMPARE(describe(CheckDebtAmong(named({"Visa", "Sears"}), -1, debt)), fault);
}

void TestDebtFields::paymentAgainstTheFirstMonthsMinimum_data()
{
    QTest::addColumn<Debt>("debt");
    QTest::addColumn<QString>("fault");

    // $1,000.00 at 12% owes $1,010.00 after its first month's $10.00 of interest: 2% of it is
    // $20.20, 1% of it plus the interest $10.10 + $10.00 = $20.10.
    QTest::newRow("2%: a cent below $20.20") << percentCard(MinimumRule::Percent, 200, 1500, 2019)
                                             << "Monthly payment: Monthly payment \"$20.19\" is less than the first month's "
                                                "minimum of $20.20";
    // A payment exactly equal to the first month's minimum passes.
    QTest::newRow("2%: $20.20 is enough") << percentCard(MinimumRule::Percent, 200, 1500, 2020) << "";
    QTest::newRow("1% and interest: below $20.10") << percentCard(MinimumRule::PercentPlusInterest, 100, 0, 2009)
                                                   << "Monthly payment: Monthly payment \"$20.09\" is less than the first "
                                                      "month's minimum of $20.10";
    QTest::newRow("1% and interest: $20.10 is enough") << percentCard(MinimumRule::PercentPlusInterest, 100, 0, 2010) << "";
    // The floor is the minimum when the percent comes to less.
    QTest::newRow("a $25 floor over 2%") << percentCard(MinimumRule::Percent, 200, 2500, 2499)
                                         << "Monthly payment: Monthly payment \"$24.99\" is less than the first month's "
                                            "minimum of $25.00";
    // Never more than what is owed: $10.00 at 0% under a $25 floor asks $10.00.
    Debt small = percentCard(MinimumRule::Percent, 200, 2500, 1000);
    // At 0% $10.00 stays $10.00 owed, less than the floor, so the minimum is capped at $10.00 and
    // a $10.00 payment passes.
    small.AprHundredths = 0;
    small.BalanceCents = 1000;
    QTest::newRow("the floor above what is owed") << small << "";
    small.MonthlyPaymentCents = 999;
    QTest::newRow("a cent below what is owed") << small
                                               << "Monthly payment: Monthly payment \"$9.99\" is less than the first month's "
                                                  "minimum of $10.00";
    // A plan is made while the promotion runs: at 0% instead of 24%, 3% of $1,000.00 plus no
    // interest is $30.00 (at 24% it would be 3% of $1,020.00 plus $20.00, $50.60).
    Debt promo = promoted(percentCard(MinimumRule::PercentPlusInterest, 300, 0, 3000), 0, {2027, 6});
    // The standing APR is 24% while the promotion runs at 0% until 2027-06. The expected $30.00
    // shows the first month is judged at the promotional rate.
    promo.AprHundredths = 2400;
    QTest::newRow("at the promotional rate: $30.00 is enough") << promo << "";
    promo.MonthlyPaymentCents = 2999;
    QTest::newRow("at the promotional rate: below $30.00")
        << promo << "Monthly payment: Monthly payment \"$29.99\" is less than the first month's minimum of $30.00";
    // The fixed rule keeps its own words.
    QTest::newRow("fixed rule: the minimum above the payment") << D("Card", 1200, 100000, 2000, 2001)
                                                               << "Minimum payment: Minimum payment \"$20.01\" is more than the "
                                                                  "monthly payment \"$20.00\"";
}

void TestDebtFields::paymentAgainstTheFirstMonthsMinimum()
{
    QFETCH(Debt, debt);
    QFETCH(QString, fault);
    QCOMPARE(describe(CheckDebt(debt)), fault);
}

void TestDebtFields::fieldsTogether_data()
{
    // Any field not named in cells is left as an empty text.
    QTest::addColumn<QStringList>("cells");  // "Field title=text" for each cell given
    QTest::addColumn<QStringList>("faults");

    // The shared tail of the fault for a promotion given only half.
    const QString pair = QStringLiteral(" is empty: a promotion needs its APR and the last month it applies in");
    // A minimum payment alone under a blank rule, which reads as fixed, raises nothing.
    QTest::newRow("nothing new") << QStringList{"Minimum payment=25"} << QStringList{};
    QTest::newRow("a promotion whole") << QStringList{"Promo APR=0", "Promo until=2027-06"} << QStringList{};
    QTest::newRow("a Promo APR alone") << QStringList{"Promo APR=3.99%"} << QStringList{"Promo until: Promo until" + pair};
    QTest::newRow("a Promo until alone") << QStringList{"Promo until=2027-06"} << QStringList{"Promo APR: Promo APR" + pair};
    // "Percent" written with a capital is accepted as a rule here, with a 0 floor meaning no
    // floor.
    QTest::newRow("a percent rule whole") << QStringList{"Minimum rule=Percent", "Minimum percent=2", "Minimum floor=0"}
                                          << QStringList{};
    // One row can return several faults, listed in field order. The floor's wording adds "(0 for
    // none)" because a blank floor must be written as 0.
    QTest::newRow("a percent rule with nothing else")
        << QStringList{"Minimum rule=percent+interest", "Minimum payment=25"}
        << QStringList{"Minimum payment: Minimum payment \"25\" goes with a fixed minimum rule: leave it empty under a percent rule",
                       "Minimum percent: Minimum percent is empty: a percent minimum rule needs it",
                       "Minimum floor: Minimum floor is empty: a percent minimum rule needs it (0 for none)"};
    // A blank rule counts as fixed, and each quoted value appears as typed, such as "$25" rather
    // than "25.00".
    QTest::newRow("a blank rule is fixed") << QStringList{"Minimum percent=2", "Minimum floor=$25"}
                                           << QStringList{"Minimum percent: Minimum percent \"2\" goes with a percent minimum "
                                                          "rule: leave it empty under a fixed rule",
                                                          "Minimum floor: Minimum floor \"$25\" goes with a percent minimum "
                                                          "rule: leave it empty under a fixed rule"};
    // An unknown rule raises no fault in the joint check; its own cell's reader refuses it (row
    // 522).
    QTest::newRow("an unknown rule is left to its cell") << QStringList{"Minimum rule=minimum", "Minimum percent=2"}
                                                         << QStringList{};
}

// Each "title=text" cell is matched to its field by comparing with DebtFieldTitle, and a title
// that matches no field is dropped. view is filled from texts, which lives until the end of the
// function.
void TestDebtFields::fieldsTogether()
{
    QFETCH(QStringList, cells);
    QFETCH(QStringList, faults);
    std::vector<std::string> texts(DebtFieldCount);
    for (const QString& cell : cells) {
        // section('=', 0, 0) takes the text before the first '=', and section('=', 1) takes
        // everything after it, so a value may itself contain '='.
        const QString title = cell.section('=', 0, 0);
        for (std::size_t f = 0; f < DebtFieldCount; ++f)
            if (Q(std::string(DebtFieldTitle(DebtField(f)))) == title)
                texts[f] = cell.section('=', 1).toStdString();
    }
    DebtFieldTexts view;
    for (std::size_t f = 0; f < DebtFieldCount; ++f)
        view[f] = texts[f];
    QStringList found;
    for (const DebtFault& fault : CheckFieldsTogether(view))
        found << describe(fault);
    QCOMPARE(found, faults);
}

void TestDebtFields::readsTheNewFields_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    // The value column holds promo APR and minimum percent in hundredths, the floor in cents, the
    // rule as its enum number, FixedPayment as 0 or 1, and Promo until as YYYY-MM or "none".
    QTest::addColumn<QString>("value");  // the field's value once read

    const auto row = [](const char* name, DebtField field, const char* text, const char* problem, const char* value) {
        QTest::newRow(name) << int(field) << QString::fromUtf8(text) << QString::fromUtf8(problem) << QString::fromUtf8(value);
    };
    row("promo APR 0", DebtField::PromoApr, "0", "", "0");
    // Blanks and a trailing percent sign are dropped: " 3.99% " reads as 399 hundredths.
    row("promo APR with a percent sign", DebtField::PromoApr, " 3.99% ", "", "399");
    row("promo APR blank", DebtField::PromoApr, "", "", "0");
    row("promo APR 120", DebtField::PromoApr, "120", "Promo APR \"120\" is out of range: 0% to 100%", "");
    row("promo APR in words", DebtField::PromoApr, "zero", "Promo APR \"zero\" is not a percentage", "");
    row("promo until", DebtField::PromoUntil, "2027-06", "", "2027-06");
    // A blank month reads as no month, which clears the 2030-01 the test sets beforehand.
    row("promo until blank", DebtField::PromoUntil, " ", "", "none");
    row("promo until as a day", DebtField::PromoUntil, "2027-06-30",
        "Promo until \"2027-06-30\" is not a month written YYYY-MM, such as 2027-01", "");
    row("promo until month 13", DebtField::PromoUntil, "2027-13",
        "Promo until \"2027-13\" is not a month written YYYY-MM, such as 2027-01", "");
    row("rule fixed", DebtField::MinimumRule, "fixed", "", "0");
    row("rule blank", DebtField::MinimumRule, "", "", "0");
    // Rule names are read without regard to case, and blanks around the plus sign are allowed (row
    // 521).
    row("rule in capitals", DebtField::MinimumRule, "PERCENT", "", "1");
    row("rule with blanks round the plus", DebtField::MinimumRule, "Percent + Interest", "", "2");
    row("rule unknown", DebtField::MinimumRule, "minimum", "Minimum rule \"minimum\" is not fixed, percent or percent+interest",
        "");
    row("minimum percent", DebtField::MinimumPercent, "2.5%", "", "250");
    row("minimum percent 0", DebtField::MinimumPercent, "0", "Minimum percent \"0\" is out of range: more than 0%, at most 100%",
        "");
    row("minimum percent 100.01", DebtField::MinimumPercent, "100.01",
        "Minimum percent \"100.01\" is out of range: more than 0%, at most 100%", "");
    row("minimum percent in words", DebtField::MinimumPercent, "two", "Minimum percent \"two\" is not a percentage", "");
    row("floor in dollars", DebtField::MinimumFloor, "$25", "", "2500");
    // A floor of 0 is accepted while a minimum percent of 0 is refused (row 525).
    row("floor 0", DebtField::MinimumFloor, "0", "", "0");
    row("floor negative", DebtField::MinimumFloor, "-1", "Minimum floor \"-1\" is out of range: $0.00 to $10,000,000.00", "");
    row("floor in words", DebtField::MinimumFloor, "none", "Minimum floor \"none\" is not an amount", "");
    row("fixed payment yes", DebtField::FixedPayment, "Yes", "", "1");
    // Several spellings are accepted for yes, including a spreadsheet's TRUE, and a blank reads as
    // no.
    row("fixed payment as a spreadsheet's TRUE", DebtField::FixedPayment, "TRUE", "", "1");
    row("fixed payment no", DebtField::FixedPayment, "no", "", "0");
    row("fixed payment blank", DebtField::FixedPayment, "", "", "0");
    row("fixed payment maybe", DebtField::FixedPayment, "maybe", "Fixed payment \"maybe\" is not yes or no", "");
}

void TestDebtFields::readsTheNewFields()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    QFETCH(QString, value);
    const auto which = static_cast<DebtField>(field);
    Debt debt = Card;
    debt.FixedPayment = true;  // so that a blank is seen to read as no
    debt.PromoUntil = YearMonth{2030, 1};
    // CheckDebtField and ReadDebtField must report the same problem text for the same input.
    QCOMPARE(Q(CheckDebtField(which, text.toStdString())), problem);
    const Debt before = debt;
    QCOMPARE(Q(ReadDebtField(debt, which, text.toStdString())), problem);
    if (!problem.isEmpty()) {
        // A text that is refused must leave every field of the debt as it was.
        QVERIFY(debt == before);
        return;
    }
    QString read;
    switch (which) {
    case DebtField::PromoApr:
        read = QString::number(debt.PromoAprHundredths);
        break;
    case DebtField::PromoUntil:
        // The month is padded to two digits, so a read month prints in the same form as the input
        // column.
        read = debt.PromoUntil ? QStringLiteral("%1-%2").arg(debt.PromoUntil->Year).arg(debt.PromoUntil->Month, 2, 10, QChar('0'))
                               : QStringLiteral("none");
        break;
    case DebtField::MinimumRule:
        read = QString::number(int(debt.Minimum));
        break;
    case DebtField::MinimumPercent:
        read = QString::number(debt.MinimumPercentHundredths);
        break;
    case DebtField::MinimumFloor:
        read = QString::number(debt.MinimumFloorCents);
        break;
    // FixedPayment is the only field left among the rows, so the default branch reads it.
    default:
        read = QString::number(int(debt.FixedPayment));
        break;
    }
    QCOMPARE(read, value);
}

void TestDebtFields::nameTakenByAnother()
{
    const std::vector<Debt> debts = named({"Card", "Visa"});
    // The index gives the checked debt's own place in the list. At -1 it is a new debt, and at 1
    // it takes Visa's place, yet it still clashes with the Card at 0.
    QCOMPARE(describe(CheckDebtAmong(debts, -1, Card)), "Name: Name \"Card\" is already used by another debt");
    QCOMPARE(describe(CheckDebtAmong(debts, 1, Card)), "Name: Name \"Card\" is already used by another debt");
    // A debt is not refused its own name, and names that differ by case are two names.
    QCOMPARE(describe(CheckDebtAmong(debts, 0, Card)), QString());
    // Names are compared case by case, so "card" does not block "Card".
    QCOMPARE(describe(CheckDebtAmong(named({"card"}), -1, Card)), QString());
    // Its own rules come first.
    QCOMPARE(describe(CheckDebtAmong(debts, -1, with(Card, [](Debt& d) { d.BalanceCents = 0; }))),
             "Balance: Balance \"0.00\" is out of range: more than $0.00, at most $10,000,000.00");
}

void TestDebtFields::freeNames_data()
{
    QTest::addColumn<std::vector<std::string>>("taken");
    QTest::addColumn<std::string>("name");
    QTest::addColumn<std::string>("expected");

    // Sixty is the longest name allowed. With " (2)" taking four characters, the name is cut to 56
    // so the numbered name is exactly 60.
    const std::string sixty(60, 'x');
    std::string sixtyAccents, fiftySixAccents;
    for (int i = 0; i < 60; ++i)
        sixtyAccents += "\xC3\xA9";  // é, two bytes, one character
    for (int i = 0; i < 56; ++i)
        fiftySixAccents += "\xC3\xA9";

    QTest::newRow("free name kept") << std::vector<std::string>{"Visa"} << std::string("Card") << std::string("Card");
    QTest::newRow("blanks at the ends dropped") << std::vector<std::string>{} << std::string(" \tCard ") << std::string("Card");
    QTest::newRow("taken name numbered from 2") << std::vector<std::string>{"Card"} << std::string("Card") << std::string("Card (2)");
    QTest::newRow("taken once its blanks are dropped")
        << std::vector<std::string>{"Card"} << std::string(" Card ") << std::string("Card (2)");
    // Numbering starts at 2 and takes the lowest free number, so 3 is chosen even though 4 is
    // taken.
    QTest::newRow("next free number") << std::vector<std::string>{"Card", "Card (2)", "Card (4)"} << std::string("Card")
                                      << std::string("Card (3)");
    QTest::newRow("names differ by case") << std::vector<std::string>{"card"} << std::string("Card") << std::string("Card");
    QTest::newRow("longest name cut to fit the number") << std::vector<std::string>{sixty} << sixty
                                                        << std::string(56, 'x') + " (2)";
    // Each é is one character, so sixty of them are cut to 56 characters (112 bytes) before the
    // number; a byte-based cut would be wrong.
    QTest::newRow("cut by characters, not bytes") << std::vector<std::string>{sixtyAccents} << sixtyAccents
                                                  << fiftySixAccents + " (2)";
}

void TestDebtFields::freeNames()
{
    QFETCH(std::vector<std::string>, taken);
    QFETCH(std::string, name);
    QFETCH(std::string, expected);
    const std::string free = FreeDebtName(named(taken), name);
    QCOMPARE(free, expected);
    // The chosen free name must also pass the clash check among the same taken names.
    QVERIFY(!CheckDebtAmong(named(taken), -1, D(free, 1790, 210000, 5300)));
}

void TestDebtFields::joiningDebtIsTrimmedAndNumbered()
{
    Debt sears = D("  Sears\t", 1790, 210000, 5300, 0, " store card ");
    // PrepareToJoin changes the debt it is given: it trims the name and the note, and numbers the
    // name when it is taken.
    QCOMPARE(describe(PrepareToJoin(named({"Sears"}), sears)), QString());
    QCOMPARE(sears.Name, std::string("Sears (2)"));
    QCOMPARE(sears.Note, std::string("store card"));

    // Refused on its figures, whatever the names around it.
    Debt bad = D(" Sears ", 1790, 210000, 5300, 6000);
    // A fault in the figures is reported even though the trimmed name would need numbering.
    QCOMPARE(describe(PrepareToJoin(named({"Sears"}), bad)),
             "Minimum payment: Minimum payment \"$60.00\" is more than the monthly payment \"$53.00\"");
    Debt blank = D("   ", 1790, 210000, 5300);
    // A name of blanks is empty once trimmed, even with no other debts.
    QCOMPARE(describe(PrepareToJoin({}, blank)), "Name: Name is empty");
}

void TestDebtFields::firstCharacters_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<std::string>("first");
    // count is in characters, so a text shorter than count comes back whole and a count of 0 gives
    // an empty text.
    QTest::newRow("shorter than asked") << std::string("ab") << 5 << std::string("ab");
    QTest::newRow("cut") << std::string("abcdef") << 3 << std::string("abc");
    QTest::newRow("none") << std::string("abc") << 0 << std::string();
    QTest::newRow("two-byte characters") << std::string("\xC3\xA9\xC3\xA9\xC3\xA9") << 2 << std::string("\xC3\xA9\xC3\xA9");
    // The four-byte character counts as one, so asking for 2 keeps it whole after "a".
    QTest::newRow("a four-byte character kept whole")
        << std::string("a\xF0\x9F\x92\xB3" "b") << 2 << std::string("a\xF0\x9F\x92\xB3");
}

void TestDebtFields::firstCharacters()
{
    QFETCH(std::string, text);
    QFETCH(int, count);
    QFETCH(std::string, first);
    QCOMPARE(std::string(FirstCharacters(text, std::size_t(count))), first);
}

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TestDebtFields)
#include "tst_debtfields.moc"
