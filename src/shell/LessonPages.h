#pragma once
// The shell's side of the lesson link: a lesson page the planner asks for opens beside it. With
// the contents window up, the chapter runner shows it, modal to the contents window only; with
// the planner alone (`quenlow --planner`) the chapter opens in a window of its own, non-modal,
// where Next Chapter and Prev Chapter turn to the neighbouring chapter, and Quit, Table of
// Contents and the close box close the lesson and leave the planner as it was.

#include "lessons/kit/ChapterWindow.h"
#include "toolkit/LessonLink.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace quenlow {

class ContentsWindow;

class LessonPages final : public QObject {
    Q_OBJECT
public:
    LessonPages();
    ~LessonPages() override;

    // The contents window whose runner shows the pages; none for the planner alone.
    void setContentsWindow(ContentsWindow* contents) { contents_ = contents; }

    // Opens `page`; what LessonLink's opener calls.
    void open(QWidget* from, LessonPage page);

    // The lesson open on its own (planner alone), if any.
    ChapterWindow* lessonAlone() const { return alone_; }

private:
    void openAlone(LessonPage page);
    void lessonAloneFinished(ChapterWindow* window, int chapter, int result);

    QPointer<ContentsWindow> contents_;
    QPointer<ChapterWindow> alone_;
};

} // namespace quenlow
