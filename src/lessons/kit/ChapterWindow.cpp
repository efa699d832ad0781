/*
 * Builds the frame of a chapter window from its catalog entry and from fixed tables of header
 * cells and buttons, then turns the window through the chapter's numbered pages. The constructor
 * creates the outer panel, the header, the page area with Notebook1 and the buttons, then maps the
 * page table into places_, one entry per numbered page. On the first show, activate() counts those
 * places, writes the total and shows page 1. It then runs the activation hook, and turnTo() walks
 * to the page asked for. Next and Back go through stepTo(), which shows the page, runs the page
 * hook, writes the counter and sets the paging buttons.
 */
#include "lessons/kit/ChapterWindow.h"

#include "art/HeaderPicture.h"
#include "website/WebsitePage.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"
#include "toolkit/PictureButton.h"
#include "toolkit/WebsiteStrip.h"
#include "toolkit/PlainControls.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace quenlow {

namespace {

// The frame's places. Each is given on the control's parent, as the design lists them: the
// outer panel and the website strip on the window, the header, page area and buttons on the
// outer panel, Notebook1 on the page area.
struct FrameLayout {
    QRect outerPanel;       // on the window; holds everything but the website strip
    QRect pageArea;         // on the outer panel
    QPoint pageAreaShadow;  // offset of the black shadow behind the page area
    QRect notebook;         // on the page area
    QRect websiteStrip;     // on the window
    int headerTop;
    int headerHeight;
    int headerShadow;       // offset of each header panel's shadow, right and down
};

// The page area's shadow, for example, lands at (13+6, 42+6) = (19, 48) with the page area's size.
// The Chapter word cell's shadow sits at (16+4, 8+4) = (20, 12).
constexpr FrameLayout Layout {
    .outerPanel = { 5, 0, 622, 421 },
    .pageArea = { 13, 42, 588, 335 },
    .pageAreaShadow = { 6, 6 },
    .notebook = { 4, 4, 578, 325 },
    .websiteStrip = { 11, 428, 266, 18 },
    .headerTop = 8,
    .headerHeight = 22,
    .headerShadow = 4,
};

// Which caption a header cell shows; headerCaption() turns each value into its text.
enum class HeaderText { ChapterWord, ChapterNumber, Title, PageWord, PageNumber, OfWord, PageTotal };

// One header panel: its name, and its left edge and width on the outer panel. The top and height
// come from Layout for every cell.
struct HeaderCell {
    const char* name;
    int x;
    int width;
    HeaderText text;
    bool chapterColored; // the first three take the chapter's colour, the counter is slate teal
};

// Seven cells, left to right. Only the three chapter-coloured cells can carry a header picture.
constexpr HeaderCell HeaderCells[] = {
    { "chapterWordPanel", 16, 49, HeaderText::ChapterWord, true },
    { "chapterNumberPanel", 73, 28, HeaderText::ChapterNumber, true },
    { "titlePanel", 126, 285, HeaderText::Title, true },
    { "pageWordPanel", 436, 49, HeaderText::PageWord, false },
    { "PageNumberPanel", 493, 35, HeaderText::PageNumber, false },
    { "ofWordPanel", 536, 28, HeaderText::OfWord, false },
    { "TotalPages", 570, 35, HeaderText::PageTotal, false },
};

enum class FrameButton { Quit, Contents, PrevChapter, Back, NextChapter, Next };

struct FrameButtonRow {
    FrameButton which;
    const char* name;
    const char* caption;
    QRgb color;
    QRect geometry; // on the outer panel
};

// Each paging pair shares its place: Prev Chapter spans x 361 to 467, and Page Back (369 to 459)
// lies inside it. Next Chapter and Next Page overlap the same way, so only one button of each pair
// is ever visible.
constexpr FrameButtonRow FrameButtonRows[] = {
    { FrameButton::Quit, "BtnQuit", "Quit", colors::Maroon, { 22, 389, 91, 29 } },
    { FrameButton::Contents, "BtnContents", "Table of Contents", colors::Gray, { 147, 390, 139, 29 } },
    { FrameButton::PrevChapter, "BtnPrevChapt", "Prev Chapter", colors::Teal, { 361, 389, 107, 29 } },
    { FrameButton::Back, "BtnBack", "Page Back", colors::Black, { 369, 389, 91, 29 } },
    { FrameButton::NextChapter, "BtnNextChapt", "Next Chapter", colors::Teal, { 491, 389, 107, 29 } },
    { FrameButton::Next, "BtnNext", "Next Page", colors::Black, { 499, 389, 91, 29 } },
};

// The outer bevel is raised and the inner one lowered, with white text. The fill is the chapter's
// colour or slate teal.
PanelStyle headerStyle(const ChapterInfo& info, bool chapterColored)
{
    return PanelStyle { .color = colors::color(chapterColored ? info.headerColor : colors::SlateTeal),
        .bevelOuter = Bevel::Raised,
        .bevelInner = Bevel::Lowered,
        .textColor = Qt::white };
}

// Chapters 4 and 5 show pictures of their header texts instead of captions.
PanelPicture headerPictureFor(HeaderLook look, const QString& text, Qt::Alignment alignment)
{
    // Plain chapters get no picture, so their panels show the caption only. The return after the
    // switch covers any value outside the enum.
    switch (look) {
    case HeaderLook::Plain:
        return nullptr;
    case HeaderLook::OliveDither:
        return headerPicture(text, HeaderDither::OliveOnSilver, alignment);
    case HeaderLook::GreenDither:
        return headerPicture(text, HeaderDither::Greens, alignment);
    }
    return nullptr;
}

// The page number starts at "1", and the total stays empty until activate() writes the count.
// Chapters with a header picture use its words for the title, without the leading blanks.
QString headerCaption(const ChapterInfo& info, HeaderText text)
{
    switch (text) {
    case HeaderText::ChapterWord:
        return QStringLiteral("Chapter");
    case HeaderText::ChapterNumber:
        return QString::number(info.number);
    case HeaderText::Title:
        // Picture headers show their words without the caption's leading blanks.
        return info.headerPicture ? QString::fromLatin1(info.headerPicture) : QString::fromLatin1(info.headerTitle);
    case HeaderText::PageWord:
        return QStringLiteral("Page");
    case HeaderText::PageNumber:
        return QStringLiteral("1");
    case HeaderText::OfWord:
        return QStringLiteral("of");
    case HeaderText::PageTotal:
        return {};
    }
    return {};
}

} // namespace

// info_ keeps a reference, so `info` must outlive the window; entries of the static Chapters table
// do.
ChapterWindow::ChapterWindow(const ChapterInfo& info, PageTable pages, QWidget* parent) : QDialog(parent), info_(info)
{
    // Chapter 4, for instance, is named "TChapter_004".
    setObjectName(QStringLiteral("TChapter_00%1").arg(info.number));
    setWindowTitle(QStringLiteral("Chapter %1").arg(info.number));
    // The caption names the number only; a screen reader announces the chapter by its title too.
    setAccessibleName(QStringLiteral("Chapter %1: %2").arg(info.number).arg(QString::fromLatin1(info.contentsTitle)));
    // Chapters 2 and 3 use the shorter client area (632 x 451); all others use 632 x 453.
    setFixedSize(info.clientSize);
    setFont(fonts::system(13));
    setAutoFillBackground(true);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, colors::color(colors::Silver));
    setPalette(windowPalette);
    // A sizable frame with the usual caption buttons, but the size never changes.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
        | Qt::WindowMinimizeButtonHint);

    // outerPanel_ must exist before buildHeader() and buildButtons(), since both parent their
    // widgets on it.
    outerPanel_ = place(new Panel(this, PanelStyle { .color = colors::color(colors::Silver), .bevelOuter = Bevel::None }),
        info.outerPanel, Layout.outerPanel);
    buildHeader();

    // The shadow is created before the page area, so as the older sibling it is drawn beneath it.
    auto* pageAreaShadow = new Panel(outerPanel_, PanelStyle { .color = Qt::black, .bevelOuter = Bevel::None });
    pageAreaShadow->setGeometry(Layout.pageArea.translated(Layout.pageAreaShadow));
    pageArea = new Panel(outerPanel_,
        PanelStyle { .color = colors::color(colors::Brown), .bevelOuter = Bevel::None, .singleBorder = true });
    pageArea->setObjectName(QStringLiteral("pageArea"));
    pageArea->setGeometry(Layout.pageArea);

    pageBook = new PageBook(pageArea);
    pageBook->setObjectName(QStringLiteral("Notebook1"));
    pageBook->setGeometry(Layout.notebook);
    pageBook->setFont(fonts::arial(12, true));
    QPalette pagePalette = pageBook->palette();
    pagePalette.setColor(QPalette::Window, Qt::white);
    pagePalette.setColor(QPalette::WindowText, Qt::black);
    pageBook->setPalette(pagePalette);
    pageBook->setAutoFillBackground(true);

    buildButtons();

    websiteStrip_ = new WebsiteStrip(this, { info.websiteStrip, "Label57", "Label58" }, WebsiteHost,
        QStringLiteral(" Double-click to visit our website "));
    websiteStrip_->setGeometry(Layout.websiteStrip);
    connect(websiteStrip_, &Panel::doubleClicked, this, &ChapterWindow::visitWebsite);

    // Runs last, once pageBook exists to take the pages.
    buildPages(pages);
}

void ChapterWindow::buildHeader()
{
    // Every shadow is created in a first pass, so all of them lie below every header panel created
    // in the second pass.
    for (const HeaderCell& cell : HeaderCells) {
        auto* shadow = new Panel(outerPanel_, PanelStyle { .color = Qt::black, .bevelOuter = Bevel::None });
        shadow->setGeometry(cell.x + Layout.headerShadow, Layout.headerTop + Layout.headerShadow, cell.width, Layout.headerHeight);
    }
    for (const HeaderCell& cell : HeaderCells) {
        PanelStyle style = headerStyle(info_, cell.chapterColored);
        if (cell.text == HeaderText::Title)
            style.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        if (cell.chapterColored)
            style.picture = headerPictureFor(info_.headerLook, headerCaption(info_, cell.text), style.alignment);
        auto* panel = new Panel(outerPanel_, style);
        panel->setObjectName(QString::fromLatin1(cell.name));
        panel->setGeometry(cell.x, Layout.headerTop, cell.width, Layout.headerHeight);
        panel->setFont(fonts::arial(11));
        panel->setCaption(headerCaption(info_, cell.text));
        // These two panels are kept so stepTo() and activate() can rewrite the counter.
        if (cell.text == HeaderText::PageNumber)
            pageNumber_ = panel;
        else if (cell.text == HeaderText::PageTotal)
            pageTotal_ = panel;
    }
}

void ChapterWindow::buildButtons()
{
    // Chapter 1 gets no Prev Chapter button and chapter 9 no Next Chapter button. Their pointers
    // stay null, which is why later code checks them.
    for (const FrameButtonRow& row : FrameButtonRows) {
        if ((row.which == FrameButton::PrevChapter && !info_.hasPrevChapter)
            || (row.which == FrameButton::NextChapter && !info_.hasNextChapter))
            continue;
        auto* button = new PictureButton(QString::fromLatin1(row.caption), colors::color(row.color), outerPanel_);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(row.geometry);
        switch (row.which) {
        case FrameButton::Quit:
            quitButton = button;
            connect(button, &QPushButton::clicked, this, [this] { finish(ChapterOutcome::Quit); });
            break;
        case FrameButton::Contents:
            contentsButton = button;
            connect(button, &QPushButton::clicked, this, [this] { finish(ChapterOutcome::Contents); });
            break;
        case FrameButton::PrevChapter:
            prevChapterButton = button;
            connect(button, &QPushButton::clicked, this, [this] { finish(ChapterOutcome::PreviousChapter); });
            break;
        case FrameButton::Back:
            backButton = button;
            connect(button, &QPushButton::clicked, this, &ChapterWindow::previousPage);
            break;
        case FrameButton::NextChapter:
            nextChapterButton = button;
            connect(button, &QPushButton::clicked, this, [this] { finish(ChapterOutcome::NextChapter); });
            break;
        case FrameButton::Next:
            nextButton = button;
            connect(button, &QPushButton::clicked, this, &ChapterWindow::nextPage);
            break;
        }
    }
    // Enter presses Next Page. The Next row is always in the table, so nextButton is never null
    // here.
    nextButton->setDefault(true);
    // The pairs share their places; page 1 shows Prev Chapter and Next Page.
    backButton->hide();
    if (nextChapterButton)
        nextChapterButton->hide();
}

void ChapterWindow::buildPages(PageTable pages)
{
    // One outer page with no nested book, or with an unnumbered book, gives one numbered page. A
    // numbered book gives one per book page. For example, pages A (plain), B (numbered book of 3)
    // and C (unnumbered book) yield places (0), (1,0), (1,1), (1,2), (2): five numbered pages.
    for (const OuterPage& outer : pages) {
        QWidget* host = pageBook->addPage(QString::fromLatin1(outer.caption));
        const int outerIndex = pageBook->pageCount() - 1;
        const NestedBook* nested = outer.nested;
        if (!nested) {
            places_.push_back({ outerIndex });
            continue;
        }
        auto* book = new PageBook(host);
        book->setObjectName(QString::fromLatin1(nested->name));
        book->setGeometry(nested->geometry);
        for (const char* caption : nested->pages)
            book->addPage(QString::fromLatin1(caption));
        if (!nested->numbered) {
            places_.push_back({ outerIndex });
            continue;
        }
        for (int index = 0; index < book->pageCount(); ++index)
            places_.push_back({ outerIndex, book, index });
    }
}

QWidget* ChapterWindow::page(const char* caption) const
{
    const int index = pageBook->indexOf(QString::fromLatin1(caption));
    // qFatal stops the program in every build, so callers never receive a null page.
    if (index < 0)
        qFatal("%s has no page \"%s\"", qPrintable(objectName()), caption);
    return pageBook->page(index);
}

// Notebook1 is answered directly. Any other name is searched among all descendants, giving null
// when none matches.
PageBook* ChapterWindow::notebook(const char* name) const
{
    if (qstrcmp(name, "Notebook1") == 0)
        return pageBook;
    return findChild<PageBook*>(QString::fromLatin1(name));
}

void ChapterWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show sets the window up. Later shows, such as after a restore, keep the page
    // and buttons as they are.
    if (activated_)
        return;
    activated_ = true;
    // The chapter fills its pages after the constructor, so the tab order is fixed here, before
    // the window is first used. The move centres the window on its screen's available area.
    placeButtonsLastInTabOrder();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    activate();
    turnTo(firstPage_);
}

void ChapterWindow::turnTo(int page)
{
    // Before activate() the count is 0, so a turn requested earlier does nothing. Otherwise
    // startAtPage(12) in a 10-page chapter walks 1 to 10, running each page hook on the way.
    if (pageCount_ < 1)
        return;
    page = std::clamp(page, 1, pageCount_);
    while (currentPage_ < page)
        nextPage();
    while (currentPage_ > page)
        previousPage();
}

void ChapterWindow::placeButtonsLastInTabOrder()
{
    // The chapter fills its pages after the frame is built, so their controls would follow the
    // buttons; Tab reads the page first, then the buttons left to right, then the website strip.
    const QList<QWidget*> buttons { quitButton, contentsButton, prevChapterButton, backButton, nextChapterButton, nextButton, websiteStrip_ };
    // The dialog's previous widget in the circular focus chain is the last one in the window, so
    // each button is appended after it. Null buttons and a button already at the end are skipped,
    // so no widget is linked to itself.
    QWidget* previous = previousInFocusChain();
    for (QWidget* button : buttons) {
        if (!button || button == previous)
            continue;
        setTabOrder(previous, button);
        previous = button;
    }
}

void ChapterWindow::activate()
{
    // Every page book, nested ones included, goes back to its first page. Page 1 is shown without
    // calling pageHook; the activation hook runs in its place.
    pageCount_ = static_cast<int>(places_.size());
    pageTotal_->setCaption(QString::number(pageCount_));
    currentPage_ = 1;
    for (PageBook* book : findChildren<PageBook*>())
        book->setPageIndex(0);
    showPage(1);
    setButtonVisible(backButton, false);
    setButtonVisible(nextChapterButton, false);
    activationHook();
    nextButton->setFocus();
}

void ChapterWindow::showPage(int page)
{
    // at() checks the 1-based page against places_. The outer book is turned first, then the
    // nested book on that page, if any.
    const PagePlace& place = places_.at(static_cast<std::size_t>(page - 1));
    pageBook->setPageIndex(place.outerIndex);
    if (place.nested)
        place.nested->setPageIndex(place.nestedIndex);
}

void ChapterWindow::stepTo(int page)
{
    // currentPage_ is updated before the hook, so pageShown() inside pageHook already returns the
    // new page; the old one arrives as `from`. repaint() draws the counter at once rather than
    // waiting for the event loop.
    const int from = currentPage_;
    currentPage_ = page;
    showPage(page);
    pageHook(page, from);
    pageNumber_->setCaption(QString::number(page));
    pageNumber_->repaint();
    updatePagingButtons();
}

void ChapterWindow::nextPage()
{
    if (currentPage_ >= pageCount_)
        return;
    stepTo(currentPage_ + 1);
}

void ChapterWindow::previousPage()
{
    if (currentPage_ <= 1)
        return;
    stepTo(currentPage_ - 1);
}

void ChapterWindow::updatePagingButtons()
{
    // The pairs change only on the first two and the last two pages; on the pages between, the
    // buttons keep the state set on the way there.
    const int p = currentPage_;
    const int n = pageCount_;
    struct Visibility {
        bool prevChapter, back, nextChapter, next;
    };
    // In a 10-page chapter, page 1 shows Prev Chapter and Next Page, pages 2 and 9 show Page Back
    // and Next Page, page 10 shows Page Back and Next Chapter, and pages 3 to 8 return early. This
    // holds because paging always moves one page at a time.
    Visibility wanted {};
    if (p == 1)
        wanted = { true, false, false, true };
    else if (p == 2)
        wanted = { false, true, false, true };
    else if (p == n - 1)
        wanted = { false, true, false, true };
    else if (p == n)
        wanted = { false, true, true, false };
    else
        return;
    setButtonVisible(prevChapterButton, wanted.prevChapter);
    setButtonVisible(backButton, wanted.back);
    setButtonVisible(nextChapterButton, wanted.nextChapter);
    setButtonVisible(nextButton, wanted.next);
}

void ChapterWindow::setNavigationLocked(bool locked)
{
    // Prev Chapter and Next Page are left as they are; a null Next Chapter (chapter 9) is skipped.
    for (PictureButton* button : { quitButton, contentsButton, backButton, nextChapterButton }) {
        if (!button)
            continue;
        button->setEnabled(!locked);
        button->repaint();
    }
}

void ChapterWindow::setButtonVisible(PictureButton* button, bool visible)
{
    // isVisibleTo(this) checks against the window itself, so this works before the window is
    // shown. A button already in the wanted state is left alone.
    if (!button || button->isVisibleTo(this) == visible)
        return;
    // A hidden button must not keep the keyboard: Enter would otherwise reach whatever button
    // Qt hands the focus to next (Next Chapter on the last page).
    if (!visible && button->hasFocus())
        button->clearFocus();
    button->setVisible(visible);
}

void ChapterWindow::visitWebsite()
{
    ShowWebsitePage(this);
}

// QDialog's own handler would turn Esc into reject(); here the key is swallowed, so only the
// caption bar and the outcome buttons close the window.
void ChapterWindow::keyPressEvent(QKeyEvent* event)
{
    // There is no cancel button: Esc does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The window therefore closes with result code 2.
void ChapterWindow::reject()
{
    // The caption-bar close button, the system menu and Alt+F4 all end a chapter with Quit.
    finish(ChapterOutcome::Quit);
}

} // namespace quenlow
