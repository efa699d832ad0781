#pragma once
// The plan chooser: the user's plans by name, and New, Rename, Duplicate, Delete, Import debts
// from CSV and Export debts as CSV. Every change goes through the session as one undoable step.

#include <QWidget>

class QComboBox;
class QPushButton;

namespace quenlow {

class PlanSession;

class PlanChooser final : public QWidget {
    Q_OBJECT
public:
    explicit PlanChooser(PlanSession& session, QWidget* parent = nullptr);

public Q_SLOTS:
    void newPlan();
    void renamePlan();
    void duplicatePlan();
    void deletePlan();
    void importDebts();
    void exportDebts();

Q_SIGNALS:
    /// Something the user should read (an import done); the window shows it.
    void told(const QString& text);

private:
    void listPlans();
    void enableActions();
    QString askName(const QString& title, const QString& name, bool keepOwnName);

    PlanSession& session_;
    QComboBox* plans_ = nullptr;
    QPushButton* new_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* duplicate_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* import_ = nullptr;
    QPushButton* export_ = nullptr;
};

}  // namespace quenlow
