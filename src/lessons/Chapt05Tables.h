#pragma once
// Chapter 5's tables: the new-purchases table (payments 1 to 3 with the first $60.00 of
// purchases, and payments 4 to 6 with the second in Panel4thru6 right under it) and the two
// skipped-payment tables of page 7. Every figure is a fixed lesson text, blanks included.

class QWidget;

namespace quenlow {

class CellGrid;

struct PurchaseTables {
    CellGrid* firstPurchase;   // Num00..NBal03 with OriginalBal, Purchase01, NewBal01
    CellGrid* secondPurchase;  // Num04..NBal06 with Purchase02, NewBal02, in Panel4thru6
    QWidget* Panel4thru6;
};
struct SkippedPaymentTables {
    CellGrid* noSkip;   // NoSkipNum09 .. NoSkipNBal12
    CellGrid* skipped;  // SkipNum09 .. SkipNBal12
};

// On Notebook1's "Page00", above the explanations.
PurchaseTables buildPurchaseTables(QWidget& page);
// On Notebook1's "page02"; row 12 of the skipped table is green from the start.
SkippedPaymentTables buildSkippedPaymentTables(QWidget& page);

} // namespace quenlow
