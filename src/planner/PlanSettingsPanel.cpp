/*
 * Shows the open plan's start month, strategy, pledge money and repayment timing in a grid of
 * controls, with an explanation line under them. Each edit calls changed(), which reads every
 * control into one PlanSettings and hands it to the session. The session's planOpened and
 * settingsChanged signals call showSettings(), which writes the plan back into the controls with
 * their signals blocked, so writing never loops back into changed(). topic_ is shared by these
 * paths and the focus filter, and it decides which explanation showSettings() shows again.
 */
#include "planner/PlanSettingsPanel.h"

#include "engine/DebtFields.h"
#include "engine/PlanStrategyNames.h"
#include "planner/ExplanationLine.h"
#include "planner/PlanSession.h"
#include "planner/PlannerLook.h"
#include "toolkit/Fonts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>

#include <cmath>

namespace quenlow {

namespace {

// Builds a bold caption whose & mnemonic moves focus to `buddy`: the marked key of "Start mont&h:"
// lands on the month box.
QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(fonts::arial(12, true));
    label->setBuddy(buddy);
    return label;
}

}  // namespace

PlanSettingsPanel::PlanSettingsPanel(PlanSession& session, QWidget* parent)
    : QWidget(parent), session_(session)
{
    setObjectName(QStringLiteral("PlanSettings"));
    // Two rows: when the start month and strategy, then the money and when it starts.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(PlannerSpacing);
    layout->setVerticalSpacing(PlannerSpacing / 2);

    month_ = new QComboBox(this);
    month_->setObjectName(QStringLiteral("ChooseStartMonth"));
    month_->setAccessibleName(QStringLiteral("Start month"));
    // Month names come from a fixed US English locale, so they read the same under any regional
    // setting. Each item carries its month number, 1 to 12, as data, and changed() reads that
    // number back.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (int m = 1; m <= 12; ++m)
        month_->addItem(english.standaloneMonthName(m), m);
    year_ = new QSpinBox(this);
    year_->setObjectName(QStringLiteral("ChooseStartYear"));
    year_->setAccessibleName(QStringLiteral("Start year"));
    year_->setRange(FirstPlanYear, LastPlanYear);
    year_->setKeyboardTracking(false);  // a year typed digit by digit is one change
    auto* when = new QHBoxLayout;
    when->setSpacing(PlannerSpacing);
    when->addWidget(month_);
    when->addWidget(year_);
    layout->addWidget(caption(QStringLiteral("Start mont&h:"), month_, this), 0, 0);
    layout->addLayout(when, 0, 1);

    strategy_ = new QComboBox(this);
    strategy_->setObjectName(QStringLiteral("ChooseStrategy"));
    strategy_->setAccessibleName(QStringLiteral("Payoff strategy"));
    strategy_->setAccessibleDescription(QStringLiteral("The order the plan pays the debts off in"));
    // Each item carries the strategy's enum value as an int, so showSettings() finds it with
    // findData and changed() casts it back.
    for (PlanStrategy strategy : AllStrategies)
        strategy_->addItem(QString::fromUtf8(StrategyTitle(strategy)), int(strategy));
    layout->addWidget(caption(QStringLiteral("&Strategy:"), strategy_, this), 0, 3);
    layout->addWidget(strategy_, 0, 4);

    pledge_ = new QDoubleSpinBox(this);
    pledge_->setObjectName(QStringLiteral("EditPledge"));
    pledge_->setAccessibleName(QStringLiteral("Pledge money"));
    pledge_->setAccessibleDescription(QStringLiteral("The extra amount put toward the debts every month"));
    pledge_->setLocale(QLocale::c());  // "." and ",", whatever the regional settings
    pledge_->setGroupSeparatorShown(true);
    pledge_->setPrefix(QStringLiteral("$"));
    pledge_->setDecimals(2);
    pledge_->setRange(0.0, double(MaxMonthlyCents) / 100.0);
    pledge_->setSingleStep(10.0);
    pledge_->setKeyboardTracking(false);
    layout->addWidget(caption(QStringLiteral("&Pledge money:"), pledge_, this), 1, 0);
    layout->addWidget(pledge_, 1, 1);

    immediate_ = new QRadioButton(QStringLiteral("&Immediate"), this);
    immediate_->setObjectName(QStringLiteral("RadioImmediate"));
    immediate_->setToolTip(QStringLiteral("Immediate - Pledge money is used in the same month as the start month."));
    immediate_->setAccessibleDescription(immediate_->toolTip());
    deferred_ = new QRadioButton(QStringLiteral("De&ferred"), this);
    deferred_->setObjectName(QStringLiteral("RadioDeferred"));
    deferred_->setToolTip(
        QStringLiteral("Deferred - The use of pledge money is delayed 1 month so you can plan for it in your budget."));
    deferred_->setAccessibleDescription(deferred_->toolTip());
    auto* repayment = new QLabel(QStringLiteral("Repayment plan:"), this);
    repayment->setFont(fonts::arial(12, true));
    layout->addWidget(repayment, 1, 3);
    auto* group = new QButtonGroup(this);
    group->addButton(immediate_);
    group->addButton(deferred_);
    auto* plans = new QHBoxLayout;
    plans->setSpacing(2 * PlannerSpacing);
    plans->addWidget(immediate_);
    plans->addWidget(deferred_);
    plans->addStretch(1);
    layout->addLayout(plans, 1, 4);
    // Column 2 is an empty gap between the two caption-and-control pairs. Column 5 takes the spare
    // width, so the controls stay packed to the left.
    layout->setColumnMinimumWidth(2, 2 * PlannerSpacing);
    layout->setColumnStretch(5, 1);

    explanation_ = new ExplanationLine(this);
    layout->addWidget(explanation_, 2, 0, 1, 6);
    // The keyboard on a choice brings its explanation.
    for (QWidget* control : std::initializer_list<QWidget*>{ strategy_, pledge_, immediate_, deferred_ })
        control->installEventFilter(this);

    showSettings();
    connect(&session_, &PlanSession::planOpened, this, &PlanSettingsPanel::showSettings);
    connect(&session_, &PlanSession::settingsChanged, this, &PlanSettingsPanel::showSettings);
    // The combo boxes use activated, which fires only on a user's choice and not on
    // setCurrentIndex.
    connect(month_, &QComboBox::activated, this, &PlanSettingsPanel::changed);
    connect(year_, &QSpinBox::valueChanged, this, &PlanSettingsPanel::changed);
    connect(strategy_, &QComboBox::activated, this, &PlanSettingsPanel::changed);
    connect(pledge_, &QDoubleSpinBox::valueChanged, this, &PlanSettingsPanel::changed);
    // Only Immediate is connected. In the exclusive group it toggles on every switch in either
    // direction, so connecting Deferred as well would call changed() twice for one click.
    connect(immediate_, &QRadioButton::toggled, this, &PlanSettingsPanel::changed);
}

void PlanSettingsPanel::showSettings()
{
    const DebtPlan& plan = session_.plan();
    // The blockers hold until the function returns, so the values set below do not come back
    // through changed() as a new undo step.
    const QSignalBlocker quietMonth(month_), quietYear(year_), quietStrategy(strategy_), quietPledge(pledge_),
        quietImmediate(immediate_), quietDeferred(deferred_);
    // Items were added January first, so month m sits at index m - 1. For example, a plan starting
    // in March (3) selects index 2.
    month_->setCurrentIndex(plan.Start.Month - 1);
    year_->setValue(plan.Start.Year);
    // findData gives -1 for a strategy with no item, which leaves the box with no selection.
    strategy_->setCurrentIndex(strategy_->findData(int(plan.Strategy)));
    pledge_->setValue(double(plan.PledgeCents) / 100.0);
    immediate_->setChecked(!plan.Deferred);
    deferred_->setChecked(plan.Deferred);
    const bool editable = session_.editable();
    for (QWidget* control : std::initializer_list<QWidget*>{ month_, year_, strategy_, pledge_, immediate_, deferred_ })
        control->setEnabled(editable);
    explain(topic_);  // the strategy or the start of the pledge may have changed
}

void PlanSettingsPanel::explain(PlanTopic topic)
{
    topic_ = topic;
    explanation_->showExplanation(explanation());
}

Explanation PlanSettingsPanel::explanation() const
{
    return TopicExplanation(topic_, session_.plan().Strategy);
}

bool PlanSettingsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // For the radio pair the topic follows the checked button, not the focused one. Tabbing
        // onto Immediate while Deferred is checked explains Deferred.
        if (watched == strategy_)
            explain(PlanTopic::Strategy);
        else if (watched == pledge_)
            explain(PlanTopic::PledgeMoney);
        else if (watched == immediate_ || watched == deferred_)
            explain(deferred_->isChecked() ? PlanTopic::Deferred : PlanTopic::Immediate);
    }
    // The base result is returned, so the control still receives its focus event.
    return QWidget::eventFilter(watched, event);
}

void PlanSettingsPanel::changed()
{
    PlanSettings settings;
    settings.Start = { year_->value(), month_->currentData().toInt() };
    settings.Strategy = PlanStrategy(strategy_->currentData().toInt());
    // Rounds rather than truncates. 19.99 times 100 is slightly under 1999 in binary floating
    // point, and llround still gives 1999 cents.
    settings.PledgeCents = std::llround(pledge_->value() * 100.0);
    settings.Deferred = deferred_->isChecked();
    // The settings are compared with the plan before the change, so topic_ is set ahead of the
    // session's reply. When settingsChanged then calls showSettings(), the new strategy's or
    // timing's explanation appears. A pledge or start change leaves the topic as it was.
    const DebtPlan& before = session_.plan();
    if (settings.Strategy != before.Strategy)
        topic_ = PlanTopic::Strategy;
    else if (settings.Deferred != before.Deferred)
        topic_ = settings.Deferred ? PlanTopic::Deferred : PlanTopic::Immediate;
    if (!session_.changeSettings(settings))
        showSettings();  // refused: the controls say what the plan holds
}

}  // namespace quenlow
