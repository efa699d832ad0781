#pragma once
// Chapter 6: the effect of multiple credit cards, shown on two hover graphs.
//
// Flow: activation hides the constant-method bars and both arrows -> pages 1 and 2 are reading
// pages with the five example cards -> pages 3 to 5 show the interest graph (minimum bars,
// constant bars, both), pages 6 to 8 the pay-off-time graph the same way; each page step
// retitles its graph and shows or hides its bar sets -> moving over a bar shows its value and
// points the arrow at the card's row; moving over the graph clears them.

#include "lessons/kit/ChapterWindow.h"

namespace quenlow {

class CardGraph;

class MultipleCardsChapter final : public ChapterWindow {
    Q_OBJECT
public:
    explicit MultipleCardsChapter(QWidget* parent = nullptr);

protected:
    void activationHook() override;
    void pageHook(int page, int from) override;

private:
    CardGraph* interest_ = nullptr;
    CardGraph* time_ = nullptr;
};

} // namespace quenlow
