#pragma once
// Settings kept before the program named its organisation. Until then QSettings filed them under
// Qt's stand-in, "Unknown Organization"; the first start under the real name takes them over, so
// the planner's size, place and the plan open last are not forgotten.

#include <QString>

namespace quenlow {

/// The organisation QSettings used while none was named.
inline const QString EarlierOrganization = QStringLiteral("Unknown Organization");

/// Copies every setting of the application from EarlierOrganization into the current QSettings,
/// once: only while the current settings are still empty. Call after NameTheApplication().
void TakeOverEarlierSettings();

}  // namespace quenlow
