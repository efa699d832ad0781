#include "platform/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QUrl>

#include <time.h>

namespace quenlow {

std::uint32_t QtPlatform::tickCount()
{
    // CLOCK_MONOTONIC counts from boot on Linux, like the classic milliseconds-since-boot
    // counter; keeping only the low 32 bits reproduces its wrap.
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u
        + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
}

void QtPlatform::sleepMs(unsigned milliseconds)
{
    QThread::msleep(milliseconds);
}

QDateTime QtPlatform::localDateTime()
{
    return QDateTime::currentDateTime();
}

void QtPlatform::beep()
{
    QApplication::beep();
}

void QtPlatform::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void QtPlatform::openWithShell(const QString& filePath)
{
    // The desktop's answer is not examined: with no browser installed nothing is reported.
    QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
}

QString QtPlatform::executablePath()
{
    return QCoreApplication::applicationFilePath();
}

void QtPlatform::messageBox(MessageBoxKind kind, const QString& text, QWidget* parent)
{
    const QString title = QGuiApplication::applicationDisplayName();
    if (kind == MessageBoxKind::Information)
        QMessageBox::information(parent, title, text, QMessageBox::Ok);
    else
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

QString QtPlatform::saveFileName(const QString& caption, const QString& suggestedPath, const QString& filter,
    QWidget* parent)
{
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}

QString QtPlatform::openFileName(const QString& caption, const QString& folder, const QString& filter,
    QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

bool QtPlatform::askYesNo(const QString& text, QWidget* parent)
{
    const QString title = QGuiApplication::applicationDisplayName();
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

int QtPlatform::askChoice(const QString& text, const QStringList& answers, int defaultAnswer, int escapeAnswer,
    QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), text, QMessageBox::NoButton, parent);
    QList<QPushButton*> buttons;
    for (int i = 0; i < answers.size(); ++i)
        buttons << box.addButton(answers[i], i == escapeAnswer ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    if (defaultAnswer >= 0 && defaultAnswer < buttons.size())
        box.setDefaultButton(buttons[defaultAnswer]);
    if (escapeAnswer >= 0 && escapeAnswer < buttons.size())
        box.setEscapeButton(buttons[escapeAnswer]);
    box.exec();
    for (int i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return i;
    return escapeAnswer;
}

} // namespace quenlow
