#pragma once
// Chapter 3: minimum payments against constant payments, stepped through a payment grid.

#include "lessons/common/ChapterWindow.h"

namespace quenlow {

class TChapter_003 final : public ChapterWindow {
    Q_OBJECT
public:
    explicit TChapter_003(QWidget* parent = nullptr);
};

} // namespace quenlow
