#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color32.h"

namespace thornvale {

// The appearance pool of one humanoid enemy kind: generated enemies draw from these lists.
// Item lists hold item ids; an empty text means "none".
class HumanoidAppearance {
public:
    std::string Id;
    std::vector<std::string> Bodies;
    std::vector<engine::Color32> BodyColors;
    float BodyColorRandFactor = 20;
    std::vector<std::string> Hair;
    std::vector<engine::Color32> HairColors;
    float HairColorRandFactor = 20;
    std::vector<std::string> Eyes;
    std::vector<engine::Color32> EyesColors;
    float EyesColorRandFactor = 20;
    std::vector<std::string> Eyebrows;
    std::vector<std::string> Ears;
    std::vector<std::string> Mouths;
    std::vector<std::string> Armors;
    std::vector<std::string> Helmets;
    std::vector<std::string> Weapons;
    std::vector<std::string> Shields;

    // The colour lists are part of the authored table asset, which is the only JSON this record has.
    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Bodies", Bodies);
        v("BodyColors", BodyColors);
        v("BodyColorRandFactor", BodyColorRandFactor);
        v("Hair", Hair);
        v("HairColors", HairColors);
        v("HairColorRandFactor", HairColorRandFactor);
        v("Eyes", Eyes);
        v("EyesColors", EyesColors);
        v("EyesColorRandFactor", EyesColorRandFactor);
        v("Eyebrows", Eyebrows);
        v("Ears", Ears);
        v("Mouths", Mouths);
        v("Armors", Armors);
        v("Helmets", Helmets);
        v("Weapons", Weapons);
        v("Shields", Shields);
    }
};

using HumanoidAppearancePtr = std::shared_ptr<HumanoidAppearance>;

}  // namespace thornvale
