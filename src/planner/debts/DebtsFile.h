#pragma once
// Debts CSV files on disk: read whole with a size limit (a debts file is small; anything much
// bigger is not one and is not read into memory), written in one piece so a failure leaves no
// half file.

#include <QByteArray>
#include <QString>

#include <optional>

namespace quenlow {

/// Far above 100 debts with long notes.
inline constexpr qint64 MaxDebtsFileBytes = 1024 * 1024;

/// The file's bytes, or nothing with `error` in words for the user.
std::optional<QByteArray> ReadDebtsFile(const QString& path, QString& error);

/// Writes `bytes` to `path` in one piece; false with `error` when it could not.
bool WriteDebtsFile(const QString& path, const QByteArray& bytes, QString& error);

/// `name` made safe as a file name: characters some file systems refuse become blanks.
QString SafeFileName(const QString& name);

}  // namespace quenlow
