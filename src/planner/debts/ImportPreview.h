#pragma once
// What a debts file would bring, shown before anything changes: the decimal mark its numbers are
// read with, the file's columns and the field each holds (matched by their titles; the user may
// change both, and a column that matches nothing shows "Not used"), the debts read, the lines refused with their line and the engine's words,
// and where the debts go: added to the open plan, in place of its debts, or into a new plan.
// The dialog only chooses; the caller makes the change, as one undoable step.
//
//   ImportFileForm                      what the file is and how its fields are parted
//   ImportDecimalMark                   "decimal points: 1,543.68" or "decimal commas: 1.543,68"
//   ImportColumn1 .. N                  the field each column holds ("Not used", "Name"...)
//   ImportDebts                         the debts read, with their lines
//   ImportRefusedLines                  "Line 4: APR "abc" is not a percentage"
//   RadioImportAdd RadioImportReplace RadioImportNewPlan, EditImportPlanName
//   ImportChoiceNote                    what the choice will do
//   ImportProblem                       why Import was refused
//   BtnImport BtnImportCancel

#include "engine/DebtsCsv.h"

#include <QDialog>

#include <functional>
#include <string_view>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QScrollArea;
class QTableWidget;

namespace quenlow {

enum class ImportChoice { AddToPlan, ReplaceDebts, NewPlan };

/// `plan`'s debts with `imported` after them, each imported name the plan already has numbered
/// ("Visa (2)").
std::vector<Debt> DebtsWithImported(const std::vector<Debt>& plan, const std::vector<Debt>& imported);

class ImportPreview final : public QDialog {
    Q_OBJECT
public:
    using NameTaken = std::function<bool(const QString&)>;

    /// `text` is the content of the file `fileName`; `planDebts` the open plan's; a new plan is
    /// offered under `newPlanName`, and a name is refused when `taken` says a plan has it.
    ImportPreview(const QString& fileName, std::string_view text, const std::vector<Debt>& planDebts,
        const QString& newPlanName, NameTaken taken, QWidget* parent = nullptr);

    ImportChoice choice() const;
    /// The file's debts as the columns now read them.
    const std::vector<Debt>& imported() const { return read_.Debts; }
    /// The plan's debts after the choice: the open plan's with the file's added, or the file's.
    std::vector<Debt> debtsAfter() const;
    QString newPlanName() const;

    void accept() override;

private:
    void buildColumns(QScrollArea* area);
    void columnChosen(int column, int item);
    void readRows();
    void describeChoice();
    QString refusal() const;

    DebtsCsvTable table_;
    DebtColumns columns_;
    DebtsCsvResult read_;
    std::vector<Debt> planDebts_;
    NameTaken taken_;
    std::vector<QComboBox*> columnBoxes_;
    QTableWidget* debts_ = nullptr;
    QLabel* debtsCaption_ = nullptr;
    QListWidget* refused_ = nullptr;
    QLabel* refusedCaption_ = nullptr;
    QRadioButton* add_ = nullptr;
    QRadioButton* replace_ = nullptr;
    QRadioButton* newPlan_ = nullptr;
    QLineEdit* planName_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* problem_ = nullptr;
};

}  // namespace quenlow
