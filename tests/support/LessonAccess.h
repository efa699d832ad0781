#pragma once
// What the chapter tests read inside lesson classes that keep it to themselves: whether Chapter
// 9 shows its moved notice, Chapter 7's extra amount and which of its result panels the next
// Calculate recomputes, and Chapter 8's pie pictures.

#include "lessons/Chapt07Calculator.h"
#include "lessons/Chapt08Pies.h"
#include "lessons/Chapt09.h"

#include <cstddef>

namespace quenlow::test {

struct LessonAccess {
    static bool movedNoticeDue(const DebtProgramChapter& chapter) { return chapter.MovedNoticeDue; }
    // The extra amount as last read from its list.
    static int extraAmount(const ExtraPaymentCalculatorPage& page) { return page.ExtraAmount; }
    // Whether the next Calculate recomputes the left ("without") or the right ("with") panel.
    static bool withoutExtraStale(const ExtraPaymentCalculatorPage& page) { return page.WithoutExtraStale; }
    static bool withExtraStale(const ExtraPaymentCalculatorPage& page) { return page.WithExtraStale; }
    // Stage 1 to 5.
    static HoverRegion* pieImage(const PieStages& pies, int stage) { return pies.images_[std::size_t(stage - 1)]; }
};

} // namespace quenlow::test
