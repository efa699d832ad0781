#pragma once
// The contents window, the program's main window: one button per chapter, Start, Quit and the
// ways to the website. Its chapter runner shows the chapter windows one at a time.

#include "lessons/kit/ChapterWindow.h"
#include "toolkit/LessonLink.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>

class QCloseEvent;
class QPushButton;

namespace quenlow {

class PictureButton;
class FarewellWindow;
class UpdateNotice;
class WebsiteStrip;

namespace test {
struct ContentsWindowAccess;
}

class ContentsWindow final : public QWidget {
    Q_OBJECT
public:
    explicit ContentsWindow(QWidget* parent = nullptr);

    // The two other long-lived windows, created after this one at start-up. Without an update
    // notice the activation check shows none (the render tool takes its picture so).
    void setFarewellWindow(FarewellWindow* goodbye) { goodbye_ = goodbye; }
    void setUpdateNotice(UpdateNotice* staleDate) { staleDate_ = staleDate; }

    // Shows a chapter at a page through the runner, as a chapter button would but at `page`:
    // from the event loop, so the runner never runs inside the caller's click. A chapter already
    // open turns to the page, or makes way for the one asked for.
    void openLessonPage(LessonPage page);

Q_SIGNALS:
    // The activation check has run to its end: the update notice, when due, has come and gone.
    // The checks are queued behind showing and activation, so this is how a caller knows they ran.
    void activationHandled();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend struct test::ContentsWindowAccess;

    void buildHeader();
    void buildChapterButtons();
    void buildFooter();
    void checkOnActivation();
    void checkUpdateNotice();
    bool buttonBeingPressed() const;
    void setQuitAndStartEnabled(bool enabled);

    void chapterClicked(int chapter);
    void startClicked();
    void quitClicked();
    void visitWebsite();
    void openPlannerClicked();
    void showLessonPage(LessonPage page);

    // The chapter runner (ChapterRunner.cpp): shows currentChapter_ from `firstPage`, then
    // whatever the chapters' outcomes lead to, until one leads back here or ends the program.
    void runChapters(int firstPage = 1);
    // Takes a lesson page asked for while the runner was busy: true when there was one.
    bool takeRequestedPage(int& page);

    WebsiteStrip* websiteStrip_ = nullptr;
    std::array<PictureButton*, 9> chapterButtons_ {}; // SBtn01 .. SBtn08, SBtn10
    PictureButton* quitButton_ = nullptr;
    PictureButton* startButton_ = nullptr;
    QPushButton* planButton_ = nullptr;

    FarewellWindow* goodbye_ = nullptr;
    UpdateNotice* staleDate_ = nullptr;
    // The chapter the runner shows next, 1 to 9.
    int currentChapter_ = 1;
    // The update notice has been shown in this run.
    bool staleNoticeShown_ = false;
    bool activating_ = false;
    bool closing_ = false;
    // At most one runner at a time: true for the whole of a runChapters call, including the
    // pending messages it lets through after a chapter closes. Chapter-button, Start and Quit
    // clicks that arrive meanwhile are ignored, so only the running pass moves currentChapter_ or
    // ends the program.
    bool runningChapters_ = false;
    // The chapter window the runner has open, and a lesson page asked for meanwhile.
    QPointer<ChapterWindow> openChapter_;
    std::optional<LessonPage> requestedPage_;
};

} // namespace quenlow
