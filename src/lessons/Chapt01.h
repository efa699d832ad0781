#pragma once
// Chapter 1: the introduction and the payoff-time quiz.

#include "lessons/common/ChapterWindow.h"

namespace quenlow {

class TChapter_001 final : public ChapterWindow {
    Q_OBJECT
public:
    explicit TChapter_001(QWidget* parent = nullptr);
};

} // namespace quenlow
