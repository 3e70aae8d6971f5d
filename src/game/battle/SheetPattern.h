#pragma once
// A regular expression over the text of a sheet's cell. <regex> is heavy to compile, so only
// SheetPattern.cpp includes it and the importers see plain strings.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace thornvale {

class SheetPattern {
public:
    // The capture groups of one match; [0] is the whole match, an unmatched group is empty.
    using Groups = std::vector<std::string>;

    // ECMAScript syntax; throws std::regex_error for a pattern that is not one.
    explicit SheetPattern(const char* pattern);
    ~SheetPattern();

    // Every match in text, left to right.
    std::vector<Groups> FindAll(const std::string& text) const;
    // The first match in text; none when there is none.
    std::optional<Groups> Search(const std::string& text) const;

private:
    struct Compiled;
    std::unique_ptr<const Compiled> _compiled;
};

}  // namespace thornvale
