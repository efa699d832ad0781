#pragma once
// Comma-separated text as RFC 4180 writes and reads it, for every file the program writes for
// spreadsheets and every one it reads from them.
// The quoting is libcsv's: a field is quoted, with its quotes doubled, when it holds a comma, a
// quote, a line break or a leading or trailing blank; other fields are written as they are, so a
// plain number stays a plain number.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quenlow {

/// `field` as one CSV field: `Card 1` -> `Card 1`, `Smith, J.` -> `"Smith, J."`,
/// `The "big" one` -> `"The ""big"" one"`.
std::string CsvField(std::string_view field);

/// The fields joined by commas, each through CsvField, ended by `rowEnd`.
std::string CsvRecord(std::span<const std::string> fields, std::string_view rowEnd = "\r\n");

/// One record of a CSV text and the line it starts on (counted from 1; a record with a quoted
/// line break in it spans several lines).
struct CsvRow {
    int Line = 0;
    std::vector<std::string> Fields;
};

/// What ReadCsv found: the records up to the first fault, and the fault if there was one.
struct CsvReading {
    std::vector<CsvRow> Rows;
    int ErrorLine = 0;  ///< the line of the fault, 0 when there is none
    std::string Error;  ///< the fault in words, empty when there is none
};

/// `text` read as RFC 4180 CSV by libcsv's parser in its strict mode: a byte-order mark at the
/// start is skipped; rows end in LF, CR LF or CR; quoted fields may hold the delimiter, doubled
/// quotes and line breaks; blanks around unquoted fields are dropped and blank lines skipped. A
/// quote in the middle of an unquoted field, text after a closing quote and a quote never closed
/// are faults. `delimiter` parts the fields: a comma, or the semicolon spreadsheets write where
/// the comma is the decimal mark.
CsvReading ReadCsv(std::string_view text, char delimiter = ',');

}  // namespace quenlow
