#pragma once
// Writing a file in one piece: the bytes go to a temporary file beside it, which takes the file's
// place only once complete (QSaveFile), so a full disk, a missing folder or a folder of that name
// never leaves half a file behind, nor a stray temporary one.

#include <QByteArray>
#include <QString>

namespace quenlow {

/// Writes `bytes` to `path` in one piece; false when it could not, with the reason in `error`
/// (when given) in the system's words.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace quenlow
