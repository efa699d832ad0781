/*
 * Asks for a plan name in a line edit prefilled with `name` and selected, and refuses Accept until
 * problem() finds nothing wrong. problem() is static so the same rules can be checked without the
 * dialog; whether a name is already used is left to the `taken` callback, which may be empty. A
 * refusal shows its reason in the message line, returns focus to the box and beeps, leaving the
 * dialog open.
 */
#include "planner/PlanNameDialog.h"

#include "planner/PlannerLook.h"
#include "platform/Platform.h"
#include "toolkit/Colors.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quenlow {

namespace {
// Minimum width of the name box, in pixels.
constexpr int BoxWidth = 320;
}

PlanNameDialog::PlanNameDialog(const QString& title, const QString& name, Taken taken, QWidget* parent)
    : QDialog(parent), taken_(std::move(taken))
{
    setObjectName(QStringLiteral("PlanNameDialog"));
    setWindowTitle(title);
    setAccessibleName(title);
    ApplyPlannerLook(this);

    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("Plan &name:"), this);
    box_ = new QLineEdit(name, this);
    box_->setObjectName(QStringLiteral("EditPlanName"));
    box_->setAccessibleName(QStringLiteral("Plan name"));
    box_->setMinimumWidth(BoxWidth);
    // The offered name starts selected, so typing replaces it.
    box_->selectAll();
    caption->setBuddy(box_);
    layout->addWidget(caption);
    layout->addWidget(box_);

    problem_ = PlannerMessageLine("PlanNameProblem", QStringLiteral("Why the name is refused"), colors::Maroon, this);
    layout->addWidget(problem_);

    QWidget* buttons = PlannerFormButtons(this);
    layout->addWidget(buttons);
    // The dialog keeps to its layout's size, so it grows when the problem line is shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString PlanNameDialog::name() const
{
    // The caller gets the same trimmed name that problem() checked.
    return box_->text().trimmed();
}

// Checks the trimmed name, e.g. "  Car  " as "Car": empty, then too long, then taken, returning
// the first reason found.
QString PlanNameDialog::problem(const QString& name, const Taken& taken)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("A plan needs a name");
    // Counts code points, not UTF-16 units, so a character outside the Basic Multilingual Plane
    // counts once toward MaxPlanNameLength.
    if (trimmed.toUcs4().size() > MaxPlanNameLength)
        return QStringLiteral("A plan's name is at most %1 characters").arg(MaxPlanNameLength);
    // An empty `taken` skips the duplicate check; the callback gets the trimmed name.
    if (taken && taken(trimmed))
        return QStringLiteral("There is already a plan named \"%1\"").arg(trimmed);
    return {};
}

void PlanNameDialog::accept()
{
    // The raw text is passed; problem() trims it itself.
    const QString reason = problem(box_->text(), taken_);
    if (!reason.isEmpty()) {
        problem_->setText(reason);
        problem_->show();
        box_->setFocus(Qt::OtherFocusReason);
        platform().beep();
        return;
    }
    QDialog::accept();
}

}  // namespace quenlow
