/*
 * Finds an unused name beside a damaged database file, carrying a date, and moves the file there
 * together with its -wal log, deleting its -shm file. AsideName only chooses the name; MoveAside
 * does the renames.
 */
#include "store/StoreFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quenlow {

QString AsideName(const QString& path, const QDate& date)
{
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral("-damaged-")
        + date.toString(QStringLiteral("yyyy-MM-dd")));
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    QString candidate = stem + suffix;
    // A name counts as taken if either the file or a -wal of that name exists. Numbering starts at
    // 2 and counts up until a free name is found.
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo::exists(candidate + QStringLiteral("-wal")); ++n)
        candidate = stem + QStringLiteral("-%1").arg(n) + suffix;
    return candidate;
}

QString MoveAside(const QString& path, const QString& aside)
{
    QFile file(path);
    // If the main file will not move, nothing else is touched.
    if (!file.rename(aside))
        return file.errorString();
    const QString wal = path + QStringLiteral("-wal");
    if (QFile::exists(wal)) {
        QFile log(wal);
        // If this rename fails, the main file has already been moved.
        if (!log.rename(aside + QStringLiteral("-wal")))
            return log.errorString();
    }
    // Whether the -shm file is removed is not checked.
    QFile::remove(path + QStringLiteral("-shm"));
    return {};
}

}  // namespace quenlow
