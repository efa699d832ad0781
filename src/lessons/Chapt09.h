#pragma once
// Chapter 9: a showcase of the maker's debt repayment planner.

#include "lessons/common/ChapterWindow.h"

namespace quenlow {

class TChapter_009 final : public ChapterWindow {
    Q_OBJECT
public:
    explicit TChapter_009(QWidget* parent = nullptr);
};

} // namespace quenlow
