#pragma once
// A stack of named pages of which one is shown at a time; page books nest.

#include <QStackedWidget>

namespace quenlow {

class PageBook : public QStackedWidget {
    Q_OBJECT
public:
    using QStackedWidget::QStackedWidget;

    // Adds an empty page with the given caption and returns it for the caller to fill.
    QWidget* addPage(const QString& caption);
    int pageCount() const { return count(); }
    int pageIndex() const { return currentIndex(); }
    void setPageIndex(int index);
    QString pageCaption(int index) const;
    QString activePageCaption() const { return pageCaption(pageIndex()); }
    QWidget* page(int index) const { return widget(index); }
    // -1 when no page has this caption.
    int indexOf(const QString& caption) const;

    void nextPage();
    void previousPage();
    void lastPage() { setPageIndex(pageCount() - 1); }
};

} // namespace quenlow
