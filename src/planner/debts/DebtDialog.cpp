#include "planner/debts/DebtDialog.h"

#include "engine/NeverPaysOff.h"
#include "planner/debts/DebtRules.h"
#include "planner/PlannerLook.h"
#include "platform/Platform.h"
#include "toolkit/Colors.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace quenlow {

namespace {

constexpr int Spacing = 8;
constexpr int BoxWidth = 240;

const char* const BoxNames[] = { "EditDebtName", "EditDebtApr", "EditDebtBalance", "EditDebtMonthly",
    "EditDebtMinimum" };

QString boxCaption(DebtField field)
{
    switch (field) {
    case DebtField::Name:
        return QStringLiteral("&Name:");
    case DebtField::Apr:
        return QStringLiteral("&APR (%):");
    case DebtField::Balance:
        return QStringLiteral("&Balance ($):");
    case DebtField::MonthlyPayment:
        return QStringLiteral("&Monthly payment ($):");
    default:
        return QStringLiteral("M&inimum payment ($):");
    }
}

}  // namespace

DebtDialog::DebtDialog(const DebtPlan& plan, int row, const Debt& start, QWidget* parent)
    : QDialog(parent), debts_(plan.Debts), planStart_(plan.Start), start_(start), row_(row)
{
    setObjectName(QStringLiteral("DebtDialog"));
    setWindowTitle(row < 0 ? QStringLiteral("Add a debt") : QStringLiteral("Edit %1").arg(QString::fromStdString(start.Name)));
    setAccessibleName(windowTitle());
    ApplyPlannerLook(this);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(Spacing);
    auto* form = new QFormLayout;
    const bool blank = row < 0 && start.Name.empty();
    for (std::size_t i = 0; i < std::size(ShownDebtFields); ++i) {
        const DebtField field = ShownDebtFields[i];
        auto* box = new QLineEdit(blank ? QString() : DebtFieldText(start, field), this);
        box->setObjectName(QString::fromLatin1(BoxNames[i]));
        box->setMinimumWidth(BoxWidth);
        box->setAccessibleName(QString::fromUtf8(DebtFieldTitle(field)));
        if (field == DebtField::MinimumPayment)
            box->setPlaceholderText(QStringLiteral("blank: the monthly payment"));
        auto* caption = new QLabel(boxCaption(field), this);
        caption->setBuddy(box);
        form->addRow(caption, box);
        boxes_.push_back(box);
    }
    layout->addLayout(form);

    warning_ = PlannerMessageLine("DebtFormWarning", QStringLiteral("Why the debt will not be paid off"), colors::Maroon, this);
    layout->addWidget(warning_);
    problem_ = PlannerMessageLine("DebtFormProblem", QStringLiteral("Why the debt is refused"), colors::Maroon, this);
    layout->addWidget(problem_);
    for (QLineEdit* box : boxes_)
        connect(box, &QLineEdit::textChanged, this, &DebtDialog::showWarning);
    showWarning();

    QWidget* buttons = PlannerFormButtons(this);
    buttons->setObjectName(QStringLiteral("DebtFormButtons"));
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QLineEdit* DebtDialog::boxOf(DebtField field) const
{
    const auto place = std::find(std::begin(ShownDebtFields), std::end(ShownDebtFields), field);
    return place == std::end(ShownDebtFields) ? nullptr : boxes_[std::size_t(place - std::begin(ShownDebtFields))];
}

void DebtDialog::showWarning()
{
    // Said only once the figures it speaks of read as the rules want them.
    Debt debt = start_;
    QString warning;
    QString unused;
    if (ReadDebtField(debt, DebtField::Apr, boxOf(DebtField::Apr)->text(), unused)
        && ReadDebtField(debt, DebtField::Balance, boxOf(DebtField::Balance)->text(), unused)
        && ReadDebtField(debt, DebtField::MonthlyPayment, boxOf(DebtField::MonthlyPayment)->text(), unused))
        warning = QString::fromStdString(PaymentWarning(debt, planStart_));
    warning_->setText(warning);
    warning_->setVisible(!warning.isEmpty());
}

void DebtDialog::accept()
{
    Debt debt = start_;
    QString reason;
    QLineEdit* bad = nullptr;
    for (std::size_t i = 0; i < boxes_.size() && !bad; ++i)
        if (!ReadDebtField(debt, ShownDebtFields[i], boxes_[i]->text(), reason))
            bad = boxes_[i];
    if (!bad) {
        if (const std::optional<DebtFault> fault = CheckDebtAmong(debts_, row_, debt)) {
            reason = QString::fromStdString(fault->Message);
            // The note is not on the form: its fault is shown with the keyboard at the name.
            bad = boxOf(fault->Field) ? boxOf(fault->Field) : boxes_.front();
        }
    }
    if (bad) {
        problem_->setText(reason);
        problem_->show();
        bad->setFocus(Qt::OtherFocusReason);
        bad->selectAll();
        platform().beep();
        return;
    }
    debt_ = debt;
    QDialog::accept();
}

}  // namespace quenlow
