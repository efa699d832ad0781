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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int progress_ = 0;
};

} // namespace quenlow
