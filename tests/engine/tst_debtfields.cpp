// A whole debt against the rules every debt keeps, wherever it comes from (a file, a cell, the
// form, the Details window, the plans file): the field each broken rule names and its exact
// words, a name another debt has, the free name a joining debt is given and the cutting of a
// name by whole characters.
#include "EngineTestSupport.h"
#include "support/PlanDebts.h"

#include "engine/DebtFields.h"

#include <QTest>

#include <optional>
#include <string>
#include <vector>

using namespace quenlow;
using namespace quenlow::test;

Q_DECLARE_METATYPE(quenlow::Debt)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

const Debt Card = D("Card", 1790, 210000, 5300);

Debt with(Debt debt, void (*change)(Debt&))
{
    change(debt);
    return debt;
}

std::vector<Debt> named(const std::vector<std::string>& names)
{
    std::vector<Debt> debts;
    for (const std::string& name : names)
        debts.push_back(D(name, 1790, 210000, 5300));
    return debts;
}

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

    const std::string sixtyOne(61, 'x');
    QTest::newRow("keeps every rule") << Card << "";
    QTest::newRow("no name") << with(Card, [](Debt& d) { d.Name.clear(); }) << "Name: Name is empty";
    QTest::newRow("a name of blanks") << with(Card, [](Debt& d) { d.Name = " \t "; }) << "Name: Name is empty";
    // A long value is quoted by its first 40 bytes.
    QTest::newRow("61 characters") << D(sixtyOne, 1790, 210000, 5300)
                                   << "Name: Name \"" + QString(40, 'x') + "...\" is longer than 60 characters";
    QTest::newRow("not UTF-8") << D("Caf\xE9", 1790, 210000, 5300) << "Name: Name is not valid UTF-8 text";
    QTest::newRow("APR below 0") << with(Card, [](Debt& d) { d.AprHundredths = -1; })
                                 << "APR: APR \"-0.01\" is out of range: 0% to 999.99%";
    QTest::newRow("APR above 999.99%") << with(Card, [](Debt& d) { d.AprHundredths = 100000; })
                                    << "APR: APR \"1000\" is out of range: 0% to 999.99%";
    QTest::newRow("nothing owed") << with(Card, [](Debt& d) { d.BalanceCents = 0; })
                                  << "Balance: Balance \"0.00\" is out of range: more than $0.00, at most $10,000,000.00";
    QTest::newRow("a cent above the largest balance")
        << with(Card, [](Debt& d) { d.BalanceCents = 1'000'000'001; })
        << "Balance: Balance \"10000000.01\" is out of range: more than $0.00, at most $10,000,000.00";
    QTest::newRow("nothing paid") << with(Card, [](Debt& d) { d.MonthlyPaymentCents = d.MinimumPaymentCents = 0; })
                                  << "Monthly payment: Monthly payment \"0.00\" is out of range: more than $0.00, at most "
                                     "$10,000,000.00";
    QTest::newRow("a negative minimum") << with(Card, [](Debt& d) { d.MinimumPaymentCents = -5; })
                                        << "Minimum payment: Minimum payment \"-0.05\" is out of range: more than $0.00, at "
                                           "most $10,000,000.00";
    QTest::newRow("minimum above the monthly payment")
        << with(Card, [](Debt& d) { d.MinimumPaymentCents = 6000; })
        << "Minimum payment: Minimum payment \"$60.00\" is more than the monthly payment \"$53.00\"";
    QTest::newRow("a note that is not UTF-8") << with(Card, [](Debt& d) { d.Note = "\xC3"; })
                                              << "Note: Note is not valid UTF-8 text";
    QTest::newRow("the first in column order") << D("", 1790, 0, 0) << "Name: Name is empty";
}

void TestDebtFields::wholeDebt()
{
    QFETCH(Debt, debt);
    QFETCH(QString, fault);
    const std::optional<DebtFault> found = CheckDebt(debt);
    QCOMPARE(describe(found), fault);
    // Among other debts with other names the rules are the same.
    QCOMPARE(describe(CheckDebtAmong(named({"Visa", "Sears"}), -1, debt)), fault);
}

void TestDebtFields::nameTakenByAnother()
{
    const std::vector<Debt> debts = named({"Card", "Visa"});
    QCOMPARE(describe(CheckDebtAmong(debts, -1, Card)), "Name: Name \"Card\" is already used by another debt");
    QCOMPARE(describe(CheckDebtAmong(debts, 1, Card)), "Name: Name \"Card\" is already used by another debt");
    // A debt is not refused its own name, and names that differ by case are two names.
    QCOMPARE(describe(CheckDebtAmong(debts, 0, Card)), QString());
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
    QTest::newRow("next free number") << std::vector<std::string>{"Card", "Card (2)", "Card (4)"} << std::string("Card")
                                      << std::string("Card (3)");
    QTest::newRow("names differ by case") << std::vector<std::string>{"card"} << std::string("Card") << std::string("Card");
    QTest::newRow("longest name cut to fit the number") << std::vector<std::string>{sixty} << sixty
                                                        << std::string(56, 'x') + " (2)";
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
    QVERIFY(!CheckDebtAmong(named(taken), -1, D(free, 1790, 210000, 5300)));
}

void TestDebtFields::joiningDebtIsTrimmedAndNumbered()
{
    Debt sears = D("  Sears\t", 1790, 210000, 5300, 0, " store card ");
    QCOMPARE(describe(PrepareToJoin(named({"Sears"}), sears)), QString());
    QCOMPARE(sears.Name, std::string("Sears (2)"));
    QCOMPARE(sears.Note, std::string("store card"));

    // Refused on its figures, whatever the names around it.
    Debt bad = D(" Sears ", 1790, 210000, 5300, 6000);
    QCOMPARE(describe(PrepareToJoin(named({"Sears"}), bad)),
             "Minimum payment: Minimum payment \"$60.00\" is more than the monthly payment \"$53.00\"");
    Debt blank = D("   ", 1790, 210000, 5300);
    QCOMPARE(describe(PrepareToJoin({}, blank)), "Name: Name is empty");
}

void TestDebtFields::firstCharacters_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<std::string>("first");
    QTest::newRow("shorter than asked") << std::string("ab") << 5 << std::string("ab");
    QTest::newRow("cut") << std::string("abcdef") << 3 << std::string("abc");
    QTest::newRow("none") << std::string("abc") << 0 << std::string();
    QTest::newRow("two-byte characters") << std::string("\xC3\xA9\xC3\xA9\xC3\xA9") << 2 << std::string("\xC3\xA9\xC3\xA9");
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

QTEST_APPLESS_MAIN(TestDebtFields)
#include "tst_debtfields.moc"
