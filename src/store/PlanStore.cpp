#include "store/PlanStore.h"

#include "store/PlanTables.h"
#include "store/StoreFile.h"
#include "store/StoreSchema.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <atomic>

namespace quenlow {

namespace {

std::atomic<int> connectionsMade{ 0 };

const QString Driver = QStringLiteral("QSQLITE");

// SQLite's own codes for a file that is not a database or is damaged (SQLITE_NOTADB,
// SQLITE_CORRUPT); any other error (a full disk, no permission) says nothing about the file.
bool SaysTheFileIsBad(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("26") || code == QLatin1String("11");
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

bool WithinLimits(const DebtPlan& plan)
{
    return plan.Debts.size() <= MaxDebtsInPlan && plan.PledgeCents >= 0 && plan.Start.Month >= 1
        && plan.Start.Month <= 12
        && std::find(AllStrategies.begin(), AllStrategies.end(), plan.Strategy) != AllStrategies.end();
}

bool ValidIndex(const StoredPlan& plan, int index)
{
    return index >= 0 && std::size_t(index) < plan.Plan.Debts.size();
}

}  // namespace

QString PlanStore::DefaultDatabasePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("plans.sqlite"));
}

PlanStore::PlanStore(StoreOptions options)
    : path_(QFileInfo(options.DatabasePath.isEmpty() ? DefaultDatabasePath() : options.DatabasePath).absoluteFilePath())
    , clock_(options.Clock ? std::move(options.Clock) : [] { return QDateTime::currentDateTime(); })
    , connectionName_(QStringLiteral("quenlow-plans-%1").arg(++connectionsMade))
    // Another program may hold the file for a moment (a backup, a checkpoint): wait, then fail.
    , busyTimeout_(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(options.BusyTimeoutMs))
{
    std::vector<StoredPlan> onDisk;
    switch (connect(onDisk)) {
    case Opened::Writable:
        plans_ = std::move(onDisk);
        loadedOnce_ = true;
        break;
    case Opened::Elsewhere:
        openReadOnly(QStringLiteral("Your plans in %1 are open in another copy of Quenlow. They are shown here "
                                    "read-only; close the other copy and reload to change them here.")
                         .arg(QDir::toNativeSeparators(path_)));
        break;
    case Opened::Newer:
        openReadOnly(QStringLiteral("The plans file %1 was saved by a newer version of Quenlow (file version %2; "
                                    "this version knows up to %3). It is shown read-only and left as it is.")
                         .arg(QDir::toNativeSeparators(path_))
                         .arg(fileVersion_)
                         .arg(CurrentSchemaVersion()));
        break;
    case Opened::Failed:
        break;  // NotSaved with the reason; the next change tries again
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

PlanStore::Opened PlanStore::connect(std::vector<StoredPlan>& onDisk, bool afterMovingAside)
{
    const QString where = QDir::toNativeSeparators(path_);
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        failed(QStringLiteral("the folder %1 could not be made").arg(QDir::toNativeSeparators(folder)));
        return Opened::Failed;
    }
    if (!lock_) {
        lock_ = std::make_unique<QLockFile>(path_ + QStringLiteral(".lock"));
        // The lock is held as long as the program runs; only a dead owner makes it stale.
        lock_->setStaleLockTime(0);
    }
    if (!lock_->isLocked() && !lock_->tryLock(0)) {
        if (lock_->error() == QLockFile::LockFailedError)
            return Opened::Elsewhere;
        failed(QStringLiteral("the lock file %1.lock could not be made").arg(where));
        return Opened::Failed;
    }

    closeConnection();
    db_ = QSqlDatabase::addDatabase(Driver, connectionName_);
    db_.setDatabaseName(path_);
    db_.setConnectOptions(busyTimeout_);
    if (!db_.open()) {
        if (SaysTheFileIsBad(db_.lastError()))
            return setAside(db_.lastError().databaseText(), onDisk, afterMovingAside);
        failed(QStringLiteral("%1 could not be opened (%2)").arg(where, db_.lastError().text()));
        closeConnection();
        return Opened::Failed;
    }

    // Reading the whole file once finds a file that is not a database, a truncated one and
    // damaged pages before anything is written to it.
    QSqlError error;
    QString check;
    if (!Exec(db_, QStringLiteral("PRAGMA quick_check"), error, &check)) {
        if (SaysTheFileIsBad(error))
            return setAside(error.databaseText(), onDisk, afterMovingAside);
        failed(QStringLiteral("%1 could not be read (%2)").arg(where, error.text()));
        closeConnection();
        return Opened::Failed;
    }
    if (check != QLatin1String("ok"))
        return setAside(check, onDisk, afterMovingAside);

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
        return setAside(QStringLiteral("it holds no Quenlow plans"), onDisk, afterMovingAside);

    // WAL: a commit is one append to the log, and a process killed mid-write leaves the log's
    // last, incomplete transaction to be ignored, so the file is as before or after a change.
    // synchronous FULL syncs the log at every commit: a change is made by hand seconds apart
    // and costs a few milliseconds, and then even a power cut right after a change keeps it
    // (NORMAL would keep the file whole but could lose the last changes).
    QString journal;
    if (!Exec(db_, QStringLiteral("PRAGMA foreign_keys = ON"), error)
        || !Exec(db_, QStringLiteral("PRAGMA journal_mode = WAL"), error, &journal)
        || !Exec(db_, QStringLiteral("PRAGMA synchronous = FULL"), error)) {
        failed(QStringLiteral("%1 could not be set up (%2)").arg(where, error.text()));
        closeConnection();
        return Opened::Failed;
    }
    if (journal.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        failed(QStringLiteral("%1 could not keep a write-ahead log (journal mode %2)").arg(where, journal));
        closeConnection();
        return Opened::Failed;
    }

    const MigrationResult migrated = RunMigrations(db_, PlanStoreMigrations());
    if (!migrated.Ok) {
        failed(QStringLiteral("%1: %2").arg(where, migrated.Error));
        closeConnection();
        return Opened::Failed;
    }
    LoadedPlans loaded = LoadAllPlans(db_);
    if (!loaded.Error.isEmpty())
        return setAside(loaded.Error, onDisk, afterMovingAside);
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
    // The file is made to hold what the planner holds, so that a debt's place in memory is its
    // place on disk again for every later change.
    const QString error = transact([&](QSqlDatabase& db) {
        for (const PlanId id : loaded.PlansWithLeftOut) {
            const auto plan = std::find_if(plans.begin(), plans.end(), [id](const StoredPlan& p) { return p.Id == id; });
            if (QString error = ReplaceDebts(db, *plan); !error.isEmpty())
                return error;
        }
        return QString();
    });
    // Not written: the next change writes every plan, as after any failed write.
    if (!error.isEmpty())
        failed(QStringLiteral("writing %1 failed (%2)").arg(QDir::toNativeSeparators(path_), error));
}

PlanStore::Opened PlanStore::setAside(const QString& what, std::vector<StoredPlan>& onDisk, bool afterMovingAside)
{
    closeConnection();
    const QString where = QDir::toNativeSeparators(path_);
    if (afterMovingAside) {
        // A fresh file that is bad at once says something is wrong with the folder, not the file.
        failed(QStringLiteral("a new plans file %1 could not be started (%2)").arg(where, what));
        return Opened::Failed;
    }
    const QString aside = AsideName(path_, clock_().date());
    if (const QString error = MoveAside(path_, aside); !error.isEmpty()) {
        failed(QStringLiteral("the plans file %1 cannot be read (%2) and could not be moved aside (%3)")
                   .arg(where, what, error));
        return Opened::Failed;
    }
    notices_ << QStringLiteral("The plans file %1 cannot be read (%2). It was moved to %3 for you to keep, "
                               "and the planner starts with no plans.")
                    .arg(where, what, QDir::toNativeSeparators(aside));
    return connect(onDisk, true);
}

void PlanStore::openReadOnly(const QString& reason)
{
    closeConnection();
    state_ = SaveState::ReadOnly;
    reason_ = reason;
    notices_ << reason;
    db_ = QSqlDatabase::addDatabase(Driver, connectionName_);
    db_.setDatabaseName(path_);
    db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;") + busyTimeout_);
    LoadedPlans loaded;
    if (!db_.open())
        loaded.Error = db_.lastError().text();
    else
        loaded = LoadAllPlans(db_);
    if (!loaded.Error.isEmpty()) {
        reason_ += QStringLiteral(" Its plans cannot be shown (%1).").arg(loaded.Error);
        return;
    }
    tellOnce(loaded.LeftOut);
    plans_ = std::move(loaded.Plans);
    loadedOnce_ = true;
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
    if (!connected_ || state_ == SaveState::NotSaved) {
        catchUp();
        return;
    }
    if (const QString error = transact(change); !error.isEmpty())
        failed(QStringLiteral("writing %1 failed (%2)").arg(QDir::toNativeSeparators(path_), error));
}

QString PlanStore::transact(const SqlWrite& change)
{
    if (!db_.transaction())
        return db_.lastError().text();
    QString error = change(db_);
    if (error.isEmpty() && !db_.commit())
        error = db_.lastError().text();
    if (!error.isEmpty())
        db_.rollback();
    return error;
}

bool PlanStore::catchUp()
{
    if (!connected_) {
        std::vector<StoredPlan> onDisk;
        switch (connect(onDisk)) {
        case Opened::Writable:
            break;
        case Opened::Elsewhere:
            failed(QStringLiteral("%1 is open in another copy of Quenlow").arg(QDir::toNativeSeparators(path_)));
            return false;
        case Opened::Newer:
            failed(QStringLiteral("%1 was saved by a newer version of Quenlow and is left as it is")
                       .arg(QDir::toNativeSeparators(path_)));
            return false;
        case Opened::Failed:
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
    if (const QString error = transact([this](QSqlDatabase& db) { return ReplaceAllPlans(db, plans_); }); !error.isEmpty()) {
        failed(QStringLiteral("writing %1 failed (%2)").arg(QDir::toNativeSeparators(path_), error));
        return false;
    }
    if (state_ == SaveState::NotSaved)
        notices_ << QStringLiteral("Your plans are saved again in %1.").arg(QDir::toNativeSeparators(path_));
    state_ = SaveState::Saved;
    reason_.clear();
    return true;
}

bool PlanStore::changePlan(PlanId id, const std::function<bool(StoredPlan&)>& edit,
    const std::function<QString(QSqlDatabase&, const StoredPlan&)>& sql)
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
        QString error = sql(db, saved);
        return error.isEmpty() ? UpdatePlanRow(db, saved) : error;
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
        [](QSqlDatabase&, const StoredPlan&) { return QString(); });
}

bool PlanStore::savePlanSettings(PlanId id, const PlanSettings& settings)
{
    return changePlan(id, [&](StoredPlan& p) { ApplySettings(p.Plan, settings); return true; },
        [](QSqlDatabase&, const StoredPlan&) { return QString(); });
}

bool PlanStore::insertDebt(PlanId id, int index, const Debt& debt)
{
    return changePlan(id,
        [&](StoredPlan& p) {
            if (index < 0 || std::size_t(index) > p.Plan.Debts.size())
                return false;
            p.Plan.Debts.insert(p.Plan.Debts.begin() + index, debt);
            return true;
        },
        [&](QSqlDatabase& db, const StoredPlan&) { return InsertDebt(db, id, index, debt); });
}

bool PlanStore::updateDebt(PlanId id, int index, const Debt& debt)
{
    return changePlan(id,
        [&](StoredPlan& p) {
            if (!ValidIndex(p, index))
                return false;
            p.Plan.Debts[std::size_t(index)] = debt;
            return true;
        },
        [&](QSqlDatabase& db, const StoredPlan&) { return UpdateDebt(db, id, index, debt); });
}

bool PlanStore::deleteDebt(PlanId id, int index)
{
    return changePlan(id,
        [&](StoredPlan& p) {
            if (!ValidIndex(p, index))
                return false;
            p.Plan.Debts.erase(p.Plan.Debts.begin() + index);
            return true;
        },
        [&](QSqlDatabase& db, const StoredPlan&) { return DeleteDebt(db, id, index); });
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
        [&](QSqlDatabase& db, const StoredPlan&) { return from == to ? QString() : MoveDebt(db, id, from, to); });
}

bool PlanStore::replaceDebts(PlanId id, std::vector<Debt> debts)
{
    return changePlan(id,
        [&](StoredPlan& p) {
            p.Plan.Debts = std::move(debts);
            return true;
        },
        [](QSqlDatabase& db, const StoredPlan& p) { return ReplaceDebts(db, p); });
}

bool PlanStore::reload()
{
    if (state_ == SaveState::NotSaved)
        return catchUp();  // memory is the newest; once written, the file equals it
    if (state_ == SaveState::ReadOnly && lock_ && !lock_->isLocked()) {
        std::vector<StoredPlan> onDisk;
        const Opened opened = connect(onDisk);
        if (opened == Opened::Writable) {
            plans_ = std::move(onDisk);
            state_ = SaveState::Saved;
            reason_.clear();
            nextId_ = plans_.empty() ? 1 : plans_.back().Id + 1;
            return true;
        }
        if (opened == Opened::Failed)
            return false;
        // still open elsewhere (or newer): read again through a read-only connection
        const QString reason = reason_;
        openReadOnly(reason);
        notices_.removeAt(notices_.lastIndexOf(reason));  // the same reason as before, already told
        return state_ == SaveState::ReadOnly && reason_ == reason;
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

}  // namespace quenlow
