// The plan's changes in the planner window: each change as one line of words, sorted by month;
// Add, Edit and Delete (and Insert, Enter, Delete in the list) each one undoable step; the form's
// refusals; the "changes nothing" marks following the plan's results as its start month moves;
// and no changes at all on plans that are read-only.

#include "planner/changes/ChangesModel.h"
#include "planner/PlanSession.h"
#include "ScratchPlanner.h"
#include "support/ModalAnswerer.h"
#include "toolkit/Colors.h"

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QUndoStack>

Q_DECLARE_METATYPE(quenlow::PlanChange)

using namespace quenlow;
using test::namedChild;
using test::ScratchPlanner;

namespace {

using Changes = std::vector<PlanChange>;

PlanChange extra(int year, int month, std::int64_t cents, std::string debt = {})
{
    return { { year, month }, ChangeKind::Extra, cents, std::move(debt) };
}

PlanChange pledge(int year, int month, std::int64_t cents)
{
    return { { year, month }, ChangeKind::Pledge, cents, {} };
}

// The list's lines as the user reads them, top to bottom.
QStringList rows(const QAbstractItemModel& model)
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row)
        lines << model.index(row, 0).data().toString();
    return lines;
}

// The rows greyed as changing nothing, by their place in the list.
QList<int> greyedRows(const QAbstractItemModel& model)
{
    QList<int> greyed;
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.index(row, 0).data(ChangesModel::ChangesNothingRole).toBool())
            greyed << row;
    return greyed;
}

// The Add/Edit form answered as a user fills it: the kind by its place in the list (0 an extra,
// 1 a pledge change), the month and year, the amount typed, the debt by its name (empty: none).
struct Filled {
    int kind = 0;
    int month = 1;
    int year = 2027;
    QString amount;
    QString debt;
};

void fill(QWidget* dialog, const Filled& with)
{
    namedChild<QComboBox>(*dialog, "ChooseChangeKind")->setCurrentIndex(with.kind);
    namedChild<QComboBox>(*dialog, "ChooseChangeMonth")->setCurrentIndex(with.month - 1);
    namedChild<QSpinBox>(*dialog, "ChooseChangeYear")->setValue(with.year);
    test::typeOver(namedChild<QLineEdit>(*dialog, "EditChangeAmount"), with.amount);
    auto* debts = namedChild<QComboBox>(*dialog, "ChooseChangeDebt");
    debts->setCurrentIndex(with.debt.isEmpty() ? 0 : debts->findText(with.debt));
}

ModalAnswerer::Step fillAndAccept(Filled with)
{
    return [with](QWidget* dialog) {
        fill(dialog, with);
        static_cast<QDialog*>(dialog)->accept();
    };
}

// The changes' tab of a window open on the example cards, shown.
struct ChangesTab {
    ScratchPlanner p;
    QListView* list = nullptr;

    ChangesTab()
    {
        p.open();
        auto* tabs = p.get<QTabWidget>("DebtsAndChanges");
        tabs->setCurrentWidget(p.get("ChangesPanel"));
        list = p.get<QListView>("ChangesList");
        list->setFocus();
    }

    QStringList lines() const { return rows(*list->model()); }
    // A key pressed in the list, the window active again after a form.
    void key(Qt::Key key) const
    {
        p.activate();
        list->setFocus();
        QTest::keyClick(list, key);
    }
    QUndoStack& undo() const { return p.window->undoStack(); }
    PlanSession& session() const { return p.window->session(); }
};

}  // namespace

class TestChangesPanel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void rowWords_data();
    void rowWords();
    void rowsAreSortedByMonthThenAsAdded();
    void addEditDeleteAreOneStepEach();
    void formRefusesABrokenRule_data();
    void formRefusesABrokenRule();
    void formAimsAnExtraAtADebtOrNone();
    void aPlanHoldsAtMostAThousandChanges();
    void changesThatChangeNothingAreMarked();
    void readOnlyPlansTakeNoChanges();
    void tabCaptionCountsTheChanges();
};

void TestChangesPanel::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("QuenlowTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_changespanel"));
}

void TestChangesPanel::rowWords_data()
{
    QTest::addColumn<PlanChange>("change");
    QTest::addColumn<QString>("words");
    // The example cards are Card 1 to Card 5.
    QTest::newRow("extra to a debt") << extra(2027, 4, 120000, "Card 2") << "April 2027: $1,200 extra to Card 2";
    QTest::newRow("extra aimed at no debt") << extra(2027, 4, 120000) << "April 2027: $1,200 extra";
    QTest::newRow("extra aimed at a name no debt has") << extra(2027, 4, 120000, "Visa") << "April 2027: $1,200 extra";
    QTest::newRow("extra with cents") << extra(2028, 12, 5, "Card 5") << "December 2028: $0.05 extra to Card 5";
    QTest::newRow("pledge change") << pledge(2027, 6, 25000) << "From June 2027: pledge $250 a month";
    QTest::newRow("pledge with cents") << pledge(2027, 6, 25050) << "From June 2027: pledge $250.50 a month";
    QTest::newRow("pledge stopped") << pledge(2030, 1, 0) << "From January 2030: pledge $0 a month";
    QTest::newRow("largest amount") << extra(2027, 2, 1'000'000'000) << "February 2027: $10,000,000 extra";
}

void TestChangesPanel::rowWords()
{
    QFETCH(PlanChange, change);
    QFETCH(QString, words);
    ScratchPlanner p;
    p.open();
    QVERIFY(p.window->session().addChange(change));
    QCOMPARE(rows(*p.get<QListView>("ChangesList")->model()), QStringList { words });
}

void TestChangesPanel::rowsAreSortedByMonthThenAsAdded()
{
    ChangesTab t;
    for (const PlanChange& change : { pledge(2028, 1, 30000), extra(2027, 4, 10000, "Card 1"), extra(2027, 12, 20000),
             extra(2027, 4, 5000), pledge(2027, 4, 0) })
        QVERIFY(t.session().addChange(change));
    QCOMPARE(t.lines(), (QStringList { "April 2027: $100 extra to Card 1", "April 2027: $50 extra",
                            "From April 2027: pledge $0 a month", "December 2027: $200 extra",
                            "From January 2028: pledge $300 a month" }));
}

void TestChangesPanel::addEditDeleteAreOneStepEach()
{
    ChangesTab t;
    ModalAnswerer answerer;
    answerer.expect(fillAndAccept({ .kind = 0, .month = 4, .year = 2027, .amount = "$1,200", .debt = "Card 3" }));
    QTest::mouseClick(t.p.get<QPushButton>("BtnAddChange"), Qt::LeftButton);
    answerer.expect(fillAndAccept({ .kind = 1, .month = 6, .year = 2027, .amount = "250", .debt = {} }));
    t.key(Qt::Key_Insert);
    QVERIFY(answerer.allAnswered());
    QCOMPARE(t.lines(), (QStringList { "April 2027: $1,200 extra to Card 3", "From June 2027: pledge $250 a month" }));
    QVERIFY((t.session().plan().Changes == Changes { extra(2027, 4, 120000, "Card 3"), pledge(2027, 6, 25000) }));
    // The change just added is the chosen one: Enter edits it, here into an earlier month.
    QCOMPARE(t.list->currentIndex().row(), 1);
    answerer.expect(fillAndAccept({ .kind = 1, .month = 3, .year = 2027, .amount = "262.50", .debt = {} }));
    t.key(Qt::Key_Return);
    QVERIFY(answerer.allAnswered());
    QCOMPARE(t.lines(), (QStringList { "From March 2027: pledge $262.50 a month", "April 2027: $1,200 extra to Card 3" }));
    QCOMPARE(t.list->currentIndex().row(), 0);  // the edited change, in its new place
    // Delete deletes the chosen one.
    t.key(Qt::Key_Delete);
    QCOMPARE(t.lines(), QStringList { "April 2027: $1,200 extra to Card 3" });
    QCOMPARE(t.undo().count(), 4);
    QVERIFY(answerer.unexpected.isEmpty());

    // Each undo takes back one change: the deleted one back as edited, then as added, then gone.
    t.undo().undo();
    QCOMPARE(t.lines(), (QStringList { "From March 2027: pledge $262.50 a month", "April 2027: $1,200 extra to Card 3" }));
    t.undo().undo();
    QCOMPARE(t.lines(), (QStringList { "April 2027: $1,200 extra to Card 3", "From June 2027: pledge $250 a month" }));
    t.undo().undo();
    QCOMPARE(t.lines(), QStringList { "April 2027: $1,200 extra to Card 3" });
    t.undo().undo();
    QVERIFY(t.lines().isEmpty());
    QVERIFY(t.p.store->plan(t.p.window->currentPlan())->Plan.Changes.empty());
    // With nothing chosen, Edit and Delete wait for a change.
    QVERIFY(!t.p.get("BtnEditChange")->isEnabled());
    QVERIFY(!t.p.get("BtnDeleteChange")->isEnabled());
    t.undo().redo();
    QCOMPARE(t.lines(), QStringList { "April 2027: $1,200 extra to Card 3" });
    QVERIFY(t.p.get("BtnDeleteChange")->isEnabled());
}

void TestChangesPanel::formRefusesABrokenRule_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("focus");
    // The plan starts in January 2027.
    QTest::newRow("extra of nothing") << 0 << 3 << 2027 << "0"
                                      << "Amount \"0\" is out of range: more than $0.00, at most $10,000,000.00"
                                      << "EditChangeAmount";
    QTest::newRow("extra above the limit") << 0 << 3 << 2027 << "10,000,000.01"
                                           << "Amount \"10,000,000.01\" is out of range: more than $0.00, at most $10,000,000.00"
                                           << "EditChangeAmount";
    QTest::newRow("pledge below nothing") << 1 << 3 << 2027 << "-5"
                                          << "Amount \"-5\" is out of range: $0.00 to $10,000,000.00" << "EditChangeAmount";
    QTest::newRow("not an amount") << 1 << 3 << 2027 << "lots" << "Amount \"lots\" is not an amount" << "EditChangeAmount";
    QTest::newRow("blank amount") << 0 << 3 << 2027 << "" << "Amount \"\" is not an amount" << "EditChangeAmount";
    QTest::newRow("pledge in the start month")
        << 1 << 1 << 2027 << "100"
        << "Month \"January 2027\" is out of range: a pledge change comes after the start month, January 2027; "
           "the pledge money above is the start month's"
        << "ChooseChangeMonth";
    QTest::newRow("pledge before the start month")
        << 1 << 11 << 2026 << "100"
        << "Month \"November 2026\" is out of range: a pledge change comes after the start month, January 2027; "
           "the pledge money above is the start month's"
        << "ChooseChangeMonth";
}

void TestChangesPanel::formRefusesABrokenRule()
{
    QFETCH(int, kind);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, amount);
    QFETCH(QString, problem);
    QFETCH(QString, focus);
    ChangesTab t;
    ModalAnswerer answerer;
    QString shown;
    QString focused;
    bool stayedOpen = false;
    answerer.expect([&](QWidget* dialog) {
        fill(dialog, { .kind = kind, .month = month, .year = year, .amount = amount, .debt = {} });
        static_cast<QDialog*>(dialog)->accept();
        shown = namedChild<QLabel>(*dialog, "ChangeFormProblem")->text();
        stayedOpen = dialog->isVisible();
        focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        static_cast<QDialog*>(dialog)->reject();
    });
    QTest::mouseClick(t.p.get<QPushButton>("BtnAddChange"), Qt::LeftButton);
    QVERIFY(answerer.allAnswered());
    QCOMPARE(shown, problem);
    QVERIFY(stayedOpen);
    QCOMPARE(focused, focus);
    QCOMPARE(t.p.guard.fake.beeps, 1);
    QVERIFY(t.lines().isEmpty());
    QCOMPARE(t.undo().count(), 0);
}

void TestChangesPanel::formAimsAnExtraAtADebtOrNone()
{
    ChangesTab t;
    // An extra aimed at a debt since deleted reads as aimed at no debt, and the form says so.
    QVERIFY(t.session().addChange(extra(2027, 5, 7500, "Gone card")));
    QVERIFY(t.session().addChange(extra(2027, 6, 7500, "Card 4")));
    QStringList choices;
    QStringList chosen;
    bool debtForPledge = true;
    ModalAnswerer answerer;
    for (int row = 0; row < 2; ++row)
        answerer.expect([&](QWidget* dialog) {
            auto* debts = namedChild<QComboBox>(*dialog, "ChooseChangeDebt");
            choices.clear();
            for (int i = 0; i < debts->count(); ++i)
                choices << debts->itemText(i);
            chosen << debts->currentText();
            namedChild<QComboBox>(*dialog, "ChooseChangeKind")->setCurrentIndex(1);
            debtForPledge = debts->isEnabled();
            static_cast<QDialog*>(dialog)->reject();
        });
    for (int row = 0; row < 2; ++row) {
        t.list->setCurrentIndex(t.list->model()->index(row, 0));
        QTest::mouseClick(t.p.get<QPushButton>("BtnEditChange"), Qt::LeftButton);
    }
    QVERIFY(answerer.allAnswered());
    QCOMPARE(choices, (QStringList { "No debt in particular", "Card 1", "Card 2", "Card 3", "Card 4", "Card 5" }));
    QCOMPARE(chosen, (QStringList { "No debt in particular", "Card 4" }));
    QVERIFY(!debtForPledge);  // a pledge change goes to no debt of its own
    QCOMPARE(t.undo().count(), 2);  // the two added; the forms cancelled changed nothing
}

void TestChangesPanel::aPlanHoldsAtMostAThousandChanges()
{
    ChangesTab t;
    DebtPlan full = t.session().plan();
    full.Changes.assign(MaxChangesInPlan, extra(2027, 3, 100));
    t.session().createPlan(QStringLiteral("Full"), full);
    QCOMPARE(t.list->model()->rowCount(), 1000);
    ModalAnswerer answerer;  // no form opens
    QTest::mouseClick(t.p.get<QPushButton>("BtnAddChange"), Qt::LeftButton);
    QVERIFY(answerer.unexpected.isEmpty());
    QCOMPARE(t.p.guard.fake.messageBoxes.size(), 1);
    QCOMPARE(t.p.guard.fake.messageBoxes.front().text, QStringLiteral("A plan holds at most 1,000 changes."));
    QCOMPARE(t.session().plan().Changes.size(), MaxChangesInPlan);
}

void TestChangesPanel::changesThatChangeNothingAreMarked()
{
    ChangesTab t;
    // The five example cards from January 2027 are paid off within a few years: 2099 is after.
    for (const PlanChange& change : { extra(2027, 3, 10000, "Card 1"), pledge(2027, 5, 5000), extra(2099, 1, 10000),
             extra(2027, 8, 2500) })
        QVERIFY(t.session().addChange(change));
    t.p.waitForResults();
    QCOMPARE(t.lines(), (QStringList { "March 2027: $100 extra to Card 1", "From May 2027: pledge $50 a month",
                            "August 2027: $25 extra", "January 2099: $100 extra (after the plan ends: changes nothing)" }));
    QCOMPARE(greyedRows(*t.list->model()), QList<int> { 3 });
    QCOMPARE(t.list->model()->index(3, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(colors::Gray));

    // The start moved to May 2027: the March extra is before the plan, the May pledge in its
    // first month (the plan's own pledge is that month's).
    PlanSettings settings = SettingsOf(t.session().plan());
    settings.Start = { 2027, 5 };
    QVERIFY(t.session().changeSettings(settings));
    t.p.waitForResults();
    QCOMPARE(t.lines(), (QStringList { "March 2027: $100 extra to Card 1 (before the plan starts: changes nothing)",
                            "From May 2027: pledge $50 a month (in the start month: changes nothing)",
                            "August 2027: $25 extra", "January 2099: $100 extra (after the plan ends: changes nothing)" }));
    QCOMPARE(greyedRows(*t.list->model()), (QList<int> { 0, 1, 3 }));

    // Taken back, the marks follow.
    t.undo().undo();
    t.p.waitForResults();
    QCOMPARE(greyedRows(*t.list->model()), QList<int> { 3 });
    QVERIFY(!t.lines().front().contains(QStringLiteral("changes nothing")));
}

void TestChangesPanel::readOnlyPlansTakeNoChanges()
{
    ScratchPlanner first;
    first.store->replaceChanges(first.store->plans().front().Id, { extra(2027, 4, 120000) });
    // A second copy of the program on the same file sees it held and shows it read-only.
    PlanStore second(StoreOptions { .DatabasePath = first.folder.filePath(QStringLiteral("plans.sqlite")), .Clock = {} });
    QCOMPARE(second.saveState(), SaveState::ReadOnly);
    PlannerWindow window(second);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    namedChild<QTabWidget>(window, "DebtsAndChanges")->setCurrentWidget(namedChild<QWidget>(window, "ChangesPanel"));
    auto* list = namedChild<QListView>(window, "ChangesList");
    QCOMPARE(rows(*list->model()), QStringList { "April 2027: $1,200 extra" });
    for (const char* name : { "BtnAddChange", "BtnEditChange", "BtnDeleteChange" })
        QVERIFY2(!namedChild<QWidget>(window, name)->isEnabled(), name);
    ModalAnswerer answerer;  // no form opens
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    for (Qt::Key key : { Qt::Key_Insert, Qt::Key_Return, Qt::Key_Delete })
        QTest::keyClick(list, key);
    QVERIFY(answerer.unexpected.isEmpty());
    QCOMPARE(rows(*list->model()), QStringList { "April 2027: $1,200 extra" });
    QCOMPARE(window.undoStack().count(), 0);
}

void TestChangesPanel::tabCaptionCountsTheChanges()
{
    ChangesTab t;
    auto* tabs = t.p.get<QTabWidget>("DebtsAndChanges");
    QCOMPARE(tabs->tabText(0), QStringLiteral("&Your debts"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Cha&nges"));
    QVERIFY(t.session().addChange(extra(2027, 4, 100)));
    QVERIFY(t.session().addChange(pledge(2027, 5, 100)));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Cha&nges (2)"));
    t.undo().undo();
    QCOMPARE(tabs->tabText(1), QStringLiteral("Cha&nges (1)"));
    t.undo().undo();
    QCOMPARE(tabs->tabText(1), QStringLiteral("Cha&nges"));
}

QTEST_MAIN(TestChangesPanel)
#include "tst_changespanel.moc"
