/*
 * Loads a CSV text table into static storage and answers key lookups from it. Read fetches the
 * asset and hands it to Parse, which rebuilds the language list and the texts of each key.
 * Localize turns a language name into its position in that list and uses it as an index into the
 * key's texts. FormatList fills numbered placeholders and touches none of this state.
 */
#include "engine/core/Localization.h"

#include <algorithm>

#include "engine/core/Csv.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

bool Localization::Read(std::string_view name) {
    const std::string file = std::string(name) + ".csv";
    auto text = Resources::LoadText(file);
    if (!text) {
        Log::Error("Localization table not found: " + file);
        return false;
    }
    Parse(*text);
    return true;
}

void Localization::Parse(std::string_view text) {
    // Overrides and the list of keys already warned about go with the old table, so a missing key
    // is reported again after a reload.
    _languages.clear();
    _texts.clear();
    _warned.clear();
    auto rows = Csv::ParseRecords(text);
    if (rows.empty()) return;
    const auto& header = rows.front().Fields;
    _languages.assign(header.begin() + 1, header.end());
    // A cell with an unquoted line break splits its row in two, neither of which fits the header:
    // such rows are left out rather than read into the wrong languages.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        auto& row = rows[i].Fields;
        if (row.size() != header.size()) {
            Log::Warning("Localization row on line " + std::to_string(rows[i].Line) + " has " +
                         std::to_string(row.size()) + " cells, the header has " + std::to_string(header.size()) +
                         "; skipped.");
            continue;
        }
        std::string key = std::move(row.front());
        if (key.empty()) continue;
        if (!_texts.try_emplace(key, std::make_move_iterator(row.begin() + 1), std::make_move_iterator(row.end()))
                 .second)
            Log::Warning("Localization key defined twice, the first kept: " + key);
    }
}

void Localization::Override(const std::string& key, const std::string& text) {
    // At least one copy is stored: with no languages loaded, the column lookup in Localize gives 0
    // and still finds the text.
    _texts[key].assign(std::max<std::size_t>(_languages.size(), 1), text);
}

std::string Localization::Localize(const std::string& key) {
    auto found = _texts.find(key);
    if (found == _texts.end()) {
        if (std::ranges::find(_warned, key) == _warned.end()) {
            _warned.push_back(key);
            Log::Warning("Localization key not found: " + key);
        }
        return key;
    }
    // An unlisted language gives _languages.size(), one past the last text of a parsed row, so the
    // bounds checks below reject it.
    auto column = [](std::string_view language) {
        return std::ranges::find(_languages, language) - _languages.begin();
    };
    const auto& texts = found->second;
    if (auto index = static_cast<std::size_t>(column(_language)); index < texts.size() && !texts[index].empty())
        return texts[index];
    // A fallback cell is returned even when empty; the key itself shows only if there is no
    // fallback column.
    if (auto index = static_cast<std::size_t>(column(FallbackLanguage)); index < texts.size()) return texts[index];
    return key;
}

std::string Localization::FormatList(std::string_view text, const std::vector<std::string>& args) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            auto close = text.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                auto digits = text.substr(i + 1, close - i - 1);
                // At most five digits pass, which keeps stoi within range; other braces are copied
                // as written.
                if (std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }) && digits.size() < 6) {
                    auto index = static_cast<std::size_t>(std::stoi(std::string(digits)));
                    if (index < args.size()) {
                        result += args[index];
                        // Inserted text is not scanned again: "{0}{1}" with the arguments "{1}"
                        // and "b" gives "{1}b".
                        i = close;
                        continue;
                    }
                }
            }
        }
        result += text[i];
    }
    return result;
}

}  // namespace engine
