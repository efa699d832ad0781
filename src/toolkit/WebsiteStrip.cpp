#include "toolkit/WebsiteStrip.h"

#include "toolkit/ClickLabel.h"
#include "toolkit/Colors.h"
#include "toolkit/FocusMark.h"
#include "toolkit/Fonts.h"
#include "toolkit/PlainControls.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

namespace quenlow {

namespace {
ClickLabel* stripLabel(QWidget* parent, const char* name, const QString& text, const QColor& color, const QString& hint)
{
    auto* label = new ClickLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(fonts::arial(12, true));
    setTextColor(label, color);
    label->setToolTip(hint);
    label->adjustSize();
    return label;
}
} // namespace

WebsiteStrip::WebsiteStrip(QWidget* parent, const WebsiteStripNames& names, const QString& hostName, const QString& hint)
    : Panel(parent, PanelStyle { .color = colors::color(colors::Silver), .bevelOuter = Bevel::Lowered })
{
    setObjectName(QString::fromLatin1(names.panel));
    setToolTip(hint);
    const QString lead = QStringLiteral("Visit our website at ");
    sentence_ = stripLabel(this, names.sentenceLabel, lead + hostName, Qt::black, hint);
    sentence_->move(14, 1);
    // The maroon host name lies exactly over the black one, wherever the font puts it.
    host_ = stripLabel(this, names.hostLabel, hostName, colors::color(colors::Maroon), hint);
    // Drawn on the strip's own silver, so no black anti-aliasing fringe shows around it.
    setColors(host_, colors::color(colors::Maroon), colors::color(colors::Silver));
    host_->move(14 + QFontMetrics(sentence_->font()).horizontalAdvance(lead), 1);
    connect(sentence_, &ClickLabel::doubleClicked, this, &Panel::doubleClicked);
    connect(host_, &ClickLabel::doubleClicked, this, &Panel::doubleClicked);
    setFocusPolicy(Qt::TabFocus);
    markFocusFromKeyboardOnly(*this);
    setAccessibleName(sentence_->text());
    setAccessibleDescription(hint.trimmed());
}

void WebsiteStrip::keyPressEvent(QKeyEvent* event)
{
    if (!isActivationKey(*event)) {
        Panel::keyPressEvent(event);
        return;
    }
    event->accept();
    Q_EMIT doubleClicked();
}

void WebsiteStrip::paintEvent(QPaintEvent* event)
{
    Panel::paintEvent(event);
    if (!showsKeyboardFocusMark(*this))
        return;
    QPainter painter(this);
    drawFocusMark(painter, rect(), Qt::black, 2);
}

} // namespace quenlow
