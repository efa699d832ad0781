#pragma once
// Chapter 8's page 3: payment snowballing explained with five pies, Stage 1 to Stage 5.
//
// Flow: not started (introduction text, no highlight) -> the mouse on the Stage 1 pie starts it
// -> while started, any pie shows its stage's text and a highlight frame and shadow -> a reset
// area around the text, over the hint, at the bottom right, over the "Stage 5" caption, or any
// of the window's buttons, ends it. Before Stage 1 the other pies do nothing.
// Keyboard: the pies take the focus with Tab; a focused pie acts as the mouse on it.

#include <QObject>
#include <array>

class QWidget;

namespace quenlow {

namespace test {
struct LessonAccess;
}


class HoverRegion;
class PageBook;
class Panel;

class PieStages final : public QObject {
    Q_OBJECT
public:
    // Builds the page's pies and reset areas on `page`, around the stage texts `notebook3`.
    PieStages(QWidget* page, PageBook* notebook3);

    bool PieStarted = false;

    Panel* frame(int stage) const { return frames_[std::size_t(stage - 1)]; }
    Panel* shadow(int stage) const { return shadows_[std::size_t(stage - 1)]; }

    // Mouse on the pie of `stage`: 1 starts, 2 to 5 only once started.
    void PieImageMouseMove(int stage);
    // Reset to the introduction (the reset areas and the window's buttons).
    void PiePaintBox1MouseMove();
    // 0 hides every highlight; 1 to 5 hides those of every other pie.
    void HideOtherShadows(int stage);

private:
    friend struct test::LessonAccess;

    void showStageText(int page);
    HoverRegion* resetArea(QWidget* parent, const char* name, const QRect& rect);

    PageBook* notebook3_;
    std::array<Panel*, 5> panels_ {};
    std::array<HoverRegion*, 5> images_ {};
    std::array<Panel*, 5> frames_ {};
    std::array<Panel*, 5> shadows_ {};
};

} // namespace quenlow
