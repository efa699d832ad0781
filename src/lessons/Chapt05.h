#pragma once
// Chapter 5: new charges and skipped payments.

#include "lessons/common/ChapterWindow.h"

namespace quenlow {

class TChapter_005 final : public ChapterWindow {
    Q_OBJECT
public:
    explicit TChapter_005(QWidget* parent = nullptr);
};

} // namespace quenlow
