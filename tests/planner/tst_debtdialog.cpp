// The Add/Edit debt form as a user types into it: the warning of a payment that does not cover
// the debt's first month's interest comes and goes with the figures, and never refuses the debt;
// a broken rule is shown with the keyboard in the box of the field it names. The minimum's rule,
// the promotion and the fixed payment read into the debt, and a debt that has them shows them.

#include "planner/debts/DebtDialog.h"
#include "support/FakePlatform.h"
#include "support/NamedControls.h"
#include "support/PlanDebts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <map>

using namespace quenlow;
using namespace quenlow::test;

namespace {

// $9,996.48 at 12.5%: 9,996.48 x 0.125 / 12 = $104.13 of interest in the first month.
const QString FiftyShort = QStringLiteral("$50.00 a month is less than this debt's first month's interest of $104.13; it "
                                          "will never be paid off on its own");

struct Form {
    // Builds the dialog over a plan of the given debts starting January 2027, with row -1 and an
    // empty start debt by default for the Add form; passing a row and that row's debt opens the
    // Edit form on it. The January 2027 start is what makes a promotion until "2027-01" cover the
    // first month in the minimum test below.
    explicit Form(const std::vector<Debt>& debts = {}, int row = -1, const Debt& start = {})
        : dialog(DebtPlan { .Debts = debts, .Start = { 2027, 1 } }, row, start)
    {
        // Shown at once, because isVisible() is false for any widget whose window has not been
        // shown, and the warning and problem checks depend on it.
        dialog.show();
    }
    // Finds a child by its object name, so every lookup below is tied to the names the dialog
    // gives its boxes.
    QLineEdit* box(const char* name) const { return namedChild<QLineEdit>(dialog, QString::fromLatin1(name)); }
    QComboBox* rule() const { return namedChild<QComboBox>(dialog, QStringLiteral("EditDebtMinimumRule")); }
    QCheckBox* fixedPayment() const { return namedChild<QCheckBox>(dialog, QStringLiteral("EditDebtFixedPayment")); }
    // The figures every case below shares: $1,000.00 at 24%, $20.00 of interest a month.
    void typeStoreCard(const QString& monthly = QStringLiteral("60"))
    {
        // With a $60.00 payment this covers the $20.00 of interest, so no warning is raised unless
        // a case lowers the payment or adds a minimum rule.
        typeOver(box("EditDebtName"), QStringLiteral("Store card"));
        typeOver(box("EditDebtApr"), QStringLiteral("24"));
        typeOver(box("EditDebtBalance"), QStringLiteral("1000"));
        typeOver(box("EditDebtMonthly"), monthly);
    }
    // Types into the box when there is something to type, as a user leaves a box alone.
    void typeIfAny(const char* name, const QString& text)
    {
        // An empty string is skipped rather than typed, so a blank cell in a data row leaves the
        // box exactly as the form opened it.
        if (!text.isEmpty())
            typeOver(box(name), text);
    }
    // The warning line is advisory and changes as figures are typed; the problem line below
    // carries the reason an accept was refused.
    QLabel* warning() const { return namedChild<QLabel>(dialog, QStringLiteral("DebtFormWarning")); }
    QLabel* problem() const { return namedChild<QLabel>(dialog, QStringLiteral("DebtFormProblem")); }

    // Declared before the dialog, so the fake platform exists before the dialog is built and
    // outlives it, because members are built in declaration order and destroyed in reverse.
    FakePlatformGuard platform;
    DebtDialog dialog;
};

// A debt in words, so that a failed comparison shows which field differs.
QString describe(const std::optional<Debt>& debt)
{
    // An empty optional, as after a refused accept, gets its own text so a comparison still prints
    // something readable.
    if (!debt)
        return QStringLiteral("no debt");
    // Year and month are not zero-padded: a promotion until {2027, 3} reads "2027-3", and an
    // absent one reads "none".
    const QString until = debt->PromoUntil ? QStringLiteral("%1-%2").arg(debt->PromoUntil->Year).arg(debt->PromoUntil->Month) : QStringLiteral("none");
    // Note is not part of this text, so two debts that differ only in their note describe alike;
    // the == check further down is what catches that.
    return QStringLiteral("%1 apr %2 balance %3 monthly %4 minimum %5 rule %6 percent %7 floor %8 promo %9 until %10 fixed %11")
        .arg(QString::fromStdString(debt->Name))
        .arg(debt->AprHundredths)
        .arg(debt->BalanceCents)
        .arg(debt->MonthlyPaymentCents)
        .arg(debt->MinimumPaymentCents)
        .arg(int(debt->Minimum))
        .arg(debt->MinimumPercentHundredths)
        .arg(debt->MinimumFloorCents)
        .arg(debt->PromoAprHundredths)
        .arg(until)
        .arg(int(debt->FixedPayment));
}

// The store card as each case reads it: $1,000.00 at 24%, paying $60.00.
Debt storeCard(MinimumRule rule, std::int64_t minimum, std::int32_t percent, std::int64_t floor)
{
    // Percent and APR are in hundredths and money in cents: 2400 is 24%, 100000 is $1,000.00 and
    // 6000 is $60.00. The promotion and fixed-payment fields are left at their defaults for each
    // case to set.
    return Debt { .Name = "Store card", .AprHundredths = 2400, .BalanceCents = 100000, .MonthlyPaymentCents = 6000,
        .MinimumPaymentCents = minimum, .Minimum = rule, .MinimumPercentHundredths = percent, .MinimumFloorCents = floor };
}

// The letter after the one '&' of a caption, or 0 when it has none or more than one.
QChar mnemonicOf(const QString& caption)
{
    QString text = caption;
    // An escaped "&&" stands for a literal ampersand and marks no letter, so it is removed first:
    // "Save && &Quit" becomes "Save  &Quit" and yields 'Q'.
    text.replace(QLatin1String("&&"), QString());
    const int at = int(text.indexOf(QLatin1Char('&')));
    // A lone '&' at the end or a second '&' gives a null QChar, which the mnemonic test treats as
    // a caption without its own letter.
    if (at < 0 || at + 1 >= text.size() || text.indexOf(QLatin1Char('&'), at + 1) >= 0)
        return {};
    return text.at(at + 1);
}

}  // namespace

// Needed so that Debt can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(quenlow::Debt)

class DebtDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs each private slot as a test; a slot ending in _data supplies the rows for the
    // slot of the same name, which then runs once per row.
    void warningFollowsTheTyping();
    void warnedDebtIsStillTaken();
    void editingAWarnedDebtWarnsAtOnce();
    void refusalFocusesTheFieldItNames_data();
    void refusalFocusesTheFieldItNames();
    void readsTheMinimumPromotionAndFixedPayment_data();
    void readsTheMinimumPromotionAndFixedPayment();
    void refusalOfANewFieldFocusesItsBox_data();
    void refusalOfANewFieldFocusesItsBox();
    void paymentBelowTheFirstMonthsMinimumIsWarnedAndRefused();
    void editingShowsTheDebtsTerms();
    void tabWalksTheFormTopToBottom_data();
    void tabWalksTheFormTopToBottom();
    void captionsHaveMnemonicsOfTheirOwn();
    void fitsASmallScreenAtScaleTwo();
};

void DebtDialogTest::warningFollowsTheTyping()
{
    Form form;
    // An empty Add form has no figures, so it starts with no warning.
    QVERIFY(form.warning()->isHidden());
    typeOver(form.box("EditDebtApr"), QStringLiteral("12.5"));
    typeOver(form.box("EditDebtBalance"), QStringLiteral("9,996.48"));
    QVERIFY(form.warning()->isHidden());  // no payment yet: nothing to say
    typeOver(form.box("EditDebtMonthly"), QStringLiteral("50"));
    QVERIFY(form.warning()->isVisible());
    QCOMPARE(form.warning()->text(), FiftyShort);
    // A third figure, $500.00, covers it; taking it away again brings the warning back.
    QTest::keyClick(form.box("EditDebtMonthly"), Qt::Key_0);
    QVERIFY(form.warning()->isHidden());
    QTest::keyClick(form.box("EditDebtMonthly"), Qt::Key_Backspace);
    QCOMPARE(form.warning()->text(), FiftyShort);
    QVERIFY(form.warning()->isVisible());
    // A balance that is not an amount yet says nothing of the interest.
    typeOver(form.box("EditDebtBalance"), QStringLiteral("9,99"));
    QVERIFY(form.warning()->isHidden());
    // At 0% any payment pays it off.
    typeOver(form.box("EditDebtBalance"), QStringLiteral("9996.48"));
    QVERIFY(form.warning()->isVisible());
    // Setting the APR to 0 makes the first month's interest $0.00, which any payment covers, so
    // the warning is dropped without the payment being touched.
    typeOver(form.box("EditDebtApr"), QStringLiteral("0"));
    QVERIFY(form.warning()->isHidden());
}

void DebtDialogTest::warnedDebtIsStillTaken()
{
    Form form;
    typeOver(form.box("EditDebtName"), QStringLiteral("Loan"));
    typeOver(form.box("EditDebtApr"), QStringLiteral("12.5"));
    typeOver(form.box("EditDebtBalance"), QStringLiteral("9996.48"));
    typeOver(form.box("EditDebtMonthly"), QStringLiteral("50"));
    QVERIFY(form.warning()->isVisible());
    // Accepting is attempted while the interest warning is on screen.
    form.dialog.accept();
    QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
    QVERIFY(form.dialog.debt() == D("Loan", 1250, 999648, 5000));
    // No beep shows that the warning is not counted as a refusal.
    QCOMPARE(form.platform.fake.beeps, 0);
}

void DebtDialogTest::editingAWarnedDebtWarnsAtOnce()
{
    const Debt loan = D("Loan", 1250, 999648, 5000);
    // Row 0 is the loan being edited, so the dialog must compute the warning from the loaded
    // figures before anything is typed.
    Form form({ loan }, 0, loan);
    QVERIFY(form.warning()->isVisible());
    QCOMPARE(form.warning()->text(), FiftyShort);
}

void DebtDialogTest::refusalFocusesTheFieldItNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a name another debt has") << "Visa" << "" << "EditDebtName" << "Name \"Visa\" is already used by another debt";
    QTest::newRow("a minimum above the payment")
        << "Store card" << "60" << "EditDebtMinimum" << "Minimum payment \"$60.00\" is more than the monthly payment \"$50.00\"";
    // The name is typed over with an empty string, so the refusal comes from the name field's own
    // check rather than from comparing it with other debts.
    QTest::newRow("a field's own rule") << "" << "" << "EditDebtName" << "Name is empty";
}

void DebtDialogTest::refusalFocusesTheFieldItNames()
{
    QFETCH(QString, name);
    QFETCH(QString, minimum);
    QFETCH(QString, box);
    QFETCH(QString, problem);
    // The existing "Visa" debt is what makes the first row's name a duplicate.
    Form form({ D("Visa", 1980, 100000, 5000) });
    typeOver(form.box("EditDebtName"), name);
    typeOver(form.box("EditDebtApr"), QStringLiteral("12.9"));
    typeOver(form.box("EditDebtBalance"), QStringLiteral("600"));
    typeOver(form.box("EditDebtMonthly"), QStringLiteral("50"));
    typeOver(form.box("EditDebtMinimum"), minimum);
    // Focus is parked on the APR box first, so the focus check afterwards proves the dialog moved
    // focus to the box the message names.
    form.box("EditDebtApr")->setFocus();
    form.dialog.accept();
    QVERIFY(!form.dialog.debt());
    QCOMPARE(form.problem()->text(), problem);
    QCOMPARE(form.dialog.focusWidget()->objectName(), box);
    // Each refused accept beeps once through the fake platform.
    QCOMPARE(form.platform.fake.beeps, 1);
}

void DebtDialogTest::readsTheMinimumPromotionAndFixedPayment_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("floor");
    QTest::addColumn<QString>("promoApr");
    QTest::addColumn<QString>("promoUntil");
    QTest::addColumn<bool>("fixedPayment");
    QTest::addColumn<Debt>("expected");

    // The rule is carried as its enum value and used directly as the combo box index, so these
    // cases rely on the combo's entries being in the enum's order.
    const int fixed = int(MinimumRule::Fixed);
    const int percent = int(MinimumRule::Percent);
    const int plusInterest = int(MinimumRule::PercentPlusInterest);
    QTest::newRow("a fixed minimum") << fixed << "25" << "" << "" << "" << "" << false
                                     << storeCard(MinimumRule::Fixed, 2500, 0, 0);
    // With a fixed rule and a blank minimum, the minimum read is the $60.00 monthly payment, 6000
    // cents.
    QTest::newRow("a blank fixed minimum is the monthly payment")
        << fixed << "" << "" << "" << "" << "" << false << storeCard(MinimumRule::Fixed, 6000, 0, 0);
    QTest::newRow("2% of the balance, at least $25")
        << percent << "" << "2" << "25" << "" << "" << false << storeCard(MinimumRule::Percent, 0, 200, 2500);
    // A trailing '%' is accepted: "1.5%" reads as 150 hundredths.
    QTest::newRow("1.5% + interest, no floor")
        << plusInterest << "" << "1.5%" << "" << "" << "" << false << storeCard(MinimumRule::PercentPlusInterest, 0, 150, 0);
    // A dollar sign and cents are accepted in the floor: "$27.50" reads as 2750 cents.
    QTest::newRow("a floor with cents and a dollar sign")
        << plusInterest << "" << "1" << "$27.50" << "" << "" << false << storeCard(MinimumRule::PercentPlusInterest, 0, 100, 2750);
    Debt promoted = storeCard(MinimumRule::Fixed, 2500, 0, 0);
    promoted.PromoUntil = YearMonth { 2027, 3 };
    QTest::newRow("0% until March 2027") << fixed << "25" << "" << "" << "0" << "2027-03" << false << promoted;
    promoted.PromoAprHundredths = 399;
    promoted.PromoUntil = YearMonth { 2026, 12 };
    // Blanks around both values are trimmed; December 2026 lies before the plan's January 2027
    // start and is still read without refusal.
    QTest::newRow("3.99% until December 2026, blanks around")
        << fixed << "25" << "" << "" << " 3.99 " << " 2026-12 " << false << promoted;
    Debt carLoan = storeCard(MinimumRule::Fixed, 6000, 0, 0);
    carLoan.FixedPayment = true;
    // With the fixed-payment box ticked and the minimum left blank, the minimum again falls back
    // to the 6000-cent payment.
    QTest::newRow("a fixed payment") << fixed << "" << "" << "" << "" << "" << true << carLoan;
}

void DebtDialogTest::readsTheMinimumPromotionAndFixedPayment()
{
    QFETCH(int, rule);
    QFETCH(QString, minimum);
    QFETCH(QString, percent);
    QFETCH(QString, floor);
    QFETCH(QString, promoApr);
    QFETCH(QString, promoUntil);
    QFETCH(bool, fixedPayment);
    QFETCH(Debt, expected);

    Form form;
    form.typeStoreCard();
    // What the other rule's boxes hold is not read: typed into first, then the rule chosen.
    form.rule()->setCurrentIndex(rule == 0 ? 1 : 0);
    form.typeIfAny(rule == 0 ? "EditDebtMinimumPercent" : "EditDebtMinimum", QStringLiteral("abc"));
    form.rule()->setCurrentIndex(rule);
    form.typeIfAny("EditDebtMinimum", minimum);
    form.typeIfAny("EditDebtMinimumPercent", percent);
    form.typeIfAny("EditDebtMinimumFloor", floor);
    form.typeIfAny("EditDebtPromoApr", promoApr);
    form.typeIfAny("EditDebtPromoUntil", promoUntil);
    if (fixedPayment)
        QTest::keyClick(form.fixedPayment(), Qt::Key_Space);
    form.dialog.accept();
    // An empty problem line confirms that nothing was refused before the debt is compared.
    QCOMPARE(form.problem()->text(), QString());
    // Comparing descriptions rather than debts makes a failure name the field that differs.
    QCOMPARE(describe(form.dialog.debt()), describe(expected));
    QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
}

void DebtDialogTest::refusalOfANewFieldFocusesItsBox_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("floor");
    QTest::addColumn<QString>("promoApr");
    QTest::addColumn<QString>("promoUntil");
    QTest::addColumn<QString>("box");
    // The whole message, or where it ends in "...", how it begins: the field it names and the
    // text it quotes.
    QTest::addColumn<QString>("problem");

    const int fixed = int(MinimumRule::Fixed);
    const int percent = int(MinimumRule::Percent);
    QTest::newRow("a promotion's month without its rate")
        << fixed << "" << "" << "" << "2027-03" << "EditDebtPromoApr"
        << "Promo APR is empty: a promotion needs its APR and the last month it applies in";
    QTest::newRow("a promotion's rate without its month")
        << fixed << "" << "" << "0" << "" << "EditDebtPromoUntil"
        << "Promo until is empty: a promotion needs its APR and the last month it applies in";
    QTest::newRow("a month written in words")
        << fixed << "" << "" << "0" << "March 2027" << "EditDebtPromoUntil" << "Promo until \"March 2027\"...";
    // Month 13 has the form of a year-month but is out of range, so it is refused like text.
    QTest::newRow("a month 13") << fixed << "" << "" << "0" << "2027-13" << "EditDebtPromoUntil" << "Promo until \"2027-13\"...";
    QTest::newRow("a promo rate that is not one")
        << fixed << "" << "" << "zero" << "2027-03" << "EditDebtPromoApr" << "Promo APR \"zero\"...";
    // Under a percent rule the percent is required, while the floor may be blank, as the "no
    // floor" read case shows.
    QTest::newRow("a blank percent") << percent << "" << "25" << "" << "" << "EditDebtMinimumPercent"
                                      << "Minimum percent is empty: a percent minimum rule needs it";
    QTest::newRow("a percent of words")
        << percent << "two" << "25" << "" << "" << "EditDebtMinimumPercent" << "Minimum percent \"two\"...";
    QTest::newRow("a floor of words") << percent << "2" << "ten" << "" << "" << "EditDebtMinimumFloor" << "Minimum floor \"ten\"...";
    // The rules between values are the engine's CheckDebt, named by field.
    QTest::newRow("a promo rate above 100%")
        << fixed << "" << "" << "120" << "2027-03" << "EditDebtPromoApr" << "Promo APR...";
    QTest::newRow("a percent of 0") << percent << "0" << "25" << "" << "" << "EditDebtMinimumPercent" << "Minimum percent...";
    QTest::newRow("a percent above 100%") << percent << "101" << "" << "" << "" << "EditDebtMinimumPercent" << "Minimum percent...";
    QTest::newRow("a negative floor") << percent << "2" << "-5" << "" << "" << "EditDebtMinimumFloor" << "Minimum floor...";
}

void DebtDialogTest::refusalOfANewFieldFocusesItsBox()
{
    QFETCH(int, rule);
    QFETCH(QString, percent);
    QFETCH(QString, floor);
    QFETCH(QString, promoApr);
    QFETCH(QString, promoUntil);
    QFETCH(QString, box);
    QFETCH(QString, problem);

    Form form;
    form.typeStoreCard();
    form.rule()->setCurrentIndex(rule);
    form.typeIfAny("EditDebtMinimumPercent", percent);
    form.typeIfAny("EditDebtMinimumFloor", floor);
    form.typeIfAny("EditDebtPromoApr", promoApr);
    form.typeIfAny("EditDebtPromoUntil", promoUntil);
    // Focus starts on the name box, so the check below proves the dialog moved it to the box being
    // refused.
    form.box("EditDebtName")->setFocus();
    form.dialog.accept();
    QVERIFY(!form.dialog.debt());
    QVERIFY(form.problem()->isVisible());
    if (problem.endsWith(QLatin1String("...")))
        QVERIFY2(form.problem()->text().startsWith(problem.chopped(3)), qPrintable(form.problem()->text()));
    else
        QCOMPARE(form.problem()->text(), problem);
    QCOMPARE(form.dialog.focusWidget()->objectName(), box);
    // The refused box's whole text is selected, so typing replaces it at once; for a blank box
    // both sides are empty and the check holds trivially.
    QCOMPARE(form.box(qPrintable(box))->selectedText(), form.box(qPrintable(box))->text());
    QCOMPARE(form.platform.fake.beeps, 1);
}

void DebtDialogTest::paymentBelowTheFirstMonthsMinimumIsWarnedAndRefused()
{
    // $1,000.00 at 24% is charged $20.00 in its first month: 1% of the $1,020.00 then owed is
    // $10.20, and with the interest $30.20, more than the $25 floor. $30.00 does not pay it.
    const QString short30 = QStringLiteral("Monthly payment \"$30.00\" is less than the first month's minimum of $30.20");
    Form form;
    form.typeStoreCard(QStringLiteral("30"));
    // Switching to a percent-plus-interest rule is what brings the first month's minimum into play
    // for this $30.00 payment.
    form.rule()->setCurrentIndex(int(MinimumRule::PercentPlusInterest));
    typeOver(form.box("EditDebtMinimumPercent"), QStringLiteral("1"));
    typeOver(form.box("EditDebtMinimumFloor"), QStringLiteral("25"));
    QVERIFY(form.warning()->isVisible());
    QCOMPARE(form.warning()->text(), short30);
    // Unlike the interest warning, a payment below the first month's minimum is refused, and focus
    // goes to the payment box rather than to the name box it starts in.
    form.box("EditDebtName")->setFocus();
    form.dialog.accept();
    QVERIFY(!form.dialog.debt());
    QCOMPARE(form.problem()->text(), short30);
    QCOMPARE(form.dialog.focusWidget()->objectName(), QStringLiteral("EditDebtMonthly"));
    // The first month of a 0% promotion charges nothing: 1% of $1,000.00 is $10.00, so the
    // floor of $25.00 is the minimum, and $30.00 pays it.
    typeOver(form.box("EditDebtPromoApr"), QStringLiteral("0"));
    // "2027-01" is the plan's first month, so the promotion covers the month whose minimum is
    // checked.
    typeOver(form.box("EditDebtPromoUntil"), QStringLiteral("2027-01"));
    QVERIFY(form.warning()->isHidden());
    // $24.99 is one cent under the $25.00 floor, which is the whole minimum while the promotion
    // lasts.
    typeOver(form.box("EditDebtMonthly"), QStringLiteral("24.99"));
    QCOMPARE(form.warning()->text(),
        QStringLiteral("Monthly payment \"$24.99\" is less than the first month's minimum of $25.00"));
    // $30.20 equals the full $30.20 minimum without a promotion, and equal is enough: the warning
    // clears once both promotion boxes are emptied.
    typeOver(form.box("EditDebtMonthly"), QStringLiteral("30.20"));
    form.box("EditDebtPromoApr")->clear();
    form.box("EditDebtPromoUntil")->clear();
    QVERIFY(form.warning()->isHidden());
    form.dialog.accept();
    QVERIFY(form.dialog.debt());
    // The payment is read as 3020 cents.
    QCOMPARE(form.dialog.debt()->MonthlyPaymentCents, 3020);
}

void DebtDialogTest::editingShowsTheDebtsTerms()
{
    Debt card = storeCard(MinimumRule::PercentPlusInterest, 0, 150, 2500);
    card.PromoUntil = YearMonth { 2027, 3 };
    card.FixedPayment = true;
    card.Note = "Closed to new spending";
    // The edited card is row 1 of two, so its own name is not counted as a duplicate of itself.
    Form form({ D("Visa", 1980, 100000, 5000), card }, 1, card);
    QCOMPARE(form.rule()->currentText(), QStringLiteral("a percent of the balance plus interest"));
    // 150 hundredths shows as "1.5" without trailing zeros, while 2500 cents shows as "25.00" with
    // its cents.
    QCOMPARE(form.box("EditDebtMinimumPercent")->text(), QStringLiteral("1.5"));
    QCOMPARE(form.box("EditDebtMinimumFloor")->text(), QStringLiteral("25.00"));
    QCOMPARE(form.box("EditDebtPromoApr")->text(), QStringLiteral("0"));
    QCOMPARE(form.box("EditDebtPromoUntil")->text(), QStringLiteral("2027-03"));
    QVERIFY(form.fixedPayment()->isChecked());
    QVERIFY(form.box("EditDebtMinimumPercent")->isVisible());
    QVERIFY(form.box("EditDebtMinimumFloor")->isVisible());
    // Under a percent rule the fixed minimum's box is hidden and the percent and floor boxes take
    // its place.
    QVERIFY(form.box("EditDebtMinimum")->isHidden());
    // Taken again as it was, note and all.
    form.dialog.accept();
    QCOMPARE(describe(form.dialog.debt()), describe(card));
    // This second check also compares the note, which the descriptions leave out.
    QVERIFY(form.dialog.debt() == card);

    // A fixed amount swaps the row's boxes in place: the form keeps its size.
    Form other({ card }, 0, card);
    // Pending layout events are handled before the size is measured, so the comparison is not made
    // against a form still being laid out.
    QApplication::processEvents();
    const QSize size = other.dialog.size();
    other.rule()->setCurrentIndex(int(MinimumRule::Fixed));
    QApplication::processEvents();
    QVERIFY(other.box("EditDebtMinimum")->isVisible());
    QVERIFY(other.box("EditDebtMinimumPercent")->isHidden());
    QVERIFY(other.box("EditDebtMinimumFloor")->isHidden());
    // Hiding the two percent boxes and showing the one minimum box must not resize the dialog.
    QCOMPARE(other.dialog.size(), size);
}

void DebtDialogTest::tabWalksTheFormTopToBottom_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QStringList>("walk");
    const QStringList top { "EditDebtName", "EditDebtApr", "EditDebtBalance", "EditDebtMonthly", "EditDebtFixedPayment",
        "EditDebtMinimumRule" };
    // OK and Cancel close the walk, after every field and in the order the form shows them.
    const QStringList bottom { "EditDebtPromoApr", "EditDebtPromoUntil", "OK", "Cancel" };
    // The fixed rule puts one minimum box into the walk; the percent rule puts two boxes in its
    // place.
    QTest::newRow("a fixed minimum") << int(MinimumRule::Fixed) << top + QStringList { "EditDebtMinimum" } + bottom;
    QTest::newRow("a percent minimum")
        << int(MinimumRule::Percent) << top + QStringList { "EditDebtMinimumPercent", "EditDebtMinimumFloor" } + bottom;
}

void DebtDialogTest::tabWalksTheFormTopToBottom()
{
    QFETCH(int, rule);
    QFETCH(QStringList, walk);
    Form form;
    form.rule()->setCurrentIndex(rule);
    form.dialog.activateWindow();
    // Keyboard focus, and so Tab, only moves inside the active window, so the test waits until the
    // dialog is active.
    QVERIFY(QTest::qWaitForWindowActive(&form.dialog));
    form.box("EditDebtName")->setFocus(Qt::TabFocusReason);
    QStringList walked;
    for (qsizetype step = 0; step < walk.size(); ++step) {
        QWidget* at = QApplication::focusWidget();
        QVERIFY(at);
        const auto* button = qobject_cast<QPushButton*>(at);
        // Buttons are recorded by caption with '&' removed, so "&OK" reads "OK"; every other
        // widget is recorded by its object name.
        walked << (button ? button->text().remove(QLatin1Char('&')) : at->objectName());
        // Each Tab goes to whichever widget holds focus now, so the list records the order focus
        // actually takes.
        QTest::keyClick(at, Qt::Key_Tab);
    }
    QCOMPARE(walked, walk);
}

void DebtDialogTest::captionsHaveMnemonicsOfTheirOwn()
{
    // Each rule shows its own boxes; in each, every caption and button has one letter that no
    // other has and whose underline shows (no g, j, p, q or y at 12 pixels).
    for (const MinimumRule rule : { MinimumRule::Fixed, MinimumRule::Percent }) {
        Form form;
        form.rule()->setCurrentIndex(int(rule));
        std::map<QChar, QString> owners;
        QStringList captions;
        // Only visible labels with a buddy are counted, so captions of boxes the current rule
        // hides are left out.
        for (const QLabel* label : form.dialog.findChildren<QLabel*>())
            if (label->buddy() && label->isVisible())
                captions << label->text();
        captions << form.fixedPayment()->text();
        // OK and Cancel as the desktops that give them letters write them.
        captions << QStringLiteral("&OK") << QStringLiteral("&Cancel");
        // The percent rule shows one more caption than the fixed rule, since it replaces one
        // minimum box with a percent box and a floor box.
        QCOMPARE(captions.size(), rule == MinimumRule::Fixed ? 11 : 12);
        for (const QString& caption : captions) {
            const QChar letter = mnemonicOf(caption);
            QVERIFY2(!letter.isNull(), qPrintable(caption));
            QVERIFY2(!QStringLiteral("gjpqy").contains(letter), qPrintable(caption));
            // Letters are keyed in lower case, so 'N' and 'n' clash; on a clash emplace returns
            // false and the existing entry names the caption that already holds the letter.
            const auto [owner, mine] = owners.emplace(letter.toLower(), caption);
            QVERIFY2(mine, qPrintable(caption + QStringLiteral(" and ") + owner->second));
        }
    }
}

void DebtDialogTest::fitsASmallScreenAtScaleTwo()
{
    // A 1280x800 screen at scale 2 is 640x400 to the form, its frame and title bar included
    // (30 pixels at most); the form is at its tallest with both lines showing, each on two lines.
    Form form;
    typeOver(form.box("EditDebtApr"), QStringLiteral("24"));
    // $10,000,000.00 at 24% is charged $200,000.00 in its first month, so a $5,000.00 payment
    // raises the warning.
    typeOver(form.box("EditDebtBalance"), QStringLiteral("10000000"));
    typeOver(form.box("EditDebtMonthly"), QStringLiteral("5000"));
    // This accept is refused, which brings up the problem line as well, so both lines take space
    // when the size is checked.
    form.dialog.accept();
    QVERIFY(form.warning()->isVisible());
    QVERIFY(form.problem()->isVisible());
    QApplication::processEvents();
    QVERIFY2(form.dialog.width() <= 640 - 10, qPrintable(QString::number(form.dialog.width())));
    QVERIFY2(form.dialog.height() <= 400 - 30, qPrintable(QString::number(form.dialog.height())));
}

// Creates the application object the widgets need and runs each test slot above in turn.
QTEST_MAIN(DebtDialogTest)
#include "tst_debtdialog.moc"
