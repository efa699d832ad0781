#pragma once
// The one way to make a chapter window: the runner and the tests ask here by number.

#include "lessons/kit/ChapterWindow.h"

#include <memory>

namespace quenlow {

// A fresh window for chapter `number` (1 to 9), hidden, owned by the caller; null for any other
// number.
std::unique_ptr<ChapterWindow> createChapterWindow(int number, QWidget* parent = nullptr);

} // namespace quenlow
