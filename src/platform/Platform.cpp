/*
 * Keeps the installed Platform in a file-local pointer; platform() asserts one is set, and the box
 * helpers beep first.
 */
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

void waitUntilElapsed(qint64 start, qint64 milliseconds, QEventLoop::ProcessEventsFlags flags)
{
    // Start 1000, clock 1300, 1000 ms asked: 700 ms of events run; none once the time is up.
    const qint64 left = milliseconds - (platform().clockMs() - start);
    if (left > 0)
        platform().runEventsFor(left, flags);
}

} // namespace quenlow
