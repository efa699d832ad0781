#include "lessons/kit/CardTable.h"

#include "art/PaintedPicture.h"
#include "art/PointerArrow.h"
#include "engine/ExampleCards.h"
#include "toolkit/CellGrid.h"
#include "toolkit/MoneyDisplay.h"
#include "toolkit/Panel.h"
#include "toolkit/PlainControls.h"

#include <cmath>

namespace quenlow {

namespace {

constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr int CardRows = int(ExampleCards.size());

constexpr GridColumn SmallColumns[] = {
    { .x = 17, .width = 42, .prefix = "Name", .header = "Name", .alignment = Left },
    { .x = 58, .width = 38, .prefix = "Apr", .header = "APR" },
    { .x = 95, .width = 60, .prefix = "Bal", .header = "Balance", .alignment = Left },
    { .x = 154, .width = 50, .prefix = "Pmt", .header = "Payment" },
};
constexpr GridColumn LargeColumns[] = {
    { .x = 0, .width = 70, .prefix = "Name", .header = "Name", .alignment = Left },
    { .x = 69, .width = 60, .prefix = "Apr", .header = "APR" },
    { .x = 128, .width = 90, .prefix = "Bal", .header = "Balance", .alignment = Left },
    { .x = 217, .width = 80, .prefix = "Pmt", .header = "Payment" },
};
constexpr GridColumn RuledColumns[] = {
    { .x = 0, .width = 70, .prefix = "Name", .header = "Name" },
    { .x = 69, .width = 60, .prefix = "Apr", .header = "APR" },
    { .x = 128, .width = 90, .prefix = "Bal", .header = "Balance", .alignment = Right },
    { .x = 217, .width = 80, .prefix = "Pmt", .header = "Payment", .alignment = Right },
};

constexpr int SmallRowPitch = 14;
constexpr CellGridLayout SmallTable { .columns = SmallColumns, .headerY = 8, .firstRowY = 22,
    .rowPitch = SmallRowPitch, .rowCount = CardRows, .cellHeight = SmallRowPitch + 1, .fontPixelSize = 10 };
constexpr CellGridLayout LargeTable { .columns = LargeColumns, .headerY = 0, .firstRowY = 19, .rowPitch = 19,
    .rowCount = CardRows, .cellHeight = 20, .fontPixelSize = 12 };
constexpr CellGridLayout RuledTable { .columns = RuledColumns, .headerY = 0, .firstRowY = 15, .rowPitch = 15,
    .rowCount = CardRows, .cellHeight = 16, .fontPixelSize = 12 };

// The arrow beside a small table: its place beside row 1, one row pitch lower for each row after.
constexpr QRect ArrowPlace { 4, 25, 11, 7 };

CellGridLayout layoutOf(const CardTableOptions& options)
{
    CellGridLayout layout = options.look == CardTableLook::Small ? SmallTable
        : options.look == CardTableLook::Large                   ? LargeTable
                                                                 : RuledTable;
    layout.namePrefix = options.namePrefix;
    return layout;
}

QString amount(double dollars, const CardFigures& figures)
{
    return (figures.dollarSign ? dollarText(dollars) : amountText(dollars)) + QString::fromLatin1(figures.amountTail);
}

} // namespace

void writeCards(CellGrid& grid, CardOrder order, const CardFigures& figures)
{
    for (int row = 1; row <= CardRows; ++row) {
        const ExampleCard& card = ExampleCards[std::size_t(order[std::size_t(row - 1)] - 1)];
        const QString apr = QString::number(card.Apr, 'f', 1);
        const QString pad = card.Balance < 1000.0 ? QString::fromLatin1(figures.shortBalancePad) : QString();
        grid.setText(0, row, QString::fromUtf8(card.Name.data(), qsizetype(card.Name.size())));
        grid.setText(1, row, figures.aprPercent ? apr + QLatin1Char('%') : apr);
        grid.setText(2, row, pad + amount(figures.wholeDollars ? std::round(card.Balance) : card.Balance, figures));
        grid.setText(3, row, amount(card.Payment, figures));
    }
}

CardTable::CardTable(QWidget* host, const CardTableOptions& options) : QObject(host)
{
    grid_ = new CellGrid(host, layoutOf(options));
    writeCards(*grid_, options.order, options.figures);
    if (!options.arrowName)
        return;
    Q_ASSERT_X(options.look == CardTableLook::Small, "CardTable", "only a small table has room for the arrow");
    arrow_ = new PaintedPicture(host, options.arrowName, ArrowPlace,
        [](QPainter& painter, const QRect& rect) { paintPointerArrow(painter, rect); },
        describePointerArrow(QStringLiteral("the card of the bar last pointed at")));
}

void CardTable::pointAt(int row)
{
    if (!arrow_)
        return;
    if (row < 1 || row > CardRows) {
        if (!arrow_->isHidden())
            arrow_->hide();
        return;
    }
    const int top = ArrowPlace.y() + (row - 1) * SmallRowPitch;
    if (arrow_->y() != top)
        arrow_->move(ArrowPlace.x(), top);
    if (arrow_->isHidden())
        arrow_->show();
}

Panel* cardTablePanel(QWidget* page, const char* name, const QRect& where)
{
    return place(new Panel(page, PanelStyle { .color = Qt::white, .bevelOuter = Bevel::None, .singleBorder = true }),
        name, where);
}

} // namespace quenlow
