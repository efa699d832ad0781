#pragma once
// What the shell tests read or call inside the contents window, which keeps them private: the
// chapter its runner shows next, and its activation check run by hand (as the window system
// would run it between a press and its release).

#include "shell/ContentsWindow.h"

namespace quenlow::test {

struct ContentsWindowAccess {
    static int currentChapter(const ContentsWindow& window) { return window.currentChapter_; }
    static bool updateNoticeShown(const ContentsWindow& window) { return window.staleNoticeShown_; }
    static void runActivationCheck(ContentsWindow& window) { window.checkOnActivation(); }
};

} // namespace quenlow::test
