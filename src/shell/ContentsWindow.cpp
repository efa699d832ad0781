#include "shell/ContentsWindow.h"

#include "shell/MakerNames.h"
#include "shell/UpdateNotice.h"
#include "shell/FarewellWindow.h"
#include "shell/WindowPlacement.h"
#include "art/AwardBadge.h"
#include "art/ChapterButtonArt.h"
#include "art/HaloLettering.h"
#include "art/PaintedPicture.h"
#include "lessons/kit/ChapterCatalog.h"
#include "website/WebsitePage.h"
#include "platform/Platform.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/PictureButton.h"
#include "toolkit/PlannerLink.h"
#include "toolkit/ProgramLook.h"
#include "toolkit/WebsiteStrip.h"
#include "toolkit/PlainControls.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace quenlow {

namespace {
constexpr QSize ClientSize { 632, 453 }; // a 640 x 480 window

struct LabelRow {
    QPoint at;
    int pixels;
};
constexpr LabelRow TitleRow { { 24, 5 }, 27 };
constexpr LabelRow CopyrightRow { { 20, 36 }, 12 };
constexpr LabelRow RightsRow { { 82, 52 }, 12 };
constexpr LabelRow PromptRow { { 190, 374 }, 13 };

constexpr QRect StripPlace { 347, 12, 266, 18 };
constexpr WebsiteStripNames StripNames { "Panel2", "Label3", "Label4" };

// Chapter n's button, in order: SBtn10 is Chapter 9's.
constexpr std::array<const char*, 9> ChapterButtonNames {
    "SBtn01", "SBtn02", "SBtn03", "SBtn04", "SBtn05", "SBtn06", "SBtn07", "SBtn08", "SBtn10"
};
constexpr int ChapterButtonLeft = 162;
constexpr int ChapterButtonTop = 77;
constexpr int ChapterButtonPitch = 32;
constexpr QSize ChapterButtonSize { 307, 33 };

constexpr QRect BadgePanelPlace { 19, 89, 113, 105 };
constexpr QRect BadgePlace { 16, 2, 81, 81 };
constexpr QRect BadgeCaptionPlace { 0, 86, 113, 16 };

// "My Debt Plan" in the free column under the badge, as wide as the badge's panel and as tall as
// the buttons at the foot.
constexpr QRect PlanButtonPlace { 19, 214, 113, 29 };

constexpr QRect QuitPlace { 22, 402, 91, 29 };
constexpr QRect WebsiteButtonPlace { 236, 402, 161, 29 };
constexpr QRect StartPlace { 520, 402, 91, 29 };
} // namespace

ContentsWindow::ContentsWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Chapter_000"));
    setWindowTitle(maker::ProgramTitle);
    setFont(fonts::system(11, true));
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, colors::color(colors::Silver));
    setPalette(silver);

    buildHeader();
    buildChapterButtons();
    buildFooter();
    fixAndCentre(this, ClientSize);
}

void ContentsWindow::buildHeader()
{
    makeLabel(this, "Label1", maker::ProgramTitle, TitleRow.at, fonts::arial(TitleRow.pixels, true));
    makeLabel(this, "Label2", maker::Copyright, CopyrightRow.at, fonts::arial(CopyrightRow.pixels, true));
    makeLabel(this, "Label5", maker::RightsReserved, RightsRow.at, fonts::arial(RightsRow.pixels, true));

    websiteStrip_ = new WebsiteStrip(this, StripNames, WebsiteHost, QStringLiteral("Double-click to visit our website"));
    websiteStrip_->setGeometry(StripPlace);
    // The strip takes the focus on activation so that no button shows a focus ring.
    websiteStrip_->setFocusPolicy(Qt::ClickFocus);
    // Holding the focus, it is what a screen reader announces first (the strip names itself by
    // the sentence it shows).
    connect(websiteStrip_, &Panel::doubleClicked, this, &ContentsWindow::visitWebsite);
}

void ContentsWindow::buildChapterButtons()
{
    for (std::size_t i = 0; i < ChapterButtonNames.size(); ++i) {
        const ChapterInfo& chapter = Chapters[i];
        const QColor color = colors::color(chapter.headerColor);
        const QString title = QString::fromLatin1(chapter.contentsTitle);
        auto* button = new PictureButton(title, color, this);
        const QRect geometry(QPoint(ChapterButtonLeft, ChapterButtonTop + ChapterButtonPitch * int(i)), ChapterButtonSize);
        place(button, ChapterButtonNames[i], geometry);
        // Tab reaches the chapters in order; a click still leaves the focus (and its mark) alone.
        button->setFocusPolicy(Qt::TabFocus);
        button->setAccessibleName(QStringLiteral("Chapter %1, %2").arg(chapter.number).arg(title));
        button->setPicture([number = chapter.number, title, color](QPainter& painter, const QRect& rect, bool enabled) {
            paintChapterButton(painter, rect, number, title, color, enabled);
        });
        connect(button, &QPushButton::clicked, this, [this, number = chapter.number] { chapterClicked(number); });
        chapterButtons_[i] = button;
    }
}

void ContentsWindow::buildFooter()
{
    QLabel* prompt = makeLabel(this, "Label6", QStringLiteral("Click Start button or any Chapter button"), PromptRow.at,
        fonts::arial(PromptRow.pixels, true), Qt::white);
    ringLabelLettering(*prompt, colors::color(colors::SilverHalo));

    auto* badgePanel = new Panel(this, PanelStyle { .color = colors::color(colors::Silver), .bevelOuter = Bevel::None });
    place(badgePanel, "Panel1", BadgePanelPlace);
    new PaintedPicture(badgePanel, "Image1", BadgePlace, paintAwardBadge, describeAwardBadge());
    makeWrappedLabel(badgePanel, "Label7", QStringLiteral("April 1998"), BadgeCaptionPlace, font(), Qt::black,
        Qt::AlignHCenter | Qt::AlignTop);

    planButton_ = place(new QPushButton(QStringLiteral("My Debt Plan"), this), "BtnPlan", PlanButtonPlace);
    planButton_->setAccessibleDescription(QStringLiteral("Opens the planner, where you plan paying off your own debts"));
    // Tab reaches it right after the chapters.
    setTabOrder(chapterButtons_.back(), planButton_);
    // Shown only where the program has a planner to open (tests may have none).
    planButton_->setVisible(plannerLinked());
    connect(planButton_, &QPushButton::clicked, this, &ContentsWindow::openPlannerClicked);

    quitButton_ = place(new PictureButton(QStringLiteral("Quit"), colors::color(colors::Maroon), this), "BtnQuit", QuitPlace);
    auto* websiteButton = place(new QPushButton(QStringLiteral("Visit Our Website"), this), "Button1", WebsiteButtonPlace);
    makeButtonStandOut(*websiteButton);
    startButton_ = place(new PictureButton(QStringLiteral("Start"), colors::color(colors::Navy), this), "BtnStart", StartPlace);

    connect(quitButton_, &QPushButton::clicked, this, &ContentsWindow::quitClicked);
    connect(websiteButton, &QPushButton::clicked, this, &ContentsWindow::visitWebsite);
    connect(startButton_, &QPushButton::clicked, this, &ContentsWindow::startClicked);
}

void ContentsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Not every window system activates a window on show (a bare X server does not), so the
    // first show runs the activation check too, once the window is on screen.
    QMetaObject::invokeMethod(this, &ContentsWindow::checkOnActivation, Qt::QueuedConnection);
}

void ContentsWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QMetaObject::invokeMethod(this, &ContentsWindow::checkOnActivation, Qt::QueuedConnection);
}

void ContentsWindow::checkOnActivation()
{
    // The notice is modal: closing it activates this window again while the check still runs.
    if (activating_ || closing_ || !isVisible())
        return;
    activating_ = true;
    checkUpdateNotice();
    activating_ = false;
    if (!buttonBeingPressed())
        websiteStrip_->setFocus();
    Q_EMIT activationHandled();
}

bool ContentsWindow::buttonBeingPressed() const
{
    // Where the window system activates a window only once it is clicked (X11 without a window
    // manager, after a chapter or the update notice closed), this check runs between the press
    // that gave Start, Quit or the website button the focus and its release. A button that loses
    // the focus ends its press, and the release would then click nothing.
    const auto* button = qobject_cast<const QAbstractButton*>(focusWidget());
    return button && button->isDown();
}

void ContentsWindow::checkUpdateNotice()
{
    if (!updateNoticeDue(platform().localDateTime()))
        return;
    if (staleNoticeShown_ || !staleDate_)
        return;
    setQuitAndStartEnabled(false);
    staleDate_->exec();
    setQuitAndStartEnabled(true);
    staleNoticeShown_ = true;
}

void ContentsWindow::setQuitAndStartEnabled(bool enabled)
{
    quitButton_->setEnabled(enabled);
    startButton_->setEnabled(enabled);
    // Painted at once: the runner makes a chapter next, which holds the event loop a while.
    quitButton_->repaint();
    startButton_->repaint();
}

void ContentsWindow::chapterClicked(int chapter)
{
    // A click held back behind a closing chapter must not retarget the runner that is still going.
    if (runningChapters_)
        return;
    currentChapter_ = chapter;
    runChapters();
}

void ContentsWindow::startClicked()
{
    runChapters();
}

void ContentsWindow::quitClicked()
{
    // Like a chapter-button click held back behind a closing chapter: the running pass alone
    // decides whether the program ends, so the farewell window never opens from inside it.
    if (runningChapters_)
        return;
    close();
}

void ContentsWindow::visitWebsite()
{
    ShowWebsitePage(this);
}

void ContentsWindow::openPlannerClicked()
{
    openPlanner(this);
}

void ContentsWindow::openLessonPage(LessonPage page)
{
    QMetaObject::invokeMethod(this, [this, page] { showLessonPage(page); }, Qt::QueuedConnection);
}

void ContentsWindow::closeEvent(QCloseEvent* event)
{
    // The farewell window is shown once, however many closes arrive while it is open.
    if (closing_) {
        event->accept();
        return;
    }
    closing_ = true;
    hide();
    // The program ends with this window: the planner, which saves every change, goes with it.
    closePlanner();
    if (goodbye_)
        goodbye_->exec();
    event->accept();
}

} // namespace quenlow
