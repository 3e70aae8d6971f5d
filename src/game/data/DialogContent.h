#pragma once
// A story dialog to play: the localisation key of its script, the battle background it stands on,
// and the script's lines as parts (speaker, spoken text), filled when the dialog starts.

#include <string>
#include <vector>

namespace thornvale {

struct DialogContent {
    std::string Id;
    std::string Background;
    std::vector<std::vector<std::string>> Content;
};

}  // namespace thornvale
