/*
 * Edits one debts-table cell in a frameless line edit and keeps a bad entry from being written or
 * from closing the editor. Each editor is mapped to its cell in cells_ from creation until
 * destroyed, so problemOf can ask the model about its text. The event filter checks that text on
 * focus loss and on Return, Enter, Tab or Backtab, and setModelData checks again through setData.
 * Either one sets a "refused" property that makes later typing recheck and emit refused or
 * cleared.
 */
#include "planner/debts/DebtCellDelegate.h"

#include "planner/debts/DebtsModel.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace quenlow {

DebtCellDelegate::DebtCellDelegate(DebtsModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model)
{
}

QWidget* DebtCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("DebtCellEditor"));
    editor->setFrame(false);
    editor->setAlignment(Qt::Alignment(model_.data(index, Qt::TextAlignmentRole).toInt()));
    editor->setAccessibleName(model_.headerData(index.column(), Qt::Horizontal).toString());
    // A persistent index still finds the cell if rows move while the editor is open; the destroyed
    // hook removes the editor's entry again.
    cells_.insert(editor, index);
    connect(editor, &QObject::destroyed, this, [this, editor] { cells_.remove(editor); });
    // Once refused, the reason follows the typing and goes when the text is right.
    auto* self = const_cast<DebtCellDelegate*>(this);  // createEditor is const; the signals are not
    connect(editor, &QLineEdit::textEdited, self, [self, editor] {
        // Typing is rechecked only after a refusal, so the first check waits for Enter, Tab or
        // leaving the cell.
        if (editor->property("refused").toBool()) {
            const QString reason = self->problemOf(editor);
            if (reason.isEmpty()) {
                editor->setProperty("refused", false);
                Q_EMIT self->cleared(editor);
            } else {
                Q_EMIT self->refused(editor, reason);
            }
        }
    });
    return editor;
}

void DebtCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // What the user typed is never overwritten while they are at it.
    if (const auto* line = qobject_cast<QLineEdit*>(editor); line && line->isModified())
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}

QString DebtCellDelegate::problemOf(QWidget* editor) const
{
    const auto* line = qobject_cast<QLineEdit*>(editor);
    const QPersistentModelIndex cell = cells_.value(editor);
    // Text from an unknown editor, or text nobody typed, has no problem.
    if (!line || !cell.isValid() || !line->isModified())
        return {};
    return model_.problem(cell, line->text());
}

void DebtCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line || !line->isModified())
        return;  // nothing typed: nothing to write
    if (!model->setData(index, line->text(), Qt::EditRole)) {
        // The failed write leaves the editor modified, so setEditorData keeps the user's text.
        line->setProperty("refused", true);
        Q_EMIT const_cast<DebtCellDelegate*>(this)->refused(editor, model_.lastProblem());
        return;
    }
    // Clearing the flag lets setEditorData show the model's value again.
    line->setModified(false);
}

bool DebtCellDelegate::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(watched);
    if (!editor)
        return QStyledItemDelegate::eventFilter(watched, event);
    bool leaving = event->type() == QEvent::FocusOut;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            // The base filter below still gets the key and handles giving up the edit.
            editor->setProperty("refused", false);
            Q_EMIT cleared(editor);
        }
        // For a key press only these keys count as leaving, whatever the focus test above said.
        leaving = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
    }
    if (leaving) {
        const QString reason = problemOf(editor);
        // Returning true keeps the base filter from committing the text and closing the editor.
        if (!reason.isEmpty()) {
            editor->setProperty("refused", true);
            Q_EMIT refused(editor, reason);
            return true;  // the editor stays, with the text
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

}  // namespace quenlow
