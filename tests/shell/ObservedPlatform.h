#pragma once
// The recording fake with one more eye: a hook that runs on every sleep, i.e. inside the waits
// that process no window messages, where a test cannot otherwise look.

#include "support/FakePlatform.h"

#include <functional>

namespace quenlow {

class ObservedPlatform final : public Platform {
public:
    FakePlatform fake;
    std::function<void()> onSleep;

    std::uint32_t tickCount() override { return fake.tickCount(); }
    void sleepMs(unsigned milliseconds) override
    {
        if (onSleep)
            onSleep();
        fake.sleepMs(milliseconds);
    }
    QDateTime localDateTime() override { return fake.localDateTime(); }
    void beep() override { fake.beep(); }
    void setClipboardText(const QString& text) override { fake.setClipboardText(text); }
    void openWithShell(const QString& filePath) override { fake.openWithShell(filePath); }
    QString executablePath() override { return fake.executablePath(); }
    void messageBox(MessageBoxKind kind, const QString& text, QWidget* parent) override
    {
        fake.messageBox(kind, text, parent);
    }
};

class ObservedPlatformGuard {
public:
    ObservedPlatformGuard() : previous_(installedPlatform()) { setPlatform(&platform); }
    ~ObservedPlatformGuard() { setPlatform(previous_); }
    ObservedPlatformGuard(const ObservedPlatformGuard&) = delete;
    ObservedPlatformGuard& operator=(const ObservedPlatformGuard&) = delete;

    ObservedPlatform platform;

private:
    Platform* previous_;
};

} // namespace quenlow
