/*
 * Keeps one process-wide opener in a function-local static, created on first use; openLesson calls
 * it only while it is set.
 */
#include "toolkit/LessonLink.h"

#include <utility>

namespace quenlow {

namespace {
LessonOpener& theOpener()
{
    static LessonOpener opener;
    return opener;
}
}  // namespace

void setLessonOpener(LessonOpener opener)
{
    theOpener() = std::move(opener);
}

bool lessonsLinked()
{
    return bool(theOpener());
}

void openLesson(QWidget* from, LessonPage page)
{
    if (theOpener())
        theOpener()(from, page);
}

// std::exchange installs the new opener and hands back the old one in one step.
ScopedLessonOpener::ScopedLessonOpener(LessonOpener opener) : previous_(std::exchange(theOpener(), std::move(opener))) {}

ScopedLessonOpener::~ScopedLessonOpener()
{
    theOpener() = std::move(previous_);
}

}  // namespace quenlow
