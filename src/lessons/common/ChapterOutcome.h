#pragma once
// The result a chapter window closes with; the chapter runner decides from it what comes next.

namespace quenlow {

enum ChapterOutcome : int {
    Quit = 2,            // also the caption-bar close button
    Contents = 4,
    NextChapter = 6,
    PreviousChapter = 7,
};

} // namespace quenlow
