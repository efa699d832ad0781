#pragma once
// The check every window and page must pass for assistive tools, as they read Qt's
// accessibility tree: each control the keyboard can reach has a name, each picture (a graphic
// in the tree) has a description of what it shows, and nothing in the tree is a blank (a plain
// object with no words and nothing inside, such as a layer that only watches the mouse).

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace quenlow::test {

inline QString accessibleText(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

inline QAccessible::Role accessibleRole(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->role() : QAccessible::NoRole;
}

// Tab can reach it now: shown, enabled and taking the focus from the keyboard.
inline bool reachableByTab(const QWidget* widget)
{
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

inline QString whoIs(const QWidget* widget)
{
    const QString own = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                       : widget->objectName();
    // Qt's own parts (a scroll area's viewport) are told apart by the control they belong to.
    if (own.startsWith(QLatin1String("qt_")) && widget->parentWidget())
        return own + QStringLiteral(" of ") + whoIs(widget->parentWidget());
    return own;
}

// Listed by its parent among the children assistive tools walk.
inline bool inAccessibilityTree(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QAccessibleInterface* parent = face ? face->parent() : nullptr;
    return parent && parent->indexOfChild(face) >= 0;
}

// A plain object in the tree that a reader can say nothing about.
inline bool isBlank(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face && face->role() == QAccessible::Client && face->childCount() == 0
        && face->text(QAccessible::Name).trimmed().isEmpty() && face->text(QAccessible::Description).trimmed().isEmpty()
        && inAccessibilityTree(widget);
}

// Every problem of the shown part of `window`, as readable sentences; empty when sound.
inline QStringList accessibilityProblems(QWidget* window)
{
    QStringList problems;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (reachableByTab(widget) && accessibleText(widget, QAccessible::Name).trimmed().isEmpty())
            problems << QStringLiteral("%1 can be reached but has no name").arg(whoIs(widget));
        if (accessibleRole(widget) == QAccessible::Graphic && accessibleText(widget, QAccessible::Description).trimmed().isEmpty())
            problems << QStringLiteral("picture %1 has no description").arg(whoIs(widget));
        if (isBlank(widget))
            problems << QStringLiteral("%1 is a blank object in the tree").arg(whoIs(widget));
    }
    return problems;
}

} // namespace quenlow::test
