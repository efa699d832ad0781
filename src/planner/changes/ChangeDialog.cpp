/*
 * Builds the form for one plan change and turns what is typed into a PlanChange only when every
 * rule holds. The constructor fills the boxes from the change being edited, or from a blank extra,
 * and keeps the plan's start month for the checks. showKind turns the debt box on only for an
 * extra. accept reads the amount first and then checks the whole change against the start month.
 * The first fault goes to refuse, which shows the reason, puts the keyboard on the box at fault
 * and beeps, and the dialog stays open. change() holds a value only after an accept that passes.
 */
#include "planner/changes/ChangeDialog.h"

#include "engine/MoneyText.h"
#include "engine/YearMonthText.h"
#include "planner/changes/ChangeWords.h"
#include "planner/PlannerLook.h"
#include "planner/PlanSettingsPanel.h"
#include "platform/Platform.h"
#include "toolkit/Colors.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quenlow {

namespace {

constexpr int Spacing = 8;
constexpr int BoxWidth = 240;

// setBuddy makes the label's & letter move the keyboard to `buddy`, so Alt+K, Alt+M, Alt+A and
// Alt+D each reach their box.
QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

ChangeDialog::ChangeDialog(const DebtPlan& plan, const std::optional<PlanChange>& start, QWidget* parent)
    : QDialog(parent), planStart_(plan.Start)
{
    setObjectName(QStringLiteral("ChangeDialog"));
    // The title tells whether a change is being edited or added, and the accessible name follows
    // it.
    setWindowTitle(start ? QStringLiteral("Edit a change") : QStringLiteral("Add a change"));
    setAccessibleName(windowTitle());
    ApplyPlannerLook(this);
    // A new change starts in the month after the plan's first, where either kind counts.
    const PlanChange shown = start.value_or(PlanChange { PlanMonthDate(plan.Start, 2), ChangeKind::Extra, 0, {} });

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(Spacing);
    auto* form = new QFormLayout;

    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("ChooseChangeKind"));
    kind_->setAccessibleName(QStringLiteral("Kind of change"));
    // Each item carries its ChangeKind as an int, which showKind and accept read back through
    // currentData.
    kind_->addItem(QStringLiteral("Extra payment (one month)"), int(ChangeKind::Extra));
    kind_->addItem(QStringLiteral("Pledge change (from that month on)"), int(ChangeKind::Pledge));
    // Index 1 is the pledge item, added second; any other kind shows as an extra.
    kind_->setCurrentIndex(shown.Kind == ChangeKind::Pledge ? 1 : 0);
    form->addRow(caption(QStringLiteral("&Kind:"), kind_, this), kind_);

    month_ = new QComboBox(this);
    month_->setObjectName(QStringLiteral("ChooseChangeMonth"));
    month_->setAccessibleName(QStringLiteral("Month"));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (int m = 1; m <= 12; ++m)
        month_->addItem(english.standaloneMonthName(m), m);
    // Item m-1 holds month m, so March (3) is index 2.
    month_->setCurrentIndex(shown.Month.Month - 1);
    year_ = new QSpinBox(this);
    year_->setObjectName(QStringLiteral("ChooseChangeYear"));
    year_->setAccessibleName(QStringLiteral("Year"));
    // QSpinBox clamps setValue to this range, so a year outside it shows as the nearest end.
    year_->setRange(FirstPlanYear, LastPlanYear);
    year_->setValue(shown.Month.Year);
    auto* when = new QHBoxLayout;
    when->setSpacing(Spacing);
    when->addWidget(month_, 1);
    when->addWidget(year_);
    form->addRow(caption(QStringLiteral("&Month:"), month_, this), when);

    // A new change starts with an empty amount rather than a zero, so one must be typed; an edited
    // change shows its cents as CentsText writes them.
    amount_ = new QLineEdit(start ? QString::fromStdString(CentsText(shown.AmountCents)) : QString(), this);
    amount_->setObjectName(QStringLiteral("EditChangeAmount"));
    amount_->setAccessibleName(QStringLiteral("Amount"));
    amount_->setMinimumWidth(BoxWidth);
    form->addRow(caption(QStringLiteral("&Amount ($):"), amount_, this), amount_);

    debt_ = new QComboBox(this);
    debt_->setObjectName(QStringLiteral("ChooseChangeDebt"));
    debt_->setAccessibleName(QStringLiteral("Debt paid first"));
    debt_->setAccessibleDescription(QStringLiteral("The debt the extra payment goes to first; what it does not need "
                                                   "goes to the other debts in plan order"));
    // The first item's data is an empty string, which accept stores as DebtName, meaning no debt
    // in particular; each later item's data is the debt's name.
    debt_->addItem(QStringLiteral("No debt in particular"), QString());
    for (const Debt& debt : plan.Debts)
        debt_->addItem(QString::fromStdString(debt.Name), QString::fromStdString(debt.Name));
    // An extra aimed at a debt the plan no longer has is aimed at no debt: the first item.
    debt_->setCurrentIndex(std::max(0, debt_->findData(QString::fromStdString(shown.DebtName))));
    debtCaption_ = caption(QStringLiteral("&Debt paid first:"), debt_, this);
    form->addRow(debtCaption_, debt_);
    layout->addLayout(form);

    problem_ = PlannerMessageLine("ChangeFormProblem", QStringLiteral("Why the change is refused"), colors::Maroon, this);
    layout->addWidget(problem_);
    QWidget* buttons = PlannerFormButtons(this);
    buttons->setObjectName(QStringLiteral("ChangeFormButtons"));
    layout->addWidget(buttons);
    // The dialog keeps its layout's size, so it grows when the problem line appears.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(kind_, &QComboBox::currentIndexChanged, this, &ChangeDialog::showKind);
    // Called once by hand so the debt box already matches the starting kind before any change of
    // the combo.
    showKind();
    (start ? static_cast<QWidget*>(amount_) : kind_)->setFocus();
}

void ChangeDialog::showKind()
{
    // A pledge change goes to no debt of its own: the pledge joins the budget.
    const bool extra = ChangeKind(kind_->currentData().toInt()) == ChangeKind::Extra;
    // While disabled, the debt box keeps its choice, but accept reads it only for an extra.
    debt_->setEnabled(extra);
    debtCaption_->setEnabled(extra);
}

void ChangeDialog::refuse(QWidget* box, const QString& reason)
{
    problem_->setText(reason);
    problem_->show();
    box->setFocus(Qt::OtherFocusReason);
    // Selecting the refused amount lets the next typing replace it whole.
    if (box == amount_)
        amount_->selectAll();
    platform().beep();
}

void ChangeDialog::accept()
{
    PlanChange change;
    change.Kind = ChangeKind(kind_->currentData().toInt());
    // The year comes from the spin box and the month from the combo's data (1 to 12), never from
    // its text.
    change.Month = { year_->value(), month_->currentData().toInt() };
    // A pledge keeps an empty DebtName even when a debt was chosen before the kind changed.
    if (change.Kind == ChangeKind::Extra)
        change.DebtName = debt_->currentData().toString().toStdString();
    // An amount that cannot be read stops here, before CheckChange, which would otherwise check a
    // zero.
    if (const std::optional<ChangeFault> fault = ReadChangeAmount(change.Kind, amount_->text(), change.AmountCents)) {
        refuse(amount_, fault->Message);
        return;
    }
    if (const std::optional<ChangeFault> fault = CheckChange(change, planStart_)) {
        // A month fault moves the keyboard to the month combo; every other fault goes to the
        // amount box.
        refuse(fault->Part == ChangePart::Month ? static_cast<QWidget*>(month_) : amount_, fault->Message);
        return;
    }
    // change_ is set only here, after both checks pass, and QDialog::accept then closes the dialog
    // as Accepted.
    change_ = change;
    QDialog::accept();
}

}  // namespace quenlow
