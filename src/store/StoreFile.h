#pragma once
// The database file's neighbours: where a damaged file goes so the user can keep it, and moving
// it there together with its write-ahead log.

#include <QDate>
#include <QString>

namespace quenlow {

/// A free name beside `path` that carries the date: plans.sqlite -> plans-damaged-2026-12-16.sqlite,
/// then plans-damaged-2026-12-16-2.sqlite and so on when that one is taken.
QString AsideName(const QString& path, const QDate& date);

/// Moves `path` to `aside`, its -wal file beside it (the log may hold the last changes), and drops
/// the -shm index, which SQLite rebuilds. An empty string on success, else what failed.
QString MoveAside(const QString& path, const QString& aside);

}  // namespace quenlow
