#pragma once
// The frame every chapter window shares: header and page counter, the brown page area with its
// page books, the six paging and outcome buttons, the website strip, and the rules that show and
// hide the paging buttons. A chapter supplies its catalog entry, its page books and the place of
// each page in them, and overrides the hooks it needs.
//
// Flow: the runner shows the window -> activate() counts the pages, shows page 1 and runs the
// chapter's activation hook (then turns to the first page asked for) -> Next/Back move one page,
// run the chapter's page hook, write the counter and set the paging buttons -> an outcome button
// (or the close box) ends the window.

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
    int pageShown() const { return currentPage_; }
    int pageCount() const { return pageCount_; }

    // Notebook1 or a nested book, by name.
    PageBook* notebook(const char* name) const;

    // Greys out (or restores) the ways out of the chapter while a calculator runs: Quit, Table
    // of Contents, Page Back and Next Chapter, each repainted at once.
    void setNavigationLocked(bool locked);

    // Ends the window's modal loop with this outcome.
    void finish(ChapterOutcome outcome) { done(static_cast<int>(outcome)); }

    // One page forward or back, as Next Page and Page Back do; nothing past either end.
    void nextPage();
    void previousPage();
    // The page the window shows when it first opens (page 1 unless set), reached page by page
    // as Next Page would, so the chapter's page hooks set every page up as usual.
    void startAtPage(int page) { firstPage_ = page; }
    // Turns to `page` (kept within the chapter) page by page, forward or back.
    void turnTo(int page);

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

    // The frame's parts the chapters lay their pages on or take into their own tab order.
    PageBook* pageBook = nullptr; // "Notebook1"
    Panel* pageArea = nullptr;
    PictureButton* quitButton = nullptr;
    PictureButton* contentsButton = nullptr;
    PictureButton* prevChapterButton = nullptr; // absent in Chapter 1
    PictureButton* backButton = nullptr;
    PictureButton* nextChapterButton = nullptr; // absent in Chapter 9
    PictureButton* nextButton = nullptr;

private:
    // Where one numbered page lives: a page of Notebook1 and, for a numbered nested book, the
    // page of that book.
    struct PagePlace {
        int outerIndex;
        PageBook* nested = nullptr;
        int nestedIndex = 0;
    };

    // Page 1, the paging buttons as on page 1, then the chapter's activation hook.
    void activate();
    void updatePagingButtons();
    void visitWebsite();
    void buildHeader();
    void buildButtons();
    void buildPages(PageTable pages);
    void showPage(int page);
    void stepTo(int page);
    void setButtonVisible(PictureButton* button, bool visible);
    void placeButtonsLastInTabOrder();

    const ChapterInfo& info_;
    int pageCount_ = 0;
    int currentPage_ = 1;
    Panel* pageNumber_ = nullptr;
    Panel* pageTotal_ = nullptr;
    Panel* outerPanel_ = nullptr;
    WebsiteStrip* websiteStrip_ = nullptr;
    std::vector<PagePlace> places_;
    bool activated_ = false;
    int firstPage_ = 1;
};

} // namespace quenlow
