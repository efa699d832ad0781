// The sessions the monkey drives: a chapter's window on its own, the shell with the contents
// window as root, or the planner window on a plan of its own.

#include "support/Monkey.h"

#include "support/FakePlatform.h"
#include "lessons/Chapters.h"
#include "website/WebsitePage.h"
#include "shell/ContentsWindow.h"
#include "shell/StartUp.h"
#include "planner/LastPlan.h"
#include "planner/PlannerHost.h"
#include "planner/PlannerWindow.h"

#include <QPointer>
#include <QTemporaryDir>

namespace quenlow {

MonkeySessionFactory chapterSessions(int chapter)
{
    return [chapter](int) {
        auto window = createChapterWindow(chapter, nullptr);
        QWidget* root = window.get();
        return MonkeySession { std::shared_ptr<void>(std::move(window)), root };
    };
}

MonkeySessionFactory runnerSessions(FakePlatform& fake)
{
    return [&fake](int session) {
        const QDate day = session % 2 ? UpdateNoticeDate : UpdateNoticeDate.addMonths(-1);
        fake.now = QDateTime(day, QTime(9, 0));
        std::shared_ptr<ShellWindows> shell = createShellWindows();
        QWidget* root = shell->contents.get();
        return MonkeySession { std::move(shell), root };
    };
}

namespace {

// Thirty debts of every kind: cards, loans and a mortgage, some at 0%, figures spread wide.
DebtPlan thirtyDebts()
{
    DebtPlan plan;
    plan.Start = { 2027, 1 };
    plan.PledgeCents = 10'000;
    for (int i = 1; i <= MonkeyPlanDebts; ++i) {
        const std::int64_t balance = 25'000 + std::int64_t(i) * 137'531 % 4'000'000;
        const std::int64_t monthly = std::max<std::int64_t>(1'500, balance / (20 + i % 7 * 5));
        plan.Debts.push_back({ "Debt " + std::to_string(i), std::int32_t(i % 5 == 0 ? 0 : 500 + i * 97 % 2'500), balance, monthly,
            monthly * 3 / 4, {} });
    }
    return plan;
}

struct PlannerSessions {
    QTemporaryDir folder;
    std::unique_ptr<PlannerHost> host;
};

} // namespace

MonkeySessionFactory plannerSessions()
{
    auto planner = std::make_shared<PlannerSessions>();
    return [planner](int session) {
        if (!planner->host)
            planner->host = std::make_unique<PlannerHost>(StoreOptions { planner->folder.filePath(QStringLiteral("plans.sqlite")), {} });
        PlanStore& store = planner->host->store();
        const std::optional<StoredPlan> last = store.plan(LastOpenPlan());
        if (!last || last->Plan.Debts.empty()) {
            const PlanId fresh = store.createPlan(QStringLiteral("Thirty debts %1").arg(session + 1), thirtyDebts());
            RememberLastOpenPlan(fresh);
        }
        // The host makes the window and deletes it when it closes; the session deletes it if not.
        const QPointer<PlannerWindow> window = planner->host->showPlanner();
        window->hide();
        std::shared_ptr<void> owner(nullptr, [window](void*) { delete window.data(); });
        return MonkeySession { std::move(owner), window.data() };
    };
}

} // namespace quenlow
