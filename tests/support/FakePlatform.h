#pragma once
// A recording platform for tests: the clock and the date are whatever the test sets, and
// beeps, clipboard text, opened files and message boxes are recorded instead of reaching the
// desktop. Message boxes never block; a test may react to one through onMessageBox. Waits take
// no time: each processes the pending events once and moves the clock by its length, and onWait
// lets a test look and act inside a wait (after those events ran, before the clock moves).

#include "platform/Platform.h"

#include <QCoreApplication>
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
    qint64 clock = 0;               // what clockMs() reads
    qint64 clockStepPerRead = 0;    // added after every clockMs() read, to model time passing
    qint64 totalWaitedMs = 0;       // the sum of every runEventsFor's length
    QList<QEventLoop::ProcessEventsFlags> waitFlags; // each wait's flags, in order
    QDateTime now = QDateTime(QDate(1999, 6, 30), QTime(12, 0));
    int beeps = 0;
    QString clipboard;
    QStringList openedFiles;
    QList<RecordedMessageBox> messageBoxes;
    QString executable = QStringLiteral("/nonexistent/quenlow");
    std::function<void(const RecordedMessageBox&)> onMessageBox;
    std::function<void()> onWait;   // called inside every wait, after its events, before the clock moves
    QString saveFileAnswer;        // what the "save as" dialog returns; empty is Cancel
    QStringList saveFileQuestions; // the suggested path of every "save as" dialog asked
    QString openFileAnswer;        // what the "open" dialog returns; empty is Cancel
    QStringList openFileQuestions; // the folder of every "open" dialog asked
    bool yesNoAnswer = false;      // what every Yes/No question is answered
    QStringList yesNoQuestions;    // the text of every Yes/No question asked
    int choiceAnswer = -1;         // the index every choice question is answered; -1 is Esc
    QList<RecordedChoice> choiceQuestions; // every choice question asked, with its answers

    qint64 clockMs() override
    {
        const qint64 value = clock;
        clock += clockStepPerRead;
        return value;
    }
    void runEventsFor(qint64 milliseconds, QEventLoop::ProcessEventsFlags flags) override
    {
        waitFlags.append(flags);
        QCoreApplication::processEvents(flags);
        if (onWait)
            onWait();
        clock += milliseconds;
        totalWaitedMs += milliseconds;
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
