#pragma once
// Chapter 8: payment snowballing and pledge money.
//
// Flow: activation clears the pie page and hides the readouts and the arrow -> pages 1 to 6 are
// reading pages, page 3 the pie stages (Chapt08Pies) -> pages 7 to 9 show the $25, $50 and $100
// snowball charts with their pledge panel in front -> moving over a bar shows its payments in
// the chart's readout and points the arrow at its card; moving over the chart clears both. The
// arrow is shared by the three charts and keeps its row across page steps.

#include "lessons/kit/ChapterWindow.h"
#include "toolkit/Colors.h"

#include <array>

class QPushButton;

namespace quenlow {

class CardTable;
class HoverBar;
class Panel;
class PieStages;
class SnowballChart;

class SnowballChapter final : public ChapterWindow {
    Q_OBJECT
public:
    explicit SnowballChapter(QWidget* parent = nullptr);

    SnowballChart* chart(int readout) const { return charts_[std::size_t(readout - 1)]; }
    PieStages* pies() const { return pies_; }

    // Row 0 hides the arrow; rows 1 to 5 put it at that row of the card table.
    void PointArrow(int row);
    // Readouts 1 to 3 (the $25, $50 and $100 charts); any other number does nothing.
    void SetReadoutColour(int readout, QRgb color);
    void ShowReadout(int readout);
    void HideReadout(int readout);

protected:
    void activationHook() override;
    void pageHook(int page, int from) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BarMouseMove(SnowballChart* chart, HoverBar* bar);
    void ChartMouseMove(SnowballChart* chart);
    void BtnNextMouseMove();

    std::array<SnowballChart*, 3> charts_ {};
    std::array<Panel*, 3> pledgePanels_ {};
    CardTable* sortedCards_ = nullptr;
    PieStages* pies_ = nullptr;
    QPushButton* planButton_ = nullptr; // shown on the last page only
};

} // namespace quenlow
