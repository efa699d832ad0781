#include "planner/changes/ChangesTab.h"

#include "planner/changes/ChangesPanel.h"
#include "planner/PlanSession.h"
#include "planner/PlannerLook.h"

#include <QTabWidget>

namespace quenlow {

QTabWidget* DebtsAndChangesTabs(PlanSession& session, QWidget* debts, ChangesPanel* changes, QWidget* parent)
{
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("DebtsAndChanges"));
    tabs->setAccessibleName(QStringLiteral("Debts and changes"));
    tabs->setDocumentMode(true);  // the tables draw their own frames
    tabs->addTab(debts, QStringLiteral("&Your debts"));
    tabs->addTab(changes, QString());
    ApplySilverTabs(tabs);
    const auto count = [tabs, changes, &session] {
        const std::size_t changed = session.plan().Changes.size();
        const QString caption = changed == 0 ? QStringLiteral("Cha&nges") : QStringLiteral("Cha&nges (%1)").arg(changed);
        tabs->setTabText(tabs->indexOf(changes), caption);
    };
    QObject::connect(&session, &PlanSession::changesChanged, tabs, count);
    QObject::connect(&session, &PlanSession::planOpened, tabs, count);
    count();
    return tabs;
}

}  // namespace quenlow
