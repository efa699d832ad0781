#include "platform/Platform.h"

#include <cassert>

namespace quenlow {

namespace {
Platform* current = nullptr;
}

Platform& platform()
{
    assert(current && "no platform installed");
    return *current;
}

void setPlatform(Platform* platform)
{
    current = platform;
}

Platform* installedPlatform()
{
    return current;
}

void showInformation(const QString& text, QWidget* parent)
{
    platform().beep();
    platform().messageBox(MessageBoxKind::Information, text, parent);
}

void showError(const QString& text, QWidget* parent)
{
    platform().beep();
    platform().messageBox(MessageBoxKind::Error, text, parent);
}

void waitUntilElapsed(std::uint32_t start, std::uint32_t milliseconds)
{
    // Unsigned subtraction gives the true elapsed time even when the counter wrapped.
    for (;;) {
        const std::uint32_t elapsed = platform().tickCount() - start;
        if (elapsed >= milliseconds)
            return;
        const std::uint32_t left = milliseconds - elapsed;
        platform().sleepMs(left < 10 ? left : 10);
    }
}

} // namespace quenlow
