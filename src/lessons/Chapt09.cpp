#include "lessons/Chapt09.h"

#include "lessons/Chapt09Pages.h"
#include "website/WebsitePage.h"
#include "platform/Platform.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/HoverRegion.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"
#include "toolkit/PictureButton.h"
#include "toolkit/PlainControls.h"
#include "toolkit/PlannerLink.h"
#include "toolkit/ProgramLook.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace quenlow {

namespace {

constexpr const char* DescriptionPages[] = { "Page00", "Page01", "Page02", "Page03", "Page04", "page05", "page06", "page07", "page08" };
constexpr NestedBook Notebook2 { "Notebook2", { 309, 8, 263, 273 }, DescriptionPages, false };
constexpr OuterPage Pages[] = { { "Overview" }, { "page02", &Notebook2 }, { "page03" } };

// The white panel that carries the pages and the ordering strip under them, and the download
// strip beside the website strip.
struct ShowcaseLayout {
    QRect panel1;        // on the page area
    int notebookHeight;  // Notebook1 at the top of Panel1, its full width
    QPoint label1;       // the ordering strip, on Panel1
    QRect button1;
    QRect panel3;        // on the window
    int panel3TextTop;
};

constexpr ShowcaseLayout Layout {
    .panel1 = { 3, 2, 581, 328 },
    .notebookHeight = 287,
    .label1 = { 15, 302 },
    .button1 = { 472, 296, 95, 23 },
    .panel3 = { 352, 428, 261, 18 },
    .panel3TextTop = 1,
};

// The program's own planner, offered beside the overview's description of a planner: under the
// price, right of the logo.
constexpr QRect PlanButtonPlace { 404, 190, 160, 23 };

// The band of Panel1 under the pages, behind the ordering strip's labels and button.
constexpr QRect OrderStripBand { 0, Layout.notebookHeight, Layout.panel1.width(), Layout.panel1.height() - Layout.notebookHeight };

const QString OrderPhone = QStringLiteral("1-800-555-0143");
const QString OrderLead = QStringLiteral("To order by phone call ");
const QString MovedNotice = QStringLiteral("We have moved!  Please visit our website for our current phone number!");
const QString DownloadLead = QStringLiteral("Download your ");
const QString DownloadFree = QStringLiteral("free");
const QString DownloadSentence = DownloadLead + DownloadFree + QStringLiteral(" evaluation copy today");

// The eight parts of the main screen that describe themselves, each over its part of the
// picture, and the description it turns Notebook2 to.
struct HoverPart {
    const char* name;
    QRect part;  // on the picture
    int description;
    const char* spokenName;  // what the keyboard's focus on the part is read as
};

constexpr HoverPart HoverParts[] = {
    { "PaintBox1", vantrel_screen::StartMonth, 1, "Start month" },
    { "PaintBox2", vantrel_screen::PayoffStrategy, 2, "Payoff strategy" },
    { "PaintBox3", vantrel_screen::PledgeMoney, 3, "Pledge Money button" },
    { "PaintBox4", vantrel_screen::RepaymentPlan, 4, "Repayment plan" },
    { "PaintBox5", vantrel_screen::DebtGrid, 5, "Grid of debts" },
    { "PaintBox6", vantrel_screen::EntryButtons, 6, "Data entry buttons" },
    { "PaintBox7", vantrel_screen::AnalysisNote, 7, "Analysis note" },
    { "PaintBox8", vantrel_screen::ReductionNote, 8, "Reduction note" },
};
constexpr int Introduction = 0;

constexpr const char* AllowsOverlap = "allowsOverlap";

QLabel* stripLabel(QWidget* parent, const char* name, const QString& text, QRgb ink)
{
    QLabel* label = makeLabel(parent, name, text, QPoint(), fonts::arial(12, true), colors::color(ink));
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

DebtProgramChapter::DebtProgramChapter(QWidget* parent) : ChapterWindow(chapterInfo(9), Pages, parent)
{
    // The pages stand on a white panel that also carries the ordering strip.
    Panel1 = place(new Panel(pageArea, PanelStyle { .color = Qt::white, .bevelOuter = Bevel::None }), "Panel1", Layout.panel1);
    pageBook->setParent(Panel1);
    pageBook->setGeometry(0, 0, Layout.panel1.width(), Layout.notebookHeight);
    pageBook->show();
    Notebook2 = notebook("Notebook2");

    buildShowcasePages(*pageBook, *Notebook2);
    buildHoverRegions();
    buildOrderingStrip();
    buildDownloadStrip();
    buildPlanButton();
}

void DebtProgramChapter::buildPlanButton()
{
    if (!plannerLinked())
        return;
    BtnPlan = place(new QPushButton(QStringLiteral("Plan your own debts..."), page("Overview")), "BtnPlan", PlanButtonPlace);
    BtnPlan->setFont(fonts::system(13));
    BtnPlan->setAutoDefault(false);
    BtnPlan->setAccessibleName(QStringLiteral("Plan your own debts"));
    BtnPlan->setAccessibleDescription(QStringLiteral("Opens My Debt Plan, the planner built into Quenlow"));
    connect(BtnPlan, &QPushButton::clicked, this, [this] { openPlanner(this); });
}

void DebtProgramChapter::buildHoverRegions()
{
    QWidget* screenPage = page("page02");
    for (const HoverPart& part : HoverParts) {
        auto* region = place(new HoverRegion(screenPage), part.name, part.part.translated(ScreenshotPlace.topLeft()));
        region->setProperty(AllowsOverlap, true);
        // Tab walks the parts of the screen and shows each one's description, as pointing does.
        region->makeKeyboardReachable(QString::fromLatin1(part.spokenName));
        connect(region, &HoverRegion::mouseMoved, this, [this, index = part.description] { PaintBoxMouseMove(index); });
    }
}

void DebtProgramChapter::buildOrderingStrip()
{
    // The band comes first so that the labels and the button lie over it and keep the mouse
    // to themselves.
    auto* band = place(new HoverRegion(Panel1), "OrderStripBand", OrderStripBand);
    band->setProperty(AllowsOverlap, true);
    connect(band, &HoverRegion::mouseMoved, this, &DebtProgramChapter::Notebook1MouseMove);

    Label1 = stripLabel(Panel1, "Label1", OrderLead + OrderPhone, colors::Black);
    Label1->move(Layout.label1);
    // The number again in maroon, exactly over the black one, on the panel's own white so that
    // no black fringe shows around its letters.
    Label2 = stripLabel(Panel1, "Label2", OrderPhone, colors::Maroon);
    setColors(Label2, colors::color(colors::Maroon), Qt::white);
    Label2->move(Layout.label1 + QPoint(QFontMetrics(Label1->font()).horizontalAdvance(OrderLead), 0));

    Button1 = place(new QPushButton(QStringLiteral("Order Online"), Panel1), "Button1", Layout.button1);
    Button1->setFont(fonts::system(13));
    makeButtonStandOut(*Button1);
    connect(Button1, &QPushButton::clicked, this, &DebtProgramChapter::Button1Click);
}

void DebtProgramChapter::buildDownloadStrip()
{
    Panel3 = place(new Panel(this, PanelStyle { .color = colors::color(colors::Silver), .bevelOuter = Bevel::Lowered }),
        "Panel3", Layout.panel3);
    QLabel* sentence = stripLabel(Panel3, "DownloadLabel", DownloadSentence, colors::Black);
    const int left = (Layout.panel3.width() - sentence->width()) / 2;
    sentence->move(left, Layout.panel3TextTop);
    QLabel* free = stripLabel(Panel3, "DownloadFreeLabel", DownloadFree, colors::Maroon);
    setColors(free, colors::color(colors::Maroon), colors::color(colors::Silver));
    free->move(left + QFontMetrics(sentence->font()).horizontalAdvance(DownloadLead), Layout.panel3TextTop);
}

void DebtProgramChapter::activationHook()
{
    MovedNoticeDue = updateNoticeDue(platform().localDateTime());
    if (MovedNoticeDue) {
        setTextColor(Label1, colors::color(colors::Maroon));
        Label1->setText(MovedNotice);
        Label1->adjustSize();
        // The maroon number sits on a white patch of its own: emptied, it must not hide the
        // notice that now runs under it.
        Label2->clear();
        Label2->hide();
    }
    for (PictureButton* button : { nextButton, prevChapterButton, contentsButton, quitButton })
        button->repaint();
}

void DebtProgramChapter::Button1Click()
{
    if (MovedNoticeDue)
        ShowUpdateNotice(this);
    ShowWebsitePage(this);
}

void DebtProgramChapter::PaintBoxMouseMove(int region)
{
    showDescription(region);
}

void DebtProgramChapter::Notebook1MouseMove()
{
    showDescription(Introduction);
}

void DebtProgramChapter::showDescription(int index)
{
    // Turning to the page already shown does nothing, so steady mouse movement repaints nothing.
    if (Notebook2->pageIndex() != index)
        Notebook2->setPageIndex(index);
}

} // namespace quenlow
