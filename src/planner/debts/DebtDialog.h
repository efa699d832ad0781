#pragma once
// The form for adding a debt or editing one whole: name, APR, balance, monthly and minimum
// payment. OK keeps the engine's rules: the first broken one is shown under the boxes (label
// "DebtFormProblem") and the box of the field it names gets the keyboard; nothing is taken until
// all are right. While the user types, a monthly payment that does not cover the debt's first
// month's interest is warned of (label "DebtFormWarning"): a warning, not a refusal.

#include "engine/DebtFields.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace quenlow {

class DebtDialog final : public QDialog {
    Q_OBJECT
public:
    /// `row` is the debt being edited in `plan`, or -1 for a new one (`start` then prefills).
    DebtDialog(const DebtPlan& plan, int row, const Debt& start, QWidget* parent = nullptr);

    /// The debt as entered, once accepted.
    const std::optional<Debt>& debt() const { return debt_; }

    void accept() override;

private:
    void showWarning();
    QLineEdit* boxOf(DebtField field) const;

    std::vector<Debt> debts_;
    YearMonth planStart_;  // the month a first month's interest and minimum are worked out for
    Debt start_;  // keeps what the form does not show (the note)
    int row_;
    std::vector<QLineEdit*> boxes_;
    QLabel* problem_ = nullptr;
    QLabel* warning_ = nullptr;
    std::optional<Debt> debt_;
};

}  // namespace quenlow
