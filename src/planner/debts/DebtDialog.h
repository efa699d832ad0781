#pragma once
// The form for adding a debt or editing one whole: name, APR, balance, monthly payment (and
// whether it is fixed, taking no extra), the minimum (a fixed amount, or a percent of the balance
// with or without the month's interest, at least a floor) and a promotional rate with the last
// month it is charged. OK keeps the engine's rules: the first broken one is shown under the
// boxes (label "DebtFormProblem") and the box of the field it names gets the keyboard; nothing
// is taken until all are right. While the user types, a monthly payment that does not cover the
// debt's first month's interest, or its first month's minimum, is warned of (label
// "DebtFormWarning").

#include "engine/DebtFields.h"

#include <QDialog>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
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
    void showRule();
    void showWarning();
    /// Reads the boxes into `debt` from the top (the name too when `withName`); the control of
    /// the first that does not read, with `problem` saying why, or null.
    QWidget* readForm(Debt& debt, QString& problem, bool withName = true) const;
    /// The control that holds `field`, or null for one the form does not show (the note).
    QWidget* controlOf(DebtField field) const;
    QLineEdit* boxOf(DebtField field) const;

    std::vector<Debt> debts_;
    YearMonth planStart_;  // the month a first month's interest and minimum are worked out for
    Debt start_;  // keeps what the form does not show (the note)
    int row_;
    std::vector<std::pair<DebtField, QLineEdit*>> boxes_;
    QCheckBox* fixedPayment_ = nullptr;
    QComboBox* rule_ = nullptr;
    std::vector<QWidget*> fixedRuleRow_;    // the minimum payment, for a fixed rule
    std::vector<QWidget*> percentRuleRow_;  // the percent and its floor
    QLabel* problem_ = nullptr;
    QLabel* warning_ = nullptr;
    std::optional<Debt> debt_;
};

}  // namespace quenlow
