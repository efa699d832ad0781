#pragma once
// "My Debt Plan": the window where a user keeps their own debts and plans paying them off. Not
// modal; the store saves every change, so closing it loses nothing, unless the plans file cannot
// be written: then closing asks first and offers a copy of the plans in another file. Every change
// is one step of the session's undo stack (Ctrl+Z, Ctrl+Shift+Z), across plan switches too.
// While the plans are read-only because another copy of the program has them (or their folder
// cannot be written), the window looks every few seconds and opens them for changes once it can.
//
// The controls by objectName, for tests and the monkey:
//   PlannerWindow            the window
//   PlanChooser              the plans by name (combo box)
//   BtnNewPlan BtnRenamePlan BtnDuplicatePlan BtnDeletePlan BtnImportDebts BtnExportDebts
//   SaveStatus               why the plans are not saved or read-only (hidden when saved)
//   BtnReloadPlans           reads read-only plans again (shown only while read-only)
//   StoreWatch               the timer that looks whether read-only plans can be taken over
//   PlannerNotice            the store's notices and what an action did (hidden when none)
//   ChooseStartMonth ChooseStartYear ChooseStrategy EditPledge RadioImmediate RadioDeferred
//   DebtsTable               the debts (DebtsView over DebtsModel); its cell editor is
//                            DebtCellEditor, the reason for a refused entry CellProblem
//   TotalBalance TotalMonthlyPayment CreditorCount
//   BtnAddDebt BtnEditDebt BtnDeleteDebt BtnMoveUp BtnMoveDown BtnSortDebts
//   ResultsStack             shows PlanResults, or EmptyPlan while the plan has no debts
//   PlanResults              the results (PlanResultsView)
//   EmptyPlan                BtnEmptyAddDebt BtnEmptyImport BtnEmptyExamples
//   PlannerSplitter          between the debts and the results
//   BtnUndo BtnRedo BtnPrintPlan BtnExportSchedule BtnClose
// Forms it opens: DebtDialog (EditDebtName EditDebtApr EditDebtBalance EditDebtMonthly
// EditDebtMinimum DebtFormProblem) and PlanNameDialog (EditPlanName PlanNameProblem).

#include "engine/DebtPlan.h"
#include "store/StoredPlan.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTimer;
class QUndoStack;

namespace quenlow {

class DebtsPanel;
class EmptyPlanPanel;
class PlanChooser;
class PlanResultsView;
class PlanSession;
class PlanStore;

class PlannerWindow : public QWidget {
    Q_OBJECT
public:
    /// Opens on the plan open last (or the first, or a new empty one).
    explicit PlannerWindow(PlanStore& store, QWidget* parent = nullptr);
    ~PlannerWindow() override;

    PlanId currentPlan() const;
    void openPlan(PlanId id);

    /// Adds `debt` to the open plan as one undoable change, under a free name when the plan has
    /// a debt of that name already; false when the plan cannot take it (read-only, full, a
    /// rule broken).
    bool addDebt(const Debt& debt);

    PlanSession& session() const { return *session_; }
    QUndoStack& undoStack() const;

public Q_SLOTS:
    /// Puts the five example cards of the lessons into the open plan (one step).
    void useExampleCards();
    void printPlan();
    void exportSchedule();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void openFirstPlan();
    void showPlan();
    void showResults();
    void showStoreState();
    void reloadPlans();
    void takeOverPlans();
    void showReadPlans();
    bool unsavedChangesSettled();
    void tell(const QString& text);
    void rememberPlace() const;

    PlanStore& store_;
    PlanSession* session_ = nullptr;
    PlanChooser* chooser_ = nullptr;
    QLabel* saveStatus_ = nullptr;
    QPushButton* reload_ = nullptr;
    QTimer* storeWatch_ = nullptr;
    QLabel* notice_ = nullptr;
    DebtsPanel* debts_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    PlanResultsView* results_ = nullptr;
    EmptyPlanPanel* empty_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* redo_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* exportSchedule_ = nullptr;
};

}  // namespace quenlow
