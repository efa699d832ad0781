#pragma once
// The farewell window shown once as the program ends: thanks, an invitation to share the
// program and one last way to the website.

#include <QDialog>

class QPushButton;

namespace quenlow {

class ClickLabel;

class FarewellWindow final : public QDialog {
    Q_OBJECT
public:
    explicit FarewellWindow(QWidget* parent = nullptr);

    QPushButton* Button1 = nullptr; // "Close"
    QPushButton* Button2 = nullptr; // "Visit Our Website"
    ClickLabel* Label9 = nullptr;   // the host name, drawn like a link

public Q_SLOTS:
    void Button1Click();
    void Label9Click();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace quenlow
