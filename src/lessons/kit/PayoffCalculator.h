#pragma once
// What the two payoff calculators (Chapter 2's and Chapter 7's) share: the input boxes built
// from a table, the box rules applied with beep, message, focus and select-all, the
// first-payment check, and one run routine that owns the stop flag, the event pump, the Stop
// button, the "aborted" notice and the locking of the page while months are simulated. A page
// derives from it, lays out its own result panels and tells its window runStarted() /
// runFinished() so the window can lock its navigation.
//
// Flow of a click on Calculate: readAmountBoxes -> checkFirstPayment (a raised payment ends the
// click) -> runLocked(calculation), where the calculation calls runPayoff once per pass.

#include "details/DetailsRequest.h"
#include "engine/PayoffSimulation.h"

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quenlow {

class EditBox;

// One caption and its box, in tab order.
struct AmountInputRow {
    const char* labelName;
    const char* caption;
    const char* boxName;
    QRect label;  // on the input panel
    QRect box;
};

// Where the run controls go and what they are called.
struct RunControlPlaces {
    const char* calculateName;  // "BtnGoFigure", "BtnCalculate"
    QRect calculate;            // on the input panel (the calculate button's parent)
    QRect stop;                 // on the page
    QRect abortNotice;          // on the page
};

class PayoffCalculator : public QWidget {
    Q_OBJECT
public:
    // The amounts last read from the boxes, and the first-payment check's working values.
    double APR = 0;
    double Balance = 0;
    double Payment = 0;
    double Rate = 0;
    double Minimum = 0;

    EditBox* nameBox() const { return EditName; }
    bool running() const { return running_; }
    // The Details window last opened from this page, while it is open.
    QWidget* detailsWindow() const { return detailsWindow_; }

public Q_SLOTS:
    void EditAprExit();
    void EditBalExit();
    void EditPmtExit();
    void BtnStopClick();
    // Opens "Your card in detail" for the last completed run.
    void BtnDetailsClick();

Q_SIGNALS:
    // A run begins and ends: the window greys out its ways out in between.
    void runStarted();
    void runFinished();
    // Stop was clicked during a run.
    void stopClicked();

protected:
    explicit PayoffCalculator(QWidget* page);

    // Builds the four caption-and-box rows (creditor name, APR, balance, payment) on `panel`,
    // with the calculate button after them in tab order, Stop and the aborted notice on the
    // page. With `captionsFocusBoxes` a click on a caption puts the caret into its box.
    void buildInputs(QWidget* panel, std::span<const AmountInputRow, 4> rows, const QColor& captionColor,
        bool captionsFocusBoxes, const RunControlPlaces& places, const QColor& abortText);

    // Activation: the five stored amounts to zero, Stop and the aborted notice hidden.
    void resetStoredAmounts();

    // Reads the APR, balance and payment boxes in that order with the box rules.
    void readAmountBoxes();
    // The first-payment check. False when the payment was raised: the message has been shown,
    // the payment box holds the new amount with its text selected, and nothing is calculated.
    bool checkFirstPayment();

    // Runs `calculation` with the page locked: Calculate grey, Stop shown, runStarted(); then
    // Stop hidden, pending events run once, Calculate back (with the keyboard if it had it)
    // and runFinished(). False when the page was destroyed meanwhile: touch nothing of it then.
    bool runLocked(const std::function<void()>& calculation);

    // One simulation of `inputs`, reporting through `report`, letting pending events run between
    // reports. Closing the window (caption bar, Alt+F4, the application quitting) during a pump
    // ends the run like Stop. Empty when the page was destroyed during the run.
    std::optional<PayoffResult> runPayoff(const PayoffInputs& inputs, const std::function<void(const PayoffRun&)>& report);

    void hideAbortNotice();
    bool abortNoticeShown() const;

    // A read-only box showing a result, named for assistive tools by its caption ("Interest
    // Paid"). While a run reports, the name stays the caption; once the figures are final
    // (announceResults, which runLocked calls at the end of every run) the name carries the
    // figure, "Interest Paid: $2487.89", so a screen reader hears each result once.
    void addResultBox(QLineEdit* box, const QString& caption);
    void announceResults();

    // The "Details..." button at `place` on `parent`, after `previous` in tab order; hidden until
    // a run completes.
    void buildDetailsButton(QWidget* parent, const QRect& place, QWidget* previous);
    // A completed run: its figures are kept for the Details window and the button is shown.
    void offerDetails(const DetailsRequest& request);
    // The results are gone (cleared, being recalculated or stopped): the button goes with them.
    void withdrawDetails();

    static void pumpEvents();

    EditBox* EditName = nullptr;
    EditBox* EditApr = nullptr;
    EditBox* EditBal = nullptr;
    EditBox* EditPmt = nullptr;
    QPushButton* calculateButton = nullptr;
    QPushButton* BtnStop = nullptr;
    QLabel* LblAbort = nullptr;
    QPushButton* BtnDetails = nullptr;

private:
    void readAmountBox(EditBox* box, bool isAprBox, double& amount);
    void nameResultsByCaption();

    struct ResultBoxName {
        QLineEdit* box;
        QString caption;
    };
    std::vector<ResultBoxName> resultBoxes_;

    // The stop flag lives apart from the page: a run that outlives its page still reads a live
    // flag.
    std::shared_ptr<bool> StopRequested = std::make_shared<bool>(false);
    bool running_ = false;
    std::optional<DetailsRequest> lastCompletedRun_;
    QPointer<QWidget> detailsWindow_;
};

} // namespace quenlow
