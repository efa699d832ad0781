#pragma once
// Editing one cell of the debts table in place. Enter, Tab or leaving the cell first asks the
// model whether the text keeps the rules; a bad entry is not written, the editor stays open with
// the user's text, and refused() hands the reason to the view to show beside the cell. Esc gives
// up the edit and the text.

#include <QHash>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

namespace quenlow {

class DebtsModel;

class DebtCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    DebtCellDelegate(DebtsModel& model, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    /// The cell an open editor edits.
    QModelIndex cellOf(QWidget* editor) const { return cells_.value(editor); }
    /// Why the editor's text cannot be saved, or empty.
    QString problemOf(QWidget* editor) const;

Q_SIGNALS:
    void refused(QWidget* editor, const QString& reason);
    /// The editor's text keeps the rules again (or the edit was given up).
    void cleared(QWidget* editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DebtsModel& model_;
    mutable QHash<QWidget*, QPersistentModelIndex> cells_;
};

}  // namespace quenlow
