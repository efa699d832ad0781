#include "planner/PlannerLook.h"

#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/PlainControls.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>

namespace quenlow {

namespace {

constexpr int ButtonTextMargin = 10;

class WrappedHeight final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            auto* label = static_cast<QLabel*>(watched);
            label->setMinimumHeight(label->heightForWidth(label->width()));
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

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
    // The caption clear of the bevel, as on the program's other buttons.
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(spoken + QStringLiteral("...")) + 2 * ButtonTextMargin);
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

void KeepWrappedLinesWhole(QLabel* label)
{
    label->installEventFilter(new WrappedHeight(label));
}

void ApplySilverTabs(QTabWidget* tabs)
{
    // The pane and the chosen tab are drawn a shade lighter than the button colour (Fusion's
    // lighter(104)): one shade darker than silver makes them silver, like the window.
    const QColor inside = tabs->palette().color(QPalette::Button);
    QPalette palette = tabs->palette();
    palette.setColor(QPalette::Button, colors::color(colors::Silver).darker(104));
    tabs->setPalette(palette);
    // The pages' own controls (table headers, scroll bars) keep their colour.
    for (int page = 0; page < tabs->count(); ++page) {
        QPalette own = tabs->widget(page)->palette();
        own.setColor(QPalette::Button, inside);
        tabs->widget(page)->setPalette(own);
    }
}

}  // namespace quenlow
