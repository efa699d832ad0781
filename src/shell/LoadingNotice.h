#pragma once
// The loading notice the chapter runner shows while it creates a chapter window.

#include <QWidget>

class QLabel;

namespace quenlow {

class LoadingNotice final : public QWidget {
    Q_OBJECT
public:
    explicit LoadingNotice(QWidget* parent = nullptr);

    // Shows `chapter` in ChapterNumber and repaints it at once.
    void setChapterNumber(int chapter);
    // Shows the notice and returns once it is on screen and painted.
    void showAtOnce();

private:
    QLabel* chapterNumber_ = nullptr;
};

} // namespace quenlow
