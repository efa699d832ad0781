#pragma once
// The frame every chapter window shares: header and page counter, the brown page area with its
// page books, the six paging and outcome buttons, the website strip, and the rules that show and
// hide the paging buttons. A chapter supplies its catalog entry, its page books and the place of
// each page in them, and overrides the hooks it needs.
//
// Flow: the runner shows the window -> FormActivate counts the pages, shows page 1 and runs the
// chapter's activation hook -> Next/Back move one page, run the chapter's page hook, write the
// counter and call UpdateNavButtons -> an outcome button (or the close box) ends the window.

#include "lessons/common/ChapterCatalog.h"
#include "lessons/common/ChapterOutcome.h"

#include <QDialog>
#include <QRect>
#include <vector>

namespace quenlow {

class PageBook;
class Panel;
class PictureButton;
class WebsiteStrip;

// A page book nested on a page of Notebook1.
struct InnerBookSpec {
    const char* name;                 // "Notebook2"
    const char* hostPage;             // caption of the Notebook1 page it lies on
    QRect geometry;                   // on that page
    std::vector<const char*> pages;   // captions
};

// Where one numbered page of the chapter lives.
struct PagePlace {
    const char* outerPage;            // caption of the Notebook1 page
    const char* innerBook = nullptr;  // name of a nested page book, if the page uses one
    const char* innerPage = nullptr;  // caption of the page in that book
};

class ChapterWindow : public QDialog {
    Q_OBJECT
public:
    ChapterWindow(const ChapterInfo& info, QWidget* parent);

    const ChapterInfo& info() const { return info_; }

    // The page shown, 1-based.
    int pageShown() const { return CurrentPage; }
    int pageCount() const { return PageCount; }

    PageBook* notebook(const char* name) const;

    // The frame's state, under the names the lessons use.
    int PageCount = 0;
    int CurrentPage = 1;

    void UpdateNavButtons();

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
    // Builds Notebook1 with these captions and the nested books; call once from the chapter's
    // constructor, then fill the pages.
    void buildPages(const std::vector<const char*>& outerPages, const std::vector<InnerBookSpec>& innerBooks = {});
    // The page map; empty means page p is Notebook1's page p - 1 (Chapters 1 and 2).
    void setPagePlaces(std::vector<PagePlace> places) { places_ = std::move(places); }
    QWidget* page(const char* caption) const;

    // The chapter's page count rule, from its page books.
    virtual int countPages() const;
    // Runs after the frame's activation steps.
    virtual void activationHook() { }
    // Runs after the page books show page `page`, reached from `from` by Next or Back.
    virtual void pageHook(int page, int from) { Q_UNUSED(page) Q_UNUSED(from) }

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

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
    void buildHeader();
    void buildButtons();
    void showPage(int page);
    void stepTo(int page);
    void setButtonVisible(PictureButton* button, bool visible);

    const ChapterInfo& info_;
    std::vector<PagePlace> places_;
    bool activated_ = false;
};

} // namespace quenlow
