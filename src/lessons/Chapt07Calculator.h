#pragma once
// Chapter 7's last page: the user's own debt run twice, without and then with an extra amount
// on every payment, treated like a credit card (declining payments) or like a loan (constant
// payment), with the money the extra amount saves.
//
// Each result panel knows whether it is out of date. Editing a box or the treat-like choice
// makes both stale; choosing another extra amount makes only the right one stale; a Stop makes
// both stale. Calculate runs only the passes whose panel is stale: pass 1 (without) then
// pass 2 (with), each on its own copy of the inputs. The Calculate flow itself comes from
// PayoffCalculator.

#include "lessons/kit/PayoffCalculator.h"

#include <vector>

class QLineEdit;

namespace quenlow {

namespace test {
struct LessonAccess;
}


class ChoiceList;
class Gauge;
class Panel;

class ExtraPaymentCalculatorPage final : public PayoffCalculator {
    Q_OBJECT
public:
    explicit ExtraPaymentCalculatorPage(QWidget* page);

    // The activation step: both panels stale, both lists on their first item, Stop and the
    // notice hidden, the stored amounts cleared.
    void resetForActivation();

    // The payment mode as last read from its list.
    PaymentMode mode() const { return Mode; }

public Q_SLOTS:
    void EditNameChange();
    void ExtraMoneyChange();
    void ExtraMoneyExit();
    void TreatLikeExit();

private:
    friend struct test::LessonAccess;

    // One result panel: its boxes in the order Years, Months, payments, interest, money paid
    // (and money saved on the right one) and its gauge.
    struct ResultPanel {
        Panel* panel = nullptr;
        std::vector<QLineEdit*> boxes;
        Gauge* gauge = nullptr;
    };

    void readChoices() override;
    CalculationPlan startCalculation(const PayoffInputs& read) override;
    void show(int pass, const PayoffRun& run) override;

    ResultPanel buildResultPanel(int index);
    // Empties the out-of-date panels; ClearResults also renames the emptied boxes for
    // assistive tools.
    void ClearResults();
    void clearStalePanels();
    void ShowResultsWith(const PayoffRun& run);
    static void showRun(const ResultPanel& panel, const PayoffRun& run);

    int ExtraAmount = 0;
    PaymentMode Mode = PaymentMode::Declining;
    bool WithoutExtraStale = true;
    bool WithExtraStale = true;

    ResultPanel Without;
    ResultPanel With;
    ChoiceList* ExtraMoney = nullptr;
    ChoiceList* TreatLike = nullptr;
};

} // namespace quenlow
