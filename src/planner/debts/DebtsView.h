#pragma once
// The debts table as the user works it: Enter or F2 edits the cell in place, and a refused
// entry keeps its editor open with the reason beside the cell (label "CellProblem") until the
// text is right or Esc gives it up; the cell cannot be left meanwhile. A cell the debt's form
// changes (the terms, a minimum in words) asks for the form instead.

#include <QTableView>

class QLabel;

namespace quenlow {

class DebtCellDelegate;
class DebtsModel;

class DebtsView final : public QTableView {
    Q_OBJECT
public:
    DebtsView(DebtsModel& model, QWidget* parent = nullptr);

    /// The reason shown beside the cell being edited, or empty when none shows.
    QString shownProblem() const;
    /// The list index of the current debt, or -1.
    int currentRow() const;
    void selectRow(int row);
    using QTableView::edit;  // edit(index) stays callable beside the override below

Q_SIGNALS:
    /// Enter, F2 or a double-click on a cell that is changed in the debt's form.
    void formWanted();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showProblem(QWidget* editor, const QString& reason);
    void hideProblem();
    void placeProblem();

    DebtsModel& model_;
    DebtCellDelegate* delegate_ = nullptr;
    QLabel* problem_ = nullptr;
    QPersistentModelIndex problemCell_;
};

}  // namespace quenlow
