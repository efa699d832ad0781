// The file behind the store going wrong: not a database, truncated, somebody else's database, a
// newer program's file, debts and changes edited by hand past the rules, a folder that cannot be made, a
// read-only file or folder, and two copies of the program on one file.

#include "StoreTestSupport.h"

#include "store/StoreSchema.h"
#include "support/FileModesHold.h"

#include <QtTest>

using namespace quenlow;
using namespace quenlow::test;

namespace {

const QString Tail = QStringLiteral(" The planner keeps your changes while it is open and tries again with your next change.");

// Baseline plan that the tests save and then compare with == after the file has been read back.
// The MakeDebt figures are APR in hundredths of a percent, then balance, monthly payment and
// minimum payment in cents. The notices bear this out: "Store card", 2400, 150000, 4500, 3000
// reads APR 24%, balance $1,500.00, monthly payment $45.00 and minimum payment $30.00.
DebtPlan TwoDebts()
{
    DebtPlan plan;
    plan.Debts = { MakeDebt("Visa", 1980, 300000, 9000, 6000), MakeDebt("Store card", 2400, 150000, 4500, 3000) };
    return plan;
}

// A file of many pages, so that cutting it leaves a header that promises more than there is.
const QFile::Permissions ReadOnlyFile = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
// Only the owner write bit separates these two file modes, so switching between them toggles
// whether the store can write while reading stays open to all.
const QFile::Permissions WritableFile = ReadOnlyFile | QFile::WriteOwner;
// A folder needs its execute bits to be entered and its files opened, so the read-only folder
// keeps them; without them even reading the plans inside would fail, and the tests that expect the
// plans shown read-only would test something else.
const QFile::Permissions ReadOnlyFolder = ReadOnlyFile | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
// Adds only owner write to the read-only folder, which is enough for the store to make its file
// and any side files in the folder again.
const QFile::Permissions WritableFolder = ReadOnlyFolder | QFile::WriteOwner;

// Lists plain and hidden files, sorted by name, but no subfolders. Tests use it to check that
// nothing such as a -wal, -shm or temporary file was left beside the plans file.
QStringList EntriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Builds a plans file of 20 plans with 100 debts each, with names padded by 40 'x' characters, so
// the file spans many pages. The store is destroyed before the function returns, so callers read
// the bytes only after it has closed the file.
void MakeBigStore(const QString& path)
{
    PlanStore store(OptionsFor(path));
    for (int p = 0; p < 20; ++p) {
        DebtPlan plan;
        for (int d = 0; d < 100; ++d)
            plan.Debts.push_back(MakeDebt("Debt " + std::to_string(d) + std::string(40, 'x'), d, 1000 + d, 100, 50));
        store.createPlan(QStringLiteral("Plan %1").arg(p), plan);
    }
}

}  // namespace

// Each test function and data row builds its own files in a fresh temporary folder, opens one or
// more PlanStore objects on them, and checks the save state, the reason text and the notices, then
// checks the file itself through a RawConnection.
class StoreFilesTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Replacing the unique_ptr deletes the previous row's folder and makes a new one, so no test
    // ever sees files left by another.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }
    // Every PlanStore and RawConnection must have removed its named QSqlDatabase connection by the
    // end of each test, including those destroyed through reset() partway through.
    void cleanup() { QVERIFY2(QSqlDatabase::connectionNames().isEmpty(), "a store left its connection behind"); }
    void badFileIsMovedAsideAndAnEmptyStoreStarts_data();
    void badFileIsMovedAsideAndAnEmptyStoreStarts();
    void asideNameTakesTheNextFreeNumber();
    void newerFileIsShownReadOnlyAndNeverWritten();
    void debtsEditedPastTheRulesAreToldAndLeftOut();
    void addedFieldsEditedPastTheRulesAreToldAndLeftOut_data();
    void addedFieldsEditedPastTheRulesAreToldAndLeftOut();
    void unmakeableFolderKeepsChangesInMemoryAndSavesOnceItCan();
    void failedWriteIsKeptAndWrittenWithTheNextChange();
    void secondStoreOnOneFileIsToldAndSeesChangesOnReload();
    void readOnlyFileIsToldAtOnceAndSavedOnceWritable();
    void readOnlySideFilesLeftBehindKeepNoWriteOut();
    void readOnlyFolderShowsThePlansReadOnlyUntilItCanBeWritten();
    void readOnlyFolderWithoutAFileKeepsChangesInMemory();
    void copyOfThePlansKeepsWhatTheFileCouldNot();

private:
    // Default plans file for most tests; tests that need a missing or blocked folder build their
    // own path under dir_ instead.
    QString dbPath() const { return dir_->filePath(QStringLiteral("plans.sqlite")); }
    // Name under which the store is expected to keep a file it cannot use. An empty suffix is the
    // first free name; "-2" and "-3" are taken in turn when earlier names already exist.
    QString asidePath(const QString& suffix = {}) const
    {
        return dir_->filePath(QStringLiteral("plans-damaged-2026-12-16%1.sqlite").arg(suffix));
    }
    std::unique_ptr<QTemporaryDir> dir_;
};

void StoreFilesTest::badFileIsMovedAsideAndAnEmptyStoreStarts_data()
{
    // Each row supplies a function that spoils the file at the given path before any store opens
    // it, returning false if it could not, so that a failed setup fails the row rather than
    // passing it silently.
    QTest::addColumn<std::function<bool(const QString&)>>("spoil");
    QTest::addColumn<QString>("why");  // what the message says of the file
    using Spoil = std::function<bool(const QString&)>;

    // Text that does not begin with the SQLite header, so SQLite rejects it before reading any
    // table.
    QTest::newRow("a spreadsheet saved under the name")
        << Spoil([](const QString& path) { return WriteFileBytes(path, "Name,APR,Balance\r\nVisa,19.80,3000.00\r\n"); })
        << QStringLiteral("file is not a database");
    // Keeps the first half of a many-page database, so the header still claims pages that are no
    // longer in the file.
    QTest::newRow("a database cut short") << Spoil([](const QString& path) {
        MakeBigStore(path);
        const QByteArray whole = FileBytes(path);
        // The size check keeps the row honest: a file of only a few pages cut in half might not be
        // malformed in the way the row expects.
        return whole.size() > 64 * 1024 && WriteFileBytes(path, whole.left(whole.size() / 2));
    }) << QStringLiteral("database disk image is malformed");
    // Overwrites the first 16 bytes, where SQLite keeps its header string, while leaving the pages
    // after it intact.
    QTest::newRow("a header scribbled over") << Spoil([](const QString& path) {
        MakeBigStore(path);
        QByteArray bytes = FileBytes(path);
        bytes.replace(0, 16, QByteArray(16, 'Z'));
        return WriteFileBytes(path, bytes);
    }) << QStringLiteral("file is not a database");
    // A sound SQLite database that holds none of the plan tables, so the store has to reject it by
    // its contents rather than by its format.
    QTest::newRow("somebody else's database") << Spoil([](const QString& path) {
        RawConnection raw(path);
        return raw.exec(QStringLiteral("CREATE TABLE contacts (name TEXT)"))
            && raw.exec(QStringLiteral("INSERT INTO contacts VALUES ('Ann')"));
    }) << QStringLiteral("it holds no Quenlow plans");
}

void StoreFilesTest::badFileIsMovedAsideAndAnEmptyStoreStarts()
{
    QFETCH(std::function<bool(const QString&)>, spoil);
    QFETCH(QString, why);
    QVERIFY(spoil(dbPath()));
    const QByteArray badBytes = FileBytes(dbPath());

    PlanId id = 0;
    {
        PlanStore store(OptionsFor(dbPath()));
        QCOMPARE(store.takeNotices(),
            QStringList{ QStringLiteral("The plans file %1 cannot be read (%2). It was moved to %3 for you to keep, and the "
                                        "planner starts with no plans.")
                             .arg(dbPath(), why, asidePath()) });
        // The bad file is set aside and a new file is made and written, so the store reports Saved
        // rather than NotSaved or ReadOnly.
        QCOMPARE(store.saveState(), SaveState::Saved);
        QVERIFY(store.plans().empty());
        id = store.createPlan(QStringLiteral("Fresh start"), TwoDebts());
        QCOMPARE(store.saveState(), SaveState::Saved);
    }
    QCOMPARE(FileBytes(asidePath()), badBytes);  // kept as it was, for the user
    // Reopening gives no notice, which shows that the file made in place of the bad one is read as
    // a good plans file.
    PlanStore again(OptionsFor(dbPath()));
    QVERIFY(again.takeNotices().isEmpty());
    QCOMPARE(again.plan(id)->Name, QStringLiteral("Fresh start"));
    QVERIFY(again.plan(id)->Plan == TwoDebts());
}

// With the base aside name and "-2" already taken, the bad file goes to "-3", and neither earlier
// file is overwritten.
void StoreFilesTest::asideNameTakesTheNextFreeNumber()
{
    QVERIFY(WriteFileBytes(asidePath(), "an earlier bad file"));
    QVERIFY(WriteFileBytes(asidePath(QStringLiteral("-2")), "and another"));
    // Plain text, long enough to fill the space where a database header would be.
    QVERIFY(WriteFileBytes(dbPath(), "not a database at all, and long enough to have a header of sorts"));
    PlanStore store(OptionsFor(dbPath()));
    QVERIFY(store.takeNotices().first().contains(asidePath(QStringLiteral("-3"))));
    QCOMPARE(FileBytes(asidePath()), QByteArray("an earlier bad file"));
    QCOMPARE(FileBytes(asidePath(QStringLiteral("-2"))), QByteArray("and another"));
    QCOMPARE(FileBytes(asidePath(QStringLiteral("-3"))),
        QByteArray("not a database at all, and long enough to have a header of sorts"));
}

void StoreFilesTest::newerFileIsShownReadOnlyAndNeverWritten()
{
    PlanId id = 0;
    {
        PlanStore store(OptionsFor(dbPath()));
        id = store.createPlan(QStringLiteral("Today"), TwoDebts());
    }
    {
        RawConnection raw(dbPath());
        // Marks the file as saved by a schema one version newer than this build knows; with
        // CurrentSchemaVersion() at N, the file claims N + 1.
        QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = %1").arg(CurrentSchemaVersion() + 1)));
    }
    const QByteArray before = FileBytes(dbPath());

    PlanStore store(OptionsFor(dbPath()));
    const QString reason = QStringLiteral("The plans file %1 was saved by a newer version of Quenlow (file version %2; "
                                          "this version knows up to %3). It is shown read-only and left as it is.")
                               .arg(dbPath())
                               .arg(CurrentSchemaVersion() + 1)
                               .arg(CurrentSchemaVersion());
    QCOMPARE(store.saveState(), SaveState::ReadOnly);
    QCOMPARE(store.stateReason(), reason);
    QCOMPARE(store.takeNotices(), QStringList{ reason });
    QVERIFY(store.plan(id) && store.plan(id)->Plan == TwoDebts());

    // Every change is refused on a read-only store: createPlan gives id 0, and the other calls
    // return false.
    QCOMPARE(store.createPlan(QStringLiteral("New")), PlanId(0));
    QVERIFY(!store.insertDebt(id, 0, MakeDebt("X", 1, 1, 1, 1)));
    QVERIFY(!store.renamePlan(id, QStringLiteral("Renamed")));
    QVERIFY(!store.deletePlan(id));
    // Reload still succeeds, because it only reads, and it does not lift the read-only state.
    QVERIFY(store.reload());
    QCOMPARE(store.saveState(), SaveState::ReadOnly);
    QVERIFY(store.plan(id)->Plan == TwoDebts());
    QCOMPARE(store.plans().size(), 1u);
    QCOMPARE(FileBytes(dbPath()), before);
    // A newer file is treated as readable but not writable; it is not counted as damaged, so
    // nothing is moved aside.
    QVERIFY(!QFileInfo::exists(asidePath()));
}

void StoreFilesTest::debtsEditedPastTheRulesAreToldAndLeftOut()
{
    PlanId id = 0;
    {
        DebtPlan plan = TwoDebts();
        // APR 600 hundredths is 6%, and a balance of 1200000 cents is $12,000.00, as the second
        // notice reads.
        plan.Debts.push_back(MakeDebt("Car loan", 600, 1200000, 25000, 25000));
        PlanStore store(OptionsFor(dbPath()));
        id = store.createPlan(QStringLiteral("Family"), plan);
    }
    {
        // Hand edits the table's own checks let through: an APR of 2500% and a second "Visa".
        RawConnection raw(dbPath());
        // 250000 hundredths of a percent is 2500%, beyond the 999.99% that the load's rules allow,
        // though the table's own checks let it through.
        QVERIFY(raw.exec(QStringLiteral("UPDATE debts SET apr_hundredths = 250000 WHERE name = 'Store card'")));
        // Gives the third debt the name of the first, so the load keeps the first "Visa" and
        // leaves the later one out.
        QVERIFY(raw.exec(QStringLiteral("UPDATE debts SET name = 'Visa' WHERE name = 'Car loan'")));
    }

    {
        PlanStore store(OptionsFor(dbPath()));
        // One notice for each debt left out, in the order of the debts in the plan, each quoting
        // the figures as stored in the file.
        QCOMPARE(store.takeNotices(),
            (QStringList {
                QStringLiteral("The debt \"Store card\" was left out of the plan \"Family\": APR \"2500\" is out of range: 0% to "
                               "999.99%. It reads APR 2500%, balance $1,500.00, monthly payment $45.00, minimum payment $30.00 in "
                               "the plans file; add it again in the planner with figures that keep these rules."),
                QStringLiteral("The debt \"Visa\" was left out of the plan \"Family\": Name \"Visa\" is already used by another "
                               "debt. It reads APR 6%, balance $12,000.00, monthly payment $250.00, minimum payment $250.00 in "
                               "the plans file; add it again in the planner with figures that keep these rules.") }));
        QCOMPARE(store.saveState(), SaveState::Saved);
        // Only the first debt survives, and the store still reports Saved, because leaving debts
        // out is not a save failure.
        QVERIFY(store.plan(id)->Plan.Debts == std::vector<Debt> { TwoDebts().Debts.front() });
        // The file holds what the planner holds, so a change to the first debt lands on it.
        QVERIFY(store.updateDebt(id, 0, MakeDebt("Visa", 1990, 300000, 9000, 6000)));
    }
    {
        RawConnection raw(dbPath());
        // After the update and the close, the file holds a single debt row, so the left-out debts
        // do not remain in it.
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM debts")), QStringLiteral("1"));
    }
    PlanStore again(OptionsFor(dbPath()));
    // No notice on reopening, since the bad rows are no longer in the file.
    QCOMPARE(again.takeNotices(), QStringList());
    QVERIFY(again.plan(id)->Plan.Debts == std::vector<Debt> { MakeDebt("Visa", 1990, 300000, 9000, 6000) });

    // A second copy, shown the plans read-only, is told of a bad debt once however often it
    // reloads, and leaves the file to the copy that writes it.
    {
        RawConnection raw(dbPath());
        // A balance of zero cents breaks the rule that a balance is more than $0.00; this edit is
        // made while "again" still holds the file.
        QVERIFY(raw.exec(QStringLiteral("UPDATE debts SET balance_cents = 0")));
    }
    // Opened while "again" still writes the file, so this store is read-only from the start.
    PlanStore second(OptionsFor(dbPath()));
    QCOMPARE(second.saveState(), SaveState::ReadOnly);
    const QStringList notices = second.takeNotices();
    // Two notices: the last is the debt's; the other is not compared here.
    QCOMPARE(notices.size(), 2);
    // 1990 hundredths reads as 19.9%, and 9000 and 6000 cents read as $90.00 and $60.00.
    QCOMPARE(notices.last(),
        QStringLiteral("The debt \"Visa\" was left out of the plan \"Family\": Balance \"0.00\" is out of range: more than "
                       "$0.00, at most $10,000,000.00. It reads APR 19.9%, balance $0.00, monthly payment $90.00, minimum "
                       "payment $60.00 in the plans file; add it again in the planner with figures that keep these rules."));
    // The read-only copy leaves the bad debt out of its own view as well.
    QVERIFY(second.plan(id)->Plan.Debts.empty());
    QVERIFY(second.reload());
    // Reloading does not repeat a notice this store has already given for the same debt.
    QCOMPARE(second.takeNotices(), QStringList());
    RawConnection raw(dbPath());
    // The read-only copy left the bad row in the file, which it does not write.
    QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM debts")), QStringLiteral("1"));
}

void StoreFilesTest::addedFieldsEditedPastTheRulesAreToldAndLeftOut_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QStringList>("debtsKept");
    QTest::addColumn<std::vector<PlanChange>>("changesKept");

    const QString keep = QStringLiteral(" Add it again in the planner with figures that keep these rules.");
    // A PlanChange holds its year and month, its kind, its amount in cents and an optional debt
    // name; 5000 cents reads $50.00 in the first row's notice.
    const PlanChange bonus { { 2027, 3 }, ChangeKind::Extra, 5000, "Visa" };
    const PlanChange pledge { { 2027, 6 }, ChangeKind::Pledge, 20000, {} };
    const PlanChange refund { { 2027, 9 }, ChangeKind::Extra, 2500, {} };
    const QStringList both { "Visa", "Store card" };
    // Position 0 is the bonus, the first change saved, so the edit hits it and the pledge and the
    // refund remain.
    QTest::newRow("a change in month 13")
        << QStringLiteral("UPDATE changes SET month = 13 WHERE position = 0")
        << QStringLiteral("The extra payment of $50.00 in 2027-13 for \"Visa\" was left out of the plan \"Family\": the month 13 "
                          "does not exist.") + keep
        << both << std::vector<PlanChange> { pledge, refund };
    // Position 2 is the refund; -2500 cents shows as $-25.00, and extras must be more than $0.00.
    QTest::newRow("a negative extra")
        << QStringLiteral("UPDATE changes SET amount_cents = -2500 WHERE position = 2")
        << QStringLiteral("The extra payment of $-25.00 in 2027-09 was left out of the plan \"Family\": an extra payment is more "
                          "than $0.00, at most $10,000,000.00.") + keep
        << both << std::vector<PlanChange> { bonus, pledge };
    // Position 1 is the pledge, so the notice quotes its 20000 cents as $200.00 and gives kind 7
    // in place of a kind name.
    QTest::newRow("a change of an unknown kind")
        << QStringLiteral("UPDATE changes SET kind = 7 WHERE position = 1")
        << QStringLiteral("A change of kind 7 of $200.00 in 2027-06 was left out of the plan \"Family\": kind 7 is neither an "
                          "extra payment nor a pledge change.") + keep
        << both << std::vector<PlanChange> { bonus, refund };
    // Debt notices end with the debt's stored figures, here those of the "Store card" in TwoDebts,
    // and a lowercase "add", while change notices use the capitalised sentence in keep.
    const QString storeCard = QStringLiteral(
        ". It reads APR 24%, balance $1,500.00, monthly payment $45.00, minimum payment $30.00 in the plans file; add it again in "
        "the planner with figures that keep these rules.");
    // A debt row that breaks a rule is dropped on its own, while all three changes stay.
    QTest::newRow("a minimum rule that does not exist")
        << QStringLiteral("UPDATE debts SET minimum_rule = 5 WHERE name = 'Store card'")
        << QStringLiteral("The debt \"Store card\" was left out of the plan \"Family\": Minimum rule 5 is not a rule this program "
                          "knows") + storeCard
        << QStringList { "Visa" } << std::vector<PlanChange> { bonus, pledge, refund };
    // Sets only the year, leaving the month at its stored 0, so the notice shows "2027-00".
    QTest::newRow("half a promotion month")
        << QStringLiteral("UPDATE debts SET promo_until_year = 2027 WHERE name = 'Store card'")
        << QStringLiteral("The debt \"Store card\" was left out of the plan \"Family\": Promo until \"2027-00\" is not a month")
            + storeCard
        << QStringList { "Visa" } << std::vector<PlanChange> { bonus, pledge, refund };
    // 12000 hundredths is 120%, over the 100% cap on a promotional APR, even though the promotion
    // month itself is valid.
    QTest::newRow("a promotional APR over 100%")
        << QStringLiteral("UPDATE debts SET promo_apr_hundredths = 12000, promo_until_year = 2027, promo_until_month = 5"
                          " WHERE name = 'Store card'")
        << QStringLiteral("The debt \"Store card\" was left out of the plan \"Family\": Promo APR \"120\" is out of range: 0% to "
                          "100%") + storeCard
        << QStringList { "Visa" } << std::vector<PlanChange> { bonus, pledge, refund };
}

void StoreFilesTest::addedFieldsEditedPastTheRulesAreToldAndLeftOut()
{
    QFETCH(QString, edit);
    QFETCH(QString, notice);
    QFETCH(QStringList, debtsKept);
    QFETCH(std::vector<PlanChange>, changesKept);
    PlanId id = 0;
    {
        DebtPlan plan = TwoDebts();
        // Saved in this order, so the changes take positions 0, 1 and 2, which the data rows'
        // edits select by.
        plan.Changes = { { { 2027, 3 }, ChangeKind::Extra, 5000, "Visa" }, { { 2027, 6 }, ChangeKind::Pledge, 20000, {} },
            { { 2027, 9 }, ChangeKind::Extra, 2500, {} } };
        PlanStore store(OptionsFor(dbPath()));
        id = store.createPlan(QStringLiteral("Family"), plan);
    }
    {
        // An editor that does not hold to the table's checks.
        RawConnection raw(dbPath());
        QVERIFY(raw.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON")));
        QVERIFY(raw.exec(edit));
    }
    // Converts the debts' std::string names to a QStringList, so they can be compared with the
    // row's debtsKept column.
    const auto names = [](const DebtPlan& plan) {
        QStringList list;
        for (const Debt& debt : plan.Debts)
            list << QString::fromStdString(debt.Name);
        return list;
    };
    {
        PlanStore store(OptionsFor(dbPath()));
        // Exactly one notice, the row's own, and no notice for the rows the edit did not touch.
        QCOMPARE(store.takeNotices(), QStringList { notice });
        QCOMPARE(store.saveState(), SaveState::Saved);
        QCOMPARE(names(store.plan(id)->Plan), debtsKept);
        QVERIFY(store.plan(id)->Plan.Changes == changesKept);
        // The file holds what the planner holds: the next change to the list lands in place.
        std::vector<PlanChange> edited = changesKept;
        // A one-cent change to the last kept change proves the list can still be rewritten after a
        // row was left out.
        edited.back().AmountCents += 1;
        QVERIFY(store.replaceChanges(id, edited));
        changesKept = edited;
    }
    // Reopening gives no notice and the edited list, so the bad row did not return and the rewrite
    // took effect.
    PlanStore again(OptionsFor(dbPath()));
    QCOMPARE(again.takeNotices(), QStringList());
    QCOMPARE(names(again.plan(id)->Plan), debtsKept);
    QVERIFY(again.plan(id)->Plan.Changes == changesKept);
}

void StoreFilesTest::unmakeableFolderKeepsChangesInMemoryAndSavesOnceItCan()
{
    // A regular file where the data folder should be: no folder can be made under it, whoever
    // runs the test (root writes into read-only folders, but not through a file).
    const QString blocker = dir_->filePath(QStringLiteral("data"));
    // A plain file named "data" stands where the store would make its folders.
    QVERIFY(WriteFileBytes(blocker, "in the way"));
    const QString path = blocker + QStringLiteral("/Quenlow/plans.sqlite");

    PlanStore store(OptionsFor(path));
    // The reason names the first folder that could not be made, which here is under the blocking
    // file.
    const QString reason = QStringLiteral("Your plans are not saved: the folder %1/Quenlow could not be made.").arg(blocker) + Tail;
    QCOMPARE(store.saveState(), SaveState::NotSaved);
    QCOMPARE(store.stateReason(), reason);
    QCOMPARE(store.takeNotices(), QStringList{ reason });

    // The plan is made in memory and gets a real id, even though nothing can be written.
    const PlanId today = store.createPlan(QStringLiteral("Today"), TwoDebts());
    QVERIFY(today != 0);
    // Index 2 is just past the last of the two debts, so the car goes at the end.
    QVERIFY(store.insertDebt(today, 2, MakeDebt("Car", 675, 1200000, 45000, 45000)));
    QCOMPARE(store.saveState(), SaveState::NotSaved);
    QVERIFY(store.takeNotices().isEmpty());  // the same trouble is told once
    QCOMPARE(store.plan(today)->Plan.Debts.size(), 3u);

    // With the block gone, the next change makes the folders and writes the file.
    QVERIFY(QFile::remove(blocker));
    const PlanId raise = store.createPlan(QStringLiteral("If I get the raise"));
    QCOMPARE(store.saveState(), SaveState::Saved);
    QVERIFY(store.stateReason().isEmpty());
    // Getting back to Saved gives its own notice, naming the path now in use.
    QCOMPARE(store.takeNotices(), QStringList{ QStringLiteral("Your plans are saved again in %1.").arg(path) });

    // Everything made while nothing could be saved is in the file now.
    RawConnection raw(path);
    // All three debts, made while nothing could be saved, are now in the file.
    QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM debts WHERE plan_id = %1").arg(today)), QStringLiteral("3"));
    QCOMPARE(raw.value(QStringLiteral("SELECT name FROM plans WHERE id = %1").arg(raise)), QStringLiteral("If I get the raise"));
    // Ordered by the stored position, the debts keep the order they had in memory.
    QCOMPARE(raw.value(QStringLiteral("SELECT group_concat(name, '|') FROM (SELECT name FROM debts WHERE plan_id = %1 "
                                      "ORDER BY position)")
                           .arg(today)),
        QStringLiteral("Visa|Store card|Car"));
}

void StoreFilesTest::failedWriteIsKeptAndWrittenWithTheNextChange()
{
    StoreOptions options = OptionsFor(dbPath());
    options.BusyTimeoutMs = 0;  // fail at once instead of waiting for the other writer
    PlanStore store(options);
    const PlanId id = store.createPlan(QStringLiteral("Today"), TwoDebts());

    // Another program holds the file's write lock (a backup tool, a hand-run sqlite3): the
    // store's next transaction cannot write.
    auto other = std::make_unique<RawConnection>(dbPath());
    // BEGIN IMMEDIATE takes SQLite's write lock at once and holds it until the ROLLBACK, so the
    // store's writes fail as busy.
    QVERIFY(other->exec(QStringLiteral("BEGIN IMMEDIATE")));
    // The change is still accepted and returns true; only the write to the file failed.
    QVERIFY(store.insertDebt(id, 0, MakeDebt("Car", 675, 1200000, 45000, 45000)));
    QCOMPARE(store.saveState(), SaveState::NotSaved);
    QCOMPARE(store.stateReason(),
        QStringLiteral("Your plans are not saved: writing %1 failed (another program is using the file).").arg(dbPath()) + Tail);
    QCOMPARE(store.takeNotices(), QStringList{ store.stateReason() });
    QCOMPARE(store.plan(id)->Plan.Debts.size(), 3u);  // the change is kept in memory
    QVERIFY(store.renamePlan(id, QStringLiteral("Still today")));
    QCOMPARE(store.saveState(), SaveState::NotSaved);
    // The other connection still sees two debts, so the failed insert did not reach the file.
    QCOMPARE(other->value(QStringLiteral("SELECT count(*) FROM debts")), QStringLiteral("2"));

    QVERIFY(other->exec(QStringLiteral("ROLLBACK")));
    // Closing the other connection removes its named connection before cleanup checks that none is
    // left.
    other.reset();
    // The settings are strategy, pledge in cents, a flag and a month. Their save is the next
    // change, and it also writes the two changes that failed before.
    QVERIFY(store.savePlanSettings(id, { PlanStrategy::Custom, 100, true, { 2027, 5 } }));
    QCOMPARE(store.saveState(), SaveState::Saved);
    QCOMPARE(store.takeNotices(), QStringList{ QStringLiteral("Your plans are saved again in %1.").arg(dbPath()) });

    // All three changes are in the file, the two that failed at first among them.
    RawConnection raw(dbPath());
    // The test expects PlanStrategy::Custom to be stored as 3 and a pledge of 100 cents.
    QCOMPARE(raw.value(QStringLiteral("SELECT name || '|' || strategy || '|' || pledge_cents FROM plans")),
        QStringLiteral("Still today|3|100"));
    // "Car" comes first because it was inserted at index 0.
    QCOMPARE(raw.value(QStringLiteral("SELECT group_concat(name, '|') FROM (SELECT name FROM debts ORDER BY position)")),
        QStringLiteral("Car|Visa|Store card"));
}

void StoreFilesTest::secondStoreOnOneFileIsToldAndSeesChangesOnReload()
{
    // Held in a unique_ptr so that the test can close the first store partway through and let the
    // second take over.
    auto first = std::make_unique<PlanStore>(OptionsFor(dbPath()));
    const PlanId today = first->createPlan(QStringLiteral("Today"), TwoDebts());

    PlanStore second(OptionsFor(dbPath()));
    const QString reason = QStringLiteral("Your plans in %1 are open in another copy of Quenlow. They are shown here "
                                          "read-only until that copy closes; Reload shows its latest changes.")
                               .arg(dbPath());
    QCOMPARE(second.saveState(), SaveState::ReadOnly);
    QCOMPARE(second.stateReason(), reason);
    QCOMPARE(second.takeNotices(), QStringList{ reason });
    QVERIFY(second.plan(today)->Plan == TwoDebts());
    QCOMPARE(second.createPlan(QStringLiteral("Mine")), PlanId(0));
    QVERIFY(!second.updateDebt(today, 0, MakeDebt("Y", 1, 1, 1, 1)));

    // The first goes on changing; the second sees it when it reloads, and only then.
    QVERIFY(first->deleteDebt(today, 0));
    const PlanId raise = first->createPlan(QStringLiteral("If I get the raise"));
    // Until it reloads, the second store still shows what it read when it opened.
    QCOMPARE(second.plan(today)->Plan.Debts.size(), 2u);
    QVERIFY(second.reload());
    QCOMPARE(second.saveState(), SaveState::ReadOnly);
    QVERIFY(second.takeNotices().isEmpty());
    QCOMPARE(second.plan(today)->Plan.Debts.size(), 1u);
    QCOMPARE(second.plan(today)->Plan.Debts[0].Name, std::string("Store card"));
    QCOMPARE(second.plan(raise)->Name, QStringLiteral("If I get the raise"));

    // Once the first has closed, the second takes over on its next reload.
    first.reset();
    QVERIFY(second.reload());
    QCOMPARE(second.saveState(), SaveState::Saved);
    QVERIFY(second.stateReason().isEmpty());
    QCOMPARE(second.takeNotices(), QStringList{ QStringLiteral("Your plans in %1 can be changed here now.").arg(dbPath()) });
    QVERIFY(second.renamePlan(raise, QStringLiteral("Raise")));
    QCOMPARE(second.saveState(), SaveState::Saved);
    const PlanId fresh = second.createPlan(QStringLiteral("Third"));
    // Ids go on rising past those the first store handed out, so the new plan cannot reuse an id
    // already in the file.
    QVERIFY(fresh > raise);

    // A third store opened while the second writes is read-only, and it sees the rename and all
    // three plans: Today, Raise and Third.
    PlanStore third(OptionsFor(dbPath()));
    QCOMPARE(third.saveState(), SaveState::ReadOnly);
    QCOMPARE(third.plan(raise)->Name, QStringLiteral("Raise"));
    QCOMPARE(third.plans().size(), 3u);
    RawConnection raw(dbPath());
    QCOMPARE(raw.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

void StoreFilesTest::readOnlyFileIsToldAtOnceAndSavedOnceWritable()
{
    PlanId today = 0;
    {
        PlanStore store(OptionsFor(dbPath()));
        today = store.createPlan(QStringLiteral("Today"), TwoDebts());
    }
    // The file becomes read-only only after the first store has closed it.
    QVERIFY(QFile::setPermissions(dbPath(), ReadOnlyFile));
    const QByteArray before = FileBytes(dbPath());
    const FileModesHold modes;

    PlanStore store(OptionsFor(dbPath()));
    // Said at start, before any change; the plans in the file are shown and can be worked on.
    const QString reason = QStringLiteral("Your plans are not saved: the plans file %1 is read-only.").arg(dbPath()) + Tail;
    QCOMPARE(store.saveState(), SaveState::NotSaved);
    QCOMPARE(store.stateReason(), reason);
    QCOMPARE(store.takeNotices(), QStringList{ reason });
    QVERIFY(store.plan(today)->Plan == TwoDebts());
    // Nothing is unsaved yet, since the plans came from the file as they are.
    QVERIFY(!store.hasUnsavedChanges());
    // Nothing was made beside it: a -wal or -shm file would take the file's read-only mode and
    // keep the store from writing once the file is writable again.
    QCOMPARE(EntriesOf(dir_->path()), (QStringList{ QStringLiteral("plans.sqlite"), QStringLiteral("plans.sqlite.lock") }));

    // Index 2 appends after the two debts, and the rename is a second change; both are kept in
    // memory only.
    QVERIFY(store.insertDebt(today, 2, MakeDebt("Car", 675, 1200000, 45000, 45000)));
    QVERIFY(store.renamePlan(today, QStringLiteral("Today, with the car")));
    QCOMPARE(store.saveState(), SaveState::NotSaved);
    QCOMPARE(store.stateReason(), reason);
    QVERIFY(store.takeNotices().isEmpty());  // the same trouble is told once
    QVERIFY(store.hasUnsavedChanges());
    // The read-only file is untouched byte for byte.
    QCOMPARE(FileBytes(dbPath()), before);

    // Writable again: the next change writes every plan.
    QVERIFY(QFile::setPermissions(dbPath(), WritableFile));
    QVERIFY(store.savePlanSettings(today, { PlanStrategy::Custom, 2500, false, { 2027, 2 } }));
    QCOMPARE(store.saveState(), SaveState::Saved);
    QVERIFY(!store.hasUnsavedChanges());
    QCOMPARE(store.takeNotices(), QStringList{ QStringLiteral("Your plans are saved again in %1.").arg(dbPath()) });

    RawConnection raw(dbPath());
    QCOMPARE(raw.value(QStringLiteral("SELECT name || '|' || strategy || '|' || pledge_cents FROM plans")),
        QStringLiteral("Today, with the car|3|2500"));
    QCOMPARE(raw.value(QStringLiteral("SELECT group_concat(name, '|') FROM (SELECT name FROM debts ORDER BY position)")),
        QStringLiteral("Visa|Store card|Car"));
}

void StoreFilesTest::readOnlySideFilesLeftBehindKeepNoWriteOut()
{
    PlanId today = 0;
    {
        PlanStore store(OptionsFor(dbPath()));
        today = store.createPlan(QStringLiteral("Today"), TwoDebts());
    }
    // Made read-only before the plain reader opens it, so the side files it leaves take on the
    // read-only mode.
    QVERIFY(QFile::setPermissions(dbPath(), ReadOnlyFile));
    {
        // A plain SQLite reader of the read-only file, as an earlier version of the program was,
        // leaves a -wal and a -shm with the file's read-only mode.
        const FileModesHold modes;
        RawConnection reader(dbPath());
        QCOMPARE(reader.value(QStringLiteral("SELECT name FROM plans")), QStringLiteral("Today"));
    }
    // Confirms that the setup worked: the -shm left behind has no owner write bit.
    QCOMPARE(QFileInfo(dbPath() + QStringLiteral("-shm")).permissions() & QFile::WriteOwner, QFile::Permissions());
    // Only the main file is made writable again; the read-only side files stay.
    QVERIFY(QFile::setPermissions(dbPath(), WritableFile));

    const FileModesHold modes;
    PlanStore store(OptionsFor(dbPath()));
    // Despite the read-only side files, the store opens as Saved and writes on the first change
    // without any notice.
    QCOMPARE(store.saveState(), SaveState::Saved);
    QVERIFY(store.renamePlan(today, QStringLiteral("Today, written")));
    QCOMPARE(store.saveState(), SaveState::Saved);
    QVERIFY(store.takeNotices().isEmpty());
    RawConnection raw(dbPath());
    QCOMPARE(raw.value(QStringLiteral("SELECT name FROM plans")), QStringLiteral("Today, written"));
}

void StoreFilesTest::readOnlyFolderShowsThePlansReadOnlyUntilItCanBeWritten()
{
    const QString folder = dir_->filePath(QStringLiteral("data"));
    const QString path = folder + QStringLiteral("/plans.sqlite");
    PlanId today = 0;
    {
        // The store makes the missing "data" folder itself when it first saves.
        PlanStore store(OptionsFor(path));
        today = store.createPlan(QStringLiteral("Today"), TwoDebts());
    }
    // Only the folder loses write access; the file inside it stays writable.
    QVERIFY(QFile::setPermissions(folder, ReadOnlyFolder));
    const FileModesHold modes;

    PlanStore store(OptionsFor(path));
    const QString reason = QStringLiteral("Your plans in %1 are shown read-only: the folder %2 cannot be written to. "
                                          "They can be changed here once it can.")
                               .arg(path, folder);
    QCOMPARE(store.saveState(), SaveState::ReadOnly);
    QCOMPARE(store.stateReason(), reason);
    QCOMPARE(store.takeNotices(), QStringList{ reason });
    QCOMPARE(store.plans().size(), 1u);
    QVERIFY(store.plan(today)->Plan == TwoDebts());
    QCOMPARE(store.createPlan(QStringLiteral("Refused")), PlanId(0));
    // The lock does not matter here: while the folder cannot be written, takeOverIfFree fails and
    // the store stays read-only.
    QVERIFY(!store.takeOverIfFree());
    QCOMPARE(store.saveState(), SaveState::ReadOnly);

    QVERIFY(QFile::setPermissions(folder, WritableFolder));
    // Once the folder is writable, takeOverIfFree succeeds and the store moves to Saved and gives
    // its own notice.
    QVERIFY(store.takeOverIfFree());
    QCOMPARE(store.saveState(), SaveState::Saved);
    QCOMPARE(store.takeNotices(), QStringList{ QStringLiteral("Your plans in %1 can be changed here now.").arg(path) });
    QVERIFY(store.renamePlan(today, QStringLiteral("Today, writable")));
    QCOMPARE(store.saveState(), SaveState::Saved);
    RawConnection raw(path);
    QCOMPARE(raw.value(QStringLiteral("SELECT name FROM plans")), QStringLiteral("Today, writable"));
}

void StoreFilesTest::readOnlyFolderWithoutAFileKeepsChangesInMemory()
{
    const QString folder = dir_->filePath(QStringLiteral("data"));
    // The folder exists but is empty, so there is no file to show.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, ReadOnlyFolder));
    const QString path = folder + QStringLiteral("/plans.sqlite");
    const FileModesHold modes;

    PlanStore store(OptionsFor(path));
    // With no file to read, this is NotSaved rather than ReadOnly, and changes are kept in memory.
    const QString reason = QStringLiteral("Your plans are not saved: the folder %1 cannot be written to.").arg(folder) + Tail;
    QCOMPARE(store.saveState(), SaveState::NotSaved);
    QCOMPARE(store.stateReason(), reason);
    const PlanId today = store.createPlan(QStringLiteral("Today"), TwoDebts());
    QVERIFY(today != 0);
    QVERIFY(store.hasUnsavedChanges());
    // Nothing, not even a lock file, was made in the unwritable folder.
    QVERIFY(EntriesOf(folder).isEmpty());

    QVERIFY(QFile::setPermissions(folder, WritableFolder));
    // The next change after the folder becomes writable makes the file and writes all that was
    // kept in memory.
    QVERIFY(store.renamePlan(today, QStringLiteral("Today, saved")));
    QCOMPARE(store.saveState(), SaveState::Saved);
    RawConnection raw(path);
    QCOMPARE(raw.value(QStringLiteral("SELECT name FROM plans")), QStringLiteral("Today, saved"));
}

void StoreFilesTest::copyOfThePlansKeepsWhatTheFileCouldNot()
{
    PlanId today = 0;
    {
        PlanStore store(OptionsFor(dbPath()));
        today = store.createPlan(QStringLiteral("Today"), TwoDebts());
    }
    // With the file read-only, the store's changes stay in memory, and saveCopyAs is the only way
    // to get them onto disk.
    QVERIFY(QFile::setPermissions(dbPath(), ReadOnlyFile));
    const QString copy = dir_->filePath(QStringLiteral("elsewhere/My plans.sqlite"));
    {
        const FileModesHold modes;
        PlanStore store(OptionsFor(dbPath()));
        QVERIFY(store.insertDebt(today, 0, MakeDebt("Car", 675, 1200000, 45000, 45000)));
        const PlanId raise = store.createPlan(QStringLiteral("If I get the raise"));
        QCOMPARE(store.saveState(), SaveState::NotSaved);

        // A folder that does not exist takes no copy, and leaves nothing behind.
        QCOMPARE(store.saveCopyAs(copy), QStringLiteral("the file could not be opened"));
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(QDir().mkpath(QFileInfo(copy).absolutePath()));
        // An older file already at the copy path is replaced rather than refused.
        QVERIFY(WriteFileBytes(copy, "an older copy, replaced"));
        QCOMPARE(store.saveCopyAs(copy), QString());
        // Only the copy itself is left in the folder, with no side or temporary files beside it.
        QCOMPARE(EntriesOf(QFileInfo(copy).absolutePath()), QStringList{ QStringLiteral("My plans.sqlite") });
        QVERIFY(raise != 0);
    }
    // The copy is a plans file of its own, with every plan as the store held it.
    PlanStore fromCopy(OptionsFor(copy));
    QCOMPARE(fromCopy.saveState(), SaveState::Saved);
    QCOMPARE(fromCopy.plans().size(), 2u);
    QCOMPARE(fromCopy.plan(today)->Plan.Debts.size(), 3u);
    QCOMPARE(fromCopy.plan(today)->Plan.Debts[0].Name, std::string("Car"));
    // plans() lists the plans in the order they were made, so the new plan is second.
    QCOMPARE(fromCopy.plans()[1].Name, QStringLiteral("If I get the raise"));
}

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(StoreFilesTest)
#include "tst_storefiles.moc"
