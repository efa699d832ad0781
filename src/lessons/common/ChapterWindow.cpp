#include "lessons/common/ChapterWindow.h"

#include "lessons/common/WebStuff.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"
#include "toolkit/PictureButton.h"
#include "toolkit/WebsiteStrip.h"
#include "toolkit/Widgets.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace quenlow {

namespace {

// Everything on the outer panel is placed in window client pixels; the panel itself starts 5
// pixels in, so children move left by that much.
constexpr QPoint OuterPanelAt { 5, 0 };
constexpr QSize OuterPanelSize { 622, 421 };

QRect onOuterPanel(int x, int y, int w, int h)
{
    return QRect(x - OuterPanelAt.x(), y - OuterPanelAt.y(), w, h);
}

enum class HeaderText { ChapterWord, ChapterNumber, Title, PageWord, PageNumber, OfWord, PageTotal };

struct HeaderCell {
    const char* name;
    int x;
    int width;
    HeaderText text;
    bool chapterColored; // the first three take the chapter's colour, the counter is slate teal
};

constexpr HeaderCell HeaderCells[] = {
    { "chapterWordPanel", 16, 49, HeaderText::ChapterWord, true },
    { "chapterNumberPanel", 73, 28, HeaderText::ChapterNumber, true },
    { "titlePanel", 126, 285, HeaderText::Title, true },
    { "pageWordPanel", 436, 49, HeaderText::PageWord, false },
    { "PageNumberPanel", 493, 35, HeaderText::PageNumber, false },
    { "ofWordPanel", 536, 28, HeaderText::OfWord, false },
    { "TotalPages", 570, 35, HeaderText::PageTotal, false },
};
constexpr int HeaderTop = 8;
constexpr int HeaderHeight = 22;
constexpr int HeaderShadowOffset = 4;

enum class FrameButton { Quit, Contents, PrevChapter, Back, NextChapter, Next };

struct ButtonSpec {
    FrameButton which;
    const char* name;
    const char* caption;
    QRgb color;
    QRect geometry; // window client pixels
};

constexpr ButtonSpec ButtonSpecs[] = {
    { FrameButton::Quit, "BtnQuit", "Quit", colors::Maroon, { 22, 389, 91, 29 } },
    { FrameButton::Contents, "BtnContents", "Table of Contents", colors::Gray, { 147, 390, 139, 29 } },
    { FrameButton::PrevChapter, "BtnPrevChapt", "Prev Chapter", colors::Teal, { 361, 389, 107, 29 } },
    { FrameButton::Back, "BtnBack", "Page Back", colors::Black, { 369, 389, 91, 29 } },
    { FrameButton::NextChapter, "BtnNextChapt", "Next Chapter", colors::Teal, { 491, 389, 107, 29 } },
    { FrameButton::Next, "BtnNext", "Next Page", colors::Black, { 499, 389, 91, 29 } },
};

constexpr QRect PageAreaRect { 13, 42, 588, 335 };
constexpr QPoint PageAreaShadowOffset { 6, 6 };
constexpr QRect NotebookRect { 4, 4, 578, 325 };
constexpr QRect WebsiteStripRect { 11, 428, 266, 18 };

PanelStyle headerStyle(const ChapterInfo& info, bool chapterColored)
{
    PanelStyle style { .color = colors::color(chapterColored ? info.headerColor : colors::SlateTeal),
        .bevelOuter = Bevel::Raised,
        .bevelInner = Bevel::Lowered,
        .textColor = Qt::white };
    if (chapterColored && info.headerLook == HeaderLook::OliveDither) {
        style.color = colors::color(colors::Silver);
        style.pattern = Qt::Dense4Pattern;
        style.patternColor = colors::color(colors::Olive);
        style.textShadowColor = Qt::black;
    } else if (chapterColored && info.headerLook == HeaderLook::GreenDither) {
        style.color = QColor(0x00, 0x60, 0x00);
        style.pattern = Qt::Dense4Pattern;
        style.patternColor = QColor(0x00, 0xA0, 0x40);
        style.textShadowColor = Qt::black;
    }
    return style;
}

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

ChapterWindow::ChapterWindow(const ChapterInfo& info, QWidget* parent) : QDialog(parent), info_(info)
{
    setObjectName(QStringLiteral("TChapter_00%1").arg(info.number));
    setWindowTitle(QStringLiteral("Chapter %1").arg(info.number));
    setFixedSize(info.clientSize);
    setFont(fonts::system(13));
    setAutoFillBackground(true);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, colors::color(colors::Silver));
    setPalette(windowPalette);
    // A sizable frame with the usual caption buttons, but the size never changes.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
        | Qt::WindowMinimizeButtonHint);

    outerPanel = place(new Panel(this, PanelStyle { .color = colors::color(colors::Silver), .bevelOuter = Bevel::None }),
        info.outerPanel, QRect(OuterPanelAt, OuterPanelSize));
    buildHeader();

    auto* pageAreaShadow = new Panel(outerPanel, PanelStyle { .color = Qt::black, .bevelOuter = Bevel::None });
    pageAreaShadow->setGeometry(onOuterPanel(PageAreaRect.x(), PageAreaRect.y(), PageAreaRect.width(), PageAreaRect.height())
                                    .translated(PageAreaShadowOffset));
    pageArea = new Panel(outerPanel,
        PanelStyle { .color = colors::color(colors::Brown), .bevelOuter = Bevel::None, .singleBorder = true });
    pageArea->setObjectName(QStringLiteral("pageArea"));
    pageArea->setGeometry(onOuterPanel(PageAreaRect.x(), PageAreaRect.y(), PageAreaRect.width(), PageAreaRect.height()));

    Notebook1 = new PageBook(pageArea);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->setGeometry(NotebookRect);
    Notebook1->setFont(fonts::arial(12, true));
    QPalette pagePalette = Notebook1->palette();
    pagePalette.setColor(QPalette::Window, Qt::white);
    pagePalette.setColor(QPalette::WindowText, Qt::black);
    Notebook1->setPalette(pagePalette);
    Notebook1->setAutoFillBackground(true);

    buildButtons();

    websiteStrip = new WebsiteStrip(this, { info.websiteStrip, "Label57", "Label58" }, WebsiteHost,
        QStringLiteral(" Double-click to visit our website "));
    websiteStrip->setGeometry(WebsiteStripRect);
    connect(websiteStrip, &Panel::doubleClicked, this, &ChapterWindow::WebsiteStripDblClick);
}

void ChapterWindow::buildHeader()
{
    for (const HeaderCell& cell : HeaderCells) {
        auto* shadow = new Panel(outerPanel, PanelStyle { .color = Qt::black, .bevelOuter = Bevel::None });
        shadow->setGeometry(onOuterPanel(cell.x + HeaderShadowOffset, HeaderTop + HeaderShadowOffset, cell.width, HeaderHeight));
    }
    for (const HeaderCell& cell : HeaderCells) {
        PanelStyle style = headerStyle(info_, cell.chapterColored);
        if (cell.text == HeaderText::Title)
            style.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        auto* panel = new Panel(outerPanel, style);
        panel->setObjectName(QString::fromLatin1(cell.name));
        panel->setGeometry(onOuterPanel(cell.x, HeaderTop, cell.width, HeaderHeight));
        const bool picture = cell.chapterColored && info_.headerLook != HeaderLook::Plain;
        panel->setFont(fonts::arial(11, picture));
        panel->setCaption(headerCaption(info_, cell.text));
        if (cell.text == HeaderText::PageNumber)
            PageNumberPanel = panel;
        else if (cell.text == HeaderText::PageTotal)
            TotalPages = panel;
    }
}

void ChapterWindow::buildButtons()
{
    for (const ButtonSpec& row : ButtonSpecs) {
        if ((row.which == FrameButton::PrevChapter && !info_.hasPrevChapter)
            || (row.which == FrameButton::NextChapter && !info_.hasNextChapter))
            continue;
        auto* button = new PictureButton(QString::fromLatin1(row.caption), colors::color(row.color), outerPanel);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(onOuterPanel(row.geometry.x(), row.geometry.y(), row.geometry.width(), row.geometry.height()));
        switch (row.which) {
        case FrameButton::Quit:
            BtnQuit = button;
            connect(button, &QPushButton::clicked, this, &ChapterWindow::BtnQuitClick);
            break;
        case FrameButton::Contents:
            BtnContents = button;
            connect(button, &QPushButton::clicked, this, &ChapterWindow::BtnContentsClick);
            break;
        case FrameButton::PrevChapter:
            BtnPrevChapt = button;
            connect(button, &QPushButton::clicked, this, &ChapterWindow::BtnPrevChaptClick);
            break;
        case FrameButton::Back:
            BtnBack = button;
            connect(button, &QPushButton::clicked, this, &ChapterWindow::BtnBackClick);
            break;
        case FrameButton::NextChapter:
            BtnNextChapt = button;
            connect(button, &QPushButton::clicked, this, &ChapterWindow::BtnNextChaptClick);
            break;
        case FrameButton::Next:
            BtnNext = button;
            connect(button, &QPushButton::clicked, this, &ChapterWindow::BtnNextClick);
            break;
        }
    }
    BtnNext->setDefault(true);
    // The pairs share their places; page 1 shows Prev Chapter and Next Page.
    BtnBack->hide();
    if (BtnNextChapt)
        BtnNextChapt->hide();
}

void ChapterWindow::buildPages(const std::vector<const char*>& outerPages, const std::vector<InnerBookSpec>& innerBooks)
{
    for (const char* caption : outerPages)
        Notebook1->addPage(QString::fromLatin1(caption));
    for (const InnerBookSpec& book : innerBooks) {
        auto* pageBook = new PageBook(page(book.hostPage));
        pageBook->setObjectName(QString::fromLatin1(book.name));
        pageBook->setGeometry(book.geometry);
        for (const char* caption : book.pages)
            pageBook->addPage(QString::fromLatin1(caption));
    }
}

QWidget* ChapterWindow::page(const char* caption) const
{
    const int index = Notebook1->indexOf(QString::fromLatin1(caption));
    Q_ASSERT_X(index >= 0, "ChapterWindow::page", caption);
    return Notebook1->page(index);
}

PageBook* ChapterWindow::notebook(const char* name) const
{
    return findChild<PageBook*>(QString::fromLatin1(name));
}

int ChapterWindow::countPages() const
{
    return places_.empty() ? Notebook1->pageCount() : static_cast<int>(places_.size());
}

void ChapterWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (activated_)
        return;
    activated_ = true;
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    FormActivate();
}

void ChapterWindow::FormActivate()
{
    PageCount = countPages();
    TotalPages->setCaption(QString::number(PageCount));
    CurrentPage = 1;
    for (PageBook* book : findChildren<PageBook*>())
        book->setPageIndex(0);
    showPage(1);
    setButtonVisible(BtnBack, false);
    setButtonVisible(BtnNextChapt, false);
    activationHook();
    BtnNext->setFocus();
}

void ChapterWindow::showPage(int page)
{
    if (places_.empty()) {
        Notebook1->setPageIndex(page - 1);
        return;
    }
    const PagePlace& place = places_.at(static_cast<std::size_t>(page - 1));
    Notebook1->setPageIndex(Notebook1->indexOf(QString::fromLatin1(place.outerPage)));
    if (place.innerBook) {
        PageBook* inner = notebook(place.innerBook);
        inner->setPageIndex(inner->indexOf(QString::fromLatin1(place.innerPage)));
    }
}

void ChapterWindow::stepTo(int page)
{
    const int from = CurrentPage;
    CurrentPage = page;
    showPage(page);
    pageHook(page, from);
    PageNumberPanel->setCaption(QString::number(page));
    PageNumberPanel->repaint();
    UpdateNavButtons();
}

void ChapterWindow::BtnNextClick()
{
    if (CurrentPage >= PageCount)
        return;
    stepTo(CurrentPage + 1);
}

void ChapterWindow::BtnBackClick()
{
    if (CurrentPage <= 1)
        return;
    stepTo(CurrentPage - 1);
}

void ChapterWindow::UpdateNavButtons()
{
    // The pairs change only on the first two and the last two pages; on the pages between, the
    // buttons keep the state set on the way there.
    const int p = CurrentPage;
    const int n = PageCount;
    struct Visibility {
        bool prevChapter, back, nextChapter, next;
    };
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
    setButtonVisible(BtnPrevChapt, wanted.prevChapter);
    setButtonVisible(BtnBack, wanted.back);
    setButtonVisible(BtnNextChapt, wanted.nextChapter);
    setButtonVisible(BtnNext, wanted.next);
}

void ChapterWindow::setButtonVisible(PictureButton* button, bool visible)
{
    if (!button || button->isVisibleTo(this) == visible)
        return;
    // A hidden button must not keep the keyboard: Enter would otherwise reach whatever button
    // Qt hands the focus to next (Next Chapter on the last page).
    if (!visible && button->hasFocus())
        button->clearFocus();
    button->setVisible(visible);
}

void ChapterWindow::BtnQuitClick()
{
    finish(ChapterOutcome::Quit);
}

void ChapterWindow::BtnContentsClick()
{
    finish(ChapterOutcome::Contents);
}

void ChapterWindow::BtnNextChaptClick()
{
    finish(ChapterOutcome::NextChapter);
}

void ChapterWindow::BtnPrevChaptClick()
{
    finish(ChapterOutcome::PreviousChapter);
}

void ChapterWindow::WebsiteStripDblClick()
{
    ShowWebsitePage(this);
}

void ChapterWindow::keyPressEvent(QKeyEvent* event)
{
    // There is no cancel button: Esc does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ChapterWindow::reject()
{
    // The caption-bar close button, the system menu and Alt+F4 all end a chapter with Quit.
    finish(ChapterOutcome::Quit);
}

} // namespace quenlow
