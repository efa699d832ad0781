#pragma once
// Column names that wrap instead of being cut: a table header whose names (their lines given by
// the model, as "Visa Platinum Rewards\npayment") are broken at word boundaries to the column's
// width, the model's last line kept whole on its own line at the bottom. What still does not fit
// in MostLines lines ends in an ellipsis; the whole name is the model's tooltip.

#include <QHeaderView>
#include <QStringList>

class QFontMetrics;

namespace quenlow {

/// `text`'s lines (split at '\n') broken to `width` pixels in at most `mostLines` lines; the
/// last line of `text` stays the last line, the ones before it share the lines left, the last
/// of them elided at its end when they need more. A word wider than `width` is broken anywhere.
QStringList WrappedHeaderLines(const QString& text, const QFontMetrics& metrics, int width, int mostLines);

class WrappedHeader final : public QHeaderView {
    Q_OBJECT
public:
    static constexpr int MostLines = 3;

    explicit WrappedHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

}  // namespace quenlow
