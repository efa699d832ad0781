/*
 * Runs the debts table's editing. A DebtCellDelegate edits cells in place and reports a refused
 * entry; the view then keeps that editor open and shows the reason in a yellow label beside or
 * under the cell. Enter, F2 and a double-click on a cell the model marks editedInForm raise
 * formWanted instead of opening an editor. The label follows its cell through a persistent index,
 * so a reset or the loss of that row hides it, and each scroll or resize places it again.
 */
#include "planner/debts/DebtsView.h"

#include "planner/debts/DebtCellDelegate.h"
#include "planner/debts/DebtRules.h"
#include "planner/debts/DebtsModel.h"
#include "platform/Platform.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/PlainControls.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>

#include <iterator>

namespace quenlow {

namespace {

constexpr int RowHeight = 22;
// Pixels between the reason label and its cell, and between the label and the viewport's edges.
constexpr int ProblemGap = 4;
constexpr int RowNumberMargin = 6;

}  // namespace

DebtsView::DebtsView(DebtsModel& model, QWidget* parent)
    : QTableView(parent), model_(model)
{
    setModel(&model_);
    delegate_ = new DebtCellDelegate(model_, this);
    setItemDelegate(delegate_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(false);  // Tab leaves the table for the buttons, as everywhere else
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    // The row numbers (up to three digits, the current one in bold) centred clear of the bevels.
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Wide enough for three bold digits with RowNumberMargin on both sides, so row numbers up to
    // 999 are not cut.
    verticalHeader()->setMinimumWidth(
        QFontMetrics(fonts::arial(12, true)).horizontalAdvance(QStringLiteral("000")) + 2 * RowNumberMargin);
    // Stretch is the default for every column; the loop below overrides it for two of them.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The minimum and the terms may be words: as wide as they need, the figures sharing the rest.
    for (int column : { int(std::size(ShownDebtFields)) - 1, DebtsModel::TermsColumn })
        horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    horizontalHeader()->setFont(fonts::arial(12, true));

    // A child of the viewport, so its geometry uses the same coordinates visualRect returns and it
    // is drawn over the cells.
    problem_ = new QLabel(viewport());
    problem_->setObjectName(QStringLiteral("CellProblem"));
    problem_->setAccessibleName(QStringLiteral("Why the entry is refused"));
    problem_->setFont(fonts::arial(12, true));
    problem_->setWordWrap(true);
    problem_->setMargin(3);
    problem_->setFrameShape(QFrame::Box);
    // Its own yellow, not the table's white the viewport would hand down.
    problem_->setBackgroundRole(QPalette::Window);
    setColors(problem_, colors::color(colors::Black), colors::color(colors::WhyYellow));
    // Hidden until the delegate or closeEditor reports a reason.
    problem_->hide();

    // A refusal from the delegate shows its reason, and cleared takes it away again.
    connect(delegate_, &DebtCellDelegate::refused, this, &DebtsView::showProblem);
    connect(delegate_, &DebtCellDelegate::cleared, this, [this] { hideProblem(); });
    // Another plan shown, or the row gone: the editor went with it, and so does its reason.
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] { hideProblem(); });
    // The persistent index turns invalid only when its own row is removed, so removing other rows
    // leaves the label up.
    connect(&model_, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (!problemCell_.isValid())
            hideProblem();
    });
}

QString DebtsView::shownProblem() const
{
    // The label keeps its last text after hiding, so visibility decides what is returned.
    return problem_->isVisible() ? problem_->text() : QString();
}

int DebtsView::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void DebtsView::selectRow(int row)
{
    // Out-of-range rows, -1 included, change nothing.
    if (row < 0 || row >= model_.rowCount())
        return;
    // Keeps the column the cursor was in; with no current cell the first column is used.
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    setCurrentIndex(model_.index(row, column));
    scrollTo(model_.index(row, column));
}

void DebtsView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, which is masked off so it counts as plain Enter;
    // Shift+Enter and other modifiers fall through to the base. Enter is taken only when no editor
    // is open and the cell is either editable in place or changed in the form, and edit() below
    // decides which.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && state() != EditingState && currentIndex().isValid()
        && ((model_.flags(currentIndex()) & Qt::ItemIsEditable) || model_.editedInForm(currentIndex()))) {
        edit(currentIndex(), EditKeyPressed, nullptr);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool DebtsView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Only these two user triggers are diverted to the form; any other trigger reaches the base
    // even on a form cell. Returning false tells the base that no editor opened.
    if ((trigger == DoubleClicked || trigger == EditKeyPressed) && model_.editedInForm(index)) {
        Q_EMIT formWanted();
        return false;
    }
    return QTableView::edit(index, trigger, event);
}

void DebtsView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // cellOf maps the editor back to its model index; when that is invalid the check is skipped
    // and the editor simply closes.
    const QModelIndex cell = delegate_->cellOf(editor);
    // RevertModelCache is the hint Esc gives, so giving up closes the editor whatever its text.
    if (hint != QAbstractItemDelegate::RevertModelCache && cell.isValid()) {
        const QString reason = delegate_->problemOf(editor);
        if (!reason.isEmpty()) {
            // Not closed: the user's text stays. The cell stays current and keeps the keyboard.
            showProblem(editor, reason);
            // If the current cell has moved away, it is put back on the edited row so the
            // selection matches the editor still open.
            if (currentIndex() != cell)
                selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            editor->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Accepted or given up: the reason goes before the editor does.
    hideProblem();
    QTableView::closeEditor(editor, hint);
}

void DebtsView::showProblem(QWidget* editor, const QString& reason)
{
    // Beeps only for a newly shown or changed reason, so pressing Enter again on the same wrong
    // text does not beep a second time.
    const bool news = problem_->isHidden() || problem_->text() != reason;
    problemCell_ = delegate_->cellOf(editor);
    problem_->setText(reason);
    // The reason also becomes the editor's accessible description, so a screen reader can read it
    // with the field.
    editor->setAccessibleDescription(reason);
    placeProblem();
    problem_->show();
    problem_->raise();
    if (news)
        platform().beep();
}

void DebtsView::hideProblem()
{
    problem_->hide();
    // Clearing the index also makes placeProblem leave the hidden label alone.
    problemCell_ = QPersistentModelIndex();
}

void DebtsView::placeProblem()
{
    if (!problemCell_.isValid())
        return;
    const QRect cell = visualRect(problemCell_);
    const QRect room = viewport()->rect();
    // On one line where the table is wide enough, wrapped where it is not.
    const int oneLine = problem_->fontMetrics().horizontalAdvance(problem_->text())
        + 2 * (problem_->margin() + problem_->frameWidth()) + 2;
    // Example: a reason 400 px wide on one line in a 300 px viewport gets 300 - 8 = 292 px and
    // wraps to the height heightForWidth returns.
    const int width = std::min(oneLine, room.width() - 2 * ProblemGap);
    const int height = problem_->heightForWidth(width);
    // Beside the cell where there is room, else under it; never outside the table.
    QPoint at(cell.right() + ProblemGap, cell.top());
    // Example: a cell spanning x 100 to 399 in a viewport whose right edge is 599, label 300 wide:
    // beside would end near 703, past 599, so the label goes under the cell at x 100.
    if (at.x() + width > room.right())
        at = QPoint(cell.left(), cell.bottom() + ProblemGap);
    // Off the bottom either way, it goes above the cell; the top clamp below keeps it inside when
    // even that does not fit.
    if (at.y() + height > room.bottom())
        at.setY(cell.top() - ProblemGap - height);
    // The upper bound is never below the lower one, so std::clamp stays valid when the label is as
    // wide as the viewport allows; the left edge then wins.
    at.setX(std::clamp(at.x(), room.left() + ProblemGap, std::max(room.left() + ProblemGap, room.right() - width)));
    at.setY(std::max(room.top(), at.y()));
    problem_->setGeometry(QRect(at, QSize(width, height)));
}

void DebtsView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // After the base scrolls, the label is placed again from the cell's new rect, which keeps it
    // inside the viewport as the cell nears or passes an edge.
    placeProblem();
}

void DebtsView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // A resized viewport changes both the width the label may take and where it fits.
    placeProblem();
}

}  // namespace quenlow
