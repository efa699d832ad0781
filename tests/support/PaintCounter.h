#pragma once
// Counts the paint events of the widgets it watches, to show that a change which alters nothing
// on screen repaints nothing, and that one which does reaches the screen. Counts are kept by
// widget and by object name (widgets may be gone when the counts are read), with the text each
// watched label showed when it was painted.

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace quenlow::test {

class PaintCounter final : public QObject {
public:
    PaintCounter() = default;
    explicit PaintCounter(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* widget : widgets)
            watch(widget);
    }
    // Every widget of type W on `root`.
    template<typename W>
    void watchAll(const QWidget& root)
    {
        for (W* widget : root.findChildren<W*>())
            watch(widget);
    }
    ~PaintCounter() override
    {
        if (counts_)
            qApp->removeEventFilter(this);
    }

    void watch(QWidget* widget) { widget->installEventFilter(this); }
    // Every widget of the program that `counts` picks, including ones made after this call.
    void watchApplication(std::function<bool(const QWidget*)> counts)
    {
        counts_ = std::move(counts);
        qApp->installEventFilter(this);
    }

    int paints(const QObject* widget) const { return byWidget_.value(widget); }
    int paints(const QString& name) const { return byName_.value(name); }
    int total() const { return total_; }
    // The text of each watched label at each of its paints, in order.
    const QStringList& labelTexts() const { return labelTexts_; }
    void reset()
    {
        byWidget_.clear();
        byName_.clear();
        labelTexts_.clear();
        total_ = 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        if (counts_ && !counts_(static_cast<const QWidget*>(watched)))
            return false;
        ++byWidget_[watched];
        ++byName_[watched->objectName()];
        ++total_;
        if (const auto* label = qobject_cast<const QLabel*>(watched))
            labelTexts_ << label->text();
        return false;
    }

private:
    std::function<bool(const QWidget*)> counts_;
    QHash<const QObject*, int> byWidget_;
    QHash<QString, int> byName_;
    QStringList labelTexts_;
    int total_ = 0;
};

} // namespace quenlow::test
