/*
 * Reads a debts file whole, up to MaxDebtsFileBytes, with each failure in words for the user. It
 * writes files through WriteFileAtomically and makes any name usable as a file name.
 */
#include "planner/debts/DebtsFile.h"

#include "platform/AtomicFile.h"

#include <QFile>

namespace quenlow {

std::optional<QByteArray> ReadDebtsFile(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    // One byte past the limit tells a file that is too big without reading all of it.
    QByteArray bytes = file.read(MaxDebtsFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return std::nullopt;
    }
    if (bytes.size() > MaxDebtsFileBytes) {
        // With the limit of 1024 * 1024 bytes, the message says 1024 KB.
        error = QStringLiteral("The file is larger than %1 KB, too large to be a debts file.").arg(MaxDebtsFileBytes / 1024);
        return std::nullopt;
    }
    return bytes;
}

bool WriteDebtsFile(const QString& path, const QByteArray& bytes, QString& error)
{
    return WriteFileAtomically(path, bytes, &error);
}

QString SafeFileName(const QString& name)
{
    static const QString Unsafe = QStringLiteral("\\/:*?\"<>|");
    QString safe = name;
    for (QChar& c : safe)
        if (Unsafe.contains(c) || c.unicode() < 0x20)
            c = QLatin1Char(' ');
    // simplified trims the ends and folds runs of blanks, so "a//b" becomes "a b". A name made
    // only of such characters comes back empty.
    return safe.simplified();
}

}  // namespace quenlow
