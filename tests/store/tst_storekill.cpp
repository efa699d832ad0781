// A writer killed (SIGKILL) at random moments: each time the file passes SQLite's integrity check
// and holds exactly the plans after the last step the writer reported, or after the one it was
// making when it died; never anything between.

#include "KillSequence.h"
#include "StoreTestSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

using namespace quenlow;
using namespace quenlow::test;

namespace {

constexpr int Rounds = 30;

std::vector<ModelPlan> ModelAfter(int steps)
{
    std::vector<ModelPlan> plans;
    for (int i = 0; i < steps; ++i)
        ApplyToModel(plans, i);
    return plans;
}

bool Same(const std::vector<ModelPlan>& model, const PlanStore& store)
{
    const std::vector<PlanSummary> list = store.plans();
    if (list.size() != model.size())
        return false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].Name != model[i].Name || !(store.plan(list[i].Id)->Plan == model[i].Plan))
            return false;
    }
    return true;
}

// The number in the child's last complete "done <i>" line of `output`, or -1.
int LastDone(const QByteArray& output)
{
    int last = -1;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("done "))
            last = line.mid(5).toInt();
    }
    return last;
}

}  // namespace

class StoreKillTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theModelMakesEveryKindOfChange();
    void killedWriterLeavesBeforeOrAfterAChange();
};

void StoreKillTest::theModelMakesEveryKindOfChange()
{
    // The sequence would prove little if it never reached some change within the rounds' reach.
    std::vector<ModelPlan> plans;
    std::vector<bool> seen(KillOpCount, false);
    for (int i = 0; i < 60; ++i) {
        const int debts = plans.empty() ? 0 : int(plans.back().Plan.Debts.size());
        seen[std::size_t(KillStepFor(i, int(plans.size()), debts).Op)] = true;
        ApplyToModel(plans, i);
    }
    QCOMPARE(std::count(seen.begin(), seen.end(), true), KillOpCount);
}

void StoreKillTest::killedWriterLeavesBeforeOrAfterAChange()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    int diedMidChange = 0;

    for (int round = 0; round < Rounds; ++round) {
        const QString path = dir.filePath(QStringLiteral("round%1.sqlite").arg(round));
        const int target = random.bounded(1, 60);  // kill once this step is saved
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QStringLiteral(STORE_KILL_CHILD), { path });
        QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
        QByteArray output;
        while (LastDone(output) < target) {
            QVERIFY2(child.state() == QProcess::Running || child.bytesAvailable() > 0,
                qPrintable(QString::fromLocal8Bit(child.readAllStandardError())));
            if (!child.waitForReadyRead(20000) && child.bytesAvailable() == 0)
                QFAIL(qPrintable(QStringLiteral("the writer stopped: %1").arg(QString::fromLocal8Bit(child.readAllStandardError()))));
            output += child.readAllStandardOutput();
        }
        // The child is now somewhere in its next change; a random few milliseconds more spread
        // the kills over every part of a transaction (a change takes a few milliseconds here).
        const qint64 jitterNs = random.bounded(0, 8'000'000);
        QElapsedTimer jitter;
        jitter.start();
        while (jitter.nsecsElapsed() < jitterNs) { }
        child.kill();  // SIGKILL: no clean-up of any kind
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        output += child.readAllStandardOutput();
        const int reported = LastDone(output);

        {
            RawConnection raw(path);
            QVERIFY(raw.opened());
            QCOMPARE(raw.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
            // Every plan's debts and changes are numbered 0, 1, 2 ... with no gap or twin a
            // half-made move or list would leave.
            for (const QString table : { QStringLiteral("debts"), QStringLiteral("changes") }) {
                QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM (SELECT plan_id FROM %1 GROUP BY plan_id HAVING "
                                                  "min(position) != 0 OR max(position) != count(*) - 1 "
                                                  "OR count(DISTINCT position) != count(*))")
                                       .arg(table)),
                    QStringLiteral("0"));
            }
        }
        PlanStore store(OptionsFor(path));
        QCOMPARE(store.saveState(), SaveState::Saved);  // the dead writer's lock is taken over
        if (Same(ModelAfter(reported + 1), store))
            continue;
        QVERIFY2(Same(ModelAfter(reported + 2), store),
            qPrintable(QStringLiteral("round %1: the file matches neither %2 nor %3 steps").arg(round).arg(reported + 1).arg(reported + 2)));
        ++diedMidChange;
    }
    qInfo("%d of %d writers had saved a step they had not yet reported", diedMidChange, Rounds);
}

QTEST_GUILESS_MAIN(StoreKillTest)
#include "tst_storekill.moc"
