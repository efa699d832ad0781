#include "toolkit/ProgramLook.h"

#include "toolkit/Bevel.h"
#include "toolkit/Colors.h"
#include "toolkit/EnterPressesButton.h"
#include "toolkit/FocusMark.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace quenlow {

namespace {

constexpr int ButtonBevelRings = 2; // as on the picture buttons
constexpr int PressedLabelShift = 1;
constexpr int FocusMarkInset = 1; // close to the bevel, clear of a caption on a 21-pixel button
constexpr const char* StandsOut = "quenlowButtonStandsOut";

bool standsOut(const QWidget* widget)
{
    return widget && widget->property(StandsOut).toBool();
}

class ProgramStyle final : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        // Push buttons only: Fusion draws the drop-down lists' face with this element too.
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element == PE_PanelButtonCommand && button && qobject_cast<const QPushButton*>(widget)) {
            drawButtonPanel(*painter, *button, standsOut(widget));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButton || !button) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QRect face = drawButtonPanel(*painter, *button, standsOut(widget));
        if (isPressed(*button))
            face.translate(PressedLabelShift, PressedLabelShift);
        drawLabel(*button, face, painter, widget);
        if (button->state & State_HasFocus)
            drawFocusMark(*painter, face, Qt::black, FocusMarkInset);
    }

private:
    static bool isPressed(const QStyleOptionButton& button)
    {
        return button.state & (State_Sunken | State_On);
    }

    // Silver face, a black ring around the default button, the bevel sunken while pressed.
    // A button that stands out has the dark shadow in its outer ring and a light inner ring, so
    // that its edges show on a white page and its face does not melt into a silver window.
    // Returns the face inside the frame.
    static QRect drawButtonPanel(QPainter& painter, const QStyleOptionButton& button, bool outlined)
    {
        const QColor face = colors::color(colors::Silver);
        painter.fillRect(button.rect, face);
        QRect inside = button.rect;
        if (button.features & QStyleOptionButton::DefaultButton)
            inside = drawSingleBorder(painter, inside);
        const Bevel bevel = isPressed(button) ? Bevel::Lowered : Bevel::Raised;
        if (!outlined)
            return drawBevel(painter, inside, bevel, ButtonBevelRings, bevelColorsOn(face));
        inside = drawBevel(painter, inside, bevel, 1, BevelColors { .lit = colors::ButtonHighlight, .shaded = colors::ButtonDarkShadow });
        return drawBevel(painter, inside, bevel, 1, BevelColors { .lit = colors::ButtonLight, .shaded = colors::ButtonShadow });
    }

    // Black text; a disabled button's text is grey over a white copy one pixel down and right,
    // the etched look of the picture buttons' grey pictures.
    void drawLabel(const QStyleOptionButton& button, const QRect& face, QPainter* painter, const QWidget* widget) const
    {
        QStyleOptionButton label = button;
        label.rect = face;
        if (button.state & State_Enabled) {
            label.palette.setColor(QPalette::ButtonText, colors::color(colors::Black));
        } else {
            label.palette.setColor(QPalette::ButtonText, colors::color(colors::White));
            label.rect.translate(1, 1);
            QProxyStyle::drawControl(CE_PushButtonLabel, &label, painter, widget);
            label.palette.setColor(QPalette::ButtonText, colors::color(colors::Gray));
            label.rect = face;
        }
        QProxyStyle::drawControl(CE_PushButtonLabel, &label, painter, widget);
    }
};

} // namespace

void makeButtonStandOut(QPushButton& button)
{
    button.setProperty(StandsOut, true);
    button.update();
}

void applyProgramLook(QApplication& application)
{
    if (dynamic_cast<ProgramStyle*>(application.style()))
        return;
    application.setStyle(new ProgramStyle);
    // The buttons it draws also share one keyboard rule, installed with the look.
    letEnterPressFocusedButtons(application);
}

} // namespace quenlow
