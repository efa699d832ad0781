#include "planner/debts/DebtDialog.h"

#include "engine/NeverPaysOff.h"
#include "planner/debts/DebtRules.h"
#include "planner/PlannerLook.h"
#include "platform/Platform.h"
#include "toolkit/Colors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace quenlow {

namespace {

constexpr int Spacing = 8;
constexpr int NameWidth = 240;
constexpr int FigureWidth = 160;  // room for "blank: the monthly payment"
constexpr int SideFigureWidth = 100;
constexpr int LongestBox = 40;    // characters: a name is 60, and a figure far less

// The form's boxes, top to bottom and left to right: where each sits in the grid (the caption
// in the column before it) and what it says while empty.
struct BoxPlace {
    DebtField Field;
    const char* Name;
    const char* Caption;
    int Row;
    int Column;  // 1: under the other boxes; 3: beside the one before it
    const char* Placeholder;
    const char* Description;
};

constexpr int MonthlyRow = 3;
constexpr int RuleRow = 4;
constexpr int MinimumRow = 5;         // a fixed rule's amount
constexpr int PercentRow = 6;         // or a percent rule's percent and floor, in its place
constexpr int PromoRow = 7;

const BoxPlace Boxes[] = {
    { DebtField::Name, "EditDebtName", "&Name:", 0, 1, "", "" },
    { DebtField::Apr, "EditDebtApr", "&APR (%):", 1, 1, "", "" },
    { DebtField::Balance, "EditDebtBalance", "&Balance ($):", 2, 1, "", "" },
    { DebtField::MonthlyPayment, "EditDebtMonthly", "&Monthly payment ($):", MonthlyRow, 1, "", "" },
    { DebtField::MinimumPayment, "EditDebtMinimum", "M&inimum payment ($):", MinimumRow, 1, "blank: the monthly payment", "" },
    { DebtField::MinimumPercent, "EditDebtMinimumPercent", "Minimum p&ercent (%):", PercentRow, 1, "",
        "The percent of the balance the minimum is worked out from each month" },
    { DebtField::MinimumFloor, "EditDebtMinimumFloor", "at &least ($):", PercentRow, 3, "none",
        "The least the minimum is while the debt is owed; blank: no floor" },
    { DebtField::PromoApr, "EditDebtPromoApr", "P&romo APR (%):", PromoRow, 1, "",
        "A promotional rate, charged up to and including the month it lasts until; blank with no month: no promotion" },
    { DebtField::PromoUntil, "EditDebtPromoUntil", "un&til:", PromoRow, 3, "YYYY-MM",
        "The last month the promotional rate is charged, as YYYY-MM; blank with no rate: no promotion" },
};

// The choices of the minimum, in MinimumRule's order.
const char* const RuleChoices[] = { "a fixed amount", "a percent of the balance", "a percent of the balance plus interest" };

bool isPercentField(DebtField field)
{
    return field == DebtField::MinimumPercent || field == DebtField::MinimumFloor;
}

}  // namespace

DebtDialog::DebtDialog(const DebtPlan& plan, int row, const Debt& start, QWidget* parent)
    : QDialog(parent), debts_(plan.Debts), planStart_(plan.Start), start_(start), row_(row)
{
    setObjectName(QStringLiteral("DebtDialog"));
    setWindowTitle(row < 0 ? QStringLiteral("Add a debt") : QStringLiteral("Edit %1").arg(QString::fromStdString(start.Name)));
    setAccessibleName(windowTitle());
    ApplyPlannerLook(this);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(Spacing);
    auto* grid = new QGridLayout;
    grid->setSpacing(Spacing);  // the same between every row, whichever boxes the minimum's row shows
    const bool blank = row < 0 && start.Name.empty();
    // The captions' column as wide as its widest caption of either rule, so the form keeps its size.
    int captionWidth = 0;
    const auto caption = [&](const char* text, QWidget* buddy, int gridRow, int column) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        label->setBuddy(buddy);
        if (column == 0)
            captionWidth = std::max(captionWidth, label->sizeHint().width());
        grid->addWidget(label, gridRow, column, column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    // Made in the order Tab walks them: top to bottom, left to right.
    for (const BoxPlace& place : Boxes) {
        if (place.Row == MinimumRow && !rule_) {
            rule_ = new QComboBox(this);
            rule_->setObjectName(QStringLiteral("EditDebtMinimumRule"));
            rule_->setAccessibleName(QString::fromUtf8(DebtFieldTitle(DebtField::MinimumRule)));
            for (const char* choice : RuleChoices)
                rule_->addItem(QString::fromUtf8(choice));
            rule_->setCurrentIndex(int(start.Minimum));
            rule_->setAccessibleDescription(QStringLiteral(
                "How the minimum is set: a fixed amount, or worked out each month from the balance after that month's "
                "interest, with or without the interest, never below its floor"));
            rule_->setToolTip(rule_->accessibleDescription());
            caption("Minimum i&s:", rule_, RuleRow, 0);
            grid->addWidget(rule_, RuleRow, 1, 1, 3, Qt::AlignLeft);
        }
        auto* box = new QLineEdit(blank ? QString() : DebtFieldText(start, place.Field), this);
        box->setObjectName(QString::fromLatin1(place.Name));
        box->setAccessibleName(QString::fromUtf8(DebtFieldTitle(place.Field)));
        box->setPlaceholderText(QString::fromUtf8(place.Placeholder));
        if (*place.Description) {
            box->setAccessibleDescription(QString::fromUtf8(place.Description));
            box->setToolTip(box->accessibleDescription());
        }
        if (place.Field == DebtField::Name) {
            box->setMinimumWidth(NameWidth);
        } else {
            box->setFixedWidth(place.Column == 1 ? FigureWidth : SideFigureWidth);
            box->setMaxLength(LongestBox);
        }
        QLabel* label = caption(place.Caption, box, place.Row, place.Column - 1);
        grid->addWidget(box, place.Row, place.Column, 1, place.Field == DebtField::Name ? 3 : 1);
        boxes_.emplace_back(place.Field, box);
        if (place.Field == DebtField::MinimumPayment)
            fixedRuleRow_ = { label, box };
        else if (isPercentField(place.Field))
            percentRuleRow_.insert(percentRuleRow_.end(), { label, box });
        if (place.Field == DebtField::MonthlyPayment) {
            fixedPayment_ = new QCheckBox(QStringLiteral("fi&xed payment, takes no extra"), this);
            fixedPayment_->setObjectName(QStringLiteral("EditDebtFixedPayment"));
            fixedPayment_->setAccessibleDescription(QStringLiteral(
                "A payment set by contract, such as a car loan's: paid each month, never more, and never the debt the plan "
                "pays off first"));
            fixedPayment_->setToolTip(fixedPayment_->accessibleDescription());
            fixedPayment_->setChecked(start.FixedPayment);
            grid->addWidget(fixedPayment_, MonthlyRow, 2, 1, 2, Qt::AlignLeft);
        }
    }
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(0, captionWidth);
    layout->addLayout(grid);

    warning_ = PlannerMessageLine("DebtFormWarning", QStringLiteral("Why the debt will not be paid off"), colors::Maroon, this);
    layout->addWidget(warning_);
    problem_ = PlannerMessageLine("DebtFormProblem", QStringLiteral("Why the debt is refused"), colors::Maroon, this);
    layout->addWidget(problem_);
    for (const auto& [field, box] : boxes_)
        connect(box, &QLineEdit::textChanged, this, &DebtDialog::showWarning);
    connect(rule_, &QComboBox::currentIndexChanged, this, [this] {
        showRule();
        showWarning();
    });
    connect(fixedPayment_, &QCheckBox::toggled, this, &DebtDialog::showWarning);
    showRule();
    showWarning();

    QWidget* buttons = PlannerFormButtons(this);
    buttons->setObjectName(QStringLiteral("DebtFormButtons"));
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QLineEdit* DebtDialog::boxOf(DebtField field) const
{
    const auto place = std::find_if(boxes_.begin(), boxes_.end(), [field](const auto& box) { return box.first == field; });
    return place == boxes_.end() ? nullptr : place->second;
}

QWidget* DebtDialog::controlOf(DebtField field) const
{
    if (field == DebtField::MinimumRule)
        return rule_;
    if (field == DebtField::FixedPayment)
        return fixedPayment_;
    return boxOf(field);
}

void DebtDialog::showRule()
{
    // One of the minimum's two rows shows, both as tall, so the form keeps its size.
    const bool fixed = rule_->currentIndex() == int(MinimumRule::Fixed);
    for (QWidget* widget : fixedRuleRow_)
        widget->setVisible(fixed);
    for (QWidget* widget : percentRuleRow_)
        widget->setVisible(!fixed);
}

QWidget* DebtDialog::readForm(Debt& debt, QString& problem, bool withName) const
{
    debt.Minimum = MinimumRule(rule_->currentIndex());
    debt.FixedPayment = fixedPayment_->isChecked();
    const bool fixed = debt.Minimum == MinimumRule::Fixed;
    // No promotion is both boxes blank; either alone is half of one.
    const bool promotion = !boxOf(DebtField::PromoApr)->text().trimmed().isEmpty()
        || !boxOf(DebtField::PromoUntil)->text().trimmed().isEmpty();
    debt.PromoAprHundredths = 0;
    debt.PromoUntil.reset();
    debt.MinimumPercentHundredths = 0;
    debt.MinimumFloorCents = 0;
    for (const auto& [field, box] : boxes_) {
        const bool promo = field == DebtField::PromoApr || field == DebtField::PromoUntil;
        if ((promo && !promotion) || (field == DebtField::MinimumPayment && !fixed) || (isPercentField(field) && fixed)
            || (field == DebtField::Name && !withName))
            continue;
        // Blank is "none" for these alone, and they are read only where a promotion or a percent
        // rule needs them.
        if ((promo || field == DebtField::MinimumPercent) && box->text().trimmed().isEmpty()) {
            problem = NeededFieldProblem(field);
            return box;
        }
        if (!ReadDebtField(debt, field, box->text(), problem))
            return box;
    }
    if (!fixed)
        debt.MinimumPaymentCents = 0;
    return nullptr;
}

void DebtDialog::showWarning()
{
    // Said only once the figures it speaks of read as the rules want them, whatever the name.
    Debt debt = start_;
    QString warning;
    QString unused;
    if (!readForm(debt, unused, false)) {
        warning = QString::fromStdString(PaymentWarning(debt, planStart_));
        if (warning.isEmpty())
            warning = FirstMonthMinimumProblem(debt, planStart_);
    }
    warning_->setText(warning);
    warning_->setVisible(!warning.isEmpty());
}

void DebtDialog::accept()
{
    Debt debt = start_;
    QString reason;
    QWidget* bad = readForm(debt, reason);
    if (!bad) {
        if (const std::optional<DebtFault> fault = CheckDebtAmong(debts_, row_, debt)) {
            reason = QString::fromStdString(fault->Message);
            // The note is not on the form: its fault is shown with the keyboard at the name. A
            // box the rule hides gives the keyboard to the rule.
            bad = controlOf(fault->Field) ? controlOf(fault->Field) : boxOf(DebtField::Name);
            if (bad->isHidden())
                bad = rule_;
        } else if (const QString shortfall = FirstMonthMinimumProblem(debt, planStart_); !shortfall.isEmpty()) {
            reason = shortfall;
            bad = boxOf(DebtField::MonthlyPayment);
        }
    }
    if (bad) {
        problem_->setText(reason);
        problem_->show();
        bad->setFocus(Qt::OtherFocusReason);
        if (auto* box = qobject_cast<QLineEdit*>(bad))
            box->selectAll();
        platform().beep();
        return;
    }
    debt_ = debt;
    QDialog::accept();
}

}  // namespace quenlow
