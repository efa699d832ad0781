/*
 * Builds the start-up splash: a frameless window that takes no input, holding one silver panel
 * with a double bevel that fills the client area, and on the panel the program icon and three bold
 * Arial labels at fixed places. The picture and labels are children of the panel, so they draw
 * inside its border.
 */
#include "shell/SplashWindow.h"

#include "shell/MakerNames.h"
#include "shell/WindowPlacement.h"
#include "art/AppIcon.h"
#include "art/PaintedPicture.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/Panel.h"
#include "toolkit/PlainControls.h"

#include <QLabel>

namespace quenlow {

namespace {
// The panel is placed to fill exactly this rectangle, and fixAndCentre fixes the window to the
// same size.
constexpr QSize ClientSize { 306, 113 };
constexpr QRect IconPlace { 21, 17, 32, 32 };

// Where one label sits and the pixel size of its font; name is passed to makeLabel along with the
// text.
struct SplashText {
    const char* name;
    QPoint at;
    int pixels;
};
constexpr SplashText Title { "Label1", { 61, 19 }, 27 };
constexpr SplashText CopyrightLine { "Label2", { 23, 61 }, 13 };
constexpr SplashText Rights { "Label3", { 100, 80 }, 13 };
} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SplashScreen"));
    setWindowTitle(maker::ProgramTitle);
    // Nothing on the splash reacts: clicks and keys during start-up start nothing.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Together with the transparent-mouse attribute, this means no click or key on the splash is
    // ever handled by it.
    setFocusPolicy(Qt::NoFocus);

    auto* panel = new Panel(this, PanelStyle {
                                      .color = colors::color(colors::Silver),
                                      .bevelOuter = Bevel::Lowered,
                                      .bevelInner = Bevel::Raised,
                                      .borderWidth = 2,
                                      .singleBorder = true,
                                  });
    place(panel, "Panel1", QRect({}, ClientSize));

    new PaintedPicture(panel, "Image1", IconPlace, paintAppIcon, describeAppIcon());
    makeLabel(panel, Title.name, maker::ProgramTitle, Title.at, fonts::arial(Title.pixels, true));
    makeLabel(panel, CopyrightLine.name, maker::Copyright, CopyrightLine.at, fonts::arial(CopyrightLine.pixels, true));
    makeLabel(panel, Rights.name, maker::RightsReserved, Rights.at, fonts::arial(Rights.pixels, true));

    // Called last, once the window flags are set in the initialiser, as fixAndCentre requires.
    fixAndCentre(this, ClientSize);
}

} // namespace quenlow
