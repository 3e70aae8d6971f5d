#pragma once
// Comma-separated tables as spreadsheets export them: fields split by commas, records by line
// breaks (LF or CRLF); a field in double quotes may hold commas, line breaks and "" for a quote.
// A leading UTF-8 byte-order mark is skipped.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Csv {
public:
    using Row = std::vector<std::string>;

    // Every record, blank lines left out. An unclosed quote runs to the end of the text and is
    // reported through the log.
    static std::vector<Row> Parse(std::string_view text);
};

}  // namespace engine
