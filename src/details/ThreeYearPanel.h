#pragma once
// The three-year box as a statement prints it, for the card just calculated: a warning, then
// what paying only the minimum takes and costs, and (when that is more than three years) the
// payment that clears the balance in 36 months with its cost and the saving. When the minimum
// never pays the balance off, the box says so instead.

#include "engine/ThreeYearEstimate.h"

#include <QString>
#include <QWidget>

namespace quenlow {

// The box's words, kept apart from the widgets so they can be read and printed alike.
struct ThreeYearTexts {
    QString warning;
    QString columnPay;       // "If you make no more charges on this card and each month you pay..."
    QString columnTime;
    QString columnTotal;
    QString minimumPay, minimumTime, minimumTotal;  // empty when the minimum never pays off
    QString threeYearPay, threeYearTime, threeYearTotal;  // empty unless both lines are shown
    QString footnote;
};

ThreeYearTexts threeYearTexts(const ThreeYearBox& box, double apr);

class ThreeYearPanel final : public QWidget {
    Q_OBJECT
public:
    ThreeYearPanel(const ThreeYearBox& box, double apr, QWidget* parent = nullptr);
};

} // namespace quenlow
