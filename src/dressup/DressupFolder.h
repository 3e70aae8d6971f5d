#pragma once
// Where the dress-up mode keeps its files, apart from the game's: its own data folder (its own
// prefs.json) beside the game's, and the pictures folder its photos go to.

#include <filesystem>

namespace thornvale::dressup {

class DressupFolder {
public:
    // The game's data folder's sibling "thornvale-dressup" (before --data-dir is applied).
    static std::filesystem::path DefaultData();
    // With --data-dir given, that folder's "Pictures" (so runs and tests never write into a real
    // pictures folder); else XDG_PICTURES_DIR when it is an absolute path; else the data folder's
    // "Pictures".
    static std::filesystem::path Pictures();
    // Whether the data folder came from --data-dir.
    static void SetExplicitData(bool explicitData);

private:
    static inline bool _explicitData = false;
};

}  // namespace thornvale::dressup
