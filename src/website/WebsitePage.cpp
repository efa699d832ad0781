#include "website/WebsitePage.h"

#include "platform/AtomicFile.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <array>
#include <utility>

namespace quenlow {

namespace {

// One line of the page: fixed text, optionally followed by one of the addresses and more text.
enum class Insert { None, Website, Contact };
struct PageLine {
    const char* before;
    Insert insert = Insert::None;
    const char* after = "";
};

constexpr std::array<PageLine, 49> PageLines { {
    { "<HTML>" },
    { "<HEAD>" },
    { "<TITLE>Quenlow - Goto Website</TITLE>" },
    { "<SCRIPT LANGUAGE=\"JavaScript\">" },
    { "<!--" },
    { "var u = \"\";" },
    { "function EmailFriend(){" },
    { "u = \"mailto:\" + document.f.e.value;" },
    { "window.location = u;" },
    { "}" },
    { "//-->" },
    { "</SCRIPT>" },
    { "</HEAD>" },
    { "<CENTER>" },
    { "<P><TABLE WIDTH=90%>" },
    { "<TR><TD ALIGN=CENTER><FONT FACE=\"Arial\" SIZE=4><B>" },
    { "Thank you for trying Quenlow." },
    { "</B></FONT></TD></TR>" },
    { "<TR><TD>&nbsp;</TD></TR>" },
    { "<TR><TD ALIGN=CENTER><FONT FACE=\"Arial\" SIZE=3><B>" },
    { "Click here to order Vantrel " }, // the blank keeps "Vantrel" and "online" apart
    { "<A HREF=\"", Insert::Website, "/order.html?quenlow\">" },
    { "online</A> from our website." },
    { "</B></FONT></TD></TR>" },
    { "<TR><TD>&nbsp;</TD></TR>" },
    { "<TR><TD ALIGN=CENTER><FONT FACE=\"Arial\" SIZE=3><B>" },
    { "Click here to <A HREF=\"", Insert::Website, "/index.html?quenlow\">" },
    { "visit</A> our website." },
    { "</B></FONT></TD></TR>" },
    { "<TR><TD>&nbsp;</TD></TR>" },
    { "<TR><TD ALIGN=CENTER><FONT FACE=\"Arial\" SIZE=3><B>" },
    { "Send us an email <A HREF=\"mailto:", Insert::Contact, "\">" },
    { "", Insert::Contact, "</A>." },
    { "</B></FONT></TD></TR>" },
    { "</TABLE>" },
    { "<P>&nbsp;<BR>" },
    { "<FORM NAME=\"f\" METHOD=POST ACTION=\"javascript:EmailFriend();\">" },
    { "<FONT FACE=\"Arial\" SIZE=4>" },
    { "  <B>Tell a friend about us!</B><BR>&nbsp<BR></FONT>" },
    { "  Email Address: &nbsp;<INPUT NAME=\"e\" TYPE=TEXT SIZE=35><BR>&nbsp;<BR>" },
    { "  <INPUT TYPE=SUBMIT VALUE=\"Email a Friend\"> &nbsp;&nbsp;&nbsp;" },
    { "  <INPUT TYPE=RESET VALUE=\"New Address\">" },
    { "</FORM>" },
    { "<FONT FACE=\"Arial\" SIZE=3>" },
    { "  Our web address has been copied to the clipboard<BR>" },
    { "  so you can easily paste it anywhere in your message!<BR>&nbsp;<BR>" },
    { "</FONT>" },
    { "</CENTER>" },
    { "</HTML>" },
} };

QString insertText(Insert insert)
{
    switch (insert) {
    case Insert::Website:
        return WebsiteAddress;
    case Insert::Contact:
        return ContactAddress;
    case Insert::None:
        break;
    }
    return {};
}

std::function<void(QWidget*)>& updateNoticeHandler()
{
    static std::function<void(QWidget*)> handler;
    return handler;
}

} // namespace

QStringList websitePageLines()
{
    QStringList lines;
    lines.reserve(int(PageLines.size()));
    for (const PageLine& line : PageLines)
        lines << QString::fromLatin1(line.before) + insertText(line.insert) + QString::fromLatin1(line.after);
    return lines;
}

bool WriteWebsitePage(const QString& path, QString* error)
{
    QByteArray bytes;
    for (const QString& line : websitePageLines())
        bytes += line.toLatin1() + "\r\n";

    // A full disk or a read-only folder never leaves half a page behind.
    QString reason;
    if (WriteFileAtomically(path, bytes, &reason))
        return true;
    if (error)
        *error = QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}

void ShowWebsitePage(QWidget* parent)
{
    platform().setClipboardText(WebsiteAddress);
    const QString programFolder = QFileInfo(platform().executablePath()).absolutePath();
    QString path = QDir(programFolder).filePath(WebsitePageName);
    QString error;
    if (!WriteWebsitePage(path, &error)) {
        // An installed program's folder belongs to the system and never takes the page; the
        // user's own data folder does.
        const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        path = QDir(dataFolder).filePath(WebsitePageName);
        if (dataFolder.isEmpty() || !QDir().mkpath(dataFolder) || !WriteWebsitePage(path, nullptr)) {
            // Reported like any other file error, naming the program's folder where the page
            // belongs; the address is on the clipboard already.
            showError(error, parent);
            return;
        }
    }
    platform().openWithShell(path);
}

bool updateNoticeDue(const QDateTime& localNow)
{
    return localNow >= QDateTime(UpdateNoticeDate, QTime(0, 0));
}

void setUpdateNoticeHandler(std::function<void(QWidget*)> handler)
{
    updateNoticeHandler() = std::move(handler);
}

void ShowUpdateNotice(QWidget* parent)
{
    if (const auto& handler = updateNoticeHandler())
        handler(parent);
}

} // namespace quenlow
