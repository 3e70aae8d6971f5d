/*
 * Reads a quest's wanted items from its JSON text and checks the quest against the current
 * profile.
 */
#include "game/data/Quest.h"

#include <algorithm>
#include <stdexcept>

#include "game/RecordJson.h"
#include "game/data/Profile.h"

namespace thornvale {

std::vector<ItemPtr> Quest::Items() const { return engine::ReadJsonText<std::vector<ItemPtr>>(Meta); }

void Quest::SetItems(const std::vector<ItemPtr>& items) { Meta = engine::WriteJsonText(items); }

// Profile::Instance must be set before this call, as it is dereferenced at once.
bool Quest::Completed() const {
    const auto& profile = *Profile::Instance;
    switch (Type) {
        case QuestType::CollectItems: {
            auto wanted = Items();
            // One held entry must cover the whole count, as entries are not summed; an empty
            // wanted list counts as met.
            return std::all_of(wanted.begin(), wanted.end(), [&](const ItemPtr& item) {
                return std::any_of(profile.Items.begin(), profile.Items.end(), [&](const ItemPtr& held) {
                    return held->Id == item->Id && held->Count >= item->Count;
                });
            });
        }
        case QuestType::CompleteLocation: {
            auto completed = profile.CompletedLocations();
            return std::find(completed.begin(), completed.end(), Meta) != completed.end();
        }
    }
    // Reached only when Type matches no case above.
    throw std::logic_error("Quest type not implemented: " + engine::EnumName(Type));
}

}  // namespace thornvale
