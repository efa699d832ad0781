#pragma once
// The result a chapter window closes with; the chapter runner decides from it what comes next.
// The values are the window's dialog result codes.

namespace quenlow {

enum class ChapterOutcome : int {
    Quit = 2,            // also the caption-bar close button
    Contents = 4,
    NextChapter = 6,
    PreviousChapter = 7,
};

} // namespace quenlow
