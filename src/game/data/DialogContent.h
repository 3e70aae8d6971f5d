#pragma once

#include <memory>
#include <string>

namespace thornvale {

// A story conversation to play: its script's id and the background it is played on.
class DialogContent {
public:
    std::string Id;
    std::string Background;
};

using DialogContentPtr = std::shared_ptr<DialogContent>;

}  // namespace thornvale
