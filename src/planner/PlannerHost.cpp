#include "planner/PlannerHost.h"

#include "engine/DebtFields.h"
#include "planner/LastPlan.h"
#include "planner/PlannerWindow.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace quenlow {

namespace {

const QString NewPlanName = QStringLiteral("My plan");

QString words(const std::string& text)
{
    return QString::fromStdString(text);
}

bool nameTaken(const std::string& name, const std::vector<Debt>& taken)
{
    return std::any_of(taken.begin(), taken.end(), [&](const Debt& debt) { return debt.Name == name; });
}

// `name` cut to at most `length` characters, whole characters only.
std::string firstCharacters(const std::string& name, std::size_t length)
{
    const QList<uint> characters = QString::fromStdString(name).toUcs4();
    if (std::size_t(characters.size()) <= length)
        return name;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), qsizetype(length)).toStdString();
}

}  // namespace

std::string UniqueDebtName(const std::string& name, const std::vector<Debt>& taken)
{
    if (!nameTaken(name, taken))
        return name;
    // There are at most MaxDebtsInPlan names, so a free number comes within that many tries.
    for (std::size_t number = 2;; ++number) {
        const std::string suffix = " (" + std::to_string(number) + ")";
        const std::string candidate = firstCharacters(name, MaxDebtNameLength - suffix.size()) + suffix;
        if (!nameTaken(candidate, taken))
            return candidate;
    }
}

std::string DebtRefusal(const Debt& debt)
{
    const std::pair<DebtField, std::string> fields[] = {
        { DebtField::Name, debt.Name },
        { DebtField::Apr, PercentText(debt.AprHundredths) },
        { DebtField::Balance, CentsText(debt.BalanceCents) },
        { DebtField::MonthlyPayment, CentsText(debt.MonthlyPaymentCents) },
        { DebtField::MinimumPayment, CentsText(debt.MinimumPaymentCents) },
    };
    for (const auto& [field, text] : fields)
        if (std::string reason = CheckDebtField(field, text); !reason.empty())
            return reason;
    return CheckMinimumPayment(debt.MinimumPaymentCents, debt.MonthlyPaymentCents);
}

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
    PlanId id = all.empty() ? plans.createPlan(NewPlanName) : all.front().Id;
    if (id == 0) {
        refusal = plans.stateReason().isEmpty() ? QStringLiteral("a new plan could not be made.") : plans.stateReason();
        return 0;
    }
    RememberLastOpenPlan(id);
    return id;
}

PlannerAnswer PlannerHost::addDebt(const Debt& given)
{
    const QString debtName = words(given.Name);
    const auto notAdded = [&](const QString& why) {
        const QString what = debtName.trimmed().isEmpty() ? QStringLiteral("The debt") : debtName;
        return PlannerAnswer { false, QStringLiteral("%1 was not added to your plan: %2").arg(what, why) };
    };
    if (const std::string reason = DebtRefusal(given); !reason.empty())
        return notAdded(words(reason) + u'.');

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
    debt.Name = UniqueDebtName(given.Name, plan->Plan.Debts);
    const bool added = window_ && window_->currentPlan() == id
        ? window_->addDebt(debt)
        : plans.insertDebt(id, int(plan->Plan.Debts.size()), debt);
    if (!added)
        return notAdded(plans.stateReason().isEmpty() ? QStringLiteral("the plan \"%1\" could not take it.").arg(plan->Name)
                                                      : plans.stateReason());
    if (debt.Name == given.Name)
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
