#pragma once
// The text table of the interface: one row per key, one column per language, read from a CSV asset
// whose header row names the languages after the key column ("Key,English,Russian"). Texts are
// looked up in the current language; a language the table lacks, or a cell left empty, gives the
// English text. A key the table lacks shows as the key itself, warned about once.

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Localization {
public:
    static constexpr const char* FallbackLanguage = "English";

    // Replaces the table with the asset `name`.csv; false (and an error logged) when it is absent.
    static bool Read(std::string_view name);
    // Replaces the table with the CSV text. A row whose cell count differs from the header's is
    // skipped with a warning naming its line.
    static void Parse(std::string_view text);
    static bool Empty() { return _texts.empty(); }
    // The key reads `text` in every language from now on (a designer's trial texts).
    static void Override(const std::string& key, const std::string& text);
    static const std::vector<std::string>& Languages() { return _languages; }

    static void SetLanguage(std::string language) { _language = std::move(language); }
    static const std::string& GetLanguage() { return _language; }

    static std::string Localize(const std::string& key);

    // The text with "{0}", "{1}", … replaced by the arguments in order; a placeholder with no
    // argument stays as written.
    template <class... Args>
    static std::string Format(std::string_view text, const Args&... args) {
        return FormatList(text, {ToText(args)...});
    }
    static std::string FormatList(std::string_view text, const std::vector<std::string>& args);

private:
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            std::ostringstream text;
            text << value;
            return text.str();
        }
    }

    static inline std::vector<std::string> _languages;
    // Per key, the texts in the order of _languages.
    static inline std::unordered_map<std::string, std::vector<std::string>> _texts;
    static inline std::vector<std::string> _warned;
    static inline std::string _language = FallbackLanguage;
};

}  // namespace engine
