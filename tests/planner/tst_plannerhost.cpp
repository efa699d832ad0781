// PlannerHost on a plans file of the test's own: one store and one planner window per process,
// and adding a debt from elsewhere in the program to the plan open last, with the words the user
// is shown.

#include "planner/LastPlan.h"
#include "planner/PlannerHost.h"
#include "planner/PlannerWindow.h"
#include "store/PlanStore.h"
#include "support/FakePlatform.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QtTest>

using namespace quenlow;

namespace {

// Fields in order: name, APR in hundredths of a percent, balance in cents, monthly and minimum
// payment in cents, then an empty last member. Equal names give equal debts, and the comparisons
// of whole debt lists below rely on that.
Debt card(const std::string& name)
{
    return { name, 1790, 210000, 5300, 5300, {} };  // the lessons' $2,100.00 at 17.9%, paying $53.00
}

// A host on a fresh plans file in a scratch folder.
struct Scratch {
    // folder is declared before path because members are initialised in declaration order and path
    // is built from the folder; the folder, with the plans file in it, goes when the Scratch does.
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("plans.sqlite"));
    // Each call gives the same path, so two hosts made from one Scratch, as in
    // firstDebtMakesAPlan, work on the same file.
    StoreOptions options() const { return { path, {} }; }
};

// Lists the debt names of plan id in stored order. Callers pass the id of a plan that exists,
// since the optional is dereferenced directly.
std::vector<std::string> namesIn(PlanStore& store, PlanId id)
{
    std::vector<std::string> names;
    const std::optional<StoredPlan> plan = store.plan(id);
    for (const Debt& debt : plan->Plan.Debts)
        names.push_back(debt.Name);
    return names;
}

} // namespace

// Registered so QTest::addColumn can hold these types in the data tables of uniqueNames and
// refusedFigures.
Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(quenlow::Debt)

class PlannerHostTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The remembered plan lives in the settings: the test's own, not the user's.
        QStandardPaths::setTestModeEnabled(true);
        // The planner is often the only top-level window, so without this, closing it would make
        // the application quit while later tests still run.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    // The planner window starts a first plan in the platform's current month.
    void init()
    {
        // A new FakePlatformGuard for each test, dropped again in cleanup, so no answers or counts
        // set by one test reach the next.
        platform_ = std::make_unique<FakePlatformGuard>();
        // The tests treat 0 as no plan: every createPlan result they keep is checked to be other
        // than 0.
        RememberLastOpenPlan(0);
    }
    void cleanup() { platform_.reset(); }

    void oneWindowAtATime();
    void linkOpensAndCloses();
    void firstDebtMakesAPlan();
    void addsToThePlanOpenLast();
    void forgottenPlanFallsBackToTheFirst();
    void openWindowTakesTheDebt();
    void sameNameGetsANumber();
    void uniqueNames_data();
    void uniqueNames();
    void refusedWhenFull();
    void refusedWhenReadOnly();
    void refusedFigures_data();
    void refusedFigures();
    void quitAsksBeforeChangesNotSavedAreLost();

private:
    // Held through a pointer so init can make a new guard for each test and cleanup can end it
    // before the next.
    std::unique_ptr<FakePlatformGuard> platform_;
};

void PlannerHostTest::oneWindowAtATime()
{
    Scratch scratch;
    PlannerHost host(scratch.options());
    QCOMPARE(host.window(), nullptr);
    // The spy is made before the first window, so it counts every close in the test.
    QSignalSpy closed(&host, &PlannerHost::windowClosed);

    PlannerWindow* first = host.showPlanner();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QCOMPARE(host.showPlanner(), first);  // asked again: the same window, raised
    // Counting the top-level PlannerWindows shows the second showPlanner call made no new window,
    // rather than only returning the same pointer.
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    const int windows = int(std::count_if(topLevels.cbegin(), topLevels.cend(),
        [](QWidget* widget) { return qobject_cast<PlannerWindow*>(widget) != nullptr; }));
    QCOMPARE(windows, 1);

    // Minimised, it comes back when asked for.
    first->showMinimized();
    QCOMPARE(host.showPlanner(), first);
    QVERIFY(!(first->windowState() & Qt::WindowMinimized));

    QVERIFY(first->close());
    // The closed window is deleted on a deferred delete; flushing those lets host.window() read
    // null in the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(host.window(), nullptr);
    QCOMPARE(closed.count(), 1);

    // After a close, showPlanner makes a new window on the same host.
    PlannerWindow* second = host.showPlanner();
    QVERIFY(second);
    QVERIFY(second->isVisible());
    // One store for the whole run: the second window works on the same plans.
    QCOMPARE(&host.store(), &host.store());
}

void PlannerHostTest::linkOpensAndCloses()
{
    Scratch scratch;
    PlannerHost host(scratch.options());
    // While link lives, the free functions openPlanner, closePlanner and addDebtToPlanner act on
    // this host, and plannerLinked reports true.
    const ScopedPlannerLink link(host.link());
    QVERIFY(plannerLinked());

    openPlanner(nullptr);
    QVERIFY(host.window());
    QVERIFY(host.window()->isVisible());
    closePlanner();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(host.window(), nullptr);

    // With the window closed, adding still works: the store is empty, so a plan named "My plan" is
    // made for the debt.
    const PlannerAnswer answer = addDebtToPlanner(card("Sears"));
    QVERIFY(answer.added);
    QCOMPARE(answer.words, QStringLiteral("Added Sears to the plan \"My plan\"."));
}

void PlannerHostTest::firstDebtMakesAPlan()
{
    Scratch scratch;
    // Stays 0 until the inner block reads the id of the plan made.
    PlanId made = 0;
    {
        // The host lives in its own block so it and its store are gone before nextRun opens the
        // same file; refusedWhenReadOnly shows that a second store on a file still held sees it
        // read-only.
        PlannerHost host(scratch.options());
        const PlannerAnswer answer = host.addDebt(card("Sears"));
        QVERIFY(answer.added);
        QCOMPARE(answer.words, QStringLiteral("Added Sears to the plan \"My plan\"."));

        const std::vector<PlanSummary> plans = host.store().plans();
        QCOMPARE(plans.size(), std::size_t(1));
        QCOMPARE(plans.front().Name, QStringLiteral("My plan"));
        made = plans.front().Id;
        QCOMPARE(host.store().plan(made)->Plan.Debts, std::vector<Debt> { card("Sears") });
        // The planner opens on it next time.
        QCOMPARE(LastOpenPlan(), made);
    }
    // Kept in the file: the next run's store finds the debt.
    PlannerHost nextRun(scratch.options());
    QCOMPARE(nextRun.store().plan(made)->Plan.Debts, std::vector<Debt> { card("Sears") });
}

void PlannerHostTest::addsToThePlanOpenLast()
{
    Scratch scratch;
    PlannerHost host(scratch.options());
    // Two plans, the remembered one made second, so a debt landing in Cards shows that the
    // remembered plan wins over the first.
    const PlanId home = host.store().createPlan(QStringLiteral("Home"));
    const PlanId cards = host.store().createPlan(QStringLiteral("Cards"));
    // Visa goes in at index 0 of the empty Cards plan, so Sears landing after it shows an added
    // debt goes at the end.
    QVERIFY(host.store().insertDebt(cards, 0, card("Visa")));
    RememberLastOpenPlan(cards);

    const PlannerAnswer answer = host.addDebt(card("Sears"));
    QCOMPARE(answer.words, QStringLiteral("Added Sears to the plan \"Cards\"."));
    QCOMPARE(namesIn(host.store(), cards), (std::vector<std::string> { "Visa", "Sears" }));  // at the end
    QVERIFY(host.store().plan(home)->Plan.Debts.empty());
    // Still two plans: adding to a plan that exists makes no new one.
    QCOMPARE(host.store().plans().size(), std::size_t(2));
}

void PlannerHostTest::forgottenPlanFallsBackToTheFirst()
{
    Scratch scratch;
    PlannerHost host(scratch.options());
    const PlanId first = host.store().createPlan(QStringLiteral("First"));
    // Gone is remembered and then deleted, which leaves a remembered id that no plan has.
    const PlanId gone = host.store().createPlan(QStringLiteral("Gone"));
    RememberLastOpenPlan(gone);
    QVERIFY(host.store().deletePlan(gone));

    QCOMPARE(host.addDebt(card("Sears")).words, QStringLiteral("Added Sears to the plan \"First\"."));
    QCOMPARE(namesIn(host.store(), first), std::vector<std::string> { "Sears" });
    // The fallback also replaces the remembered plan.
    QCOMPARE(LastOpenPlan(), first);
}

void PlannerHostTest::openWindowTakesTheDebt()
{
    Scratch scratch;
    PlannerHost host(scratch.options());
    // Remembered and Shown differ, so the check tells which of the two the debt follows.
    const PlanId remembered = host.store().createPlan(QStringLiteral("Remembered"));
    const PlanId shown = host.store().createPlan(QStringLiteral("Shown"));
    RememberLastOpenPlan(remembered);

    PlannerWindow* window = host.showPlanner();
    // openPlan switches the open window to Shown without the test touching the remembered plan.
    window->openPlan(shown);
    QCOMPARE(window->currentPlan(), shown);

    // The plan on screen is the plan open last: the debt goes there, through the window.
    QCOMPARE(host.addDebt(card("Sears")).words, QStringLiteral("Added Sears to the plan \"Shown\"."));
    QCOMPARE(namesIn(host.store(), shown), std::vector<std::string> { "Sears" });
    QVERIFY(host.store().plan(remembered)->Plan.Debts.empty());
}

void PlannerHostTest::sameNameGetsANumber()
{
    Scratch scratch;
    PlannerHost host(scratch.options());
    // The first Card keeps its name. The second and third get the next free number, and the words
    // name both the debt and the name it was stored under.
    QVERIFY(host.addDebt(card("Card")).added);
    const PlannerAnswer second = host.addDebt(card("Card"));
    QVERIFY(second.added);
    QCOMPARE(second.words, QStringLiteral("Added Card to the plan \"My plan\" as \"Card (2)\", since the plan already has a Card."));
    QCOMPARE(host.addDebt(card("Card")).words,
        QStringLiteral("Added Card to the plan \"My plan\" as \"Card (3)\", since the plan already has a Card."));
    // LastOpenPlan is the plan made for the first Card, so all three are read from it.
    QCOMPARE(namesIn(host.store(), LastOpenPlan()), (std::vector<std::string> { "Card", "Card (2)", "Card (3)" }));
}

void PlannerHostTest::uniqueNames_data()
{
    QTest::addColumn<std::vector<std::string>>("taken");
    QTest::addColumn<std::string>("name");
    QTest::addColumn<std::string>("expected");

    // sixty is 60 one-byte characters; sixtyAccents is 60 characters in 120 bytes, so a cut
    // counted in bytes would not give fiftySixAccents.
    const std::string sixty(60, 'x');
    std::string sixtyAccents;
    for (int i = 0; i < 60; ++i)
        sixtyAccents += "\xC3\xA9";  // é, two bytes, one character
    std::string fiftySixAccents;
    for (int i = 0; i < 56; ++i)
        fiftySixAccents += "\xC3\xA9";

    // A free name is kept; a taken one gets " (2)"; with 2 and 4 taken the lowest free number, 3,
    // is used rather than one past the highest; and names that differ only by case do not clash.
    QTest::newRow("free name kept") << std::vector<std::string> { "Visa" } << std::string("Card") << std::string("Card");
    QTest::newRow("taken name numbered from 2") << std::vector<std::string> { "Card" } << std::string("Card")
                                                << std::string("Card (2)");
    QTest::newRow("next free number") << std::vector<std::string> { "Card", "Card (2)", "Card (4)" } << std::string("Card")
                                      << std::string("Card (3)");
    QTest::newRow("names differ by case") << std::vector<std::string> { "card" } << std::string("Card") << std::string("Card");
    // The name is already 60 characters, so 56 are kept and " (2)" adds four: 56 + 4 = 60 again.
    QTest::newRow("longest name cut to fit the number")
        << std::vector<std::string> { sixty } << sixty << std::string(56, 'x') + " (2)";
    QTest::newRow("cut by characters, not bytes") << std::vector<std::string> { sixtyAccents } << sixtyAccents
                                                  << fiftySixAccents + " (2)";
}

void PlannerHostTest::uniqueNames()
{
    QFETCH(std::vector<std::string>, taken);
    QFETCH(std::string, name);
    QFETCH(std::string, expected);
    // Each taken name becomes a debt with card's figures, so only the names differ among the debts
    // UniqueDebtName is given.
    std::vector<Debt> debts;
    for (const std::string& each : taken)
        debts.push_back(card(each));
    QCOMPARE(UniqueDebtName(name, debts), expected);
}

void PlannerHostTest::refusedWhenFull()
{
    Scratch scratch;
    PlannerHost host(scratch.options());
    // Debts Card 1 to Card 100, so no name clashes with Sears and only the count can refuse it.
    std::vector<Debt> hundred;
    for (int i = 1; i <= 100; ++i)
        hundred.push_back(card("Card " + std::to_string(i)));
    DebtPlan content;
    content.Debts = hundred;
    // The plan is made with its debts in one call; full is checked to be a real id before it is
    // remembered.
    const PlanId full = host.store().createPlan(QStringLiteral("Full"), content);
    QVERIFY(full != 0);
    RememberLastOpenPlan(full);

    const PlannerAnswer answer = host.addDebt(card("Sears"));
    QVERIFY(!answer.added);
    QCOMPARE(answer.words,
        QStringLiteral("Sears was not added to your plan: the plan \"Full\" already holds 100 debts, the most a plan can hold."));
    // Still 100 debts: the refusal changed nothing in the store.
    QCOMPARE(host.store().plan(full)->Plan.Debts.size(), std::size_t(100));
}

void PlannerHostTest::refusedWhenReadOnly()
{
    Scratch scratch;
    // Another copy of the program holds the file: this one may only look.
    PlanStore otherCopy(scratch.options());
    QVERIFY(otherCopy.createPlan(QStringLiteral("Theirs")) != 0);
    PlannerHost host(scratch.options());
    QCOMPARE(host.store().saveState(), SaveState::ReadOnly);

    const PlannerAnswer answer = host.addDebt(card("Sears"));
    QVERIFY(!answer.added);
    QCOMPARE(answer.words,
        QStringLiteral("Sears was not added to your plan: Your plans in %1 are open in another copy of Quenlow. They are shown "
                       "here read-only until that copy closes; Reload shows its latest changes.")
            .arg(QDir::toNativeSeparators(scratch.path)));
    // The host sees the other copy's plan and made no "My plan" of its own, and the other copy's
    // plan is left with no debts.
    QCOMPARE(host.store().plans().size(), std::size_t(1));
    QVERIFY(host.store().plans().front().Name == QStringLiteral("Theirs"));
    QVERIFY(otherCopy.plan(otherCopy.plans().front().Id)->Plan.Debts.empty());
}

void PlannerHostTest::refusedFigures_data()
{
    QTest::addColumn<Debt>("debt");
    QTest::addColumn<QString>("words");

    // 1'000'000'001 cents is $10,000,000.01, one cent over the $10,000,000.00 the words give as
    // the top of the range.
    Debt big = card("Big");
    big.BalanceCents = 1'000'000'001;  // a calculator box goes up to $21,474,836.47
    QTest::newRow("balance above $10,000,000")
        << big << QStringLiteral("Big was not added to your plan: Balance \"10000000.01\" is out of range: more than $0.00, "
                                 "at most $10,000,000.00.");
    Debt nothing = card("Nothing");
    // A balance of 0 is refused: the range is more than $0.00.
    nothing.BalanceCents = 0;
    QTest::newRow("nothing owed") << nothing
                                  << QStringLiteral("Nothing was not added to your plan: Balance \"0.00\" is out of range: more "
                                                    "than $0.00, at most $10,000,000.00.");
    // With an empty name the words cannot name the debt, so they begin "The debt".
    Debt unnamed = card("");
    QTest::newRow("no name") << unnamed << QStringLiteral("The debt was not added to your plan: Name is empty.");
    Debt minimum = card("Minimum");
    // 6000 cents is $60.00, above card's monthly payment of 5300 cents, $53.00.
    minimum.MinimumPaymentCents = 6000;
    QTest::newRow("minimum above monthly")
        << minimum << QStringLiteral("Minimum was not added to your plan: Minimum payment \"$60.00\" is more than the monthly "
                                     "payment \"$53.00\".");
}

void PlannerHostTest::refusedFigures()
{
    QFETCH(Debt, debt);
    QFETCH(QString, words);
    // Each row has its own Scratch, so the store is empty when addDebt is called.
    Scratch scratch;
    PlannerHost host(scratch.options());
    const PlannerAnswer answer = host.addDebt(debt);
    QVERIFY(!answer.added);
    // The words are compared whole, each starting with the debt's name and the reason.
    QCOMPARE(answer.words, words);
    // Nothing was made for it either.
    QVERIFY(host.store().plans().empty());
}

void PlannerHostTest::quitAsksBeforeChangesNotSavedAreLost()
{
    // A file where the plans' folder should be: nothing can be saved, changes stay in memory.
    QTemporaryDir folder;
    // A file named data stands where the store's folder must be made, so data/plans.sqlite cannot
    // be created, and the changes are kept only in memory, as SaveState::NotSaved shows below.
    QFile blocker(folder.filePath(QStringLiteral("data")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PlannerHost host(StoreOptions { folder.filePath(QStringLiteral("data/plans.sqlite")), {} });
    const ScopedPlannerLink link(host.link());
    openPlanner(nullptr);
    QVERIFY(addDebtToPlanner(card("Sears")).added);
    QCOMPARE(host.store().saveState(), SaveState::NotSaved);
    // The spy is made after the debt is added, so it counts only the closes that follow.
    QSignalSpy closed(&host, &PlannerHost::windowClosed);

    // The program quits: the planner asks first. Yes, then Cancel in the save dialog, keeps it open.
    FakePlatform& fake = platform_->fake;
    fake.yesNoAnswer = true;
    closePlanner();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(fake.yesNoQuestions,
        QStringList { QStringLiteral("Your latest changes to your plans could not be saved in %1.\n\nSave a copy of your "
                                     "plans in another file before the planner closes? If not, those changes are lost.")
                          .arg(folder.filePath(QStringLiteral("data/plans.sqlite"))) });
    // One save dialog was shown, and since no copy came of it the window is still open and
    // windowClosed was not sent.
    QCOMPARE(fake.saveFileQuestions.size(), 1);
    QVERIFY(host.window() && host.window()->isVisible());
    QCOMPARE(closed.count(), 0);

    // No: it closes, and the changes go with it.
    fake.yesNoAnswer = false;
    closePlanner();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The second close asks the same question again, and with No the window is deleted and
    // windowClosed is sent once.
    QCOMPARE(fake.yesNoQuestions.size(), 2);
    QCOMPARE(host.window(), nullptr);
    QCOMPARE(closed.count(), 1);
}

QTEST_MAIN(PlannerHostTest)
#include "tst_plannerhost.moc"
