/*
 * Suggests a file name for a schedule and writes the CSV through the atomic file writer. The title
 * becomes "<title> schedule.csv" in the user's documents folder; a failed write is reported in an
 * error box with the writer's reason.
 */
#include "details/ScheduleFile.h"

#include "platform/AtomicFile.h"
#include "platform/Platform.h"

#include <QDir>
#include <QStandardPaths>

namespace quenlow {

QString AskSchedulePath(const QString& title, QWidget* parent)
{
    QString name = title;
    // Characters that some file systems refuse become blanks.
    static const QString Unsafe = QStringLiteral("\\/:*?\"<>|");
    // Control characters below 0x20 are blanked too; simplified() then folds the runs of blanks,
    // so "Card: Gold" becomes "Card Gold schedule.csv".
    for (QChar& c : name)
        if (Unsafe.contains(c) || c.unicode() < 0x20)
            c = QLatin1Char(' ');
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested = QDir(folder).filePath(name.simplified() + QStringLiteral(" schedule.csv"));
    return platform().saveFileName(QStringLiteral("Save the schedule"), suggested,
                                   QStringLiteral("CSV files (*.csv);;All files (*)"), parent);
}

bool WriteScheduleFile(const QString& path, const std::string& csv, QWidget* parent)
{
    QString reason;
    if (WriteFileAtomically(path, QByteArray::fromStdString(csv), &reason))
        return true;
    // The path is shown with the platform's own separators.
    showError(QStringLiteral("The schedule could not be saved as\n%1\n\n%2").arg(QDir::toNativeSeparators(path), reason),
              parent);
    return false;
}

}  // namespace quenlow
