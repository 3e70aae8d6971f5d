/*
 * Cuts the sheet's text into rows of trimmed cells that share one header. Read first sends the
 * whole text through CleanQuotedCells, so that plain splits at line feeds and then at commas
 * cannot cut through a quoted cell, and puts the real characters back cell by cell afterwards. Row
 * looks cells up by column name, and its number readers go through the Read template, which turns
 * a parse failure into a SheetError.
 */
#include "game/battle/CsvSheet.h"

#include <charconv>
#include <set>

#include "game/common/TextParsing.h"

namespace thornvale {
namespace {

// The carriage return is included, so the last cell of a line ending in CR LF comes out without
// it.
constexpr std::string_view Blank = " \t\r\n\v\f";

std::string Trim(std::string_view text) {
    auto start = text.find_first_not_of(Blank);
    if (start == std::string_view::npos) return {};
    return std::string(text.substr(start, text.find_last_not_of(Blank) - start + 1));
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contained the searched
    // text could not loop for ever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

const std::string& CsvSheet::Row::Cell(const std::string& column) const {
    // The header's index is valid for _cells because CsvSheet::Read gives every row exactly as
    // many cells as the header has names.
    for (std::size_t i = 0; i < _header->size(); ++i)
        if ((*_header)[i] == column) return _cells[i];
    throw SheetError(Number, column, "the sheet has no such column.");
}

int CsvSheet::Row::Int(const std::string& column) const {
    return Read(column, [](const std::string& text) {
        auto value = ParseInt(text);
        if (!value) throw std::invalid_argument("\"" + text + "\" is not an integer.");
        return *value;
    });
}

float CsvSheet::Row::Float(const std::string& column) const {
    return Read(column, [](const std::string& text) {
        float value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole cell must be used up: "1.5x" stops at the x and is refused.
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            throw std::invalid_argument("\"" + text + "\" is not a number.");
        return value;
    });
}

std::string CsvSheet::CleanQuotedCells(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t position = 0;
    for (;;) {
        auto open = text.find('"', position);
        // The shortest run of at least one character up to the next double quote.
        auto close = open == std::string_view::npos ? open : text.find('"', open + 2);
        // A quote that is never closed ends the loop, and the rest is copied as it stands.
        if (close == std::string_view::npos) break;
        out.append(text.substr(position, open - position));
        // For example, a,"b,c",d becomes a,b[comma]c,d, which still splits into three cells.
        for (char c : text.substr(open, close - open + 1)) {
            if (c == '"') continue;
            if (c == ',') out += "[comma]";
            else if (c == '\n') out += "[newline]";
            else out += c;
        }
        position = close + 1;
    }
    out.append(text.substr(position));
    return out;
}

std::vector<CsvSheet::Row> CsvSheet::Read(std::string_view text, bool quotesEscape) {
    const auto lines = Split(CleanQuotedCells(text), '\n');
    std::vector<Row> rows;
    std::shared_ptr<std::vector<std::string>> header;
    int headerNumber = 1;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Blank lines are dropped but still counted, so numbers match the sheet's rows.
        if (Trim(lines[index]).empty()) continue;
        const int number = static_cast<int>(index) + 1;
        auto cells = Split(lines[index], ',');
        if (!header) {
            headerNumber = number;
            header = std::make_shared<std::vector<std::string>>();
            std::set<std::string> seen;
            for (auto& cell : cells) {
                ReplaceAll(cell, "[comma]", ",");
                auto name = Trim(cell);
                // Cell returns the first match, so a second column of the same name could never be
                // read.
                if (!seen.insert(name).second) throw SheetError(number, name, "the column name is repeated.");
                header->push_back(std::move(name));
            }
            continue;
        }
        // The cell count is also the index of the first missing column: 3 cells under 5 columns
        // name the fourth column.
        if (cells.size() < header->size())
            throw SheetError(number, (*header)[cells.size()],
                             "the row has " + std::to_string(cells.size()) + " cells for " +
                                 std::to_string(header->size()) + " columns.");
        // After the check above this can only shrink the row: cells beyond the header are dropped.
        cells.resize(header->size());
        for (auto& cell : cells) {
            ReplaceAll(cell, "[comma]", ",");
            ReplaceAll(cell, "[newline]", "\n");
            if (quotesEscape) ReplaceAll(cell, "[quotes]", "\"");
            // Trimmed last, so line breaks restored at either end of a cell go too.
            cell = Trim(cell);
        }
        rows.emplace_back(number, header, std::move(cells));
    }
    if (!header) throw SheetError(1, "-", "the sheet is empty.");
    // Names the row right below the header, where the first data row was expected.
    if (rows.empty()) throw SheetError(headerNumber + 1, "-", "the sheet has a header but no data row.");
    return rows;
}

}  // namespace thornvale
