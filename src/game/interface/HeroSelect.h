#pragma once
// The hero selection, a screen of "Main": the preset heroes side by side, each as its dressed
// character with its nickname (a slot shows the player's own hero made from that preset, in its
// current equipment, once there is one). Selecting a slot shows the preset's biography with its
// unique skills. Play continues with the player's hero of that preset, or creates one from it (a
// new id, the preset's equipment and skills and three red apples) and saves; the very first hero
// of a profile starts in the training battle, later ones go to the map. Only the first four
// presets are playable; the others say they are locked. A last hero index outside the slots
// selects the first. The preset played is remembered before a new hero is saved, so the slot
// chosen for the first hero survives the training (whose end reloads the profile).

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/common/SceneSingleton.h"
#include "game/data/Hero.h"
#include "game/data/Profile.h"
#include "game/interface/BaseInterface.h"
#include "game/interface/elements/HeroToggle.h"

namespace thornvale {

class HeroSelect : public BaseInterface, public SceneSingleton<HeroSelect> {
public:
    HeroSelect() : SceneSingleton(this) {}

    static constexpr int PlayableHeroes = 4;
    static constexpr const char* LockedMessage = "This character is locked.";

    std::vector<engine::Handle<HeroToggle>> Heroes;
    engine::Handle<engine::Text> Story;

    std::string ClassName() const override { return "HeroSelect"; }

    // The biography of a preset, its unique skills' names in place of {0} ("???" for a preset with
    // no skills at all).
    static std::string Bio(const Hero& preset);
    // A new hero made from the preset: a deep copy with a new id and three separate red apples.
    static HeroPtr NewHero(const Hero& preset);
    // A new lower-case identifier, hexadecimal digits in groups of 8, 4, 4, 4 and 12.
    static std::string NewId();

    void Play();
    int Selected() const { return _index; }

protected:
    void Start() override;
    void OnOpen() override;

private:
    void Describe(int index);

    int _index = 0;
};

}  // namespace thornvale
