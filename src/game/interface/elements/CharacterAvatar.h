#pragma once
// A flat head portrait of a humanoid: head, ears, hair, eyes, eyebrows, mouth and helmet, the kit's
// front pieces of the character's head, layered and fitted into the element. The parts follow the
// character's own drawing: ears and hair are the appearance's in its colours; a helmet (found by its
// item's path among the collection's armour entries, hidden with a warning when it has none) shows
// its front piece, the ears only when it is tagged "ShowEars", and the hair only when it is tagged
// "FullHair" (else the short default hair in the hair's colour).

#include "game/data/HumanoidParams.h"
#include "game/interface/elements/CharacterFigure.h"

namespace thornvale {

class CharacterAvatar : public CharacterFigure {
public:
    // Room left around the head, as a share of the element.
    static constexpr float Margin = 0.06f;

    // The humanoid shown now; none before the first Initialize.
    HumanoidParamsPtr Shown;

    void Initialize(HumanoidParamsPtr humanoid);
    // The collection entry drawn for a part ("Hair", "Ears", "Eyes", "Eyebrows", "Mouth", "Helmet",
    // "Body" for the head), or null when the part is not shown.
    const engine::BrightkeepEntry* Entry(const std::string& part);

    void Record(engine::DrawList& list, const engine::UiNode& node) override;
};

}  // namespace thornvale
