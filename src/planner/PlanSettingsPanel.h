#pragma once
// The plan's settings: the start month (month and year), the payoff strategy, the pledge money
// and whether the pledge starts at once or a month later. Each change is one undoable step.

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;

namespace quenlow {

class PlanSession;

inline constexpr int FirstPlanYear = 1900;
inline constexpr int LastPlanYear = 9999;

class PlanSettingsPanel final : public QWidget {
    Q_OBJECT
public:
    explicit PlanSettingsPanel(PlanSession& session, QWidget* parent = nullptr);

private:
    void showSettings(); // the open plan's settings into the controls
    void changed();

    PlanSession& session_;
    QComboBox* month_ = nullptr;
    QSpinBox* year_ = nullptr;
    QComboBox* strategy_ = nullptr;
    QDoubleSpinBox* pledge_ = nullptr;
    QRadioButton* immediate_ = nullptr;
    QRadioButton* deferred_ = nullptr;
};

}  // namespace quenlow
