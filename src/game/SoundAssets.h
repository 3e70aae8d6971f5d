#pragma once
// Where a scene builder takes the game's sounds from: assets/Sounds, a folder per clip list with a
// file per clip, named as the managers look them up (Sounds/ItemDrop/Gold.wav, Sounds/MonsterDeath/
// Wolf.wav), and the single clips beside them.

#include <string>

namespace thornvale {

class MusicManager;
class SfxManager;

class SoundAssets {
public:
    static constexpr const char* MusicFolder = "Sounds/Music";

    // The playlist: every clip of the folder.
    static void Fill(MusicManager& music, const std::string& folder = MusicFolder);
    // The lists from the manager's folder fields (set to the standard folders where empty) and the
    // single clips.
    static void Fill(SfxManager& sfx);
};

}  // namespace thornvale
