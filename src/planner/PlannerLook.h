#pragma once
// The planner's pieces in the program's look: push buttons in Arial 12 bold with the program's
// button face, named for tests and screen readers alike.

#include <QRgb>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace quenlow {

inline constexpr int PlannerSpacing = 8;

/// A push button that never takes Enter from the window; its accessible name is the caption
/// without the mnemonic and the trailing "...".
QPushButton* PlannerButton(const QString& caption, const char* name, const QString& description, QWidget* parent);

/// A line that says why something was refused or what happened: Arial 12 bold in `color`,
/// wrapped, hidden until it has something to say.
QLabel* PlannerMessageLine(const char* name, const QString& accessibleName, QRgb color, QWidget* parent);

/// A form's OK and Cancel, in the planner's button font, accepting and rejecting `form`.
QWidget* PlannerFormButtons(QDialog* form);

/// A word-wrapped label never shorter than its words need at its width. Inside a scroll area
/// that ignores heights for widths, the label keeps its lines whole itself.
void KeepWrappedLinesWhole(QLabel* label);

/// Tab pages silver like the window around them (Fusion draws them near white).
void ApplySilverTabs(QTabWidget* tabs);

/// Program font, silver background and the navy selection for a planner window or form.
void ApplyPlannerLook(QWidget* window);

}  // namespace quenlow
