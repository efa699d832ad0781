#include "platform/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

namespace quenlow {

QElapsedTimer QtPlatform::startedClock()
{
    QElapsedTimer clock;
    clock.start();
    return clock;
}

qint64 QtPlatform::clockMs()
{
    return clock_.elapsed();
}

void QtPlatform::runEventsFor(qint64 milliseconds, QEventLoop::ProcessEventsFlags flags)
{
    // A local loop ended by a precise timer: the windows stay alive while the caller waits.
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(milliseconds), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(flags);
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

} // namespace quenlow
