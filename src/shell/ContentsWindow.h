#pragma once
// The contents window, the program's main window: one button per chapter, Start, Quit and the
// ways to the website. Its chapter runner shows the chapter windows one at a time.

#include <QWidget>
#include <array>

class QCloseEvent;
class QLabel;
class QPushButton;

namespace quenlow {

class PictureButton;
class FarewellWindow;
class UpdateNotice;
class WebsiteStrip;

class ContentsWindow final : public QWidget {
    Q_OBJECT
public:
    explicit ContentsWindow(QWidget* parent = nullptr);

    // The two other long-lived windows, created after this one at start-up.
    void setFarewellWindow(FarewellWindow* goodbye) { goodbye_ = goodbye; }
    void setUpdateNotice(UpdateNotice* staleDate) { staleDate_ = staleDate; }

    // The chapter RunChapters shows next, 1 to 9.
    int CurrentChapter = 1;
    // The update notice has been shown in this run.
    bool StaleNoticeShown = false;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    WebsiteStrip* Panel2 = nullptr;
    std::array<PictureButton*, 9> chapterButtons {}; // SBtn01 .. SBtn08, SBtn10
    PictureButton* BtnQuit = nullptr;
    PictureButton* BtnStart = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BtnPlan = nullptr; // "My Debt Plan"

public Q_SLOTS:
    void FormActivate();
    void SBtn01Click() { chapterButtonClick(1); }
    void SBtn02Click() { chapterButtonClick(2); }
    void SBtn03Click() { chapterButtonClick(3); }
    void SBtn04Click() { chapterButtonClick(4); }
    void SBtn05Click() { chapterButtonClick(5); }
    void SBtn06Click() { chapterButtonClick(6); }
    void SBtn07Click() { chapterButtonClick(7); }
    void SBtn08Click() { chapterButtonClick(8); }
    void SBtn10Click() { chapterButtonClick(9); }
    void BtnStartClick();
    void BtnQuitClick();
    void Button1Click();
    void Panel2DblClick();
    void BtnPlanClick();
    void RunChapters();

Q_SIGNALS:
    // FormActivate has run to its end: the update notice, when due, has come and gone. The
    // checks are queued behind showing and activation, so this is how a caller knows they ran.
    void activationHandled();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildHeader();
    void buildChapterButtons();
    void buildFooter();
    void chapterButtonClick(int chapter);
    void checkUpdateNotice();
    bool buttonBeingPressed() const;
    void setQuitAndStartEnabled(bool enabled);
    void FormClose(QCloseEvent* event);

    FarewellWindow* goodbye_ = nullptr;
    UpdateNotice* staleDate_ = nullptr;
    bool activating_ = false;
    bool closing_ = false;
    // At most one runner at a time: true for the whole of a RunChapters call, including the
    // pending messages it lets through after a chapter closes. Chapter-button, Start and Quit
    // clicks that arrive meanwhile are ignored, so only the running pass moves CurrentChapter or
    // ends the program.
    bool runningChapters_ = false;
};

} // namespace quenlow
