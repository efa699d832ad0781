// Enter on the focused push button, on a dialog and on a plain window: the focused button is
// pressed, by either Enter key, whether or not Qt makes it auto-default; Enter in a box still goes
// only to a dialog's own default button, and Enter with Ctrl presses nothing. The test support
// installs the rule with the program's look at start-up, as main() does.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A window with a default button (on a dialog only), a plain button, an auto-default button and
// a box, as a chapter page holds Next Page, "$5 Extra", Calculate and the amount boxes.
struct Window {
    explicit Window(bool dialog) : window(dialog ? new QDialog : new QWidget)
    {
        next->setDefault(dialog);
        next->setAutoDefault(dialog);
        plain->setAutoDefault(false);
        automatic->setAutoDefault(true);
        int y = 0;
        for (QWidget* widget : std::initializer_list<QWidget*> { next, plain, automatic, box })
            widget->setGeometry(10, y += 30, 100, 25);
        window->show();
        window->activateWindow();
    }

    QWidget* named(const QString& name) const
    {
        return name == QLatin1String("plain") ? static_cast<QWidget*>(plain)
            : name == QLatin1String("automatic") ? static_cast<QWidget*>(automatic)
                                                 : static_cast<QWidget*>(box);
    }

    std::unique_ptr<QWidget> window;
    QPushButton* next = new QPushButton(QStringLiteral("Next"), window.get());
    QPushButton* plain = new QPushButton(QStringLiteral("$5 Extra"), window.get());
    QPushButton* automatic = new QPushButton(QStringLiteral("Calculate"), window.get());
    QLineEdit* box = new QLineEdit(window.get());
};

} // namespace

class EnterPressesButtonTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pressesTheFocusedButtonOnly_data();
    void pressesTheFocusedButtonOnly();
};

void EnterPressesButtonTest::pressesTheFocusedButtonOnly_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Clicks of Next (the dialog's default), the plain button and the auto-default one.
    QTest::addColumn<QList<int>>("clicks");

    const int none = Qt::NoModifier;
    QTest::newRow("dialog, plain button, Return: it, not the default")
        << true << "plain" << int(Qt::Key_Return) << none << QList<int> { 0, 1, 0 };
    QTest::newRow("dialog, plain button, keypad Enter")
        << true << "plain" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << QList<int> { 0, 1, 0 };
    QTest::newRow("dialog, plain button, Ctrl+Return: nothing")
        << true << "plain" << int(Qt::Key_Return) << int(Qt::ControlModifier) << QList<int> { 0, 0, 0 };
    QTest::newRow("dialog, auto-default button, Return: once")
        << true << "automatic" << int(Qt::Key_Return) << none << QList<int> { 0, 0, 1 };
    QTest::newRow("dialog, box, Return: the default as before")
        << true << "box" << int(Qt::Key_Return) << none << QList<int> { 1, 0, 0 };
    QTest::newRow("window, plain button, Return")
        << false << "plain" << int(Qt::Key_Return) << none << QList<int> { 0, 1, 0 };
    QTest::newRow("window, plain button, keypad Enter")
        << false << "plain" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << QList<int> { 0, 1, 0 };
    QTest::newRow("window, box, Return: nothing")
        << false << "box" << int(Qt::Key_Return) << none << QList<int> { 0, 0, 0 };
}

void EnterPressesButtonTest::pressesTheFocusedButtonOnly()
{
    QFETCH(bool, dialog);
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, clicks);

    const Window shown(dialog);
    QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
    QWidget* target = shown.named(focused);
    target->setFocus(Qt::TabFocusReason);
    QSignalSpy next(shown.next, &QPushButton::clicked);
    QSignalSpy plain(shown.plain, &QPushButton::clicked);
    QSignalSpy automatic(shown.automatic, &QPushButton::clicked);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE((QList<int> { int(next.count()), int(plain.count()), int(automatic.count()) }), clicks);
    // No button became a default one on the way.
    QCOMPARE(shown.plain->isDefault(), false);
}

QTEST_MAIN(EnterPressesButtonTest)
#include "tst_enterpressesbutton.moc"
