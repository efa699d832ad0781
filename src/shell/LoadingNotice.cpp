#include "shell/LoadingNotice.h"

#include "shell/WindowPlacement.h"
#include "platform/Platform.h"
#include "art/AppIcon.h"
#include "art/PaintedPicture.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/Panel.h"
#include "toolkit/PlainControls.h"

#include <QLabel>
#include <QWindow>
#include <array>

namespace quenlow {

namespace {
constexpr QSize ClientSize { 361, 119 };
constexpr QRect TealPlace { 3, 3, 353, 111 };
constexpr QRect IconPlace { 36, 57, 32, 32 };
constexpr int TextPixels = 27;
// How long to wait at most for the window system to put the notice on screen, and how often
// to look meanwhile.
constexpr qint64 ExposeWaitMs = 250;
constexpr qint64 ExposeLookMs = 5;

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
            chapterNumber_ = label;
    }

    fixAndCentre(this, ClientSize);
}

void LoadingNotice::setChapterNumber(int chapter)
{
    chapterNumber_->setText(QString::number(chapter));
    chapterNumber_->adjustSize();
    chapterNumber_->repaint();
}

} // namespace quenlow

namespace quenlow {

void LoadingNotice::showAtOnce()
{
    // The runner makes the chapter next, which holds the event loop a while, and a window system
    // maps a new window asynchronously: painted before it is mapped, nothing appears. So wait for
    // the mapping with the event loop running.
    show();
    const qint64 start = platform().clockMs();
    while (!(windowHandle() && windowHandle()->isExposed()) && platform().clockMs() - start < ExposeWaitMs)
        platform().runEventsFor(ExposeLookMs, QEventLoop::AllEvents);
    repaint();
}

} // namespace quenlow
