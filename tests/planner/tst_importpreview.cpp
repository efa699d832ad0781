// The import's preview through the planner window's Import button and the real dialog: what it
// shows of a file (how it was read, the columns and what each holds, the debts, the refused lines
// in the engine's words), the user changing a column's match, and the three places the debts can
// go and Cancel: nothing changes before Import, and each choice is one step that Undo takes back
// whole and Redo makes again.

#include "engine/ExampleDebts.h"
#include "planner/LastPlan.h"
#include "planner/PlannerWindow.h"
#include "store/PlanStore.h"
#include "support/AccessibilityChecks.h"
#include "support/FakePlatform.h"
#include "support/ModalAnswerer.h"
#include "support/NamedControls.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace quenlow;
using test::namedChild;

Q_DECLARE_METATYPE(std::vector<quenlow::Debt>)

namespace {

// The first four example cards: a plan that already has debts.
std::vector<Debt> FourCards()
{
    std::vector<Debt> debts = ExampleCardDebts();
    debts.resize(4);
    return debts;
}

// A debt template's three debts: its own column titles, "Card 2" a name the plan has already.
const QByteArray ThreeDebts = "Creditor,Interest rate,Balance,Min Payment,Payment\r\n"
                              "Visa,22.9%,\"$3,200.00\",64,95\r\n"
                              "Card 2,26.99,850,25,35\r\n"
                              "Car loan,6.5,9400,280,280\r\n";

const Debt Visa { "Visa", 2290, 320000, 9500, 6400, {} };
const Debt StoreCard2 { "Card 2", 2699, 85000, 3500, 2500, {} };
const Debt CarLoan { "Car loan", 650, 940000, 28000, 28000, {} };

QString describe(const std::vector<Debt>& debts)
{
    QStringList lines;
    for (const Debt& d : debts)
        lines << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(QString::fromStdString(d.Name))
                     .arg(d.AprHundredths)
                     .arg(d.BalanceCents)
                     .arg(d.MonthlyPaymentCents)
                     .arg(d.MinimumPaymentCents);
    return lines.join(QLatin1Char('\n'));
}

struct PlanState {
    QStringList plans;
    QString open;
    QString debts;

    friend bool operator==(const PlanState&, const PlanState&) = default;
};

// The fake platform on 17 December 2026, a store in a scratch folder with the plan "Cards" of
// four debts, and the planner window on it.
class Planner {
public:
    explicit Planner(std::vector<Debt> debts = FourCards())
    {
        guard.fake.now = QDateTime(QDate(2026, 12, 17), QTime(9, 30));
        store = std::make_unique<PlanStore>(StoreOptions { .DatabasePath = folder.filePath(QStringLiteral("plans.sqlite")), .Clock = {} });
        DebtPlan plan;
        plan.Debts = std::move(debts);
        plan.Start = { 2027, 1 };
        RememberLastOpenPlan(store->createPlan(QStringLiteral("Cards"), plan));
        window = std::make_unique<PlannerWindow>(*store);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the planner window did not become active");
    }

    // Writes `bytes` as `name` in the scratch folder and opens it with Import; `answer` acts in
    // the preview.
    void import(const QString& name, const QByteArray& bytes, ModalAnswerer::Step answer)
    {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        guard.fake.openFileAnswer = file.fileName();
        ModalAnswerer answerer;
        answerer.expect([answer](QWidget* preview) {
            answer(preview);
            // A check that failed inside left the preview up: close it, so the test ends.
            if (preview->isVisible())
                static_cast<QDialog*>(preview)->reject();
        });
        QTest::mouseClick(namedChild<QPushButton>(*window, QStringLiteral("BtnImportDebts")), Qt::LeftButton);
        QVERIFY(answerer.allAnswered());
        QVERIFY(answerer.unexpected.isEmpty());
    }

    PlanState state() const
    {
        PlanState now;
        for (const PlanSummary& plan : store->plans())
            now.plans << plan.Name;
        now.open = store->plan(window->currentPlan())->Name;
        now.debts = describe(store->plan(window->currentPlan())->Plan.Debts);
        return now;
    }

    QString notice() const { return namedChild<QLabel>(*window, QStringLiteral("PlannerNotice"))->text(); }
    QUndoStack& undo() const { return window->undoStack(); }

    FakePlatformGuard guard;
    QTemporaryDir folder;
    std::unique_ptr<PlanStore> store;
    std::unique_ptr<PlannerWindow> window;
};

QComboBox* column(QWidget* preview, int number)
{
    return namedChild<QComboBox>(*preview, QStringLiteral("ImportColumn%1").arg(number));
}

QStringList columnChoices(QWidget* preview)
{
    QStringList shown;
    for (int number = 1; preview->findChild<QComboBox*>(QStringLiteral("ImportColumn%1").arg(number)); ++number)
        shown << column(preview, number)->currentText();
    return shown;
}

// Chooses `text` in a column's list with the arrow keys, as a keyboard user does.
void chooseFor(QWidget* preview, int number, const QString& text)
{
    QComboBox* box = column(preview, number);
    box->setFocus();
    const int target = box->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    while (box->currentIndex() < target)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > target)
        QTest::keyClick(box, Qt::Key_Up);
}

// The debts table as the user reads it, a row a line: "2 | Visa | 22.9% | ...".
QStringList shownDebts(QWidget* preview)
{
    auto* table = namedChild<QTableWidget>(*preview, QStringLiteral("ImportDebts"));
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int cell = 0; cell < table->columnCount(); ++cell)
            cells << table->item(row, cell)->text();
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

QStringList refusedLines(QWidget* preview)
{
    auto* list = namedChild<QListWidget>(*preview, QStringLiteral("ImportRefusedLines"));
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

QString text(QWidget* preview, const char* name)
{
    return namedChild<QLabel>(*preview, QString::fromLatin1(name))->text();
}

void press(QWidget* preview, const char* name)
{
    QTest::mouseClick(namedChild<QAbstractButton>(*preview, QString::fromLatin1(name)), Qt::LeftButton);
}

}  // namespace

class TestImportPreview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("QuenlowTests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_importpreview"));
    }
    void init() { QSettings().clear(); }  // no plan, size or place remembered from another test

    void eachChoiceIsOneUndoableStep_data();
    void eachChoiceIsOneUndoableStep();
    void showsTheFileAndTakesTheUsersMatch();
    void readsSemicolonsAndDecimalCommas();
    void refusesWhatAPlanCannotHold();
    void showsTheFirstFortyColumnsOfAWideFile();
    void showsPromotionsRulesAndFixedPayments();
};

void TestImportPreview::eachChoiceIsOneUndoableStep_data()
{
    QTest::addColumn<QString>("radio");  // empty: Cancel
    QTest::addColumn<QStringList>("plans");
    QTest::addColumn<QString>("open");
    QTest::addColumn<std::vector<Debt>>("debts");
    QTest::addColumn<QString>("notice");

    Debt renamed = StoreCard2;
    renamed.Name = "Card 2 (2)";
    std::vector<Debt> added = FourCards();
    added.insert(added.end(), { Visa, renamed, CarLoan });
    QTest::newRow("cancel") << QString() << QStringList { "Cards" } << "Cards" << FourCards() << QString();
    QTest::newRow("add to this plan")
        << "RadioImportAdd" << QStringList { "Cards" } << "Cards" << added
        << "3 debts from three.csv added to this plan. Undo takes them out again.";
    QTest::newRow("replace its debts")
        << "RadioImportReplace" << QStringList { "Cards" } << "Cards" << std::vector { Visa, StoreCard2, CarLoan }
        << "3 debts imported from three.csv. Undo puts the previous debts back.";
    QTest::newRow("import as a new plan")
        << "RadioImportNewPlan" << QStringList { "Cards", "three" } << "three" << std::vector { Visa, StoreCard2, CarLoan }
        << "3 debts from three.csv imported as the new plan \"three\". Undo takes the plan away again.";
}

void TestImportPreview::eachChoiceIsOneUndoableStep()
{
    QFETCH(QString, radio);
    QFETCH(QStringList, plans);
    QFETCH(QString, open);
    QFETCH(std::vector<Debt>, debts);
    QFETCH(QString, notice);

    Planner p;
    const PlanState before = p.state();
    std::optional<PlanState> whileShown;
    p.import(QStringLiteral("three.csv"), ThreeDebts, [&](QWidget* preview) {
        // Nothing has changed while the preview is up, whatever is chosen in it.
        for (const char* choice : { "RadioImportReplace", "RadioImportNewPlan", "RadioImportAdd" })
            press(preview, choice);
        whileShown = p.state();
        if (radio.isEmpty()) {
            press(preview, "BtnImportCancel");
            return;
        }
        press(preview, qPrintable(radio));
        press(preview, "BtnImport");
    });
    QVERIFY(whileShown == before);

    const PlanState after { plans, open, describe(debts) };
    QCOMPARE(p.state().plans, after.plans);
    QCOMPARE(p.state().open, after.open);
    QCOMPARE(p.state().debts, after.debts);
    QCOMPARE(p.undo().count(), radio.isEmpty() ? 0 : 1);
    if (radio.isEmpty())
        return;
    QCOMPARE(p.notice(), notice);
    if (radio == QLatin1String("RadioImportNewPlan"))
        QCOMPARE(p.store->plan(p.window->currentPlan())->Plan.Start, (YearMonth { 2026, 12 }));

    // One step back is the plan as it was; one forward is the import again.
    p.undo().undo();
    QCOMPARE(p.state().plans, before.plans);
    QCOMPARE(p.state().debts, before.debts);
    p.undo().redo();
    QVERIFY(p.state() == after);
}

void TestImportPreview::showsTheFileAndTakesTheUsersMatch()
{
    Planner p;
    p.import(QStringLiteral("bank.csv"),
        "Creditor,Rate (%),Owed now,Pay,Min Payment,Due date\r\n"
        "Visa,22.9,3200,95,64,15th\r\n"
        "Store card,abc,850,35,25,2nd\r\n"
        "\r\n"
        "Car loan,6.5,\"9,400\",280,,28th\r\n"
        "Visa,1,1,1,1,1st\r\n",
        [&](QWidget* preview) {
            QCOMPARE(text(preview, "ImportFileForm"),
                QStringLiteral("bank.csv: 4 rows under the header row on line 1, with commas between fields."));
            QCOMPARE(namedChild<QComboBox>(*preview, QStringLiteral("ImportDecimalMark"))->currentText(),
                QStringLiteral("decimal points: 1,543.68"));
            // "Owed now" and "Pay" are nobody's titles: not used, and the header line says what is
            // missing; nothing can be imported yet.
            QCOMPARE(columnChoices(preview),
                (QStringList { "Name", "APR", "Not used", "Not used", "Minimum payment", "Not used" }));
            QCOMPARE(text(preview, "ImportColumnSample3"), QStringLiteral("3200"));
            QCOMPARE(test::accessibilityProblems(preview).join("; "), QString());
            QCOMPARE(text(preview, "ImportChoiceNote"),
                QStringLiteral("No debt can be imported with the columns as they are matched now."));
            QCOMPARE(shownDebts(preview), QStringList());
            const QString missing = QStringLiteral(" is missing (the header row needs Name, APR, Balance and Monthly payment)");
            QCOMPARE(refusedLines(preview),
                (QStringList { "Line 1: The column \"Balance\"" + missing, "Line 1: The column \"Monthly payment\"" + missing }));
            press(preview, "BtnImport");
            QVERIFY(preview->isVisible());
            QCOMPARE(p.guard.fake.beeps, 1);
            QCOMPARE(text(preview, "ImportProblem"),
                QStringLiteral("There are no debts to import: each of Name, APR, Balance and Monthly payment needs a "
                               "column, and the lines under the header need values that keep the rules."));

            // The user says what the two columns hold: the good lines are read, the bad listed.
            chooseFor(preview, 3, QStringLiteral("Balance"));
            chooseFor(preview, 4, QStringLiteral("Monthly payment"));
            QCOMPARE(columnChoices(preview),
                (QStringList { "Name", "APR", "Balance", "Monthly payment", "Minimum payment", "Not used" }));
            QCOMPARE(shownDebts(preview),
                (QStringList { "2 | Visa | 22.9% | $3,200.00 | $95.00 | $64.00 | ",
                    "5 | Car loan | 6.5% | $9,400.00 | $280.00 | $280.00 | " }));
            QCOMPARE(refusedLines(preview),
                (QStringList { "Line 3: APR \"abc\" is not a percentage", "Line 6: Name \"Visa\" is already used on line 2" }));
            QVERIFY(namedChild<QLabel>(*preview, QStringLiteral("ImportProblem"))->isHidden());

            // A field chosen for a second column: nothing is read until one of them lets it go.
            chooseFor(preview, 6, QStringLiteral("Monthly payment"));
            QCOMPARE(columnChoices(preview),
                (QStringList { "Name", "APR", "Balance", "Monthly payment", "Minimum payment", "Monthly payment" }));
            QCOMPARE(refusedLines(preview),
                QStringList { "Line 1: Monthly payment is chosen for two columns, \"Pay\" and \"Due date\"" });
            QCOMPARE(shownDebts(preview), QStringList());
            chooseFor(preview, 6, QStringLiteral("Not used"));
            // The minimum column left out: every minimum is the monthly payment, as shown.
            chooseFor(preview, 5, QStringLiteral("Not used"));
            QCOMPARE(columnChoices(preview),
                (QStringList { "Name", "APR", "Balance", "Monthly payment", "Not used", "Not used" }));
            QCOMPARE(shownDebts(preview).value(0), QStringLiteral("2 | Visa | 22.9% | $3,200.00 | $95.00 | $95.00 | "));
            chooseFor(preview, 5, QStringLiteral("Minimum payment"));
            press(preview, "RadioImportReplace");
            press(preview, "BtnImport");
        });
    QCOMPARE(p.state().debts, describe({ Visa, CarLoan }));
    QCOMPARE(p.notice(), QStringLiteral("2 debts imported from bank.csv. Undo puts the previous debts back."));
}

void TestImportPreview::readsSemicolonsAndDecimalCommas()
{
    Planner p;
    p.import(QStringLiteral("schulden.csv"),
        "Name;APR;Balance;Monthly payment;Minimum payment\r\n"
        "Visa;19,8;1.543,68;32;15,50\r\n"
        "\"Smith; J.\";0;12.000;250;\r\n"
        "Store;19.8;850;35;\r\n",
        [&](QWidget* preview) {
            QCOMPARE(text(preview, "ImportFileForm"),
                QStringLiteral("schulden.csv: 3 rows under the header row on line 1, with semicolons between fields."));
            auto* decimals = namedChild<QComboBox>(*preview, QStringLiteral("ImportDecimalMark"));
            QCOMPARE(decimals->currentText(), QStringLiteral("decimal commas: 1.543,68"));
            const QStringList withCommas { "2 | Visa | 19.8% | $1,543.68 | $32.00 | $15.50 | ",
                "3 | Smith; J. | 0% | $12,000.00 | $250.00 | $250.00 | " };
            QCOMPARE(shownDebts(preview), withCommas);
            QCOMPARE(refusedLines(preview), QStringList { "Line 4: APR \"19.8\" is not a percentage" });

            // Read with decimal points, the line that was refused is taken and 12.000 is twelve
            // dollars: the user sees which reading the file means.
            decimals->setFocus();
            QTest::keyClick(decimals, Qt::Key_Up);
            QCOMPARE(shownDebts(preview),
                (QStringList { "3 | Smith; J. | 0% | $12.00 | $250.00 | $250.00 | ",
                    "4 | Store | 19.8% | $850.00 | $35.00 | $35.00 | " }));
            QCOMPARE(refusedLines(preview),
                (QStringList { "Line 2: APR \"19,8\" is not a percentage", "Line 2: Balance \"1.543,68\" is not an amount",
                    "Line 2: Minimum payment \"15,50\" is not an amount" }));
            QTest::keyClick(decimals, Qt::Key_Down);
            QCOMPARE(shownDebts(preview), withCommas);
            press(preview, "BtnImport");
        });
    std::vector<Debt> debts = FourCards();
    debts.push_back({ "Visa", 1980, 154368, 3200, 1550, {} });
    debts.push_back({ "Smith; J.", 0, 1200000, 25000, 25000, {} });
    QCOMPARE(p.state().debts, describe(debts));
}

void TestImportPreview::refusesWhatAPlanCannotHold()
{
    std::vector<Debt> many;
    for (int i = 1; i <= 99; ++i)
        many.push_back({ "Debt " + std::to_string(i), 1000, 10000, 1000, 1000, {} });
    Planner p(many);
    p.import(QStringLiteral("Cards.csv"), ThreeDebts, [&](QWidget* preview) {
        // 99 and 3 are more than a plan holds.
        press(preview, "BtnImport");
        QVERIFY(preview->isVisible());
        QCOMPARE(text(preview, "ImportProblem"),
            QStringLiteral("This plan has 99 debts and a plan holds at most 100: replace its debts or import them as a "
                           "new plan."));
        // A new plan needs a name of its own; typing one chooses that way.
        auto* name = namedChild<QLineEdit>(*preview, QStringLiteral("EditImportPlanName"));
        QCOMPARE(name->text(), QStringLiteral("Cards 2"));
        test::typeOver(name, QStringLiteral("Cards"));
        QVERIFY(namedChild<QRadioButton>(*preview, QStringLiteral("RadioImportNewPlan"))->isChecked());
        press(preview, "BtnImport");
        QCOMPARE(text(preview, "ImportProblem"), QStringLiteral("There is already a plan named \"Cards\""));
        QCOMPARE(p.guard.fake.beeps, 2);
        test::typeOver(name, QStringLiteral("Spreadsheet"));
        press(preview, "BtnImport");
    });
    QCOMPARE(p.state().plans, (QStringList { "Cards", "Spreadsheet" }));
    QCOMPARE(p.state().debts, describe({ Visa, StoreCard2, CarLoan }));
    QCOMPARE(p.store->plan(p.store->plans().front().Id)->Plan.Debts.size(), std::size_t(99));
}

void TestImportPreview::showsTheFirstFortyColumnsOfAWideFile()
{
    // A file picked by mistake may have thousands of columns: the first forty are offered.
    QByteArray header = "Name,APR,Balance,Monthly payment";
    QByteArray row = "Visa,22.9,3200,95";
    for (int i = 5; i <= 3000; ++i) {
        header += ",Field " + QByteArray::number(i);
        row += ",x";
    }
    Planner p;
    p.import(QStringLiteral("dump.csv"), header + "\n" + row + "\n", [&](QWidget* preview) {
        QCOMPARE(columnChoices(preview).size(), 40);
        QCOMPARE(text(preview, "ImportColumnsLeftOut"), QStringLiteral("Columns 41 to 3000 are not shown and not used."));
        QCOMPARE(shownDebts(preview), QStringList { "2 | Visa | 22.9% | $3,200.00 | $95.00 | $95.00 | " });
        press(preview, "BtnImportCancel");
    });
}

void TestImportPreview::showsPromotionsRulesAndFixedPayments()
{
    Planner p;
    p.import(QStringLiteral("cards.csv"),
        "Name,APR,Balance,Monthly payment,Promo APR,Promo until,Minimum rule,Minimum percent,Minimum floor,Fixed payment\r\n"
        "Visa,24.99,3000,150,0,2027-06,percent,2,25,no\r\n"
        "Car loan,6.5,9400,280,,,,,,yes\r\n",
        [&](QWidget* preview) {
            QCOMPARE(columnChoices(preview),
                (QStringList { "Name", "APR", "Balance", "Monthly payment", "Promo APR", "Promo until", "Minimum rule",
                    "Minimum percent", "Minimum floor", "Fixed payment" }));
            // Each column the file holds is shown; what a debt does without is blank.
            QCOMPARE(shownDebts(preview),
                (QStringList { "2 | Visa | 24.99% | $3,000.00 | $150.00 |  |  | 0% | 2027-06 | percent | 2% | $25.00 | no",
                    "3 | Car loan | 6.5% | $9,400.00 | $280.00 | $280.00 |  |  |  | fixed |  |  | yes" }));
            QCOMPARE(refusedLines(preview), QStringList());
            // The promotion's APR left out: its month alone is refused, the car loan still read.
            chooseFor(preview, 5, QStringLiteral("Not used"));
            QCOMPARE(refusedLines(preview),
                QStringList { "Line 2: Promo APR is empty: a promotion needs its APR and the last month it applies in" });
            QCOMPARE(shownDebts(preview),
                QStringList { "3 | Car loan | 6.5% | $9,400.00 | $280.00 | $280.00 |  |  | fixed |  |  | yes" });
        });
}

QTEST_MAIN(TestImportPreview)
#include "tst_importpreview.moc"
