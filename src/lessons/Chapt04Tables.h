#pragma once
// Chapter 4's tables: the December payments of five years (monthly tables) and the totals
// from the first payment to each December (yearly tables), the card's above the loan's, and
// the two one-row "Here's Payment 60" tables. Every figure is a fixed lesson text, blanks
// included: the leading blanks shift the centred figures as the lesson prints them.

#include <cstddef>

class QWidget;

namespace quenlow {

class CellGrid;

inline constexpr std::size_t YearRows = 5;
inline constexpr std::size_t MonthlyColumns = 6;  // Pmt, Balance, Payment, Interest, Principal, New Balance
inline constexpr std::size_t YearlyColumns = 7;   // Yr, Total Paid, Interest, Pmt %, Principal, Pmt %, Unpaid Bal

using MonthlyTexts = const char* const[YearRows][MonthlyColumns];
using YearlyTexts = const char* const[YearRows][YearlyColumns];

// Payments 12, 24, 36, 48 and 60.
extern MonthlyTexts CardMonthlyRows;
extern MonthlyTexts LoanMonthlyRows;
// Years 1 to 5.
extern YearlyTexts CardYearlyRows;
extern YearlyTexts LoanYearlyRows;

struct MonthlyTables {
    CellGrid* card;  // Num00..NBal05
    CellGrid* loan;  // Num10..NBal15
};
struct YearlyTables {
    CellGrid* card;  // Panel1 .. Panel8 headers, Yr31..Unpaid35
    CellGrid* loan;  // Panel133 .. Panel139 headers, Yr41..Unpaid45
};

// Lays the tables on their pages of Notebook1 ("page00", "page01").
MonthlyTables buildMonthlyTables(QWidget& page);
YearlyTables buildYearlyTables(QWidget& page);
// "Here's Payment 60" under the card's (page03) and the loan's (page04) percentage texts.
CellGrid* buildCardPayment60(QWidget& page);
CellGrid* buildLoanPayment60(QWidget& page);

} // namespace quenlow
