#pragma once
// A recording platform for tests: the clock and the date are whatever the test sets, and
// beeps, clipboard text, opened files and message boxes are recorded instead of reaching the
// desktop. Message boxes never block; a test may react to one through onMessageBox. Sleeps do
// not sleep: they move the clock, and onSleep lets a test look inside the waits that process no
// window messages, where it cannot otherwise run.

#include "platform/Platform.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace quenlow {

struct RecordedMessageBox {
    MessageBoxKind kind;
    QString text;
};

struct RecordedChoice {
    QString text;
    QStringList answers;
    int defaultAnswer;
    int escapeAnswer;
};

class FakePlatform final : public Platform {
public:
    std::uint32_t ticks = 0;
    std::uint32_t tickStepPerRead = 0; // added after every tickCount() read, to model time passing
    std::uint64_t totalSleptMs = 0;
    QDateTime now = QDateTime(QDate(1999, 6, 30), QTime(12, 0));
    int beeps = 0;
    QString clipboard;
    QStringList openedFiles;
    QList<RecordedMessageBox> messageBoxes;
    QString executable = QStringLiteral("/nonexistent/quenlow");
    std::function<void(const RecordedMessageBox&)> onMessageBox;
    std::function<void()> onSleep; // called at the start of every sleep, before the clock moves
    QString saveFileAnswer;        // what the "save as" dialog returns; empty is Cancel
    QStringList saveFileQuestions; // the suggested path of every "save as" dialog asked
    QString openFileAnswer;        // what the "open" dialog returns; empty is Cancel
    QStringList openFileQuestions; // the folder of every "open" dialog asked
    bool yesNoAnswer = false;      // what every Yes/No question is answered
    QStringList yesNoQuestions;    // the text of every Yes/No question asked
    int choiceAnswer = -1;         // the index every choice question is answered; -1 is Esc
    QList<RecordedChoice> choiceQuestions; // every choice question asked, with its answers

    std::uint32_t tickCount() override
    {
        const std::uint32_t value = ticks;
        ticks += tickStepPerRead;
        return value;
    }
    void sleepMs(unsigned milliseconds) override
    {
        if (onSleep)
            onSleep();
        ticks += milliseconds;
        totalSleptMs += milliseconds;
    }
    QDateTime localDateTime() override { return now; }
    void beep() override { ++beeps; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    void openWithShell(const QString& filePath) override { openedFiles << filePath; }
    QString executablePath() override { return executable; }
    void messageBox(MessageBoxKind kind, const QString& text, QWidget*) override
    {
        messageBoxes.append({ kind, text });
        if (onMessageBox)
            onMessageBox(messageBoxes.last());
    }
    QString saveFileName(const QString&, const QString& suggestedPath, const QString&, QWidget*) override
    {
        saveFileQuestions << suggestedPath;
        return saveFileAnswer;
    }
    QString openFileName(const QString&, const QString& folder, const QString&, QWidget*) override
    {
        openFileQuestions << folder;
        return openFileAnswer;
    }
    bool askYesNo(const QString& text, QWidget*) override
    {
        yesNoQuestions << text;
        return yesNoAnswer;
    }
    int askChoice(const QString& text, const QStringList& answers, int defaultAnswer, int escapeAnswer, QWidget*) override
    {
        choiceQuestions.append({ text, answers, defaultAnswer, escapeAnswer });
        return choiceAnswer < 0 ? escapeAnswer : choiceAnswer;
    }
};

// Installs a fresh fake for the lifetime of the guard and restores the previous platform after.
class FakePlatformGuard {
public:
    FakePlatformGuard() : previous_(installedPlatform()) { setPlatform(&fake); }
    ~FakePlatformGuard() { setPlatform(previous_); }
    FakePlatformGuard(const FakePlatformGuard&) = delete;
    FakePlatformGuard& operator=(const FakePlatformGuard&) = delete;

    FakePlatform fake;

private:
    Platform* previous_;
};

} // namespace quenlow
