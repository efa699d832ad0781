#pragma once
// The open plan's changes by month: one-time extra payments and changes of the pledge money, in
// words (ChangesModel), with Add, Edit and Delete beside them; each change is one undoable step.
// In the list, Insert adds, Enter or a double click edits, Delete deletes.
//
// Controls by objectName: ChangesList (saying what it is for while empty), BtnAddChange,
// BtnEditChange, BtnDeleteChange; the form is ChangeDialog.

#include <QWidget>

class QListView;
class QPushButton;

namespace quenlow {

class ChangesModel;
class PlanSession;

class ChangesPanel final : public QWidget {
    Q_OBJECT
public:
    explicit ChangesPanel(PlanSession& session, QWidget* parent = nullptr);

    ChangesModel* model() const { return model_; }
    QListView* view() const { return view_; }
    /// The plan's index of the change picked in the list, or -1.
    int selectedChange() const;

public Q_SLOTS:
    void addChange();
    void editChange();
    void deleteChange();

private:
    void enableActions();
    void selectRow(int row);

    PlanSession& session_;
    ChangesModel* model_ = nullptr;
    QListView* view_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* delete_ = nullptr;
    int rowBeforeReset_ = -1;
    int selectAfterReset_ = -1;  // the plan index a step being made brings to the list
};

}  // namespace quenlow
