/*
 * Builds the three-year box's words once in threeYearTexts and lays them out as a framed widget;
 * printDetails reads the same ThreeYearTexts, so screen and paper show the same words. The box's
 * kind decides what is filled. The never-pays-off case gets only a warning and a footnote.
 * Otherwise there is the minimum-payment line, and with BothLines the 36-month line too. The panel
 * shows a bold warning, a ruled grid of a header row plus one row per filled line, and a smaller
 * footnote. Each piece is a selectable, focusable label whose accessible name is its own text.
 */
#include "details/ThreeYearPanel.h"

#include "engine/PayoffRun.h"
#include "engine/MoneyText.h"
#include "toolkit/MoneyDisplay.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/PlainControls.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quenlow {

namespace {

// Space inside the frame around its contents, and around each label's text.
constexpr int BoxPadding = 12;
constexpr int CellPadding = 6;

QString wholeDollars(std::int64_t dollars)
{
    // The amount is whole dollars, so cutting the last three characters removes only the point and
    // zero cents that dollarText ends with.
    return dollarText(double(dollars)).chopped(3);
}

QString duration(const ThreeYearBox& box)
{
    // timeInMonths picks the unit, and a count of exactly 1 takes the singular.
    if (box.timeInMonths)
        return box.minimumTime == 1 ? QStringLiteral("1 month") : QStringLiteral("%1 months").arg(box.minimumTime);
    return box.minimumTime == 1 ? QStringLiteral("1 year") : QStringLiteral("%1 years").arg(box.minimumTime);
}

// The monthly rate the figures use, as a percentage with up to five decimals: 1.49167%.
QString monthlyRate(double apr)
{
    // Five decimals, then trailing zeros and a bare point are trimmed: a rate of 0.015 gives
    // "1.50000", then "1.5%"; 0.01 gives "1.00000", then "1.", then "1%".
    QString text = QString::number(MonthlyRateFor(apr) * 100.0, 'f', 5);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text + QLatin1Char('%');
}

QLabel* cell(const QString& text, QWidget* parent, bool bold, const char* name)
{
    // Owned by `parent`, which deletes it with itself.
    auto* label = new QLabel(text, parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    label->setFont(fonts::arial(13, bold));
    label->setWordWrap(true);
    label->setContentsMargins(CellPadding, CellPadding, CellPadding, CellPadding);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Selectable and focusable, so keyboard users can reach each cell and screen readers read it
    // by its accessible name.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAccessibleName(text);
    return label;
}

} // namespace

ThreeYearTexts threeYearTexts(const ThreeYearBox& box, double apr)
{
    ThreeYearTexts texts;
    texts.columnPay = QStringLiteral("If you make no more charges on this card and each month you pay...");
    texts.columnTime = QStringLiteral("You will pay off the balance in about...");
    texts.columnTotal = QStringLiteral("And you will end up paying an estimated total of...");
    // This case returns with every figure text empty; the panel and printDetails test minimumPay
    // for that and drop the table.
    if (box.kind == ThreeYearCase::NeverPaysOff) {
        texts.warning = QStringLiteral(
            "Minimum Payment Warning: Even if you make no more charges on this card, if you make only the minimum "
            "payment each month we estimate you will never pay off the balance, because your payment will be less "
            "than the interest charged each month.");
        texts.footnote = QStringLiteral(
            "If you pay more than the minimum each month, you will pay less in interest and pay off your balance "
            "sooner.");
        return texts;
    }
    texts.warning = QStringLiteral(
        "Minimum Payment Warning: If you make only the minimum payment each month, you will pay more in interest "
        "and it will take you longer to pay off your balance. For example:");
    texts.minimumPay = QStringLiteral("Only the minimum payment");
    texts.minimumTime = duration(box);
    texts.minimumTotal = wholeDollars(box.minimumTotal);
    // Only BothLines fills the 36-month line; in other cases it stays empty, and its row is
    // skipped on screen and on paper.
    if (box.kind == ThreeYearCase::BothLines) {
        texts.threeYearPay = wholeDollars(box.payment36);
        texts.threeYearTime = QStringLiteral("3 years");
        texts.threeYearTotal =
            QStringLiteral("%1 (Savings = %2)").arg(wholeDollars(box.total36), wholeDollars(box.savings));
    }
    texts.footnote = QStringLiteral(
        "The minimum payment here falls with the balance, as on a credit card, and is never less than $15. "
        "Interest is worked out at the card's monthly rate of %1, and the figures are rounded to whole dollars.")
                         .arg(monthlyRate(apr));
    return texts;
}

ThreeYearPanel::ThreeYearPanel(const ThreeYearBox& box, double apr, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ThreeYearBox"));
    setAccessibleName(QStringLiteral("Three years"));
    const ThreeYearTexts texts = threeYearTexts(box, apr);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(2);
    setColors(frame, colors::color(colors::Black), colors::color(colors::White));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(frame);
    // The stretch below keeps the frame at its natural height at the top of the panel.
    outer->addStretch();

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(BoxPadding, BoxPadding, BoxPadding, BoxPadding);
    auto* warning = cell(texts.warning, frame, true, "WarningText");

    layout->addWidget(warning);

    if (!texts.minimumPay.isEmpty()) {
        auto* grid = new QGridLayout;
        // No spacing, so the neighbouring cells' one-pixel borders meet as single lines.
        grid->setSpacing(0);
        // Header row, minimum row, 36-month row; a row whose first text is empty is left out of
        // the grid.
        const QString rows[3][3] = {
            { texts.columnPay, texts.columnTime, texts.columnTotal },
            { texts.minimumPay, texts.minimumTime, texts.minimumTotal },
            { texts.threeYearPay, texts.threeYearTime, texts.threeYearTotal },
        };
        // Object names for the figure cells; the header cells get none, because cell() skips a
        // null name.
        static constexpr const char* Names[3][3] = {
            { nullptr, nullptr, nullptr },
            { "MinimumPay", "MinimumTime", "MinimumTotal" },
            { "ThreeYearPay", "ThreeYearTime", "ThreeYearTotal" },
        };
        for (int row = 0; row < 3; ++row) {
            if (rows[row][0].isEmpty())
                continue;
            for (int column = 0; column < 3; ++column) {
                // Only the header row is bold.
                QLabel* label = cell(rows[row][column], frame, row == 0, Names[row][column]);
                // The model form's ruled table: each cell draws its right and bottom line, the
                // first row and column also the outer ones, so neighbours share one line.
                label->setStyleSheet(QStringLiteral("QLabel { border: 0 solid black; border-right-width: 1px; "
                                                    "border-bottom-width: 1px; border-top-width: %1px; "
                                                    "border-left-width: %2px; }")
                        .arg(row == 0 ? 1 : 0)
                        .arg(column == 0 ? 1 : 0));
                grid->addWidget(label, row, column);
            }
        }
        layout->addLayout(grid);
    }
    auto* footnote = cell(texts.footnote, frame, false, "FootnoteText");

    // The footnote drops from the cells' 13 points to 12 and is not bold.
    footnote->setFont(fonts::arial(12));
    layout->addWidget(footnote);
}

} // namespace quenlow
