/*
 * Keeps the compiled expression behind a pointer and copies matches into strings, so results stay
 * valid after the searched text is gone.
 */
#include "game/battle/SheetPattern.h"

#include <regex>

namespace thornvale {

struct SheetPattern::Compiled {
    std::regex Regex;
};

namespace {

SheetPattern::Groups ToGroups(const std::smatch& match) {
    SheetPattern::Groups groups;
    // Unmatched groups are pushed too, as empty strings, so a group's index stays its number in
    // the pattern.
    for (const auto& group : match) groups.push_back(group.str());
    return groups;
}

}  // namespace

SheetPattern::SheetPattern(const char* pattern) : _compiled(new Compiled{std::regex(pattern)}) {}

// Defined here because the unique_ptr needs the complete Compiled to delete it.
SheetPattern::~SheetPattern() = default;

std::vector<SheetPattern::Groups> SheetPattern::FindAll(const std::string& text) const {
    std::vector<Groups> matches;
    for (std::sregex_iterator it(text.begin(), text.end(), _compiled->Regex), end; it != end; ++it)
        matches.push_back(ToGroups(*it));
    return matches;
}

std::optional<SheetPattern::Groups> SheetPattern::Search(const std::string& text) const {
    std::smatch match;
    if (!std::regex_search(text, match, _compiled->Regex)) return std::nullopt;
    return ToGroups(match);
}

}  // namespace thornvale
