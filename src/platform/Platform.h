#pragma once
// The program's one door to the operating system: a steady clock and waits on it, local time,
// beep, clipboard, the desktop's "open", the executable's path, modal message boxes and questions. Lessons and shell code call
// these and nothing else, so a test can pin the clock and record what would reach the user.

#include <QDateTime>
#include <QEventLoop>
#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace quenlow {

enum class MessageBoxKind { Information, Error };

class Platform {
public:
    virtual ~Platform() = default;

    // Milliseconds on a steady clock; only differences between two readings mean anything.
    virtual qint64 clockMs() = 0;
    // Runs the event loop for `milliseconds` (windows repaint, timers fire); `flags` may hold
    // the user's input back until a later pass of the loop.
    virtual void runEventsFor(qint64 milliseconds, QEventLoop::ProcessEventsFlags flags) = 0;
    virtual QDateTime localDateTime() = 0;
    virtual void beep() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual void openWithShell(const QString& filePath) = 0;
    virtual QString executablePath() = 0;
    // A modal box with one OK button; returns once the user has closed it.
    virtual void messageBox(MessageBoxKind kind, const QString& text, QWidget* parent) = 0;
    // The standard "save as" dialog; the chosen path, or empty when the user cancelled.
    virtual QString saveFileName(const QString& caption, const QString& suggestedPath, const QString& filter,
        QWidget* parent) = 0;
    // The standard "open" dialog; the chosen path, or empty when the user cancelled.
    virtual QString openFileName(const QString& caption, const QString& folder, const QString& filter,
        QWidget* parent) = 0;
    // A modal question with Yes and No, No the default so Enter changes nothing; true for Yes.
    virtual bool askYesNo(const QString& text, QWidget* parent) = 0;
    // A modal question answered with one of `answers` (the buttons' captions, in order): the index
    // of the one pressed, or `escapeAnswer` when the box is closed or Esc pressed. Enter presses
    // `defaultAnswer`.
    virtual int askChoice(const QString& text, const QStringList& answers, int defaultAnswer, int escapeAnswer,
        QWidget* parent) = 0;
};

// The platform in use; the program installs the Qt one at start, tests install a fake.
Platform& platform();
void setPlatform(Platform* platform);
Platform* installedPlatform(); // null before one is installed

// The standard boxes: the default beep first, then the box.
void showInformation(const QString& text, QWidget* parent = nullptr);
void showError(const QString& text, QWidget* parent = nullptr);

// Runs the event loop until `milliseconds` have passed since `start` (a clockMs() reading);
// returns at once if the time is already up.
void waitUntilElapsed(qint64 start, qint64 milliseconds,
    QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

} // namespace quenlow
