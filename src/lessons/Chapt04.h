#pragma once
// Chapter 4: year-to-date totals of five years of payments.

#include "lessons/common/ChapterWindow.h"

namespace quenlow {

class TChapter_004 final : public ChapterWindow {
    Q_OBJECT
public:
    explicit TChapter_004(QWidget* parent = nullptr);
};

} // namespace quenlow
