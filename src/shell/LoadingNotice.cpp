#include "shell/LoadingNotice.h"

#include "shell/WindowPlacement.h"
#include "platform/Platform.h"
#include "art/AppIcon.h"
#include "art/PaintedPicture.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/Panel.h"
#include "toolkit/PlainControls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWindow>
#include <array>

namespace quenlow {

namespace {
constexpr QSize ClientSize { 361, 119 };
constexpr QRect TealPlace { 3, 3, 353, 111 };
constexpr QRect IconPlace { 36, 57, 32, 32 };
constexpr int TextPixels = 27;
// How long to wait at most for the window system to put the notice on screen.
constexpr std::uint32_t ExposeWaitMs = 250;

struct NoticeText {
    const char* name;
    const char* text;
    QPoint at;
};
constexpr std::array<NoticeText, 3> Texts { {
    { "Label1", "Loading Chapter", { 32, 16 } },
    { "ChapterNumber", "", { 264, 16 } },
    { "Label2", "Please stand by...", { 96, 64 } },
} };
} // namespace

LoadingNotice::LoadingNotice(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("PleaseStandBy"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);

    auto* white = new Panel(this, PanelStyle { .color = Qt::white, .bevelOuter = Bevel::None, .singleBorder = true });
    place(white, "Panel1", QRect({}, ClientSize));
    auto* teal = new Panel(white, PanelStyle { .color = colors::color(colors::DarkTeal), .bevelOuter = Bevel::None });
    place(teal, "Panel2", TealPlace);

    new PaintedPicture(teal, "Image1", IconPlace, paintAppIcon, describeAppIcon());
    for (const NoticeText& text : Texts) {
        QLabel* label = makeLabel(teal, text.name, QString::fromLatin1(text.text), text.at,
            fonts::arial(TextPixels, true), Qt::white);
        if (label->objectName() == QLatin1String("ChapterNumber"))
            ChapterNumber = label;
    }

    fixAndCentre(this, ClientSize);
}

void LoadingNotice::setChapterNumber(int chapter)
{
    ChapterNumber->setText(QString::number(chapter));
    ChapterNumber->adjustSize();
    ChapterNumber->repaint();
}

} // namespace quenlow

namespace quenlow {

void LoadingNotice::showAtOnce()
{
    // The runner processes no messages while the notice is up, and a window system maps a new
    // window asynchronously: paint it before it is mapped and nothing appears. So wait for the
    // mapping, letting through everything but the user's input, which stays queued.
    show();
    const std::uint32_t start = platform().tickCount();
    while (!(windowHandle() && windowHandle()->isExposed()) && platform().tickCount() - start < ExposeWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        platform().sleepMs(1);
    }
    repaint();
}

} // namespace quenlow
