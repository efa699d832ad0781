#pragma once
// "Visit our website": the address goes to the clipboard, a small local page is written next to
// the program (or, when that folder is not writable, into the user's data folder) and the desktop
// opens it. No network is ever used by the program itself.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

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
// Clipboard, page, desktop. The page goes next to the executable, else into
// QStandardPaths::AppDataLocation; only when both fail the standard error box shows and nothing
// is opened.
void ShowWebsitePage(QWidget* parent = nullptr);

// From this day on (00:00 local time) the program calls itself out of date: the contents
// window shows the update notice once per run and Chapter 9's ordering button every time.
inline const QDate UpdateNoticeDate { 1999, 7, 1 };
bool updateNoticeDue(const QDateTime& localNow);
// Shows the update notice modally and returns once it is closed. The notice window belongs to
// the shell, which installs the handler at start-up; without one nothing is shown.
void ShowUpdateNotice(QWidget* parent = nullptr);
void setUpdateNoticeHandler(std::function<void(QWidget*)> handler);

} // namespace quenlow
