#pragma once
// "My Debt Plan": the window where a user keeps their own debts and plans paying them off. Not
// modal; the store saves every change, so closing it loses nothing, unless the plans file cannot
// be written: then closing asks first and offers a copy of the plans in another file. Every change
// is one step of the session's undo stack (the stack's own Undo and Redo actions: Ctrl+Z,
// Ctrl+Shift+Z or Ctrl+Y), across plan switches too.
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
//   PlannerNotice            the store's notices and what an action did (hidden when none;
//                            cleared when the plan changes or another opens)
//   ChooseStartMonth ChooseStartYear ChooseStrategy EditPledge RadioImmediate RadioDeferred
//   PlanExplanation          what is being chosen, with its lesson link (ExplanationLine)
//   DebtsTable               the debts (DebtsView over DebtsModel); its cell editor is
//                            DebtCellEditor, the reason for a refused entry CellProblem
//   TotalBalance TotalMonthlyPayment CreditorCount
//   BtnAddDebt BtnEditDebt BtnDeleteDebt BtnMoveUp BtnMoveDown BtnSortDebts
//   DebtsAndChanges          the tabs "Your debts" (the above) and "Changes" (ChangesPanel:
//                            ChangesList BtnAddChange BtnEditChange BtnDeleteChange)
//   ResultsStack             shows PlanResults, or EmptyPlan while the plan has no debts
//   PlanResults              the results (PlanResultsView)
//   EmptyPlan                BtnEmptyAddDebt BtnEmptyImport BtnEmptyExamples
//   PlannerSplitter          between the debts and the results
//   PlannerScroll            everything above the bottom row (PlannerContent), scrolled when
//                            the window is smaller than it needs
//   BtnUndo BtnRedo BtnPrintPlan BtnExportSchedule BtnClose
// Keys: F1 opens PlanExplanations ("How the plan works"); Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn
// and Ctrl+PgUp turn the result tabs from anywhere in the window.
// Forms it opens: DebtDialog (EditDebtName EditDebtApr EditDebtBalance EditDebtMonthly
// EditDebtMinimum DebtFormProblem), ChangeDialog (ChooseChangeKind ChooseChangeMonth
// ChooseChangeYear EditChangeAmount ChooseChangeDebt ChangeFormProblem) and PlanNameDialog
// (EditPlanName PlanNameProblem).

#include "engine/DebtPlan.h"
#include "store/StoredPlan.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QTimer;
class QUndoStack;

namespace quenlow {

class ChangesPanel;
class DebtsPanel;
class EmptyPlanPanel;
class PlanChooser;
class PlanExplanationsWindow;
class PlanResultsView;
class PlanSettingsPanel;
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
    /// Debt `index` of the open plan takes `debt`'s figures, one undoable change; false when the
    /// plan cannot take it.
    bool updateDebt(int index, const Debt& debt);

    PlanSession& session() const { return *session_; }
    QUndoStack& undoStack() const;

public Q_SLOTS:
    /// Puts the five example cards of the lessons into the open plan (one step).
    void useExampleCards();
    void printPlan();
    void exportSchedule();
    /// "How the plan works" (F1), at the explanation shown under the settings.
    void showExplanations();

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
    /// Sizes and places the window for its screen: `remembered`, or the default when null.
    void fitScreen(const QRect& remembered);
    void turnResultTab(int by);

    PlanStore& store_;
    PlanSession* session_ = nullptr;
    PlanChooser* chooser_ = nullptr;
    PlanSettingsPanel* settings_ = nullptr;
    PlanExplanationsWindow* explanations_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* saveStatus_ = nullptr;
    QPushButton* reload_ = nullptr;
    QTimer* storeWatch_ = nullptr;
    QLabel* notice_ = nullptr;
    DebtsPanel* debts_ = nullptr;
    ChangesPanel* changes_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    PlanResultsView* results_ = nullptr;
    EmptyPlanPanel* empty_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* redo_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* exportSchedule_ = nullptr;

    /// The debts table bringing its payment explanations; cut before the widgets go.
    std::array<QMetaObject::Connection, 2> explainConnections_;
};

}  // namespace quenlow
