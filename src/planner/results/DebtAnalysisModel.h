#pragma once
// One debt on its own, paid at its monthly payment and at $5, $10, $20, $50 and $100 more: the
// months and interest of each, and what each saves against paying no more. A run that never
// pays off says "Never"; what it saves is then not known.

#include "engine/Planner.h"

#include <QAbstractTableModel>
#include <array>
#include <optional>

namespace quenlow {

class DebtAnalysisModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        ExtraColumn,
        PaymentColumn,
        MonthsColumn,
        TimeColumn,
        InterestColumn,
        MonthsSavedColumn,
        InterestSavedColumn,
        ColumnCount
    };

    explicit DebtAnalysisModel(QObject* parent = nullptr);

    /// Analyses `debt` in a plan starting in `start` (nothing shows for no debt).
    void setDebt(const std::optional<Debt>& debt, YearMonth start = {});

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString cellText(int row, int column) const;

    std::optional<Debt> debt_;
    std::array<ExtraPaymentOutcome, AnalysisExtrasCents.size()> rows_{};
};

}  // namespace quenlow
