// "My Debt Plan" through its real widgets on a store in a scratch folder: the plan it opens on,
// the table's keys, a bad entry refused beside its cell and never saved, undo and redo across
// plan switches and on the stack's own actions, the chooser's actions with their questions
// answered by the fake platform, debts in and out as CSV, a read-only store, the settings, moves
// and sorts with what the status line says of them, and the layout at its smallest and large.

#include "engine/ExampleDebts.h"
#include "planner/debts/DebtsView.h"
#include "planner/LastPlan.h"
#include "planner/PlanSession.h"
#include "planner/PlannerWindow.h"
#include "planner/results/PlanResultsView.h"
#include "store/PlanStore.h"
#include "support/FakePlatform.h"
#include "support/FileModesHold.h"
#include "support/ModalAnswerer.h"
#include "support/NamedControls.h"
#include "support/PageChecks.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace quenlow;
using test::namedChild;

namespace {

// Model column indices of the debts table, in the order the table shows them; tests pass them as
// the column of index() and cell().
enum Column { Name, Apr, Balance, Monthly, Minimum };

// The exact bytes the debts export writes for ExampleCardDebts, CRLF line ends and the empty Note
// included; exportWritesTheDebtsFile compares against it byte for byte, and
// importOfTheSameDebtsIsNoStep imports it as debts equal to the plan's.
const QByteArray CardsCsv = "Name,APR,Balance,Monthly payment,Minimum payment,Note\r\n"
                            "Card 1,19.8,1543.68,32.00,32.00,\r\n"
                            "Card 2,17.9,2100.00,53.00,53.00,\r\n"
                            "Card 3,12.9,1784.32,37.00,37.00,\r\n"
                            "Card 4,19.8,832.91,17.00,17.00,\r\n"
                            "Card 5,21,765.72,19.00,19.00,\r\n";

// Options for a store on path, with the Clock member left empty.
StoreOptions storeAt(const QString& path)
{
    return { .DatabasePath = path, .Clock = {} };
}

using Plans = std::vector<std::pair<QString, std::vector<Debt>>>;

// A store in a scratch folder, the fake platform on 17 December 2026, and the window on it.
// The results are worked out on a worker thread; a test that reads them waits for them first.
void waitForResults(QWidget& window)
{
    // Finds the first PlanResultsView under the window and blocks until its results are ready, so
    // later checks read settled figures.
    window.findChild<PlanResultsView*>()->waitForResults();
}

// Each test makes its own Planner, so its folder, store and window are new and nothing carries
// over but the settings, which init clears.
class Planner {
public:
    // By default one plan named Cards with the five example debts.
    explicit Planner(const Plans& plans = { { "Cards", ExampleCardDebts() } })
    {
        // The clock is set before any store or window exists, so a plan the window makes itself
        // starts in December 2026.
        fake().now = QDateTime(QDate(2026, 12, 17), QTime(9, 30));
        store = std::make_unique<PlanStore>(storeAt(path()));
        for (const auto& [name, debts] : plans) {
            DebtPlan plan;
            plan.Debts = debts;
            // Every plan made here starts in January 2027, so tests can tell these from plans made
            // at the clock's month, December 2026.
            plan.Start = { 2027, 1 };
            // ids follow the order of plans, so ids[0] is the first plan passed.
            ids.push_back(store->createPlan(name, plan));
        }
    }

    FakePlatform& fake() { return guard.fake; }
    QString path() const { return folder.filePath(QStringLiteral("plans.sqlite")); }

    // Assigning a new window to the unique_ptr deletes the one before, so open may be called
    // again, as opensThePlanOpenLast does, to read the remembered plan afresh.
    PlannerWindow& open()
    {
        window = std::make_unique<PlannerWindow>(*store);
        window->show();
        window->activateWindow();
        // Only a warning: key() activates the window again before each key it sends.
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the planner window did not become active");
        // The results are worked out on a worker thread; waiting here means every test starts with
        // them in place.
        waitForResults(*window);
        return *window;
    }

    // Looks a child of the window up by object name, passing the name to namedChild as a QString.
    template<typename W = QWidget>
    W* get(const char* name) const { return namedChild<W>(*window, QString::fromLatin1(name)); }

    DebtsView* table() const { return get<DebtsView>("DebtsTable"); }
    // stored reads a plan from the store by id and shownDebts the plan the window has open; both
    // read the store, not the table, so they show what was kept.
    std::vector<Debt> stored(PlanId id) const { return store->plan(id)->Plan.Debts; }
    std::vector<Debt> shownDebts() const { return store->plan(window->currentPlan())->Plan.Debts; }

    // The Name column of the table's model row by row, the list as the user sees it.
    QStringList names() const
    {
        QStringList list;
        const QAbstractItemModel* model = table()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            list << model->index(row, Name).data().toString();
        return list;
    }

    // The display text of a cell, formatted as shown: the table shows "$1,784.32" where the editor
    // holds "1784.32".
    QString cell(int row, int column) const { return table()->model()->index(row, column).data().toString(); }

    // The table takes focus first, so later key() presses reach it through
    // QApplication::focusWidget.
    void pick(int row, int column = Name) const
    {
        table()->setFocus();
        table()->setCurrentIndex(table()->model()->index(row, column));
    }

    // The open cell editor (one given up may still wait for its deletion, hidden).
    QLineEdit* editor() const
    {
        for (QLineEdit* editor : table()->findChildren<QLineEdit*>(QStringLiteral("DebtCellEditor")))
            if (editor->isVisible())
                return editor;
        return nullptr;
    }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        // A modal form that closed may leave no window active here; the user's window is.
        if (!window->isActiveWindow()) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window.get()))
                qWarning("the planner window did not become active");
        }
        // With nothing focused, the key goes to the window itself.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }

    // Types into the open cell editor and presses Enter; the item view commits on its next pass.
    void type(const QString& text) const
    {
        QLineEdit* open = editor();
        // QVERIFY returns from this helper only; the failure is still recorded against the running
        // test.
        QVERIFY(open);
        QTest::keyClicks(open, text);
        QTest::keyClick(open, Qt::Key_Return);
        QApplication::processEvents();
    }

    // Undo and redo by their keys through key(), so they reach whatever has focus, as the user's
    // keys would.
    void undo() const { key(Qt::Key_Z, Qt::ControlModifier); }
    void redo() const { key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

    // Chooses the item `text` of a drop-down list with the arrow keys, as a keyboard user does.
    void choose(const char* name, const QString& text) const
    {
        // Each Down or Up press moves one item; undoAndRedoButtonsShowTheStacksActions relies on a
        // run of such presses making one step.
        auto* combo = get<QComboBox>(name);
        combo->setFocus();
        const int target = combo->findText(text);
        QVERIFY2(target >= 0, qPrintable(text));
        while (combo->currentIndex() < target)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > target)
            QTest::keyClick(combo, Qt::Key_Up);
    }

    // Plan names in the order the store lists them; a plan brought back by undo of a delete comes
    // back at the end.
    QStringList planNames() const
    {
        QStringList list;
        for (const PlanSummary& plan : store->plans())
            list << plan.Name;
        return list;
    }

    // The chooser's text, the name of the plan the user sees.
    QString shownPlan() const { return get<QComboBox>("PlanChooser")->currentText(); }

    // notice and strategy read the status notice and the chosen strategy's text.
    QLabel* notice() const { return get<QLabel>("PlannerNotice"); }
    QString strategy() const { return get<QComboBox>("ChooseStrategy")->currentText(); }

    // Imports `bytes` as the file `name` through the Import button, in place of the plan's debts.
    void import(const QString& name, const QByteArray& bytes)
    {
        // The file is written into the scratch folder and its path given as the fake platform's
        // answer to the open-file question, so the Import button reads it with no dialog shown.
        const QString file = folder.filePath(name);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        fake().openFileAnswer = file;
        // The answerer takes the preview form the Import button opens; Replace is chosen before
        // Import, so the file's debts take the place of the plan's.
        ModalAnswerer answerer;
        answerer.expect([](QWidget* preview) {
            namedChild<QRadioButton>(*preview, QStringLiteral("RadioImportReplace"))->click();
            namedChild<QPushButton>(*preview, QStringLiteral("BtnImport"))->click();
        });
        QTest::mouseClick(get<QPushButton>("BtnImportDebts"), Qt::LeftButton);
        // allAnswered confirms the preview did open and was answered.
        QVERIFY(answerer.allAnswered());
    }

    // Members are destroyed in reverse order: the window first, then the store it works on, then
    // the folder holding the file, then the guard.
    FakePlatformGuard guard;
    QTemporaryDir folder;
    std::unique_ptr<PlanStore> store;
    std::vector<PlanId> ids;
    std::unique_ptr<PlannerWindow> window;
};

// A modal form answered by typing into its boxes and pressing OK.
ModalAnswerer::Step fillAndAccept(std::vector<std::pair<QString, QString>> boxes)
{
    // boxes is captured by value because the step runs later, after fillAndAccept has returned;
    // each box is found by name and set before the form is accepted.
    return [boxes](QWidget* dialog) {
        for (const auto& [name, text] : boxes)
            test::namedChild<QLineEdit>(*dialog, name)->setText(text);
        // Accept still goes through the form's own checks: addFormRefusesABrokenRule shows a
        // refused accept leaves the form open.
        static_cast<QDialog*>(dialog)->accept();
    };
}

}  // namespace

class TestPlannerWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void opensANewPlanStartingThisMonth();
    void opensThePlanOpenLast();
    void emptyPlanStartsFromTheExampleCards();
    void tableKeysMoveDeleteAndAdd();
    void addFormRefusesABrokenRule();
    void badEntryIsRefusedBesideTheCell_data();
    void badEntryIsRefusedBesideTheCell();
    void correctedEntryIsSaved();
    void enterEditsAndEscGivesUp();
    void undoReachesAcrossPlanSwitches();
    void undoAndRedoButtonsShowTheStacksActions();
    void chooserNewRenameDuplicate();
    void deleteAsksNamingThePlanAndUndoBringsItBack();
    void deletingTheOnlyPlanLeavesAnEmptyOne();
    void importReplacesTheDebts();
    void importWithProblemsChangesNothing();
    void importOfTheSameDebtsIsNoStep();
    void noticeGoesWhenThePlanChanges_data();
    void noticeGoesWhenThePlanChanges();
    void exportWritesTheDebtsFile();
    void exportSavesTheScheduleShown();
    void readOnlyStoreShowsWhyAndTakesNoEdits();
    void readOnlyFolderShowsThePlansInIt();
    void readOnlyFileIsToldAtStartAndClosingOffersACopy_data();
    void readOnlyFileIsToldAtStartAndClosingOffersACopy();
    void storeNoticesAreShown();
    void unsavedChangesAreShown();
    void settingsAreNamedAndUndoable();
    void sortOrdersByTheStrategy();
    void movingSwitchesToCustomArrangement();
    void addDebtTakesAFreeName();
    void layoutHolds_data();
    void layoutHolds();
    void remembersItsSize();
    void everyControlIsNamedAndReachable();
};

void TestPlannerWindow::initTestCase()
{
    // Test mode keeps the remembered plan and size apart from the user's own; the names below pick
    // the settings QSettings() uses.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("QuenlowTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_plannerwindow"));
}

void TestPlannerWindow::init()
{
    QSettings().clear();  // no plan, size or place remembered from another test
}

void TestPlannerWindow::opensANewPlanStartingThisMonth()
{
    // No plans at all: the window makes "My plan" itself, starting in the clock's month, December
    // 2026.
    Planner p(Plans {});
    PlannerWindow& window = p.open();
    QCOMPARE(p.planNames(), QStringList { "My plan" });
    QCOMPARE(window.windowTitle(), QStringLiteral("My Debt Plan - My plan"));
    QCOMPARE(p.get<QComboBox>("ChooseStartMonth")->currentText(), QStringLiteral("December"));
    QCOMPARE(p.get<QSpinBox>("ChooseStartYear")->value(), 2026);
    QCOMPARE(p.get<QStackedWidget>("ResultsStack")->currentWidget()->objectName(), QStringLiteral("EmptyPlan"));
    // Print is off while the plan has no debts.
    QVERIFY(!p.get<QPushButton>("BtnPrintPlan")->isEnabled());
    QCOMPARE(window.undoStack().count(), 0);  // the first plan is no step to take back
    // The plan made is also remembered as the plan open last.
    QCOMPARE(LastOpenPlan(), window.currentPlan());
}

void TestPlannerWindow::opensThePlanOpenLast()
{
    // Two plans with the second remembered, so opening on the first would be the wrong answer.
    Planner p(Plans { { "First", {} }, { "Second", ExampleCardDebts() } });
    RememberLastOpenPlan(p.ids[1]);
    QCOMPARE(p.open().currentPlan(), p.ids[1]);
    QCOMPARE(p.shownPlan(), QStringLiteral("Second"));
    QCOMPARE(p.names().size(), 5);

    // A remembered plan that is gone: the first one.
    RememberLastOpenPlan(p.ids[1] + 100);
    QCOMPARE(p.open().currentPlan(), p.ids[0]);
    QCOMPARE(p.shownPlan(), QStringLiteral("First"));
}

void TestPlannerWindow::emptyPlanStartsFromTheExampleCards()
{
    Planner p(Plans { { "Mine", {} } });
    p.open();
    auto* stack = p.get<QStackedWidget>("ResultsStack");
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("EmptyPlan"));
    QCOMPARE(p.get<QLabel>("CreditorCount")->text(), QStringLiteral("Number of creditors: 0"));

    // BtnEmptyExamples fills the empty plan with the example cards and switches the results from
    // the empty page to the plan's results.
    QTest::mouseClick(p.get<QPushButton>("BtnEmptyExamples"), Qt::LeftButton);
    QCOMPARE(p.names(), (QStringList { "Card 1", "Card 2", "Card 3", "Card 4", "Card 5" }));
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("PlanResults"));
    // The lessons' five cards: 1,543.68 + 2,100.00 + 1,784.32 + 832.91 + 765.72 and 32 + 53 + 37 + 17 + 19.
    QCOMPARE(p.get<QLabel>("TotalBalance")->text(), QStringLiteral("Current balance: $7,026.63"));
    QCOMPARE(p.get<QLabel>("TotalMonthlyPayment")->text(), QStringLiteral("Monthly payments: $158.00"));
    QCOMPARE(p.get<QLabel>("CreditorCount")->text(), QStringLiteral("Number of creditors: 5"));
    // The store holds the cards too, not only the table.
    QVERIFY(p.stored(p.ids[0]) == ExampleCardDebts());
    QVERIFY(p.get<QPushButton>("BtnPrintPlan")->isEnabled());

    // One undo takes all five cards back together, and the empty page returns.
    p.undo();
    QCOMPARE(p.names(), QStringList {});
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("EmptyPlan"));
    QVERIFY(p.stored(p.ids[0]).empty());
    p.redo();
    QCOMPARE(p.names().size(), 5);
}

void TestPlannerWindow::tableKeysMoveDeleteAndAdd()
{
    Planner p;
    p.open();
    p.pick(0);
    // Ctrl+Down twice moves Card 1 from row 0 to row 2, one step each.
    p.key(Qt::Key_Down, Qt::ControlModifier);
    p.key(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(p.names(), (QStringList { "Card 2", "Card 3", "Card 1", "Card 4", "Card 5" }));
    QCOMPARE(p.table()->currentRow(), 2);  // the moved debt stays the chosen one
    // Ctrl+Up moves it back to row 1.
    p.key(Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(p.names(), (QStringList { "Card 2", "Card 1", "Card 3", "Card 4", "Card 5" }));
    // The store's order follows the table's.
    QCOMPARE(p.shownDebts()[1].Name, std::string("Card 1"));

    // Delete removes the chosen row: Card 1, at row 1.
    p.key(Qt::Key_Delete);
    QCOMPARE(p.names(), (QStringList { "Card 2", "Card 3", "Card 4", "Card 5" }));
    QCOMPARE(p.shownDebts().size(), std::size_t(4));

    // Insert opens the add form, which the answerer fills and accepts.
    ModalAnswerer answerer;
    answerer.expect(fillAndAccept({ { "EditDebtName", "Car loan" }, { "EditDebtApr", "6.5" },
        { "EditDebtBalance", "$12,000" }, { "EditDebtMonthly", "350" }, { "EditDebtMinimum", "" } }));
    p.key(Qt::Key_Insert);
    QVERIFY(answerer.allAnswered());
    QCOMPARE(p.names(), (QStringList { "Card 2", "Card 3", "Card 4", "Card 5", "Car loan" }));
    // Worked: "6.5" is 650 hundredths, "$12,000" is 1200000 cents, "350" is 35000 cents, and the
    // empty minimum becomes the monthly payment, 35000.
    QCOMPARE(p.shownDebts().back(), (Debt { "Car loan", 650, 1200000, 35000, 35000, {} }));
    // The new debt, at the end in row 4, is the chosen one.
    QCOMPARE(p.table()->currentRow(), 4);

    // Four steps, each taken back alone, back to the cards as they were.
    QCOMPARE(p.window->undoStack().count(), 5);
    // Five undos, one per step: two moves down, one up, the delete and the add.
    for (int step = 0; step < 5; ++step)
        p.undo();
    QVERIFY(p.shownDebts() == ExampleCardDebts());
}

void TestPlannerWindow::addFormRefusesABrokenRule()
{
    Planner p;
    p.open();
    ModalAnswerer answerer;
    QString refusal;
    // Both attempts and the reject happen inside one answer: a refused accept leaves the same form
    // open.
    answerer.expect([&refusal](QWidget* dialog) {
        test::namedChild<QLineEdit>(*dialog, "EditDebtName")->setText("Card 3");
        test::namedChild<QLineEdit>(*dialog, "EditDebtApr")->setText("9");
        test::namedChild<QLineEdit>(*dialog, "EditDebtBalance")->setText("500");
        test::namedChild<QLineEdit>(*dialog, "EditDebtMonthly")->setText("20");
        static_cast<QDialog*>(dialog)->accept();  // refused: the name is taken
        // The reason is read after the refused accept, while the form is still shown.
        refusal = test::namedChild<QLabel>(*dialog, "DebtFormProblem")->text();
        QVERIFY(dialog->isVisible());
        test::namedChild<QLineEdit>(*dialog, "EditDebtName")->setText("Store card");
        // The first attempt left the minimum empty; 25 is above the monthly payment of 20.
        test::namedChild<QLineEdit>(*dialog, "EditDebtMinimum")->setText("25");
        static_cast<QDialog*>(dialog)->accept();  // refused: the minimum is above the payment
        refusal += '|' + test::namedChild<QLabel>(*dialog, "DebtFormProblem")->text();
        // Reject closes the form with nothing added.
        static_cast<QDialog*>(dialog)->reject();
    });
    QTest::mouseClick(p.get<QPushButton>("BtnAddDebt"), Qt::LeftButton);
    QVERIFY(answerer.allAnswered());
    QCOMPARE(refusal, QStringLiteral("Name \"Card 3\" is already used by another debt|"
                                     "Minimum payment \"$25.00\" is more than the monthly payment \"$20.00\""));
    // Still five debts and no step.
    QCOMPARE(p.names().size(), 5);
    QCOMPARE(p.window->undoStack().count(), 0);
}

void TestPlannerWindow::badEntryIsRefusedBesideTheCell_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");

    // Each row is typed into row 0, Card 1: one past 999.99%; three decimals, which no amount in
    // cents holds; a monthly of $20.00 under Card 1's minimum of $32.00; Card 4's name; and a lone
    // space, taken as empty.
    QTest::newRow("APR above 999.99%") << int(Apr) << "1000" << "APR \"1000\" is out of range: 0% to 999.99%";
    QTest::newRow("balance not an amount") << int(Balance) << "12.345" << "Balance \"12.345\" is not an amount";
    QTest::newRow("monthly below the minimum") << int(Monthly) << "20"
        << "Minimum payment \"$32.00\" is more than the monthly payment \"$20.00\"";
    QTest::newRow("a name another card has") << int(Name) << "Card 4" << "Name \"Card 4\" is already used by another debt";
    QTest::newRow("no name") << int(Name) << " " << "Name is empty";
}

void TestPlannerWindow::badEntryIsRefusedBesideTheCell()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, reason);

    Planner p;
    p.open();
    // The cell's text before the edit, to compare after Esc.
    const QString before = p.cell(0, column);
    p.pick(0, column);
    p.key(Qt::Key_F2);
    QLineEdit* editor = p.editor();
    QVERIFY(editor);
    QTest::keyClicks(editor, typed);  // the editor opens with its text selected: typing replaces it

    // The beep count before the refused Return, so exactly one more beep is expected.
    const int beeps = p.fake().beeps;
    QTest::keyClick(editor, Qt::Key_Return);
    // The reason is shown beside the cell, inside the table's viewport, and the editor stays open
    // holding the text typed.
    QCOMPARE(p.table()->shownProblem(), reason);
    auto* problem = p.get<QLabel>("CellProblem");
    QVERIFY(problem->isVisible());
    QVERIFY(p.table()->viewport()->rect().contains(problem->geometry()));
    QCOMPARE(p.fake().beeps, beeps + 1);
    QCOMPARE(p.editor(), editor);
    QCOMPARE(editor->text(), typed);
    // Nothing reaches the store and no step is made.
    QVERIFY(p.shownDebts() == ExampleCardDebts());
    QCOMPARE(p.window->undoStack().count(), 0);

    // Tab and a click on another row do not leave it either.
    QTest::keyClick(editor, Qt::Key_Tab);
    // Row 3's name cell is outside the editor; clicking it must neither commit the text nor move
    // the current index off row 0.
    const QRect otherRow = p.table()->visualRect(p.table()->model()->index(3, Name));
    QTest::mouseClick(p.table()->viewport(), Qt::LeftButton, {}, otherRow.center());
    QApplication::processEvents();
    QCOMPARE(p.editor(), editor);
    QCOMPARE(editor->text(), typed);
    QCOMPARE(p.table()->currentIndex(), p.table()->model()->index(0, column));
    QCOMPARE(p.table()->shownProblem(), reason);
    QVERIFY(p.shownDebts() == ExampleCardDebts());

    // Esc gives the text up; the cell shows what it held.
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    // A given-up editor may still wait for its deletion, hidden; either way none is visible.
    QVERIFY(!p.editor() || !p.editor()->isVisible());
    QCOMPARE(p.table()->shownProblem(), QString());
    QCOMPARE(p.cell(0, column), before);
    QVERIFY(p.shownDebts() == ExampleCardDebts());
}

void TestPlannerWindow::correctedEntryIsSaved()
{
    Planner p;
    p.open();
    // Row 1 is Card 2, APR 17.9%, stored as 1790.
    p.pick(1, Apr);
    p.key(Qt::Key_F2);
    QLineEdit* editor = p.editor();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("1200"));
    QTest::keyClick(editor, Qt::Key_Return);
    // 1200 is outside 0% to 999.99%, so the first Return is refused.
    QCOMPARE(p.table()->shownProblem(), QStringLiteral("APR \"1200\" is out of range: 0% to 999.99%"));

    // The reason follows the typing and goes once the text is right.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(p.table()->shownProblem(), QString());  // "12" is a sound APR
    // ".5%" makes "12.5%": the percent sign is taken, and 12.5% is stored as 1250.
    QTest::keyClicks(editor, QStringLiteral(".5%"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(p.cell(1, Apr), QStringLiteral("12.5%"));
    QCOMPARE(p.shownDebts()[1].AprHundredths, 1250);
    // One step for the edit; undo puts back 1790.
    QCOMPARE(p.window->undoStack().count(), 1);
    p.undo();
    QCOMPARE(p.shownDebts()[1].AprHundredths, 1790);
}

void TestPlannerWindow::enterEditsAndEscGivesUp()
{
    Planner p;
    p.open();
    // Row 2 is Card 3, balance 178432 cents.
    p.pick(2, Balance);
    // Return on a cell opens the editor as F2 does, on the plain figure without "$" or commas.
    p.key(Qt::Key_Return);
    QLineEdit* editor = p.editor();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->text(), QStringLiteral("1784.32"));
    QTest::keyClicks(editor, QStringLiteral("2000"));
    // Esc drops "2000" and the cell keeps its value.
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    QCOMPARE(p.cell(2, Balance), QStringLiteral("$1,784.32"));

    p.key(Qt::Key_Return);
    QTest::keyClicks(p.editor(), QStringLiteral("2,000"));
    // The keypad's Enter commits like Return; "2,000" with its comma is read as 200000 cents and
    // shown as "$2,000.00".
    QTest::keyClick(p.editor(), Qt::Key_Enter);
    QApplication::processEvents();
    QCOMPARE(p.cell(2, Balance), QStringLiteral("$2,000.00"));
    QCOMPARE(p.shownDebts()[2].BalanceCents, 200000);
}

void TestPlannerWindow::undoReachesAcrossPlanSwitches()
{
    // Two plans with the same cards; Alpha is remembered so it opens first.
    Planner p(Plans { { "Alpha", ExampleCardDebts() }, { "Beta", ExampleCardDebts() } });
    RememberLastOpenPlan(p.ids[0]);
    PlannerWindow& window = p.open();

    p.pick(0);
    // Deleting Card 1 from Alpha is the first step.
    QTest::mouseClick(p.get<QPushButton>("BtnDeleteDebt"), Qt::LeftButton);
    QCOMPARE(p.stored(p.ids[0]).size(), std::size_t(4));

    // Switching plans is no step: the next two undos reach Beta's edit and then Alpha's delete
    // with nothing between.
    p.choose("PlanChooser", "Beta");
    QCOMPARE(window.currentPlan(), p.ids[1]);
    QCOMPARE(p.names().size(), 5);
    p.pick(1, Apr);
    p.key(Qt::Key_F2);
    // Beta's row 1, Card 2, gets 9.9%, stored as 990.
    p.type(QStringLiteral("9.9"));
    QCOMPARE(p.stored(p.ids[1])[1].AprHundredths, 990);

    p.undo();  // Beta's edit, Beta still shown
    QCOMPARE(window.currentPlan(), p.ids[1]);
    QCOMPARE(p.stored(p.ids[1])[1].AprHundredths, 1790);
    QCOMPARE(p.cell(1, Apr), QStringLiteral("17.9%"));

    p.undo();  // Alpha's delete: Alpha opens again with Card 1 back
    QCOMPARE(window.currentPlan(), p.ids[0]);
    QCOMPARE(p.shownPlan(), QStringLiteral("Alpha"));
    QCOMPARE(window.windowTitle(), QStringLiteral("My Debt Plan - Alpha"));
    QCOMPARE(p.names(), (QStringList { "Card 1", "Card 2", "Card 3", "Card 4", "Card 5" }));
    QVERIFY(p.stored(p.ids[0]) == ExampleCardDebts());
    // Undo also makes Alpha the remembered plan.
    QCOMPARE(LastOpenPlan(), p.ids[0]);

    p.redo();
    QCOMPARE(window.currentPlan(), p.ids[0]);
    QCOMPARE(p.names().first(), QStringLiteral("Card 2"));
    p.redo();  // Beta's edit: Beta opens again
    QCOMPARE(window.currentPlan(), p.ids[1]);
    QCOMPARE(p.shownPlan(), QStringLiteral("Beta"));
    QCOMPARE(p.cell(1, Apr), QStringLiteral("9.9%"));
    // With both steps redone, nothing is left to redo.
    QVERIFY(!window.undoStack().canRedo());
}

void TestPlannerWindow::undoAndRedoButtonsShowTheStacksActions()
{
    Planner p;
    p.open();
    auto* undo = p.get<QPushButton>("BtnUndo");
    auto* redo = p.get<QPushButton>("BtnRedo");
    // The & marks U as the button's mnemonic.
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    // The stack starts empty, so both buttons start off.
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    // Arrowing through the strategies is one step; arrowed back, no step at all.
    p.choose("ChooseStrategy", "Lowest Balance First");
    // Three Down presses, from Annual Percentage Rate at item 0 to Lowest Balance First at item 3,
    // make one step.
    QCOMPARE(p.window->undoStack().count(), 1);
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo Change strategy (Ctrl+Z)"));
    // Arrowing back to item 0 ends on the starting strategy, and the step is gone rather than kept
    // as a change to itself.
    p.choose("ChooseStrategy", "Annual Percentage Rate");
    QCOMPARE(p.window->undoStack().count(), 0);
    QVERIFY(!undo->isEnabled());

    p.pick(0);
    QTest::mouseClick(p.get<QPushButton>("BtnDeleteDebt"), Qt::LeftButton);
    QVERIFY(undo->isEnabled());
    // The tooltip names the step, with the debt's name, and its shortcut.
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo Delete Card 1 (Ctrl+Z)"));
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(p.names().size(), 5);
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    QCOMPARE(redo->toolTip(), QStringLiteral("Redo Delete Card 1 (Ctrl+Shift+Z)"));

    // Ctrl+Y redoes as well as Ctrl+Shift+Z.
    p.key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(p.names(), (QStringList { "Card 2", "Card 3", "Card 4", "Card 5" }));
    p.undo();
    QCOMPARE(p.names().size(), 5);
    p.redo();
    QCOMPARE(p.names().size(), 4);
    // Buttons and keys work on the same stack: after the last redo, undo then redo by mouse leave
    // four debts.
    QTest::mouseClick(undo, Qt::LeftButton);
    QTest::mouseClick(redo, Qt::LeftButton);
    QCOMPARE(p.shownDebts().size(), std::size_t(4));
}

void TestPlannerWindow::chooserNewRenameDuplicate()
{
    Planner p;
    PlannerWindow& window = p.open();
    ModalAnswerer answerer;

    QString suggested;
    answerer.expect([&suggested](QWidget* dialog) {
        auto* box = test::namedChild<QLineEdit>(*dialog, "EditPlanName");
        // The suggestion is read before the box is overwritten.
        suggested = box->text();
        // The spaces around the name are trimmed: the plan is named "Holiday".
        box->setText(QStringLiteral("  Holiday  "));
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(p.get<QPushButton>("BtnNewPlan"), Qt::LeftButton);
    QCOMPARE(suggested, QStringLiteral("My plan"));
    QCOMPARE(p.planNames(), (QStringList { "Cards", "Holiday" }));
    QCOMPARE(p.shownPlan(), QStringLiteral("Holiday"));
    QCOMPARE(p.names(), QStringList {});
    const StoredPlan holiday = *p.store->plan(window.currentPlan());
    QCOMPARE(holiday.Plan.Start, (YearMonth { 2026, 12 }));  // a new plan starts this month

    // A name another plan has (in any case) is refused, with the reason.
    QString refusal;
    answerer.expect([&refusal](QWidget* dialog) {
        // "cards" differs from "Cards" only by case; plan names clash regardless of case, unlike
        // debt names in UniqueDebtName.
        test::namedChild<QLineEdit>(*dialog, "EditPlanName")->setText(QStringLiteral("cards"));
        static_cast<QDialog*>(dialog)->accept();
        refusal = test::namedChild<QLabel>(*dialog, "PlanNameProblem")->text();
        test::namedChild<QLineEdit>(*dialog, "EditPlanName")->setText(QStringLiteral("Summer"));
        static_cast<QDialog*>(dialog)->accept();
    });
    // Rename works on the plan shown, Holiday.
    QTest::mouseClick(p.get<QPushButton>("BtnRenamePlan"), Qt::LeftButton);
    QCOMPARE(refusal, QStringLiteral("There is already a plan named \"cards\""));
    QCOMPARE(p.planNames(), (QStringList { "Cards", "Summer" }));
    QCOMPARE(p.shownPlan(), QStringLiteral("Summer"));

    p.choose("PlanChooser", "Cards");
    answerer.expect([&suggested](QWidget* dialog) {
        suggested = test::namedChild<QLineEdit>(*dialog, "EditPlanName")->text();
        static_cast<QDialog*>(dialog)->accept();
    });
    // Duplicate copies the plan shown, Cards, and suggests its name followed by " copy".
    QTest::mouseClick(p.get<QPushButton>("BtnDuplicatePlan"), Qt::LeftButton);
    QCOMPARE(suggested, QStringLiteral("Cards copy"));
    QCOMPARE(p.planNames(), (QStringList { "Cards", "Summer", "Cards copy" }));
    QCOMPARE(p.shownPlan(), QStringLiteral("Cards copy"));
    // The copy's plan content equals the original's.
    QVERIFY(p.store->plan(window.currentPlan())->Plan == p.store->plan(p.ids[0])->Plan);

    // Cancel changes nothing.
    answerer.expect([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    QTest::mouseClick(p.get<QPushButton>("BtnNewPlan"), Qt::LeftButton);
    QCOMPARE(p.planNames().size(), 3);
    QVERIFY(answerer.allAnswered());
    // No modal came up that no answer was given for.
    QVERIFY(answerer.unexpected.isEmpty());

    // Undo takes them back one by one: the copy, the rename, the new plan.
    p.undo();
    QCOMPARE(p.planNames(), (QStringList { "Cards", "Summer" }));
    p.undo();
    QCOMPARE(p.planNames(), (QStringList { "Cards", "Holiday" }));
    QCOMPARE(p.shownPlan(), QStringLiteral("Holiday"));
    p.undo();
    QCOMPARE(p.planNames(), QStringList { "Cards" });
    QCOMPARE(window.currentPlan(), p.ids[0]);
    // Redo makes them again in the same order.
    p.redo();
    QCOMPARE(p.planNames(), (QStringList { "Cards", "Holiday" }));
    p.redo();
    QCOMPARE(p.planNames(), (QStringList { "Cards", "Summer" }));
}

void TestPlannerWindow::deleteAsksNamingThePlanAndUndoBringsItBack()
{
    // Car holds one debt, so deleting Cards leaves another plan to show.
    Planner p(Plans { { "Cards", ExampleCardDebts() }, { "Car", { Debt { "Car loan", 650, 1200000, 35000, 35000, {} } } } });
    RememberLastOpenPlan(p.ids[0]);
    PlannerWindow& window = p.open();

    // No to the question leaves both plans as they were.
    p.fake().yesNoAnswer = false;
    QTest::mouseClick(p.get<QPushButton>("BtnDeletePlan"), Qt::LeftButton);
    QCOMPARE(p.fake().yesNoQuestions, QStringList { "Delete the plan \"Cards\" with its 5 debts?\n\n"
                                                    "Undo brings it back while this window is open." });
    QCOMPARE(p.planNames(), (QStringList { "Cards", "Car" }));

    // Yes deletes Cards.
    p.fake().yesNoAnswer = true;
    QTest::mouseClick(p.get<QPushButton>("BtnDeletePlan"), Qt::LeftButton);
    QCOMPARE(p.planNames(), QStringList { "Car" });
    // After the delete the window shows the remaining plan, Car.
    QCOMPARE(window.currentPlan(), p.ids[1]);
    QCOMPARE(p.names(), QStringList { "Car loan" });

    // Edit the remaining plan, then take both steps back: the deleted plan returns whole.
    p.pick(0, Monthly);
    // The edit on Car comes after the delete, so the undos must pass it before reaching the
    // delete.
    p.key(Qt::Key_F2);
    p.type(QStringLiteral("400"));
    p.undo();
    p.undo();
    // Cards comes back at the end of the list, with its debts and its January 2027 start.
    QCOMPARE(p.planNames(), (QStringList { "Car", "Cards" }));
    QCOMPARE(p.shownPlan(), QStringLiteral("Cards"));
    QVERIFY(p.shownDebts() == ExampleCardDebts());
    QCOMPARE(p.store->plan(window.currentPlan())->Plan.Start, (YearMonth { 2027, 1 }));

    // Redo deletes it again, and the edit to the other plan is made again.
    p.redo();
    QCOMPARE(p.planNames(), QStringList { "Car" });
    p.redo();
    // The redone edit: 400 is 40000 cents.
    QCOMPARE(p.stored(p.ids[1])[0].MonthlyPaymentCents, 40000);
    // And back once more: the steps follow the plan under its new id.
    p.undo();
    p.undo();
    QCOMPARE(p.planNames(), (QStringList { "Car", "Cards" }));
}

void TestPlannerWindow::deletingTheOnlyPlanLeavesAnEmptyOne()
{
    Planner p;
    PlannerWindow& window = p.open();
    p.fake().yesNoAnswer = true;
    // Deleting the only plan puts a new empty "My plan" in its place; one undo brings Cards back
    // and drops it, and redo does both again.
    QTest::mouseClick(p.get<QPushButton>("BtnDeletePlan"), Qt::LeftButton);
    QCOMPARE(p.planNames(), QStringList { "My plan" });
    QCOMPARE(p.names(), QStringList {});
    QCOMPARE(p.get<QStackedWidget>("ResultsStack")->currentWidget()->objectName(), QStringLiteral("EmptyPlan"));
    p.undo();
    QCOMPARE(p.planNames(), QStringList { "Cards" });
    QVERIFY(p.store->plan(window.currentPlan())->Plan.Debts == ExampleCardDebts());
    p.redo();
    QCOMPARE(p.planNames(), QStringList { "My plan" });
}

void TestPlannerWindow::importReplacesTheDebts()
{
    Planner p;
    p.open();
    const QString file = p.folder.filePath(QStringLiteral("mine.csv"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The columns come in another order and in lower case, a quoted field holds a comma, amounts
    // carry "$", commas and "%", and there is no minimum column.
    out.write("name,balance,apr,monthly payment\r\n\"Store card, gold\",\"$1,200.50\",24.99%,60\r\nCar loan,12000,6.5,350\r\n");
    out.close();

    p.fake().openFileAnswer = file;
    ModalAnswerer answerer;
    answerer.expect([](QWidget* preview) {
        namedChild<QRadioButton>(*preview, QStringLiteral("RadioImportReplace"))->click();
        namedChild<QPushButton>(*preview, QStringLiteral("BtnImport"))->click();
    });
    QTest::mouseClick(p.get<QPushButton>("BtnImportDebts"), Qt::LeftButton);
    QVERIFY(answerer.allAnswered());
    QCOMPARE(p.names(), (QStringList { "Store card, gold", "Car loan" }));
    // Worked: 24.99% is 2499, "$1,200.50" is 120050 cents, 60 is 6000 cents, and with no minimum
    // the minimum equals the monthly, 6000.
    QCOMPARE(p.shownDebts()[0], (Debt { "Store card, gold", 2499, 120050, 6000, 6000, {} }));
    QCOMPARE(p.get<QLabel>("PlannerNotice")->text(),
        QStringLiteral("2 debts imported from mine.csv. Undo puts the previous debts back."));
    // The result is told in the notice, with no message box.
    QVERIFY(p.fake().messageBoxes.isEmpty());
    p.undo();
    QVERIFY(p.shownDebts() == ExampleCardDebts());
}

void TestPlannerWindow::importWithProblemsChangesNothing()
{
    Planner p;
    p.open();
    const QString file = p.folder.filePath(QStringLiteral("debts.csv"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("Name,APR,Balance,Monthly payment\nVisa,19.8,1000,40\nStore,abc,500,20\nVisa,10,100,10\n");
    out.close();
    p.fake().openFileAnswer = file;
    // The preview lists the refused lines; Cancel leaves the plan as it was.
    QStringList refused;
    ModalAnswerer answerer;
    answerer.expect([&refused](QWidget* preview) {
        auto* lines = namedChild<QListWidget>(*preview, QStringLiteral("ImportRefusedLines"));
        for (int row = 0; row < lines->count(); ++row)
            refused << lines->item(row)->text();
        // Cancel in the preview, after its list is read.
        namedChild<QPushButton>(*preview, QStringLiteral("BtnImportCancel"))->click();
    });
    QTest::mouseClick(p.get<QPushButton>("BtnImportDebts"), Qt::LeftButton);
    QVERIFY(answerer.allAnswered());
    QCOMPARE(refused, (QStringList { "Line 3: APR \"abc\" is not a percentage",
                          "Line 4: Name \"Visa\" is already used on line 2" }));
    QVERIFY(p.fake().messageBoxes.isEmpty());
    QVERIFY(p.shownDebts() == ExampleCardDebts());
    QCOMPARE(p.window->undoStack().count(), 0);

    // A file that is not there: said so, nothing changed.
    p.fake().openFileAnswer = p.folder.filePath(QStringLiteral("gone.csv"));
    QTest::mouseClick(p.get<QPushButton>("BtnImportDebts"), Qt::LeftButton);
    // One message box, for the missing file.
    QCOMPARE(p.fake().messageBoxes.size(), 1);
    QVERIFY(p.fake().messageBoxes[0].text.startsWith(QStringLiteral("The debts could not be read from\n")));
    QVERIFY(p.shownDebts() == ExampleCardDebts());

    // Cancel in the dialog: nothing at all.
    p.fake().openFileAnswer.clear();
    QTest::mouseClick(p.get<QPushButton>("BtnImportDebts"), Qt::LeftButton);
    // Still one box: an empty answer is a cancelled dialog.
    QCOMPARE(p.fake().messageBoxes.size(), 1);
    QVERIFY(answerer.unexpected.isEmpty());
}

void TestPlannerWindow::importOfTheSameDebtsIsNoStep()
{
    Planner p;
    p.open();
    // CardsCsv holds the same five debts the plan has.
    p.import(QStringLiteral("cards.csv"), CardsCsv);
    // The notice says so, and no step is made.
    QCOMPARE(p.notice()->text(), QStringLiteral("The plan holds the 5 debts of cards.csv already: nothing changed."));
    QVERIFY(p.fake().messageBoxes.isEmpty());
    QCOMPARE(p.window->undoStack().count(), 0);
    QVERIFY(p.shownDebts() == ExampleCardDebts());
}

void TestPlannerWindow::noticeGoesWhenThePlanChanges_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("the import undone") << "undo";
    QTest::newRow("a new empty plan") << "new plan";
    QTest::newRow("another plan chosen") << "other plan";
    QTest::newRow("a debt edited") << "edit";
}

void TestPlannerWindow::noticeGoesWhenThePlanChanges()
{
    QFETCH(QString, then);
    Planner p(Plans { { "Cards", ExampleCardDebts() }, { "Car", { Debt { "Car loan", 650, 1200000, 35000, 35000, {} } } } });
    RememberLastOpenPlan(p.ids[0]);
    p.open();
    // One debt replaces the five cards, leaving a notice to watch.
    p.import(QStringLiteral("mine.csv"), "Name,APR,Balance,Monthly payment\r\nStore card,24.99,1200.50,60\r\n");
    QCOMPARE(p.notice()->text(), QStringLiteral("1 debt imported from mine.csv. Undo puts the previous debts back."));
    QVERIFY(p.notice()->isVisible());

    ModalAnswerer answerer;
    // Each row ends the notice a different way: undo, a new plan, another plan chosen, or an edit.
    if (then == "undo") {
        p.undo();
        QVERIFY(p.shownDebts() == ExampleCardDebts());
    } else if (then == "new plan") {
        answerer.expect(fillAndAccept({ { "EditPlanName", "Fresh" } }));
        QTest::mouseClick(p.get<QPushButton>("BtnNewPlan"), Qt::LeftButton);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(p.shownPlan(), QStringLiteral("Fresh"));
    } else if (then == "other plan") {
        p.choose("PlanChooser", "Car");
        QCOMPARE(p.window->currentPlan(), p.ids[1]);
    } else {
        // After the import, row 0 is Store card; its APR becomes 19.9%, stored as 1990.
        p.pick(0, Apr);
        p.key(Qt::Key_F2);
        p.type(QStringLiteral("19.9"));
        QCOMPARE(p.shownDebts()[0].AprHundredths, 1990);
    }
    QCOMPARE(p.notice()->text(), QString());
    QVERIFY(!p.notice()->isVisible());
}

void TestPlannerWindow::exportWritesTheDebtsFile()
{
    Planner p;
    p.open();
    const QString file = p.folder.filePath(QStringLiteral("out.csv"));
    // The path the fake platform gives as the answer to the save-file question.
    p.fake().saveFileAnswer = file;
    QTest::mouseClick(p.get<QPushButton>("BtnExportDebts"), Qt::LeftButton);
    QCOMPARE(p.fake().saveFileQuestions.size(), 1);
    // The suggested file name is the plan's name followed by " debts.csv".
    QVERIFY(p.fake().saveFileQuestions[0].endsWith(QStringLiteral("/Cards debts.csv")));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Byte for byte CardsCsv.
    QCOMPARE(written.readAll(), CardsCsv);

    // A folder that is not there: the error is shown and no file is left.
    p.fake().saveFileAnswer = p.folder.filePath(QStringLiteral("missing/out.csv"));
    QTest::mouseClick(p.get<QPushButton>("BtnExportDebts"), Qt::LeftButton);
    QCOMPARE(p.fake().messageBoxes.size(), 1);
    QVERIFY(p.fake().messageBoxes[0].text.startsWith(QStringLiteral("The debts could not be saved as\n")));
    QVERIFY(!QFile::exists(p.fake().saveFileAnswer));
}

void TestPlannerWindow::exportSavesTheScheduleShown()
{
    Planner p;
    p.open();
    // Worked: 6 years 2 months is 6 × 12 + 2 = 74 months from the January 2027 start.
    QCOMPARE(p.get<QLabel>("DebtFreeLine")->text(), QStringLiteral("Debt free in February 2033, in 6 years 2 months"));
    const QString file = p.folder.filePath(QStringLiteral("schedule.csv"));
    p.fake().saveFileAnswer = file;
    QTest::mouseClick(p.get<QPushButton>("BtnExportSchedule"), Qt::LeftButton);
    QCOMPARE(p.fake().saveFileQuestions.size(), 1);
    QVERIFY(p.fake().saveFileQuestions[0].endsWith(QStringLiteral("/Cards schedule.csv")));
    // The months shown, 6 years 2 months: 74 rows under the column names, the last owing nothing.
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Split on '\n', each CRLF line keeps its '\r', and the text after the final '\n' is one empty
    // entry: 1 + 74 + 1.
    const QList<QByteArray> lines = written.readAll().split('\n');
    QCOMPARE(lines.size(), 1 + 74 + 1);  // the last line ends like every other
    QVERIFY(lines.first().startsWith("Month,Date,Card 5 payment,Card 5 interest,Card 5 balance,"));
    // lines[74] is the 74th row after the column names: January 2027 is month 1, so month 74, 73
    // months on, is February 2033.
    QVERIFY(lines[74].startsWith("74,2033-02,"));
    // Its last field, what is left owing, is 0.00.
    QVERIFY(lines[74].endsWith(",0.00\r"));
    QVERIFY(p.fake().messageBoxes.isEmpty());
}

void TestPlannerWindow::readOnlyStoreShowsWhyAndTakesNoEdits()
{
    // first holds the plans file for as long as its store lives.
    Planner first;
    // A second copy of the program on the same file sees it held and shows it read-only.
    PlanStore second(storeAt(first.path()));
    QCOMPARE(second.saveState(), SaveState::ReadOnly);
    PlannerWindow window(second);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    waitForResults(window);

    auto* status = namedChild<QLabel>(window, "SaveStatus");
    QVERIFY(status->isVisible());
    // The status shows the store's own reason.
    QCOMPARE(status->text(), second.stateReason());
    QVERIFY(status->text().contains(QStringLiteral("are open in another copy of Quenlow")));
    QVERIFY(namedChild<QWidget>(window, "BtnReloadPlans")->isVisible());
    // Every control that changes a plan; each must be off while the store is read-only.
    const char* const editing[] = { "BtnAddDebt", "BtnEditDebt", "BtnDeleteDebt", "BtnMoveUp", "BtnMoveDown",
        "BtnSortDebts", "BtnNewPlan", "BtnRenamePlan", "BtnDuplicatePlan", "BtnDeletePlan", "BtnImportDebts",
        "ChooseStrategy", "EditPledge", "ChooseStartMonth", "ChooseStartYear", "RadioImmediate", "RadioDeferred",
        "BtnUseStrategy" };
    for (const char* name : editing)
        QVERIFY2(!namedChild<QWidget>(window, name)->isEnabled(), name);
    QVERIFY(namedChild<QWidget>(window, "BtnExportDebts")->isEnabled());  // reading is allowed
    QCOMPARE(namedChild<QLabel>(window, "StrategyHint")->text(),
        QStringLiteral("This plan is read-only: its strategy cannot be changed here."));

    auto* table = namedChild<DebtsView>(window, "DebtsTable");
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, Apr));
    // Neither F2 nor Return opens a cell editor, and Delete removes nothing, as the count of five
    // below shows.
    QTest::keyClick(table, Qt::Key_F2);
    QTest::keyClick(table, Qt::Key_Return);
    QVERIFY(!table->findChild<QLineEdit*>(QStringLiteral("DebtCellEditor")));
    QTest::keyClick(table, Qt::Key_Delete);
    // addDebt reports false and adds nothing.
    QVERIFY(!window.addDebt(Debt { "Visa", 1980, 100000, 4000, 4000, {} }));
    // A click on another strategy's row chooses nothing either.
    auto* strategies = namedChild<QTableView>(window, "StrategyTable");
    // The strategy table is shown so the click can land on it; row 3 is Lowest Balance First, in
    // the strategy list's order.
    strategies->show();
    const QRect lowestBalance = strategies->visualRect(strategies->model()->index(3, 0));
    QTest::mouseClick(strategies->viewport(), Qt::LeftButton, {}, lowestBalance.center());
    // The strategy is still HighestApr, and no step was made.
    QCOMPARE(second.plan(window.currentPlan())->Plan.Strategy, PlanStrategy::HighestApr);
    QCOMPARE(second.plan(window.currentPlan())->Plan.Debts.size(), std::size_t(5));
    QCOMPARE(window.undoStack().count(), 0);

    // While the first copy has the file, the window's look at it changes nothing.
    auto* watch = window.findChild<QTimer*>(QStringLiteral("StoreWatch"));
    // StoreWatch is a timer that runs while the store is read-only and stops once it is not.
    QVERIFY(watch && watch->isActive());
    // Invoking its timeout signal makes the window look at the file at once, with no wait for the
    // timer.
    QVERIFY(QMetaObject::invokeMethod(watch, "timeout"));
    QCOMPARE(second.saveState(), SaveState::ReadOnly);
    QVERIFY(!namedChild<QWidget>(window, "BtnAddDebt")->isEnabled());

    // Reload shows what the first copy has done since, still read-only.
    QVERIFY(first.store->createPlan(QStringLiteral("From the other copy")) != 0);
    // The chooser still lists one plan before Reload.
    QCOMPARE(namedChild<QComboBox>(window, "PlanChooser")->count(), 1);
    QTest::mouseClick(namedChild<QPushButton>(window, "BtnReloadPlans"), Qt::LeftButton);
    QCOMPARE(namedChild<QComboBox>(window, "PlanChooser")->count(), 2);
    // Reload keeps Cards as the plan shown.
    QCOMPARE(namedChild<QComboBox>(window, "PlanChooser")->currentText(), QStringLiteral("Cards"));
    QCOMPARE(second.saveState(), SaveState::ReadOnly);
    QVERIFY(!namedChild<QWidget>(window, "BtnNewPlan")->isEnabled());

    // Once it has closed, the next look takes the plans over and every edit control comes back.
    first.store.reset();
    QVERIFY(QMetaObject::invokeMethod(watch, "timeout"));
    // With first's store gone the file is free, so the next look turns the store to Saved, and the
    // timer stops.
    QCOMPARE(second.saveState(), SaveState::Saved);
    QVERIFY(!watch->isActive());
    QVERIFY(!status->isVisible());
    QVERIFY(!namedChild<QWidget>(window, "BtnReloadPlans")->isVisible());
    // The notice tells the user the plans can be changed now, naming the file.
    QCOMPARE(namedChild<QLabel>(window, "PlannerNotice")->text(),
        QStringLiteral("Your plans in %1 can be changed here now.").arg(first.path()));
    for (const char* name : editing) {
        if (qstrcmp(name, "BtnSortDebts") != 0 && qstrcmp(name, "BtnMoveUp") != 0)  // these follow the row and order
            QVERIFY2(namedChild<QWidget>(window, name)->isEnabled(), name);
    }
    // The same click now chooses Lowest Balance First.
    QTest::mouseClick(strategies->viewport(), Qt::LeftButton, {}, lowestBalance.center());
    QCOMPARE(second.plan(window.currentPlan())->Plan.Strategy, PlanStrategy::LowestBalance);
}

void TestPlannerWindow::readOnlyFolderShowsThePlansInIt()
{
    Planner p;
    // The store is closed before the folder's mode changes and opened again inside the hold.
    p.store.reset();
    const QString folder = p.folder.path();
    const QFile::Permissions writable = QFileInfo(folder).permissions();
    // Owner read and search only: files in the folder can be read, but none can be made in it.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    {
        const test::FileModesHold modes;
        p.store = std::make_unique<PlanStore>(storeAt(p.path()));
        p.open();
        // The plans in the file, not an empty plan of the window's own.
        QCOMPARE(p.planNames(), QStringList { "Cards" });
        QCOMPARE(p.names().size(), 5);
        QCOMPARE(p.get<QLabel>("SaveStatus")->text(),
            QStringLiteral("Your plans in %1 are shown read-only: the folder %2 cannot be written to. They can be changed "
                           "here once it can.")
                .arg(p.path(), folder));
        QVERIFY(!p.get<QWidget>("BtnAddDebt")->isEnabled());
        QVERIFY(!p.get<QWidget>("BtnUseStrategy")->isEnabled());
        // The window goes first, then the store it works on, both before the folder is writable
        // again.
        p.window.reset();
        p.store.reset();
    }
    // Writable again so the temporary folder can be removed.
    QVERIFY(QFile::setPermissions(folder, writable));
}

void TestPlannerWindow::readOnlyFileIsToldAtStartAndClosingOffersACopy_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("answer");       // to "Save a copy ...?"
    QTest::addColumn<QString>("copyName");  // chosen in the save dialog; empty is Cancel
    QTest::addColumn<bool>("closes");
    // Rows: nothing changed, so no question; No, so it closes and the changes are lost; a copy
    // saved, then it closes; Cancel in the save dialog keeps it open; a copy into a folder never
    // made fails, says why and keeps it open.
    QTest::newRow("nothing changed: closes without asking") << false << false << QString() << true;
    QTest::newRow("no copy: closes, the changes are lost") << true << false << QString() << true;
    QTest::newRow("a copy saved, then closes") << true << true << QStringLiteral("copy/My plans.sqlite") << true;
    QTest::newRow("the save dialog cancelled: stays open") << true << true << QString() << false;
    QTest::newRow("the copy cannot be made: says why, stays open") << true << true
                                                                    << QStringLiteral("missing/My plans.sqlite") << false;
}

void TestPlannerWindow::readOnlyFileIsToldAtStartAndClosingOffersACopy()
{
    QFETCH(bool, changed);
    QFETCH(bool, answer);
    QFETCH(QString, copyName);
    QFETCH(bool, closes);

    Planner p;
    // The store is closed so the mode change comes before it opens the file again.
    p.store.reset();
    // The file is read-only for everyone while its folder stays writable, unlike
    // readOnlyFolderShowsThePlansInIt.
    QVERIFY(QFile::setPermissions(p.path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The file's bytes now, to show after closing that nothing was written to it.
    const QByteArray before = [&] {
        QFile file(p.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const test::FileModesHold modes;
    p.store = std::make_unique<PlanStore>(storeAt(p.path()));
    PlannerWindow& window = p.open();

    // Said at start, before the user has changed anything; the plans are there to work on.
    auto* status = p.get<QLabel>("SaveStatus");
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), QStringLiteral("Your plans are not saved: the plans file %1 is read-only. The planner keeps "
                                            "your changes while it is open and tries again with your next change.")
                                 .arg(p.path()));
    // Unlike a file held by another copy, these plans can still be edited; only saving fails.
    QCOMPARE(p.names().size(), 5);
    QVERIFY(p.get<QWidget>("BtnAddDebt")->isEnabled());
    if (changed) {
        ModalAnswerer answerer;
        // The one change: a new plan "Next year".
        answerer.expect(fillAndAccept({ { QStringLiteral("EditPlanName"), QStringLiteral("Next year") } }));
        QTest::mouseClick(p.get<QPushButton>("BtnNewPlan"), Qt::LeftButton);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(p.planNames(), (QStringList { "Cards", "Next year" }));
    }
    p.fake().yesNoAnswer = answer;
    // An empty copyName answers the save dialog with Cancel; otherwise the copy goes to that path
    // in the scratch folder.
    p.fake().saveFileAnswer = copyName.isEmpty() ? QString() : p.folder.filePath(copyName);
    // The copy's folder is made, except for the "missing/" row, where it stays absent so the copy
    // cannot be written.
    if (!copyName.isEmpty() && !copyName.startsWith(QLatin1String("missing/")))
        QVERIFY(QDir().mkpath(QFileInfo(p.fake().saveFileAnswer).absolutePath()));

    window.close();
    // close() may be refused; closes is compared with whether the window is hidden.
    QCOMPARE(!window.isVisible(), closes);
    if (!changed) {
        // Nothing changed, so nothing was asked.
        QVERIFY(p.fake().yesNoQuestions.isEmpty());
        return;
    }
    QCOMPARE(p.fake().yesNoQuestions,
        QStringList { QStringLiteral("Your latest changes to your plans could not be saved in %1.\n\nSave a copy of your "
                                     "plans in another file before the planner closes? If not, those changes are lost.")
                          .arg(p.path()) });
    // The save dialog is shown only after Yes.
    QCOMPARE(p.fake().saveFileQuestions.size(), answer ? 1 : 0);
    // Whatever the answer, the store still holds changes not saved.
    QVERIFY(p.store->hasUnsavedChanges());
    QFile file(p.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);  // the plans file itself is never touched
    if (copyName.isEmpty())
        return;
    // Every copy attempt ends in one message box: the error, or where the copy went.
    QCOMPARE(p.fake().messageBoxes.size(), 1);
    if (!closes) {
        QCOMPARE(p.fake().messageBoxes[0].text,
            QStringLiteral("Your plans could not be saved as\n%1\n\nThe file could not be opened.").arg(p.fake().saveFileAnswer));
        return;
    }
    QCOMPARE(p.fake().messageBoxes[0].text,
        QStringLiteral("Your plans are saved as\n%1\n\nTo use them again, put that file in place of %2 while Quenlow is "
                       "closed.")
            .arg(p.fake().saveFileAnswer, p.path()));
    // The copy opened as a store of its own holds both plans, the new one included.
    PlanStore copy(storeAt(p.fake().saveFileAnswer));
    QStringList names;
    for (const PlanSummary& plan : copy.plans())
        names << plan.Name;
    QCOMPARE(names, (QStringList { "Cards", "Next year" }));
}

void TestPlannerWindow::storeNoticesAreShown()
{
    FakePlatformGuard guard;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plans.sqlite"));
    // 4096 bytes of 'x' are not a plans file the store can read; the notice checked below says the
    // file was moved.
    QFile junk(path);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    PlanStore store(storeAt(path));
    PlannerWindow window(store);
    window.show();
    // The notice is shown as soon as the window opens.
    auto* notice = namedChild<QLabel>(window, "PlannerNotice");
    QVERIFY(notice->isVisible());
    QVERIFY2(notice->text().startsWith(QStringLiteral("The plans file ")), qPrintable(notice->text()));
    QVERIFY(notice->text().contains(QStringLiteral("was moved to")));
    QVERIFY(store.takeNotices().isEmpty());  // taken once, by the window
}

void TestPlannerWindow::unsavedChangesAreShown()
{
    FakePlatformGuard guard;
    QTemporaryDir folder;
    // The plans' folder cannot be made where a file stands: nothing can be saved.
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // "blocker/plans/plans.sqlite" needs folders under a file, which cannot be made.
    PlanStore store(storeAt(folder.filePath(QStringLiteral("blocker/plans/plans.sqlite"))));
    QCOMPARE(store.saveState(), SaveState::NotSaved);
    PlannerWindow window(store);
    window.show();
    auto* status = namedChild<QLabel>(window, "SaveStatus");
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), store.stateReason());
    QVERIFY(status->text().startsWith(QStringLiteral("Your plans are not saved: ")));
    // The same words are not told twice.
    QVERIFY(!namedChild<QLabel>(window, "PlannerNotice")->isVisible());
    // Changes are still taken, kept while the window is open.
    QTest::mouseClick(namedChild<QPushButton>(window, "BtnEmptyExamples"), Qt::LeftButton);
    // The five cards are taken into the store even though nothing can be saved.
    QCOMPARE(store.plan(window.currentPlan())->Plan.Debts.size(), std::size_t(5));
    QVERIFY(status->isVisible());
}

void TestPlannerWindow::settingsAreNamedAndUndoable()
{
    Planner p;
    PlannerWindow& window = p.open();
    auto* strategy = p.get<QComboBox>("ChooseStrategy");
    QStringList names;
    for (int i = 0; i < strategy->count(); ++i)
        names << strategy->itemText(i);
    // The strategies in list order, the order the tests step through: item 3 is Lowest Balance
    // First.
    QCOMPARE(names, (QStringList { "Annual Percentage Rate", "Quick Elimination", "Custom Arrangement", "Lowest Balance First",
                        "Highest Balance First", "Lowest Payment First", "Highest Payment First" }));
    QCOMPARE(p.get<QRadioButton>("RadioImmediate")->toolTip(),
        QStringLiteral("Immediate - Pledge money is used in the same month as the start month."));
    QCOMPARE(p.get<QRadioButton>("RadioDeferred")->toolTip(),
        QStringLiteral("Deferred - The use of pledge money is delayed 1 month so you can plan for it in your budget."));
    // The plan's own start, January 2027, from Planner.
    QCOMPARE(p.get<QComboBox>("ChooseStartMonth")->currentText(), QStringLiteral("January"));
    QCOMPARE(p.get<QSpinBox>("ChooseStartYear")->value(), 2027);

    // settings reads the plan's settings from the store at each call, so every check sees what was
    // kept.
    const auto settings = [&] { return SettingsOf(p.store->plan(window.currentPlan())->Plan); };
    p.choose("ChooseStrategy", "Lowest Balance First");
    QCOMPARE(settings().Strategy, PlanStrategy::LowestBalance);

    auto* pledge = p.get<QDoubleSpinBox>("EditPledge");
    pledge->setFocus();
    pledge->selectAll();
    // Once Return ends the figure, 150.25 becomes 15025 cents.
    QTest::keyClicks(pledge, QStringLiteral("150.25"));
    QCOMPARE(settings().PledgeCents, 0);  // nothing until the figure is done
    QTest::keyClick(pledge, Qt::Key_Return);
    QCOMPARE(settings().PledgeCents, 15025);

    // A click on Deferred is one more step.
    QTest::mouseClick(p.get<QRadioButton>("RadioDeferred"), Qt::LeftButton);
    QVERIFY(settings().Deferred);
    p.choose("ChooseStartMonth", "March");
    QCOMPARE(settings().Start, (YearMonth { 2027, 3 }));
    // Four steps: strategy, pledge, deferral and start month.
    QCOMPARE(window.undoStack().count(), 4);

    // Focus moves to the table before undo, so Ctrl+Z reaches the window's undo and not the
    // control last used.
    p.get<QWidget>("DebtsTable")->setFocus();
    p.undo();
    QCOMPARE(settings().Start, (YearMonth { 2027, 1 }));
    QCOMPARE(p.get<QComboBox>("ChooseStartMonth")->currentText(), QStringLiteral("January"));
    p.undo();
    QVERIFY(!settings().Deferred);
    QVERIFY(p.get<QRadioButton>("RadioImmediate")->isChecked());
    p.undo();
    QCOMPARE(settings().PledgeCents, 0);
    QCOMPARE(pledge->value(), 0.0);
    p.undo();
    QCOMPARE(settings().Strategy, PlanStrategy::HighestApr);
    QCOMPARE(strategy->currentText(), QStringLiteral("Annual Percentage Rate"));
}

void TestPlannerWindow::sortOrdersByTheStrategy()
{
    Planner p;
    p.open();
    auto* sort = p.get<QPushButton>("BtnSortDebts");
    // The & marks o as the button's mnemonic.
    QCOMPARE(sort->text(), QStringLiteral("S&ort by this strategy"));
    p.choose("ChooseStrategy", "Custom Arrangement");
    QVERIFY(!sort->isEnabled());  // the list order is the plan's order already
    p.choose("ChooseStrategy", "Lowest Balance First");
    QVERIFY(sort->isEnabled());
    // Lowest Balance First orders by balance, smallest first.
    QTest::mouseClick(sort, Qt::LeftButton);
    // Balances 765.72, 832.91, 1,543.68, 1,784.32, 2,100.00.
    QCOMPARE(p.names(), (QStringList { "Card 5", "Card 4", "Card 1", "Card 3", "Card 2" }));
    QCOMPARE(p.shownDebts().front().Name, std::string("Card 5"));
    QCOMPARE(p.strategy(), QStringLiteral("Lowest Balance First"));
    QCOMPARE(p.notice()->text(),
        QStringLiteral("Sorted the list in Lowest Balance First order; Custom Arrangement now pays the debts off in this order."));
    // Two steps: the change of strategy and the sort.
    QCOMPARE(p.window->undoStack().count(), 2);

    // Again: nothing to do, and said so.
    QTest::mouseClick(sort, Qt::LeftButton);
    QCOMPARE(p.notice()->text(), QStringLiteral("The list is in Lowest Balance First order already."));
    QCOMPARE(p.window->undoStack().count(), 2);

    // One undo takes the sort back, and the notice goes with it.
    p.undo();
    QCOMPARE(p.names(), (QStringList { "Card 1", "Card 2", "Card 3", "Card 4", "Card 5" }));
    QVERIFY(!p.notice()->isVisible());
}

void TestPlannerWindow::movingSwitchesToCustomArrangement()
{
    Planner p;
    PlannerWindow& window = p.open();
    QCOMPARE(p.strategy(), QStringLiteral("Annual Percentage Rate"));
    p.pick(0);
    // Under Annual Percentage Rate a move switches the plan to Custom Arrangement, which pays off
    // in list order, as the notice says.
    QTest::mouseClick(p.get<QPushButton>("BtnMoveDown"), Qt::LeftButton);
    QCOMPARE(p.names(), (QStringList { "Card 2", "Card 1", "Card 3", "Card 4", "Card 5" }));
    QCOMPARE(p.strategy(), QStringLiteral("Custom Arrangement"));
    QCOMPARE(p.store->plan(window.currentPlan())->Plan.Strategy, PlanStrategy::Custom);
    QCOMPARE(p.notice()->text(), QStringLiteral("Moved Card 1 down and switched the plan to Custom Arrangement, which pays "
                                                "the debts off in list order."));
    // Sort is off on Custom Arrangement, as in sortOrdersByTheStrategy.
    QVERIFY(!p.get<QPushButton>("BtnSortDebts")->isEnabled());

    // One step: the move and the switch go back together.
    QCOMPARE(window.undoStack().count(), 1);
    p.undo();
    QCOMPARE(p.names(), (QStringList { "Card 1", "Card 2", "Card 3", "Card 4", "Card 5" }));
    QCOMPARE(p.strategy(), QStringLiteral("Annual Percentage Rate"));
    QCOMPARE(p.store->plan(window.currentPlan())->Plan.Strategy, PlanStrategy::HighestApr);
    QVERIFY(!p.notice()->isVisible());
    p.redo();
    QCOMPARE(p.strategy(), QStringLiteral("Custom Arrangement"));
    QCOMPARE(p.names().first(), QStringLiteral("Card 2"));

    // On Custom Arrangement a move is the list's alone: nothing more to say.
    p.pick(1);
    // Card 1, now at row 1, moves up to row 0 with no notice.
    p.key(Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(p.names().first(), QStringLiteral("Card 1"));
    QCOMPARE(p.strategy(), QStringLiteral("Custom Arrangement"));
    QVERIFY(!p.notice()->isVisible());
    // The move is the second step.
    QCOMPARE(window.undoStack().count(), 2);
}

void TestPlannerWindow::addDebtTakesAFreeName()
{
    Planner p;
    PlannerWindow& window = p.open();
    // The name Card 1 is taken, so the debt is added as "Card 1 (2)", and the notice names the
    // plan.
    QVERIFY(window.addDebt(Debt { "Card 1", 1790, 210000, 5300, 5300, {} }));
    QCOMPARE(p.names().last(), QStringLiteral("Card 1 (2)"));
    QCOMPARE(p.get<QLabel>("PlannerNotice")->text(), QStringLiteral("Card 1 (2) was added to Cards."));
    // A debt that breaks a rule is not added.
    QVERIFY(!window.addDebt(Debt { "Bad", 1790, 0, 5300, 5300, {} }));
    // Still six: the balance of 0 is refused, as "nothing owed" is in the host tests.
    QCOMPARE(p.names().size(), 6);
    // One undo takes the added debt back.
    p.undo();
    QCOMPARE(p.names().size(), 5);
}

void TestPlannerWindow::layoutHolds_data()
{
    QTest::addColumn<bool>("withDebts");
    QTest::addColumn<QSize>("size");
    // A QSize() row resizes the window to its minimum size.
    QTest::newRow("empty plan, smallest") << false << QSize();
    QTest::newRow("empty plan, large") << false << QSize(1600, 1100);
    QTest::newRow("five cards, smallest") << true << QSize();
    QTest::newRow("five cards, large") << true << QSize(1600, 1100);
}

void TestPlannerWindow::layoutHolds()
{
    QFETCH(bool, withDebts);
    QFETCH(QSize, size);
    Planner p(Plans { { "Cards", withDebts ? ExampleCardDebts() : std::vector<Debt> {} } });
    PlannerWindow& window = p.open();
    window.resize(size.isValid() ? size : window.minimumSize());
    QApplication::processEvents();
    // The window must take the size asked, so its minimum really is what gets checked.
    QCOMPARE(window.size(), size.isValid() ? size : window.minimumSize());
    // Any findings of layoutProblems are shown, one per line.
    const QStringList problems = test::layoutProblems(&window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The debts table shows all five columns' titles whole.
    auto* table = p.table();
    // Columns 0 to 4, Name to Minimum.
    for (int column = 0; column < 5; ++column) {
        const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(table->horizontalHeader()->sectionSize(column) >= table->horizontalHeader()->fontMetrics().horizontalAdvance(title),
            qPrintable(title));
    }
}

void TestPlannerWindow::remembersItsSize()
{
    {
        Planner p;
        PlannerWindow& window = p.open();
        window.resize(711, 477);  // inside the test screen
        QApplication::processEvents();
        // Closing keeps the size in the settings; init clears them only between tests.
        window.close();
    }
    // A new Planner with its own folder and store: only the settings link the two windows.
    Planner again;
    QCOMPARE(again.open().size(), QSize(711, 477));
}

void TestPlannerWindow::everyControlIsNamedAndReachable()
{
    Planner p;
    PlannerWindow& window = p.open();
    QStringList problems;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Hidden widgets, ones that take no focus and parts Qt names "qt_..." itself are skipped.
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus || widget->objectName().startsWith("qt_"))
            continue;
        // The name comes from the accessibility interface; no interface counts as no name.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
        if (name.trimmed().isEmpty())
            problems << QStringLiteral("%1 (%2) has no accessible name").arg(widget->objectName(), widget->metaObject()->className());
        // Each button must take focus by Tab, the TabFocus bit of its focus policy.
        if (qobject_cast<QAbstractButton*>(widget) && !(widget->focusPolicy() & Qt::TabFocus))
            problems << QStringLiteral("%1 cannot be reached by Tab").arg(widget->objectName());
    }
    // Comparing the list rather than a flag shows every problem in the failure.
    QCOMPARE(problems, QStringList {});
}

QTEST_MAIN(TestPlannerWindow)
#include "tst_plannerwindow.moc"
