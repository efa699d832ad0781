#pragma once
// Chapter 2: the terms the later chapters calculate with, and a payoff calculator for the
// user's own card on its last page.

#include "common/ChapterWindow.h"

namespace quenlow {

class TChapter_002 final : public ChapterWindow {
    Q_OBJECT
public:
    explicit TChapter_002(QWidget* parent = nullptr);

protected:
    int countPages() const override;
};

} // namespace quenlow
