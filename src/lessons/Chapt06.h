#pragma once
// Chapter 6: the effect of multiple credit cards, shown on two hover graphs.

#include "lessons/common/ChapterWindow.h"

namespace quenlow {

class TChapter_006 final : public ChapterWindow {
    Q_OBJECT
public:
    explicit TChapter_006(QWidget* parent = nullptr);
};

} // namespace quenlow
