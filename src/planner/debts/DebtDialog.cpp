#include "planner/debts/DebtDialog.h"

#include "planner/debts/DebtRules.h"
#include "planner/PlannerLook.h"
#include "platform/Platform.h"
#include "toolkit/Colors.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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

DebtDialog::DebtDialog(const std::vector<Debt>& debts, int row, const Debt& start, QWidget* parent)
    : QDialog(parent), debts_(debts), start_(start), row_(row)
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

    problem_ = PlannerMessageLine("DebtFormProblem", QStringLiteral("Why the debt is refused"), colors::Maroon, this);
    layout->addWidget(problem_);

    QWidget* buttons = PlannerFormButtons(this);
    buttons->setObjectName(QStringLiteral("DebtFormButtons"));
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DebtDialog::accept()
{
    Debt debt = start_;
    QString reason;
    std::size_t bad = 0;
    for (; bad < boxes_.size(); ++bad)
        if (!ReadDebtField(debt, ShownDebtFields[bad], boxes_[bad]->text(), reason))
            break;
    if (bad == boxes_.size()) {
        reason = DebtProblem(debts_, row_, debt);
        // A rule between fields: the name when it is taken, else the minimum payment.
        bad = reason.startsWith(QLatin1String("Name")) ? 0 : boxes_.size() - 1;
    }
    if (!reason.isEmpty()) {
        problem_->setText(reason);
        problem_->show();
        boxes_[bad]->setFocus(Qt::OtherFocusReason);
        boxes_[bad]->selectAll();
        platform().beep();
        return;
    }
    debt_ = debt;
    QDialog::accept();
}

}  // namespace quenlow
