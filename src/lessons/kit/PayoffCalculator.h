#pragma once
// What the two payoff calculators (Chapter 2's and Chapter 7's) share, and the whole of what a
// click on Calculate does:
//
//   read the boxes with the box rules (and the page's own choices) -> the first-payment check
//   (a raised payment ends the click) -> the page clears the results it recalculates and names
//   its passes -> each pass worked out and shown -> Details offered once every pass completed
//   -> the result boxes announced to assistive tools.
//
// One rule for how the passes are worked out, whatever the page: with nothing owed nothing runs;
// at 0% the figures are worked out at once; at a positive rate the months are simulated with the
// page locked (Calculate grey, Stop shown, runStarted() / runFinished() so that the window greys
// its ways out), pending events running between reports so that Stop and the window's closing
// reach the run.
//
// A page supplies tables (its input rows and run controls, its result captions and boxes), the
// passes of each Calculate through startCalculation(), and show(pass, run).

#include "details/DetailsRequest.h"
#include "engine/PayoffSimulation.h"

#include <QPointer>
#include <QRect>
#include <QRgb>
#include <QWidget>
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

// What a click on an input's caption does.
enum class CaptionClick {
    FocusesBox,  // the caret goes into the box beside it
    Nothing,
};

// A page's input side: the creditor name, APR, balance and payment rows, then Calculate, Stop
// and the aborted notice.
struct CalculatorInputs {
    std::span<const AmountInputRow, 4> rows;
    QRgb captionColor;
    CaptionClick captionClick;
    RunControlPlaces runControls;
    QRgb abortTextColor;
};

// Words on a result panel, and a result box: its name, its place on the panel, and what
// assistive tools call it (the words beside it on the panel).
struct ResultCaption {
    const char* text;
    QRect place;
};
struct ResultBoxPlace {
    const char* name;
    QRect place;
    const char* caption;
};
// A page with two result panels tells their boxes apart: the panel's number after the name
// ("Years1") and its title after the caption ("Payoff Time, years, Calculations Without Extra
// Money").
struct ResultPanelMark {
    QString number;
    QString title;
};

class PayoffCalculator : public QWidget {
    Q_OBJECT
public:
    EditBox* nameBox() const { return EditName; }
    bool running() const { return running_; }

public Q_SLOTS:
    void EditAprExit();
    void EditBalExit();
    void EditPmtExit();
    // The Calculate button: the whole flow described at the top of this file.
    void calculate();
    void BtnStopClick();
    // Opens "Your card in detail" for the last completed run.
    void BtnDetailsClick();

Q_SIGNALS:
    // A simulation begins and ends: the window greys out its ways out in between.
    void runStarted();
    void runFinished();
    // Stop was clicked during a run.
    void stopClicked();

protected:
    // The calculator is a child of `page`; the chapter lays it over the page (coverPage).
    explicit PayoffCalculator(QWidget* page);

    // One run of a Calculate: the page's number for it, handed back to show(), and its inputs.
    struct Pass {
        int number;
        PayoffInputs inputs;
    };
    // What one Calculate works out: its passes in order, and the card the Details window
    // describes once every pass has completed (the creditor's name is taken then).
    struct CalculationPlan {
        std::vector<Pass> passes;
        PayoffInputs details;
        std::optional<int> detailsExtra;
    };

    // The page's own inputs beyond the four boxes, read at the click before the first-payment
    // check.
    virtual void readChoices() { }
    // The payment is accepted: the page clears the results this Calculate replaces and names
    // its passes. `read` holds the APR, balance and payment as read, in Declining mode with no
    // extra amount. With nothing owed the passes are not run.
    virtual CalculationPlan startCalculation(const PayoffInputs& read) = 0;
    // Shows `run` of pass `pass`: each report while it runs, then where it ended (after a stop,
    // the months simulated until then).
    virtual void show(int pass, const PayoffRun& run) = 0;
    // The figures of a 0% pass, worked out at once rather than month by month.
    virtual PayoffRun workOutAtZeroRate(const PayoffInputs& inputs) const;
    // The Calculate is over: its results are shown and the page is unlocked.
    virtual void calculationEnded(const PayoffInputs& read) { Q_UNUSED(read) }

    // Builds the four caption-and-box rows on `panel`, the calculate button after them in tab
    // order, Stop and the aborted notice on the page.
    void buildInputs(QWidget* panel, const CalculatorInputs& inputs);

    // Activation: the stored amounts to zero, Stop, the aborted notice and Details hidden.
    void resetCalculator();

    // A caption on a result panel, white bold words.
    static QLabel* addResultCaption(QWidget* panel, const ResultCaption& caption);
    // The captions of a result panel. Those whose boxes start at the leftmost x form its column
    // and line up by their first letter: a caption there that begins with blanks (" Total
    // Payments ") keeps them and its box, and its letters start where the others' do.
    static void addResultCaptions(QWidget* panel, std::span<const ResultCaption> captions);
    // A read-only result box on `panel` with no tab stop, named for assistive tools by its
    // caption ("Interest Paid"). While a run reports the name stays the caption; once the
    // figures are final (at the end of every Calculate) the name carries the figure, "Interest
    // Paid: $2,487.89", so that a screen reader hears each result once.
    QLineEdit* addResultBox(QWidget* panel, const ResultBoxPlace& box, const ResultPanelMark& mark = {});
    // Names every result box by its caption and the figure it shows (an empty one by its
    // caption alone), as at the end of a Calculate; for a page that empties boxes itself.
    void announceResults();

    // The "Details..." button at `place` on `parent`, after `previous` in tab order; hidden until
    // a run completes.
    void buildDetailsButton(QWidget* parent, const QRect& place, QWidget* previous);
    // The results are gone (cleared, being recalculated or stopped): the button goes with them.
    void withdrawDetails();

    EditBox* EditName = nullptr;
    EditBox* EditApr = nullptr;
    EditBox* EditBal = nullptr;
    EditBox* EditPmt = nullptr;
    QPushButton* calculateButton = nullptr;
    QPushButton* BtnStop = nullptr;
    QLabel* LblAbort = nullptr;
    QPushButton* BtnDetails = nullptr;

private:
    enum class AmountBox { Apr, Money };
    void readAmountBox(EditBox* box, AmountBox kind, double& amount);
    void readAmountBoxes();
    bool checkFirstPayment();
    void workOutAtOnce(const CalculationPlan& plan);
    bool simulateLocked(const CalculationPlan& plan);
    std::optional<PayoffResult> simulate(const Pass& pass);
    void offerDetails(const CalculationPlan& plan);
    void nameResultsByCaption();
    static void pumpEvents();

    struct ResultBoxName {
        QLineEdit* box;
        QString caption;
    };
    std::vector<ResultBoxName> resultBoxes_;

    // The amounts last read from the boxes.
    PayoffInputs read_;
    // The stop flag lives apart from the page: a run that outlives its page still reads a live
    // flag.
    std::shared_ptr<bool> StopRequested = std::make_shared<bool>(false);
    bool running_ = false;
    std::optional<DetailsRequest> lastCompletedRun_;
    QPointer<QWidget> detailsWindow_;
};

// Lays `calculator` over the whole of its page, whatever size the page book gives the page.
void coverPage(PayoffCalculator& calculator);

} // namespace quenlow
