#include "store/PlanStore.h"

#include "store/PlanTables.h"
#include "store/StoreFile.h"
#include "store/StoreSchema.h"
#include "store/StoreWords.h"
#include "store/StoredRules.h"
#include "store/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <atomic>

namespace quenlow {

namespace {

std::atomic<int> connectionsMade{ 0 };

const QString Driver = QStringLiteral("QSQLITE");

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Runs one statement of this program's own text; `firstValue` gets the first column of the
// first row when asked for.
bool Exec(QSqlDatabase& db, const QString& sql, QSqlError& error, QString* firstValue = nullptr)
{
    QSqlQuery query(db);
    if (!query.exec(sql)) {
        error = query.lastError();
        return false;
    }
    if (firstValue)
        *firstValue = query.next() ? query.value(0).toString() : QString();
    return true;
}

// SQLite's quick check of the whole file: "ok", or what it found. A debt or change that breaks its
// table's CHECK (edited by an editor that does not hold to them) is no damage: it is left out with
// a notice on reading, like a debt that breaks the planner's rules, instead of the file being set
// aside with every plan in it.
bool QuickCheck(QSqlDatabase& db, QSqlError& error, QString& verdict)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        error = query.lastError();
        return false;
    }
    QStringList found;
    while (query.next()) {
        const QString line = query.value(0).toString();
        if (line != QLatin1String("CHECK constraint failed in debts") && line != QLatin1String("CHECK constraint failed in changes"))
            found << line;
    }
    verdict = found.isEmpty() ? QStringLiteral("ok") : found.first();
    return true;
}

// Runs `change` in one transaction: what went wrong, or an invalid error once it is committed.
QSqlError Commit(QSqlDatabase& db, const std::function<QSqlError(QSqlDatabase&)>& change)
{
    Transaction transaction(db);
    if (!transaction.begun())
        return transaction.error();
    if (QSqlError error = change(db); error.isValid())
        return error;
    return transaction.commit() ? QSqlError() : transaction.error();
}

// Whether this process may write the file, asked of the system before SQLite opens it: SQLite
// would open a read-only file read-only without a word, and give its -wal and -shm files the
// file's own read-only mode, which would block writing even once the file is writable again.
bool CanWrite(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
}

// What the tables would refuse is refused here, before memory changes: a write the file turns
// down would leave every later change unsaved, and a value read back as left out would be lost.
bool WithinLimits(const DebtPlan& plan)
{
    return plan.Debts.size() <= MaxDebtsInPlan && plan.Changes.size() <= MaxChangesInPlan && plan.PledgeCents >= 0 && plan.Start.Month >= 1
        && plan.Start.Month <= 12
        && std::find(AllStrategies.begin(), AllStrategies.end(), plan.Strategy) != AllStrategies.end()
        && std::none_of(plan.Debts.begin(), plan.Debts.end(), [](const Debt& debt) { return StoredDebtFault(debt).has_value(); })
        && std::all_of(plan.Changes.begin(), plan.Changes.end(), [](const PlanChange& change) { return ChangeFault(change).empty(); });
}

// The plan's changes written with a change of its debts, in the same transaction, when given.
QSqlError AndChanges(QSqlDatabase& db, QSqlError error, const StoredPlan& plan, bool withChanges)
{
    return error.isValid() || !withChanges ? error : ReplaceChanges(db, plan.Id, plan.Plan.Changes);
}

bool ValidIndex(const StoredPlan& plan, int index)
{
    return index >= 0 && std::size_t(index) < plan.Plan.Debts.size();
}

}  // namespace

QString PlanStore::DefaultDatabasePath()
{
    // Not AppDataLocation: that adds the organisation's name, and the file was kept here before
    // the program had one.
    const QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return data.filePath(QCoreApplication::applicationName() + QStringLiteral("/plans.sqlite"));
}

PlanStore::PlanStore(StoreOptions options)
    : path_(QFileInfo(options.DatabasePath.isEmpty() ? DefaultDatabasePath() : options.DatabasePath).absoluteFilePath())
    , clock_(options.Clock ? std::move(options.Clock) : [] { return QDateTime::currentDateTime(); })
    , connectionName_(QStringLiteral("quenlow-plans-%1").arg(++connectionsMade))
    // Another program may hold the file for a moment (a backup, a checkpoint): wait, then fail.
    , busyTimeout_(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(options.BusyTimeoutMs))
{
    std::vector<StoredPlan> onDisk;
    QString why;
    switch (connect(onDisk, why)) {
    case Opened::Writable:
        plans_ = std::move(onDisk);
        loadedOnce_ = true;
        break;
    case Opened::Elsewhere:
        openReadOnly(ReadOnlyCause::Elsewhere);
        break;
    case Opened::FolderReadOnly:
        openReadOnly(ReadOnlyCause::Folder);
        break;
    case Opened::Newer:
        openReadOnly(ReadOnlyCause::Newer);
        break;
    case Opened::FileReadOnly: {
        // The plans are shown and taken in memory; the lock stays held, so no other copy writes
        // the file meanwhile and the next change may write every plan once the file is writable.
        LoadedPlans loaded = readPlans(true);
        closeConnection();
        if (fileVersion_ > CurrentSchemaVersion()) {
            lock_->unlock();
            openReadOnly(ReadOnlyCause::Newer);
            break;
        }
        if (loaded.Error.isEmpty()) {
            tellOnce(loaded.LeftOut);
            plans_ = std::move(loaded.Plans);
            loadedOnce_ = true;
        }
        failed(why);
        break;
    }
    case Opened::Failed:
        failed(why);  // the next change tries again
        break;
    }
    if (!plans_.empty())
        nextId_ = plans_.back().Id + 1;
}

PlanStore::~PlanStore()
{
    closeConnection();
}

void PlanStore::closeConnection()
{
    // removeDatabase wants every copy of the handle gone first; queries here are all local.
    if (db_.isValid())
        db_.close();
    db_ = QSqlDatabase();
    if (QSqlDatabase::contains(connectionName_))
        QSqlDatabase::removeDatabase(connectionName_);
    connected_ = false;
}

PlanStore::Opened PlanStore::connect(std::vector<StoredPlan>& onDisk, QString& why, bool afterMovingAside)
{
    const QString where = Shown(path_);
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        why = QStringLiteral("the folder %1 could not be made").arg(Shown(folder));
        return Opened::Failed;
    }
    if (!lock_) {
        lock_ = std::make_unique<QLockFile>(path_ + QStringLiteral(".lock"));
        // The lock is held as long as the program runs; only a dead owner makes it stale.
        lock_->setStaleLockTime(0);
    }
    if (!lock_->isLocked() && !lock_->tryLock(0)) {
        switch (lock_->error()) {
        case QLockFile::LockFailedError:
            return Opened::Elsewhere;
        case QLockFile::PermissionError:
            if (QFileInfo::exists(path_))
                return Opened::FolderReadOnly;
            // Nothing to show read-only: the changes are kept in memory instead.
            why = QStringLiteral("the folder %1 cannot be written to").arg(Shown(folder));
            return Opened::Failed;
        default:
            why = QStringLiteral("the lock file %1.lock could not be made").arg(where);
            return Opened::Failed;
        }
    }
    if (QFileInfo::exists(path_) && !CanWrite(path_)) {
        why = QStringLiteral("the plans file %1 is read-only").arg(where);
        return Opened::FileReadOnly;
    }
    // SQLite gives the -wal and -shm files of a read-only file that file's read-only mode (an
    // earlier version of the program left them so): with the file writable again they would
    // keep out every write. They take the file's mode again; the lock says no copy uses them.
    for (const QString& side : { path_ + QStringLiteral("-wal"), path_ + QStringLiteral("-shm") }) {
        if (QFileInfo::exists(side) && !CanWrite(side))
            QFile::setPermissions(side, QFileInfo(path_).permissions());
    }

    closeConnection();
    db_ = QSqlDatabase::addDatabase(Driver, connectionName_);
    db_.setDatabaseName(path_);
    db_.setConnectOptions(busyTimeout_);
    if (!db_.open()) {
        if (SaysTheFileIsBad(db_.lastError()))
            return setAside(db_.lastError().databaseText(), onDisk, why, afterMovingAside);
        why = QStringLiteral("%1 could not be opened (%2)").arg(where, WhatWentWrong(db_.lastError()));
        closeConnection();
        return Opened::Failed;
    }

    // Reading the whole file once finds a file that is not a database, a truncated one and
    // damaged pages before anything is written to it.
    QSqlError error;
    QString check;
    if (!QuickCheck(db_, error, check)) {
        if (SaysTheFileIsBad(error))
            return setAside(error.databaseText(), onDisk, why, afterMovingAside);
        why = QStringLiteral("%1 could not be read (%2)").arg(where, WhatWentWrong(error));
        closeConnection();
        return Opened::Failed;
    }
    if (check != QLatin1String("ok"))
        return setAside(check, onDisk, why, afterMovingAside);

    fileVersion_ = ReadSchemaVersion(db_);
    if (fileVersion_ > CurrentSchemaVersion()) {
        closeConnection();
        lock_->unlock();
        return Opened::Newer;
    }
    QString others;
    if (fileVersion_ == 0
        && Exec(db_, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'"), error, &others)
        && others != QLatin1String("0"))
        return setAside(QStringLiteral("it holds no Quenlow plans"), onDisk, why, afterMovingAside);

    // WAL: a commit is one append to the log, and a process killed mid-write leaves the log's
    // last, incomplete transaction to be ignored, so the file is as before or after a change.
    // synchronous FULL syncs the log at every commit: a change is made by hand seconds apart
    // and costs a few milliseconds, and then even a power cut right after a change keeps it
    // (NORMAL would keep the file whole but could lose the last changes).
    QString journal;
    if (!Exec(db_, QStringLiteral("PRAGMA foreign_keys = ON"), error)
        || !Exec(db_, QStringLiteral("PRAGMA journal_mode = WAL"), error, &journal)
        || !Exec(db_, QStringLiteral("PRAGMA synchronous = FULL"), error)) {
        why = QStringLiteral("%1 could not be set up (%2)").arg(where, WhatWentWrong(error));
        closeConnection();
        return Opened::Failed;
    }
    if (journal.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        why = QStringLiteral("%1 could not keep a write-ahead log (journal mode %2)").arg(where, journal);
        closeConnection();
        return Opened::Failed;
    }

    const MigrationResult migrated = RunMigrations(db_, PlanStoreMigrations());
    if (!migrated.Ok) {
        why = QStringLiteral("%1: %2").arg(where, migrated.Error);
        closeConnection();
        return Opened::Failed;
    }
    LoadedPlans loaded = LoadAllPlans(db_);
    if (!loaded.Error.isEmpty())
        return setAside(loaded.Error, onDisk, why, afterMovingAside);
    onDisk = std::move(loaded.Plans);
    connected_ = true;
    leaveOut(loaded, onDisk);
    return Opened::Writable;
}

void PlanStore::leaveOut(const LoadedPlans& loaded, const std::vector<StoredPlan>& plans)
{
    tellOnce(loaded.LeftOut);
    if (loaded.PlansWithLeftOut.empty())
        return;
    // The file is made to hold what the planner holds, so that a debt's or a change's place in
    // memory is its place on disk again for every later change.
    const QSqlError error = Commit(db_, [&](QSqlDatabase& db) {
        for (const PlanId id : loaded.PlansWithLeftOut) {
            const auto plan = std::find_if(plans.begin(), plans.end(), [id](const StoredPlan& p) { return p.Id == id; });
            if (QSqlError error = AndChanges(db, ReplaceDebts(db, *plan), *plan, true); error.isValid())
                return error;
        }
        return QSqlError();
    });
    // Not written: the next change writes every plan, as after any failed write.
    if (error.isValid())
        failed(QStringLiteral("writing %1 failed (%2)").arg(Shown(path_), WhatWentWrong(error)));
}

void PlanStore::tellOnce(const QStringList& leftOut)
{
    // A read-only copy reads the file at every reload: a debt left out is told the first time.
    for (const QString& notice : leftOut) {
        if (!told_.contains(notice)) {
            told_ << notice;
            notices_ << notice;
        }
    }
}

PlanStore::Opened PlanStore::setAside(const QString& what, std::vector<StoredPlan>& onDisk, QString& why,
    bool afterMovingAside)
{
    closeConnection();
    const QString where = Shown(path_);
    if (afterMovingAside) {
        // A fresh file that is bad at once says something is wrong with the folder, not the file.
        why = QStringLiteral("a new plans file %1 could not be started (%2)").arg(where, what);
        return Opened::Failed;
    }
    const QString aside = AsideName(path_, clock_().date());
    if (const QString error = MoveAside(path_, aside); !error.isEmpty()) {
        why = QStringLiteral("the plans file %1 cannot be read (%2) and could not be moved aside (%3)").arg(where, what, error);
        return Opened::Failed;
    }
    notices_ << QStringLiteral("The plans file %1 cannot be read (%2). It was moved to %3 for you to keep, "
                               "and the planner starts with no plans.")
                    .arg(where, what, Shown(aside));
    return connect(onDisk, why, true);
}

LoadedPlans PlanStore::readPlans(bool noSideFiles)
{
    closeConnection();
    db_ = QSqlDatabase::addDatabase(Driver, connectionName_);
    // Read as a file nothing changes, SQLite makes no -wal or -shm file beside it, which a
    // read-only folder could not hold and a read-only file would leave read-only. Changes still
    // waiting in a log (a writer that was killed, or is still open) only a usual reader sees.
    if (noSideFiles && QFileInfo(path_ + QStringLiteral("-wal")).size() == 0) {
        QUrl uri = QUrl::fromLocalFile(path_);
        uri.setQuery(QStringLiteral("immutable=1"));
        db_.setDatabaseName(uri.toString(QUrl::FullyEncoded));
        db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;") + busyTimeout_);
    } else {
        db_.setDatabaseName(path_);
        db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;") + busyTimeout_);
    }
    LoadedPlans loaded;
    if (!QFileInfo::exists(path_)) {
        loaded.Error = QStringLiteral("there is no such file");
        return loaded;
    }
    if (!db_.open()) {
        loaded.Error = WhatWentWrong(db_.lastError());
        return loaded;
    }
    fileVersion_ = ReadSchemaVersion(db_);
    if (fileVersion_ < 0) {
        loaded.Error = WhatWentWrong(db_.lastError());
        return loaded;
    }
    return LoadAllPlans(db_);
}

QString PlanStore::readOnlyReason(ReadOnlyCause cause) const
{
    const QString where = Shown(path_);
    switch (cause) {
    case ReadOnlyCause::Elsewhere:
        return QStringLiteral("Your plans in %1 are open in another copy of Quenlow. They are shown here read-only "
                              "until that copy closes; Reload shows its latest changes.")
            .arg(where);
    case ReadOnlyCause::Folder:
        return QStringLiteral("Your plans in %1 are shown read-only: the folder %2 cannot be written to. They can be "
                              "changed here once it can.")
            .arg(where, Shown(QFileInfo(path_).absolutePath()));
    case ReadOnlyCause::Newer:
        return QStringLiteral("The plans file %1 was saved by a newer version of Quenlow (file version %2; "
                              "this version knows up to %3). It is shown read-only and left as it is.")
            .arg(where)
            .arg(fileVersion_)
            .arg(CurrentSchemaVersion());
    case ReadOnlyCause::None:
        break;
    }
    return {};
}

void PlanStore::openReadOnly(ReadOnlyCause cause)
{
    closeConnection();
    state_ = SaveState::ReadOnly;
    readOnlyCause_ = cause;
    reason_ = readOnlyReason(cause);
    notices_ << reason_;
    readAgain();
}

bool PlanStore::readAgain()
{
    // A file nobody may write is read without side files; otherwise as usual, beside the other
    // copy that writes it, and without side files only if that fails (a read-only folder).
    const bool fileReadOnly = QFileInfo::exists(path_) && !CanWrite(path_);
    LoadedPlans loaded = readPlans(fileReadOnly);
    if (!loaded.Error.isEmpty() && !fileReadOnly)
        loaded = readPlans(true);
    // Not kept open: an idle reader would keep the writer from folding its log into the file
    // when it closes, and a reader of an unchanging file would not see the log.
    closeConnection();
    reason_ = readOnlyReason(readOnlyCause_);
    if (!loaded.Error.isEmpty()) {
        reason_ += QStringLiteral(" Its plans cannot be read.");
        return false;
    }
    tellOnce(loaded.LeftOut);
    plans_ = std::move(loaded.Plans);
    loadedOnce_ = true;
    if (!plans_.empty())
        nextId_ = std::max(nextId_, plans_.back().Id + 1);
    return true;
}

void PlanStore::failed(const QString& what)
{
    const QString reason = QStringLiteral("Your plans are not saved: %1. The planner keeps your changes while it "
                                          "is open and tries again with your next change.")
                               .arg(what);
    if (state_ != SaveState::NotSaved || reason != reason_)
        notices_ << reason;
    state_ = SaveState::NotSaved;
    reason_ = reason;
}

void PlanStore::writeFailed(const QSqlError& error)
{
    // The next change opens the file afresh: a connection that failed (a file made read-only,
    // replaced or moved) would fail again however often it is asked.
    closeConnection();
    failed(QStringLiteral("writing %1 failed (%2)").arg(Shown(path_), WhatWentWrong(error)));
}

QStringList PlanStore::takeNotices()
{
    return std::exchange(notices_, {});
}

QDateTime PlanStore::now() const
{
    return clock_().toUTC();
}

StoredPlan* PlanStore::find(PlanId id)
{
    const auto found = std::find_if(plans_.begin(), plans_.end(), [id](const StoredPlan& p) { return p.Id == id; });
    return found == plans_.end() ? nullptr : &*found;
}

const StoredPlan* PlanStore::find(PlanId id) const
{
    return const_cast<PlanStore*>(this)->find(id);
}

std::vector<PlanSummary> PlanStore::plans() const
{
    std::vector<PlanSummary> list;
    list.reserve(plans_.size());
    for (const StoredPlan& plan : plans_)
        list.push_back({ plan.Id, plan.Name, plan.LastChanged });
    return list;
}

std::optional<StoredPlan> PlanStore::plan(PlanId id) const
{
    const StoredPlan* found = find(id);
    return found ? std::optional<StoredPlan>(*found) : std::nullopt;
}

void PlanStore::write(const SqlWrite& change)
{
    unsaved_ = true;  // until the file holds it
    if (!connected_ || state_ == SaveState::NotSaved) {
        catchUp();
        return;
    }
    if (const QSqlError error = Commit(db_, change); error.isValid()) {
        writeFailed(error);
        return;
    }
    unsaved_ = false;
}

bool PlanStore::catchUp()
{
    // Only a store that was never read-only gets here (state NotSaved), so the lock it holds, or
    // takes now, means no other copy has written the file since this one last read or wrote it.
    if (!connected_) {
        std::vector<StoredPlan> onDisk;
        QString why;
        switch (connect(onDisk, why)) {
        case Opened::Writable:
            break;
        case Opened::Elsewhere:
            failed(QStringLiteral("%1 is open in another copy of Quenlow").arg(Shown(path_)));
            return false;
        case Opened::FolderReadOnly:
            failed(QStringLiteral("the folder %1 cannot be written to").arg(Shown(QFileInfo(path_).absolutePath())));
            return false;
        case Opened::Newer:
            failed(QStringLiteral("%1 was saved by a newer version of Quenlow and is left as it is").arg(Shown(path_)));
            return false;
        case Opened::FileReadOnly:
        case Opened::Failed:
            failed(why);
            return false;
        }
        if (!loadedOnce_) {
            // Plans made before the file could be opened keep their ids (the planner holds them);
            // what the file held joins after them under new ids.
            for (StoredPlan& plan : onDisk) {
                plan.Id = nextId_++;
                plans_.push_back(std::move(plan));
            }
            loadedOnce_ = true;
        }
    }
    if (const QSqlError error = Commit(db_, [this](QSqlDatabase& db) { return ReplaceAllPlans(db, plans_); });
        error.isValid()) {
        writeFailed(error);
        return false;
    }
    if (state_ == SaveState::NotSaved)
        notices_ << QStringLiteral("Your plans are saved again in %1.").arg(Shown(path_));
    state_ = SaveState::Saved;
    reason_.clear();
    unsaved_ = false;
    return true;
}

bool PlanStore::changePlan(PlanId id, const std::function<bool(StoredPlan&)>& edit,
    const std::function<QSqlError(QSqlDatabase&, const StoredPlan&)>& sql)
{
    StoredPlan* plan = writable() ? find(id) : nullptr;
    if (!plan)
        return false;
    StoredPlan changed = *plan;
    if (!edit(changed) || !WithinLimits(changed.Plan))
        return false;
    changed.LastChanged = now();
    *plan = std::move(changed);
    const StoredPlan& saved = *plan;
    write([&](QSqlDatabase& db) {
        QSqlError error = sql(db, saved);
        return error.isValid() ? error : UpdatePlanRow(db, saved);
    });
    return true;
}

PlanId PlanStore::createPlan(const QString& name, const DebtPlan& content)
{
    if (!writable() || !WithinLimits(content))
        return 0;
    const PlanId id = nextId_++;
    plans_.push_back({ id, name, now(), content });
    write([this, id](QSqlDatabase& db) { return InsertPlan(db, *find(id)); });
    return id;
}

PlanId PlanStore::duplicatePlan(PlanId id, const QString& newName)
{
    const StoredPlan* source = writable() ? find(id) : nullptr;
    return source ? createPlan(newName, source->Plan) : 0;
}

bool PlanStore::deletePlan(PlanId id)
{
    const StoredPlan* plan = writable() ? find(id) : nullptr;
    if (!plan)
        return false;
    plans_.erase(plans_.begin() + (plan - plans_.data()));
    write([id](QSqlDatabase& db) { return DeletePlan(db, id); });
    return true;
}

bool PlanStore::renamePlan(PlanId id, const QString& name)
{
    return changePlan(id, [&](StoredPlan& p) { p.Name = name; return true; },
        [](QSqlDatabase&, const StoredPlan&) { return QSqlError(); });
}

bool PlanStore::savePlanSettings(PlanId id, const PlanSettings& settings)
{
    return changePlan(id, [&](StoredPlan& p) { ApplySettings(p.Plan, settings); return true; },
        [](QSqlDatabase&, const StoredPlan&) { return QSqlError(); });
}

bool PlanStore::insertDebt(PlanId id, int index, const Debt& debt, std::optional<std::vector<PlanChange>> changes)
{
    const bool withChanges = changes.has_value();
    return changePlan(id,
        [&](StoredPlan& p) {
            if (index < 0 || std::size_t(index) > p.Plan.Debts.size())
                return false;
            p.Plan.Debts.insert(p.Plan.Debts.begin() + index, debt);
            if (changes)
                p.Plan.Changes = std::move(*changes);
            return true;
        },
        [&](QSqlDatabase& db, const StoredPlan& p) { return AndChanges(db, InsertDebt(db, id, index, debt), p, withChanges); });
}

bool PlanStore::updateDebt(PlanId id, int index, const Debt& debt, std::optional<std::vector<PlanChange>> changes)
{
    const bool withChanges = changes.has_value();
    return changePlan(id,
        [&](StoredPlan& p) {
            if (!ValidIndex(p, index))
                return false;
            p.Plan.Debts[std::size_t(index)] = debt;
            if (changes)
                p.Plan.Changes = std::move(*changes);
            return true;
        },
        [&](QSqlDatabase& db, const StoredPlan& p) { return AndChanges(db, UpdateDebt(db, id, index, debt), p, withChanges); });
}

bool PlanStore::replaceChanges(PlanId id, std::vector<PlanChange> changes)
{
    return changePlan(id,
        [&](StoredPlan& p) {
            p.Plan.Changes = std::move(changes);
            return true;
        },
        [&](QSqlDatabase& db, const StoredPlan& p) { return ReplaceChanges(db, id, p.Plan.Changes); });
}

bool PlanStore::deleteDebt(PlanId id, int index, std::optional<std::vector<PlanChange>> changes)
{
    const bool withChanges = changes.has_value();
    return changePlan(id,
        [&](StoredPlan& p) {
            if (!ValidIndex(p, index))
                return false;
            p.Plan.Debts.erase(p.Plan.Debts.begin() + index);
            if (changes)
                p.Plan.Changes = std::move(*changes);
            return true;
        },
        [&](QSqlDatabase& db, const StoredPlan& p) { return AndChanges(db, DeleteDebt(db, id, index), p, withChanges); });
}

bool PlanStore::moveDebt(PlanId id, int from, int to)
{
    return changePlan(id,
        [&](StoredPlan& p) {
            if (!ValidIndex(p, from) || !ValidIndex(p, to))
                return false;
            auto& debts = p.Plan.Debts;
            if (from < to)
                std::rotate(debts.begin() + from, debts.begin() + from + 1, debts.begin() + to + 1);
            else
                std::rotate(debts.begin() + to, debts.begin() + from, debts.begin() + from + 1);
            return true;
        },
        [&](QSqlDatabase& db, const StoredPlan&) { return from == to ? QSqlError() : MoveDebt(db, id, from, to); });
}

bool PlanStore::replaceDebts(PlanId id, std::vector<Debt> debts, std::optional<std::vector<PlanChange>> changes)
{
    const bool withChanges = changes.has_value();
    return changePlan(id,
        [&](StoredPlan& p) {
            p.Plan.Debts = std::move(debts);
            if (changes)
                p.Plan.Changes = std::move(*changes);
            return true;
        },
        [&](QSqlDatabase& db, const StoredPlan& p) { return AndChanges(db, ReplaceDebts(db, p), p, withChanges); });
}

bool PlanStore::reload()
{
    switch (state_) {
    case SaveState::NotSaved:
        return catchUp();  // memory is the newest; once written, the file equals it
    case SaveState::ReadOnly:
        return takeOverIfFree() || readAgain();
    case SaveState::Saved:
        break;
    }
    LoadedPlans loaded = LoadAllPlans(db_);
    if (!loaded.Error.isEmpty())
        return false;
    tellOnce(loaded.LeftOut);
    plans_ = std::move(loaded.Plans);
    if (!plans_.empty())
        nextId_ = std::max(nextId_, plans_.back().Id + 1);
    return true;
}

bool PlanStore::takeOverIfFree()
{
    if (state_ != SaveState::ReadOnly || readOnlyCause_ == ReadOnlyCause::Newer || !lock_ || !lock_->tryLock(0))
        return false;
    std::vector<StoredPlan> onDisk;
    QString why;
    if (connect(onDisk, why) != Opened::Writable) {
        // The lock is free but the file still cannot be written (read-only, newer, beyond
        // repair): the store stays read-only, shows the file as it is and leaves the lock.
        closeConnection();
        if (lock_->isLocked())
            lock_->unlock();
        readAgain();
        return false;
    }
    plans_ = std::move(onDisk);
    if (!plans_.empty())
        nextId_ = std::max(nextId_, plans_.back().Id + 1);
    loadedOnce_ = true;
    state_ = SaveState::Saved;
    readOnlyCause_ = ReadOnlyCause::None;
    reason_.clear();
    notices_ << QStringLiteral("Your plans in %1 can be changed here now.").arg(Shown(path_));
    return true;
}

QString PlanStore::saveCopyAs(const QString& path) const
{
    // Made beside the chosen name and put in its place only once whole, so a failure leaves
    // nothing half-written under that name. One file, no write-ahead log: a copy to carry.
    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    const QString name = connectionName_ + QStringLiteral("-copy");
    QString error;
    {
        QSqlDatabase copy = QSqlDatabase::addDatabase(Driver, name);
        copy.setDatabaseName(part);
        if (!copy.open()) {
            error = WhatWentWrong(copy.lastError());
        } else if (const MigrationResult made = RunMigrations(copy, PlanStoreMigrations()); !made.Ok) {
            error = made.Error;
        } else if (const QSqlError failure = Commit(copy, [this](QSqlDatabase& db) { return ReplaceAllPlans(db, plans_); });
                   failure.isValid()) {
            error = WhatWentWrong(failure);
        }
        copy.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (error.isEmpty() && QFileInfo::exists(path) && !QFile::remove(path))
        error = QStringLiteral("the file there could not be replaced");
    if (error.isEmpty()) {
        QFile made(part);
        if (!made.rename(path))
            error = made.errorString();
    }
    if (!error.isEmpty())
        QFile::remove(part);
    return error;
}

}  // namespace quenlow
