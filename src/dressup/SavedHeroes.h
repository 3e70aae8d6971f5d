#pragma once
// The named characters the player saved: name → the character's JSON, in saving order, kept in the
// mode's preferences store under "SavedHeroes" (a missing key: none saved). Names are not empty,
// not only spaces, and unique ignoring case: saving under a name that differs from a saved one
// only in case replaces that one.

#include <optional>
#include <string>

#include "engine/core/OrderedMap.h"

namespace thornvale::dressup {

class SavedHeroes {
public:
    static constexpr const char* Key = "SavedHeroes";

    enum class NameCheck { Empty, Taken, Free };

    // The stored characters; an unreadable entry gives none, with the reason logged.
    static SavedHeroes Load();
    void Store() const;

    NameCheck Check(const std::string& name) const;
    // The saved name equal to `name` ignoring case, if any.
    std::optional<std::string> Existing(const std::string& name) const;
    // Adds or replaces (in place, under the new spelling) the character of `name`.
    void Save(const std::string& name, const std::string& characterJson);
    bool Remove(const std::string& name);

    const engine::OrderedMap<std::string, std::string>& Entries() const { return _entries; }

private:
    engine::OrderedMap<std::string, std::string> _entries;
};

}  // namespace thornvale::dressup
