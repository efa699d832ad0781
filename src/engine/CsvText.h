#pragma once
// Comma-separated text as RFC 4180 writes it, for every file the program writes for spreadsheets.
// The quoting is libcsv's: a field is quoted, with its quotes doubled, when it holds a comma, a
// quote, a line break or a leading or trailing blank; other fields are written as they are, so a
// plain number stays a plain number.

#include <span>
#include <string>
#include <string_view>

namespace quenlow {

/// `field` as one CSV field: `Card 1` -> `Card 1`, `Smith, J.` -> `"Smith, J."`,
/// `The "big" one` -> `"The ""big"" one"`.
std::string CsvField(std::string_view field);

/// The fields joined by commas, each through CsvField, ended by `rowEnd`.
std::string CsvRecord(std::span<const std::string> fields, std::string_view rowEnd = "\r\n");

}  // namespace quenlow
