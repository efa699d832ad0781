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
    // set); the empty part's text stays black.
    void setBarColors(const QColor& bar, const QColor& textOnBar);
    QColor barColor() const { return barColor_; }
    QColor textOnBarColor() const { return textOnBar_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int progress_ = 0;
    QColor barColor_;
    QColor textOnBar_ { Qt::white };
};

} // namespace quenlow
