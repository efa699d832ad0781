#pragma once
// The update notice: the program is over a year old, newer copies are on the maker's website,
// and the maker is moving. It informs and restricts nothing.

#include <QDialog>

class QPushButton;

namespace quenlow {

class UpdateNotice final : public QDialog {
    Q_OBJECT
public:
    explicit UpdateNotice(QWidget* parent = nullptr);

    QPushButton* Button1 = nullptr; // "OK"

public Q_SLOTS:
    void Button1Click();
};

} // namespace quenlow
