#pragma once
// Start-up: the splash, the windows that live for the whole run, and the splash's minimum time.

#include <QtGlobal>
#include <functional>
#include <memory>

namespace quenlow {

class ContentsWindow;
class FarewellWindow;
class UpdateNotice;

// The splash stays up this long, counted from before it is created.
inline constexpr qint64 SplashMinimumMs = 3000;

// The windows of the whole run. The contents window is created first so it is the main window.
struct ShellWindows {
    ShellWindows();
    ~ShellWindows();
    ShellWindows(const ShellWindows&) = delete;
    ShellWindows& operator=(const ShellWindows&) = delete;

    std::unique_ptr<ContentsWindow> contents;
    std::unique_ptr<FarewellWindow> goodbye;
    std::unique_ptr<UpdateNotice> staleDate;
};

// Creates the three long-lived windows, hidden, and wires them together.
std::unique_ptr<ShellWindows> createShellWindows();

// Names the application and ties its windows to the menu entry: the plans and settings are kept
// under this name, so every way of starting calls it before opening any of them.
void NameTheApplication();

// Shows the splash, names the application, runs `createLongLivedWindows` and keeps the splash
// up until SplashMinimumMs have passed since the start, then removes it. The event loop runs
// while it waits, holding the user's input back, so nothing typed or clicked meanwhile acts.
void StartUp(const std::function<void()>& createLongLivedWindows);

} // namespace quenlow
