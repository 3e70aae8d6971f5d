/*
 * Splits text into records in one pass, one character at a time, with a flag for being inside
 * quotes. Parse runs the same pass and drops the line numbers.
 */
#include "engine/core/Csv.h"

#include "engine/core/Log.h"

namespace engine {

std::vector<Csv::Record> Csv::ParseRecords(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<Record> rows;
    int line = 1;
    int rowLine = 1;
    Row row;
    std::string field;
    // A record of one empty unquoted field is a blank line, not a record.
    bool rowHasQuote = false;
    auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
    };
    auto endRow = [&] {
        endField();
        // A line holding only "" is kept as one empty field, while a blank line is dropped.
        if (row.size() > 1 || !row.front().empty() || rowHasQuote) rows.push_back({std::move(row), rowLine});
        row.clear();
        rowLine = line;
        rowHasQuote = false;
    };

    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c != '"') {
                field += c;
                // CRLF counts once, at its LF; a lone CR counts by itself.
                if (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++line;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"' && field.empty()) {
            // A quote opens a quoted field only at its start, so a"b keeps its quote as text.
            quoted = true;
            rowHasQuote = true;
        } else if (c == ',') {
            endField();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            // Counted before endRow, which takes this number as the next record's first line.
            ++line;
            endRow();
        } else {
            field += c;
        }
    }
    if (quoted) Log::Warning("CSV text ends inside a quoted field.");
    // Ends a last record that has no line break; "a," still yields two fields, the second empty.
    if (!field.empty() || !row.empty() || rowHasQuote) endRow();
    return rows;
}

std::vector<Csv::Row> Csv::Parse(std::string_view text) {
    std::vector<Row> rows;
    for (auto& record : ParseRecords(text)) rows.push_back(std::move(record.Fields));
    return rows;
}

}  // namespace engine
