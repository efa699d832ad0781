#pragma once
// A flat or bevelled rectangle with an optional caption: the building block of headers,
// display boxes, table cells, shadows and page areas.

#include "toolkit/Bevel.h"

#include <QColor>
#include <QWidget>
#include <functional>

namespace quenlow {

// Draws a panel's face into `rect`, the area inside its bevels.
using PanelPicture = std::function<void(QPainter& painter, const QRect& rect)>;

struct PanelStyle {
    QColor color = Qt::lightGray;
    Bevel bevelOuter = Bevel::Raised;
    Bevel bevelInner = Bevel::None;
    int bevelWidth = 1;
    int borderWidth = 0;        // gap between the outer and the inner bevel
    bool singleBorder = false;  // a black line around everything
    QColor textColor = Qt::black;
    Qt::Alignment alignment = Qt::AlignCenter;
    // A picture drawn inside the bevels in place of the caption (picture headers); the caption
    // stays the panel's text, hidden under it.
    PanelPicture picture = nullptr;
    // Pixels a left- or right-aligned caption keeps from the bevel, fewer only where the caption
    // would not fit otherwise.
    int textMargin = 2;
};

class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr, const PanelStyle& style = {});

    const PanelStyle& style() const { return style_; }
    void setStyle(const PanelStyle& style);
    void setColor(const QColor& color);
    void setTextColor(const QColor& color);
    QColor color() const { return style_.color; }

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // The rectangle inside the bevels and border, where children and the caption go.
    QRect clientRect() const;

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QRect paintFrame(QPainter& painter) const;

    PanelStyle style_;
    QString caption_;
};

} // namespace quenlow
