#pragma once
// The character kit's appearance record: which body-part sprites a character wears and their colours.
// Heroes carry it as JSON text.

#include <string>

#include "engine/core/Color32.h"

namespace engine {

class CharacterAppearance {
public:
    std::string Hair = "BuzzCut";
    std::string Ears = "Human";
    std::string Eyebrows = "Default";
    std::string Eyes = "Boy";
    std::string Mouth = "Default";
    std::string Body = "HumanPants";
    std::string Underwear = "MaleUnderwear";
    Color32 HairColor{150, 50, 0, 255};
    Color32 EyesColor{0, 200, 255, 255};
    Color32 BodyColor{255, 200, 120, 255};
    Color32 UnderwearColor{120, 100, 80, 255};

    bool operator==(const CharacterAppearance&) const = default;

    std::string ToJson() const;
    // An empty text gives the new record; text that is not an appearance is an error.
    static CharacterAppearance FromJson(const std::string& text);

    template <class V>
    void Visit(V& v) {
        v("Hair", Hair);
        v("Ears", Ears);
        v("Eyebrows", Eyebrows);
        v("Eyes", Eyes);
        v("Mouth", Mouth);
        v("Body", Body);
        v("Underwear", Underwear);
        v("HairColor", HairColor);
        v("EyesColor", EyesColor);
        v("BodyColor", BodyColor);
        v("UnderwearColor", UnderwearColor);
    }
};

}  // namespace engine
