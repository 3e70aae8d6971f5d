#pragma once
// The rows of a spreadsheet's comma-separated export. A quoted cell may hold commas and line breaks;
// the first line names the columns. Rows are numbered as the sheet numbers them (the header is
// normally row 1), and any fault names the row and the column.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/PrintableText.h"

namespace thornvale {

// The column and the text come from the sheet: binary bytes in them are escaped, never echoed raw.
class SheetError : public std::runtime_error {
public:
    SheetError(int row, const std::string& column, const std::string& what)
        : std::runtime_error("Row " + std::to_string(row) + ", column " + engine::PrintableText(column) + ": " +
                             engine::PrintableText(what, 400)) {}
};

class CsvSheet {
public:
    class Row {
    public:
        int Number = 0;

        Row(int number, std::shared_ptr<const std::vector<std::string>> header, std::vector<std::string> cells)
            : Number(number), _header(std::move(header)), _cells(std::move(cells)) {}

        // A column the sheet does not have is an error.
        const std::string& Cell(const std::string& column) const;
        int Int(const std::string& column) const;
        float Float(const std::string& column) const;

        // read(cell text); whatever it throws comes out as an error naming this row and the column.
        template <class F>
        auto Read(const std::string& column, F read) const -> decltype(read(std::string())) {
            const auto& text = Cell(column);
            try {
                return read(text);
            } catch (const SheetError&) {
                throw;
            } catch (const std::exception& error) {
                throw SheetError(Number, column, error.what());
            }
        }

    private:
        std::shared_ptr<const std::vector<std::string>> _header;
        std::vector<std::string> _cells;
    };

    // With quotesEscape, "[quotes]" in a cell stands for a double quote (the creature sheet's escape).
    // A sheet without a data row is an error: an import must never replace a list with nothing.
    static std::vector<Row> Read(std::string_view text, bool quotesEscape);
    // Every quoted run (a double quote, at least one character, the next double quote) loses its
    // quotes and has its commas and line feeds written as "[comma]" and "[newline]".
    static std::string CleanQuotedCells(std::string_view text);
};

}  // namespace thornvale
