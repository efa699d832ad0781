#include "planner/PlannerHost.h"

#include "engine/DebtFields.h"
#include "planner/LastPlan.h"
#include "planner/PlanNameDialog.h"
#include "planner/PlannerWindow.h"

namespace quenlow {

namespace {

QString words(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

PlannerHost::PlannerHost(StoreOptions options, QObject* parent) : QObject(parent), options_(std::move(options)) {}

PlannerHost::~PlannerHost()
{
    // The window works on the store: it goes first.
    delete window_.data();
}

PlanStore& PlannerHost::store()
{
    if (!store_)
        store_ = std::make_unique<PlanStore>(options_);
    return *store_;
}

PlannerWindow* PlannerHost::showPlanner()
{
    if (!window_) {
        window_ = new PlannerWindow(store());
        window_->setAttribute(Qt::WA_DeleteOnClose);
        connect(window_, &QObject::destroyed, this, &PlannerHost::windowClosed);
    }
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
    return window_;
}

void PlannerHost::closePlanner()
{
    if (window_)
        window_->close();
}

PlanId PlannerHost::planToAddTo(QString& refusal)
{
    PlanStore& plans = store();
    if (window_ && window_->currentPlan() != 0 && plans.plan(window_->currentPlan()))
        return window_->currentPlan();
    if (const PlanId last = LastOpenPlan(); last != 0 && plans.plan(last))
        return last;
    const std::vector<PlanSummary> all = plans.plans();
    PlanId id = all.empty() ? plans.createPlan(FirstPlanName) : all.front().Id;
    if (id == 0) {
        refusal = plans.stateReason().isEmpty() ? QStringLiteral("a new plan could not be made.") : plans.stateReason();
        return 0;
    }
    RememberLastOpenPlan(id);
    return id;
}

PlannerAnswer PlannerHost::addDebt(const Debt& given)
{
    // The rules of a debt joining a plan, as the window's own Add keeps them: checked before a
    // plan is made for it.
    Debt checked = given;
    const std::optional<DebtFault> fault = PrepareToJoin({}, checked);
    const QString debtName = words(checked.Name);
    const auto notAdded = [&](const QString& why) {
        const QString what = debtName.isEmpty() ? QStringLiteral("The debt") : debtName;
        return PlannerAnswer { false, QStringLiteral("%1 was not added to your plan: %2").arg(what, why) };
    };
    if (fault)
        return notAdded(words(fault->Message) + u'.');

    PlanStore& plans = store();
    if (plans.saveState() == SaveState::ReadOnly)
        return notAdded(plans.stateReason());
    QString refusal;
    const PlanId id = planToAddTo(refusal);
    if (id == 0)
        return notAdded(refusal);
    const std::optional<StoredPlan> plan = plans.plan(id);
    if (plan->Plan.Debts.size() >= MaxDebtsInPlan)
        return notAdded(QStringLiteral("the plan \"%1\" already holds %2 debts, the most a plan can hold.")
                            .arg(plan->Name)
                            .arg(MaxDebtsInPlan));

    Debt debt = given;
    PrepareToJoin(plan->Plan.Debts, debt);
    const bool added = window_ && window_->currentPlan() == id
        ? window_->addDebt(debt)
        : plans.insertDebt(id, int(plan->Plan.Debts.size()), debt);
    if (!added)
        return notAdded(plans.stateReason().isEmpty() ? QStringLiteral("the plan \"%1\" could not take it.").arg(plan->Name)
                                                      : plans.stateReason());
    if (debt.Name == checked.Name)
        return { true, QStringLiteral("Added %1 to the plan \"%2\".").arg(debtName, plan->Name) };
    return { true, QStringLiteral("Added %1 to the plan \"%2\" as \"%3\", since the plan already has a %1.")
                       .arg(debtName, plan->Name, words(debt.Name)) };
}

PlannerLink PlannerHost::link()
{
    return {
        .open = [this](QWidget*) { showPlanner(); },
        .addDebt = [this](const Debt& debt) { return addDebt(debt); },
        .close = [this] { closePlanner(); },
    };
}

}  // namespace quenlow
