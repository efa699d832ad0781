#pragma once
// The real platform: Qt and the operating system behind it.

#include "platform/Platform.h"

#include <QElapsedTimer>

class QFileDialog;

namespace quenlow {

/// Gives Qt's own file dialog room for its columns (name, size, type, date modified), bounded
/// by the screen; the dialog opens too narrow for them otherwise.
void sizeFileDialog(QFileDialog& dialog);

class QtPlatform final : public Platform {
public:
    qint64 clockMs() override;
    void runEventsFor(qint64 milliseconds, QEventLoop::ProcessEventsFlags flags) override;
    QDateTime localDateTime() override;
    void beep() override;
    void setClipboardText(const QString& text) override;
    void openWithShell(const QString& filePath) override;
    QString executablePath() override;
    void messageBox(MessageBoxKind kind, const QString& text, QWidget* parent) override;
    QString saveFileName(const QString& caption, const QString& suggestedPath, const QString& filter,
        QWidget* parent) override;
    QString openFileName(const QString& caption, const QString& folder, const QString& filter,
        QWidget* parent) override;
    bool askYesNo(const QString& text, QWidget* parent) override;
    int askChoice(const QString& text, const QStringList& answers, int defaultAnswer, int escapeAnswer,
        QWidget* parent) override;

private:
    QElapsedTimer clock_ = startedClock();
    static QElapsedTimer startedClock();
};

} // namespace quenlow
