/*
 * Builds the update notice: a fixed-size silver dialog with a blank caption, a lowered bevel
 * frame, eight bold Arial labels, the program icon and an OK button. Each label takes its words
 * from texts() and its box, colour and alignment from Layout, matched by index. OK accepts the
 * dialog, which ends exec().
 */
#include "shell/UpdateNotice.h"

#include "shell/MakerNames.h"
#include "shell/WindowPlacement.h"
#include "art/AppIcon.h"
#include "art/HaloLettering.h"
#include "art/PaintedPicture.h"
#include "website/WebsitePage.h"
#include "toolkit/Colors.h"
#include "toolkit/EmptyCaption.h"
#include "toolkit/Fonts.h"
#include "toolkit/Panel.h"
#include "toolkit/PlainControls.h"

#include <QLabel>
#include <QPushButton>
#include <array>

namespace quenlow {

namespace {
constexpr QSize ClientSize { 426, 264 };
constexpr QRect FramePlace { 11, 25, 405, 226 };
constexpr QRect IconPlace { 216, 198, 32, 32 };
constexpr QRect OkPlace { 34, 216, 65, 21 };
constexpr int TextPixels = 13;

enum class Ink { White, Black, Maroon };

// Every text of the notice: a box it is centred (and wrapped) in, and its colour.
struct NoticeText {
    const char* name;
    QRect box;
    Ink ink;
    Qt::Alignment alignment;
};
constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment LeftTop = Qt::AlignLeft | Qt::AlignTop;
// Entry i is drawn with texts()[i]; both lists hold eight entries and must change together,
// because the constructor indexes the words by the layout's index.
constexpr std::array<NoticeText, 8> Layout { {
    { "Label1", { 70, 3, 286, 17 }, Ink::White, Centred },
    { "Label2", { 18, 35, 385, 33 }, Ink::Black, Centred },
    { "Label3", { 18, 69, 385, 17 }, Ink::Maroon, Centred },
    { "Label4", { 18, 87, 385, 17 }, Ink::Black, Centred },
    { "Label5", { 23, 133, 385, 52 }, Ink::Black, Centred },
    { "Label6", { 256, 192, 150, 16 }, Ink::Black, LeftTop },
    { "Label7", { 256, 208, 150, 16 }, Ink::Black, LeftTop },
    { "Label8", { 256, 224, 150, 16 }, Ink::Black, LeftTop },
} };

// The order matters: entry i is placed by Layout[i], so the website host, third here, lands in the
// maroon Label3 box.
QStringList texts()
{
    return {
        QStringLiteral("Special Message From ") + maker::Company,
        QStringLiteral("This software is over a year old and has probably been updated.  Please visit our website at"),
        WebsiteHost,
        QStringLiteral("and download the latest copy of this software."),
        QStringLiteral("We are planning to move to a new location during the summer of 1999.  Please visit our "
                       "website for the latest information on how to contact us.  Thank you!"),
        QStringLiteral("Sincerely,"),
        maker::Author,
        maker::Company,
    };
}

// Black is returned after the switch, so any Ink that is not White or Maroon gets black.
QColor colorOf(Ink ink)
{
    switch (ink) {
    case Ink::White:
        return Qt::white;
    case Ink::Maroon:
        return colors::color(colors::Maroon);
    case Ink::Black:
        break;
    }
    return Qt::black;
}
} // namespace

UpdateNotice::UpdateNotice(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("StaleDate"));
    keepCaptionEmpty(this);
    // The caption bar stays blank, but a screen reader still needs to say what opened.
    setAccessibleName(QStringLiteral("Update notice"));
    setFont(fonts::system(TextPixels));
    // Without autoFillBackground, the silver Window colour set just below would not paint the
    // dialog's background.
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, colors::color(colors::Silver));
    setPalette(silver);

    // Created before the labels; later siblings stack on top of it, so the frame is drawn under
    // the text.
    auto* frame = new Panel(this, PanelStyle { .color = colors::color(colors::Silver), .bevelOuter = Bevel::Lowered });
    place(frame, "Bevel1", FramePlace);

    const QStringList words = texts();
    // words is indexed with int(i) because QStringList takes a signed index.
    for (std::size_t i = 0; i < Layout.size(); ++i) {
        const NoticeText& text = Layout[i];
        QLabel* label = makeWrappedLabel(this, text.name, words[int(i)], text.box, fonts::arial(TextPixels, true),
            colorOf(text.ink), text.alignment);
        // White straight on silver gets the headers' dark halo, so the heading reads at a glance.
        if (text.ink == Ink::White)
            ringLabelLettering(*label, colors::color(colors::SilverHalo));
    }
    // A sibling of the labels, placed beside the signature lines; it is not a child of the frame.
    new PaintedPicture(this, "Image1", IconPlace, paintAppIcon, describeAppIcon());

    // OK is the only control that takes the focus, so Enter always closes the notice.
    Button1 = place(new QPushButton(QStringLiteral("OK"), this), "Button1", OkPlace);
    Button1->setFont(fonts::arial(TextPixels, true));
    // setDefault makes Enter press OK without any focus order being set.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &UpdateNotice::Button1Click);

    fixAndCentre(this, ClientSize);
}

void UpdateNotice::Button1Click()
{
    // Hides the dialog and makes exec() return QDialog::Accepted; the handler set up in StartUp
    // ignores that result.
    accept();
}

} // namespace quenlow
