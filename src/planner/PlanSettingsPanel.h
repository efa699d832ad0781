#pragma once
// The plan's settings: the start month (month and year), the payoff strategy, the pledge money
// and whether the pledge starts at once or a month later. Each change is one undoable step.
// Under them, the explanation of what is being chosen (PlanExplanation): the strategy chosen,
// or the pledge money, immediate or deferred while the keyboard is on it, with its lesson link.

#include "planner/PlanExplanations.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;

namespace quenlow {

class ExplanationLine;
class PlanSession;

inline constexpr int FirstPlanYear = 1900;
inline constexpr int LastPlanYear = 9999;

class PlanSettingsPanel final : public QWidget {
    Q_OBJECT
public:
    explicit PlanSettingsPanel(PlanSession& session, QWidget* parent = nullptr);

    /// Shows the explanation of `topic` (for the strategy: of the strategy chosen).
    void explain(PlanTopic topic);
    PlanTopic topic() const { return topic_; }
    /// The explanation shown.
    Explanation explanation() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    ExplanationLine* explanation_ = nullptr;
    PlanTopic topic_ = PlanTopic::Strategy;
};

}  // namespace quenlow
