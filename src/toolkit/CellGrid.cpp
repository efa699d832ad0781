#include "toolkit/CellGrid.h"

#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/TableCell.h"

#include <QWidget>

namespace quenlow {

namespace {

QString cellName(const char* gridPrefix, const char* columnPrefix, int number)
{
    return QString::fromLatin1(gridPrefix) + QString::fromLatin1(columnPrefix)
        + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

void applyStyle(TableCell& cell, const CellStyle& style)
{
    cell.setColor(colors::color(style.background));
    cell.setTextColor(colors::color(style.text));
    if (cell.font().bold() != style.bold) {
        QFont font = cell.font();
        font.setBold(style.bold);
        cell.setFont(font);
    }
}

} // namespace

CellGroup& CellGroup::operator+=(const CellGroup& other)
{
    cells_.insert(cells_.end(), other.cells_.begin(), other.cells_.end());
    return *this;
}

CellStyle styleOf(const TableCell& cell)
{
    return { cell.color().rgb() & RGB_MASK, cell.style().textColor.rgb() & RGB_MASK, cell.font().bold() };
}

bool restyle(std::initializer_list<StyledCells> parts)
{
    if (parts.size() == 0 || parts.begin()->cells.isEmpty())
        return false;
    const StyledCells& leadPart = *parts.begin();
    if (styleOf(*leadPart.cells.lead()) == leadPart.style)
        return false;
    for (const StyledCells& part : parts)
        for (TableCell* cell : part.cells)
            applyStyle(*cell, part.style);
    for (const StyledCells& part : parts)
        for (TableCell* cell : part.cells)
            cell->repaint();
    return true;
}

bool restyle(const CellGroup& cells, const CellStyle& style)
{
    return restyle({ StyledCells { cells, style } });
}

CellGrid::CellGrid(QWidget* host, const CellGridLayout& layout)
    : QObject(host)
    , columns_(layout.columns.begin(), layout.columns.end())
    , rowCount_(layout.rowCount)
    , extraRowCount_(int(layout.extraRows.size()))
{
    Q_ASSERT(layout.rowYs.empty() || int(layout.rowYs.size()) == layout.rowCount);
    cells_.resize(std::size_t((lastRow() + 1) * columnCount()), nullptr);

    const auto nameOf = [&](int column, int row) {
        for (const GridCellName& renamed : layout.renamed)
            if (renamed.column == column && renamed.row == row)
                return QString::fromLatin1(renamed.name);
        return cellName(layout.namePrefix, columns_[std::size_t(column)].prefix, layout.firstNumber + row);
    };
    const auto across = [&](int column, int y, int span = 1) {
        const GridColumn& first = columns_[std::size_t(column)];
        const GridColumn& last = columns_[std::size_t(column + span - 1)];
        return QRect(first.x, y, last.x + last.width - first.x, layout.cellHeight);
    };

    if (layout.headerY) {
        for (int c = 0; c < columnCount(); ++c) {
            addCell(host, c, 0, nameOf(c, 0), across(c, *layout.headerY), Qt::AlignCenter, layout.headerStyle,
                layout.fontPixelSize);
            setText(c, 0, QString::fromUtf8(columns_[std::size_t(c)].header));
        }
    }
    for (int row = 1; row <= rowCount_; ++row) {
        const int y = layout.rowYs.empty() ? layout.firstRowY + layout.rowPitch * (row - 1)
                                           : layout.rowYs[std::size_t(row - 1)];
        for (int c = 0; c < columnCount(); ++c)
            addCell(host, c, row, nameOf(c, row), across(c, y), columns_[std::size_t(c)].alignment,
                layout.bodyStyle, layout.fontPixelSize);
    }
    for (int i = 0; i < extraRowCount_; ++i) {
        const GridExtraRow& extra = layout.extraRows[std::size_t(i)];
        for (const GridRowCell& item : extra.cells) {
            addCell(host, item.column, extraRow(i), QString::fromLatin1(item.name), across(item.column, extra.y, item.span),
                columns_[std::size_t(item.column)].alignment, extra.style, layout.fontPixelSize);
            setText(item.column, extraRow(i), QString::fromUtf8(item.text));
        }
    }
}

void CellGrid::addCell(QWidget* host, int column, int row, const QString& name, const QRect& geometry,
    Qt::Alignment alignment, const CellStyle& style, int fontPixelSize)
{
    auto* cell = new TableCell(host);
    cell->setObjectName(name);
    cell->setGeometry(geometry);
    PanelStyle look = cell->style();
    look.alignment = alignment;
    cell->setStyle(look);
    cell->setFont(fonts::arial(fontPixelSize, style.bold));
    applyStyle(*cell, style);
    cells_[std::size_t(row * columnCount() + column)] = cell;
    byName_.insert(name, cell);
}

TableCell* CellGrid::cell(int column, int row) const
{
    if (column < 0 || column >= columnCount() || row < 0 || row > lastRow())
        return nullptr;
    return cells_[std::size_t(row * columnCount() + column)];
}

TableCell* CellGrid::cell(const QString& name) const
{
    return byName_.value(name);
}

void CellGrid::setText(int column, int row, const QString& text)
{
    TableCell* target = cell(column, row);
    Q_ASSERT_X(target, "CellGrid::setText", "no cell there");
    target->setCaption(text);
    target->repaint();
}

void CellGrid::setText(const QString& name, const QString& text)
{
    TableCell* target = cell(name);
    Q_ASSERT_X(target, "CellGrid::setText", "no cell of that name");
    target->setCaption(text);
    target->repaint();
}

void CellGrid::setValue(int column, int row, double value)
{
    const CellFormat format = columns_[std::size_t(column)].format;
    setText(column, row, format ? format(value) : QString::number(value));
}

QString CellGrid::text(int column, int row) const
{
    const TableCell* target = cell(column, row);
    return target ? target->caption() : QString();
}

CellGroup CellGrid::column(int column, int firstRow, int lastRow) const
{
    return rect(column, firstRow, column, lastRow);
}

CellGroup CellGrid::row(int row) const
{
    return rect(0, row, columnCount() - 1, row);
}

CellGroup CellGrid::rect(int firstColumn, int firstRow, int lastColumn, int lastRow) const
{
    CellGroup group;
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstColumn; c <= lastColumn; ++c)
            if (TableCell* found = cell(c, r))
                group.append(found);
    return group;
}

CellGroup CellGrid::cells(std::initializer_list<const char*> names) const
{
    CellGroup group;
    for (const char* name : names) {
        TableCell* found = cell(QString::fromLatin1(name));
        Q_ASSERT_X(found, "CellGrid::cells", name);
        if (found)
            group.append(found);
    }
    return group;
}

} // namespace quenlow
