#include "planner/PlannerLook.h"

#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/PlainControls.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace quenlow {

QPushButton* PlannerButton(const QString& caption, const char* name, const QString& description, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(fonts::arial(12, true));
    button->setAutoDefault(false);
    QString spoken = caption;
    spoken.remove(QLatin1Char('&'));
    if (spoken.endsWith(QLatin1String("...")))
        spoken.chop(3);
    button->setAccessibleName(spoken);
    button->setAccessibleDescription(description);
    button->setToolTip(description);
    return button;
}

QLabel* PlannerMessageLine(const char* name, const QString& accessibleName, QRgb color, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(accessibleName);
    label->setWordWrap(true);
    label->setFont(fonts::arial(12, true));
    setTextColor(label, colors::color(color));
    label->hide();
    return label;
}

QWidget* PlannerFormButtons(QDialog* form)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, form);
    for (QAbstractButton* button : buttons->buttons())
        button->setFont(fonts::arial(12, true));
    QObject::connect(buttons, &QDialogButtonBox::accepted, form, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, form, &QDialog::reject);
    return buttons;
}

void ApplyPlannerLook(QWidget* window)
{
    window->setFont(fonts::arial(12));
    setColors(window, colors::color(colors::Black), colors::color(colors::Silver));
    // The chosen row or text in the program's navy, whether or not the window is active.
    QPalette palette = window->palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        palette.setColor(group, QPalette::Highlight, colors::color(colors::Navy));
        palette.setColor(group, QPalette::HighlightedText, colors::color(colors::White));
    }
    window->setPalette(palette);
}

}  // namespace quenlow
