/*
 * Implements Platform on Qt: the clock is a QElapsedTimer started with the object, waits run a
 * local event loop, and messages and questions are modal QMessageBoxes titled with the
 * application's display name. File dialogs pass through chosenFile, which sizes them before exec
 * and turns a cancel into an empty path.
 */
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

namespace quenlow {

// Returned already running, so clock_ counts from the platform's construction and clockMs needs no
// start call.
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

namespace {

// Room for the four columns of the detail view in the dialog's own font.
constexpr int FileDialogWidthInChars = 100;
constexpr int FileDialogHeightInLines = 28;

QString chosenFile(QFileDialog& dialog)
{
    sizeFileDialog(dialog);
    // Rejected, or accepted with nothing selected, both give the empty path that the Platform
    // contract reads as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void sizeFileDialog(QFileDialog& dialog)
{
    const QFontMetrics metrics = dialog.fontMetrics();
    // With an average character width of 7 and line spacing of 16 pixels this asks for 700 x 448.
    QSize size(metrics.averageCharWidth() * FileDialogWidthInChars, metrics.lineSpacing() * FileDialogHeightInLines);
    // A parentless dialog uses its own screen; the result is capped at 90% of the screen's
    // available area, so 1920 x 1040 allows at most 1728 x 936.
    if (const QScreen* screen = dialog.parentWidget() ? dialog.parentWidget()->screen() : dialog.screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    // Growing to the minimum size hint last keeps the layout whole even when the screen cap cut
    // below it.
    dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
    // The size, type and date columns as wide as what they show, the name column the rest.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* columns = details->header();
        // Without this the last column would take the spare width too; only column 0 stretches.
        columns->setStretchLastSection(false);
        columns->setSectionResizeMode(QHeaderView::ResizeToContents);
        columns->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

QString QtPlatform::saveFileName(const QString& caption, const QString& suggestedPath, const QString& filter,
    QWidget* parent)
{
    QFileDialog dialog(parent, caption, suggestedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return chosenFile(dialog);
}

QString QtPlatform::openFileName(const QString& caption, const QString& folder, const QString& filter,
    QWidget* parent)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog);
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
    // An index outside the answers, as -1, sets no default button.
    if (defaultAnswer >= 0 && defaultAnswer < buttons.size())
        box.setDefaultButton(buttons[defaultAnswer]);
    if (escapeAnswer >= 0 && escapeAnswer < buttons.size())
        box.setEscapeButton(buttons[escapeAnswer]);
    box.exec();
    // Closing the box without a button leaves clickedButton matching none, so escapeAnswer comes
    // back even when it is out of range.
    for (int i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return i;
    return escapeAnswer;
}

} // namespace quenlow
