#pragma once
// The Details window on paper: the title, the three-year box and the whole schedule with its
// subtotals, page after page (PrintPages: the column names at the top of each, no row alone on
// one, the title and page number at the foot).

#include <QString>

class QAbstractItemModel;
class QPagedPaintDevice;

namespace quenlow {

struct ThreeYearTexts;

// Paints onto `device` (a printer or a PDF writer), starting new pages as needed; returns the
// number of pages.
int printDetails(QPagedPaintDevice& device, const QString& title, const QString& summary, const ThreeYearTexts& box,
    const QAbstractItemModel& schedule);

} // namespace quenlow
