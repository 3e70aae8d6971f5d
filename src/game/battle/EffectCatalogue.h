#pragma once
// The battle's effect art from the "Effects" atlas, as the templates the attack effects, the
// impacts, the charge, the element damage and the death use: every strike the fighters, the skills
// and the creatures name, the miss, block and critical impacts, five charge flashes, an element
// effect for each element the creatures deal, and the status bar's effect icons. Sizes are authored
// in reference pixels; pixelSize says how many world units one is in the scene that shows them.

#include "game/common/Template.h"

namespace thornvale {

class Effects;
class ElementDamageList;
class FxManager;
class TemplateRegistry;

class EffectCatalogue {
public:
    // The attack effects by name, the shared impacts and the charge flashes.
    static void Fill(FxManager& fx, float pixelSize);
    // An extra effect for each element of the creatures' damage.
    static void Fill(ElementDamageList& elements, float pixelSize);
    // The effect shown where a unit falls.
    static Template Death(float pixelSize);
    // The status bar's icons: "Poison" and "Restore" (a restoring effect without an item picture).
    static void Fill(Effects& icons);
};

}  // namespace thornvale
