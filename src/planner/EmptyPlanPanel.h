#pragma once
// What a plan without debts shows where the results would be: the three ways to start.

#include <QWidget>

namespace quenlow {

class EmptyPlanPanel final : public QWidget {
    Q_OBJECT
public:
    explicit EmptyPlanPanel(QWidget* parent = nullptr);

Q_SIGNALS:
    void addDebtChosen();
    void importChosen();
    void examplesChosen();
};

}  // namespace quenlow
