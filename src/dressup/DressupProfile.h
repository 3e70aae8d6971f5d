#pragma once
// The dress-up mode's own small profile, apart from the game's: coins, the music volume, the colour
// theme, the character being edited (the character view's JSON) and the items bought. It is kept
// plain in the mode's preferences store under "Profile"; a missing key gives the defaults.

#include <string>
#include <vector>

namespace thornvale::dressup {

class DressupProfile {
public:
    static constexpr const char* Key = "Profile";
    static constexpr int BlueTheme = 0;
    static constexpr int PinkTheme = 1;

    int Coins = 25;
    float MusicVolume = 0.5f;
    int Theme = BlueTheme;
    std::string CharacterJson;
    // The ids of the items bought; a bought item stays unlocked.
    std::vector<int> UnlockedItems;

    template <class V>
    void Visit(V& v) {
        v("Coins", Coins);
        v("MusicVolume", MusicVolume);
        v("Theme", Theme);
        v("CharacterJson", CharacterJson);
        v("UnlockedItems", UnlockedItems);
    }

    bool IsUnlocked(int itemId) const;
    void Unlock(int itemId);

    // The profile in memory, loaded from the store on first use. An unreadable stored profile gives
    // the defaults, with the reason logged.
    static DressupProfile& Instance();
    // Writes Instance to the store and flushes it.
    static void Save();
    // Back to the defaults, the stored key deleted.
    static void Reset();
    // Forgets the profile in memory, so the next Instance reads the store again.
    static void Unload();
};

}  // namespace thornvale::dressup
