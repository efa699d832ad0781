#include "planner/PlannerLook.h"

#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/PlainControls.h"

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

void ApplyPlannerLook(QWidget* window)
{
    window->setFont(fonts::arial(12));
    setColors(window, colors::color(colors::Black), colors::color(colors::Silver));
}

}  // namespace quenlow
