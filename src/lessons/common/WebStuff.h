#pragma once
// "Visit our website": the address goes to the clipboard, a small local page is written next to
// the program and the desktop opens it. No network is ever used by the program itself.

#include <QString>

class QWidget;

namespace quenlow {

// The maker's addresses live under the reserved .example domain.
inline const QString WebsiteHost = QStringLiteral("www.quenlow.example");
inline const QString WebsiteAddress = QStringLiteral("http://www.quenlow.example");
inline const QString ContactAddress = QStringLiteral("info@quenlow.example");
inline const QString WebsitePageName = QStringLiteral("quenlow.htm");

// The 49 lines of the page, without line ends.
QStringList websitePageLines();
// Writes the page to `path` with CR LF line ends, replacing any earlier file as a whole.
// Returns false with the file error's text in `error` when it cannot.
bool WriteWebsitePage(const QString& path, QString* error);
// Clipboard, page, desktop; a write failure shows the standard error box and opens nothing.
void ShowWebsitePage(QWidget* parent = nullptr);

} // namespace quenlow
