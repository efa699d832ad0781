/*
 * Gives the rest of the program one way into the planner. It owns the plan store, made on first
 * use, and at most one planner window, and it adds a debt from outside the window to a plan.
 * addDebt checks the debt, picks a plan through planToAddTo, asks the user when that plan already
 * has a debt of the same name, and makes the change through change(). A change made with no window
 * open is kept in madeWhileClosed_ and handed to the next window's session, so that window's Undo
 * can take it back. link() packs open, add and close into callbacks.
 */
#include "planner/PlannerHost.h"

#include "engine/DebtFields.h"
#include "planner/LastPlan.h"
#include "planner/PlanNameDialog.h"
#include "planner/PlanSession.h"
#include "planner/PlannerWindow.h"
#include "planner/debts/DebtRules.h"
#include "platform/Platform.h"

#include <QApplication>

#include <algorithm>
#include <utility>

namespace quenlow {

namespace {

QString words(const std::string& text)
{
    return QString::fromStdString(text);
}

// "$2,100.00 at 17.9%, paying $53.00 a month"
QString figures(const Debt& debt)
{
    return QStringLiteral("%1 at %2, paying %3 a month")
        .arg(DebtFieldDisplay(debt, DebtField::Balance), DebtFieldDisplay(debt, DebtField::Apr),
            DebtFieldDisplay(debt, DebtField::MonthlyPayment));
}

bool sameFigures(const Debt& a, const Debt& b)
{
    return a.AprHundredths == b.AprHundredths && a.BalanceCents == b.BalanceCents
        && a.MonthlyPaymentCents == b.MonthlyPaymentCents && a.MinimumPaymentCents == b.MinimumPaymentCents;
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
    // Made on first use, so a host that never opens the planner or adds a debt never builds a
    // store.
    if (!store_)
        store_ = std::make_unique<PlanStore>(options_);
    return *store_;
}

PlannerWindow* PlannerHost::showPlanner()
{
    if (!window_) {
        window_ = new PlannerWindow(store());
        // The list is emptied as it is handed over, so a later window does not adopt the same
        // changes twice.
        window_->session().adoptChanges(std::exchange(madeWhileClosed_, {}));
        window_->setAttribute(Qt::WA_DeleteOnClose);
        connect(window_, &QObject::destroyed, this, &PlannerHost::windowClosed);
    }
    // Clears only the minimized bit, keeping maximized or full-screen, before showing the window
    // and bringing it to the front.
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
    // The plan is chosen in this order: the one the window shows, then the last plan opened, then
    // the first stored plan, then a new one. Each remembered id is used only while the store still
    // has that plan.
    if (window_ && window_->currentPlan() != 0 && plans.plan(window_->currentPlan()))
        return window_->currentPlan();
    if (const PlanId last = LastOpenPlan(); last != 0 && plans.plan(last))
        return last;
    const std::vector<PlanSummary> all = plans.plans();
    PlanId id = all.empty() ? plans.createPlan(FirstPlanName) : all.front().Id;
    // createPlan gives 0 when no plan could be made. refusal is written only on this path, using
    // the store's reason when it has one.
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
    // The empty list means only the debt's own fields are judged, not any clash with a plan's
    // debts.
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
    const std::vector<Debt>& debts = plan->Plan.Debts;
    const auto refused = [&] {
        return notAdded(plans.stateReason().isEmpty() ? QStringLiteral("the plan \"%1\" could not take it.").arg(plan->Name)
                                                      : plans.stateReason());
    };

    // The same card added again (the Details window's button pressed twice, or after the
    // calculator's figures changed) would count its balance twice: the user says what they mean.
    const auto same = std::find_if(debts.begin(), debts.end(), [&](const Debt& debt) { return debt.Name == checked.Name; });
    // Only the first debt with this name is asked about and updated.
    if (same != debts.end()) {
        const int index = int(same - debts.begin());
        switch (askAboutSameName(plan->Name, *same, checked)) {
        case SameNameAnswer::Cancel:
            return { false, QStringLiteral("Nothing was changed: the plan \"%1\" keeps its %2.").arg(plan->Name, debtName) };
        case SameNameAnswer::Update: {
            if (sameFigures(*same, checked))
                return { true, QStringLiteral("%1 in the plan \"%2\" has these figures already.").arg(debtName, plan->Name) };
            // Starts from the plan's own debt, so only the four figures change and its other
            // fields stay.
            Debt updated = *same;
            updated.AprHundredths = checked.AprHundredths;
            updated.BalanceCents = checked.BalanceCents;
            updated.MonthlyPaymentCents = checked.MonthlyPaymentCents;
            updated.MinimumPaymentCents = checked.MinimumPaymentCents;
            if (!change(id, index, *same, updated))
                return refused();
            return { true, QStringLiteral("Updated %1 in the plan \"%2\" to %3.").arg(debtName, plan->Name, figures(checked)) };
        }
        // Falls through to the add below, where the second PrepareToJoin may give the new debt a
        // different name.
        case SameNameAnswer::AddAnother:
            break;
        }
    }

    // The limit applies only to adding; an update above goes through even in a full plan.
    if (debts.size() >= MaxDebtsInPlan)
        return notAdded(QStringLiteral("the plan \"%1\" already holds %2 debts, the most a plan can hold.")
                            .arg(plan->Name)
                            .arg(MaxDebtsInPlan));
    Debt debt = checked;
    // This check is against the plan's debts and may change the name, which the messages below
    // compare.
    PrepareToJoin(debts, debt);
    if (!change(id, int(debts.size()), std::nullopt, debt))
        return refused();
    if (debt.Name == checked.Name)
        return { true, QStringLiteral("Added %1 to the plan \"%2\".").arg(debtName, plan->Name) };
    return { true, QStringLiteral("Added %1 to the plan \"%2\" as \"%3\", since the plan already has a %1.")
                       .arg(debtName, plan->Name, words(debt.Name)) };
}

PlannerHost::SameNameAnswer PlannerHost::askAboutSameName(const QString& planName, const Debt& had, const Debt& given) const
{
    const QString name = words(given.Name);
    const bool same = sameFigures(had, given);
    const QString question = same
        ? QStringLiteral("The plan \"%1\" already has %2 with these figures: %3.\n\nAdding it again counts that balance twice.")
              .arg(planName, name, figures(had))
        : QStringLiteral("The plan \"%1\" already has a debt named %2: %3.\n\nUpdate it to %4, or add another %2?")
              .arg(planName, name, figures(had), figures(given));
    // The order of the answers must match SameNameAnswer, because the chosen index is cast
    // straight to it.
    const QStringList answers { QStringLiteral("&Update It"), QStringLiteral("&Add Another"), QStringLiteral("Cancel") };
    const int cancel = int(SameNameAnswer::Cancel);
    // With nothing to update, Enter changes nothing.
    const int answer = platform().askChoice(question, answers, same ? cancel : int(SameNameAnswer::Update), cancel,
        QApplication::activeWindow());
    // Any index outside the list counts as Cancel.
    return answer >= 0 && answer < int(answers.size()) ? SameNameAnswer(answer) : SameNameAnswer::Cancel;
}

bool PlannerHost::change(PlanId id, int index, const std::optional<Debt>& before, const Debt& after)
{
    // Through the window when it shows the plan, so the change is seen and is one step of its stack.
    if (window_ && window_->currentPlan() == id)
        return before ? window_->updateDebt(index, after) : window_->addDebt(after);
    PlanStore& plans = store();
    // Otherwise the store is changed directly: updateDebt when there was a debt before, insertDebt
    // when there was not. In the insert case the index is the list's size, so the debt is
    // appended.
    const bool made = before ? plans.updateDebt(id, index, after) : plans.insertDebt(id, index, after);
    if (!made)
        return false;
    // Kept for the next window, whose Undo takes it back like any change made in it.
    const MadeDebtChange step { id, index, before, after };
    // A window open on another plan adopts the step at once. With no window, the step waits in
    // madeWhileClosed_ for showPlanner.
    if (window_)
        window_->session().adoptChanges({ step });
    else
        madeWhileClosed_.push_back(step);
    return true;
}

PlannerLink PlannerHost::link()
{
    // Each callback captures this, so the link must not be used after the host is destroyed.
    return {
        .open = [this](QWidget*) { showPlanner(); },
        .addDebt = [this](const Debt& debt) { return addDebt(debt); },
        .close = [this] { closePlanner(); },
    };
}

}  // namespace quenlow
