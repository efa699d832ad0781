#pragma once
// Chapter 8: payment snowballing and pledge money.

#include "lessons/common/ChapterWindow.h"

namespace quenlow {

class TChapter_008 final : public ChapterWindow {
    Q_OBJECT
public:
    explicit TChapter_008(QWidget* parent = nullptr);
};

} // namespace quenlow
