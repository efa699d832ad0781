#pragma once
// A horizontal progress gauge from 0 to 100 that shows its percentage as text.

#include <QWidget>

namespace quenlow {

class Gauge : public QWidget {
    Q_OBJECT
public:
    explicit Gauge(QWidget* parent = nullptr);

    int progress() const { return progress_; }
    void setProgress(int percent);
    QString text() const;

    // The bar's colour and the colour the percentage reads in over it (navy and white unless
    // set). Over the empty white part the percentage is black, unless a halo colour is given:
    // then it keeps `textOnBar` over both parts, ringed with `halo` so that it reads on the white.
    void setBarColors(const QColor& bar, const QColor& textOnBar, const QColor& halo = {});
    QColor barColor() const { return barColor_; }
    QColor textOnBarColor() const { return textOnBar_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int progress_ = 0;
    QColor barColor_;
    QColor textOnBar_ { Qt::white };
    QColor halo_;
};

} // namespace quenlow
