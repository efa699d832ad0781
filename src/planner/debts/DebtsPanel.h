#pragma once
// The open plan's debts: the table, the totals under it (current balance, the monthly payments
// with the pledge and the budget they make, number of creditors) and the buttons beside it: Add,
// Edit, Delete, Move Up, Move Down, Sort by this strategy. The list is the order Custom
// Arrangement pays the debts off in.
// In the table, Insert adds, Delete deletes, Ctrl+Up and Ctrl+Down move, F2 or Enter edits the
// cell in place, or opens the debt's form on the cells it changes (the terms, a minimum in words).

#include "engine/DebtPlan.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace quenlow {

class DebtsModel;
class DebtsView;
class PlanSession;

class DebtsPanel final : public QWidget {
    Q_OBJECT
public:
    explicit DebtsPanel(PlanSession& session, QWidget* parent = nullptr);

    DebtsModel* model() const { return model_; }
    DebtsView* view() const { return view_; }
    /// The list index of the debt picked in the table, or -1.
    int selectedDebt() const;

    /// Adds `debt` at the end of the list as one step, under a free name when another debt has
    /// its name; false when the plan cannot take it (read-only, full, a rule broken).
    bool appendDebt(Debt debt);

public Q_SLOTS:
    void addDebt();
    void editDebt();
    void deleteDebt();
    void moveUp();
    void moveDown();
    void sortDebts();

Q_SIGNALS:
    void selectedDebtChanged(int listIndex);
    /// What a move or a sort did beyond what the table shows, for the window's status line.
    void told(const QString& text);

private:
    void showTotals();
    void enableActions();
    void move(int by);

    PlanSession& session_;
    DebtsModel* model_ = nullptr;
    DebtsView* view_ = nullptr;
    QLabel* balance_ = nullptr;
    QLabel* monthly_ = nullptr;
    QLabel* creditors_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* up_ = nullptr;
    QPushButton* down_ = nullptr;
    QPushButton* sort_ = nullptr;
};

}  // namespace quenlow
