#pragma once
// A paper device for tests that keeps, page by page, the text painted on it: the
// printable area of a page layout at 300 dots per inch (Letter less half an inch all round
// unless told otherwise), whose paint engine records each run of text instead of drawing it.

#include <QList>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QStringList>
#include <QTextItem>
#include <memory>

namespace quenlow::test {

class RecordingPrinter final : public QPagedPaintDevice {
public:
    static constexpr int Dpi = 300;

    /// `paper` less `margin` points all round.
    static QPageLayout layout(QPageSize::PageSizeId paper, qreal margin)
    {
        return QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
                           QPageLayout::Point);
    }

    explicit RecordingPrinter(const QPageLayout& page = layout(QPageSize::Letter, 36))
        // No private part: nothing here asks the base for a page layout.
        : QPagedPaintDevice(nullptr)
        , size_(page.paintRectPixels(Dpi).size())
        , engine_(std::make_unique<Engine>(*this))
    {
        newPage();
    }

    bool newPage() override
    {
        pages.append(QStringList());
        return true;
    }
    QPaintEngine* paintEngine() const override { return engine_.get(); }

    QList<QStringList> pages;  ///< the text runs painted on each page, in order

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return size_.width() * 254 / (Dpi * 10);
        case PdmHeightMM: return size_.height() * 254 / (Dpi * 10);
        case PdmNumColors: return 1 << 24;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return Dpi;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine final : public QPaintEngine {
    public:
        explicit Engine(RecordingPrinter& printer) : QPaintEngine(AllFeatures), printer_(printer) { }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override { }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
        void drawTextItem(const QPointF&, const QTextItem& item) override { printer_.pages.last().append(item.text()); }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
        void drawLines(const QLineF*, int) override { }
        void drawRects(const QRectF*, int) override { }
        Type type() const override { return User; }

    private:
        RecordingPrinter& printer_;
    };

    QSize size_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace quenlow::test
