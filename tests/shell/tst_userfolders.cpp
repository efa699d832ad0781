// Where the program keeps what is the user's, on real files in a scratch home (XDG_DATA_HOME and
// XDG_CONFIG_HOME): settings under the program's own organisation, those kept before it had one
// taken over once, and the plans file where it has always been.

#include "shell/EarlierSettings.h"
#include "shell/StartUp.h"
#include "store/PlanStore.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlow;

class UserFoldersTest final : public QObject {
    Q_OBJECT
public:
    explicit UserFoldersTest(QString home) : home_(std::move(home)) {}

private Q_SLOTS:
    void init() { QCoreApplication::setOrganizationName(QString()); }
    void settingsAreKeptUnderTheProgramsNames();
    void earlierSettingsAreTakenOverOnce();
    void plansStayWhereTheyWere();

private:
    QString home_;
};

void UserFoldersTest::settingsAreKeptUnderTheProgramsNames()
{
    NameTheApplication();
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Quenlow Software"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Quenlow"));
    QCOMPARE(QSettings().fileName(), home_ + QStringLiteral("/config/Quenlow Software/Quenlow.conf"));
}

void UserFoldersTest::earlierSettingsAreTakenOverOnce()
{
    const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03", 6);
    {
        // As the program kept them while it named no organisation.
        QCoreApplication::setApplicationName(QStringLiteral("Quenlow"));
        QSettings earlier;
        QCOMPARE(earlier.fileName(), home_ + QStringLiteral("/config/Unknown Organization/Quenlow.conf"));
        earlier.setValue(QStringLiteral("planner/geometry"), geometry);
        earlier.setValue(QStringLiteral("planner/lastPlan"), 7);
    }
    NameTheApplication();
    TakeOverEarlierSettings();
    {
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("planner/geometry")).toByteArray(), geometry);
        QCOMPARE(settings.value(QStringLiteral("planner/lastPlan")).toLongLong(), 7);
        settings.setValue(QStringLiteral("planner/lastPlan"), 9);
    }
    // Once only: what the user changed since is not overwritten by the earlier settings.
    TakeOverEarlierSettings();
    QCOMPARE(QSettings().value(QStringLiteral("planner/lastPlan")).toLongLong(), 9);
    QVERIFY(QFileInfo::exists(home_ + QStringLiteral("/config/Quenlow Software/Quenlow.conf")));
}

void UserFoldersTest::plansStayWhereTheyWere()
{
    const QString kept = home_ + QStringLiteral("/data/Quenlow/plans.sqlite");
    {
        PlanStore before(StoreOptions { kept, {} });
        QVERIFY(before.createPlan(QStringLiteral("Kept")) != 0);
    }
    NameTheApplication();
    PlanStore store;  // where the program opens it
    QCOMPARE(store.databasePath(), kept);
    QCOMPARE(store.saveState(), SaveState::Saved);
    QCOMPARE(store.plans().size(), 1u);
    QCOMPARE(store.plans()[0].Name, QStringLiteral("Kept"));
}

int main(int argc, char** argv)
{
    // QSettings reads where the configuration lives once per process: the home is set first.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    QApplication application(argc, argv);
    UserFoldersTest test(home.path());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_userfolders.moc"
