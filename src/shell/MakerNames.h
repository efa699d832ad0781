#pragma once
// The maker's names as the shell's windows show them. The addresses are in website/WebsitePage.h.

#include <QString>

namespace quenlow::maker {

inline const QString ProgramTitle = QStringLiteral("Quenlow");
inline const QString Company = QStringLiteral("Quenlow Software");
inline const QString Author = QStringLiteral("Dana Whitfield");
inline const QString Copyright = QStringLiteral("Copyright \u00A9 1998 Quenlow Software");
inline const QString RightsReserved = QStringLiteral("All rights reserved");

} // namespace quenlow::maker
