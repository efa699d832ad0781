/*
 * Builds the interactive pie page: five stage pies with frames and shadows, a heading, a hint with
 * its arrow, and hover areas that reset the lesson. PieStages keeps the PieStarted flag and, for
 * each pie, its frame, shadow, panel and image. Moving over a pie calls PieImageMouseMove, and
 * moving over any reset area calls PiePaintBox1MouseMove. Stage 1 must be reached first: until
 * then, the other pies only hide frames, and only afterwards does a pie switch notebook3_ to its
 * stage text and show its own frame. A reset clears the flag, hides every frame and shadow and
 * returns the notebook to page 0.
 */
#include "lessons/Chapt08Pies.h"

#include "art/PaintedPicture.h"
#include "art/SnowballPies.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/HoverRegion.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"
#include "toolkit/PlainControls.h"

#include <QLabel>
#include <QPainter>

namespace quenlow {

namespace {

constexpr QPoint HeadingAt { 20, 8 };
constexpr QRect HintPlace { 22, 40, 113, 49 };
constexpr QRect DownArrowPlace { 73, 92, 11, 16 };
constexpr std::array<QPoint, 5> PiePlaces { { { 14, 117 }, { 14, 221 }, { 155, 221 }, { 295, 221 }, { 436, 221 } } };
constexpr QSize PieSize { 129, 89 };
constexpr QRect PieImagePlace { 4, 2, 119, 66 };
constexpr QRect CaptionPlace { 0, 68, 129, 21 };
constexpr int ShadowOffset = 3;

// The reset areas: around the text, over the hint, at the bottom right, and over "Stage 5".
constexpr QRect PiePaintBox1 { 149, 3, 426, 215 };
constexpr QRect PiePaintBox2 { 3, 4, 160, 110 };
constexpr QRect PaintBox1 { 424, 288, 154, 37 };
constexpr QRect PaintBox2 { 0, 68, 129, 21 };

// A pie that the keyboard can reach: focusing it is moving the mouse onto it.
class FocusablePie final : public HoverRegion {
public:
    // Gives the pie the keyboard name "Stage n"; its painter draws a dotted outline while it has
    // focus.
    FocusablePie(QWidget* parent, int stage) : HoverRegion(parent)
    {
        makeKeyboardReachable(QStringLiteral("Stage %1").arg(stage));
    }
};

} // namespace

PieStages::PieStages(QWidget* page, PageBook* notebook3) : QObject(page), notebook3_(notebook3)
{
    // Bottom to top: the area around the text, the heading (the part outside the hint's area
    // does not reset), the hint and its arrow, the area over them, the text, the pies.
    resetArea(page, "PiePaintBox1", PiePaintBox1);
    makeLabel(page, "PieHeading", QStringLiteral("The Concept of Payment Snowballing"), HeadingAt,
        fonts::arial(16, true), colors::color(colors::Maroon));
    auto* hint = makeWrappedLabel(page, "PieHint", QStringLiteral("Begin by moving the mouse pointer over this graph"),
        HintPlace, fonts::arial(12), colors::color(colors::Maroon), Qt::AlignCenter);
    hint->setWordWrap(true);
    new PaintedPicture(page, "PieDownArrow", DownArrowPlace, paintDownArrow, describeDownArrow());
    resetArea(page, "PiePaintBox2", PiePaintBox2);
    resetArea(page, "PaintBox1", PaintBox1);
    // Raising the text notebook puts it over the reset areas just built, so the pointer on the
    // text is not caught by them. The pies created after this line still lie over it.
    notebook3_->raise();

    for (int stage = 1; stage <= PieStageCount; ++stage) {
        const std::size_t i = std::size_t(stage - 1);
        const QRect place(PiePlaces[i], PieSize);
        const QByteArray prefix = "Pie" + QByteArray::number(stage);
        const PanelStyle black { .color = Qt::black, .bevelOuter = Bevel::None };
        // Shadow2 is the drop shadow, 3 pixels down and right; Shadow1 is a black frame one pixel
        // wider on each side. Both lie under the white panel made after them and mark the hovered
        // stage.
        shadows_[i] = quenlow::place(new Panel(page, black), (prefix + "Shadow2").constData(),
            place.translated(ShadowOffset, ShadowOffset));
        frames_[i] = quenlow::place(new Panel(page, black), (prefix + "Shadow1").constData(), place.adjusted(-1, -1, 1, 1));
        for (Panel* highlight : { shadows_[i], frames_[i] })
            highlight->setProperty("allowsOverlap", true);
        panels_[i] = quenlow::place(new Panel(page, PanelStyle { .color = Qt::white, .bevelOuter = Bevel::None }),
            (prefix + "Panel").constData(), place);
        auto* caption = makeWrappedLabel(panels_[i], nullptr, QStringLiteral("Stage %1").arg(stage), CaptionPlace,
            fonts::arial(12, true), colors::color(colors::DarkBlue), Qt::AlignCenter);
        caption->setWordWrap(false);
        images_[i] = quenlow::place(new FocusablePie(panels_[i], stage), ("PieImage" + QByteArray::number(stage)).constData(),
            PieImagePlace);
        // The lambda keeps the image pointer so it can check focus at paint time. rect.adjusted(0,
        // 0, -1, -1) keeps the 1-pixel outline inside the image.
        new PaintedPicture(images_[i], nullptr, images_[i]->rect(),
            [stage, image = images_[i]](QPainter& painter, const QRect& rect) {
                paintSnowballPie(painter, rect, stage);
                if (image->hasFocus()) {
                    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
                    painter.drawRect(rect.adjusted(0, 0, -1, -1));
                }
            },
            describeSnowballPie(stage));
        // stage is captured by value, so each pie reports its own number.
        connect(images_[i], &HoverRegion::mouseMoved, this, [this, stage] { PieImageMouseMove(stage); });
    }
    // Over the "Stage 5" caption only: moving off Stage 5 downwards resets, off the others not.
    resetArea(panels_.back(), "PaintBox2", PaintBox2);
}

// Each reset area is a named hover region marked allowsOverlap, and all of them are wired to the
// same reset slot.
HoverRegion* PieStages::resetArea(QWidget* parent, const char* name, const QRect& rect)
{
    auto* area = place(new HoverRegion(parent), name, rect);
    area->setProperty("allowsOverlap", true);
    connect(area, &HoverRegion::mouseMoved, this, &PieStages::PiePaintBox1MouseMove);
    return area;
}

void PieStages::showStageText(int page)
{
    // Changes the page only when it differs, since mouse moves arrive repeatedly over the same
    // pie.
    if (notebook3_->pageIndex() != page)
        notebook3_->setPageIndex(page);
}

// Trace: with the pointer first on Stage 3, the other frames are hidden and nothing else happens.
// Then on Stage 1: page 1, PieStarted set, frame 1 shown. Then on Stage 2: frame 1 hidden, page 2,
// frame 2 shown.
void PieStages::PieImageMouseMove(int stage)
{
    if (stage == 1) {
        showStageText(1);
        PieStarted = true;
    }
    HideOtherShadows(stage);
    if (!PieStarted)
        return;
    showStageText(stage);
    const std::size_t i = std::size_t(stage - 1);
    // A frame and its shadow are always hidden and shown together here, so checking the frame is
    // enough.
    if (frames_[i]->isHidden()) {
        frames_[i]->show();
        shadows_[i]->show();
    }
}

void PieStages::PiePaintBox1MouseMove()
{
    PieStarted = false;
    // Stage 0 matches no pie, so all five frames and shadows are hidden.
    HideOtherShadows(0);
    showStageText(0);
}

void PieStages::HideOtherShadows(int stage)
{
    for (int other = 1; other <= PieStageCount; ++other) {
        const std::size_t i = std::size_t(other - 1);
        if (other == stage)
            continue;
        // Stage 0 hides them all as they are; the others only touch a frame that is shown.
        if (stage == 0 || !frames_[i]->isHidden()) {
            frames_[i]->hide();
            shadows_[i]->hide();
        }
    }
}

} // namespace quenlow
