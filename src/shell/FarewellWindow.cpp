/*
 * Builds the farewell dialog out of fixed rectangles: a white sheet laid over a black panel offset
 * to look like a shadow, the application icon and wrapped paragraphs on the sheet, a captioned
 * panel and two buttons below. Close accepts the dialog, while the website button and the
 * clickable host name share one slot that calls ShowWebsitePage. The host name is a separate label
 * laid over the website sentence, placed by measuring the sentence's lead in the sheet font. Each
 * time the dialog is shown, focus goes back to Close.
 */
#include "shell/FarewellWindow.h"

#include "shell/MakerNames.h"
#include "shell/WindowPlacement.h"
#include "art/AppIcon.h"
#include "art/PaintedPicture.h"
#include "website/WebsitePage.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/Panel.h"
#include "toolkit/PlainControls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace quenlow {

namespace {
constexpr QSize ClientSize { 569, 330 }; // a 577 x 357 window
// The sheet's rectangle; ShadowPlace is the same size moved 4 pixels right and down, so a black
// strip shows along the sheet's right and bottom edges.
constexpr QRect SheetPlace { 30, 19, 505, 254 };
constexpr QRect ShadowPlace { 34, 23, 505, 254 };
// In sheet coordinates, as the picture's parent is the sheet, not the dialog.
constexpr QRect IconPlace { 24, 16, 32, 32 };
constexpr QRect RomansPlace { 24, 299, 120, 18 };
constexpr QRect CloseButtonPlace { 456, 296, 89, 25 };
constexpr QRect WebsiteButtonPlace { 218, 296, 133, 25 };
constexpr int TextPixels = 13;
// Also anchors Label9: its x plus the pixel width of WebsiteLead in the sheet font gives the
// link's left edge, and both share this y.
constexpr QPoint WebsiteSentenceAt { 23, 156 };
constexpr int SheetTextWidth = 460;
// The sentence must begin with exactly this text, since the link's offset is measured from it;
// changing one without the other leaves the link off the host name.
const QString WebsiteLead = QStringLiteral("Visit our website at ");

// The sheet's paragraphs, in sheet coordinates; each wraps inside its box.
struct SheetText {
    const char* name;
    QRect box;
    const char* text;
};
// Label1's box starts at x 72, clear of the icon, which spans x 24 to 56 on the sheet.
constexpr std::array<SheetText, 3> Paragraphs { {
    { "Label1", { 72, 16, 410, 36 }, "Thank you for trying Quenlow.  We hope you have enjoyed using our software." },
    { "Label2", { 23, 60, SheetTextWidth, 54 },
        "Please feel free to share Quenlow with as many people as you like, as long as none of "
        "its files are changed in any way." },
    { "Label3", { 23, 122, SheetTextWidth, 18 }, "Your comments and feedback are always welcome." },
} };
// The closing lines share x 360 and stand 18 pixels apart.
constexpr QPoint SincerelyAt { 360, 196 };
constexpr QPoint AuthorAt { 360, 214 };
} // namespace

FarewellWindow::FarewellWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("goodbye"));
    setWindowTitle(QStringLiteral("Thank You!"));
    // The silver of every other window of the program, not the platform's dialog grey.
    QPalette silver = palette();
    silver.setColor(QPalette::Window, colors::color(colors::Silver));
    setPalette(silver);
    setFont(fonts::system(TextPixels));
    // The sheet's labels and the link's measurement both use this font; if they differ, the link
    // drifts off the host name.
    const QFont sheetFont = fonts::system(TextPixels, true);

    // Created before the sheet so that, as the earlier sibling, it stays beneath the sheet.
    auto* shadow = new Panel(this, PanelStyle { .color = Qt::black, .bevelOuter = Bevel::None });
    place(shadow, "Panel2", ShadowPlace);
    auto* sheet = new Panel(this, PanelStyle { .color = Qt::white, .bevelOuter = Bevel::None });
    place(sheet, "Panel1", SheetPlace);

    new PaintedPicture(sheet, "Image1", IconPlace, paintAppIcon, describeAppIcon());
    for (const SheetText& paragraph : Paragraphs)
        makeWrappedLabel(sheet, paragraph.name, QString::fromLatin1(paragraph.text), paragraph.box, sheetFont);

    const QString sentence = WebsiteLead + WebsiteHost + QStringLiteral(" and tell your friends about us.");
    QLabel* websiteSentence = makeWrappedLabel(sheet, "Label4", sentence,
        QRect(WebsiteSentenceAt, QSize(SheetTextWidth, 36)), sheetFont);
    // No margins, so the sentence's text starts at WebsiteSentenceAt itself, the point the link's
    // offset is measured from.
    websiteSentence->setContentsMargins(0, 0, 0, 0);
    makeLabel(sheet, "Label5", QStringLiteral("Sincerely,"), SincerelyAt, sheetFont);
    makeLabel(sheet, "Label6", maker::Author, AuthorAt, sheetFont);

    // The link lies exactly over the host name inside the sentence, wherever the font puts it.
    Label9 = new ClickLabel(WebsiteHost, sheet);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setFont(fonts::system(TextPixels, true, true));
    setColors(Label9, colors::color(colors::Maroon), Qt::white);
    Label9->setCursor(Qt::PointingHandCursor);
    // Sized to its own text, so only the host name reacts to clicks.
    Label9->adjustSize();
    // For example, if WebsiteLead measures 130 pixels, the link goes to (153, 156).
    Label9->move(WebsiteSentenceAt.x() + QFontMetrics(sheetFont).horizontalAdvance(WebsiteLead), WebsiteSentenceAt.y());

    auto* romans = new Panel(this, PanelStyle { .color = colors::color(colors::Silver), .bevelOuter = Bevel::Lowered });
    place(romans, "Panel3", RomansPlace);
    romans->setCaption(QStringLiteral("Romans 3:23"));

    // Close comes first in the tab order and holds the focus, so Enter closes the window.
    Button1 = place(new QPushButton(QStringLiteral("Close"), this), "Button1", CloseButtonPlace);
    Button2 = place(new QPushButton(QStringLiteral("Visit Our Website"), this), "Button2", WebsiteButtonPlace);
    Button1->setDefault(true);
    setTabOrder(Button1, Button2);

    connect(Button1, &QPushButton::clicked, this, &FarewellWindow::Button1Click);
    // Both ways to the website reach the same slot.
    connect(Button2, &QPushButton::clicked, this, &FarewellWindow::Label9Click);
    connect(Label9, &ClickLabel::clicked, this, &FarewellWindow::Label9Click);

    fixAndCentre(this, ClientSize);
}

void FarewellWindow::Button1Click()
{
    // Closes the dialog with the Accepted result.
    accept();
}

void FarewellWindow::Label9Click()
{
    ShowWebsitePage(this);
}

void FarewellWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Done on every showing, so a later showing starts on Close again even if focus had moved to
    // the website button.
    Button1->setFocus();
}

} // namespace quenlow
