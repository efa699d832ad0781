#pragma once
// Chapter 7: what adding an extra amount to every payment saves.

#include "lessons/common/ChapterWindow.h"

namespace quenlow {

class TChapter_007 final : public ChapterWindow {
    Q_OBJECT
public:
    explicit TChapter_007(QWidget* parent = nullptr);
};

} // namespace quenlow
