#pragma once
// What a chapter does on arriving at a page, as a table: for a page and the way it is reached
// (by Next, by Back, or either), the chapter's routines to run, in order. The page books turn
// by themselves; a table holds only what they cannot know, such as which cells to light.
//
//     constexpr PageStep<YearToDateChapter> Steps[] = {
//         { 3, StepBy::Either, { &YearToDateChapter::HighlightRow24 } },
//         { 6, StepBy::Back, { &YearToDateChapter::PlainLoanPrincipal, &YearToDateChapter::HighlightCardPrincipal } },
//     };
//     runPageSteps(*this, Steps, page, from);  // in pageHook

#include <array>
#include <span>
#include <type_traits>

namespace quenlow {

enum class StepBy { Next, Back, Either };

// Whether a step for arrivals `by` is one for arriving at `page` from page `from`.
constexpr bool stepApplies(StepBy by, int page, int from)
{
    return by == StepBy::Either || by == (page > from ? StepBy::Next : StepBy::Back);
}

template<class Chapter>
struct PageStep {
    int page;  // the page arrived at
    StepBy by;
    std::array<void (Chapter::*)(), 3> routines;  // run in order; the places left over stay empty
};

// Runs the routines of every step for arriving at `page` from `from`, in table order.
template<class Chapter>
void runPageSteps(Chapter& chapter, std::type_identity_t<std::span<const PageStep<Chapter>>> steps, int page, int from)
{
    for (const PageStep<Chapter>& step : steps) {
        if (step.page != page || !stepApplies(step.by, page, from))
            continue;
        for (auto routine : step.routines)
            if (routine)
                (chapter.*routine)();
    }
}

} // namespace quenlow
