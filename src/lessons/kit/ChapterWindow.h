#pragma once
// The frame every chapter window shares: header and page counter, the brown page area with its
// page books, the six paging and outcome buttons, the website strip, and the rules that show and
// hide the paging buttons. A chapter supplies its catalog entry, its page books and the place of
// each page in them, and overrides the hooks it needs.
//
// Flow: the runner shows the window -> FormActivate counts the pages, shows page 1 and runs the
// chapter's activation hook -> Next/Back move one page, run the chapter's page hook, write the
// counter and call UpdateNavButtons -> an outcome button (or the close box) ends the window.

#include "lessons/kit/ChapterCatalog.h"
#include "lessons/kit/ChapterOutcome.h"

#include <QDialog>
#include <QRect>
#include <span>
#include <vector>

namespace quenlow {

class PageBook;
class Panel;
class PictureButton;
class WebsiteStrip;

// A page book nested on one page of Notebook1.
struct NestedBook {
    const char* name;                      // "Notebook2"
    QRect geometry;                        // on its host page
    std::span<const char* const> pages;    // captions, in order
    // Each page of the book is one numbered page of the chapter. A book that is not numbered
    // (hover descriptions, pie stages) is one numbered page with its host, and the chapter
    // turns its pages itself.
    bool numbered = true;
};

// One page of Notebook1, with the book nested on it, if any.
struct OuterPage {
    const char* caption;
    const NestedBook* nested = nullptr;
};

// A chapter's pages, written once: Notebook1's pages in order and the books nested on them.
// The page books, the map from page numbers to page-book pages and PageCount all follow
// from it.
using PageTable = std::span<const OuterPage>;

class ChapterWindow : public QDialog {
    Q_OBJECT
public:
    // Builds the frame and the page books of `pages`; the chapter then fills the pages.
    ChapterWindow(const ChapterInfo& info, PageTable pages, QWidget* parent);

    const ChapterInfo& info() const { return info_; }

    // The page shown, 1-based, and the number of pages.
    int pageShown() const { return CurrentPage; }
    int pageCount() const { return PageCount; }

    // Notebook1 or a nested book, by name.
    PageBook* notebook(const char* name) const;

    void UpdateNavButtons();
    // Greys out (or restores) the ways out of the chapter while a calculator runs: Quit, Table
    // of Contents, Page Back and Next Chapter, each repainted at once.
    void setNavigationLocked(bool locked);

    // Ends the window's modal loop with this outcome.
    void finish(ChapterOutcome outcome) { done(static_cast<int>(outcome)); }

public Q_SLOTS:
    void FormActivate();
    void BtnNextClick();
    void BtnBackClick();
    void BtnQuitClick();
    void BtnContentsClick();
    void BtnNextChaptClick();
    void BtnPrevChaptClick();
    void WebsiteStripDblClick();

protected:
    // A page of Notebook1 by caption. An unknown caption is a programming error and stops the
    // program in every build type.
    QWidget* page(const char* caption) const;

    // Runs after the frame's activation steps.
    virtual void activationHook() { }
    // Runs after the page books show page `page`, reached from `from` by Next or Back.
    virtual void pageHook(int page, int from) { Q_UNUSED(page) Q_UNUSED(from) }

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

    // The frame's state, under the names the lessons use.
    int PageCount = 0;
    int CurrentPage = 1;

    PageBook* Notebook1 = nullptr;
    Panel* PageNumberPanel = nullptr;
    Panel* TotalPages = nullptr;
    PictureButton* BtnQuit = nullptr;
    PictureButton* BtnContents = nullptr;
    PictureButton* BtnPrevChapt = nullptr; // absent in Chapter 1
    PictureButton* BtnBack = nullptr;
    PictureButton* BtnNextChapt = nullptr; // absent in Chapter 9
    PictureButton* BtnNext = nullptr;
    Panel* outerPanel = nullptr;
    Panel* pageArea = nullptr;
    WebsiteStrip* websiteStrip = nullptr;

private:
    // Where one numbered page lives: a page of Notebook1 and, for a numbered nested book, the
    // page of that book.
    struct PagePlace {
        int outerIndex;
        PageBook* nested = nullptr;
        int nestedIndex = 0;
    };

    void buildHeader();
    void buildButtons();
    void buildPages(PageTable pages);
    void showPage(int page);
    void stepTo(int page);
    void setButtonVisible(PictureButton* button, bool visible);
    void placeButtonsLastInTabOrder();

    const ChapterInfo& info_;
    std::vector<PagePlace> places_;
    bool activated_ = false;
};

} // namespace quenlow
