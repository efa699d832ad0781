// The website page: 49 lines byte for byte next to the executable, the address on the clipboard
// first, the page handed to the desktop. A program folder that cannot take the page (an installed
// program) sends it to the user's data folder; only when that fails too is it reported, and the
// program goes on.

#include "shell/ContentsWindow.h"
#include "shell/StartUp.h"
#include "shell/FarewellWindow.h"
#include "website/WebsitePage.h"
#include "support/FakePlatform.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/WebsiteStrip.h"
#include "support/NamedControls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace quenlow;

namespace {

// Typed out on its own, not built from the program's table, so a slip in either shows.
const QByteArray ExpectedPage =
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "<TITLE>Quenlow - Goto Website</TITLE>\r\n"
    "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
    "<!--\r\n"
    "var u = \"\";\r\n"
    "function EmailFriend(){\r\n"
    "u = \"mailto:\" + document.f.e.value;\r\n"
    "window.location = u;\r\n"
    "}\r\n"
    "//-->\r\n"
    "</SCRIPT>\r\n"
    "</HEAD>\r\n"
    "<CENTER>\r\n"
    "<P><TABLE WIDTH=90%>\r\n"
    "<TR><TD ALIGN=CENTER><FONT FACE=\"Arial\" SIZE=4><B>\r\n"
    "Thank you for trying Quenlow.\r\n"
    "</B></FONT></TD></TR>\r\n"
    "<TR><TD>&nbsp;</TD></TR>\r\n"
    "<TR><TD ALIGN=CENTER><FONT FACE=\"Arial\" SIZE=3><B>\r\n"
    "Click here to order Vantrel \r\n"
    "<A HREF=\"http://www.quenlow.example/order.html?quenlow\">\r\n"
    "online</A> from our website.\r\n"
    "</B></FONT></TD></TR>\r\n"
    "<TR><TD>&nbsp;</TD></TR>\r\n"
    "<TR><TD ALIGN=CENTER><FONT FACE=\"Arial\" SIZE=3><B>\r\n"
    "Click here to <A HREF=\"http://www.quenlow.example/index.html?quenlow\">\r\n"
    "visit</A> our website.\r\n"
    "</B></FONT></TD></TR>\r\n"
    "<TR><TD>&nbsp;</TD></TR>\r\n"
    "<TR><TD ALIGN=CENTER><FONT FACE=\"Arial\" SIZE=3><B>\r\n"
    "Send us an email <A HREF=\"mailto:info@quenlow.example\">\r\n"
    "info@quenlow.example</A>.\r\n"
    "</B></FONT></TD></TR>\r\n"
    "</TABLE>\r\n"
    "<P>&nbsp;<BR>\r\n"
    "<FORM NAME=\"f\" METHOD=POST ACTION=\"javascript:EmailFriend();\">\r\n"
    "<FONT FACE=\"Arial\" SIZE=4>\r\n"
    "  <B>Tell a friend about us!</B><BR>&nbsp<BR></FONT>\r\n"
    "  Email Address: &nbsp;<INPUT NAME=\"e\" TYPE=TEXT SIZE=35><BR>&nbsp;<BR>\r\n"
    "  <INPUT TYPE=SUBMIT VALUE=\"Email a Friend\"> &nbsp;&nbsp;&nbsp;\r\n"
    "  <INPUT TYPE=RESET VALUE=\"New Address\">\r\n"
    "</FORM>\r\n"
    "<FONT FACE=\"Arial\" SIZE=3>\r\n"
    "  Our web address has been copied to the clipboard<BR>\r\n"
    "  so you can easily paste it anywhere in your message!<BR>&nbsp;<BR>\r\n"
    "</FONT>\r\n"
    "</CENTER>\r\n"
    "</HTML>\r\n";

const QString Address = QStringLiteral("http://www.quenlow.example");

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Points the user's home (and so, in QStandardPaths' test mode, the data folder) at a scratch
// folder for a scope, so no test reads or writes the real one.
class ScratchHome {
public:
    ScratchHome() : previous_(qgetenv("HOME")) { qputenv("HOME", home_.path().toLocal8Bit()); }
    ~ScratchHome() { qputenv("HOME", previous_); }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

    QString path() const { return home_.path(); }
    // Where the page goes when the program's folder refuses it.
    static QString dataPage()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("quenlow.htm"));
    }
    // A regular file where the test-mode data tree would start: no folder can be made under it,
    // whoever runs the test.
    bool blockDataFolder() const
    {
        QFile file(home_.filePath(QStringLiteral(".qttest")));
        return file.open(QIODevice::WriteOnly);
    }

private:
    QTemporaryDir home_;
    QByteArray previous_;
};

// Makes `folder` refuse new files. Returns false when it does not (root writes anywhere).
bool makeReadOnly(const QString& folder)
{
    if (!QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner))
        return false;
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.remove();
    return false;
}

void doubleClick(QWidget* widget)
{
    // A real double-click: press, release, then the second press arrives as a double-click.
    QTest::mouseDClick(widget, Qt::LeftButton);
}

} // namespace

class WebsitePageTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QStandardPaths::setTestModeEnabled(true);
    }
    void writesThePageNextToTheProgram();
    void everyCallReplacesThePage();
    void everyDoorOpensThePage_data();
    void everyDoorOpensThePage();
    void unwritableProgramFolderSendsThePageToTheDataFolder_data();
    void unwritableProgramFolderSendsThePageToTheDataFolder();
    void bothFoldersUnwritableIsReportedAndTheProgramGoesOn_data();
    void bothFoldersUnwritableIsReportedAndTheProgramGoesOn();
};

void WebsitePageTest::writesThePageNextToTheProgram()
{
    FakePlatformGuard guard;
    ScratchHome home;
    QTemporaryDir programFolder;
    QTemporaryDir elsewhere;
    guard.fake.executable = programFolder.filePath(QStringLiteral("quenlow"));
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));

    ShowWebsitePage(nullptr);
    QDir::setCurrent(previousFolder);

    const QString page = programFolder.filePath(QStringLiteral("quenlow.htm"));
    QCOMPARE(contentsOf(page), ExpectedPage);
    QCOMPARE(ExpectedPage.count("\r\n"), 49);
    QCOMPARE(guard.fake.clipboard, Address);
    QCOMPARE(guard.fake.openedFiles, QStringList { page });
    QVERIFY(QDir(elsewhere.path()).isEmpty());
    QVERIFY(guard.fake.messageBoxes.isEmpty());
    // A writable program folder keeps the page: nothing goes to the user's data folder.
    QVERIFY(QDir(home.path()).isEmpty());
}

void WebsitePageTest::everyCallReplacesThePage()
{
    FakePlatformGuard guard;
    QTemporaryDir programFolder;
    guard.fake.executable = programFolder.filePath(QStringLiteral("quenlow"));
    const QString page = programFolder.filePath(QStringLiteral("quenlow.htm"));
    {
        // An earlier, longer file of that name: none of it may survive.
        QFile old(page);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(20000, 'x'));
    }

    for (int call = 1; call <= 2; ++call) {
        guard.fake.clipboard = QStringLiteral("something the user copied");
        ShowWebsitePage(nullptr);
        QCOMPARE(guard.fake.clipboard, Address);
        QCOMPARE(contentsOf(page), ExpectedPage);
        QCOMPARE(guard.fake.openedFiles.size(), call);
    }
    // One page and nothing else: no appended copy, no temporary file left behind.
    QCOMPARE(QDir(programFolder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("quenlow.htm") });
}

void WebsitePageTest::everyDoorOpensThePage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("byDoubleClick");

    QTest::newRow("contents: Visit Our Website") << "contents" << "Button1" << false;
    QTest::newRow("contents: double-click on the strip") << "contents" << "Panel2" << true;
    QTest::newRow("contents: double-click on the sentence") << "contents" << "Label3" << true;
    QTest::newRow("contents: double-click on the host name") << "contents" << "Label4" << true;
    QTest::newRow("farewell: Visit Our Website") << "goodbye" << "Button2" << false;
    QTest::newRow("farewell: the host name link") << "goodbye" << "Label9" << false;
}

void WebsitePageTest::everyDoorOpensThePage()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(bool, byDoubleClick);

    FakePlatformGuard guard;
    guard.fake.now = QDateTime(QDate(1999, 1, 1), QTime(0, 0));
    QTemporaryDir programFolder;
    guard.fake.executable = programFolder.filePath(QStringLiteral("quenlow"));
    auto windows = createShellWindows();
    QWidget* host = window == QLatin1String("contents") ? static_cast<QWidget*>(windows->contents.get())
                                                        : static_cast<QWidget*>(windows->goodbye.get());
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));

    QWidget* target = host->findChild<QWidget*>(control);
    QVERIFY(target);
    if (byDoubleClick)
        doubleClick(target);
    else
        QTest::mouseClick(target, Qt::LeftButton);

    const QString page = programFolder.filePath(QStringLiteral("quenlow.htm"));
    QCOMPARE(guard.fake.openedFiles, QStringList { page });
    QCOMPARE(guard.fake.clipboard, Address);
    QCOMPARE(contentsOf(page), ExpectedPage);
    QVERIFY(host->isVisible()); // the window stays open
}

void WebsitePageTest::unwritableProgramFolderSendsThePageToTheDataFolder_data()
{
    QTest::addColumn<QString>("blockedFolder"); // relative to a scratch folder
    QTest::addColumn<QString>("how");

    QTest::newRow("the program's folder is read-only") << "installed" << "read-only";
    QTest::newRow("the program's folder does not exist") << "gone/away" << "missing";
    QTest::newRow("the program's folder is a file") << "plainfile" << "file";
}

void WebsitePageTest::unwritableProgramFolderSendsThePageToTheDataFolder()
{
    QFETCH(QString, blockedFolder);
    QFETCH(QString, how);

    FakePlatformGuard guard;
    ScratchHome home;
    QTemporaryDir scratch;
    const QString blocked = scratch.filePath(blockedFolder);
    if (how == QLatin1String("read-only")) {
        QVERIFY(QDir().mkpath(blocked));
        if (!makeReadOnly(blocked)) {
            QFile::setPermissions(blocked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("permissions do not stop this user from writing (root); the file rows cover it");
        }
    } else if (how == QLatin1String("file")) {
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    guard.fake.executable = blocked + QStringLiteral("/quenlow");
    {
        // An earlier, longer page in the data folder: replaced as a whole.
        QVERIFY(QDir().mkpath(QFileInfo(ScratchHome::dataPage()).absolutePath()));
        QFile old(ScratchHome::dataPage());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(20000, 'x'));
    }

    ShowWebsitePage(nullptr);

    const QString page = ScratchHome::dataPage();
    QVERIFY2(page.startsWith(home.path() + QLatin1Char('/')), qPrintable(page));
    QCOMPARE(contentsOf(page), ExpectedPage);
    QCOMPARE(guard.fake.openedFiles, QStringList { page });
    QCOMPARE(guard.fake.clipboard, Address);
    QVERIFY(guard.fake.messageBoxes.isEmpty());
    QCOMPARE(guard.fake.beeps, 0);
    // The page was written whole before it was opened: no temporary file beside it, and nothing
    // landed in the refused folder.
    QCOMPARE(QDir(QFileInfo(page).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("quenlow.htm") });
    if (how == QLatin1String("read-only")) {
        QVERIFY(QDir(blocked).isEmpty());
        QFile::setPermissions(blocked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else if (how == QLatin1String("file")) {
        QCOMPARE(contentsOf(blocked), QByteArray());
    } else {
        QVERIFY(!QFileInfo::exists(blocked));
    }
}

void WebsitePageTest::bothFoldersUnwritableIsReportedAndTheProgramGoesOn_data()
{
    QTest::addColumn<QString>("blockedFolder"); // relative to a scratch folder
    QTest::addColumn<bool>("folderIsAFile");

    QTest::newRow("the program's folder does not exist") << "gone/away" << false;
    QTest::newRow("the program's folder is a file") << "plainfile" << true;
}

void WebsitePageTest::bothFoldersUnwritableIsReportedAndTheProgramGoesOn()
{
    QFETCH(QString, blockedFolder);
    QFETCH(bool, folderIsAFile);

    FakePlatformGuard guard;
    ScratchHome home;
    QVERIFY(home.blockDataFolder());
    QTemporaryDir scratch;
    const QString blocked = scratch.filePath(blockedFolder);
    if (folderIsAFile) {
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    guard.fake.executable = blocked + QStringLiteral("/quenlow");
    auto windows = createShellWindows();
    ContentsWindow* contents = windows->contents.get();
    contents->show();
    QVERIFY(QTest::qWaitForWindowExposed(contents));

    QTest::mouseClick(test::namedChild<QPushButton>(*contents, "Button1"), Qt::LeftButton);

    QCOMPARE(guard.fake.messageBoxes.size(), 1);
    QCOMPARE(guard.fake.messageBoxes.first().kind, MessageBoxKind::Error);
    // The box names the page where it belongs, next to the program.
    const QString expectedName = QDir::toNativeSeparators(blocked + QStringLiteral("/quenlow.htm"));
    QVERIFY2(guard.fake.messageBoxes.first().text.contains(expectedName), qPrintable(guard.fake.messageBoxes.first().text));
    QCOMPARE(guard.fake.beeps, 1);
    QVERIFY(guard.fake.openedFiles.isEmpty());
    QCOMPARE(guard.fake.clipboard, Address);
    if (folderIsAFile)
        QCOMPARE(contentsOf(blocked), QByteArray());
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { QStringLiteral(".qttest") });

    // The program goes on: the next action works once the page can be written.
    QTemporaryDir programFolder;
    guard.fake.executable = programFolder.filePath(QStringLiteral("quenlow"));
    QTest::mouseClick(test::namedChild<QPushButton>(*contents, "Button1"), Qt::LeftButton);
    QCOMPARE(guard.fake.openedFiles, QStringList { programFolder.filePath(QStringLiteral("quenlow.htm")) });
    QCOMPARE(guard.fake.messageBoxes.size(), 1);
    QVERIFY(contents->isVisible());
}

QTEST_MAIN(WebsitePageTest)
#include "tst_websitepage.moc"
