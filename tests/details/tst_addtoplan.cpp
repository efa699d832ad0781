// "Add to my plan" in the Details window of both calculators: the card as calculated goes to the
// planner in whole cents and hundredths of a percent, and the window says what came of it.

#include "details/CalculatorDebt.h"
#include "details/DetailsWindow.h"
#include "lessons/Chapt02.h"
#include "lessons/Chapt07.h"
#include "support/CalculatorFixture.h"
#include "support/FakePlanner.h"
#include "support/FakePlatform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace quenlow;

namespace {

// One card as the user would type it into a calculator; the strings are not normalised here, so
// commas, spaces and blank names reach the code under test unchanged.
struct Card {
    QString name, apr, balance, payment;  // as typed into the calculator's boxes
};

// Types the card into chapter `chapter`'s calculator, calculates and opens Details.
template<typename Window>
DetailsWindow* detailsFor(test::CalculatorFixture<Window>& page, const Card& card)
{
    page.template get<QLineEdit>("EditName")->setText(card.name);
    page.enter(card.apr, card.balance, card.payment);
    page.calculate();
    auto* details = page.template get<QPushButton>("BtnDetails");
    // A hidden Details button means the calculation gave nothing to show; returning null lets the
    // caller's QVERIFY fail instead of clicking a hidden button.
    if (!details->isVisible())
        return nullptr;
    QTest::mouseClick(details, Qt::LeftButton);
    // The Details window is looked up among the calculator window's children, so it lives only as
    // long as the fixture that owns that window.
    return page.window.template findChild<DetailsWindow*>();
}

struct Chapter2 : test::CalculatorFixture<TermsChapter> {
    Chapter2() : CalculatorFixture(8, "BtnGoFigure") { }
};
struct Chapter7 : test::CalculatorFixture<ExtraPaymentChapter> {
    Chapter7() : CalculatorFixture(5, "BtnCalculate") { }
};

// Any chapter other than 2 opens Chapter 7. The fixture is handed back through `two` or `seven` so
// it outlives this call; otherwise the returned DetailsWindow would be destroyed with its parent
// window.
DetailsWindow* openDetails(int chapter, const Card& card, std::unique_ptr<Chapter2>& two, std::unique_ptr<Chapter7>& seven)
{
    if (chapter == 2) {
        two = std::make_unique<Chapter2>();
        return detailsFor(*two, card);
    }
    seven = std::make_unique<Chapter7>();
    return detailsFor(*seven, card);
}

} // namespace

// QTest::addColumn and QFETCH need Card and Debt registered as metatypes.
Q_DECLARE_METATYPE(Card)
Q_DECLARE_METATYPE(quenlow::Debt)

class AddToPlanTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addsTheCardAsCalculated_data();
    void addsTheCardAsCalculated();
    void refusalIsSaid();
    void noPlannerNoButton();
    void longNameCut();
};

void AddToPlanTest::addsTheCardAsCalculated_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<Card>("card");
    QTest::addColumn<Debt>("expected");

    // 17.9 x 100 is 1789.9999999999998 as a double: whole cents round, they never truncate.
    QTest::newRow("Chapter 2, the lesson card")
        << 2 << Card { "Sears", "17.9", "2,100", "53" } << Debt { "Sears", 1790, 210000, 5300, 5300, {} };
    // Typed without a thousands comma, "2100" must give the same 210000 cents as "2,100" above,
    // and 8.7 and 64.35 must round up to 870 and 6435.
    QTest::newRow("Chapter 2, figures a double holds a hair short")
        << 2 << Card { "Gas card", "8.7", "2100", "64.35" } << Debt { "Gas card", 870, 210000, 6435, 6435, {} };
    // A name of only spaces is replaced by "My card" rather than sent blank.
    QTest::newRow("Chapter 2, no name")
        << 2 << Card { "  ", "21", "765.72", "19" } << Debt { "My card", 2100, 76572, 1900, 1900, {} };
    // A 0% APR reaches the planner as 0, not refused.
    QTest::newRow("Chapter 2, 0% APR")
        << 2 << Card { "Store card", "0", "600", "25" } << Debt { "Store card", 0, 60000, 2500, 2500, {} };
    // The extra is Chapter 7's what-if, not what the user pays now.
    QTest::newRow("Chapter 7, Card 1 without its extra")
        << 7 << Card { "Card 1", "19.8", "1,543.68", "32" } << Debt { "Card 1", 1980, 154368, 3200, 3200, {} };
    // Spaces around the name are dropped, so " Card 3 " arrives as "Card 3".
    QTest::newRow("Chapter 7, name trimmed")
        << 7 << Card { " Card 3 ", "12.9", "1784.32", "37" } << Debt { "Card 3", 1290, 178432, 3700, 3700, {} };
}

void AddToPlanTest::addsTheCardAsCalculated()
{
    QFETCH(int, chapter);
    QFETCH(Card, card);
    QFETCH(Debt, expected);
    FakePlatformGuard guard;
    test::FakePlanner planner;
    // The planner's words are built from the expected name, so a wrong name shows up in the label
    // check as well.
    planner.answer = { true, QStringLiteral("Added %1 to the plan \"My plan\".").arg(QString::fromStdString(expected.Name)) };
    std::unique_ptr<Chapter2> two;
    std::unique_ptr<Chapter7> seven;
    DetailsWindow* details = openDetails(chapter, card, two, seven);
    QVERIFY(details);

    auto* add = test::namedChild<QPushButton>(*details, QStringLiteral("BtnAddToPlan"));
    auto* answer = test::namedChild<QLabel>(*details, QStringLiteral("PlanAnswer"));
    // Before the click the button shows and the answer label is hidden; the label appears only
    // once the planner has answered.
    QVERIFY(add->isVisible());
    QVERIFY(!answer->isVisible());
    QTest::mouseClick(add, Qt::LeftButton);

    // One click hands over exactly one debt.
    QCOMPARE(planner.debts.size(), std::size_t(1));
    QCOMPARE(planner.debts.front(), expected);
    QVERIFY(answer->isVisible());
    QCOMPARE(answer->text(), planner.answer.words);
    // The answer is also the label's accessible name, so a screen reader says the same words.
    QCOMPARE(answer->accessibleName(), planner.answer.words);
}

void AddToPlanTest::refusalIsSaid()
{
    FakePlatformGuard guard;
    test::FakePlanner planner;
    // A refusal still has its words shown; only the planner's flag differs.
    planner.answer = { false, QStringLiteral("Sears was not added to your plan: the plan \"Full\" already holds 100 debts, "
                                             "the most a plan can hold.") };
    std::unique_ptr<Chapter2> two;
    std::unique_ptr<Chapter7> seven;
    DetailsWindow* details = openDetails(2, { "Sears", "17.9", "2100", "53" }, two, seven);
    QVERIFY(details);
    QTest::mouseClick(test::namedChild<QPushButton>(*details, QStringLiteral("BtnAddToPlan")), Qt::LeftButton);
    auto* answer = test::namedChild<QLabel>(*details, QStringLiteral("PlanAnswer"));
    QVERIFY(answer->isVisible());
    QCOMPARE(answer->text(), planner.answer.words);
}

void AddToPlanTest::noPlannerNoButton()
{
    FakePlatformGuard guard;
    std::unique_ptr<Chapter2> two;
    std::unique_ptr<Chapter7> seven;
    DetailsWindow* details = openDetails(7, { "Card 1", "19.8", "1543.68", "32" }, two, seven);
    QVERIFY(details);
    // No FakePlanner is created in this test, and the button must be absent from the window, not
    // merely hidden.
    QCOMPARE(details->findChild<QPushButton*>(QStringLiteral("BtnAddToPlan")), nullptr);
}

void AddToPlanTest::longNameCut()
{
    // A debt's name holds at most 60 characters; what the box held beyond them is left off.
    DetailsRequest request { QString(70, u'\u00e9'), { 17.9, 2100.0, 53.0, PaymentMode::Declining, 0 }, std::nullopt };
    const Debt debt = DebtFromCalculator(request);
    // The cut counts characters, not bytes: each é is two bytes in UTF-8, so 60 of them is 120
    // bytes in Name, and fromStdString must give back exactly 60 characters.
    QCOMPARE(QString::fromStdString(debt.Name), QString(60, u'\u00e9'));
    // The balance of 2100.0 becomes 210000 cents.
    QCOMPARE(debt.BalanceCents, 210000);
}

QTEST_MAIN(AddToPlanTest)
#include "tst_addtoplan.moc"
