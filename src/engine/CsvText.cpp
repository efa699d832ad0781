// CSV fields through libcsv's writer, CSV text through its parser.
#include "engine/CsvText.h"

#include <csv.h>

#include <memory>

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

// Where a line ends: after its LF, after a CR not followed by LF, or at the end of the text.
std::size_t lineEnd(std::string_view text, std::size_t from)
{
    const std::size_t brk = text.find_first_of("\r\n", from);
    if (brk == std::string_view::npos)
        return text.size();
    if (text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n')
        return brk + 2;
    return brk + 1;
}

bool hasContent(std::string_view line)
{
    return line.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

// The parser's callbacks fill this in.
struct Collector {
    CsvReading reading;
    std::vector<std::string> fields;
    int line = 0;          // the line being fed
    int recordStart = 0;   // the line the unfinished record began on, 0 when none has
};

void takeField(void* field, std::size_t length, void* data)
{
    auto& collector = *static_cast<Collector*>(data);
    collector.fields.emplace_back(length ? std::string(static_cast<const char*>(field), length) : std::string());
}

void takeRecord(int, void* data)
{
    auto& collector = *static_cast<Collector*>(data);
    collector.reading.Rows.push_back({collector.recordStart ? collector.recordStart : collector.line,
                                      std::move(collector.fields)});
    collector.fields.clear();
    collector.recordStart = 0;
}

struct ParserFree {
    void operator()(csv_parser* parser) const { csv_free(parser); }
};

std::string parseFault(int status)
{
    if (status == CSV_EPARSE)
        return "a quote is out of place (a quoted field must start with its quote, end with one, and "
               "write each quote inside it twice)";
    return "the text is too large to read";
}

}  // namespace

CsvReading ReadCsv(std::string_view text, char delimiter)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    csv_parser state {};
    if (csv_init(&state, CSV_STRICT | CSV_STRICT_FINI) != 0)
        return {{}, 1, parseFault(CSV_ENOMEM)};
    const std::unique_ptr<csv_parser, ParserFree> parser(&state);
    csv_set_delim(parser.get(), static_cast<unsigned char>(delimiter));

    // Fed a line at a time, so that each record and each fault can be named by its line.
    Collector collector;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = lineEnd(text, from);
        const std::string_view line = text.substr(from, to - from);
        ++collector.line;
        if (collector.recordStart == 0 && hasContent(line))
            collector.recordStart = collector.line;
        if (csv_parse(parser.get(), line.data(), line.size(), takeField, takeRecord, &collector) != line.size()) {
            collector.reading.ErrorLine = collector.line;
            collector.reading.Error = parseFault(csv_error(parser.get()));
            return std::move(collector.reading);
        }
        from = to;
    }
    if (csv_fini(parser.get(), takeField, takeRecord, &collector) != 0) {
        // Only a quoted field left open reaches here: name the line its record began on.
        collector.reading.ErrorLine = collector.recordStart ? collector.recordStart : collector.line;
        collector.reading.Error = "a quoted field is never closed (its closing quote is missing)";
    }
    return std::move(collector.reading);
}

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
