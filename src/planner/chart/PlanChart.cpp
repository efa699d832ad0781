#include "planner/chart/PlanChart.h"

#include "planner/chart/PlanChartData.h"
#include "planner/chart/PlanChartPlot.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quenlow {

namespace {

// The readout keeps one height whatever the month says, so the plot under the pointer never
// moves; a readout longer than that (many debts) scrolls.
constexpr int ReadoutLines = 4;

}  // namespace

PlanChart::PlanChart(QWidget* parent)
    : QWidget(parent)
    , plot_(new PlanChartPlot(this))
{
    plot_->setObjectName(QStringLiteral("PlanChartPlot"));
    setFocusProxy(plot_);

    readout_ = new QLabel(plot_->readout());
    readout_->setObjectName(QStringLiteral("PlanChartReadout"));
    readout_->setAccessibleName(QStringLiteral("Chart readout"));
    readout_->setFont(fonts::arial(12));
    readout_->setWordWrap(true);
    readout_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    readout_->setAutoFillBackground(true);
    QPalette palette = readout_->palette();
    palette.setColor(QPalette::Window, colors::color(colors::White));
    palette.setColor(QPalette::WindowText, colors::color(colors::Black));
    readout_->setPalette(palette);

    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("PlanChartReadoutArea"));
    scroller->setWidget(readout_);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setFocusPolicy(Qt::NoFocus);
    // The viewport stands between the chart and its readout in the accessibility tree: named, it
    // reads as the readout's frame instead of a blank object.
    scroller->viewport()->setAccessibleName(QStringLiteral("Chart readout area"));
    scroller->setFixedHeight(QFontMetrics(readout_->font()).lineSpacing() * ReadoutLines + 4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(plot_, 1);
    layout->addWidget(scroller);

    connect(plot_, &PlanChartPlot::readoutChanged, this, [this](const QString& text) {
        readout_->setText(text);
        Q_EMIT readoutChanged(text);
    });
}

void PlanChart::setResults(std::shared_ptr<const PlanResults> results)
{
    plot_->setData(PlanChartData(std::move(results)));
}

int PlanChart::month() const
{
    return plot_->month();
}

void PlanChart::setMonth(int month)
{
    plot_->setMonth(month);
}

int PlanChart::lastMonth() const
{
    return plot_->data().lastMonth();
}

QString PlanChart::readout() const
{
    return plot_->readout();
}

}  // namespace quenlow
