#pragma once
// Asks for a plan's name (new, rename, duplicate): not empty, at most MaxPlanNameLength
// characters, and no other plan's (ignoring case), so the chooser never shows two alike.

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;

namespace quenlow {

inline constexpr int MaxPlanNameLength = 60;

/// The name of the plan the planner makes for the user when there is none, and offers first
/// for a new one.
inline const QString FirstPlanName = QStringLiteral("My plan");

class PlanNameDialog final : public QDialog {
    Q_OBJECT
public:
    using Taken = std::function<bool(const QString&)>;

    PlanNameDialog(const QString& title, const QString& name, Taken taken, QWidget* parent = nullptr);

    /// The name as entered, blanks at either end dropped.
    QString name() const;
    void accept() override;

    /// Why `name` cannot be a plan's name, or empty.
    static QString problem(const QString& name, const Taken& taken);

private:
    Taken taken_;
    QLineEdit* box_ = nullptr;
    QLabel* problem_ = nullptr;
};

}  // namespace quenlow
