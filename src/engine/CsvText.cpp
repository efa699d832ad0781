// CSV fields through libcsv's writer.
#include "engine/CsvText.h"

#include <csv.h>

namespace quenlow {
namespace {

bool needsQuotes(std::string_view field)
{
    if (field.find_first_of(",\"\r\n") != std::string_view::npos)
        return true;
    // A reader may trim blanks at either end of an unquoted field.
    return !field.empty() && (field.front() == ' ' || field.back() == ' ' || field.front() == '\t'
        || field.back() == '\t');
}

}  // namespace

std::string CsvField(std::string_view field)
{
    if (!needsQuotes(field))
        return std::string(field);
    // Two quotes around it and every quote doubled: at most 2n + 2 characters.
    std::string quoted(field.size() * 2 + 2, '\0');
    const std::size_t written = csv_write(quoted.data(), quoted.size(), field.data(), field.size());
    quoted.resize(written);
    return quoted;
}

std::string CsvRecord(std::span<const std::string> fields, std::string_view rowEnd)
{
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += ',';
        text += CsvField(fields[i]);
    }
    text += rowEnd;
    return text;
}

}  // namespace quenlow
