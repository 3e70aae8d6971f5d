#pragma once
// The player's saved state: heroes, the shared stash, settings, location statistics and the last
// choices. It is saved as one JSON text through the secure storage, and only when a screen says so.

#include <memory>
#include <string>
#include <vector>

#include "game/data/Hero.h"
#include "game/data/Item.h"
#include "game/data/PlayerStatistics.h"
#include "game/data/Settings.h"

namespace thornvale {

class Profile {
public:
    static constexpr const char* ProfileKey = "Profile";
    static std::shared_ptr<thornvale::Hero> Hero;  // the current hero
    static std::shared_ptr<Profile> Instance;

    std::vector<std::shared_ptr<thornvale::Hero>> Heroes;
    std::vector<ItemPtr> Items;
    thornvale::Settings Settings;
    PlayerStatistics Statistics;
    int LastHero = 0;  // the preset last chosen on the hero selection
    std::string LastLocation;
    std::vector<std::string> CompletedQuests;

    std::vector<std::string> CompletedLocations() const;

    // Loads the stored profile (or a new one), repairs it against the item database and makes it
    // the current profile. A stored text that cannot be read is kept aside in the data folder.
    static std::shared_ptr<Profile> Load();
    static std::shared_ptr<Profile> CreateDefault();
    // False when the storage could not be written (the error is logged, "Profile saved." is not).
    bool Save() const;

    void CreateHero(std::shared_ptr<thornvale::Hero> hero);
    static void LoadHero(std::shared_ptr<thornvale::Hero> hero);
    void LoadHero(int index);
    static void UnloadHero();

    // Stacks onto the entry of the same id, modifier and level, or appends the item itself.
    void AddItem(const ItemPtr& item);
    // Takes the count out of the matching entry; an entry left at 0 is removed.
    void RemoveItem(const Item& item);

    template <class V>
    void Visit(V& v) {
        v("Heroes", Heroes);
        v("Items", Items);
        v("Settings", Settings);
        v("Statistics", Statistics);
        v("LastHero", LastHero);
        v("LastLocation", LastLocation);
        v("CompletedQuests", CompletedQuests);
        v.WrittenOnly("CompletedLocations", CompletedLocations());
    }

private:
    void RepairItems();
};

using ProfilePtr = std::shared_ptr<Profile>;

}  // namespace thornvale
