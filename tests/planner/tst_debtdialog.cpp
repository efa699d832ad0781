// The Add/Edit debt form as a user types into it: the warning of a payment that does not cover
// the debt's first month's interest comes and goes with the figures, and never refuses the debt;
// a broken rule is shown with the keyboard in the box of the field it names.

#include "planner/debts/DebtDialog.h"
#include "support/FakePlatform.h"
#include "support/NamedControls.h"
#include "support/PlanDebts.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace quenlow;
using namespace quenlow::test;

namespace {

// $9,996.48 at 12.5%: 9,996.48 x 0.125 / 12 = $104.13 of interest in the first month.
const QString FiftyShort = QStringLiteral("$50.00 a month is less than this debt's first month's interest of $104.13; it "
                                          "will never be paid off on its own");

struct Form {
    explicit Form(const std::vector<Debt>& debts = {}, int row = -1, const Debt& start = {})
        : dialog(DebtPlan { .Debts = debts, .Start = { 2027, 1 } }, row, start)
    {
        dialog.show();
    }
    QLineEdit* box(const char* name) const { return namedChild<QLineEdit>(dialog, QString::fromLatin1(name)); }
    QLabel* warning() const { return namedChild<QLabel>(dialog, QStringLiteral("DebtFormWarning")); }
    QLabel* problem() const { return namedChild<QLabel>(dialog, QStringLiteral("DebtFormProblem")); }

    FakePlatformGuard platform;
    DebtDialog dialog;
};

}  // namespace

class DebtDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void warningFollowsTheTyping();
    void warnedDebtIsStillTaken();
    void editingAWarnedDebtWarnsAtOnce();
    void refusalFocusesTheFieldItNames_data();
    void refusalFocusesTheFieldItNames();
};

void DebtDialogTest::warningFollowsTheTyping()
{
    Form form;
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
    form.dialog.accept();
    QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
    QVERIFY(form.dialog.debt() == D("Loan", 1250, 999648, 5000));
    QCOMPARE(form.platform.fake.beeps, 0);
}

void DebtDialogTest::editingAWarnedDebtWarnsAtOnce()
{
    const Debt loan = D("Loan", 1250, 999648, 5000);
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
    QTest::newRow("a field's own rule") << "" << "" << "EditDebtName" << "Name is empty";
}

void DebtDialogTest::refusalFocusesTheFieldItNames()
{
    QFETCH(QString, name);
    QFETCH(QString, minimum);
    QFETCH(QString, box);
    QFETCH(QString, problem);
    Form form({ D("Visa", 1980, 100000, 5000) });
    typeOver(form.box("EditDebtName"), name);
    typeOver(form.box("EditDebtApr"), QStringLiteral("12.9"));
    typeOver(form.box("EditDebtBalance"), QStringLiteral("600"));
    typeOver(form.box("EditDebtMonthly"), QStringLiteral("50"));
    typeOver(form.box("EditDebtMinimum"), minimum);
    form.box("EditDebtApr")->setFocus();
    form.dialog.accept();
    QVERIFY(!form.dialog.debt());
    QCOMPARE(form.problem()->text(), problem);
    QCOMPARE(form.dialog.focusWidget()->objectName(), box);
    QCOMPARE(form.platform.fake.beeps, 1);
}

QTEST_MAIN(DebtDialogTest)
#include "tst_debtdialog.moc"
