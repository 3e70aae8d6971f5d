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
    struct Record {
        Row Fields;
        int Line = 1;  // where the record starts, counting from 1, so a faulty one can be named
    };

    // Every record, blank lines left out. An unclosed quote runs to the end of the text and is
    // reported through the log.
    static std::vector<Record> ParseRecords(std::string_view text);
    static std::vector<Row> Parse(std::string_view text);
};

}  // namespace engine
