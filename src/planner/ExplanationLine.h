#pragma once
// One explanation where its choice is made: the title in bold, the plain words, and a link to the
// lesson page that teaches it (shown only while lessons can be opened). The link opens the page
// beside the planner, by mouse or by Tab and Enter.

#include "planner/PlanExplanations.h"

#include <QLabel>

namespace quenlow {

class ExplanationLine final : public QLabel {
    Q_OBJECT
public:
    explicit ExplanationLine(QWidget* parent = nullptr);

    void showExplanation(const Explanation& explanation);
    const Explanation& explanation() const { return explanation_; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    Explanation explanation_;
    bool hasLink_ = false;
};

}  // namespace quenlow
