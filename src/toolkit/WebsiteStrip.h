#pragma once
// The sunken "Visit our website at ..." strip: two labels on a silver panel, the host name
// drawn again in maroon over the end of the sentence. A double-click anywhere on it asks for the
// website page; so do Enter and Space when it has the keyboard (Tab reaches it). Its focus mark
// shows only when the keyboard brought the focus: the contents window gives it the focus on
// every activation, and a plain lowered strip is what the user should see then.

#include "toolkit/Panel.h"

namespace quenlow {

class ClickLabel;

struct WebsiteStripNames {
    const char* panel;
    const char* sentenceLabel;
    const char* hostLabel;
};

class WebsiteStrip : public Panel {
    Q_OBJECT
public:
    WebsiteStrip(QWidget* parent, const WebsiteStripNames& names, const QString& hostName, const QString& hint);

    ClickLabel* sentenceLabel() const { return sentence_; }
    ClickLabel* hostLabel() const { return host_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ClickLabel* sentence_;
    ClickLabel* host_;
};

} // namespace quenlow
