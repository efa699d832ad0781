#pragma once
// A paper device for tests that keeps, page by page, the text painted on it: a page of A4 at
// 300 dots per inch with 10 mm margins, like a printer's printable area, whose paint engine
// records each run of text instead of drawing it.

#include <QList>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QStringList>
#include <QTextItem>
#include <memory>

namespace quenlow::test {

class RecordingPrinter final : public QPagedPaintDevice {
public:
    // The printable area of A4 at 300 dpi less 10 mm all round, in dots.
    static constexpr int Dpi = 300;
    static constexpr int Width = 2244;
    static constexpr int Height = 3272;

    RecordingPrinter()
        // No private part: nothing here asks the base for a page layout.
        : QPagedPaintDevice(nullptr)
        , engine_(std::make_unique<Engine>(*this))
    {
        pages.append(QStringList());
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
        case PdmWidth: return Width;
        case PdmHeight: return Height;
        case PdmWidthMM: return Width * 254 / (Dpi * 10);
        case PdmHeightMM: return Height * 254 / (Dpi * 10);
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

    std::unique_ptr<Engine> engine_;
};

}  // namespace quenlow::test
