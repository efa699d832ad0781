#pragma once
// The plan store's tables and the steps that bring an older file up to them. The file's version is
// SQLite's `PRAGMA user_version`: 0 is a file with nothing in it yet, and each migration takes the
// file one version up in a transaction of its own, so a file is always at one whole version.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <span>

namespace quenlow {

/// One step up: the statements that take a file from `ToVersion - 1` to `ToVersion`.
struct SchemaMigration {
    int ToVersion = 0;
    QStringList Statements;
};

/// The migrations this program knows, oldest first: from an empty file to version 1, then from
/// version 1 to version 2 (promotions, minimum rules, fixed payments and the plan's changes).
std::span<const SchemaMigration> PlanStoreMigrations();

/// The newest version this program reads and writes.
int CurrentSchemaVersion();

/// What running the migrations came to.
struct MigrationResult {
    bool Ok = false;
    int Version = 0;   ///< the file's version afterwards (the last step that committed)
    QString Error;     ///< the failing step and SQLite's words, when not Ok
};

/// The file's `user_version`, or -1 when it cannot be read.
int ReadSchemaVersion(QSqlDatabase& db);

/// Runs every step above the file's version, each in one transaction that also sets the new
/// version, and stops at the first that fails (that step is rolled back, earlier ones stay).
/// A file newer than the last step is left alone and reported as not Ok.
MigrationResult RunMigrations(QSqlDatabase& db, std::span<const SchemaMigration> migrations);

}  // namespace quenlow
