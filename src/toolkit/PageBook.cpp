/*
 * Pages are plain widgets tagged with a pageCaption property, which captions are looked up by in a
 * linear scan.
 */
#include "toolkit/PageBook.h"

namespace quenlow {

QWidget* PageBook::addPage(const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(caption);
    page->setProperty("pageCaption", caption);
    page->setAutoFillBackground(true);
    addWidget(page);
    return page;
}

void PageBook::setPageIndex(int index)
{
    // Out-of-range indices are ignored, so nextPage on the last page and previousPage on the first
    // (index -1) do nothing.
    if (index >= 0 && index < count() && index != currentIndex())
        setCurrentIndex(index);
}

QString PageBook::pageCaption(int index) const
{
    const QWidget* page = widget(index);
    return page ? page->property("pageCaption").toString() : QString();
}

int PageBook::indexOf(const QString& caption) const
{
    for (int i = 0; i < count(); ++i)
        if (pageCaption(i) == caption)
            return i;
    return -1;
}

void PageBook::nextPage()
{
    setPageIndex(currentIndex() + 1);
}

void PageBook::previousPage()
{
    setPageIndex(currentIndex() - 1);
}

} // namespace quenlow
