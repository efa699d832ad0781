#pragma once
// The way from the planner back to the lessons: an explanation in the planner names the lesson
// page that teaches it, and a click opens that page beside the planner. The lessons stand above
// the planner's reach in the include graph, so the shell links them here at start-up; the planner
// offers its lesson links only while a link is set (tests set their own, or none).

#include <functional>

class QWidget;

namespace quenlow {

/// A lesson page as the user counts it: chapter 1 to 9, page 1 to that chapter's page count.
struct LessonPage {
    int chapter = 0;
    int page = 0;
    friend bool operator==(const LessonPage&, const LessonPage&) = default;
};

/// Opens `page`; `from` is the window asking, so the lesson can stand beside it.
using LessonOpener = std::function<void(QWidget* from, LessonPage page)>;

/// Sets the process-wide opener; an empty one unsets it.
void setLessonOpener(LessonOpener opener);
/// True when a lesson page can be opened.
bool lessonsLinked();
/// Opens the page, or does nothing while no opener is set.
void openLesson(QWidget* from, LessonPage page);

/// Sets an opener for a scope and restores the one before.
class ScopedLessonOpener {
public:
    explicit ScopedLessonOpener(LessonOpener opener);
    ~ScopedLessonOpener();
    ScopedLessonOpener(const ScopedLessonOpener&) = delete;
    ScopedLessonOpener& operator=(const ScopedLessonOpener&) = delete;

private:
    LessonOpener previous_;
};

}  // namespace quenlow
