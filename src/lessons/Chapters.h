#pragma once
// The one way to make a chapter window: the runner and the tests ask here by number.

#include <QDialog>
#include <memory>

namespace quenlow {

// A fresh window for chapter `number` (1 to 9), hidden, owned by the caller.
std::unique_ptr<QDialog> createChapterWindow(int number, QWidget* parent = nullptr);

} // namespace quenlow
