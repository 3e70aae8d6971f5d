#pragma once
// Where the game's sounds are and what they are called. The build makes them into Sounds/ (see
// tools/sound): a folder per clip list with a file per clip, named as the managers look them up
// (Sounds/ItemDrop/Gold.ogg, Sounds/MonsterDeath/Wolf.ogg), the single clips beside them, the
// playlists a folder each under Sounds/Music, and the clips of each attack-effect sound a folder
// under Sounds/Fx from which FxSound picks one at random.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace thornvale {

class MusicManager;
class SfxManager;

class SoundAssets {
public:
    using ClipPtr = std::shared_ptr<const engine::AudioClip>;

    // The playlists: the title theme for the menus and the map, the battle tracks for a battle.
    static constexpr const char* TitleMusic = "Sounds/Music/Title";
    static constexpr const char* BattleMusic = "Sounds/Music/Battle";
    // Looped on the music source by the story dialog and by the opening comic.
    static constexpr const char* BardMelody = "Sounds/Music/BardMelody.ogg";
    static constexpr const char* ComicMusic = "Sounds/Music/Comic.ogg";

    // The attack-effect sounds: swings, impacts, blocks, misses, bow shots and arrows, and the
    // monsters' own attacks.
    static constexpr std::array<std::string_view, 15> FxSounds{
        "Swing",   "HeavySwing", "Stab", "Hit",   "Critical", "ShieldBlock", "WeaponBlock", "Miss",
        "BowShot", "ArrowHit",   "Bite", "Sting", "Tusk",     "Claw",        "Fireball"};
    // A tap on a button; a map marker becoming selected (its SelectSound).
    static constexpr const char* Tap = "Sounds/Interface/Tap.ogg";
    static constexpr const char* Select = "Sounds/Interface/Select.ogg";
    // The dress-up mode: coins added, a picture taken.
    static constexpr const char* Coin = "Sounds/DressUp/Coin.ogg";
    static constexpr const char* Shutter = "Sounds/DressUp/Shutter.ogg";

    // The playlist: every clip of the folder.
    static void Fill(MusicManager& music, const std::string& folder = TitleMusic);
    // The lists from the manager's folder fields (set to the standard folders where empty) and the
    // single clips.
    static void Fill(SfxManager& sfx);
    // The clips of one attack-effect sound (a name of FxSounds), for an FxSound's Clips.
    static std::vector<ClipPtr> Fx(std::string_view name);
    // One clip by asset path (the constants above); null, with an error logged, when missing.
    static ClipPtr Clip(const std::string& path);
};

}  // namespace thornvale
