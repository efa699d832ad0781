#pragma once
// PlanStore: the user's plans in one SQLite file, and the only code that speaks SQL. The planner
// reads and writes through it alone.
//
// Every plan lives in memory and every change is written at once in one transaction, so there is
// nothing to save and a process killed at any moment leaves the file as it was before or after a
// change. When the file cannot be written (a folder that cannot be made, a read-only file, a full
// disk) the change is kept in memory, saveState() says NotSaved with the reason, and the next
// change opens the file afresh and tries again, writing every plan. A file found read-only at
// start is said so at once, its plans shown and kept in memory.
//
// Two copies of the program on one file: the first to open it holds a lock file beside it
// (plans.sqlite.lock); a second copy is told plainly that the plans are open elsewhere and shows
// them read-only; reload() shows the first copy's latest changes, and takeOverIfFree() makes it
// the writer once that copy has closed. Letting both write would let one copy's undo or a later
// change silently overwrite what the other has just done; one writer at a time loses nothing. A
// folder where the lock cannot be made (read-only) shows the plans read-only the same way. A
// read-only store becomes writable only by taking the lock and opening the file afresh, never by
// a failed attempt, so it never writes its old copy of the plans over another copy's.
//
// A file that is not a plans database or is damaged is moved aside under a name with the date and
// an empty store starts; a file from a newer program is shown read-only and never written.

#include "store/StoredPlan.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLockFile;

namespace quenlow {

struct LoadedPlans;

enum class SaveState {
    Saved,     ///< every change is in the file
    NotSaved,  ///< the latest changes are only in memory; the next change tries again
    ReadOnly,  ///< the plans are shown but never written (open in another copy, a read-only
               ///< folder, a newer file)
};

struct StoreOptions {
    QString DatabasePath;                ///< empty: DefaultDatabasePath()
    std::function<QDateTime()> Clock;    ///< empty: the local clock. Stamps changes, dates moved files
    int BusyTimeoutMs = 5000;            ///< how long a write waits for another program's lock on the file
};

class PlanStore final {
public:
    explicit PlanStore(StoreOptions options = {});
    ~PlanStore();
    PlanStore(const PlanStore&) = delete;
    PlanStore& operator=(const PlanStore&) = delete;

    /// plans.sqlite in the user's data folder: "Quenlow" (the application's name) in the generic
    /// data location, where it has always been, whatever the organisation's name.
    static QString DefaultDatabasePath();
    /// The file this store reads and writes (absolute).
    QString databasePath() const { return path_; }

    SaveState saveState() const { return state_; }
    /// Why the state is not Saved, in words for the user; empty when Saved.
    QString stateReason() const { return reason_; }
    /// Messages to show the user once each (a file moved aside, saving failed, saved again),
    /// oldest first; taking them empties the list.
    QStringList takeNotices();
    /// Changes were made that the file does not hold (saving has failed since).
    bool hasUnsavedChanges() const { return unsaved_; }

    std::vector<PlanSummary> plans() const;  ///< in the order they were made
    std::optional<StoredPlan> plan(PlanId id) const;

    // Changes. Each returns false, changing nothing, for an unknown plan, an index out of range,
    // a plan beyond the engine's limits (more than MaxDebtsInPlan debts or MaxChangesInPlan
    // changes, a strategy or month that does not exist, a value the tables refuse: StoredRules)
    // or a read-only store; otherwise the change is made and saved at once, or
    // kept in memory with saveState() NotSaved.
    PlanId createPlan(const QString& name, const DebtPlan& content = {});  ///< 0 when refused
    bool renamePlan(PlanId id, const QString& name);
    PlanId duplicatePlan(PlanId id, const QString& newName);  ///< 0 when refused
    bool deletePlan(PlanId id);
    bool savePlanSettings(PlanId id, const PlanSettings& settings);
    // A change of the debts may bring the plan's changes along (`changes`: aimed again after a
    // debt is renamed or gone, or back where they were), written in the same transaction.
    bool insertDebt(PlanId id, int index, const Debt& debt,
        std::optional<std::vector<PlanChange>> changes = std::nullopt);  ///< index == count appends
    bool updateDebt(PlanId id, int index, const Debt& debt, std::optional<std::vector<PlanChange>> changes = std::nullopt);
    bool deleteDebt(PlanId id, int index, std::optional<std::vector<PlanChange>> changes = std::nullopt);
    bool moveDebt(PlanId id, int from, int to);
    bool replaceDebts(PlanId id, std::vector<Debt> debts, std::optional<std::vector<PlanChange>> changes = std::nullopt);
    /// The plan's changes (extra payments, pledge changes) become `changes`.
    bool replaceChanges(PlanId id, std::vector<PlanChange> changes);

    /// Reads the file again: a read-only copy shows the other copy's latest changes, or becomes
    /// the writer once the other has closed. A store that could not save tries first and keeps
    /// its memory (returning false) while it still cannot.
    bool reload();
    /// A store read-only because another copy holds the file, or because its folder cannot be
    /// written, becomes the writer once that has passed (true), reading the file afresh. Else
    /// nothing changes and nothing is read, so it may be asked every few seconds.
    bool takeOverIfFree();

    /// Writes every plan, as this store holds them, into a new plans file at `path` (replacing
    /// one there): a way to keep changes the store's own file cannot take. An empty string on
    /// success, else why not, in the program's words.
    QString saveCopyAs(const QString& path) const;

private:
    using SqlWrite = std::function<QSqlError(QSqlDatabase&)>;
    enum class Opened { Writable, Elsewhere, FolderReadOnly, FileReadOnly, Newer, Failed };
    enum class ReadOnlyCause { None, Elsewhere, Folder, Newer };

    Opened connect(std::vector<StoredPlan>& onDisk, QString& why, bool afterMovingAside = false);
    Opened setAside(const QString& what, std::vector<StoredPlan>& onDisk, QString& why, bool afterMovingAside);
    LoadedPlans readPlans(bool noSideFiles);
    void leaveOut(const LoadedPlans& loaded, const std::vector<StoredPlan>& plans);
    void tellOnce(const QStringList& leftOut);
    void openReadOnly(ReadOnlyCause cause);
    bool readAgain();
    QString readOnlyReason(ReadOnlyCause cause) const;
    void closeConnection();
    bool changePlan(PlanId id, const std::function<bool(StoredPlan&)>& edit,
        const std::function<QSqlError(QSqlDatabase&, const StoredPlan&)>& sql);
    void write(const SqlWrite& change);
    bool catchUp();
    void writeFailed(const QSqlError& error);
    void failed(const QString& what);
    QDateTime now() const;
    StoredPlan* find(PlanId id);
    const StoredPlan* find(PlanId id) const;
    bool writable() const { return state_ != SaveState::ReadOnly; }

    QString path_;
    std::function<QDateTime()> clock_;
    QString connectionName_;
    QString busyTimeout_;        // the driver's connect option
    QSqlDatabase db_;
    std::unique_ptr<QLockFile> lock_;
    bool connected_ = false;     // db_ is open for writing, at the current schema
    bool loadedOnce_ = false;    // memory started from the file, not from nothing
    bool unsaved_ = false;       // memory holds changes the file does not
    int fileVersion_ = 0;        // the schema version the file was found at
    std::vector<StoredPlan> plans_;
    PlanId nextId_ = 1;
    SaveState state_ = SaveState::Saved;
    ReadOnlyCause readOnlyCause_ = ReadOnlyCause::None;
    QString reason_;
    QStringList notices_;
    QStringList told_;           // the debts left out that notices_ has said
};

}  // namespace quenlow
