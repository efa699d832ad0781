#pragma once
// The form for adding a change to a plan or editing one: its kind (a one-time extra payment or a
// change of the pledge money from a month on), the month and year, the amount and, for an extra,
// the debt it goes to first. OK keeps the rules (ChangeWords' CheckChange): the first broken one
// is shown under the boxes (label "ChangeFormProblem") and its box gets the keyboard; nothing is
// taken until all are right.
//
// Controls by objectName: ChooseChangeKind, ChooseChangeMonth, ChooseChangeYear,
// EditChangeAmount, ChooseChangeDebt (first "No debt in particular", then the plan's debts).

#include "engine/DebtPlan.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace quenlow {

class ChangeDialog final : public QDialog {
    Q_OBJECT
public:
    /// `start` is the change being edited, or nothing for a new one.
    ChangeDialog(const DebtPlan& plan, const std::optional<PlanChange>& start, QWidget* parent = nullptr);

    /// The change as entered, once accepted.
    const std::optional<PlanChange>& change() const { return change_; }

    void accept() override;

private:
    void showKind();
    void refuse(QWidget* box, const QString& reason);

    YearMonth planStart_;
    QComboBox* kind_ = nullptr;
    QComboBox* month_ = nullptr;
    QSpinBox* year_ = nullptr;
    QLineEdit* amount_ = nullptr;
    QComboBox* debt_ = nullptr;
    QLabel* debtCaption_ = nullptr;
    QLabel* problem_ = nullptr;
    std::optional<PlanChange> change_;
};

}  // namespace quenlow
