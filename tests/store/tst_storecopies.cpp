// Two copies of the program on one plans file, each a real process: the second shows the plans
// read-only, sees the first's changes when it reloads, and takes over once the first has gone,
// whether it closed or was killed, without writing its older copy of the plans over the file.

#include "StoreTestSupport.h"
#include "support/FileModesHold.h"

#include <QProcess>
#include <QtTest>

using namespace quenlow;
using namespace quenlow::test;

namespace {

QStringList NamesOf(const PlanStore& store)
{
    QStringList names;
    for (const PlanSummary& plan : store.plans())
        names << plan.Name;
    return names;
}

// The other copy, started on `path` and holding it once started() is true.
class OtherCopy {
public:
    explicit OtherCopy(const QString& path)
    {
        process_.start(QStringLiteral(STORE_OTHER_COPY), { path });
    }
    ~OtherCopy()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(20000);
        }
    }

    bool started() { return process_.waitForStarted(20000) && awaitLine("ready"); }
    // Makes a plan in the other copy and waits until it is saved.
    bool makePlan(const QString& name)
    {
        process_.write(QStringLiteral("plan %1\n").arg(name).toUtf8());
        return awaitLine("done");
    }
    // Ends the other copy as a user does (the store closes) or as a crash does (SIGKILL).
    bool end(bool killed)
    {
        if (killed)
            process_.kill();
        else
            process_.closeWriteChannel();
        return process_.waitForFinished(20000) && (killed || process_.exitCode() == 0);
    }
    QString problems() { return QString::fromLocal8Bit(process_.readAllStandardError()); }

private:
    bool awaitLine(const QByteArray& line)
    {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(20000))
                return false;
        }
        return process_.readLine().trimmed() == line;
    }
    QProcess process_;
};

}  // namespace

class StoreCopiesTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }
    void cleanup() { QVERIFY2(QSqlDatabase::connectionNames().isEmpty(), "a store left its connection behind"); }
    void secondCopyTakesOverOnceTheFirstHasGone_data();
    void secondCopyTakesOverOnceTheFirstHasGone();
    void readOnlyStoreStaysReadOnlyWhileTheFileCannotBeWritten();

private:
    QString dbPath() const { return dir_->filePath(QStringLiteral("plans.sqlite")); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void StoreCopiesTest::secondCopyTakesOverOnceTheFirstHasGone_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("the first copy closes") << false;
    QTest::newRow("the first copy is killed") << true;
}

void StoreCopiesTest::secondCopyTakesOverOnceTheFirstHasGone()
{
    QFETCH(bool, killed);
    OtherCopy first(dbPath());
    QVERIFY2(first.started(), qPrintable(first.problems()));
    QVERIFY(first.makePlan(QStringLiteral("Theirs")));

    PlanStore second(OptionsFor(dbPath()));
    const QString reason = QStringLiteral("Your plans in %1 are open in another copy of Quenlow. They are shown here "
                                          "read-only until that copy closes; Reload shows its latest changes.")
                               .arg(dbPath());
    QCOMPARE(second.saveState(), SaveState::ReadOnly);
    QCOMPARE(second.stateReason(), reason);
    QCOMPARE(second.takeNotices(), QStringList{ reason });
    QCOMPARE(NamesOf(second), QStringList{ QStringLiteral("Theirs") });

    // While the first copy holds the file, looking for it to be free changes nothing.
    QVERIFY(!second.takeOverIfFree());
    QCOMPARE(second.saveState(), SaveState::ReadOnly);
    QCOMPARE(second.createPlan(QStringLiteral("Refused")), PlanId(0));

    // Reload shows the first copy's changes and stays read-only.
    QVERIFY(first.makePlan(QStringLiteral("Sooner")));
    QCOMPARE(NamesOf(second), QStringList{ QStringLiteral("Theirs") });
    QVERIFY(second.reload());
    QCOMPARE(second.saveState(), SaveState::ReadOnly);
    QCOMPARE(NamesOf(second), (QStringList{ QStringLiteral("Theirs"), QStringLiteral("Sooner") }));

    // A change the second has not read yet survives the take-over: it reads, it does not write.
    QVERIFY(first.makePlan(QStringLiteral("Later")));
    QVERIFY2(first.end(killed), qPrintable(first.problems()));
    QVERIFY(second.takeOverIfFree());
    QCOMPARE(second.saveState(), SaveState::Saved);
    QVERIFY(second.stateReason().isEmpty());
    QCOMPARE(second.takeNotices(), QStringList{ QStringLiteral("Your plans in %1 can be changed here now.").arg(dbPath()) });
    QCOMPARE(NamesOf(second), (QStringList{ QStringLiteral("Theirs"), QStringLiteral("Sooner"), QStringLiteral("Later") }));
    QVERIFY(second.createPlan(QStringLiteral("Mine")) != 0);
    QCOMPARE(second.saveState(), SaveState::Saved);
    QVERIFY(!second.takeOverIfFree());  // a writer has nothing to take over

    RawConnection raw(dbPath());
    QCOMPARE(raw.value(QStringLiteral("SELECT group_concat(name, '|') FROM (SELECT name FROM plans ORDER BY id)")),
        QStringLiteral("Theirs|Sooner|Later|Mine"));
    QCOMPARE(raw.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

void StoreCopiesTest::readOnlyStoreStaysReadOnlyWhileTheFileCannotBeWritten()
{
    auto first = std::make_unique<PlanStore>(OptionsFor(dbPath()));
    const PlanId today = first->createPlan(QStringLiteral("Today"));
    PlanStore second(OptionsFor(dbPath()));
    QCOMPARE(second.saveState(), SaveState::ReadOnly);
    const QString reason = second.stateReason();
    first.reset();

    // The lock is free, but the file cannot be written: the take-over fails and the store stays
    // read-only (not merely unsaved, which would let it write its copy later).
    QVERIFY(QFile::setPermissions(dbPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    {
        const FileModesHold modes;
        QVERIFY(!second.takeOverIfFree());
        QCOMPARE(second.saveState(), SaveState::ReadOnly);
        QCOMPARE(second.stateReason(), reason);
        QVERIFY(!second.renamePlan(today, QStringLiteral("Refused")));
        QVERIFY(second.reload());  // reads the file, and that is all
        QCOMPARE(second.saveState(), SaveState::ReadOnly);
        QCOMPARE(second.plan(today)->Name, QStringLiteral("Today"));
    }
    QVERIFY(QFile::setPermissions(dbPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    const FileModesHold modes;
    QVERIFY(second.takeOverIfFree());
    QVERIFY(second.renamePlan(today, QStringLiteral("Today, mine")));
    QCOMPARE(second.saveState(), SaveState::Saved);
}

QTEST_GUILESS_MAIN(StoreCopiesTest)
#include "tst_storecopies.moc"
